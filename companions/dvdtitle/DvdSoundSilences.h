#pragma once

#include "DvdSoundKinds.h"

#include <cstdint>
#include <vector>

// Where the sound streams of a copy fall silent: a stretch of a second or more in which a stream
// carries no sound (a cell authored without sound, a silent interlude). Only a reader of every
// pack can tell one from sound that goes on, and only the copy reads them all; an output that
// keeps the disc's times keeps that silence, which the check after a pass then allows for.
//
// The stretch runs from where the sound the stream carried so far ends to its next time stamp:
// the last stamp, and as long after it as the stream's data carried since (the frame or sample
// that stamp dates on) plays at the stream's rate, whether the packets that carried it were
// stamped or not (a disc often leaves the last packets before a cell's end unstamped). The rate is
// the stream's own: told from a frame's header (AC-3, DTS, MPEG audio) or the LPCM packet's
// format. Until it is known, a packet without a stamp lies somewhere in the stretch after the
// stamp before it, which is then not named (sound may be there). Stamps are taken on past the
// 33-bit clock's wrap (DvdPackTimes.h): the times named go on where the stream's first stamp was.
//
// Standard library only.
class DvdSoundSilences
{
public:
    struct Silence
    {
        int soundId = 0;   // the players' id (enginekit/DvdStreamIds.h)
        int64_t from = 0;  // where the stream's sound before the stretch ends, its next stamp (90 kHz, unwrapped)
        int64_t to = 0;
    };

    // Sees the next pack of the copy, its times as the copy writes them.
    void see(const unsigned char *pack);
    const std::vector<Silence> &found() const { return m_found; }

private:
    struct Heard
    {
        int soundId = 0;
        DvdSoundKind kind = DvdSoundKind::None;
        int64_t stamp = 0;             // the stamp the sound carried so far counts from (unwrapped)
        int64_t carried = 0;           // the stream's bytes carried since it, from what it dates
        int64_t bytesPerSecond = 0;    // 0 until a frame or format tells it
        bool unstampedSince = false;   // a packet without a stamp came after it

        // Where the sound carried so far ends (90 kHz); the stamp alone while the rate is not known.
        int64_t end() const;
    };

    std::vector<Heard> m_heard;
    std::vector<Silence> m_found;
};
