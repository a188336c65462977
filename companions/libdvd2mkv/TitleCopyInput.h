#pragma once

#include "dvdtitle/DvdTitleCopyRun.h"
#include "dvdtitle/DvdTitleFacts.h"
#include "enginekit/StageLine.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// The ffmpeg this library runs: the remux of HandBrakeCLI's file, and the maker of the silent
// frames the title's copy puts where a sound has none.
inline constexpr const char *kDvd2MkvFFmpeg = "/usr/bin/ffmpeg";

// A DVD title as the other roads read it, for HandBrakeCLI: HandBrakeCLI's own DVD reader follows
// the disc's records, which end a title where a clock starts again inside a cell (a title of two
// programmes joined after they were made came out half, and was called done). The title's copy
// (companions/dvdtitle, the program HVDVDTitleCopy) is every cell of the title in play order on
// one clock, which HandBrakeCLI reads as one program stream; it is written into a file, since
// HandBrakeCLI reads its input more than once. Its facts give the tracks' languages and a copy of
// the title set's information file (the subtitles' colours), and the copy tells where each
// chapter starts.
struct TitleCopyInput
{
    bool done = false;
    bool stopped = false;
    std::string why;                  // when neither done nor stopped: the user's words
    DvdTitleFacts facts;
    std::vector<double> chapterStarts;   // seconds of the title
    std::string copyPath;
    std::string titleSetInfo;            // a copy of the title set's information file
    // The copy, reading every pack, found no restart of the clock and no silent stretch of a sound
    // that the title's facts did not hold, and put no silence into a sound's gap, before its
    // start or after its end (those a reader of the records alone would get wrong: HandBrakeCLI
    // drops pictures where a sound it takes has none).
    bool foundNothingNew = false;
};

class TitleCopyReader
{
public:
    // The title's facts (known, else why or stopped), copying the title set's information file
    // into folder.
    TitleCopyInput readFacts(const std::string &program, const std::string &device, int title,
                             const std::string &folder, const std::function<void(const std::string &)> &log);
    // Then its copy into folder, from its start until second untilSeconds (0: its end), into
    // input; growing is called now and then while the copy grows (a sign of work before any
    // output).
    void copy(const std::string &program, const std::string &device, int title, double untilSeconds,
              const std::string &folder, const std::function<void()> &growing,
              const std::function<void(const std::string &)> &log, TitleCopyInput &input);
    // Thread-safe: ends the reading, and keeps any part of it from starting.
    void stop();

private:
    std::atomic<bool> m_stopped{false};
    DvdFactsReader m_facts;
    StageLine m_line;
};
