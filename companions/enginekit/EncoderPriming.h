#pragma once

#include <string>

// The silence libavcodec's encoder of that name puts before a sound of that rate and channel
// count (an MP3's: lame's delay and its decoder's), in seconds; 0 when the encoder adds none or
// cannot be opened. A decode keeps it where the container says nothing of it (an MP3 in an AVI).
double encoderPrimingSeconds(const std::string &encoder, int sampleRate, int channels);
