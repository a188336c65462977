#include "hvvideocore/MEncoderTrimRules.h"

#include "dvdtrim/DvdTrimCut.h"

#include <algorithm>
#include <cstdlib>

namespace mencoder_words {

namespace {

// The builders write a trim's points in whole seconds, so a trim to the end of a title whose
// length has a fraction ends less than a second before it: such a trim ends with the title's
// data. One that ends a whole second or more before the end was asked to.
constexpr double kWholeSecond = 1.0;
constexpr double kTimeSlack = 0.001;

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

    // The picture at the title's own rate; every sound stream, so that -aid chooses among them as
    // on the disc.
    std::vector<std::string> &s = trim.streams;
    s = dvdTrimPictureWords(c.dvd.kbits, c.dvd.audioStreamIds.size());
    // mencoder copying sound out of a program stream leaves out its first frame and puts the
    // second where the picture starts: for it the copied sound is timed a frame late.
    const DvdTrimSound sound = dvdTrimSoundWords(c.dvd.audioStreamIds, c.words.value("-oac") == "copy");
    s.insert(s.end(), sound.words.begin(), sound.words.end());
    // An -aid that names the disc's stream id names the cut's.
    const std::string aid = c.words.value("-aid");
    for (size_t i = 0; i < c.dvd.audioStreamIds.size(); ++i) {
        if (aid == std::to_string(c.dvd.audioStreamIds[i]))
            c.words.set("-aid", std::to_string(sound.cutIds[i]));
        c.dvd.audioStreamIds[i] = sound.cutIds[i];
    }
    // A subtitle drawn into the picture: the cut carries the title's sub-picture streams as they
    // are, numbered by their tracks' places, and mencoder takes their palette from the title set's
    // information file (a program stream holds none), copied beside the cut.
    std::string subtitles;
    if (c.words.has("-sid")) {
        trim.infoPath = c.environment.temporaryPath(".ifo");
        if (trim.infoPath.empty()) {
            c.plan.error = "no temporary folder for the trim's cut";
            return {};
        }
        for (size_t i = 0; i < c.dvd.subtitleStreams.size(); ++i) {
            s.emplace_back("-map");
            s.push_back("0:i:" + std::to_string(0x20 + c.dvd.subtitleStreams[i]) + "?");
            c.dvd.subtitleStreams[i] = int(i);
        }
        s.emplace_back("-c:s");
        s.emplace_back("copy");
        c.words.list.emplace_back("-ifo");
        c.words.list.push_back(trim.infoPath);
        c.plan.temporaries.push_back(trim.infoPath);
        subtitles = " -ifo " + trim.infoPath;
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
    return before + " -> " + trim.cutPath + added + subtitles + " (the trim, cut from the title's data by ffmpeg: "
        + joined(dvdTrimCutArgs(trim, trim.startSeconds, trim.startSeconds)) + ")";
}

} // namespace mencoder_words

std::vector<std::string> dvdTrimCutArgs(const MEncoderDvdTrim &trim, double copyStartSeconds, double copyStartTime)
{
    std::vector<std::string> args = mencoder_words::ffmpegHead();
    const std::vector<std::string> cut =
        dvdTrimCutWords(trim.copyPath, trim.startSeconds, trim.seconds, copyStartSeconds, copyStartTime, trim.streams);
    args.insert(args.end(), cut.begin(), cut.end());
    return args;
}
