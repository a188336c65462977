#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The AC-3 frames of one sound stream of a title's copy (2048-byte packs on the copy's one clock,
// see DvdTitleSpan.h), written as the disc has them, byte for byte, into a file of AC-3 alone that
// keeps the title's time: such a file keeps no times, its frames play end to end, and the frames
// of a title do not lie end to end. A title authored from parts leaves its sound a few
// milliseconds short of (or past) its picture at every join of cells, 16 ms a join on a title of
// short cells, which frames laid end to end add up (0.12 s early after twelve cells).
//
// Each frame takes its time from the copy: a packet's stamp belongs to the first frame that
// starts in it (its header's first access unit pointer says which), and the frames after it
// follow it by their length. The copy's stamps are those of a 33-bit 90 kHz clock that wraps to 0
// after some 26.5 hours; a title whose clock passes the top goes on past it (each stamp is taken
// as the one nearest the stamp before it, the first as the one nearest the cut). The file's
// frames lie at whole frames from the span's start; a frame goes into the next place while its
// time lies within half a frame of that place. Where the disc leaves more than half a frame
// without sound (a gap between cells that has added up, a sound that starts late, a silent
// stretch) a silent frame of the stream's own layout, rate and size goes in; a frame that starts
// more than half a frame before its place (sound before the span) is left out. Where a cell's
// sound runs on into the next cell's (its sound longer than its picture, or overlaps that have
// added up) the older cell's frames from the next cell's first frame's place on are left out, as
// a player cutting the sound at the change of cells would: the newer cell's sound starts whole,
// its first beep where it belongs. The file's last two seconds are held back for that; an overlap
// longer than what is held leaves out the newer cell's frames instead, up to the time the file
// has reached. Every sound of the file then lies within half a frame of its time on the
// disc, and that never adds up.
//
// Standard library only (the silent frame comes from the caller: DvdSilentAc3Frame.h).
class DvdAc3FrameCopy
{
public:
    // A silent frame of the layout, rate and size of the frame whose header (its first 8 bytes)
    // is given; empty with why when none can be made.
    using SilentFrame = std::function<std::vector<unsigned char>(const unsigned char *header, std::string *why)>;
    // Writes bytes of the file; false when they cannot be written.
    using Write = std::function<bool(const unsigned char *, std::size_t)>;

    // substream: the stream's id in private stream 1 (0x80 + n). From cutTime (seconds on the
    // copy's clock, where the file starts) for seconds (0: to the copy's end).
    DvdAc3FrameCopy(int substream, double cutTime, double seconds, SilentFrame silent, Write write);

    // One pack of the copy, in order. False when the file cannot go on (why() says why).
    bool feed(const unsigned char *pack);
    // After the copy's last pack: the last whole frame goes out.
    bool finish();

    const std::string &why() const { return m_why; }
    // Seconds of sound the file holds so far (less what is held back).
    double secondsWritten() const { return m_placed * m_frameSeconds; }
    long framesCopied() const { return m_copied; }
    long framesSilent() const { return m_silent; }
    long framesLeftOut() const { return m_leftOut; }

private:
    // Takes the whole frames at the start of m_bytes out and places them.
    bool takeFrames(bool last);
    // Places a frame of the stream (its bytes, size, its time on the copy's clock in seconds).
    bool place(const unsigned char *frame, std::size_t size, double time, double frameSeconds);
    // A silent frame of the layout of frame like goes into the next place (none past the span).
    bool putSilence(const unsigned char *like);
    // Whether the next place lies past the span (the copy then ends).
    bool full();
    // Frame data goes into the next place, held back (silent: a silent frame).
    bool hold(const std::vector<unsigned char> &data, bool silent);
    // The oldest frames held go into the file until keep are left.
    bool writeHeld(std::size_t keep);
    bool put(const unsigned char *data, std::size_t size);
    // A packet's stamp (33 bits) on the copy's clock unwrapped, in seconds.
    double unwrappedSeconds(int64_t pts);

    int m_substream;
    double m_cutTime;
    double m_seconds;
    SilentFrame m_silentFrame;
    Write m_write;
    // The stream's bytes not yet taken as frames, from offset m_base of the stream on.
    std::vector<unsigned char> m_bytes;
    uint64_t m_base = 0;
    // Where a stamped packet's first frame starts (offset in the stream) and its time (seconds).
    std::map<uint64_t, double> m_stamps;
    bool m_timed = false;          // a frame's time is known (from a stamp)
    double m_nextTime = 0;         // the time of the frame after the last one taken
    long m_placed = 0;             // frames in the file
    double m_frameSeconds = 0;     // one frame's time (of the last frame taken)
    bool m_ended = false;          // the span is full
    bool m_stamped = false;        // a stamp was seen (m_lastTicks holds it)
    int64_t m_lastTicks = 0;       // the last stamp seen, unwrapped
    // The places after the file's m_placed frames, held back until the frames after them show
    // whether they run into the next cell's sound.
    struct Held
    {
        std::vector<unsigned char> data;
        bool silent = false;
    };
    std::deque<Held> m_held;
    long m_copied = 0;
    long m_silent = 0;
    long m_leftOut = 0;
    // The silent frames made, by the header bytes that tell their layout, rate and size.
    std::map<std::vector<unsigned char>, std::vector<unsigned char>> m_silentFrames;
    std::string m_why;
};

// The channels of an AC-3 frame whose header (its first 8 bytes) is given, in ffmpeg's names in
// its own order ("FL+FR+FC+LFE+BL+BR" for 3/2 with LFE); empty when it is no AC-3 frame.
std::string dvdAc3ChannelNames(const unsigned char *header);

// The copy program's words (after its program word) that write sound stream soundId's frames (the
// player's id, see DvdSoundKinds.h) of the copy at copyPath into output, from cutTime for seconds
// (0: to the copy's end); the program that makes silent frames goes after them.
std::vector<std::string> dvdAc3FrameCopyArgs(const std::string &copyPath, int soundId, double cutTime, double seconds,
                                             const std::string &output);
