#pragma once

#include "enginekit/DvdStreamIds.h"

#include <cstdint>
#include <vector>

// The sub-picture already on screen where a span of a title starts, carried to the span's start.
// An engine that cuts the copy of a title at the span's start (ffmpeg's -ss after its input)
// drops every packet dated before it, whatever it is told to keep: the subtitle that came up
// seconds before the span would be missing until the next one. The copy therefore puts that
// sub-picture unit again where the span starts, dated there, its display times counted from there
// (one that has gone by then is not put again).
//
// Standard library only.

// The packs of a sub-picture unit of stream (0-31) dated pts (90 kHz): the first packet stamped,
// the rest of the unit in packets of its own, each pack filled up with padding.
std::vector<unsigned char> dvdSubPicturePacks(int stream, int64_t pts, const std::vector<unsigned char> &unit);

// The unit as it shows from ticks (90 kHz) after its own time on: its display control sequences
// that many ticks sooner (none earlier than the unit's new time). Empty when it stops being
// shown by then. A sequence's delay counts whole units of 1024 ticks: where its new time falls
// between two of them, it takes the one that still changes the screen on the same picture, the
// pictures lying pictureTicks apart from the new time on (0: not known, the later one).
std::vector<unsigned char> dvdSubPictureFrom(const std::vector<unsigned char> &unit, int64_t ticks,
                                             int64_t pictureTicks = 0);

class DvdSubPictureCarry
{
public:
    // Carries stream's unit on screen at presentation time at (90 kHz) of the copy, where the
    // span's first picture lies, its pictures pictureTicks apart.
    DvdSubPictureCarry(int stream, int64_t at, int64_t pictureTicks)
        : m_substream(dvdSubPictureSubstream(stream)), m_at(at), m_pictureTicks(pictureTicks)
    {
    }

    // Sees the next pack of the copy before it is written; the packs to write before it: the
    // carried unit, once, before the first pack of a picture dated at or after the span's start.
    std::vector<unsigned char> before(const unsigned char *pack);

private:
    int m_substream;
    int64_t m_at;
    int64_t m_pictureTicks;
    bool m_done = false;
    std::vector<unsigned char> m_unit;    // the unit being gathered
    int64_t m_unitPts = -1;
    std::vector<unsigned char> m_shown;   // the last whole unit dated before the span's start
    int64_t m_shownPts = -1;
};
