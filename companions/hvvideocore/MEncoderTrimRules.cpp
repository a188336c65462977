#include "hvvideocore/MEncoderTrimRules.h"

#include <algorithm>
#include <cstdlib>

namespace mencoder_words {

namespace {

// The builders write a trim's points in whole seconds, so a trim to the end of a title whose
// length has a fraction ends less than a second before it: such a trim ends with the title's
// data. One that ends a whole second or more before the end was asked to.
constexpr double kWholeSecond = 1.0;
constexpr double kTimeSlack = 0.001;
// The cut's picture rate: at most what leaves a DVD's highest rate room for its sound, at least
// enough for a clean MPEG-2 picture; the sound it carries counted at the most of its rates.
constexpr double kMostPictureKbits = 7000;
constexpr double kLeastPictureKbits = 1500;
constexpr double kCutSoundKbits = 448;

// How the cut carries one of the title's sound streams: the disc's codec at a rate that loses
// nothing audible (DTS, which ffmpeg only encodes as an experiment, as AC-3).
struct SoundCarriage
{
    int inputId;          // ffmpeg's id of the stream in the disc's program stream
    const char *encoder;
    const char *kbits;    // nullptr: the codec has no bit rate to choose
    int cutId;            // the id -aid names it by in the cut
    int frameSamples;     // samples in one of its frames, 0 for LPCM (no frames to leave out)
};

SoundCarriage carriageOf(int discId, int &ac3Count, int &lpcmCount, int &mpegCount)
{
    if (discId >= 0x80 && discId < 0x90)
        return {discId, "ac3", "448", 0x80 + ac3Count++, 1536};
    if (discId >= 0xA0 && discId < 0xA8)
        return {discId, "pcm_dvd", nullptr, 0xA0 + lpcmCount++, 0};
    return {0x1C0 + discId, "mp2", "384", mpegCount++, 1152};
}

std::string hexWord(int value)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int v = value; v > 0; v /= 16)
        text.insert(text.begin(), digits[v % 16]);
    return "0x" + (text.empty() ? std::string("0") : text);
}

} // namespace

std::string ruleDvdTrim(Context &c)
{
    if (!c.dvdInput || c.words.list.empty() || !c.dvd.known || c.dvd.seconds <= 0)
        return {};
    const bool endsEarly = c.words.has("-endpos") && c.plan.endposSeconds > 0;
    // A whole title (which the record's length may bound) is read from the disc by mencoder.
    if (c.plan.startSeconds <= 0 && !(endsEarly && c.vectorEndpos))
        return {};
    const double rest = c.dvd.seconds - c.plan.startSeconds;
    if (rest <= 0 || (c.words.has("-endpos") && !endsEarly))
        return {};   // past the title's end, or an -endpos that is a size: mencoder says what it makes of it
    // A subtitle drawn into the picture stays with mencoder's seek: ffmpeg cutting a program stream
    // on its times leaves the sub-picture packets out.
    if (c.words.has("-sid"))
        return {};
    if (!c.environment.temporaryPath) {
        c.plan.error = "no temporary folder for the trim's cut";
        return {};
    }
    MEncoderDvdTrim trim;
    trim.device = c.dvdDevice;
    trim.title = c.dvdTitleNumber;
    trim.startSeconds = c.plan.startSeconds;
    const double length = endsEarly ? std::min(c.plan.endposSeconds, rest) : rest;
    trim.seconds = c.plan.startSeconds + length > c.dvd.seconds - kWholeSecond + kTimeSlack ? 0 : length;
    trim.copyPath = c.environment.temporaryPath(".vob");
    trim.cutPath = trim.copyPath.empty() ? std::string() : c.environment.temporaryPath(".mpg");
    if (trim.cutPath.empty()) {
        c.plan.error = "no temporary folder for the trim's cut";
        return {};
    }

    // The picture at the title's own rate (what its cells hold over its length, less the sound the
    // cut carries), within what a disc can hold, so that a backup of the trim is about the size of
    // that part of the disc, as the program reckons before it starts; every sound stream, so that
    // -aid chooses among them as on the disc. The picture has no B-frames and says so (low
    // delay): ffmpeg, making times for pictures copied into an AVI, would otherwise place every
    // picture one later than its sound.
    std::vector<std::string> &s = trim.streams;
    const double titleKbits = c.dvd.sectors > 0 ? c.dvd.sectors * 2048 * 8 / 1000 / c.dvd.seconds : 0;
    const double soundKbits = kCutSoundKbits * double(c.dvd.audioStreamIds.size());
    const int pictureKbits =
        titleKbits > 0 ? int(std::clamp(titleKbits - soundKbits, kLeastPictureKbits, kMostPictureKbits))
                       : int(kMostPictureKbits);
    for (const char *w : {"-map", "0:v:0", "-c:v", "mpeg2video", "-bf", "0", "-flags:v", "+low_delay"})
        s.emplace_back(w);
    for (const std::string &w : {std::string("-b:v"), std::to_string(pictureKbits) + "k", std::string("-maxrate"),
                                 std::string("8500k"), std::string("-bufsize"), std::string("1835k"),
                                 std::string("-g"), std::string("12")})
        s.push_back(w);
    int ac3Count = 0, lpcmCount = 0, mpegCount = 0;
    const std::string aid = c.words.value("-aid");
    const bool copiesSound = c.words.value("-oac") == "copy";
    for (size_t i = 0; i < c.dvd.audioStreamIds.size(); ++i) {
        const int discId = c.dvd.audioStreamIds[i];
        const SoundCarriage carriage = carriageOf(discId, ac3Count, lpcmCount, mpegCount);
        const std::string index = std::to_string(i);
        s.emplace_back("-map");
        s.push_back("0:i:" + hexWord(carriage.inputId) + "?");
        s.push_back("-c:a:" + index);
        s.emplace_back(carriage.encoder);
        if (carriage.kbits) {
            s.push_back("-b:a:" + index);
            s.push_back(std::string(carriage.kbits) + "k");
        }
        // mencoder copying sound out of a program stream leaves out its first frame and puts the
        // second where the picture starts. For it the copied sound is timed a frame late: the
        // cut's first frame then holds the frame before the trim, which mencoder leaves out, and
        // its second the trim's start.
        if (copiesSound && carriage.frameSamples > 0) {
            s.push_back("-filter:a:" + index);
            s.push_back("asetpts=PTS+" + std::to_string(carriage.frameSamples) + "/SR/TB");
        }
        // An -aid that names the disc's stream id names the cut's.
        if (aid == std::to_string(discId))
            c.words.set("-aid", std::to_string(carriage.cutId));
        c.dvd.audioStreamIds[i] = carriage.cutId;
    }
    s.emplace_back("-f");
    s.emplace_back("dvd");
    s.push_back(trim.cutPath);

    std::string before;
    for (std::string &word : c.words.list) {
        if (isDvdUrl(word)) {
            before = word;
            word = trim.cutPath;
            break;
        }
    }
    for (const char *option : {"-ss", "-endpos", "-dvd-device", "-dvdangle", "-chapter"}) {
        if (c.words.has(option))
            before += std::string(" ") + option + " " + c.words.value(option);
        c.words.remove(option);
    }
    // Every picture of the cut once: mencoder's frame skipping and doubling would follow a sound
    // that starts a few milliseconds before the picture. A changed frame rate still needs them.
    std::string added;
    if (!c.words.has("-ofps") && !c.words.has("-noskip")) {
        c.words.list.emplace_back("-noskip");
        added = " -noskip";
    }
    c.plan.temporaries.push_back(trim.copyPath);
    c.plan.temporaries.push_back(trim.cutPath);
    c.plan.trim = trim;
    return before + " -> " + trim.cutPath + added + " (the trim, cut from the title's data by ffmpeg: "
        + joined(dvdTrimCutArgs(trim, trim.startSeconds, trim.startSeconds)) + ")";
}

} // namespace mencoder_words

std::vector<std::string> dvdTrimCutArgs(const MEncoderDvdTrim &trim, double copyStartSeconds, double copyStartTime)
{
    using namespace mencoder_words;
    // The copy keeps the disc's presentation times: ffmpeg cuts on them, at the picture the
    // title's clock puts at the trim's start.
    std::vector<std::string> args = ffmpegHead();
    for (const char *w : {"-copyts", "-i"})
        args.emplace_back(w);
    args.push_back(trim.copyPath);
    args.emplace_back("-ss");
    args.push_back(decimalWord(copyStartTime + trim.startSeconds - copyStartSeconds, 6));
    if (trim.seconds > 0) {
        args.emplace_back("-t");
        args.push_back(decimalWord(trim.seconds, 6));
    }
    args.insert(args.end(), trim.streams.begin(), trim.streams.end());
    return args;
}
