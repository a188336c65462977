#include "hvvideocore/MEncoderTitleRules.h"
#include "hvvideocore/MEncoderSoundRules.h"

#include "dvdtitle/DvdAc3FrameCopy.h"
#include "dvdtitle/DvdPackTimes.h"
#include "dvdtitle/DvdSoundKinds.h"
#include "dvdtitle/DvdSpanRule.h"
#include "dvdtitle/DvdTitleRead.h"
#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace mencoder_words {

namespace {

// A copied sound less than this after the span's first picture needs no place of its own.
constexpr double kSoundDelaySlack = 0.0005;

// The track position a -aid or -sid value names (the builders write the position), -1 when none.
int trackPosition(const Words &w, std::string_view option, std::size_t tracks)
{
    const std::string value = w.value(option);
    if (value.empty())
        return -1;
    char *end = nullptr;
    const long position = std::strtol(value.c_str(), &end, 10);
    if (end == value.c_str() || *end != '\0' || position < 0 || std::size_t(position) >= tracks)
        return -1;
    return int(position);
}

// Seconds on the copy's clock in the disc's ticks, as the copy and ffmpeg count them.
int64_t discTicks(double seconds)
{
    return int64_t(seconds * kDvdTicksPerSecond + 0.5);
}

// The chosen track's figure of the title's facts, -1 where they tell none.
double trackFact(const std::vector<double> &facts, int position)
{
    return position >= 0 && std::size_t(position) < facts.size() ? facts[std::size_t(position)] : -1;
}

// Where the chosen sound's first frame from the cut lies, on the copy's clock: as the facts found
// it near the cut, or further in (a sound that starts later, or comes back after a silence the
// part starts in); -1 where they do not tell.
double firstFrameFromCut(const Context &c, std::size_t position)
{
    const double cutFrame = trackFact(c.dvd.soundCutTimes, int(position));
    return cutFrame >= 0 ? cutFrame : trackFact(c.dvd.soundLaterFrames, int(position));
}

// Where an AVI's copied sound starts, on the copy's clock, where the copy leads it by silent frames
// from its own start in the step of a frame at first (silenceAheadId, silenceAheadFirst): the
// first frame that ffmpeg keeps from the cut on; -1 where the facts do not tell. Counted in the
// disc's ticks, as the copy counts its frames, so that no rounding moves it a frame.
double aviSoundStartAhead(const Context &c, std::size_t position, double cutTime, double first)
{
    const double frame = trackFact(c.dvd.soundFrameSeconds, int(position));
    if (c.words.value("-of") != "avi" || c.dvdSoundId < 0 || dvdSoundKindOf(c.dvdSoundId) == DvdSoundKind::Lpcm
        || first < 0 || frame <= 0)
        return -1;
    const int64_t firstTicks = discTicks(first), frameTicks = discTicks(frame), cutTicks = discTicks(cutTime);
    if (frameTicks <= 0 || firstTicks < cutTicks)
        return -1;
    return double(firstTicks - (firstTicks - cutTicks) / frameTicks * frameTicks) / kDvdTicksPerSecond;
}

// Whether the silence the copy would put ahead of an AVI's copied sound holds a frame: the sound's
// first frame lies a frame or more after the cut. One that sounds from the cut needs none (and
// the copy no read of the title for it).
bool aviSoundLed(const Context &c, std::size_t position, double cutTime)
{
    const double first = firstFrameFromCut(c, position);
    const double starts = aviSoundStartAhead(c, position, cutTime, first);
    return starts >= 0 && discTicks(starts) < discTicks(first);
}

// A part's copied sound in an AVI ends with its last frame that ends by the part's end, from the
// first, which starts at starts (seconds on the copy's clock): mencoder lays every frame ffmpeg
// hands it, and the one that ran past the last picture held the start of the sound after the part.
void endCopiedSoundWithThePart(const Context &c, std::size_t position, double starts, DvdTitleRead &read)
{
    const double frame = trackFact(c.dvd.soundFrameSeconds, int(position));
    if (c.words.value("-of") != "avi" || read.seconds <= 0 || frame <= 0)
        return;
    const int64_t frameTicks = discTicks(frame), left = discTicks(read.cutTime + read.seconds) - discTicks(starts);
    if (frameTicks > 0 && left > 0)
        read.soundFramesMost = long(left / frameTicks);
}

// A copied sound starts with a frame of its own, near the span's first picture, and mencoder
// writes it from the picture's start: the frame the span's start falls in is kept whole when it
// starts only a little before the picture (ffmpeg's cut then starts with it, the first picture
// unchanged), else the sound starts with its next frame and its place is set in the AVI mencoder
// writes; so is that of a sound that starts later in the span. That AVI gets the sound's true rate
// (AviSoundRate.h).
void placeCopiedSound(Context &c, std::size_t position, DvdTitleRead &read)
{
    if (c.dvdSoundId < 0 || dvdSoundKindOf(c.dvdSoundId) == DvdSoundKind::Lpcm || position >= c.dvd.soundCutTimes.size())
        return;
    const DvdCopyRequest &copy = c.plan.titleRead.copy;
    const double starts = copy.silenceAheadId >= 0 ? aviSoundStartAhead(c, position, read.cutTime, copy.silenceAheadFirst)
                                                   : c.dvd.soundCutTimes[position];
    if (starts < 0)
        return;
    const double delay = starts - read.cutTime;
    read.soundLead = dvdSoundLead(c.dvd, {position}, DvdSoundWriter::MEncoder);
    if (read.soundLead <= 0 && delay > kSoundDelaySlack && c.words.value("-of") != "rawaudio")
        c.words.set("-audio-delay", shortSeconds(delay));
    endCopiedSoundWithThePart(c, position, read.soundLead > 0 ? read.cutTime - read.soundLead : starts, read);
    if (c.words.value("-of") == "avi" && position < c.dvd.soundBitRates.size())
        c.plan.copiedSoundBytesPerSecond = c.dvd.soundBitRates[position] / 8;
}

// mencoder writes PCM of 16 bits only: where the disc's LPCM has more, the reader also writes the
// sound at its depth into a file of its own, mencoder its AVI beside the output, and ffmpeg then
// writes the output from mencoder's picture and that sound, which starts where mencoder's does
// (after the picture encoder's delay, which ffmpeg's AVI writer would lose). False when no file
// can be made (the plan's error says so).
bool keepLpcmDepthInAvi(Context &c, std::size_t position, DvdTitleRead &read)
{
    constexpr int kPcmBits = 16;
    if (c.plan.output == "/dev/null" || position >= c.dvd.soundSampleBits.size()
        || c.dvd.soundSampleBits[position] <= kPcmBits)
        return true;
    const std::string sound = c.environment.temporaryPath(".nut");
    const std::string picture = c.environment.temporaryPath(".avi");
    if (sound.empty() || picture.empty()) {
        c.plan.error = "no temporary folder for the title's copy";
        return false;
    }
    c.plan.temporaries.push_back(sound);
    c.plan.temporaries.push_back(picture);
    read.soundAtDepthOutput = sound;
    std::vector<std::string> finish = ffmpegHead();
    finish.insert(finish.end(), {"-i", picture, "-i", sound, "-map", "0:v:0", "-map", "1:a:0", "-c:v", "copy", "-c:a",
                                 "pcm_s24le", "-f", "avi", c.plan.output});
    c.plan.ffmpeg = finish;
    c.plan.writer = MEncoderWriter::FFmpegAfter;
    c.plan.soundStartFrom = picture;
    c.words.set("-o", picture);
    return true;
}

// A decoded picture is deinterlaced by ffmpeg as it decodes it: the deinterlacing filter that
// starts mencoder's chain ("yadif=0", mencoder's words, which ffmpeg's filter of the name takes in
// the same order) moves there. mencoder's holds each picture until the next one comes, and gave
// up the title's last picture, which has none: a 7 s trim kept 174 of its 175 pictures.
void moveDeinterlace(Context &c, DvdTitleRead &read)
{
    const int at = c.words.last("-vf");
    if (read.picture != DvdTitleRead::Picture::Decoded || at < 0 || std::size_t(at) + 1 >= c.words.list.size())
        return;
    std::vector<std::string> filters = splitOn(c.words.list[std::size_t(at) + 1], ',');
    if (filters.empty() || (filters.front() != "yadif" && filters.front().rfind("yadif=", 0) != 0))
        return;
    read.deinterlace = filters.front();
    filters.erase(filters.begin());
    if (filters.empty())
        c.words.list.erase(c.words.list.begin() + at, c.words.list.begin() + at + 2);
    else
        c.words.list[std::size_t(at) + 1] = joinWith(filters, ',');
}

// The span's length where it is known: as asked, or the rest of the title for a span to its end.
double spanSecondsOf(const Context &c, const DvdSpan &span)
{
    if (span.seconds > 0)
        return span.seconds;
    return c.dvd.seconds > span.start ? c.dvd.seconds - span.start : 0;
}

// Where the chosen sound lies in the span, as the title's facts tell it: a frame near its start,
// a first frame further in (seconds after the span's start), none in it at all (the sound starts
// after its end, how long after the span's start then told, or ended before its start), or not
// told (a silence after the sound started, which only a copy finds).
struct SpanSound
{
    enum class Where { AtStart, Later, Nowhere, NotTold } where = Where::NotTold;
    double startsAfter = 0;
};

SpanSound soundInSpan(const Context &c, const DvdSpan &span, double spanSeconds, int position)
{
    // A sound's last packet that starts before the span plays a frame into it at the most.
    constexpr double kLastFrameSlack = 0.1;
    // The first frame from the cut on, where the facts found one (on a small title, however far
    // in), else where the title's sound first sounds, in seconds of the span.
    const double cutFrame = trackFact(c.dvd.soundCutTimes, position);
    if (cutFrame >= 0 && cutFrame - c.dvd.cutTime <= kDvdSoundNearCutSeconds)
        return {SpanSound::Where::AtStart};
    const double titleStart = trackFact(c.dvd.soundStartsAfter, position);
    const double startsAfter = cutFrame >= 0 ? cutFrame - c.dvd.cutTime : titleStart >= 0 ? titleStart - span.start : -1;
    const double endsBefore = trackFact(c.dvd.soundEndsBefore, position);
    const bool startsAfterSpan = startsAfter >= 0 && spanSeconds > 0 && startsAfter >= spanSeconds;
    const bool endsBeforeSpan = endsBefore >= 0 && c.dvd.seconds > 0
        && c.dvd.seconds - endsBefore + kLastFrameSlack <= span.start;
    if (startsAfterSpan || endsBeforeSpan)
        return {SpanSound::Where::Nowhere, startsAfterSpan ? startsAfter : 0};
    if (startsAfter > 0)
        return {SpanSound::Where::Later, startsAfter};
    return {SpanSound::Where::NotTold};
}

// What fills the span where the disc's sound is not (silence after a sound that stops before a
// span to the title's end, as within a trim), and how far into the copy ffmpeg looks for
// the sound that has no frame near the cut (ffmpeg finds a stream only among what it reads first,
// and holds what it reads while it looks, and the pictures decoded before the sound's first frame):
//  - a sound that starts later in the span, as far as the facts say it starts: silence before it.
//    The copy is asked for its silence (true) and told where the sound starts: it announces the
//    sound at its start with two silent frames that end there, so that ffmpeg finds the stream at
//    once and hands the pictures on as they come (held until their sound came, they took 18 MB
//    a second of PAL: 1.5 GB for a sound 90 s in);
//  - a span that holds none of it: not read at all, a stream of silence of the span's length
//    handed on in its place (decoded sound; a copied one is the copy's to fill);
//  - a sound at the span's start, decoded: the copy is asked for silence where the sound falls
//    silent later (true), as the pictures go;
//  - a silence the facts do not tell (after the sound started): up to the span's end, half a
//    minute of it at the most. Where that reaches the span's end, a span the sound is not found
//    in is silent. Where it stops short (a longer span), the copy is asked for silence where the
//    sound has none (true): from its start on, as the pictures go, so that the look finds the
//    stream at once however far into the span the sound comes back (a longer look holds that
//    much more of the copy in memory; one that stopped short missed the sound, and the output
//    was refused for having none).
bool fillSoundOfSpan(const Context &c, const DvdSpan &span, DvdCopyRequest &copy, int soundPosition, DvdTitleRead &read)
{
    read.spanSeconds = spanSecondsOf(c, span);
    if (soundPosition < 0)
        return false;
    // A span to the title's end whose sound stops before the picture does: silence to its end, as
    // a trim's sound lasts the trim.
    read.soundToSpanEnd = span.seconds <= 0 && trackFact(c.dvd.soundEndsBefore, soundPosition) > 0;
    const SpanSound sound = soundInSpan(c, span, read.spanSeconds, soundPosition);
    const double fromCopyStart = span.start - copy.fromSeconds;
    switch (sound.where) {
    case SpanSound::Where::AtStart:
        // A sound decoded for mencoder that falls silent later in the span (a long silent cell
        // the facts do not tell): the copy's silence follows the pictures, which mencoder,
        // holding them until their sound came, gave up on after some seconds ("badly
        // interleaved": 40 s without sound cut a whole title to 37.6 s). Its end is ffmpeg's to pad.
        copy.silenceWithin = read.sound == DvdTitleRead::Sound::Decoded;
        return copy.silenceWithin;
    case SpanSound::Where::Later:
        read.soundSearchSeconds = fromCopyStart + sound.startsAfter + kDvdSoundSearchSlackSeconds;
        read.soundSearchReach = span.start + sound.startsAfter + kDvdSoundSearchSlackSeconds;
        read.silenceWhereNoSound = read.spanSeconds > 0;
        copy.soundStarts.push_back({c.dvdSoundId, span.start + sound.startsAfter});
        return true;
    case SpanSound::Where::Nowhere:
        if (read.sound == DvdTitleRead::Sound::Decoded && read.spanSeconds > 0) {
            read.silenceWhereNoSound = read.soundAbsent = true;
            return false;
        }
        // A copied sound that starts after the span: the copy, told where, is silent as its
        // pictures go (the title's reading tells a sound's start only near the title's start,
        // and a copy left to find it put no sound at all).
        if (sound.startsAfter > 0)
            copy.soundStarts.push_back({c.dvdSoundId, span.start + sound.startsAfter});
        break;
    case SpanSound::Where::NotTold:
        break;
    }
    read.soundSearchSeconds = dvdSoundSearchSeconds(fromCopyStart, read.spanSeconds);
    read.silenceWhereNoSound = read.spanSeconds > 0 && read.spanSeconds <= kDvdSoundSearchMostSeconds;
    return !read.silenceWhereNoSound;
}

// AVI keeps no sound times: mencoder lays the frames it copies end to end, so the copy puts silent
// frames where the disc has none after the span's sound started (a cell without sound; the end of
// a title whose sound stops before its picture), and the sound after a gap keeps its place (it
// came right after the sound before it, and the output was refused). Only where the sound's place
// in the AVI is set from where the facts found its first frame (placeCopiedSound): with silence
// ahead of it from the copy's start where that lies a frame or more after the cut, or through a
// span without any of it (leadAviSound; LPCM, which ffmpeg decodes and places itself, takes that
// silence too), else where they found it near the span's start and no later sound is announced.
// Silence from the copy's start in a step not known, or two frames ahead of a later sound, would
// begin the AVI's sound away from the picture (two frames put it seconds early).
bool aviSoundPlaced(const Context &c, std::size_t position, const DvdCopyRequest &copy)
{
    if (c.dvdSoundId < 0 || position >= c.dvd.soundCutTimes.size())
        return false;
    return copy.silenceAheadId >= 0
        || (dvdSoundKindOf(c.dvdSoundId) != DvdSoundKind::Lpcm && c.dvd.soundCutTimes[position] >= 0
            && copy.soundStarts.empty());
}

// Whether the span holds none of the chosen sound: the facts a pass reads, which look for it from
// the cut as far as the title goes, found no frame of it from the cut on (it ended before the span,
// or falls silent before it for good). An AVI that copies it has a sound of silence there, as long
// as the part, where the profile writes sound (it had none, or a track without a frame).
bool aviSoundSilentThroughout(const Context &c, std::size_t position)
{
    const int at = int(position);
    return c.dvdSoundId >= 0 && firstFrameFromCut(c, position) < 0 && trackFact(c.dvd.soundStartsAfter, at) >= 0;
}

// The copy's silence ahead of an AVI's copied sound: up to its first frame, where that lies a frame
// or more after the cut; from the cut on, through a span that holds none of it. Which sound the
// AVI then places by it (aviSoundPlaced).
void leadAviSound(const Context &c, std::size_t position, double cutTime, DvdCopyRequest &copy)
{
    const bool silent = aviSoundSilentThroughout(c, position);
    copy.silenceAheadId = silent || aviSoundLed(c, position, cutTime) ? c.dvdSoundId : -1;
    copy.silenceAheadFirst = silent ? cutTime : firstFrameFromCut(c, position);
}

// The track position of the sound the vector asks for (-1: none). A sound track the title does
// not have (records that disagree with the disc, a choice kept from another disc) fails the pass
// with why, rather than write another track's sound as if it were the one asked for.
std::optional<int> chosenSound(Context &c)
{
    const bool soundAsked = !c.words.has("-nosound") && c.words.has("-aid");
    if (soundAsked && !c.dvd.audioStreamIds.empty() && trackPosition(c.words, "-aid", c.dvd.audioStreamIds.size()) < 0) {
        const std::string asked = c.words.value("-aid");
        const long position = std::strtol(asked.c_str(), nullptr, 10);
        c.plan.error = "title " + std::to_string(c.dvdTitleNumber) + " of the DVD has no sound track "
            + (position >= 0 && asked.find_first_not_of("0123456789") == std::string::npos ? std::to_string(position + 1) : asked)
            + " (it has " + std::to_string(c.dvd.audioStreamIds.size()) + ")";
        return std::nullopt;
    }
    const int soundPosition = c.words.has("-nosound") ? -1
        : std::max(0, trackPosition(c.words, "-aid", c.dvd.audioStreamIds.size()));
    if (soundPosition >= 0 && std::size_t(soundPosition) < c.dvd.audioStreamIds.size())
        c.dvdSoundId = c.dvd.audioStreamIds[std::size_t(soundPosition)];
    return soundPosition;
}

// A title whose sound stops before its picture (credits without sound) may have an output whose
// sound stops there too: the check after the pass asks no more of it.
void expectSoundEnd(Context &c, int soundPosition)
{
    const double endsBefore = trackFact(c.dvd.soundEndsBefore, soundPosition);
    if (endsBefore < 0 || c.dvd.seconds <= 0 || c.plan.partSeconds <= 0)
        return;
    const double soundEnd = c.dvd.seconds - endsBefore;
    if (soundEnd < c.plan.startSeconds + c.plan.partSeconds) {
        c.plan.soundSeconds = std::max(0.0, soundEnd - c.plan.startSeconds);
        c.plan.expectAudio = c.plan.expectAudio && c.plan.soundSeconds > 0;
    }
}

// What ffmpeg reads of the title and hands on: the span, the picture decoded or copied, the
// chosen sound decoded or copied, the subtitle (the one the disc turns on itself where none is
// asked) drawn onto a decoded picture or handed on.
DvdTitleRead titleReadOf(Context &c, const DvdSpan &span, int soundPosition)
{
    int subtitle = trackPosition(c.words, "-sid", c.dvd.subtitleStreams.size());
    if (!c.words.has("-sid"))
        subtitle = c.dvd.subtitleShownByDisc;
    const std::string ovc = c.words.value("-ovc");
    const bool copiesPicture = ovc == "copy";
    const bool copiesSound = c.words.value("-oac") == "copy";
    DvdTitleRead read;
    read.cutTime = c.dvd.cutTime;
    read.pictureSeconds = c.dvd.pictureSeconds;
    read.seconds = span.seconds;
    read.whole = span.start <= 0 && span.seconds <= 0;
    read.titleKbits = c.dvd.kbits;
    if (copiesPicture)
        read.picture = read.whole ? DvdTitleRead::Picture::Copied : DvdTitleRead::Picture::Encoded;
    else
        read.picture = ovc == "frameno" ? DvdTitleRead::Picture::Copied : DvdTitleRead::Picture::Decoded;
    // A file of sound alone keeps no times to place a copied sound by (MEncoderSoundRules.h).
    read.sound = copiesSound && !dvdSoundAloneCopied(c) ? DvdTitleRead::Sound::Copied : DvdTitleRead::Sound::Decoded;
    if (c.dvdSoundId >= 0) {
        read.soundIds.push_back(c.dvdSoundId);
        if (std::size_t(soundPosition) < c.dvd.soundRates.size())
            read.soundRates.push_back(c.dvd.soundRates[std::size_t(soundPosition)]);
        if (std::size_t(soundPosition) < c.dvd.soundSampleBits.size())
            read.soundSampleBits.push_back(c.dvd.soundSampleBits[std::size_t(soundPosition)]);
    }
    if (subtitle >= 0 && std::size_t(subtitle) < c.dvd.subtitleStreams.size())
        read.subPictureStreams.push_back(c.dvd.subtitleStreams[std::size_t(subtitle)]);
    moveDeinterlace(c, read);
    // A picture ffmpeg decodes it also draws the sub-picture onto (DvdTitleRead.h).
    read.drawsSubPicture = read.picture == DvdTitleRead::Picture::Decoded && !read.subPictureStreams.empty();
    if (read.drawsSubPicture) {
        read.subPictureColours = c.ifoCopy;
        read.forcedSubPicturesOnly = c.words.has("-forcedsubsonly");
        std::erase(c.words.list, std::string("-forcedsubsonly"));
    }
    return read;
}

// A temporary file of the pass, gone after it; empty, with the plan's error, when none can be made.
std::string passTemporary(Context &c, const std::string &extension)
{
    std::string path = c.environment.temporaryPath(extension);
    if (path.empty())
        c.plan.error = "no temporary folder for the title's copy";
    else
        c.plan.temporaries.push_back(path);
    return path;
}

// The AC-3 file of an AC-3 track is the disc's frames, placed by whole frames by the copy
// program that reads the copy (dvdtitle/DvdAc3FrameCopy.h). The copy cuts a stretch's sound
// where it runs into the next one's by half a frame or more, as for every reader that lays
// frames end to end; a smaller overlap comes as the disc has it, left out where they add up.
// Empty where the pass writes no such file.
std::string writeAc3Frames(Context &c, const DvdTitleRead &read, const std::string &before)
{
    if (!dvdSoundAloneCopied(c) || dvdSoundKindOf(c.dvdSoundId) != DvdSoundKind::Ac3 || c.plan.output == "/dev/null")
        return {};
    MEncoderTitleRead &title = c.plan.titleRead;
    title.copy.soundEndToEnd = true;
    // The copy's silence where the disc has none (a part wholly in a silent cell, a silent last
    // cell) makes the file as long as its part or its title's picture: at its end too.
    title.fillsSoundGaps = true;
    title.copy.silenceWithin = false;
    title.ac3Frames = dvdAc3FrameCopyArgs(title.copy.copyPath, c.dvdSoundId, read.cutTime, read.seconds, c.plan.output);
    c.plan.writer = MEncoderWriter::TitleReader;
    c.words.list.clear();
    return before + " -> the title's AC-3 frames: " + joined(title.ac3Frames);
}

// Nothing to encode: ffmpeg copies the title's streams into the output itself. Written by ffmpeg,
// a copied sound keeps its own time: it keeps the frame the span's start falls in, wherever that
// starts. Empty where the pass encodes something.
std::string writeByReader(Context &c, DvdTitleRead &read, int soundPosition, const std::string &before)
{
    if (c.words.value("-ovc") != "copy" || c.words.value("-oac") != "copy" || c.plan.output == "/dev/null")
        return {};
    if (soundPosition >= 0)
        read.soundLead = dvdSoundLead(c.dvd, {std::size_t(soundPosition)}, DvdSoundWriter::FFmpeg);
    read.muxer = ffmpegMuxer(c.words, c.plan.output, {});
    read.output = c.plan.output;
    read.startsAtZero = true;
    MEncoderTitleRead &title = c.plan.titleRead;
    title.ffmpeg = dvdTitleReadArgs(read);
    c.plan.writer = MEncoderWriter::TitleReader;
    c.words.list.clear();
    return before + " -> ffmpeg " + joined(title.ffmpeg);
}

// Copied sound into an MPEG program stream: mencoder times a copied sound it reads through
// libavformat by a byte rate of its own making, so neither its program stream nor an AVI it
// writes for ffmpeg places it (a sound 0.5 s late came out 92 s long). ffmpeg writes the title's
// sound into a file of its own, as the disc times it, mencoder the picture alone, and ffmpeg then
// puts the two into the program stream, each at its own time. False when no file can be made.
bool splitSoundFromProgramStream(Context &c, DvdTitleRead &read, int soundPosition)
{
    if (c.words.value("-oac") != "copy" || soundPosition < 0 || c.words.value("-of") != "mpeg"
        || c.plan.output == "/dev/null")
        return true;
    const std::string soundFile = passTemporary(c, ".nut");
    // NUT, which times every picture: an AVI's pictures ffmpeg times by guessing (+genpts),
    // which leaves pictures with B-frames after them without a time, the last one among them.
    const std::string pictureFile = soundFile.empty() ? std::string() : passTemporary(c, ".nut");
    if (pictureFile.empty())
        return false;
    read.soundOutput = soundFile;
    c.plan.titleRead.soundOutput = soundFile;
    char map[32];
    std::snprintf(map, sizeof map, "0:i:0x%x", dvdSoundFFmpegId(c.dvdSoundId));
    c.plan.titleRead.soundMap = map;
    read.soundLead = dvdSoundLead(c.dvd, {std::size_t(soundPosition)}, DvdSoundWriter::FFmpeg);
    // The picture starts at 0 (kMEncoderPictureFromZero), and
    // the sound's times are kept (-copyts), less the lead its file starts with.
    std::vector<std::string> finish = ffmpegHead();
    finish.insert(finish.end(), {"-i", pictureFile});
    if (read.soundLead > 0)
        finish.insert(finish.end(), {"-itsoffset", "-" + shortSeconds(read.soundLead)});
    finish.insert(finish.end(), {"-i", soundFile, "-map", "0:v:0", "-map", "1:a", "-c", "copy", "-bsf:v",
                                 kMEncoderPictureFromZero, "-copyts"});
    // LPCM goes back into the stream as the disc's, at its depth: ffmpeg's LPCM writer takes
    // the depth of the PCM the sound's file holds.
    if (dvdSoundKindOf(c.dvdSoundId) == DvdSoundKind::Lpcm)
        finish.insert(finish.end(), {"-c:a", "pcm_dvd"});
    finish.insert(finish.end(), {"-f", ffmpegMuxer(c.words, c.plan.output, {}), c.plan.output});
    c.plan.ffmpeg = finish;
    c.plan.writer = MEncoderWriter::FFmpegAfter;
    c.words.remove("-oac");
    c.words.remove("-mpegopts");
    c.words.list.emplace_back("-nosound");
    c.words.set("-of", "lavf");
    c.words.set("-lavfopts", "format=nut");
    c.words.set("-o", pictureFile);
    return true;
}

// mencoder reads the span from the NUT stream ffmpeg writes for it: its own reading of the title
// goes, and every picture is written once (its frame skipping and doubling follow a sound that
// starts a few milliseconds from its picture; a changed frame rate still needs them).
void readThroughStream(Context &c, const DvdTitleRead &read, bool endsByTime)
{
    for (std::string &word : c.words.list) {
        if (isDvdUrl(word)) {
            word = c.plan.titleRead.streamPath;
            break;
        }
    }
    for (const char *option : {"-dvd-device", "-ss", "-aid", "-sid", "-dvdangle", "-chapter"})
        c.words.remove(option);
    if (endsByTime)
        c.words.remove("-endpos");
    c.words.list.emplace_back("-demuxer");
    c.words.list.emplace_back("lavf");
    if (!read.subPictureStreams.empty() && !read.drawsSubPicture) {
        // The one sub-picture stream the copy carries, its colours from the title set's file.
        c.words.list.emplace_back("-sid");
        c.words.list.emplace_back("0");
        if (!c.ifoCopy.empty()) {
            c.words.list.emplace_back("-ifo");
            c.words.list.push_back(c.ifoCopy);
        }
    }
    if (!c.words.has("-ofps") && !c.words.has("-noskip"))
        c.words.list.emplace_back("-noskip");
}

// The copy of the span the pass reads: its sound laid end to end where the output copies it, the
// silences that sound leaves filled where the output needs them, and the file it goes to. False,
// with the plan's error, when it cannot be made.
bool planTitleCopy(Context &c, const DvdSpan &span, int soundPosition, DvdTitleRead &read)
{
    MEncoderTitleRead &title = c.plan.titleRead;
    DvdCopyRequest &copy = title.copy;
    copy = dvdCopyRequestOf(c.dvdDevice, c.dvdTitleNumber, span, read.subPictureStreams, read.cutTime);
    copy.soundEndToEnd = read.sound == DvdTitleRead::Sound::Copied;
    // A program stream's writer packs the copied frames one after the other: the sound after a
    // gap (a cell without sound) would follow on from the sound before it, in the silence.
    title.fillsSoundGaps = copy.soundEndToEnd && c.words.value("-of") == "mpeg";
    if (fillSoundOfSpan(c, span, copy, soundPosition, read))
        title.fillsSoundGaps = true;
    if (copy.soundEndToEnd && c.words.value("-of") == "avi") {
        const std::size_t position = std::size_t(std::max(soundPosition, 0));
        copy.soundUntimed = true;
        leadAviSound(c, position, read.cutTime, copy);
        title.fillsSoundGaps = aviSoundPlaced(c, position, copy);
    }
    copy.copyPath = passTemporary(c, ".vob");
    read.copyPath = copy.copyPath;
    return !copy.copyPath.empty();
}

// DVD LPCM copied into an AVI comes to mencoder as the same samples in PCM, which it writes as PCM
// itself (its copy of PCM read through libavformat gets a header that times the sound as lasting
// nothing). False, with the plan's error, when the samples' depth cannot be kept.
bool lpcmAsPcmInAvi(Context &c, int soundPosition, DvdTitleRead &read)
{
    if (c.words.value("-oac") != "copy" || !read.soundOutput.empty() || dvdSoundKindOf(c.dvdSoundId) != DvdSoundKind::Lpcm
        || c.words.value("-of") != "avi")
        return true;
    c.words.set("-oac", "pcm");
    return keepLpcmDepthInAvi(c, std::size_t(std::max(soundPosition, 0)), read);
}

} // namespace

// The title's reading, in steps: which span and sound; what ffmpeg reads of the title and where
// the span's sound lies in it; the copy of the span; then who writes the output (the copy program,
// ffmpeg alone, or mencoder from the stream ffmpeg writes for it).
std::string ruleDvdTitleRead(Context &c)
{
    if (!c.dvdInput || c.words.list.empty() || !c.dvd.known)
        return {};
    if (!c.environment.temporaryPath) {
        c.plan.error = "no temporary folder for the title's copy";
        return {};
    }
    // A length by time bounds the span; one by size (-endpos 10mb) is mencoder's to keep.
    const bool endsByTime = c.plan.endposSeconds > 0;
    const DvdSpan span = dvdSpanOf(c.plan.startSeconds, c.plan.endposSeconds, c.dvd.seconds);
    if (!span.error.empty()) {
        c.plan.error = span.error;
        return {};
    }
    const std::string before = joined(c.words.list);
    const std::optional<int> soundPosition = chosenSound(c);
    if (!soundPosition)
        return {};
    expectSoundEnd(c, *soundPosition);
    DvdTitleRead read = titleReadOf(c, span, *soundPosition);

    MEncoderTitleRead &title = c.plan.titleRead;
    if (!planTitleCopy(c, span, *soundPosition, read))
        return {};

    if (std::string done = writeAc3Frames(c, read, before); !done.empty())
        return done;
    if (std::string done = writeByReader(c, read, *soundPosition, before); !done.empty())
        return done;
    if (!splitSoundFromProgramStream(c, read, *soundPosition))
        return {};
    title.streamPath = passTemporary(c, ".nut");
    if (title.streamPath.empty())
        return {};
    read.muxer = "nut";
    read.output = title.streamPath;
    if (read.sound == DvdTitleRead::Sound::Copied && read.soundOutput.empty())
        placeCopiedSound(c, std::size_t(std::max(*soundPosition, 0)), read);
    if (!lpcmAsPcmInAvi(c, *soundPosition, read))
        return {};
    title.ffmpeg = dvdTitleReadArgs(read);
    readThroughStream(c, read, endsByTime);
    return before + " -> " + joined(c.words.list) + " (the title read by ffmpeg from its copy: " + joined(title.ffmpeg)
        + ")";
}

} // namespace mencoder_words
