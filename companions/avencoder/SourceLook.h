#pragma once

#include <string>
#include <vector>

// How far ffmpeg is to read into a source before it starts converting. ffmpeg learns what each
// stream holds (a sound's rate and channels, a picture's size) from the source's first 5 s or
// 5 MB. A program or transport stream names a stream from the start, but one whose data comes
// later (sound that starts 12 s into a recording) is left without them: ffmpeg then writes no
// sound at all. Where libavformat's own look leaves a picture or sound stream so, the look goes
// as far as that stream's first packet and a little past it (ffmpeg holds what it reads until
// then: the bytes are the memory it takes), up to kMostLookBytes.
struct SourceLook
{
    // "-probesize", "-analyzeduration" and their values, for before the source's "-i"; empty
    // where ffmpeg's own look finds every stream, or no look within reach would.
    std::vector<std::string> options;
    std::string note;   // what was found, for the log; empty when nothing was
};

constexpr long long kMostLookBytes = 256LL << 20;

SourceLook sourceLookFor(const std::string &path);

// The vector's arguments with each file source's look before its "-i" (generated inputs and
// concat lists aside); each look's note is added to notes.
void addSourceLooks(std::vector<std::string> &arguments, std::vector<std::string> &notes);
