#include "enginekit/EngineProcess.h"

#include "enginekit/ChildEnd.h"
#include "enginekit/ChildStart.h"
#include "enginekit/GroupEnd.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes text to a pipe whose reader may be gone. Such a write raises SIGPIPE, which would end
// this process (the program, or whatever loaded a companion) unless something ignores it: the
// signal is blocked in this thread for the write, and one the write raised is taken before the
// mask is restored.
void writeIgnoringClosedReader(int fd, const std::string &text)
{
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EPIPE) {
        sigset_t pending;
        sigemptyset(&pending);
        if (::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
            const timespec now{0, 0};
            ::sigtimedwait(&pipeSignal, nullptr, &now);
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

long long nowMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// How long the pipes are still read once the child has ended: its last words are in them already,
// and whatever still holds them open is a process of its group that would keep them so for ever.
constexpr long long kDrainMilliseconds = 500;

// Sends sig to the child's process group (to the child alone should it have none). Only while
// the child is not yet collected: until then its id cannot be handed out again, nor can the
// group's, which only the child can have made.
void signalGroup(pid_t child, int sig)
{
    if (::kill(-child, sig) != 0)
        ::kill(child, sig);
}

// Whether the child has ended, without collecting it. Gone: it cannot be waited for at all (it
// was collected elsewhere), so its id may already be another process's.
enum class ChildState { Running, Ended, Gone };

ChildState childState(pid_t child)
{
    siginfo_t info{};
    for (;;) {
        if (::waitid(P_PID, id_t(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0)
            return info.si_pid == child ? ChildState::Ended : ChildState::Running;
        if (errno != EINTR)
            return ChildState::Gone;
    }
}

// A descriptor that becomes readable when the child ends, or -1 where the kernel has none.
int processDescriptor(pid_t child)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, child, 0));
#else
    (void)child;
    return -1;
#endif
}

} // namespace

EngineProcess::~EngineProcess()
{
    // A process still running here was never waited for: end it rather than leave it behind.
    const pid_t child = m_pid.load();
    if (child > 0) {
        signalGroup(child, SIGKILL);
        waitForGroupToEnd(child, kGroupEndMilliseconds);
        waitForChild(child, true);
    }
    closeStdin();
    closeFd(m_stdout);
    closeFd(m_stderr);
    closeFd(m_exit);
}

bool EngineProcess::start(const std::string &program, const std::vector<std::string> &args,
                          const std::string &workingDirectory, bool wantStdin,
                          const std::vector<std::string> &environment)
{
    m_errorText.clear();
    m_program = program;
    m_stopRequested = false;
    m_stopStep = 0;

    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    if ((wantStdin && ::pipe2(in, O_CLOEXEC) != 0) || ::pipe2(out, O_CLOEXEC) != 0
        || ::pipe2(err, O_CLOEXEC) != 0) {
        m_errorText = std::string("cannot make pipes: ") + std::strerror(errno);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            if (fd >= 0)
                ::close(fd);
        return false;
    }
    const int devNull = wantStdin ? -1 : ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    ChildStartPlan plan;
    plan.program = program;
    plan.args = args;
    plan.environment = environment;
    plan.workingDirectory = workingDirectory;
    plan.input = wantStdin ? in[0] : devNull;
    plan.output = out[1];
    plan.errors = err[1];
    plan.ownGroup = true;
    const pid_t child = startChild(plan, m_errorText);
    if (child < 0) {
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1], devNull})
            if (fd >= 0)
                ::close(fd);
        return false;
    }

    if (devNull >= 0)
        ::close(devNull);
    ::close(out[1]);
    ::close(err[1]);
    if (wantStdin) {
        ::close(in[0]);
        m_stdin = in[1];
    }
    m_stdout = out[0];
    m_stderr = err[0];
    m_exit = processDescriptor(child);
    m_pid = child;
    return true;
}

void EngineProcess::closeStdin()
{
    std::lock_guard<std::mutex> lock(m_stopLock);
    closeFd(m_stdin);
}

void EngineProcess::requestStop(const StopPlan &plan)
{
    std::lock_guard<std::mutex> lock(m_stopLock);
    const pid_t child = m_pid.load();
    if (child <= 0 || m_stopRequested.load())
        return;
    m_plan = plan;
    m_stopStep = 0;
    m_stopRequested = true;
    if (!plan.stdinText.empty() && m_stdin >= 0) {
        // The child may already have closed its end: a failed write only moves to the signals.
        writeIgnoringClosedReader(m_stdin, plan.stdinText);
    }
    if (plan.firstSignal > 0)
        signalGroup(child, plan.firstSignal);
    m_nextStepAt = nowMilliseconds() + plan.graceMilliseconds;
}

int EngineProcess::wait(const std::function<void(std::string_view)> &onStdout,
                        const std::function<void(std::string_view)> &onStderr)
{
    const pid_t child = m_pid.load();
    if (child <= 0)
        return -1;

    char buffer[16384];
    ChildState state = ChildState::Running;
    long long drainEndsAt = 0;
    for (;;) {
        pollfd fds[3];
        int n = 0;
        if (m_stdout >= 0)
            fds[n++] = {m_stdout, POLLIN, 0};
        if (m_stderr >= 0)
            fds[n++] = {m_stderr, POLLIN, 0};
        const int pipes = n;
        // The child's end is seen the moment it comes, not at the next look.
        if (m_exit >= 0 && state == ChildState::Running)
            fds[n++] = {m_exit, POLLIN, 0};
        if (n > 0) {
            const int ready = ::poll(fds, nfds_t(n), 100);
            if (ready < 0 && errno != EINTR)
                break;
            for (int i = 0; i < pipes && ready > 0; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
                const bool isOut = fds[i].fd == m_stdout;
                if (got > 0) {
                    const auto &sink = isOut ? onStdout : onStderr;
                    if (sink)
                        sink(std::string_view(buffer, size_t(got)));
                } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                    closeFd(isOut ? m_stdout : m_stderr);
                }
            }
        } else {
            ::usleep(10 * 1000);
        }

        if (state == ChildState::Running && m_stopRequested.load()) {
            std::lock_guard<std::mutex> lock(m_stopLock);
            if (nowMilliseconds() >= m_nextStepAt && m_stopStep < 2) {
                const int sig = (m_stopStep == 0 && m_plan.firstSignal != SIGINT) ? SIGINT : SIGKILL;
                signalGroup(child, sig);
                m_stopStep = sig == SIGKILL ? 2 : 1;
                m_nextStepAt = nowMilliseconds() + m_plan.graceMilliseconds;
            }
        }

        if (state == ChildState::Running) {
            state = childState(child);
            drainEndsAt = nowMilliseconds() + kDrainMilliseconds;
        }
        if (state != ChildState::Running && ((m_stdout < 0 && m_stderr < 0) || nowMilliseconds() >= drainEndsAt))
            break;
    }
    ChildEnd end;
    bool killedGroup = false;
    {
        std::lock_guard<std::mutex> lock(m_stopLock);
        // What is left of the group of an ended child that was asked to stop, or that holds its
        // pipes still, is the child's own doing: it ends here, while the child's id (the group's)
        // is not yet collected and so not another's.
        if (state == ChildState::Ended && (m_stopRequested.load() || m_stdout >= 0 || m_stderr >= 0)) {
            signalGroup(child, SIGKILL);
            killedGroup = true;
        }
        // Once it has ended no stop may signal the group: its id is about to be let go.
        if (state != ChildState::Running)
            m_pid = -1;
    }
    // The run ends only once nothing of the group runs: SIGKILL is only queued, and on a busy
    // machine a member may run on for a while. The child, not yet collected, keeps the group's id
    // from being handed out meanwhile.
    m_groupLeftText.clear();
    if (killedGroup && !waitForGroupToEnd(child, kGroupEndMilliseconds))
        m_groupLeftText = m_program + ": a process of its group still ran "
                          + std::to_string(kGroupEndMilliseconds / 1000) + " s after it was killed";
    // Output pipes may still be open when poll failed; the child is waited for in any case.
    end = waitForChild(child, true);
    closeFd(m_stdout);
    closeFd(m_stderr);
    closeFd(m_exit);
    closeStdin();
    {
        std::lock_guard<std::mutex> lock(m_stopLock);
        m_pid = -1;
    }
    if (end.state == ChildEnd::Unknown) {
        m_errorText = m_program + ": " + end.problem();
        return -1;
    }
    return end.status;
}
