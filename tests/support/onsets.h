#pragma once

#include "support/frames.h"

#include <QString>

#include <optional>
#include <vector>

// Where things begin in a joined file whose parts each show a plain colour of their own and sound
// a pitch of their own: times in seconds on the file's own clock (its streams' timestamps), read
// by decoding with ffmpeg.
namespace testsupport {

// For each of colours, when the picture of path first shows it: the time of the first frame
// whose mean colour is nearer to it than to any other of colours. Nothing for a colour never shown.
std::vector<std::optional<double>> colourOnsets(const QString &path, const std::vector<Rgb> &colours);

// The sound below is the first audio stream of path placed by its own timestamps, as a player
// places it: silence before a sound that starts late and in a hole between its timestamps, never
// counted sample after sample from its first one.

// For each of pitches (Hz), when the first audio stream of path first sounds it: the middle of
// the first 20 ms of sound whose energy lies mostly at that pitch. Nothing for a pitch never
// heard.
std::vector<std::optional<double>> toneOnsets(const QString &path, const std::vector<double> &pitches);

// The fixtures that flash and beep: a white picture and a short beep at every period.
// The timestamps of the first video stream's pictures, in the order they decode.
std::vector<double> pictureTimesOf(const QString &path);
// The times of the pictures of path that are nearly all white.
std::vector<double> whitePictureTimes(const QString &path);
// Every time the first audio stream of path starts to sound pitch (Hz) after a silence: the middle
// of the first 20 ms of sound, as toneOnsets gives it.
std::vector<double> pitchStarts(const QString &path, double pitch);

// Every beep of pitch (Hz) in the first audio stream of path: where it starts, as pitchStarts gives
// it, and how long it sounds, from the first to the last sample near that start (within 100 ms of
// it) louder than a quarter of its loudest: a hole inside a beep counts in its length.
struct Beep
{
    double start = 0;
    double seconds = 0;
};
std::vector<Beep> pitchBeeps(const QString &path, double pitch);

// For each white picture of path, the start of the beep of pitch (Hz) nearest to it, both on the
// file's own clock as whitePictureTimes and pitchStarts give them; no beep when none starts within
// reach seconds of the picture (a sound that starts late lacks the first beeps).
struct FlashAndBeep
{
    double flash = 0;
    std::optional<double> beep;
};
std::vector<FlashAndBeep> beepsBesideFlashes(const QString &path, double pitch, double reach = 0.5);
// The same, with the beeps of path already heard (pitchBeeps), which are not decoded again.
std::vector<FlashAndBeep> beepsBesideFlashes(const QString &path, const std::vector<Beep> &beeps, double reach = 0.5);

// How late the encoder's start-up delay puts every sound of the first audio stream of path on that
// stream's own clock (from its first time stamp), in seconds, as ffmpeg decodes it: the samples
// its encoder put before the sound it was given (its priming and the decoder's filter delay) less
// those the file tells a decoder to skip (an MP4 edit list, an MP3 file's LAME tag). Known for
// PCM (none) and for MP3 made by LAME, which marks its frames with its name (576 + 529 samples:
// 23 ms at 48 kHz), where the file says what it skips or gives the sound no time stamps of its own
// (AVI, an MP3 file). Nothing otherwise: a writer that knows the delay may date the first packet
// that much early instead (ffmpeg's MP4 and Matroska writers do, mencoder does not), which the
// file does not tell. Where a writer put the picture against the sound is its own matter (ffmpeg
// writing AVI may move the picture a whole picture on to make room for the delay).
std::optional<double> soundEncoderDelay(const QString &path);

// How late the encoder's start-up delay may put every sound of the first audio stream of path:
// what soundEncoderDelay tells, else from none up to LAME's (1105 samples at 44.1 kHz) for MP3,
// whose encoder delays it where the file does not say so, up to an AC-3 encoder's first block (256
// samples at 44.1 kHz) for AC-3 in RealMedia, which cannot say so, and none for any other sound.
struct EncoderDelayRange
{
    double least = 0;
    double most = 0;
};
EncoderDelayRange soundEncoderDelayRange(const QString &path);

// Where the first audio stream of path ends; nothing when no sound decodes.
std::optional<double> soundEndOf(const QString &path);

// Where a steady sound between from and to seconds first falls silent for 10 ms (a window below
// a third of the stretch's median level, or past the sound's end); nothing when it never does.
std::optional<double> firstSoundHole(const QString &path, double from, double to);

// The loudness of the first audio stream of path between from and to seconds on its clock, in
// dBFS (-200 for digital silence); nothing when no sound decodes there.
std::optional<double> soundLevelDb(const QString &path, double from, double to);

} // namespace testsupport
