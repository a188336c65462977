#pragma once

#include <QString>

#include <functional>

#include <sys/types.h>

// Keeps a process that was killed from ending for as long as a test wants: the process stands at
// its end, killed but still running, as a killed process does on a busy machine until it is given
// a processor (which may be seconds there, and a moment on an idle one). So a test sees for
// certain whether what ends a process group waits until nothing of the group runs, or returns
// while a member still runs.
//
// It traces the process (ptrace, stopping it at its exit); every call must come from the thread
// that made the object.
namespace testsupport {
class ExitHold
{
public:
    // Begins to watch pid, a process of this user that this process may trace; isReady() false,
    // with why(), when that cannot be done.
    explicit ExitHold(pid_t pid);
    // Lets the process go, wherever it stands.
    ~ExitHold();
    ExitHold(const ExitHold &) = delete;
    ExitHold &operator=(const ExitHold &) = delete;

    bool isReady() const { return m_why.isEmpty(); }
    const QString &why() const { return m_why; }

    // Waits (a minute at most) until the process was killed and is held at its end; false, with
    // why(), when it ended otherwise or was not killed (this system does not stop a killed process
    // for its tracer, or the test never killed it).
    bool waitUntilHeld();
    // Lets the held process end.
    void release();

private:
    pid_t m_pid;
    bool m_attached = false;
    bool m_held = false;
    QString m_why;
};

// What endHoldingAMember saw.
struct HeldGroupEnd
{
    QString notTried;                // why no member could be held (tracing refused here): nothing was seen
    bool returnedWhileHeld = false;  // the end returned while a member of the group still ran
    pid_t group = 0;                 // the group's leader, 0 when run started none
};

// Runs run on a thread of its own, which starts a program in a process group of its own that
// holds another process besides its leader, tells its leader's id through started, and ends it
// as the program does (the program's objects live on that thread). Meanwhile the other process
// is held at its end, once the end has killed it, for a second and a half: an end that waits
// until nothing of the group runs has not returned by then.
HeldGroupEnd endHoldingAMember(const std::function<void(const std::function<void(pid_t leader)> &started)> &run);
} // namespace testsupport
