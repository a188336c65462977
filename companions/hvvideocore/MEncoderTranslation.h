#pragma once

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

// What the DVD tells about one title (read with libdvdread by the companion).
struct MEncoderDvdTitle
{
    bool known = false;
    std::vector<int> audioStreamIds;   // by track position: the id mencoder's -aid wants
    // By track position: seconds the sound starts after the picture (0: with it, or not known).
    std::vector<double> soundStartSeconds;
    std::vector<int> subtitleStreams;  // by track position: the sub-picture stream -sid wants
    double seconds = 0;                // title length, 0 when unknown
    double kbits = 0;                  // what the title's cells hold a second, 0 when unknown
    std::string displayAspect;         // "4:3" or "16:9", empty when unknown
    std::string unreadable;            // why the disc could not be read at all (damaged), else empty
};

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
    // The silence ffmpeg's encoder of the sound's codec puts before it (an MP3's: lame's delay and
    // its decoder's), in seconds; 0 without sound or when the encoder adds none.
    double soundPriming = 0;
    // The first audio stream: libavcodec's name of its codec ("ac3"), its bit rate (bit/s, 0 when
    // not known), sample rate (Hz) and channel layout as ffmpeg names it ("stereo").
    std::string audioCodec;
    long audioBitRate = 0;
    int audioSampleRate = 0;
    std::string audioLayout;
};

struct MEncoderEnvironment
{
    std::function<MEncoderDvdTitle(const std::string &device, int title)> dvdTitle;
    std::function<MEncoderInputFacts(const std::string &path)> inputFacts;
    // A fresh path for an intermediate file with the given extension (".nut"); empty: none can be made.
    std::function<std::string(const std::string &extension)> temporaryPath;
    // The machine's processors, 0 when unknown: how many threads may decode a DVD's picture.
    unsigned processors = 0;
};

// A trim of a DVD title, cut on the title's own clock before mencoder runs: the title's data from
// a little before the start is copied from the disc (copyPath), ffmpeg decodes it and writes
// exactly the trim, MPEG-2 with every sound stream in its own codec into an MPEG program stream
// (cutPath), and mencoder reads that in place of the title. The sound stream ids in the cut are
// the ones -aid names (the translation gives them for the cut); a pass that draws a DVD subtitle
// into the picture has the sub-pictures in the cut too, and their palette in a copy of the title
// set's information file (infoPath). mencoder's seek into a title hands on picture and sound from
// places up to 0.6 s apart, and a trim to the title's end leaves it waiting at the end; the cut
// ends with its data.
struct MEncoderDvdTrim
{
    std::string device;
    int title = 0;
    double startSeconds = 0;   // on the title's clock
    double seconds = 0;        // the cut's length; 0: to the title's end
    std::string copyPath;
    std::string cutPath;
    std::string infoPath;      // the title set's information file, for a drawn subtitle; else empty
    // ffmpeg's words after its input: the streams taken, their encoders, the muxer and cutPath.
    std::vector<std::string> streams;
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
    std::vector<std::string> temporaries;   // files to remove when the pass ends
    std::string passLogFile;     // "-passlogfile" of a two-pass run

    bool expectVideo = false;    // the output must hold a video stream
    bool expectAudio = false;    // ... and an audio stream as long as the part
    double startSeconds = 0;     // -ss
    double endposSeconds = 0;    // -endpos, 0 when none
    double partSeconds = 0;      // the length the output should have, 0 when unknown

    // Not empty (cutPath): the pass starts with the trim's copy and cut, mencoder reads the cut.
    MEncoderDvdTrim trim;

    std::vector<std::string> notes;   // one line per rule that fired: "rule: before -> after"
    std::string error;                // not empty: the vector cannot run (the pass fails)
};

// argv[0] is the builder's program word ("encoder"), which is dropped. endpos is the argument
// record's length in seconds (0: the whole input); a vector without "-endpos" gets it.
MEncoderPlan planMEncoderPass(const std::vector<std::string> &argv, const MEncoderEnvironment &environment,
                              int endpos = 0);

// The ffmpeg run (program word excluded) that cuts trim from its copy, which starts at
// copyStartSeconds on the title's clock with a picture presented at copyStartTime (seconds).
std::vector<std::string> dvdTrimCutArgs(const MEncoderDvdTrim &trim, double copyStartSeconds, double copyStartTime);

// Helpers on mencoder words, shared with the tests.
// The value after the last occurrence of option (mencoder takes the last), empty when absent.
std::string mencoderOptionValue(const std::vector<std::string> &words, const std::string &option);
// Seconds of a -ss / -endpos value ("90", "1:30", "00:01:30.5"); -1 when it is not a time
// ("10mb" is a size).
double mencoderTimeValue(const std::string &value);
