/*
 * Names a DTS frame's channels from its header bits, asks encodedSilence for silence of that
 * shape, and checks the result with the same two header readers before returning its first frame.
 */
#include "DvdSilentDtsFrame.h"

#include "DvdEncodedSilence.h"

#include "enginekit/SoundFrameHeaders.h"

std::string dvdDtsChannelNames(const unsigned char *header)
{
    // The channel arrangement (AMODE) spans the eighth and ninth bytes; the LFE flag (LFF) is
    // two bits of the eleventh.
    const int arrangement = (header[7] & 0x0f) << 2 | header[8] >> 6;
    const bool lfe = ((header[10] >> 1) & 3) != 0;
    constexpr int kMono = 0, kLastTwoChannel = 4, kFourChannel = 8, kFiveChannel = 9;
    // A low nibble of 2 in the eighth byte and top bits 01 in the ninth give 2 << 2 | 1 = 9: five
    // channels, the one arrangement named with LFE.
    if (arrangement == kFiveChannel)
        return lfe ? "5.1(side)" : "5.0(side)";
    if (lfe)
        return {};
    if (arrangement == kMono)
        return "mono";
    // Arrangements 1 to 4 end here; 5 to 7 fall through to the empty name.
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
    // ffmpeg's DTS encoder is marked experimental.
    const EncodedSilence asked{"dca", "dts", frame.rate, channels, frameKbits(frame), {"-strict", "-2"}};
    EncodedSilenceMade made = encodedSilence(ffmpeg, asked);
    if (!made.ran) {
        *why = encodedSilenceFailure("DTS", asked, made);
        return {};
    }
    const std::vector<unsigned char> &bytes = made.bytes;
    // Output too short for a header leaves a frame of zero bytes, which stops the test below
    // before dvdDtsChannelNames reads past the end.
    const SoundFrameHeader silent = bytes.size() >= kDvdDtsLayoutBytes ? dtsFrameHeader(bytes.data()) : SoundFrameHeader();
    const bool sameShape = silent.bytes > 0 && silent.rate == frame.rate && silent.samples == frame.samples
        && dvdDtsChannelNames(bytes.data()) == channels && bytes.size() >= silent.bytes;
    if (!sameShape) {
        *why = encodedSilenceFailure("DTS", asked, made);
        return {};
    }
    // Cut by the made frame's own size, since sameShape lets it differ from the disc's.
    made.bytes.resize(silent.bytes);
    return made.bytes;
}
