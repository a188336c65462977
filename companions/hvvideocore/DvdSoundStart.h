#pragma once

#include <vector>

struct dvd_reader_s;

// Where each of a title's sound streams starts against its picture, read from the packs at the
// start of the title's first cell: the picture starts at its first navigation pack's start time
// (or its first picture's time stamp), a sound at its first packet's time stamp. A disc may start
// its sound a while after its picture; mencoder writes the sound from its first sample on, at the
// picture's start, unless told.
//
// streamIds are the ids mencoder's -aid takes (0x80 + n AC-3, 0x88 + n DTS, 0xA0 + n LPCM, n MPEG
// audio). The answer has one entry per id: seconds after the picture's start, 0 where the sound
// starts with or before the picture or its packets are not found in the first megabytes.
std::vector<double> readDvdSoundStarts(dvd_reader_s *dvd, int titleSet, unsigned firstSector,
                                       const std::vector<int> &streamIds);
