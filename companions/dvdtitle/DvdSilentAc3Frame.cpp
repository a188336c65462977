#include "DvdSilentAc3Frame.h"

#include "DvdAc3FrameCopy.h"
#include "DvdEncodedSilence.h"

#include "enginekit/SoundFrameHeaders.h"

#include <cmath>

std::vector<unsigned char> dvdSilentAc3Frame(const std::string &ffmpeg, const unsigned char *header, std::string *why)
{
    constexpr std::size_t kLayoutBytes = 8;
    const SoundFrameHeader frame = ac3FrameHeader(header);
    const std::string channels = dvdAc3ChannelNames(header);
    if (frame.bytes == 0 || channels.empty()) {
        *why = "the sound is no AC-3";
        return {};
    }
    const long kbits = std::lround(double(frame.bytes) * 8 * frame.rate / frame.samples / 1000);
    EncodedSilenceMade made = encodedSilence(ffmpeg, {"ac3", "ac3", frame.rate, channels, kbits, {}});
    if (!made.ran) {
        *why = "ffmpeg cannot make a silent AC-3 frame: " + made.said;
        return {};
    }
    const std::vector<unsigned char> &bytes = made.bytes;
    const bool sameShape = bytes.size() >= kLayoutBytes && ac3FrameHeader(bytes.data()).bytes == frame.bytes
        && ac3FrameHeader(bytes.data()).rate == frame.rate && dvdAc3ChannelNames(bytes.data()) == channels
        && bytes.size() >= frame.bytes;
    if (!sameShape) {
        *why = "ffmpeg made no silent AC-3 frame of " + channels + " at " + std::to_string(frame.rate) + " Hz and "
            + std::to_string(kbits) + " kb/s" + (made.said.empty() ? std::string() : " (" + made.said + ")");
        return {};
    }
    made.bytes.resize(frame.bytes);
    return made.bytes;
}
