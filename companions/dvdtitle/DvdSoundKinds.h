#pragma once

// The kinds of sound a DVD title carries, told apart by the id the players name a stream by
// (mplayer's -aid): one table for every reader and rule of the companions, so that a range is
// written once.
//
// Standard library only.

enum class DvdSoundKind { None, Ac3, Dts, Lpcm, Mpeg };

// The kind of the stream a player's id names; None for an id that names no DVD sound.
DvdSoundKind dvdSoundKindOf(int streamId);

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
