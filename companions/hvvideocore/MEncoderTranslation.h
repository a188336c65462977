#pragma once

#include "dvdtitle/DvdTitleCopyRun.h"
#include "dvdtitle/DvdTitleFacts.h"

#include <functional>
#include <string>
#include <vector>

// The DVD builders write mencoder's vocabulary of its day; the mencoder 1.5 installed here has lost
// or changed some of it, and some words it accepts make it write a broken file while it exits 0.
// This turns one builder vector into the steps that give the output the builder meant: one
// mencoder run, possibly followed by one ffmpeg run (audio encoders mencoder lost, joins mencoder
// can no longer write) or run beside it, and says what each rule changed so the log shows both
// forms.
// Standard library only: the MEncoder companion builds this file.

// What the DVD tells about one title and the span of it a pass reads (companions/dvdtitle).
using MEncoderDvdTitle = DvdTitleFacts;

// What libavformat tells about an input file of a join.
struct MEncoderInputFacts
{
    bool readable = false;
    double seconds = 0;
    bool hasAudio = false;
    bool hasVideo = false;
    // Where the last picture ends, in the file's own timestamps (seconds); 0 when not known or
    // the file has no picture.
    double pictureEnd = 0;
    // Where the first picture starts, and where the file's timeline starts (the earliest time of
    // any of its streams, which ffmpeg takes as the file's zero), in the same timestamps.
    double pictureStart = 0;
    double startTime = 0;
    // How much later than its packets' times the first picture is shown: a container that times
    // pictures only in decoding order (an AVI) leaves a decoder that holds pictures back for
    // reordering to show each one that much later. 0 where pictures carry their own times.
    double pictureDelay = 0;
    // Where the first audio stream's first packet lies, in the same timestamps; 0 without sound.
    double soundStart = 0;
    // The container's times may jump (a program or transport stream): ffmpeg then starts the
    // file's timeline at the earliest of the streams it reads, not of all of them, so that the
    // sound read alone starts at its own first time where that comes after the picture's.
    bool zeroAtStreamsRead = false;
    // The tick of the picture's time stamps, num/den seconds (1/12800); 0/0 when not known. Parts
    // of one join may differ in it (mencoder times an MP4 it writes itself more coarsely than
    // ffmpeg does).
    int pictureTickNum = 0;
    int pictureTickDen = 0;
    // How many pictures the container says it holds; 0 when it does not say.
    long long pictureCount = 0;
    // The picture's stored size and the shape of its pixels (num/den; 0/0 when not known); its codec
    // as libavcodec names it ("mpeg4"), the four-character tag the container gives it ("XVID",
    // empty when none), its profile as libavcodec names it ("High", empty when none) and its bit
    // rate (bit/s, 0 when not known).
    int pictureWidth = 0;
    int pictureHeight = 0;
    int pixelAspectNum = 0;
    int pixelAspectDen = 0;
    std::string videoCodec;
    std::string videoTag;
    std::string videoProfile;
    long videoBitRate = 0;
    // The silence ffmpeg's encoder of the sound's codec puts before it (an MP3's: lame's delay and
    // its decoder's), in seconds; 0 without sound or when the encoder adds none.
    double soundPriming = 0;
    // The first audio stream: libavcodec's name of its codec ("ac3"), its bit rate (bit/s, 0 when
    // not known), sample rate (Hz) and channel layout as ffmpeg names it ("stereo").
    std::string audioCodec;
    long audioBitRate = 0;
    int audioSampleRate = 0;
    std::string audioLayout;
    // The bits of each of its samples, where its decoder tells them (PCM and LPCM: 16, 24), else 0.
    int audioSampleBits = 0;
};

struct MEncoderEnvironment
{
    // The title's facts, and those of the span that starts at second start of it; the title set's
    // information file copied to ifoCopy (a path in the temporary folder).
    std::function<MEncoderDvdTitle(const std::string &device, int title, double start, const std::string &ifoCopy)>
        dvdTitle;
    std::function<MEncoderInputFacts(const std::string &path)> inputFacts;
    // A fresh path for an intermediate file with the given extension (".nut"); empty: none can be made.
    std::function<std::string(const std::string &extension)> temporaryPath;
    // The machine's processors, 0 when unknown: how many threads may decode a DVD's picture.
    unsigned processors = 0;
};

// How a pass reads a DVD title: the companion program HVDVDTitleCopy copies the span of the title
// the pass needs from the disc into a FIFO (copyPath), on the title's one clock, and ffmpeg reads
// it and hands it on (dvdtitle/DvdTitleRead.h): to mencoder through a second FIFO (the plan's
// mencoder run then reads streamPath), or, for a pass that only copies the title's streams, into
// the output itself.
struct MEncoderTitleRead
{
    DvdCopyRequest copy;               // copy.copyPath empty: the pass reads no DVD title
    std::vector<std::string> ffmpeg;   // ffmpeg's words, program word excluded
    std::string streamPath;            // what ffmpeg writes for mencoder; empty: it writes the output
    // Not empty: the title copy program reads the copy in ffmpeg's place, and writes the output of
    // the title's AC-3 frames (dvdtitle/DvdAc3FrameCopy.h): its words after the program word, the
    // ffmpeg that makes silent frames still to come.
    std::vector<std::string> ac3Frames;
    // The copy puts silent frames where the copied AC-3 sound has a gap (dvdtitle/DvdSoundGapFill.h),
    // made by the ffmpeg of the pass.
    bool fillsSoundGaps = false;
    // Not empty: the reader writes the title's copied sound into this file of its own, by the
    // sound map soundMap, for the ffmpeg run after the line.
    std::string soundOutput;
    std::string soundMap;
};

// Which engine of a pass writes its output file: the pass finishes that engine's file (an AVI's
// sound rate, a program stream's sound times) and names it when the output falls short.
enum class MEncoderWriter
{
    MEncoder,       // the mencoder run (reading the DVD title's reader, where there is one)
    FFmpegAfter,    // the ffmpeg run, after the line: from mencoder's intermediate, or the inputs
    FFmpegBeside,   // the ffmpeg run, beside mencoder: from the stream it writes into streamPath
    TitleReader,    // the ffmpeg that reads the DVD title's copy; there is no mencoder run
};

struct MEncoderPlan
{
    // The mencoder run, program word excluded; empty when the pass needs no mencoder run.
    std::vector<std::string> mencoder;
    // The ffmpeg run after it, program word excluded; empty when none. Its progress comes on
    // standard output ("-progress pipe:1").
    std::vector<std::string> ffmpeg;
    // The text of a concat list the ffmpeg run reads (written to concatListPath first).
    std::string concatList;
    std::string concatListPath;
    // Links made before the ffmpeg run, each {link, file it names}: the list stands for an input
    // whose path holds a line break by a link in the temporary folder, as the list is read a line
    // at a time. The links are among the temporaries.
    std::vector<std::pair<std::string, std::string>> links;

    // Not empty: the mencoder run writes its intermediate into this FIFO (made before either
    // starts) and the ffmpeg run reads it as it is written, so the two run at the same time.
    std::string streamPath;

    std::string output;          // the file the builder asked for ("-o"); "/dev/null" for a first pass
    MEncoderWriter writer = MEncoderWriter::MEncoder;   // ... and the engine that writes it
    std::vector<std::string> temporaries;   // files to remove when the pass ends
    std::string passLogFile;     // "-passlogfile" of a two-pass run

    bool expectVideo = false;    // the output must hold a video stream
    bool expectAudio = false;    // ... and an audio stream as long as the part
    double startSeconds = 0;     // -ss
    double endposSeconds = 0;    // -endpos, 0 when none
    double partSeconds = 0;      // the length the output should have, 0 when unknown
    // At 0 or above: the title's sound ends before the part does, this far into it (0: the part
    // holds none of it), and the output's can be no longer.
    double soundSeconds = -1;

    // Not empty (copy.copyPath): the pass reads a DVD title, as this says.
    MEncoderTitleRead titleRead;
    // Not 0: mencoder copies a DVD title's sound into the AVI output, whose sound header then needs
    // the stream's byte rate (see AviSoundRate.h).
    long copiedSoundBytesPerSecond = 0;
    // Not empty: the AVI mencoder wrote, whose sound ffmpeg's run after it replaced by the same
    // samples at the disc's depth; the output's sound starts where this one's does (AviSoundRate.h).
    std::string soundStartFrom;

    std::vector<std::string> notes;   // one line per rule that fired: "rule: before -> after"
    std::string error;                // not empty: the vector cannot run (the pass fails)
};

// argv[0] is the builder's program word ("encoder"), which is dropped. endpos is the argument
// record's length in seconds (0: the whole input); a vector without "-endpos" gets it.
MEncoderPlan planMEncoderPass(const std::vector<std::string> &argv, const MEncoderEnvironment &environment,
                              int endpos = 0);

// Helpers on mencoder words, shared with the tests.
// The value after the last occurrence of option (mencoder takes the last), empty when absent.
std::string mencoderOptionValue(const std::vector<std::string> &words, const std::string &option);
// Seconds of a -ss / -endpos value ("90", "1:30", "00:01:30.5"); -1 when it is not a time
// ("10mb" is a size).
double mencoderTimeValue(const std::string &value);
