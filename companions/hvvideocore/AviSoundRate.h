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
