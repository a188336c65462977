/*
 * Runs each engine on a thread of its own and lets the way one ends decide what becomes of the
 * rest. run() opens the FIFO holds, starts the threads and joins them; each thread waits for its
 * engine and reports to ended(), which calls endOthers() when other stages should finish. The
 * stages' state is shared under m_lock, which is let go while waiting for an engine or helping
 * another out of a FIFO.
 */
#include "enginekit/StageLine.h"

#include "enginekit/FifoRelease.h"

#include <thread>

#include <fcntl.h>

// Shared by pointer, so that ended() can keep using another stage's end after it lets the lock go.
struct StageLine::Running
{
    EngineProcess process;
    bool started = false;
    bool done = false;            // its end is known
    EngineEnd end;                // set once its end is known, for a thread that lets it go
    std::unique_ptr<FifoHold> hold;   // of the FIFO it writes
    std::string writes;
};

int StageLine::run(const std::vector<Stage> &stages)
{
    {
        // m_stopped is not reset here, so a stop() made before run() still keeps the engines from
        // starting.
        std::lock_guard<std::mutex> lock(m_lock);
        m_failed = Done;
        m_endedOthers = -1;
        m_ends.assign(stages.size(), End{});
        m_running.clear();
        m_stops.clear();
        for (const Stage &stage : stages) {
            auto running = std::make_shared<Running>();
            running->writes = stage.writes;
            if (!stage.writes.empty())
                running->hold = std::make_unique<FifoHold>(stage.writes);
            m_running.push_back(running);
            m_stops.push_back(stage.stop);
        }
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (m_running[i]->hold && !m_running[i]->hold->isHeld()) {
                m_ends[i].startError = "the FIFO " + stages[i].writes + " cannot be opened";
                m_failed = int(i);
            }
        }
        if (m_failed != Done)
            return m_failed;
    }
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        threads.emplace_back([this, i, &stages] {
            const Stage &stage = stages[i];
            Running &running = *m_running[i];
            bool start = false;
            {
                // Checking and starting under one lock leaves no gap: a stop or a failure either
                // comes first and prevents the start, or finds the engine started and asks it to
                // stop.
                std::lock_guard<std::mutex> lock(m_lock);
                start = !m_stopped && m_failed == Done;
                if (start && running.process.start(stage.program, stage.args))
                    running.started = true;
                else if (start)
                    m_ends[i].startError = running.process.errorText();
                else
                    m_ends[i].endedByLine = true;
            }
            // An engine that could not be started reports -1, which ended() treats like any other
            // failing status.
            const int status = running.started ? running.process.wait(stage.onStdout, stage.onStderr) : -1;
            ended(i, status);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    std::lock_guard<std::mutex> lock(m_lock);
    for (const std::shared_ptr<Running> &running : m_running)
        if (running->hold)
            running->hold->release();
    return m_stopped ? Stopped : m_failed;
}

void StageLine::ended(std::size_t index, int status)
{
    std::string letReaderGo;   // the FIFO whose reader must still come to its end
    std::shared_ptr<Running> reader;
    std::vector<std::pair<std::string, std::shared_ptr<Running>>> letWritersGo;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        Running &running = *m_running[index];
        running.done = true;
        m_ends[index].status = status;
        // Only the first failure counts: ends that the line brought about, or that follow a stop
        // or a failure, are merely recorded.
        if (!m_ends[index].endedByLine && !m_stopped && m_failed == Done) {
            bool endedAny = false;
            if (status == 0) {
                // What it wrote is all there is: its reader reads that, then its end.
                if (running.hold) {
                    running.hold->endWriting();
                    letReaderGo = running.writes;
                    if (index + 1 < m_running.size())
                        reader = m_running[index + 1];
                }
                // Later stages still have input to read: when the third of four ends well, the
                // first two are ended and the fourth reads on.
                endedAny = endOthers(index, true);
            } else {
                m_failed = int(index);
                endOthers(index, false);
            }
            // The first cause is kept; a failure is one even when no other stage was left to end.
            if (m_endedOthers < 0 && (endedAny || status != 0))
                m_endedOthers = int(index);
        }
        // Those it no longer reads from may be waiting to open their FIFO: let them go.
        for (std::size_t j = 0; j < index; ++j)
            if (!m_running[j]->done && m_ends[j].endedByLine)
                letWritersGo.emplace_back(m_running[j]->writes, m_running[j]);
    }
    // Done without the lock, as the stages let go below need it in their own ended() before they
    // can set their end.
    m_running[index]->end.set();
    if (!letReaderGo.empty() && reader)
        releaseUntil(letReaderGo, O_WRONLY, reader->end);
    for (auto &[path, writer] : letWritersGo)
        if (!path.empty())
            releaseUntil(path, O_RDONLY, writer->end);
}

// The caller must hold m_lock.
bool StageLine::endOthers(std::size_t except, bool upstreamOnly)
{
    bool endedAny = false;
    const std::size_t last = upstreamOnly ? except : m_running.size();
    for (std::size_t j = 0; j < last; ++j) {
        if (j == except || m_running[j]->done || m_ends[j].endedByLine)
            continue;
        endedAny = true;
        // Marks the coming status as the line's doing, so that ended() does not take it for a
        // failure.
        m_ends[j].endedByLine = true;
        // Its writes then fail, and its reads end.
        if (m_running[j]->hold)
            m_running[j]->hold->release();
        if (j > 0 && m_running[j - 1]->hold)
            m_running[j - 1]->hold->release();
        if (m_running[j]->started)
            m_running[j]->process.requestStop(m_stops[j]);
    }
    return endedAny;
}

void StageLine::stop()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // From here on ended() takes no status for a failure, and once the threads are joined run()
    // gives Stopped even when a stage had failed before.
    m_stopped = true;
    for (std::size_t j = 0; j < m_running.size(); ++j) {
        if (m_running[j]->hold)
            m_running[j]->hold->release();
        if (m_running[j]->started && !m_running[j]->done)
            m_running[j]->process.requestStop(m_stops[j]);
    }
}
