#pragma once

#include <cstddef>

// The frames of the compressed sound a DVD's program stream carries, told from their headers: how
// many bytes each holds and how many samples it plays at what rate. One table for each kind, for
// the mend of a program stream's sound times and the title copy's cut of a stretch's sound.
//
// Standard library only.
struct SoundFrameHeader
{
    std::size_t bytes = 0;   // 0: no frame of the kind starts there
    int samples = 0;
    int rate = 0;            // samples a second
};

// The most header bytes a frame is told from (DTS); the caller holds as many for any kind but
// AC-3, which is told from its first 6 (its sync word, size, rate and stream kind).
constexpr std::size_t kSoundFrameHeaderBytes = 10;

// An AC-3 frame; E-AC-3, whose size these bytes do not tell, is none.
SoundFrameHeader ac3FrameHeader(const unsigned char *head);
// A DTS core frame.
SoundFrameHeader dtsFrameHeader(const unsigned char *head);
// MPEG-1 layers I and II and MPEG-2's layer II at its halved rates: what a DVD carries.
SoundFrameHeader mpegFrameHeader(const unsigned char *head);

// The bytes an MPEG audio frame's header is told from.
constexpr std::size_t kMpegFrameHeaderBytes = 4;
// Where in data the first MPEG audio frame starts whose header the next frame's bears out, both
// within data; size when none does. A frame's own bytes may hold a sync word and a header's
// worth of plausible bits by chance: a header alone, its next one past the data, proves nothing,
// and taken for a frame it gave a stream a layout and a time that were not its own.
std::size_t confirmedMpegFrameAt(const unsigned char *data, std::size_t size);
