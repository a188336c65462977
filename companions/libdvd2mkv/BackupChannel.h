#pragma once

#include "enginekit/DVD2MKVLibrary.h"
#include "enginekit/EngineProcess.h"
#include "libdvd2mkv/HandBrakeJsonStream.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

class TitleCopyReader;

// The companion's channel to the program that loaded it: the callbacks it registered and the stop
// it asks for, which reaches the title's reading or the engine that runs at that moment. One job
// runs at a time.
namespace dvd2mkv {

// The pass's status when the user stopped it.
inline constexpr int kStoppedStatus = 255;

void setInfoCallback(HBInfoCallback callback);
void setLogCallback(HBLogCallback callback);

// One line for the program's log; on standard error while no one registered a log callback.
void tell(const std::string &line);
// A line of the companion's own.
void logLine(const std::string &line);
// The job's state and figures, with the length (seconds) of what is being written.
void report(int state, const HandBrakeWorkState &work, int lengthSeconds);

// Ends the title's reading and the engine that run, and keeps the next from starting.
void requestStop();
bool stopWanted();
// Tells that the pass stopped, the stop forgotten: the pass's status.
int stoppedStatus();

// The title's reading that a stop ends while it runs; nullptr once it has ended. One asked for
// before stops it at once.
void watchReading(TitleCopyReader *reader);

// Starts process as a stop reaches it: one asked for before (or a run given up) stops it at once.
// False when it did not start (its errorText says why).
bool startWatched(EngineProcess &process, const std::string &program, const std::vector<std::string> &command,
                  const std::vector<std::string> &environment = {}, const std::atomic<bool> *givenUp = nullptr);
// After process's wait: whether it was stopped. The stop asked for ends with it.
bool endWatched(const EngineProcess &process);
// Marks a run given up (giveUp) and stops the engine that runs, as one step: a run that starts
// beside it is stopped, or never starts.
void giveUpRunning(const std::function<void()> &giveUp);

} // namespace dvd2mkv
