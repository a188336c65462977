#pragma once

#include <string>

// A time in seconds as ffmpeg's options and filters read it, to the microsecond and without
// trailing zeros ("0.04", "12").
std::string shortSeconds(double seconds);
