#pragma once

#include <string>
#include <vector>

class DvdTitleSpan;

// What a stream's frames are about a time on the copy's clock.
struct SoundAtCut
{
    double first = -1;        // its first frame at or after the time; -1: none near it
    double frameBefore = -1;  // the frame before that (the one the time falls in); -1: none
    long bitRate = 0;         // bits a second, 0 where not known
    double frameSeconds = 0;  // one frame's length, 0 where not known
};

// Each of the title's sound streams (streamIds) about cutTime (seconds on the copy's clock), read
// from the copy's own data about it with libavformat's program stream reader, as ffmpeg reads it:
// a copy of the sound from the cut on starts at the first frame. The data read reaches from a
// second before the cut to reach seconds after it (0: a second and a half, where every stream
// has had a frame). why gets the reason when libavformat cannot be loaded.
std::vector<SoundAtCut> soundAtCut(DvdTitleSpan &title, double cutTime, const std::vector<int> &streamIds,
                                   std::string *why, double reach = 0);
