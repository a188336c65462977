#pragma once

#include <cstddef>
#include <string>
#include <vector>

// ffmpeg's cut of a trim out of the copy of a DVD title's data (see DvdTrimReader.h), shared by
// the companions that trim a title: the MEncoder library, which hands the cut to mencoder, and
// the player, whose title stream dump is the cut.
//
// The cut keeps the disc's presentation times (-copyts) and starts at the picture the title's
// clock puts at the trim's start: an exact cut after a seek to the VOBU before it, instead of
// mplayer's or mencoder's seek, which starts at a VOBU up to 0.6 s away and hands on picture and
// sound from different places.

// How the cut carries the title's sound streams, given by their ids on the disc as the players
// name them (AC-3 0x80.., DTS 0x88.., LPCM 0xa0.., MPEG 0..7).
struct DvdTrimSound
{
    std::vector<std::string> words;   // ffmpeg's -map and encoder words for every stream
    std::vector<int> cutIds;          // the id of each stream in the cut, in the same order
};

// soundTimedAFrameLate: for mencoder copying the sound, which leaves out the first frame of a
// program stream's sound (each stream is then timed a frame late, so its second frame is the
// trim's start).
DvdTrimSound dvdTrimSoundWords(const std::vector<int> &discIds, bool soundTimedAFrameLate);

// The picture's words: MPEG-2 with no B-frames and saying so (low delay), so that ffmpeg making
// times for pictures copied into an AVI does not place every picture one later than its sound.
// Its rate is the title's own (titleKbits, what its cells hold over its length, 0 when unknown)
// less the soundStreams the cut carries, within what a DVD can carry: a backup of the trim is then
// about the size of that part of the disc, as the program reckons before it starts.
std::vector<std::string> dvdTrimPictureWords(double titleKbits, std::size_t soundStreams);

// ffmpeg's words from its input on, without the program word and the words before the input:
// the copy at copyPath, the cut from startSeconds (on the title's clock) lasting seconds (0: to the
// copy's end), then outputWords (streams, encoders, muxer and output). The copy starts at
// copyStartSeconds on the title's clock, where the presentation time is copyStartTime.
std::vector<std::string> dvdTrimCutWords(const std::string &copyPath, double startSeconds, double seconds,
                                         double copyStartSeconds, double copyStartTime,
                                         const std::vector<std::string> &outputWords);
