#pragma once

#include "enginekit/EngineProcess.h"

#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Engines that run at once in a line, each reading what the one before it writes into a FIFO: the
// copy of a DVD title, ffmpeg handing it on, mencoder encoding it, ffmpeg finishing the container.
// Every FIFO is held open on both sides while the line runs (see FifoHold), so no engine's end
// reaches another through a FIFO by itself; the line decides what each end means:
//  - an engine that ended well has written all it had: the next one reads what it wrote, then its end;
//  - an engine that ended well before the ones before it had written all needs no more: they are
//    ended (their part was read as far as it was wanted), which is no failure;
//  - the first engine that failed (its status, or a signal that the line did not send) is the
//    line's failure: every other engine is ended, and its own words tell why.
// A stop ends them all. Nothing the line starts outlives it.
//
// Standard library and POSIX only: the companions build it.
class StageLine
{
public:
    struct Stage
    {
        std::string name;                     // how lines and reasons name it ("ffmpeg")
        std::string program;                  // the path started
        std::vector<std::string> args;        // args[0] is the program word it sees
        std::string writes;                   // the FIFO the next stage reads; empty for the last
        EngineProcess::StopPlan stop{std::string(), SIGTERM, 600};
        std::function<void(std::string_view)> onStdout;
        std::function<void(std::string_view)> onStderr;
    };
    struct End
    {
        int status = -1;         // as EngineProcess::wait tells it; -1 also when it never started
        bool endedByLine = false;   // ended by the line (a stop, another's failure, no more wanted)
        std::string startError;  // why it could not be started, when it could not
    };
    enum Outcome { Done = -1, Stopped = -2 };

    StageLine() = default;
    StageLine(const StageLine &) = delete;
    StageLine &operator=(const StageLine &) = delete;

    // Runs the stages until every one has ended; their FIFOs must exist. Returns Done, Stopped, or
    // the index of the stage that failed first; ends() then tells how each ended.
    int run(const std::vector<Stage> &stages);
    const std::vector<End> &ends() const { return m_ends; }
    // The stage whose end made the line end the others: the first that failed, or one that ended
    // well while those it read from still ran (it wanted no more of them); -1 when every stage came
    // to its own end.
    int endedOthers() const { return m_endedOthers; }

    // Thread-safe, also before run() and after it: ends every stage, and keeps any from starting.
    void stop();

private:
    struct Running;
    void ended(std::size_t index, int status);
    // True when it ended any.
    bool endOthers(std::size_t except, bool upstreamOnly);

    std::mutex m_lock;
    bool m_stopped = false;
    int m_failed = Done;
    int m_endedOthers = -1;
    std::vector<End> m_ends;
    std::vector<std::shared_ptr<Running>> m_running;
    std::vector<EngineProcess::StopPlan> m_stops;
};
