/*
 * Passes log lines and progress out to the registered callbacks, and carries a stop in to whatever
 * is running. One mutex guards the callbacks and the pointers to the current reader and process.
 * Those pointers are borrowed, so watchReading(nullptr) and endWatched must come before their
 * objects go away. A stop request stays set until endWatched or stoppedStatus clears it, so it
 * also reaches work that starts after it.
 */
#include "libdvd2mkv/BackupChannel.h"

#include "libdvd2mkv/TitleCopyInput.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <mutex>

namespace dvd2mkv {
namespace {
std::mutex lock;
HBInfoCallback infoCallback = nullptr;
HBLogCallback logCallback = nullptr;
EngineProcess *running = nullptr;
TitleCopyReader *reading = nullptr;
std::atomic<bool> stopAsked{false};

// SIGINT lets HandBrakeCLI close its file properly; SIGTERM can leave it unplayable.
const EngineProcess::StopPlan kStopPlan{"", SIGINT, 5000};
} // namespace

void setInfoCallback(HBInfoCallback callback)
{
    std::lock_guard<std::mutex> guard(lock);
    infoCallback = callback;
}

void setLogCallback(HBLogCallback callback)
{
    std::lock_guard<std::mutex> guard(lock);
    logCallback = callback;
}

void tell(const std::string &line)
{
    // The callback is copied under the lock and called outside it, since one that called back into
    // this channel would otherwise deadlock on the mutex.
    HBLogCallback log;
    {
        std::lock_guard<std::mutex> guard(lock);
        log = logCallback;
    }
    if (log)
        log(line.c_str());
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void logLine(const std::string &line)
{
    tell("dvd2mkv: " + line);
}

void report(int state, const HandBrakeWorkState &w, int lengthSeconds)
{
    HBInfoCallback cb;
    {
        std::lock_guard<std::mutex> guard(lock);
        cb = infoCallback;
    }
    if (!cb)
        return;
    // An unknown or negative length is reported as 0; 3725 seconds go out as 1, 2 and 5.
    const int length = std::max(0, lengthSeconds);
    cb(state, w.pass, float(w.progress), float(w.rate), float(w.rateAvg), w.etaHours, w.etaMinutes, w.etaSeconds,
       length / 3600, length / 60 % 60, length % 60);
}

void requestStop()
{
    std::lock_guard<std::mutex> guard(lock);
    // Set under the lock that startWatched holds: either the process is already registered and is
    // stopped here, or its start sees the flag.
    stopAsked = true;
    if (reading)
        reading->stop();
    if (running)
        running->requestStop(kStopPlan);
}

bool stopWanted()
{
    return stopAsked.load();
}

int stoppedStatus()
{
    stopAsked = false;
    logLine("stopped before the end of the backup");
    return kStoppedStatus;
}

void watchReading(TitleCopyReader *reader)
{
    std::lock_guard<std::mutex> guard(lock);
    reading = reader;
    if (reader && stopAsked.load())
        reader->stop();
}

bool startWatched(EngineProcess &process, const std::string &program, const std::vector<std::string> &command,
                  const std::vector<std::string> &environment, const std::atomic<bool> *givenUp)
{
    // Held across the start and the registration, so no stop can fall between them and miss the
    // new process.
    std::lock_guard<std::mutex> guard(lock);
    if (!process.start(program, command, {}, false, environment))
        return false;
    running = &process;
    if (stopAsked.load() || (givenUp && givenUp->load()))
        process.requestStop(kStopPlan);
    return true;
}

bool endWatched(const EngineProcess &process)
{
    // The flag alone would miss a run given up, which is stopped without setting it. Both are read
    // before the flag is cleared below.
    const bool stopped = process.stopRequested() || stopAsked.load();
    std::lock_guard<std::mutex> guard(lock);
    running = nullptr;
    stopAsked = false;
    return stopped;
}

void giveUpRunning(const std::function<void()> &giveUp)
{
    std::lock_guard<std::mutex> guard(lock);
    // Runs with the lock held, so giveUp must not call back into functions here that take it.
    giveUp();
    if (running)
        running->requestStop(kStopPlan);
}

} // namespace dvd2mkv
