#pragma once

#include <cstdint>
#include <vector>

// The sound of a stretch of a title's clock that runs on into the next stretch's sound, taken out.
// A programme's sound runs past its last picture by part of a frame (an encoder's last block:
// 10 to 20 ms on a disc authored from program streams), and the next programme's sound starts a
// few milliseconds before its first picture. Where a title's clock starts again (a cell, or a
// programme inside one, on a clock of its own: see DvdTitleSpan.h) the copy puts the next
// programme's first picture right after the last one before it, and the two sounds overlap. An
// engine that reads the sound in the order it comes keeps the older and drops the start of the
// newer, so the new programme's sound came late by the overlap (up to 28 ms on a title of short
// cells); a player starts it at its own time. The copy therefore takes out of a stretch's last
// packs the sound frames that end after the next stretch's sound starts: whole frames, from the
// first of them to the stream's end in those packs, their bytes made padding.
//
// Standard library only.

// How far into the next stretch's sound a frame may run and stay: less is left to the engine, as
// a join of a few milliseconds is (dropping a whole frame would leave a longer hole).
constexpr int64_t kDvdSoundOverlapSlackTicks = 450;

// How the sound after the copy meets a frame taken out. Decoded, it is placed by its times: the
// hole is silence, and the next stretch's sound starts at its own time. Copied, its frames are
// laid end to end: a program stream dates a packet by the first frame that starts in it and the
// frames after it by their lengths (AVI and mencoder date none), so the frames of the next stretch
// that share a packet with the last one before the hole came out early by the hole (24 ms on a
// title of cells, the beep of a cell's first flash with them). There a frame stays when it runs
// into the next stretch's sound by less than half of itself: the sound then lies at most half a
// frame from its place, and only until the next stamped packet. (A frame that runs in by exactly
// half, as every programme ffmpeg authors does, is taken out: a beep half a frame early or late
// is as far off either way.)
enum class DvdSoundSeam { Timed, EndToEnd };

// The time (90 kHz) of the first stamped packet of each sound stream of soundIds (the player's
// ids, see DvdSoundKinds.h) in packs (whole packs, in order); -1 for a stream without one there.
std::vector<int64_t> dvdFirstSoundTimes(const std::vector<unsigned char> &packs, const std::vector<int> &soundIds);

// Takes out of packs (whole packs, in order, stamped as the copy writes them) the frames of sound
// stream soundId that end more than kDvdSoundOverlapSlackTicks after cut (90 kHz; laid end to
// end, and half their length or more), and every byte of the stream after the first of them. AC-3,
// DTS and MPEG audio are cut by their frames; LPCM, whose samples follow one another at a fixed
// rate, at the first sample at or after cut. A stream whose frames cannot be told in packs is left
// as it is. True when something was taken out.
bool dvdTakeOutSoundAfter(std::vector<unsigned char> &packs, int soundId, int64_t cut,
                          DvdSoundSeam seam = DvdSoundSeam::Timed);
