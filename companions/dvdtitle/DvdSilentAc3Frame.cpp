/*
 * Reads the given frame's shape from its header, has encodedSilence run ffmpeg for that shape, and
 * returns the first frame made only when its header reads back the same.
 */
#include "DvdSilentAc3Frame.h"

#include "DvdAc3FrameCopy.h"
#include "DvdEncodedSilence.h"

#include "enginekit/SoundFrameHeaders.h"

std::vector<unsigned char> dvdSilentAc3Frame(const std::string &ffmpeg, const unsigned char *header, std::string *why)
{
    constexpr std::size_t kLayoutBytes = 8;
    const SoundFrameHeader frame = ac3FrameHeader(header);
    const std::string channels = dvdAc3ChannelNames(header);
    if (frame.bytes == 0 || channels.empty()) {
        *why = "the sound is no AC-3";
        return {};
    }
    const EncodedSilence asked{"ac3", "ac3", frame.rate, channels, frameKbits(frame), {}};
    EncodedSilenceMade made = encodedSilence(ffmpeg, asked);
    if (!made.ran) {
        *why = encodedSilenceFailure("AC-3", asked, made);
        return {};
    }
    const std::vector<unsigned char> &bytes = made.bytes;
    // The length test comes first since the header readers then read those bytes; the last one
    // ensures a whole frame, as the resize below would pad a short one with zeros.
    const bool sameShape = bytes.size() >= kLayoutBytes && ac3FrameHeader(bytes.data()).bytes == frame.bytes
        && ac3FrameHeader(bytes.data()).rate == frame.rate && dvdAc3ChannelNames(bytes.data()) == channels
        && bytes.size() >= frame.bytes;
    if (!sameShape) {
        *why = encodedSilenceFailure("AC-3", asked, made);
        return {};
    }
    made.bytes.resize(frame.bytes);
    return made.bytes;
}
