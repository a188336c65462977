/*
 * Stops a process at its exit through ptrace, and uses that to see whether code that ends a
 * process group returns too early. ExitHold seizes a process, waits for its exit stop and detaches
 * to let it finish; m_attached and m_held record how far that has come. endHoldingAMember() runs
 * the ending on a second thread, while the calling thread, which does the tracing, first seizes a
 * group member, then lets the ending begin and watches whether it returns during the hold.
 */
#include "support/exithold.h"

#include "support/process.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <sys/ptrace.h>
#include <sys/wait.h>

namespace testsupport {

namespace {
constexpr auto kLongestWait = std::chrono::seconds(60);

// Call it straight after the failed call, before something else changes errno.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// The next stop or end of the traced pid, a minute at most; false when none came.
bool nextEvent(pid_t pid, int &status)
{
    const auto end = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        // WNOHANG keeps the deadline in force, as a blocking wait could outlast it; 0 means no
        // event yet, so the loop sleeps 5 ms and asks again.
        const pid_t got = ::waitpid(pid, &status, __WALL | WNOHANG);
        if (got == pid)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
} // namespace

ExitHold::ExitHold(pid_t pid) : m_pid(pid)
{
    // Seized, the process runs on as before; it stops only at its exit.
    if (::ptrace(PTRACE_SEIZE, pid, nullptr, reinterpret_cast<void *>(long(PTRACE_O_TRACEEXIT))) != 0)
        m_why = systemError("the process cannot be traced");
    else
        m_attached = true;
}

ExitHold::~ExitHold()
{
    if (!m_attached)
        return;
    if (!m_held) {
        // A process is let go only from a stop of its tracer's.
        int status = 0;
        if (::ptrace(PTRACE_INTERRUPT, m_pid, nullptr, nullptr) != 0 || !nextEvent(m_pid, status)
            || WIFEXITED(status) || WIFSIGNALED(status))
            return;
    }
    ::ptrace(PTRACE_DETACH, m_pid, nullptr, nullptr);
}

bool ExitHold::waitUntilHeld()
{
    if (!m_attached)
        return false;
    for (;;) {
        int status = 0;
        if (!nextEvent(m_pid, status)) {
            m_why = QStringLiteral("the process was not killed");
            return false;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            // Nothing is left to detach, so the destructor must not try.
            m_attached = false;
            m_why = QStringLiteral("the process ended without stopping at its end for its tracer");
            return false;
        }
        if (!WIFSTOPPED(status))
            continue;
        // The kernel puts the ptrace event number above the low 16 bits: an exit stop gives status
        // 0x6057f, and 0x6057f >> 16 is 6, PTRACE_EVENT_EXIT. A plain signal stop gives 0.
        const int event = status >> 16;
        if (event == PTRACE_EVENT_EXIT) {
            m_held = true;
            return true;
        }
        // A signal on its way to the process (one it ignores, say) goes on to it; other stops
        // are let go.
        const int signal = event == 0 ? WSTOPSIG(status) : 0;
        ::ptrace(PTRACE_CONT, m_pid, nullptr, reinterpret_cast<void *>(long(signal)));
    }
}

void ExitHold::release()
{
    if (!m_attached || !m_held)
        return;
    ::ptrace(PTRACE_DETACH, m_pid, nullptr, nullptr);
    // With the flags cleared, a second release() and the destructor do nothing.
    m_attached = false;
    m_held = false;
}

HeldGroupEnd endHoldingAMember(const std::function<void(const std::function<void(pid_t)> &)> &run)
{
    HeldGroupEnd seen;
    std::mutex lock;
    std::condition_variable changed;
    bool leaderKnown = false, watching = false;
    std::atomic<bool> returned{false};
    std::thread ender([&] {
        const auto started = [&](pid_t leader) {
            std::unique_lock<std::mutex> guard(lock);
            seen.group = leader;
            leaderKnown = true;
            changed.notify_all();
            // The end begins once the other process is watched (or cannot be).
            changed.wait(guard, [&] { return watching; });
        };
        run(started);
        returned = true;
        std::lock_guard<std::mutex> guard(lock);
        // Set here too, since a run that never calls started would leave the calling thread
        // waiting forever.
        leaderKnown = true;
        changed.notify_all();
    });
    const auto letTheEndBegin = [&] {
        std::lock_guard<std::mutex> guard(lock);
        watching = true;
        changed.notify_all();
    };
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return leaderKnown; });
    }
    pid_t member = 0;
    if (seen.group > 0) {
        waitFor([&] {
            for (const qint64 pid : runningProcessesOfGroup(seen.group))
                if (pid != seen.group)
                    member = pid_t(pid);
            return member > 0;
        });
    }
    if (member <= 0) {
        seen.notTried = QStringLiteral("the program started no group with another process");
        // The other thread may still be waiting inside started, so a join before this would never
        // finish.
        letTheEndBegin();
        ender.join();
        return seen;
    }
    // Seized before the ending may start; otherwise the member could be gone before it is traced.
    ExitHold hold(member);
    letTheEndBegin();
    if (hold.isReady() && hold.waitUntilHeld()) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (!returned.load() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Read before release(), since afterwards an end that waits for the whole group may
        // rightly return. The release in turn must precede join(), because such an end does not
        // return while the member is held.
        seen.returnedWhileHeld = returned.load();
        hold.release();
    } else {
        seen.notTried = hold.why();
    }
    ender.join();
    return seen;
}

} // namespace testsupport
