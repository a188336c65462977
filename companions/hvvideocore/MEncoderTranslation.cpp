#include "hvvideocore/MEncoderTranslation.h"
#include "hvvideocore/MEncoderFrameRules.h"
#include "hvvideocore/MEncoderJoinRules.h"
#include "hvvideocore/MEncoderRules.h"
#include "hvvideocore/MEncoderSoundRules.h"
#include "hvvideocore/MEncoderTitleRules.h"
#include "hvvideocore/MEncoderWords.h"

#include "dvdtitle/DvdSoundKinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

using namespace mencoder_words;

// ---- the rules --------------------------------------------------------------------------------

// mencoder sets up "-vf scale=...:-2" before it has read the first picture, so the side it
// computes follows the stored frame (720x480 is 3:2) instead of the picture the disc shows (4:3
// or 16:9), and every picture comes out stretched. The title's display aspect from the IFO lets
// it prescale from the start.
std::string ruleDvdDisplayAspect(Context &c)
{
    if (!c.dvdInput || c.words.list.empty() || c.words.has("-aspect") || c.dvd.displayAspect.empty())
        return {};
    c.words.list.emplace_back("-aspect");
    c.words.list.push_back(c.dvd.displayAspect);
    return "(no -aspect) -> -aspect " + c.dvd.displayAspect;
}

// A display aspect as mencoder's -aspect takes it ("16:9", "1.7778"); 0 when it is none.
double aspectValue(const std::string &text)
{
    const std::size_t colon = text.find_first_of(":/");
    char *end = nullptr;
    const double first = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || first <= 0)
        return 0;
    if (colon == std::string::npos)
        return *end == '\0' ? first : 0;
    const char *rest = text.c_str() + colon + 1;
    const double second = std::strtod(rest, &end);
    return end != rest && *end == '\0' && second > 0 ? first / second : 0;
}

// "-vf scale=-2:H" leaves mencoder to work out the width from the display aspect, and it comes
// out up to two pixels wide of it: it goes through the width it shows the stored frame at,
// rounded, so that a 16:9 NTSC title scaled to 720 lines came out 1282 wide (720 x 854 / 480), a
// size the profile's 1280x720 never meant, beside a 16:9 PAL title's 1280. The side is worked out
// from the display aspect itself and written out, to the nearest even number, as mencoder rounds
// it.
std::string ruleDvdScaleSide(Context &c)
{
    const double aspect = aspectValue(c.words.value("-aspect"));
    if (!c.dvdInput || aspect <= 0)
        return {};
    return editVideoFilters(c.words, [aspect](std::vector<std::string> &filters) {
        bool changed = false;
        for (std::string &filter : filters) {
            if (filter.rfind("scale=", 0) != 0)
                continue;
            std::vector<std::string> sides = splitColons(filter.substr(6));
            if (sides.size() < 2)
                continue;
            const long width = std::strtol(sides[0].c_str(), nullptr, 10);
            const long height = std::strtol(sides[1].c_str(), nullptr, 10);
            const auto even = [](double side) { return std::to_string(2 * std::lround(side / 2)); };
            if (sides[0] == "-2" && height > 0)
                sides[0] = even(double(height) * aspect);
            else if (sides[1] == "-2" && width > 0)
                sides[1] = even(double(width) / aspect);
            else
                continue;
            filter = "scale=" + joinColons(sides);
            changed = true;
        }
        return changed;
    });
}

// mencoder has no "wmv" muxer; "asf" is the same container.
std::string ruleLavfFormatWmv(Context &c)
{
    std::string note;
    for (size_t i = 0; i + 1 < c.words.list.size(); ++i) {
        if (c.words.list[i] != "-lavfopts")
            continue;
        std::vector<std::string> items = splitColons(c.words.list[i + 1]);
        bool changed = false;
        for (std::string &item : items) {
            if (item == "format=wmv") {
                item = "format=asf";
                changed = true;
            }
        }
        if (changed) {
            note = "-lavfopts " + c.words.list[i + 1] + " -> -lavfopts " + joinColons(items);
            c.words.list[i + 1] = joinColons(items);
        }
    }
    return note;
}

// Edits every -lavcopts list with edit; the note shows each changed list.
template <typename F>
std::string editLavcopts(Context &c, F &&edit)
{
    std::string note;
    for (size_t i = 0; i + 1 < c.words.list.size(); ++i) {
        if (c.words.list[i] != "-lavcopts")
            continue;
        std::vector<std::string> items = splitColons(c.words.list[i + 1]);
        if (!edit(items))
            continue;
        const std::string after = joinColons(items);
        note = "-lavcopts " + c.words.list[i + 1] + " -> -lavcopts " + after;
        c.words.list[i + 1] = after;
    }
    return note;
}

// "mv0" and "cbp" left lavc's option list: with them mencoder writes nothing and exits 0.
// They live on as flags of the MPEG video encoders.
std::string ruleLavcMv0Cbp(Context &c)
{
    return editLavcopts(c, [](std::vector<std::string> &items) {
        std::string flags;
        for (const std::string &item : items) {
            if (item == "mv0")
                flags += "+mv0";
            else if (item == "cbp")
                flags += "+cbp_rd";
        }
        if (flags.empty())
            return false;
        removeItems(items, {"mv0", "cbp"});
        for (std::string &item : items) {
            if (item.rfind("o=", 0) == 0) {
                item += ",mpv_flags=" + flags;
                return true;
            }
        }
        items.push_back("o=mpv_flags=" + flags);
        return true;
    });
}

// "coder" is an option of H.264-family encoders; the MPEG-4 part 2 family refuses the whole list.
std::string ruleLavcCoderMpeg4(Context &c)
{
    return editLavcopts(c, [](std::vector<std::string> &items) {
        static const std::array<std::string_view, 11> partTwo{"mpeg4", "msmpeg4", "msmpeg4v2", "msmpeg4v3",
                                                              "h263", "h263p", "flv", "wmv1", "wmv2",
                                                              "mpeg1video", "mpeg2video"};
        const std::string vcodec = itemValue(items, "vcodec");
        if (std::find(partTwo.begin(), partTwo.end(), vcodec) == partTwo.end())
            return false;
        return removeItems(items, {"coder"});
    });
}

// mencoder's MPEG program stream muxer leaves out the end of a part: the last group of pictures
// of a DVD-format stream (15 frames of the MPEG-2 builders) and the sound beside it, of a plain
// one the last frames of both. Its outputs go through ffmpeg's muxer instead (below).
bool mencoderMpegMuxerWrites(const Words &w)
{
    return w.value("-of") == "mpeg" && !w.has("-nosound") && !w.value("-oac").empty();
}

// The output has a picture, encoded or copied: mencoder may double and drop its frames.
bool writesPicture(const Words &w)
{
    const std::string ovc = w.value("-ovc");
    return !ovc.empty() && ovc != "frameno" && !w.has("-novideo");
}

// The picture is encoded, not copied.
bool encodesPicture(const Words &w)
{
    return writesPicture(w) && w.value("-ovc") != "copy";
}

// With mencoder's audio preload (by default half a second of sound written ahead of the picture)
// the sound it encodes from a DVD title breaks 0.16 s in: PCM jumps by part of a period there, and
// lame's MP3 falls silent for 30 ms (10 ms levels of a steady tone: 3521, 1700, 23, 0, 0, 1462).
// Without the preload it runs on unbroken, as far from its picture as before.
std::string ruleDvdAudioPreload(Context &c)
{
    const std::string oac = c.words.value("-oac");
    if (!c.dvdInput || oac.empty() || oac == "copy" || c.words.has("-nosound") || c.words.has("-audio-preload"))
        return {};
    c.words.list.emplace_back("-audio-preload");
    c.words.list.emplace_back("0");
    return "(no -audio-preload) -> -audio-preload 0";
}

// With DVD sound mencoder's A-V correction goes astray: with copied sound it doubles and drops
// pictures all through the title, encoded or copied (an AVI of a 30 s title held 70 doubled and
// 43 missing pictures and lasted 31.04 s; the main title backup kept 677 of 750), and with encoded
// sound it drops the last pictures of a title (a 6 s title kept 148 of its 150), which a merge
// loses again at every join. Without the correction every picture is written once, beside all of
// the sound (the MPEG-2 copy builder asks for this itself).
std::string ruleDvdSoundSync(Context &c)
{
    if (!c.dvdInput || c.words.value("-oac").empty() || c.words.has("-nosound") || !writesPicture(c.words)
        || c.words.has("-mc"))
        return {};
    c.words.list.emplace_back("-mc");
    c.words.list.emplace_back("0");
    return "(no -mc) -> -mc 0";
}

// Copied sound into an MPEG program stream: mencoder writes the picture and the copied sound into
// an AVI (its AVI muxer keeps every byte) streamed through a FIFO, and ffmpeg copies both into the
// program stream the builder asked for. Not NUT, as for encoded sound: mencoder hands copied sound
// on in blocks of half a second, which ffmpeg's AVI reader cuts back into the frames a program
// stream's packets must count. AVI keeps no presentation times, so ffmpeg makes them. A picture
// copied from the disc (the main title backup) takes the same road: mencoder's MPEG muxer gives
// the copied sound repeated times and cuts its last block. DVD LPCM, which mencoder copies into
// no container, goes into the AVI as PCM, and ffmpeg writes it back into the program stream as
// the disc's LPCM: the same samples in the same kind of stream.
//
// A picture without sound takes this road too: mencoder's MPEG muxer, given no sound, ends the
// file's clock early, so that it states a length far short of its pictures'.
std::string ruleMpegCopiedSound(Context &c)
{
    const bool silent = c.words.has("-nosound");
    const bool mpeg = silent ? c.words.value("-of") == "mpeg"
                             : mencoderMpegMuxerWrites(c.words) && c.words.value("-oac") == "copy";
    if (c.words.list.empty() || !mpeg || !(encodesPicture(c.words) || (c.dvdInput && writesPicture(c.words)))
        || c.plan.output == "/dev/null" || !c.plan.ffmpeg.empty())
        return {};
    if (c.dvdInput && c.dvdSoundId < 0 && !silent)
        return {};
    // DVD LPCM comes to mencoder as the same samples in PCM; the program stream carries them as
    // the disc does.
    const bool lpcm = c.dvdInput && !silent && dvdSoundKindOf(c.dvdSoundId) == DvdSoundKind::Lpcm;
    const std::string muxer = ffmpegMuxer(c.words, c.plan.output, {});
    const std::string intermediate = c.environment.temporaryPath ? c.environment.temporaryPath(".avi") : std::string();
    if (intermediate.empty()) {
        c.plan.error = "no temporary folder for the intermediate file";
        return {};
    }
    const std::string before = std::string(lpcm ? "-oac copy " : "") + "-of mpeg -mpegopts "
        + c.words.value("-mpegopts") + " -o " + c.plan.output;
    if (lpcm)
        c.words.set("-oac", "pcm");
    c.words.set("-of", "avi");
    c.words.remove("-mpegopts");
    c.words.set("-o", intermediate);
    c.plan.temporaries.push_back(intermediate);
    c.plan.streamPath = intermediate;
    c.plan.writer = MEncoderWriter::FFmpegBeside;

    std::vector<std::string> args = ffmpegHead();
    for (const char *w : {"-fflags", "+genpts", "-i"})
        args.emplace_back(w);
    args.push_back(intermediate);
    for (const char *w : {"-map", "0:v?", "-map", "0:a?", "-c", "copy", "-bsf:v", kMEncoderPictureFromZero})
        args.emplace_back(w);
    if (lpcm) {
        for (const char *w : {"-c:a", "pcm_dvd"})
            args.emplace_back(w);
    }
    args.emplace_back("-f");
    args.push_back(muxer);
    args.push_back(c.plan.output);
    c.plan.ffmpeg = args;
    return before + " -> " + (lpcm ? "-oac pcm " : "") + "-of avi -o " + intermediate
        + " (a FIFO), with ffmpeg reading it meanwhile: " + joined(args);
}

// MP2 through lavc fails on this FFmpeg ("channel layout not supported"); twolame writes MP2.
// Into an MPEG program stream ffmpeg encodes it (audio-through-ffmpeg), since mencoder's muxer
// would cut the end.
std::string ruleLavcAudioMp2(Context &c)
{
    if (c.words.list.empty() || c.words.value("-oac") != "lavc" || mencoderMpegMuxerWrites(c.words))
        return {};
    std::vector<std::string> items = splitColons(c.words.value("-lavcopts"));
    const std::string acodec = itemValue(items, "acodec");
    if (!acodec.empty() && acodec != "mp2" && acodec != "libtwolame")
        return {};
    const std::string bitrate = itemValue(items, "abitrate");
    const std::string before = "-oac lavc -lavcopts " + c.words.value("-lavcopts");
    removeItems(items, {"acodec", "abitrate", "aglobal", "atag"});
    setLavcopts(c.words, items);
    c.words.set("-oac", "twolame");
    c.words.set("-twolameopts", "br=" + (bitrate.empty() ? std::string("192") : bitrate));
    return before + " -> -oac twolame -twolameopts " + c.words.value("-twolameopts")
        + (c.words.has("-lavcopts") ? " -lavcopts " + c.words.value("-lavcopts") : std::string());
}

// AAC, AC-3 and (into an MPEG program stream) MP2 audio: mencoder has no faac and its lavc audio
// encoders fail (or write nothing and exit 0). mencoder writes the video with PCM audio into an
// intermediate; ffmpeg encodes the audio and writes the container the builder asked for, at the
// builder's path. The intermediate of a picture is a NUT stream in a FIFO, written in one go,
// which ffmpeg reads while mencoder writes it: the audio is encoded beside the picture instead of
// after it. An AVI intermediate (of sound alone, or for an AVI) is patched at its end, so it stays
// a file, read after mencoder.
std::string ruleAudioThroughFFmpeg(Context &c)
{
    if (c.words.list.empty() || c.words.has("-nosound"))
        return {};
    const std::string oac = c.words.value("-oac");
    std::vector<std::string> lavc = splitColons(c.words.value("-lavcopts"));
    std::string encoder;
    std::string bitrate;
    if (oac == "faac") {
        encoder = "aac";
        bitrate = itemValue(splitColons(c.words.value("-faacopts")), "br");
    } else if (oac == "lavc") {
        encoder = ffmpegAudioEncoder(itemValue(lavc, "acodec"));
        bitrate = itemValue(lavc, "abitrate");
    } else {
        return {};
    }
    bitrate = encodedSoundKbits(bitrate, encoder);

    const std::string before = "-oac " + oac
        + (oac == "faac" ? " -faacopts " + c.words.value("-faacopts") : " -lavcopts " + c.words.value("-lavcopts"))
        + " -of " + c.words.value("-of") + " -o " + c.plan.output;
    c.words.set("-oac", "pcm");
    c.words.remove("-faacopts");
    removeItems(lavc, {"acodec", "abitrate", "aglobal", "atag"});
    setLavcopts(c.words, lavc);

    const std::string of = c.words.value("-of");
    const std::string muxer = ffmpegMuxer(c.words, c.plan.output, encoder);
    const bool audioOnly = of == "rawaudio";
    const bool streamed = of != "avi" && !audioOnly;
    const std::string extension = streamed ? ".nut" : ".avi";
    // The muxer of the intermediate takes PCM; the one the builder named may not (ipod, 3gp).
    if (streamed) {
        c.words.set("-of", "lavf");
        c.words.set("-lavfopts", "format=nut");
        c.words.remove("-mpegopts");
    } else {
        c.words.set("-of", "avi");
    }
    // A first pass of two writes no file: the same run as the second, its output thrown away.
    if (c.plan.output == "/dev/null")
        return before + " -> -oac pcm -of " + c.words.value("-of") + " (first pass, no output file)";

    const std::string intermediate =
        c.environment.temporaryPath ? c.environment.temporaryPath(extension) : std::string();
    if (intermediate.empty()) {
        c.plan.error = "no temporary folder for the intermediate file";
        return {};
    }
    c.words.set("-o", intermediate);
    c.plan.temporaries.push_back(intermediate);
    if (streamed)
        c.plan.streamPath = intermediate;
    c.plan.writer = streamed ? MEncoderWriter::FFmpegBeside : MEncoderWriter::FFmpegAfter;

    std::vector<std::string> args = ffmpegHead();
    args.emplace_back("-i");
    args.push_back(intermediate);
    if (audioOnly) {
        for (const char *w : {"-map", "0:a:0", "-vn"})
            args.emplace_back(w);
    } else {
        for (const char *w : {"-map", "0:v?", "-map", "0:a?", "-c:v", "copy"})
            args.emplace_back(w);
    }
    appendAudioEncoder(args, encoder, bitrate);
    if (!muxer.empty()) {
        args.emplace_back("-f");
        args.push_back(muxer);
    }
    args.push_back(c.plan.output);
    c.plan.ffmpeg = args;
    return before + " -> -oac pcm -of " + c.words.value("-of") + " -o " + intermediate
        + (streamed ? " (a FIFO), with ffmpeg reading it meanwhile: " : ", then ffmpeg ") + joined(args);
}

struct NamedRule
{
    const char *name;
    Rule apply;
};

// In the order they apply: the title's read comes first, since it replaces the DVD's words and
// tells the chosen sound to the rules after it; the join replaces the whole mencoder run, so it
// comes before the audio rules, which only touch a run that is left; the rules that only save
// time come last.
constexpr std::array<NamedRule, 19> kRules{{
    {"dvd-title-read", ruleDvdTitleRead},
    {"dvd-no-sound", ruleDvdNoSound},
    {"dvd-ac3-file", ruleDvdAc3File},
    {"dvd-display-aspect", ruleDvdDisplayAspect},
    {"dvd-scale-side", ruleDvdScaleSide},
    {"expand-full-height", ruleExpandFullHeight},
    {"dvd-sound-sync", ruleDvdSoundSync},
    {"lavf-format-wmv", ruleLavfFormatWmv},
    {"lavc-mv0-cbp", ruleLavcMv0Cbp},
    {"lavc-coder-mpeg4", ruleLavcCoderMpeg4},
    {"join-pictures-of-one-shape", ruleJoinPicturesOfOneShape},
    {"join-sound-in-step", ruleJoinSoundInStep},
    {"copy-join", ruleCopyJoin},
    {"mpeg-copied-sound", ruleMpegCopiedSound},
    {"dvd-audio-preload", ruleDvdAudioPreload},
    {"lavc-audio-mp2", ruleLavcAudioMp2},
    {"audio-through-ffmpeg", ruleAudioThroughFFmpeg},
    {"identity-eq2", ruleIdentityEq2},
    {"encoder-threads", ruleEncoderThreads},
}};

} // namespace

std::string mencoderOptionValue(const std::vector<std::string> &words, const std::string &option)
{
    return Words{words}.value(option);
}

double mencoderTimeValue(const std::string &value)
{
    if (value.empty())
        return -1;
    double total = 0;
    size_t start = 0;
    for (;;) {
        const size_t colon = value.find(':', start);
        const std::string part = value.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        char *end = nullptr;
        const double v = std::strtod(part.c_str(), &end);
        if (part.empty() || end == part.c_str() || *end != '\0' || v < 0)
            return -1;
        total = total * 60 + v;
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return total;
}

MEncoderPlan planMEncoderPass(const std::vector<std::string> &argv, const MEncoderEnvironment &environment,
                              int endpos)
{
    MEncoderPlan plan;
    Context c(Words{argv.size() > 1 ? std::vector<std::string>(argv.begin() + 1, argv.end())
                                     : std::vector<std::string>()},
              environment, plan);
    if (c.words.list.empty()) {
        plan.error = "empty argument vector";
        return plan;
    }
    plan.output = c.words.value("-o");
    if (plan.output.empty()) {
        plan.error = "the vector names no output (-o)";
        return plan;
    }
    plan.passLogFile = c.words.value("-passlogfile");
    c.vectorEndpos = c.words.has("-endpos");
    // The record's length is where the engine stops; the builders usually write it as -endpos too.
    if (endpos > 0 && !c.words.has("-endpos")) {
        c.words.list.push_back("-endpos");
        c.words.list.push_back(std::to_string(endpos));
        plan.notes.push_back("record-endpos: (no -endpos) -> -endpos " + std::to_string(endpos));
    }

    for (const std::string &input : c.words.inputs()) {
        if (isDvdUrl(input)) {
            c.dvdInput = true;
            const std::string number = input.substr(input.find("://") + 3);
            c.dvdTitleNumber = number.empty() ? 1 : std::atoi(number.c_str());
        } else {
            c.fileInputs.push_back(input);
        }
    }
    // What the output must hold, read before the rules change the words.
    const double ss = mencoderTimeValue(c.words.value("-ss"));
    const double endSeconds = mencoderTimeValue(c.words.value("-endpos"));
    plan.startSeconds = ss > 0 ? ss : 0;
    plan.endposSeconds = endSeconds > 0 ? endSeconds : 0;
    if (c.dvdInput) {
        c.dvdDevice = c.words.value("-dvd-device");
        if (c.dvdDevice.empty())
            c.dvdDevice = "/dev/dvd";
        if (environment.dvdTitle) {
            // Where a subtitle's colours are read from, should the pass draw one.
            c.ifoCopy = environment.temporaryPath ? environment.temporaryPath(".ifo") : std::string();
            if (!c.ifoCopy.empty())
                plan.temporaries.push_back(c.ifoCopy);
            c.dvd = environment.dvdTitle(c.dvdDevice, c.dvdTitleNumber, plan.startSeconds, c.ifoCopy);
        }
        // An engine would read the same damaged structure, with no better outcome.
        if (!c.dvd.unreadable.empty()) {
            plan.error = "the DVD cannot be read: " + c.dvd.unreadable;
            return plan;
        }
    } else if (environment.inputFacts) {
        for (const std::string &input : c.fileInputs)
            c.fileFacts.push_back(environment.inputFacts(input));
    }

    double inputSeconds = 0;
    bool inputsHaveAudio = false, inputsHaveVideo = false;
    if (c.dvdInput) {
        inputSeconds = c.dvd.seconds;
        inputsHaveVideo = true;
        inputsHaveAudio = c.words.has("-aid") || !c.dvd.audioStreamIds.empty();
    } else {
        bool allKnown = !c.fileFacts.empty();
        for (const MEncoderInputFacts &f : c.fileFacts) {
            allKnown = allKnown && f.readable && f.seconds > 0;
            inputSeconds += f.seconds;
            inputsHaveAudio = inputsHaveAudio || f.hasAudio;
            inputsHaveVideo = inputsHaveVideo || f.hasVideo;
        }
        if (!allKnown)
            inputSeconds = 0;
    }
    const double rest = inputSeconds > 0 ? std::max(0.0, inputSeconds - plan.startSeconds) : 0;
    plan.partSeconds = plan.endposSeconds > 0 ? (rest > 0 ? std::min(rest, plan.endposSeconds) : plan.endposSeconds)
                                              : rest;
    const std::string ovc = c.words.value("-ovc");
    const std::string of = c.words.value("-of");
    const bool firstPass = plan.output == "/dev/null";
    plan.expectVideo = !firstPass && inputsHaveVideo && !ovc.empty() && ovc != "frameno" && of != "rawaudio"
        && !c.words.has("-novideo");
    plan.expectAudio = !firstPass && inputsHaveAudio && !c.words.has("-nosound") && !c.words.value("-oac").empty();

    for (const NamedRule &rule : kRules) {
        const std::string note = rule.apply(c);
        if (!plan.error.empty())
            return plan;
        if (!note.empty())
            plan.notes.push_back(std::string(rule.name) + ": " + note);
    }
    plan.mencoder = c.words.list;
    return plan;
}
