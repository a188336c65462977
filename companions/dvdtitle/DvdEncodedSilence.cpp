/*
 * Has ffmpeg encode one frame of silence and gathers its output in memory. The caller asks for a
 * shape, whose bit rate can be worked out from a real frame's header, and gets bytes plus words;
 * on failure those words go into one message.
 */
#include "DvdEncodedSilence.h"

#include "enginekit/EngineProcess.h"

#include <algorithm>
#include <cmath>

EncodedSilenceMade encodedSilence(const std::string &ffmpeg, const EncodedSilence &asked)
{
    std::vector<std::string> args = {ffmpeg, "-nostdin", "-hide_banner", "-v", "error", "-f", "lavfi", "-i",
        "anullsrc=r=" + std::to_string(asked.rate) + ":cl=" + asked.channels, "-frames:a", "1", "-c:a", asked.encoder};
    args.insert(args.end(), asked.extra.begin(), asked.extra.end());
    args.insert(args.end(), {"-b:a", std::to_string(asked.kbits) + "k", "-f", asked.format, "pipe:1"});
    EncodedSilenceMade made;
    EngineProcess process;
    if (!process.start(ffmpeg, args)) {
        made.said = process.errorText();
        return made;
    }
    made.ran = true;
    const int status = process.wait(
        [&made](std::string_view chunk) { made.bytes.insert(made.bytes.end(), chunk.begin(), chunk.end()); },
        [&made](std::string_view chunk) { made.said.append(chunk); });
    // Keeps the first line; without a newline, find gives end and nothing is erased.
    made.said.erase(std::find(made.said.begin(), made.said.end(), '\n'), made.said.end());
    // A failed run may have written part of a frame.
    if (status != 0)
        made.bytes.clear();
    return made;
}

long frameKbits(const SoundFrameHeader &frame)
{
    // 1792 bytes of 1536 samples at 48000 Hz give 448. samples must not be 0.
    return std::lround(double(frame.bytes) * 8 * frame.rate / frame.samples / 1000);
}

std::string encodedSilenceFailure(const std::string &kind, const EncodedSilence &asked, const EncodedSilenceMade &made)
{
    if (!made.ran)
        return "ffmpeg cannot make a silent " + kind + " frame: " + made.said;
    return "ffmpeg made no silent " + kind + " frame of " + asked.channels + " at " + std::to_string(asked.rate)
        + " Hz and " + std::to_string(asked.kbits) + " kb/s" + (made.said.empty() ? std::string() : " (" + made.said + ")");
}
