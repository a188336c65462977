#pragma once

#include <cstdint>
#include <vector>

// Where the sound streams of a copy fall silent: a stretch of a second or more between two packets
// of one stream in which no packet of it starts (a cell authored without sound, a silent
// interlude). Only a reader of every pack can tell one from sound that goes on, and only the copy
// reads them all; an output that keeps the disc's times keeps that silence, which the check after
// a pass then allows for. The packets' own times place the stretch, on the clock the copy puts
// them on; a packet of the stream without a time stamp between the two lies somewhere inside the
// stretch, which is then not named (sound may be there).
//
// Standard library only.
class DvdSoundSilences
{
public:
    struct Silence
    {
        int soundId = 0;   // the players' id (enginekit/DvdStreamIds.h)
        int64_t from = 0;  // the last packet's time before the stretch, the first one's after (90 kHz)
        int64_t to = 0;
    };

    // Sees the next pack of the copy, its times as the copy writes them.
    void see(const unsigned char *pack);
    const std::vector<Silence> &found() const { return m_found; }

private:
    struct Heard
    {
        int soundId = 0;
        int64_t last = 0;              // the latest time stamp of the stream so far
        bool unstampedSince = false;   // a packet without one came after it
    };

    std::vector<Heard> m_heard;
    std::vector<Silence> m_found;
};
