#pragma once

#include <atomic>
#include <functional>
#include <thread>

// A run on a thread of its own beside the pass, which the pass may give up: the run is handed a
// flag that says so, and what it returns is had once it ends.
template <typename End>
class ParallelRun
{
public:
    ParallelRun() = default;
    ParallelRun(const ParallelRun &) = delete;
    ParallelRun &operator=(const ParallelRun &) = delete;
    ~ParallelRun()
    {
        giveUp();
        finish();
    }
    void start(std::function<End(const std::atomic<bool> &givenUp)> run)
    {
        m_started = true;
        m_thread = std::thread([this, run = std::move(run)] { m_end = run(m_givenUp); });
    }
    bool started() const { return m_started; }
    void giveUp() { m_givenUp = true; }
    // Waits for the run's end.
    const End &finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_end;
    }

private:
    bool m_started = false;
    std::atomic<bool> m_givenUp{false};
    End m_end;
    std::thread m_thread;
};
