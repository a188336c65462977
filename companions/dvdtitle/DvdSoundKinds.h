#pragma once

// The kinds of sound a DVD title carries, told apart by the id the players name a stream by
// (mplayer's -aid): one table for every reader and rule of the companions, so that a range is
// written once.
//
// Standard library only.

#include <cstddef>
#include <cstdint>

enum class DvdSoundKind { None, Ac3, Dts, Lpcm, Mpeg };

// The kind of the stream a player's id names; None for an id that names no DVD sound.
DvdSoundKind dvdSoundKindOf(int streamId);

// Where a sound stream's first frame lies: its player's id, and seconds of the title.
struct DvdSoundStart
{
    int soundId = 0;
    double seconds = 0;
};

// The player's id of a title's sound stream, from the title set's audio format code and the
// physical stream the program chain maps the track to. A format the table does not know is taken
// for AC-3, the DVD's own sound.
int dvdSoundStreamId(int ifoAudioFormat, int physicalStream);

// The id ffmpeg's program stream reader gives the same stream (MPEG audio is its own PES stream
// 0x1c0 + n there; the others keep the substream byte of private stream 1).
int dvdSoundFFmpegId(int streamId);

// The player's id of the sound a program stream packet carries: pesStreamId is the PES stream id
// (0xbd for private stream 1, whose first payload byte substream then is), -1 when it is no sound.
int dvdSoundStreamIdOfPacket(int pesStreamId, int substream);

// Samples in one frame of the kind at the given rate (AC-3 1536, MPEG audio layer II 1152), 0
// where the frame is not fixed by the kind (DTS says it in its frame header; LPCM has no frames).
int dvdSoundFrameSamples(DvdSoundKind kind);

// The bytes of a private stream 1 sound packet before its frames: the substream, the count of
// frames that start in it, and the place of the first of them (from 1, after these bytes).
constexpr std::size_t kDvdPrivateSoundHeaderBytes = 4;
// LPCM adds three bytes after them: the frame's number, then its samples' width, rate and
// channels, then its dynamic range.
constexpr std::size_t kDvdLpcmHeaderBytes = 7;
constexpr std::size_t kDvdLpcmFormatByte = 5;
// The pointer that names an LPCM packet's first sample: it counts from the byte after it.
constexpr long kDvdLpcmFirstSamplePointer = 4;

// The smallest whole step of an LPCM stream, from a packet's format byte: one sample of every
// channel at 16 bits; two at 20 and 24 bits, which the disc packs in pairs. No bytes for a width
// or rate LPCM does not have.
struct DvdLpcmStep
{
    std::size_t bytes = 0;
    int64_t samples = 0;
    int64_t rate = 0;

    int64_t ticksOf(std::size_t length) const { return int64_t(length / bytes) * samples * 90000 / rate; }
    // The bytes of the whole steps that start before ticks.
    std::size_t bytesBefore(int64_t ticks) const
    {
        return std::size_t((ticks * rate + samples * 90000 - 1) / (samples * 90000)) * bytes;
    }
};
DvdLpcmStep dvdLpcmStepOf(unsigned char format);
