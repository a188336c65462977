#pragma once

#include "DvdSoundKinds.h"
#include "DvdTitleFacts.h"

#include "enginekit/StageLine.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class EngineProcess;

// The companion program HVDVDTitleCopy as the companions run it: its facts of a title, read before
// a pass is planned, and the copy of a span of the title, the first stage of every line that
// reads one (enginekit/StageLine.h). A stop ends it at once, also in a read of the disc that
// hangs; nothing waits for it longer than the group's end.

// The program in the companions' folder (where the calling companion lies).
std::string dvdTitleCopyProgram(const std::string &companionFolder);

// The folder of the companion library this code is linked into (each links it whole): the title
// copy lies beside it.
std::string dvdCompanionLibraryFolder();

// A span of a title to copy into a FIFO (see DvdTitleSpan.h): seconds of the title, margins
// included; until 0 for the title's end.
struct DvdCopyRequest
{
    std::string device;
    int title = 0;
    double fromSeconds = 0;
    double untilSeconds = 0;
    std::vector<int> announce;   // sub-picture streams announced at the copy's start
    // Where the span starts (seconds of the copy's clock): the sub-picture of each announced
    // stream on screen there is put again there (DvdSubPictureCarry.h). 0: nowhere.
    double onScreenAt = 0;
    // The sound is copied after the copy, its frames laid end to end (DvdSoundTail.h); with
    // soundUntimed, by a writer that keeps no times of it (AVI), for which a silence is filled to
    // the nearer whole frame (DvdSoundGapFill::nearestWholeFrames).
    bool soundEndToEnd = false;
    bool soundUntimed = false;
    // Not empty: the copy puts silent frames where an AC-3 or MPEG audio stream has no sound for a
    // frame or more (DvdSoundGapFill.h), the AC-3 ones made by this ffmpeg.
    std::string silenceMaker;
    // With silenceMaker: silence before each stream's first frame and after its last too, where
    // the copy shows pictures.
    bool silenceAtEnds = false;
    // With silenceMaker: silence only where a stream falls silent within the copy, as its pictures
    // go, and none after its last frame at the copy's end: a reader that decodes the sound pads
    // its end itself (a silent frame there cost every pass a run of ffmpeg to make it).
    bool silenceWithin = false;
    // With silenceMaker: where a sound stream's first frame lies (seconds of the title), as the
    // title's facts found it where its reading does not tell (the reading walks only the title's
    // first units): a sound that starts later in the copy is announced at its start all the same.
    std::vector<DvdSoundStart> soundStarts;
    // With silenceMaker, not -1: the sound stream (the players' id) that starts after the copy's
    // start has silent frames ahead of it from the copy's start on, in its frames' step, not
    // two, for a writer that lays the frames end to end from the first it reads (AVI); the step of
    // its first frame from the span's start, at silenceAheadFirst (seconds of the copy's clock).
    int silenceAheadId = -1;
    double silenceAheadFirst = 0;
    // Not empty: where each chapter starts is written there once the copy is done (seconds of the
    // title, one a line).
    std::string chaptersPath;
    std::string copyPath;
};

// Reads the facts of a title and of the span from second start (DvdTitleFacts); the title set's
// information file is copied to ifoCopy when given. A program that crashed, got nothing from the
// disc for the stall limit (a read that hangs) or could not start gives facts that say why the
// title is unreadable.
class DvdFactsReader
{
public:
    // A drive gives a sector within seconds, or retries it for tens of seconds and fails it: a read
    // that waits a minute hangs.
    static constexpr std::chrono::milliseconds kStallLimit{60000};

    explicit DvdFactsReader(std::chrono::milliseconds stallLimit = kStallLimit);

    // lookAhead: a sound silent where the span starts is looked for as far as the title goes (a
    // pass's facts).
    DvdTitleFacts read(const std::string &program, const std::string &device, int title, double start,
                       const std::string &ifoCopy, const std::function<void(const std::string &)> &log,
                       bool lookAhead = false);
    // Thread-safe: ends a read that runs, and any later one before it starts.
    void stop();
    bool stopped();

private:
    bool waitWhileReading(const EngineProcess &process, std::condition_variable &ended,
                          std::unique_lock<std::mutex> &lock, const bool &done) const;

    const std::chrono::milliseconds m_stallLimit;
    std::mutex m_lock;
    bool m_stopped = false;
    EngineProcess *m_running = nullptr;
};

// The copy program's words for the span (its first word the program's name).
std::vector<std::string> dvdCopyArguments(const DvdCopyRequest &request);

// The line's stage that copies the span: its standard output (the copy's end) goes to endText,
// its other lines to log.
StageLine::Stage dvdCopyStage(const std::string &program, const DvdCopyRequest &request, std::string *endText,
                              const std::function<void(const std::string &)> &log);

// Why the copy failed, as the user reads it ("title 2 cannot be read from the DVD: reading the
// title's data failed near sector 4711"), from its end text and status.
std::string dvdCopyFailureWords(int title, const std::string &endText, int status);
