#pragma once

#include "enginekit/SoundFrameHeaders.h"

#include <string>
#include <vector>

// One frame of silence from one of ffmpeg's sound encoders, run at the time: anullsrc in the
// channels and at the rate asked, encoded at the bit rate asked, written raw to standard output.
// For the silent frames a copy puts where a stream of the disc has a gap (DvdSilentAc3Frame.h,
// DvdSilentDtsFrame.h), each of which checks that the frame has the stream's own shape.
struct EncodedSilence
{
    std::string encoder;              // ffmpeg's name for it: "ac3", "dca"
    std::string format;               // the raw output format: "ac3", "dts"
    int rate = 0;                     // samples a second
    std::string channels;             // ffmpeg's layout name: "stereo", "5.1(side)"
    long kbits = 0;                   // the bit rate, kb/s
    std::vector<std::string> extra;   // words the encoder needs beside these
};

// What ffmpeg made: the bytes it wrote (empty when it failed), whether it could be run at all, and
// its first line of words (or why it could not be run).
struct EncodedSilenceMade
{
    std::vector<unsigned char> bytes;
    bool ran = false;
    std::string said;
};

EncodedSilenceMade encodedSilence(const std::string &ffmpeg, const EncodedSilence &asked);

// The bit rate of the frame told by its header, kb/s: the rate its silent frame is encoded at.
long frameKbits(const SoundFrameHeader &frame);

// Why no silent frame of the kind ("AC-3", "DTS") came of what was asked: ffmpeg could not make
// one at all, or the one it made has not the stream's shape.
std::string encodedSilenceFailure(const std::string &kind, const EncodedSilence &asked, const EncodedSilenceMade &made);
