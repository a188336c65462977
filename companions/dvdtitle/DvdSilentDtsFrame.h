#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The bytes of a DTS core frame's header that tell its layout: through its LFE flag, in its
// eleventh byte.
constexpr std::size_t kDvdDtsLayoutBytes = 11;

// ffmpeg's name for the channels of the DTS frame whose first kDvdDtsLayoutBytes are given, as
// its DTS encoder makes them: mono, stereo (two channels however matrixed), four, five, five with
// LFE. Empty for a layout that encoder does not make (three channels, or mono or stereo with LFE).
std::string dvdDtsChannelNames(const unsigned char *header);

// A silent DTS frame of the layout, rate and length of the frame whose header (its first
// kDvdDtsLayoutBytes) is given, for a gap in a title's DTS: ffmpeg's DTS encoder, run at the time,
// encodes one frame of silence in the frame's channels, at its rate and bit rate, and the frame it
// writes is taken when its header tells the same channels, rate and samples. Its size may differ
// from the disc's by the encoder's rounding of the bit rate (a DVD's 754.5 kb/s makes 1008 bytes
// where the disc's frames have 1006): each DTS frame says its own size. Empty with why when
// ffmpeg cannot be run or makes another frame.
std::vector<unsigned char> dvdSilentDtsFrame(const std::string &ffmpeg, const unsigned char *header, std::string *why);
