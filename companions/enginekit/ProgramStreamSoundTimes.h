#pragma once

#include <string>

// ffmpeg's program stream writer gives an AC-3 packet (DVD private stream 1) the time of the first
// frame that starts in it, as a DVD wants. Its reader, though, sees a frame start only once it
// holds the frame's first 7 bytes: a frame whose first 1 to 6 bytes end a packet is seen to start
// in the next packet of its stream and given that packet's time, which belongs to the frame after
// it. Two frames then share a time and one time is missing, and every ffmpeg that reads the file
// says so ("non monotonically increasing dts"), though no byte of the file is wrong. Any long
// program stream with AC-3 holds such packets somewhere (the main title backup, a title stream
// backup of a trim, a merge, a DVD form of a long file).
//
// The mend takes the ambiguity away without moving a byte: the packet after such a split loses
// its time stamp, which becomes stuffing within its header (the header keeps its length), so
// readers count the time of its frames on from the frames before it. The file stays a valid
// program stream of the same packets, sizes and sound; nothing else changes. MPEG audio and LPCM
// are read right and left alone.

struct SoundTimesMend
{
    bool programStream = false;
    // Packets whose time stamp became stuffing.
    int packets = 0;
    // Why the file could not be read or written: empty when it could. A file left half mended
    // still plays as before, each packet being mended whole or not at all.
    std::string failure;
    // Why a program stream was left as it is: a layout not followed to its end (a file is
    // mended whole or not at all). Empty otherwise.
    std::string untouched;
};

// Mends in place the file at path (an engine's working name, never a final one) when it is a
// program stream with AC-3 in private stream 1; any other file is read no further than its first
// bytes and left as it is.
SoundTimesMend mendProgramStreamSoundTimes(const std::string &path);

// The log line telling what the mend of the file at path did; empty when there is nothing to tell
// (not a program stream, or no packet to mend). A failure is the caller's to tell.
std::string soundTimesMendNote(const SoundTimesMend &mend, const std::string &path);
