#include "DvdSilentAc3Frame.h"

#include "DvdAc3FrameCopy.h"

#include "enginekit/EngineProcess.h"
#include "enginekit/SoundFrameHeaders.h"

#include <algorithm>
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
    const std::vector<std::string> args = {ffmpeg, "-nostdin", "-hide_banner", "-v", "error", "-f", "lavfi", "-i",
        "anullsrc=r=" + std::to_string(frame.rate) + ":cl=" + channels, "-frames:a", "1", "-c:a", "ac3", "-b:a",
        std::to_string(kbits) + "k", "-f", "ac3", "pipe:1"};
    EngineProcess process;
    if (!process.start(ffmpeg, args)) {
        *why = "ffmpeg cannot make a silent AC-3 frame: " + process.errorText();
        return {};
    }
    std::vector<unsigned char> made;
    std::string said;
    const int status = process.wait(
        [&made](std::string_view chunk) { made.insert(made.end(), chunk.begin(), chunk.end()); },
        [&said](std::string_view chunk) { said.append(chunk); });
    const bool sameShape = made.size() >= kLayoutBytes && ac3FrameHeader(made.data()).bytes == frame.bytes
        && ac3FrameHeader(made.data()).rate == frame.rate && dvdAc3ChannelNames(made.data()) == channels
        && made.size() >= frame.bytes;
    if (status != 0 || !sameShape) {
        said.erase(std::find(said.begin(), said.end(), '\n'), said.end());
        *why = "ffmpeg made no silent AC-3 frame of " + channels + " at " + std::to_string(frame.rate) + " Hz and "
            + std::to_string(kbits) + " kb/s" + (said.empty() ? std::string() : " (" + said + ")");
        return {};
    }
    made.resize(frame.bytes);
    return made;
}
