#pragma once

#include "DvdTitleCopyRun.h"

#include <string>
#include <vector>

// Which span of a DVD title a pass reads, and the copy of it from the disc: one rule for every
// companion that reads a title (the MEncoder library's passes, the player's title stream backup).
//
// Standard library only.
struct DvdSpan
{
    double start = 0;     // seconds of the title
    double seconds = 0;   // its length; 0: to the title's end
    std::string error;    // not empty: no span can be read (it starts at the title's end or after)
};

// The span from start lasting length (0: no length given) of a title of titleSeconds (0: not
// known). The builders write a trim's points in whole seconds, so a trim to the end of a title
// whose length has a fraction ends less than a second before it: such a span runs to the title's
// end, and one that ends a whole second or more before the end ends where it was asked to.
DvdSpan dvdSpanOf(double start, double length, double titleSeconds);

// The copy of span, the same for every pass that reads a span of a title: from a margin before it
// (the decoder needs the group of pictures the start lies in whole, and a unit carries sound up to
// a second ahead of its picture) to as far after it; further before it where sub-picture streams
// are read (the title's streams given), so that the one already on screen at the span's start is
// among them, each stream announced at the copy's start and its sub-picture on screen at cutTime
// (the span's start on the copy's clock, DvdTitleFacts) put again there, since the cut drops
// whatever came up before it. copyPath is the caller's.
DvdCopyRequest dvdCopyRequestOf(const std::string &device, int title, const DvdSpan &span,
                                const std::vector<int> &subPictureStreams, double cutTime);

// Who writes a copied sound into the pass's output, which sets how early before the span's first
// picture its first frame may start.
enum class DvdSoundWriter
{
    // ffmpeg keeps the sound's own times: the frame the span's start falls in is kept wherever it
    // starts (a DVD's sound frame, AC-3's 32 ms the longest, is shorter than any of its pictures).
    FFmpeg,
    // mencoder writes the sound from the picture's start: a frame is kept whole only when it starts
    // a little before the picture, else the sound starts with its next frame, placed apart.
    MEncoder,
};

// How much earlier than the span's first picture ffmpeg's cut starts, so that the sound streams at
// positions (of the title's tracks) keep the frame the span's start falls in, as far before the
// picture as writer allows: a copy of a sound starts with a frame, and the frame before the one
// after the cut would be left out, with the sound it holds. 0 when none may start earlier. (The
// cut's first picture stays the span's first while the lead is shorter than a picture.)
double dvdSoundLead(const DvdTitleFacts &facts, const std::vector<std::size_t> &positions, DvdSoundWriter writer);

// ffmpeg finds, on its own, a sound whose first frame comes this soon after the cut (seconds).
inline constexpr double kDvdSoundNearCutSeconds = 1.5;
// It looks for one further in through half a minute of the span at the most, and a second more.
inline constexpr double kDvdSoundSearchMostSeconds = 30;
inline constexpr double kDvdSoundSearchSlackSeconds = 1;

// How far into a span's copy (seconds from the copy's start) ffmpeg looks for a sound that has no
// frame near the cut, where the span starts fromCopyStart seconds into the copy and lasts
// spanSeconds (0: to the title's end): through the span, half a minute of it at the most, and a
// second more. ffmpeg finds a stream of a program stream only among what it reads first.
double dvdSoundSearchSeconds(double fromCopyStart, double spanSeconds);
