#include "DvdSilentDtsFrame.h"

#include "DvdEncodedSilence.h"

#include "enginekit/SoundFrameHeaders.h"

#include <cmath>

std::string dvdDtsChannelNames(const unsigned char *header)
{
    // The channel arrangement (AMODE) spans the eighth and ninth bytes; the LFE flag (LFF) is
    // two bits of the eleventh.
    const int arrangement = (header[7] & 0x0f) << 2 | header[8] >> 6;
    const bool lfe = ((header[10] >> 1) & 3) != 0;
    constexpr int kMono = 0, kLastTwoChannel = 4, kFourChannel = 8, kFiveChannel = 9;
    if (arrangement == kFiveChannel)
        return lfe ? "5.1(side)" : "5.0(side)";
    if (lfe)
        return {};
    if (arrangement == kMono)
        return "mono";
    if (arrangement <= kLastTwoChannel)
        return "stereo";
    return arrangement == kFourChannel ? "quad(side)" : std::string();
}

std::vector<unsigned char> dvdSilentDtsFrame(const std::string &ffmpeg, const unsigned char *header, std::string *why)
{
    const SoundFrameHeader frame = dtsFrameHeader(header);
    if (frame.bytes == 0) {
        *why = "the sound is no DTS";
        return {};
    }
    const std::string channels = dvdDtsChannelNames(header);
    if (channels.empty()) {
        *why = "ffmpeg's DTS encoder makes no frame of the stream's channels";
        return {};
    }
    const long kbits = std::lround(double(frame.bytes) * 8 * frame.rate / frame.samples / 1000);
    // ffmpeg's DTS encoder is marked experimental.
    EncodedSilenceMade made = encodedSilence(ffmpeg, {"dca", "dts", frame.rate, channels, kbits, {"-strict", "-2"}});
    if (!made.ran) {
        *why = "ffmpeg cannot make a silent DTS frame: " + made.said;
        return {};
    }
    const std::vector<unsigned char> &bytes = made.bytes;
    const SoundFrameHeader silent = bytes.size() >= kDvdDtsLayoutBytes ? dtsFrameHeader(bytes.data()) : SoundFrameHeader();
    const bool sameShape = silent.bytes > 0 && silent.rate == frame.rate && silent.samples == frame.samples
        && dvdDtsChannelNames(bytes.data()) == channels && bytes.size() >= silent.bytes;
    if (!sameShape) {
        *why = "ffmpeg made no silent DTS frame of " + channels + " at " + std::to_string(frame.rate) + " Hz and "
            + std::to_string(kbits) + " kb/s" + (made.said.empty() ? std::string() : " (" + made.said + ")");
        return {};
    }
    made.bytes.resize(silent.bytes);
    return made.bytes;
}
