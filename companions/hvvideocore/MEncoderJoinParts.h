#pragma once

#include "enginekit/JoinSoundLinks.h"
#include "hvvideocore/MEncoderWords.h"

// What the joins that encode the parts' sound again share: where each part's picture lies, and its
// sound beside it. A part's sound may start a little before or after its picture and run on past
// its end or stop short of it (an encoder's first and last audio blocks, sound copied from the
// disc): each part's sound is taken from where its picture is shown to where it ends, cut there or
// padded with silence. A part without sound gives silence of its picture's length, and one whose
// sound starts after its picture silence up to there.
namespace mencoder_words {

// Every part's picture is known to start and end somewhere; else false, with the plan's error.
bool partsHavePictureSpans(Context &c);

// The part's sound starts after its picture by more than an encoder's first audio block: the join
// keeps that start.
bool soundStartsLate(const MEncoderInputFacts &part);

// The muxer a join writes: a program stream is written as a DVD's (ffmpeg's reader takes some
// sound packets twice in its plain program stream of copied disc pictures, the main title
// backup's).
std::string joinMuxer(const Context &c);

// The sound of a join's parts, read from ffmpeg's inputs.
struct JoinSound
{
    // The first part with sound, whose codec, rate and layout the joined sound takes; none: no
    // part has sound.
    const MEncoderInputFacts *withSound = nullptr;
    // The container times no sound before its first sample (AVI): a decode keeps the silence an
    // encoder puts before a sound (an MP3's, about 0.025 s), so each part's sound plays that much
    // after where it belongs, and the joined sound's encoder puts its own before it again. Each
    // part's sound is taken from where it belongs, and the joined sound keeps its encoder's
    // silence once, as a part alone keeps its own.
    bool timedFromFirstSample = false;
    // The join reads every input on the times its packets carry (ffmpeg's -copyts): each part's
    // sound is then read on the part's own clock, not from the file's start.
    bool timesAsRead = false;
};
JoinSound joinSoundOf(const Context &c, const std::string &muxer);

// Where a part's first picture is shown on the timeline ffmpeg reads the part on, which starts at
// the earliest time of any of its streams.
double pictureShownAt(const MEncoderInputFacts &part);

// The chain of the filter graph that makes the sound of the part at index, read from ffmpeg's input
// number input where it has sound, into [a<index>], from where its picture is shown on for as long
// as its picture lasts. soundAlone: ffmpeg reads that input for its sound alone, not its picture
// too. Ends with ";".
std::string partSoundChain(const MEncoderInputFacts &part, std::size_t index, int input, const JoinSound &sound,
                           bool soundAlone);

// An AVI places its pictures by count: the encoder's first audio block, which ffmpeg times before
// 0 and would otherwise move every stream forward by, leaves a picture's slot empty after the
// first picture. The words that keep it from doing so, for muxer.
void appendAviSoundStart(std::vector<std::string> &args, const std::string &muxer);

// ffmpeg reads every input on the times its packets carry (-copyts), once in args.
void appendTimesAsRead(std::vector<std::string> &args);

// The joined sound's encoder words: the parts' codec, at the rate the vector's own encoding of it
// would take where it encodes the sound, else at the parts' own rate (else the encoder's choice).
void appendJoinedSoundEncoder(std::vector<std::string> &args, const Context &c, const JoinSound &sound);

// The join replaces the mencoder run: ffmpeg runs args, then the picture's shape the vector asks
// for, the muxer of its container (empty: ffmpeg goes by the file name) and the output. The note
// of the rule.
std::string handJoinToFFmpeg(Context &c, std::vector<std::string> args, const std::string &muxer);

} // namespace mencoder_words
