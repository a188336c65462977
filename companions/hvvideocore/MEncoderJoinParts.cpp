#include "hvvideocore/MEncoderJoinParts.h"

#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cstdio>

namespace mencoder_words {

namespace {

// A part whose sound starts this much after its picture has its start kept by the join (less is
// an encoder's first audio block, which the join's own placing takes up).
constexpr double kLateSoundSlack = 0.04;

// How long after its first picture is shown a part's sound starts.
double soundLateBy(const MEncoderInputFacts &part)
{
    return part.hasAudio ? part.soundStart - part.pictureStart - part.pictureDelay : 0;
}

// The layout anullsrc is given for the parts' sound: ffmpeg names a layout it has no name for by
// its count ("2 channels", as a part whose container flags no layout reads), which it does not
// read back; "2c" it does.
std::string silenceLayout(const std::string &layout)
{
    static const std::string kCounted = " channels";
    if (layout.empty())
        return "stereo";
    if (layout.size() > kCounted.size()
        && layout.compare(layout.size() - kCounted.size(), kCounted.size(), kCounted) == 0)
        return layout.substr(0, layout.size() - kCounted.size()) + "c";
    return layout;
}

} // namespace

bool partsHavePictureSpans(Context &c)
{
    for (std::size_t part = 0; part < c.fileInputs.size(); ++part) {
        const MEncoderInputFacts *facts = part < c.fileFacts.size() ? &c.fileFacts[part] : nullptr;
        if (!facts || !facts->readable || facts->pictureEnd <= facts->pictureStart) {
            c.plan.error = "where the picture of " + c.fileInputs[part] + " starts and ends cannot be read";
            return false;
        }
    }
    return true;
}

void appendAviSoundStart(std::vector<std::string> &args, const std::string &muxer)
{
    if (muxer == "avi") {
        for (const char *w : {"-avoid_negative_ts", "disabled"})
            args.emplace_back(w);
    }
}

bool soundStartsLate(const MEncoderInputFacts &part)
{
    return soundLateBy(part) > kLateSoundSlack;
}

std::string joinMuxer(const Context &c)
{
    return c.words.value("-of") == "mpeg" ? std::string("dvd") : ffmpegMuxer(c.words, c.plan.output, {});
}

JoinSound joinSoundOf(const Context &c, const std::string &muxer)
{
    JoinSound sound;
    for (const MEncoderInputFacts &part : c.fileFacts) {
        if (part.hasAudio) {
            sound.withSound = &part;
            break;
        }
    }
    sound.timedFromFirstSample = muxer == "avi";
    return sound;
}

double pictureShownAt(const MEncoderInputFacts &part)
{
    return part.pictureStart - part.startTime + part.pictureDelay;
}

namespace {

// Where the part's first picture is shown on the timeline ffmpeg reads its sound on. Read alone
// from a program stream, a disc's sound that starts 39 ms after its picture starts that timeline
// itself: taken as starting where the picture does, the title's beeps came 39 ms early.
double pictureShownBesideSound(const MEncoderInputFacts &part, bool soundAlone)
{
    if (!soundAlone || !part.zeroAtStreamsRead || part.soundStart <= part.startTime)
        return pictureShownAt(part);
    return part.pictureStart - part.soundStart + part.pictureDelay;
}

} // namespace

std::string partSoundChain(const MEncoderInputFacts &part, std::size_t index, int input, const JoinSound &sound,
                           bool soundAlone)
{
    const double span = part.pictureEnd - part.pictureStart;
    if (!part.hasAudio) {
        const MEncoderInputFacts &other = *sound.withSound;
        return partSilenceLink(index, other.audioSampleRate > 0 ? other.audioSampleRate : 48000,
                               silenceLayout(other.audioLayout), span);
    }
    const double priming = sound.timedFromFirstSample ? part.soundPriming : 0;
    // A sound that starts after its picture gets silence before it, from the picture on.
    const std::string shift = soundStartsLate(part)
        ? "asetpts=PTS-STARTPTS,adelay=" + decimalWord(std::max(soundLateBy(part) - priming, 0.0) * 1000, 3) + ":all=1"
        : soundMove(-pictureShownBesideSound(part, soundAlone) - (sound.timesAsRead ? part.startTime : 0) - priming);
    return partSoundLink(index, input, shift, "async=1:first_pts=0", span);
}

std::string handJoinToFFmpeg(Context &c, std::vector<std::string> args, const std::string &muxer)
{
    const std::string before = joined(c.words.list);
    const std::string aspect = c.words.value("-aspect");
    if (!aspect.empty()) {
        args.emplace_back("-aspect");
        args.push_back(aspect);
    }
    if (!muxer.empty()) {
        args.emplace_back("-f");
        args.push_back(muxer);
    }
    args.push_back(c.plan.output);
    c.plan.ffmpeg = args;
    c.plan.writer = MEncoderWriter::FFmpegAfter;
    c.words.list.clear();
    return before + " -> ffmpeg " + joined(args);
}

void appendTimesAsRead(std::vector<std::string> &args)
{
    if (std::find(args.begin(), args.end(), "-copyts") == args.end())
        args.emplace_back("-copyts");
}

void appendJoinedSoundEncoder(std::vector<std::string> &args, const Context &c, const JoinSound &sound)
{
    const MEncoderInputFacts &part = *sound.withSound;
    // DVD LPCM of more than 16 bits keeps them: ffmpeg's LPCM writer takes the depth of the
    // samples it is given, where the PCM the other name stands for has 16.
    constexpr int kPcmBits = 16;
    const bool deepLpcm = part.audioCodec == "pcm_dvd" && part.audioSampleBits > kPcmBits;
    const std::string encoder = deepLpcm ? part.audioCodec : ffmpegAudioEncoder(part.audioCodec);
    // A vector that encodes the sound gets the rate it asks for: a part's own rate is what its
    // encoder spent, which sparse sound keeps far below the rate asked (17 kbit/s for a title of
    // short beeps encoded at 128). One that copies keeps the parts' rate.
    const std::string oac = c.words.value("-oac");
    std::string kbits;
    if (oac == "faac")
        kbits = encodedSoundKbits(itemValue(splitColons(c.words.value("-faacopts")), "br"), encoder);
    else if (!oac.empty() && oac != "copy")
        kbits = encodedSoundKbits(itemValue(splitColons(c.words.value("-lavcopts")), "abitrate"), encoder);
    else if (part.audioBitRate >= 1000)
        kbits = std::to_string(part.audioBitRate / 1000);
    appendAudioEncoder(args, encoder, kbits);
}

} // namespace mencoder_words
