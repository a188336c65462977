#pragma once

#include <string>

// mencoder copying a sound it read through libavformat (a DVD title's AC-3, DTS or MPEG audio in the
// NUT stream ffmpeg hands it) writes the AVI's sound header as for a sound of frames of varying
// size (one frame a chunk, counted in chunks) but times it in bytes, at a byte rate of its own
// making (18432000 bytes a second for 192 kbit/s AC-3): a reader then finds a 20-second sound 2 ms
// long. A DVD's sound has frames of one size, so the header is written as mencoder writes it for
// a title it reads itself: counted in bytes, at the stream's true byte rate (its start, set by
// -audio-delay, is in bytes already). A sound header timed by its frames (MPEG audio's) is left
// as it is. Empty when done, else why not.
std::string setAviSoundByteRate(const std::string &path, long bytesPerSecond);

// mencoder starts an AVI's sound after the picture encoder's delay (its header's start), where
// ffmpeg's AVI writer starts every sound at 0: the sound of the AVI to, written by ffmpeg from the
// same samples as that of from, which mencoder wrote, is started where from's is. Empty when
// done, else why not.
std::string copyAviSoundStart(const std::string &from, const std::string &to);
