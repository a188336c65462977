#pragma once

#include <string>

// value to places decimals (at least 1) without the zeros that end it: "0.5", "12".
std::string decimalWord(double value, int places);

// A time in seconds as ffmpeg's options and filters read it, to the microsecond and without
// trailing zeros ("0.04", "12").
std::string shortSeconds(double seconds);

// The same with all six places ("0.040000", "12.000000"): the form of the joins' concat lists and
// filters, the title copy's command line, the Matroska backup's ffmpeg words and the slideshow's
// music cut.
std::string fullSeconds(double seconds);
