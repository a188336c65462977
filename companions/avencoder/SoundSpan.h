#pragma once

#include <optional>
#include <string>

// Where a source's sound lies: from its first packet to the end of its last, in seconds from the
// source's start, as ffmpeg's "-ss" counts them. A file written without a picture lasts as long
// as the sound it was given, which may start well after the source's picture (a recording whose
// sound comes 10 s in) or stop well before it.
struct SoundSpan
{
    double start = 0;
    double end = 0;
};

// The sound of the audioIndex-th audio stream of path (0: the first). Its start is looked for
// within the bytes a source's look reaches (SourceLook.h), its end among the last seconds of the
// source and, where the sound stopped before them, through the rest of it. nullopt where the
// source has no such stream or none of its packets is found.
std::optional<SoundSpan> readSoundSpan(const std::string &path, int audioIndex);
