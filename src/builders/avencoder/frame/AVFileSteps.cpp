/*
 * Turns a build's setting, profile and selected video track into encoder words, appended one after
 * another to the build's argument vector. Steps run in the recipe's order, and the order carries
 * meaning: the aspect flag must be known before the filter graph is made, the graph decides how
 * streams are mapped, and the trim sets the length that the chapter step reads back. A step that
 * cannot write what it must marks the build failed, and the run stops there without a vector.
 * Functions that take a plain Argument serve callers that have no build.
 */
#include "builders/avencoder/frame/AVFileSteps.h"

#include "builders/avencoder/DNAVVideoArgvPublic.h"
#include "builders/common/FrameRate.h"
#include "core/model/DNTrimSeconds.h"
#include "core/util/DNSystemInfo.h"
#include "dvd/file/DNFileFormatTests.h"
#include "dvd/file/DNFileNode.h"
#include "profiles/DNProfile.h"
#include "profiles/DNProfileKeepOrigin.h"

#include <cmath>

namespace {

// The encoders' buffer for the rate limits, in kbit.
constexpr int kRateBufferKbit = 1835;
// Frame N is stamped N divided by the frame rate, whatever time the source gave it: at 25 frames a
// second, frame 50 lands at 2 seconds.
const char *const kSafeModeTimestamps = "setpts=N/(FRAME_RATE*TB)";

void put(AVFileBuild &build, const QString &text)
{
    AppendArgument(build.argument.get(), text);
}

void put(AVFileBuild &build, const char *text)
{
    AppendArgument(build.argument.get(), text);
}

// A field the profile lacks reads as a null string, so callers need no check of their own.
QString fieldValue(const std::shared_ptr<NXProfileInfoBase> &field)
{
    return field ? field->currentValue() : QString();
}

QString kbps(const std::shared_ptr<NXProfileInfoBase> &field)
{
    return fieldValue(field) + QLatin1Char('k');
}

// The trim words; whether they go before or after the input is the caller's (a subtitle burnt
// in needs the input's own timestamps, so its trim follows the input).
void writeTrim(AVFileBuild &build)
{
    const std::optional<AVTrim> trim = trimOf(build);
    if (!trim)
        return;
    // A trim that is on but keeps no whole second fails the build: skipping the words instead
    // would encode the whole source.
    if (trim->length <= 0) {
        failAVFileBuild(build, QStringLiteral("the trim of %1 keeps less than a second").arg(build.item->path()));
        return;
    }
    put(build, "-ss");
    put(build, QString::number(trim->start));
    put(build, "-t");
    put(build, QString::number(trim->length));
    // Replaces the full track length set when the build was opened: a trim from second 10 that
    // keeps 20 writes "-ss 10 -t 20" and expects 20 seconds.
    build.endpos = trim->length;
}

// Index 0 is a real subtitle; a negative index means none. Both trim steps ask this one question,
// so a recipe that lists both writes the trim once, on one side of the input.
bool burnsSubtitle(const AVFileBuild &build)
{
    return build.setting->subtitleIndex() >= 0;
}

} // namespace

void writeFilterGraph(AVFileBuild &build, bool withSubtitle, const AVPictureFrame *frame)
{
    const QString extra = build.options.safeMode ? QString::fromLatin1(kSafeModeTimestamps) : QString();
    QString failure;
    // Without a frame from the caller, pictureFrameOf reads the aspect flagged so far, so a step
    // that writes "-aspect" has to come before the graph.
    const QString graph = GenVideoFilterChainForFrame(*build.item, build.options, extra, withSubtitle,
                                                      frame ? *frame : pictureFrameOf(build), &failure);
    // The failure text is tested before the graph, because a null graph alone is no error: it
    // means the picture needs no filter.
    if (!failure.isEmpty()) {
        failAVFileBuild(build, failure);
        return;
    }
    if (graph.isNull())
        return;
    put(build, "-filter_complex");
    put(build, graph);
    // Makes stepStreamMapping map the graph's "[video]" output instead of a source stream.
    build.graphWritten = true;
}

void writeAspectFlag(AVFileBuild &build, const QString &word)
{
    put(build, "-aspect");
    put(build, word);
    build.flaggedAspect = AspectWordRatio(word);
}

AVPictureFrame pictureFrameOf(const AVFileBuild &build)
{
    AVPictureFrame frame = ProfilePictureFrame(*build.item);
    // The profile's own aspect is replaced by the one really written to the vector, which is 0
    // until writeAspectFlag has run.
    frame.displayAspect = build.flaggedAspect;
    frame.squarePixels = build.squarePixels;
    return frame;
}

double nearerStandardAspect(const AVFileBuild &build)
{
    constexpr double wide = 16.0 / 9.0, narrow = 4.0 / 3.0;
    const double chosen = ProfilePictureFrame(*build.item).displayAspect;
    const double ratio = chosen > 0 ? chosen : GenShownPictureRatio(*build.item);
    // The limit is the geometric mean of the two shapes, about 1.54, so nearness is judged by
    // ratio and not by difference: 1.55 becomes 16:9, although it lies a little closer to 4:3 by
    // subtraction.
    return ratio >= std::sqrt(wide * narrow) ? wide : narrow;
}

void stepHead(AVFileBuild &build)
{
    AppendArguments(build.argument.get(), {"encoder", "-d", "-y"});
}

void stepTrimBeforeInput(AVFileBuild &build)
{
    if (burnsSubtitle(build))
        return;
    writeTrim(build);
    // writeTrim writes nothing when trimming is off, so the flag is taken from the trim itself;
    // otherwise stepChapters would bound an output that was never trimmed.
    build.inputTrimmed = trimOf(build).has_value();
}

void stepInput(AVFileBuild &build)
{
    put(build, "-i");
    put(build, build.item->path());
}

void stepThreads(AVFileBuild &build)
{
    if (build.options.cpuCore == int(DNNumberOfCPUCores()))
        return;
    put(build, "-threads");
    put(build, QString::number(build.options.cpuCore));
}

void stepTrimAfterInput(AVFileBuild &build)
{
    // Here "-t" follows the input and already bounds the output, so inputTrimmed stays false and
    // stepChapters adds no second bound.
    if (burnsSubtitle(build))
        writeTrim(build);
}

bool isWildSourceRate(float fps)
{
    return fps < 0.0f || fps > 150.0f;
}

void stepFrameRate(AVFileBuild &build)
{
    const QString rate = fieldValue(build.profile->videoFrameRate());
    // A rate chosen in the profile is written whatever the source has. Under keep origin a source
    // at 25 gets no word, since the encoder keeps its rate, while one that reads 1000 is given the
    // film rate.
    if (!IsKeepOriginFrameRate(rate)) {
        put(build, "-r");
        put(build, GetFrameRateString(rate));
    } else if (isWildSourceRate(build.video->fps)) {
        put(build, "-r");
        put(build, GetFrameRateString(QStringLiteral("23.97")));
    }
}

void stepSourceFrameRate(AVFileBuild &build)
{
    const float fps = build.video->fps;
    const bool keep = IsKeepOriginFrameRate(fieldValue(build.profile->videoFrameRate()));
    // RealMedia timestamps are often irregular, and the engine's safe mode leaves nothing to the
    // engine's guess: the source's rate is written out. A wild rate (a misread one, or a timestamp
    // clock) is not: stepFrameRate replaces it by the film rate, since passed on as it stands the
    // encoder would repeat frames hundreds of times over.
    if (keep && !isWildSourceRate(fps) && (build.options.engineSafeMode || IsRealMediaFile(build.item))) {
        put(build, "-r");
        put(build, GetFrameRateString(QString::asprintf("%.3f", double(fps))));
        return;
    }
    // Reached with a rate chosen in the profile, a wild source rate, or a source that needs no
    // explicit rate. The early return above keeps "-r" from being written twice.
    stepFrameRate(build);
}

void stepVideoBitrate(AVFileBuild &build)
{
    put(build, "-b:v");
    put(build, kbps(build.profile->videoQuality()));
}

void stepAspect(AVFileBuild &build)
{
    const QString aspect = fieldValue(build.profile->videoAspect());
    if (!IsKeepOriginAspect(aspect))
        writeAspectFlag(build, FormatAspectString(aspect, QStringLiteral(":")));
}

void stepVideoCodec(AVFileBuild &build)
{
    appendOptionWords(build.argument.get(), build.recipe->videoCodecWords);
}

void stepRateControl(AVFileBuild &build)
{
    if (!appendRateControl(build.argument.get(), *build.profile, build.recipe->vbrRows))
        failAVFileBuild(build, QStringLiteral("the profile has no video quality"));
}

void stepVBRQualityWords(AVFileBuild &build)
{
    const std::shared_ptr<NXVideoQuality> quality = build.profile->videoQuality();
    if (!quality) {
        failAVFileBuild(build, QStringLiteral("the profile has no video quality"));
        return;
    }
    // Model 0 is VBR. With any other model the bitrate from stepVideoBitrate stands alone.
    if (quality->curBitrateModel() == 0)
        appendQualityPhaseWords(build.argument.get(), *build.profile, build.recipe->vbrRows);
}

void stepFilterGraph(AVFileBuild &build)
{
    writeFilterGraph(build, true);
}

void stepFilterGraphWithoutSubtitle(AVFileBuild &build)
{
    writeFilterGraph(build, false);
}

void stepAudio(AVFileBuild &build)
{
    put(build, "-c:a");
    // A codec fixed by the recipe wins over the profile's; bitrate, sample rate and channels come
    // from the profile in either case.
    put(build, build.recipe->audioCodec ? QString::fromLatin1(build.recipe->audioCodec)
                                        : fieldValue(build.profile->audioCodec()));
    put(build, "-b:a");
    put(build, kbps(build.profile->audioQuality()));
    put(build, "-ar");
    put(build, fieldValue(build.profile->audioSampleRate()));
    put(build, "-ac");
    put(build, fieldValue(build.profile->audioChannel()));
}

void stepVolume(AVFileBuild &build)
{
    const QString filter = GenVolumeFilter(*build.item, build.options);
    if (filter.isNull())
        return;
    put(build, "-filter:a");
    put(build, filter);
}

void stepSoundFromPictureStart(AVFileBuild &build)
{
    if (build.item->audioTracks().isEmpty() || build.setting->audioIndex() < 0)
        return;
    QString filter = QLatin1String(kSoundFromPictureStart);
    // The encoder applies one "-filter:a" to a stream, so the volume is chained to this filter
    // with a comma. A recipe lists this step in place of stepVolume, not beside it.
    if (const QString volume = GenVolumeFilter(*build.item, build.options); !volume.isNull())
        filter += QLatin1Char(',') + volume;
    put(build, "-filter:a");
    put(build, filter);
}

void stepTags(AVFileBuild &build)
{
    appendTagArguments(build.argument.get(), build.item->nodeInfo().get());
}

void stepStreamMapping(AVFileBuild &build)
{
    if (!build.selection && !build.graphWritten)
        return;
    // A graph's result can only be mapped by its output label; without a graph the source's own
    // stream mark is used.
    const QString video = build.graphWritten ? QStringLiteral("[video]")
                                             : GenVideoStreamMark(*build.item, build.options, false);
    if (video.isNull()) {
        failAVFileBuild(build, QStringLiteral("no video stream to map"));
        return;
    }
    put(build, "-map");
    put(build, video);
    // The first "-map" ends the encoder's automatic choice of streams, so the sound must be
    // settled here too: mapped by name, or turned off with "-an".
    if (build.item->audioTracks().isEmpty() || build.setting->audioIndex() < 0) {
        put(build, "-an");
        return;
    }
    const QString audio = GenAudioStreamMark(*build.item, build.options, false);
    if (audio.isNull()) {
        failAVFileBuild(build, QStringLiteral("no audio stream to map"));
        return;
    }
    put(build, "-map");
    put(build, audio);
}

void stepNoSubtitles(AVFileBuild &build)
{
    // Keeps subtitle streams out of the output. A subtitle burnt in is part of the picture and is
    // not affected.
    put(build, "-sn");
}

void stepPixelFormat(AVFileBuild &build)
{
    if (build.video->codec.toLower() != QLatin1String("2vuy"))
        return;
    put(build, "-pix_fmt");
    put(build, "yuv420p");
}

void stepPlayablePixelFormat(AVFileBuild &build)
{
    put(build, "-pix_fmt");
    put(build, "yuv420p");
}

void stepMP4Container(AVFileBuild &build)
{
    put(build, "-f");
    // The format is asked before the suffix, so an "ipod" profile keeps its container even when
    // its suffix is "mov".
    if (build.profile->fileFormat().toLower() == QLatin1String("ipod"))
        put(build, "ipod");
    else if (build.profile->fileNameSuffix().toLower() == QLatin1String("mov"))
        put(build, "mov");
    else
        put(build, "mp4");
}

void stepChapters(AVFileBuild &build)
{
    // The engine copies the source's chapters, moved to a trim's start and cut at its end. A trim
    // before the input bounds the input alone: the output is bounded too, or the chapters after
    // the trim's end stay (and an MP4's chapter track makes the file that much longer).
    if (!build.inputTrimmed)
        return;
    // inputTrimmed means writeTrim has set endpos to the trim's length. The step must be listed
    // after the input, or this "-t" would bind to the input again.
    put(build, "-t");
    put(build, QString::number(build.endpos));
}

std::optional<AVTrim> trimOf(const AVFileBuild &build)
{
    return trimOf(*build.setting, build.video->duration);
}

std::optional<AVTrim> trimOf(const DNNodeSetting &setting, float duration)
{
    // No trim and an empty trim are different results: nullopt leaves the source whole, while a
    // trim of length 0 is returned as such and refused by writeTrim.
    if (!setting.trimEnable() || duration <= 0.0f)
        return std::nullopt;
    const DNTrimSpan span = DNTrimmedSpan(duration, &setting);
    return AVTrim{span.start, span.seconds()};
}

namespace {

// A member without a setting counts as untrimmed.
std::optional<AVTrim> joinPartTrim(const DNFileNode &member, const DNTVideo &video)
{
    return member.setting() ? trimOf(*member.setting(), video.duration) : std::nullopt;
}

} // namespace

double joinPartLength(const DNFileNode &member)
{
    const DNTVideoPtr video = member.selectedVideoTrack();
    if (!video)
        return 0;
    const std::optional<AVTrim> trim = joinPartTrim(member, *video);
    return trim ? double(trim->length) : double(video->duration);
}

int addJoinPartSeconds(int total, const DNFileNode &member)
{
    const DNTVideoPtr video = member.selectedVideoTrack();
    if (!video)
        return total;
    const std::optional<AVTrim> trim = joinPartTrim(member, *video);
    // The fraction is dropped at each member, not once at the end: two untrimmed parts of 10.6
    // seconds count 10, then 20, although together they last 21.2.
    return trim ? total + trim->length : int(float(total) + video->duration);
}

void stepOutput(AVFileBuild &build)
{
    appendOutputArgument(build.argument.get(), *build.item, build.options);
}

void stepCopyJoinedStreams(AVFileBuild &build)
{
    // This covers every stream, and a later "-c:a" overrides it for the sound, so a recipe that
    // writes its sound afresh lists stepAudio after this step.
    AppendArguments(build.argument.get(), {"-c", "copy"});
}

void stepJoinedSoundAtItsTimes(AVFileBuild &build)
{
    // Hard corrections from a millisecond on: the hole or overlap at every join is set right.
    AppendArguments(build.argument.get(), {"-filter:a", "aresample=async=1:min_hard_comp=0.001"});
}

void appendTagArguments(Argument *argument, const DNNodeInfo *info)
{
    if (!info)
        return;
    const struct
    {
        const char *key;
        QString value;
    } tags[] = {{"title=", info->displayName()}, {"artist=", info->artist()}, {"genre=", info->genre()}};
    // An empty tag is written (it clears the source's); only a missing one is left out.
    for (const auto &tag : tags) {
        if (tag.value.isNull())
            continue;
        AppendArgument(argument, "-metadata");
        // Key and value form a single word, so a title with spaces stays one argument.
        AppendArgument(argument, QLatin1String(tag.key) + tag.value);
    }
}

QString appendOutputArgument(Argument *argument, DNFileNode &item, const VideoConvertOptions &options)
{
    const QString path = avOutputPathOf(item, OptionText(options.outputDirectory));
    // The item is given the same path that goes into the vector, so later readers of its output
    // name find the file the encoder writes.
    item.setOutputName(path);
    AppendArgument(argument, path);
    return path;
}

void appendOptionWords(Argument *argument, std::span<const AVOptionWord> words)
{
    for (const AVOptionWord &word : words) {
        AppendArgument(argument, word.option);
        AppendArgument(argument, word.value);
    }
}

void appendQualityPhaseWords(Argument *argument, const DNProfile &profile, std::span<const AVQualityPhaseRow> rows)
{
    const AVQualityPhaseRow *chosen = nullptr;
    for (const AVQualityPhaseRow &row : rows) {
        if (row.qualityPhase == profile.qualityPhase()) {
            chosen = &row;
            break;
        }
        // The fallback row is only remembered while the search goes on, so an exact match wins
        // wherever it stands. With X264QualityRows, phase 2 takes "-crf 15", while phase 1 matches
        // no row and takes the normal "-crf 22".
        if (row.qualityPhase == AnyOtherPhase)
            chosen = &row;
    }
    if (chosen)
        appendOptionWords(argument, chosen->words);
}

bool appendRateControl(Argument *argument, const DNProfile &profile, std::span<const AVQualityPhaseRow> vbrRows)
{
    const std::shared_ptr<NXVideoQuality> quality = profile.videoQuality();
    // Tested before anything is appended, so a false result leaves the vector as it was.
    if (!quality)
        return false;
    if (quality->curBitrateModel() == 0) {
        appendQualityPhaseWords(argument, profile, vbrRows);
        AppendArgument(argument, "-maxrate");
        AppendArgument(argument, QStringLiteral("%1k").arg(quality->maxVideoBitrate()));
    } else {
        // Equal lower and upper limits hold the rate constant: a quality of 1500 writes "-minrate
        // 1500k -maxrate 1500k".
        AppendArgument(argument, "-minrate");
        AppendArgument(argument, kbps(quality));
        AppendArgument(argument, "-maxrate");
        AppendArgument(argument, kbps(quality));
    }
    // Both models need the buffer size, since the encoder enforces a rate limit over a buffer and
    // not frame by frame.
    AppendArgument(argument, "-bufsize");
    AppendArgument(argument, QStringLiteral("%1k").arg(kRateBufferKbit));
    return true;
}
