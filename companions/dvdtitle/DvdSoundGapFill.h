#pragma once

#include "DvdAc3FrameCopy.h"
#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Silence put into a copy where an AC-3, DTS, MPEG audio or LPCM stream has none for a frame or more (a cell
// authored without sound, a silent interlude), for an engine that writes the copied sound into a
// stream of its own: a program stream's writer packs the frames it is given one after the other
// and stamps a packet by the first frame that starts in it, so the first frames after a gap that
// share a packet with the last ones before it are heard right after them (a beep of the cell after
// a silent one came out six seconds early, in the silence). Silent frames of the stream's own
// layout, rate and size, each dated, go in as many whole frames as fit the gap, the last of them
// ending where the sound starts again: the frame after the silence follows on from it at its own
// time (started where the sound before it ended, the gap's last part, less than a frame, fell
// between the silence and the sound after it, and that sound came up to a frame early: 17 ms after
// a silent cell of 6 s). The sound around them is left as it is; a gap of less than a frame is the
// engine's, as a gap where the cells of a title join is (but for a reader that keeps no sound
// times: nearestWholeFrames). A packet's sound ends where the frames that start in it end: an
// AC-3 or DTS packet says how many start in it; an MPEG audio packet's frames are followed from
// one to the next by their sizes (the first found by a header the next one bears out). LPCM,
// which has no frames, is counted by its bytes at its format's rate and filled in pieces of 5 ms.
//
// A long silence is filled as the copy goes: once the pictures run two seconds past the sound,
// silence follows them, two seconds behind, so that an engine reading the copy finds the stream
// where it reads pictures, whether or not the sound comes back within the copy. Frames of the
// stream's layout go in from where its sound ends; without a frame of the stream in the copy yet
// (a part that lies wholly in a silence), the layout is asked of the caller (layoutFrom).
//
// The stretches before a stream's first frame and after its last are silence too where pictures
// show (a first cell without sound, a part that ends in a silent cell): silent frames go in from
// the copy's first picture to where the sound starts, ending where it starts, and, at the copy's
// end, from where the sound ends to where its last picture does, for an engine that takes the
// stream's sound as the whole of the picture's (fillEnds). A stream the copy never carries gets
// silence from its first picture to its last one's end where the caller can tell its layout
// (layoutFrom: it sounds later in the title), else none.
//
// Standard library only (the silent frame comes from the caller: DvdSilentAc3Frame.h,
// DvdSilentDtsFrame.h, dvdSilentMpegAudioFrame).
class DvdSoundGapFill
{
public:
    // The first bytes of a frame of the stream (kLayoutBytes), which tell its layout (DTS's
    // channels are told in its eleventh); empty when none is known.
    using Layout = std::function<std::vector<unsigned char>()>;
    static constexpr std::size_t kLayoutBytes = 12;

    // soundId: the players' id of the stream (AC-3: 0x80 + n, DTS: 0x88 + n, LPCM: 0xa0 + n, its
    // id in private stream 1; MPEG audio: n, PES stream 0xC0 + n).
    DvdSoundGapFill(int soundId, DvdAc3FrameCopy::SilentFrame silent);

    // Where the stream's layout comes from while the copy holds no frame of it: asked once, when
    // silence is due before any frame was seen.
    void layoutFrom(Layout layout) { m_layoutSource = std::move(layout); }

    // The stream sounded before the copy, which starts at ticks (90 kHz, on the copy's clock):
    // the stretch from there to its first frame in the copy is a gap as any other (a copy that
    // starts in a cell without sound, of a title whose sound started earlier, or one that lies
    // before a sound that starts after it). Before the first pack. With stepOf (where a frame of
    // the stream starts, at or after ticks), the silence runs in that frame's step, from the first
    // of its steps at or after ticks: a reader that lays the frames end to end (AVI) then has the
    // sound there in place, and its start where the step says.
    void soundedBefore(int64_t ticks, int64_t stepOf = -1);

    // Silent frames (two) ending at ticks, where the stream's sound starts, for the copy's start: an
    // engine that looks only at the first seconds of its input for the streams there finds the
    // stream that sounds later (the sound keeps its start). Empty when no layout is known.
    // With from (the copy's start, 90 kHz), as many as end there from the first that starts at or
    // after it instead, in the frames' step (none where the sound starts within a frame of it): a
    // reader that lays the frames end to end from the first it is given (AVI) then starts the
    // sound in place.
    std::vector<unsigned char> aheadOf(int64_t ticks, int64_t from = -1);

    // Sees the next pack of the copy before it is written; the packs to write before it: the
    // silent frames of the gap that ends where the stream's sound in it starts again, or of the
    // silence the pictures have run into.
    std::vector<unsigned char> before(const unsigned char *pack);

    // Silence before the first frame and after the last too (from the copy's first picture to its
    // last one's end: after()). Before the first pack; a copy takes this or soundedBefore.
    void fillEnds() { m_ends = true; }
    // For a reader that keeps no times of the sound it copies (AVI), which lays every frame after
    // the one before and so loses every hole between them: where whole frames fill a gap of a
    // frame or more only to more than half a frame short of where the sound comes back, one more
    // runs into the sound before the gap. The sound after the gap is then heard less than half a
    // frame late, not up to a frame early. What no frame filled is carried on to the next gap, a
    // join's few milliseconds too: a title of twelve cells of 1 and 2 s, its sound short by a few
    // milliseconds at each join, came out 0.13 s early by its last cell in AC-3 and in MPEG
    // audio, 20 ms in DTS. A silent frame goes in wherever the sound would otherwise lie more than
    // half a frame before its time (before the next packet that starts with a frame), so it lies
    // within half a frame of it throughout. (Counted by the bytes of its packets, which end inside
    // a frame that runs on into the next packet, the sound seemed to have a hole at every packet.)
    // LPCM is filled to the nearer piece of 5 ms, each gap on its own. Before the first pack.
    void nearestWholeFrames() { m_nearest = true; }

    // The packs to write after the copy's last one: the silence from where the stream's sound
    // ends to where the last picture seen ends, pictureTicks after its time. None where the
    // stream never sounded.
    std::vector<unsigned char> after(int64_t pictureTicks);

    // After the last pack of a copy that ends within the title, at ticks: the silent frames from
    // where the stream's sound ends to there (a copy that ends in a cell without sound; its reader
    // cuts what passes its end). None where the stream never sounded.
    std::vector<unsigned char> through(int64_t ticks);

    int soundId() const { return m_soundId; }
    // The first bytes of the stream's first frame seen (kLayoutBytes), and where it starts (90
    // kHz, -1: none seen with a time yet).
    const std::vector<unsigned char> &layout() const { return m_header; }
    int64_t firstFrameTicks() const { return m_firstFrame; }
    // Why no silent frame could be made (the gap then stays as it is); empty when all could.
    const std::string &why() const { return m_why; }
    long framesPut() const { return m_put; }

private:
    // Whether the frames that start in each packet are known (AC-3 and DTS packets say so, MPEG
    // audio's are followed from one to the next), which then tell where the sound it holds ends.
    bool countsFrames() const { return m_kind != DvdSoundKind::Lpcm; }
    // A stamped picture of the copy: the silence the pictures have run into, if any.
    std::vector<unsigned char> pictureSeen(int64_t pts);
    // A packet of the stream: the silence of the gap before it, if any.
    std::vector<unsigned char> soundSeen(const DvdPacket &packet);
    // Where the first frame that starts in the packet's frame data starts (size: none), and how
    // many start in it (AC-3 and DTS say; MPEG audio's followed from the packets before).
    std::size_t firstFrameIn(const DvdPacket &packet, const unsigned char *data, std::size_t size, int *frames);
    std::size_t firstMpegFrameIn(const unsigned char *data, std::size_t size, int *frames);
    // Takes the layout of the frame whose first kLayoutBytes are given.
    void learnLayout(const unsigned char *header);
    // Moves where the silence before the first frame starts into the step of m_stepOf.
    void keepStep();
    // Whether the layout is known, asked of the caller when it is not yet.
    bool layoutKnown();
    // The packs of count silent frames from ticks on.
    std::vector<unsigned char> silence(int64_t from, int64_t count);
    // As many whole silent frames as fit from where the sound ended until ticks, ending there.
    // frameBoundary: the packet ending the gap starts with a frame (none runs on into it).
    std::vector<unsigned char> silenceUntil(int64_t ticks, bool frameBoundary);
    // How many silent frames the gap until ticks takes for a reader that lays the frames end to
    // end, with what the gaps before it left unfilled (nearestWholeFrames).
    int64_t laidWholeFrames(int64_t ticks, bool frameBoundary);
    // Where count silent frames before ticks start.
    int64_t silenceStart(int64_t ticks, int64_t count) const;
    // The whole frames nearest to that many ticks (more than half a frame over is one more).
    int64_t nearestWholeFrameCount(int64_t ticks) const;

    int m_soundId;
    DvdSoundKind m_kind;
    std::size_t m_frameBytes = 0;          // MPEG audio, LPCM: one frame's (or piece's) bytes
    DvdAc3FrameCopy::SilentFrame m_silentFrame;
    Layout m_layoutSource;
    bool m_layoutAsked = false;
    std::vector<unsigned char> m_header;   // the layout of the stream's first frame (its first bytes)
    std::vector<unsigned char> m_silent;   // a silent frame of that layout, once made
    int64_t m_frameTicks = 0;              // one frame's time (90 kHz)
    int64_t m_end = -1;                    // where the sound (or the silence put) ends (90 kHz, unwrapped)
    int64_t m_firstFrame = -1;             // where the first frame seen with a time starts
    long m_mpegCarry = -1;                 // MPEG audio: the bytes of a frame the next packet starts with (-1: unknown)
    bool m_ends = false;
    bool m_nearest = false;
    int64_t m_laidBehind = 0;              // how far before its time such a reader lays the sound (90 kHz)
    int64_t m_firstPicture = -1;           // the earliest picture stamp before the first frame
    int64_t m_lastPicture = -1;            // the latest picture stamp (unwrapped)
    int64_t m_stepOf = -1;                 // where a frame starts whose step the silence before the first keeps
    long m_put = 0;
    std::string m_why;
};

// Silent LPCM of the format of the packets whose header (the 7 bytes of an LPCM packet's private
// stream header, its format in the sixth) is given: zero samples for 5 ms. Empty with why for a
// format LPCM does not have.
std::vector<unsigned char> dvdSilentLpcmFrame(const unsigned char *header, std::string *why);

// A silent MPEG audio layer II frame of the layout of the frame whose header (4 bytes) is given:
// the header without a checksum or padding, then no bits allocated to any band. Empty with why
// for a header of another layer.
std::vector<unsigned char> dvdSilentMpegAudioFrame(const unsigned char *header, std::string *why);
