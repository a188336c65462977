#pragma once

#include <string>
#include <vector>

// A silent AC-3 frame of the layout, rate and size of the frame whose header (its first 8 bytes)
// is given, for a gap in a title's AC-3 copied frame for frame (DvdAc3FrameCopy.h): ffmpeg's AC-3
// encoder, run at the time, encodes one frame of silence (anullsrc) in the frame's channels, at its
// rate and bit rate, and the frame it writes is taken when its header tells the same channels, rate
// and size (a player then meets one stream whose frames all have one shape). Empty with why when
// ffmpeg cannot be run or makes another frame.
std::vector<unsigned char> dvdSilentAc3Frame(const std::string &ffmpeg, const unsigned char *header, std::string *why);
