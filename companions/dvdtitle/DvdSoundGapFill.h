#pragma once

#include "DvdAc3FrameCopy.h"

#include <cstdint>
#include <string>
#include <vector>

// Silence put into a copy where an AC-3 or MPEG audio stream has none for a frame or more (a cell
// authored without sound, a silent interlude), for an engine that writes the copied sound into a
// stream of its own: a program stream's writer packs the frames it is given one after the other
// and stamps a packet by the first frame that starts in it, so the first frames after a gap that
// share a packet with the last ones before it are heard right after them (a beep of the cell after
// a silent one came out six seconds early, in the silence). Silent frames of the stream's own
// layout, rate and size, each dated, go in from where its last frame ends, as many whole frames
// as end before its next one starts; the sound around them is left as it is. What is left, less
// than a frame, is the engine's, as a gap where the cells of a title join is. An AC-3 packet says
// how many frames start in it; an MPEG audio packet's frames are counted by its bytes.
//
// The stretches before a stream's first frame and after its last are silence too where pictures
// show (a first cell without sound, a part that ends in a silent cell): silent frames go in from
// the copy's first picture to where the sound starts, ending where it starts, and, at the copy's
// end, from where the sound ends to where its last picture does, for an engine that takes the
// stream's sound as the whole of the picture's (fillEnds). A stream the copy never carries gets
// none (its layout is not known).
//
// Standard library only (the silent frame comes from the caller: DvdSilentAc3Frame.h,
// dvdSilentMpegAudioFrame).
class DvdSoundGapFill
{
public:
    // soundId: the players' id of the stream (AC-3: 0x80 + n, its id in private stream 1; MPEG
    // audio: n, PES stream 0xC0 + n).
    DvdSoundGapFill(int soundId, DvdAc3FrameCopy::SilentFrame silent);

    // The stream sounded before the copy, which starts at ticks (90 kHz, on the copy's clock):
    // the stretch from there to its first frame in the copy is a gap as any other (a copy that
    // starts in a cell without sound, of a title whose sound started earlier). Before the first pack.
    void soundedBefore(int64_t ticks);

    // Sees the next pack of the copy before it is written; the packs to write before it: the
    // silent frames of the gap that ends where the stream's sound in it starts again.
    std::vector<unsigned char> before(const unsigned char *pack);

    // Silence before the first frame and after the last too (from the copy's first picture to its
    // last one's end: after()). Before the first pack; a copy takes this or soundedBefore/through.
    void fillEnds() { m_ends = true; }

    // The packs to write after the copy's last one: the silence from where the stream's sound
    // ends to where the last picture seen ends, pictureTicks after its time.
    std::vector<unsigned char> after(int64_t pictureTicks);

    // After the last pack of a copy that ends within the title, at ticks: the silent frames from
    // where the stream's last frame ends to there (a copy that ends in a cell without sound;
    // its reader cuts what passes its end). None where no frame of the stream was seen.
    std::vector<unsigned char> through(int64_t ticks);

    int soundId() const { return m_soundId; }
    // Why no silent frame could be made (the gap then stays as it is); empty when all could.
    const std::string &why() const { return m_why; }
    long framesPut() const { return m_put; }

private:
    // The packs of count silent frames from ticks on.
    std::vector<unsigned char> silence(int64_t from, int64_t count);

    int m_soundId;
    bool m_mpeg;                           // MPEG audio (else AC-3)
    std::size_t m_frameBytes = 0;          // MPEG audio: one frame's bytes
    DvdAc3FrameCopy::SilentFrame m_silentFrame;
    std::vector<unsigned char> m_header;   // the layout of the stream's first frame (its first bytes)
    std::vector<unsigned char> m_silent;   // a silent frame of that layout, once made
    int64_t m_frameTicks = 0;              // one frame's time (90 kHz)
    int64_t m_end = -1;                    // where the last frame seen ends (90 kHz, unwrapped)
    bool m_ends = false;
    int64_t m_firstPicture = -1;           // the earliest picture stamp before the first frame
    int64_t m_lastPicture = -1;            // the latest picture stamp (unwrapped)
    long m_put = 0;
    std::string m_why;
};

// A silent MPEG audio layer II frame of the layout of the frame whose header (4 bytes) is given:
// the header without a checksum or padding, then no bits allocated to any band. Empty with why
// for a header of another layer.
std::vector<unsigned char> dvdSilentMpegAudioFrame(const unsigned char *header, std::string *why);
