#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A small PAL disc whose 33-bit presentation clock wraps to 0 inside a cell without sound: one
// program stream of 18 s (a white flash and a 1 kHz beep of 40 ms at every whole second, AC-3),
// its sound left out from 6 s to 11.5 s, made one title of three cells of 6 s. The sound comes
// back half a second before the third cell, so that its first beep after the silence is whole
// (left out to 12 s, the AC-3 frames came back in the middle of the beep at 12 s). dvdauthor refuses a
// clock that goes back ("SCR moves backwards"), so the disc is authored on the stream's own clock
// and its VOB's times moved afterwards: every clock reference and time stamp of the packets by
// wrapTicks - 9 s (33 bits, wrapping), so that the clock wraps at 9 s of the title, and the times
// of its navigation packs with them (they hold the low 32 bits of the clock).
namespace testsupport {
constexpr int64_t kClockWrapTicks = int64_t(1) << 33;
// Where the sound comes back after its silence, in seconds of the title.
constexpr double kWrappedDiscSoundBack = 11.5;

// Authors folder/VIDEO_TS; empty when it is there, else what went wrong.
QString authorWrappedClockDisc(const QString &folder);

// Moves every clock reference and time stamp of the program stream at path by ticks, in place.
bool moveProgramStreamClock(const QString &path, int64_t ticks);

// The 33-bit time stamps of the sound packets of the program stream at path, in stored order
// (unstamped packets left out).
std::vector<int64_t> soundStampsOf(const QString &path);
// The same of its pictures' packets.
std::vector<int64_t> pictureStampsOf(const QString &path);
} // namespace testsupport
