#include "DvdTrimCut.h"

#include <algorithm>
#include <cstdio>

namespace {

// How the cut carries one of the title's sound streams: the disc's codec at a rate that loses
// nothing audible (DTS, which ffmpeg only encodes as an experiment, as AC-3).
struct SoundCarriage
{
    int inputId;          // ffmpeg's id of the stream in the disc's program stream
    const char *encoder;
    const char *kbits;    // nullptr: the codec has no bit rate to choose
    int cutId;            // the id the players name it by in the cut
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

// Seconds to the microsecond, without trailing zeros.
std::string secondsWord(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string word = text;
    word.erase(word.find_last_not_of('0') + 1);
    if (word.back() == '.')
        word.pop_back();
    return word;
}

} // namespace

DvdTrimSound dvdTrimSoundWords(const std::vector<int> &discIds, bool soundTimedAFrameLate)
{
    DvdTrimSound sound;
    std::vector<std::string> &s = sound.words;
    int ac3Count = 0, lpcmCount = 0, mpegCount = 0;
    for (size_t i = 0; i < discIds.size(); ++i) {
        const SoundCarriage carriage = carriageOf(discIds[i], ac3Count, lpcmCount, mpegCount);
        const std::string index = std::to_string(i);
        s.emplace_back("-map");
        s.push_back("0:i:" + hexWord(carriage.inputId) + "?");
        s.push_back("-c:a:" + index);
        s.emplace_back(carriage.encoder);
        if (carriage.kbits) {
            s.push_back("-b:a:" + index);
            s.push_back(std::string(carriage.kbits) + "k");
        }
        // The cut's first frame then holds the frame before the trim, which mencoder leaves out,
        // and its second the trim's start.
        if (soundTimedAFrameLate && carriage.frameSamples > 0) {
            s.push_back("-filter:a:" + index);
            s.push_back("asetpts=PTS+" + std::to_string(carriage.frameSamples) + "/SR/TB");
        }
        sound.cutIds.push_back(carriage.cutId);
    }
    return sound;
}

std::vector<std::string> dvdTrimPictureWords(double titleKbits, std::size_t soundStreams)
{
    // At most what leaves a DVD's highest rate room for its sound, at least enough for a clean
    // MPEG-2 picture; the sound the cut carries counted at the most of its rates.
    constexpr double kMostPictureKbits = 7000;
    constexpr double kLeastPictureKbits = 1500;
    constexpr double kCutSoundKbits = 448;
    // What the encoder's rate control may overshoot and the program stream's packing adds.
    constexpr double kPictureShare = 0.9;
    const double rest = titleKbits * kPictureShare - kCutSoundKbits * double(soundStreams);
    const int kbits = int(titleKbits > 0 ? std::clamp(rest, kLeastPictureKbits, kMostPictureKbits) : kMostPictureKbits);
    return {"-map", "0:v:0", "-c:v", "mpeg2video", "-bf", "0", "-flags:v", "+low_delay", "-b:v",
            std::to_string(kbits) + "k", "-maxrate", "8500k", "-bufsize", "1835k", "-g", "12"};
}

std::vector<std::string> dvdTrimCutWords(const std::string &copyPath, double startSeconds, double seconds,
                                         double copyStartSeconds, double copyStartTime,
                                         const std::vector<std::string> &outputWords)
{
    std::vector<std::string> args{"-copyts", "-i", copyPath, "-ss",
                                  secondsWord(copyStartTime + startSeconds - copyStartSeconds)};
    if (seconds > 0) {
        args.emplace_back("-t");
        args.push_back(secondsWord(seconds));
    }
    args.insert(args.end(), outputWords.begin(), outputWords.end());
    return args;
}
