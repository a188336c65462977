#include "core/platform/DNChildProcess.h"

#include "core/log/DNLogger.h"
#include "enginekit/ChildStart.h"
#include "enginekit/GroupEnd.h"
#include "enginekit/InheritedDescriptors.h"
#include "enginekit/ProcessStat.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include <sys/prctl.h>
#include <unistd.h>

void DNKeepOnlyStandardDescriptors(QProcess &process)
{
    // Runs in the child between its start and its exec: system calls only. In a group of its
    // own, the terminal's Ctrl-C no longer reaches it: it dies with its starter instead.
    process.setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::setpgid(0, 0);
        keepOnlyDescriptorsAcrossExec(nullptr, 0);
    });
}

void DNSignalChildGroup(pid_t child, int sig)
{
    if (child <= 0)
        return;
    // A group with the child's id is the child's own: only it can have made it.
    if (::kill(-child, sig) != 0)
        ::kill(child, sig);
}

void DNEndChildGroup(QProcess &process, int sig)
{
    if (process.state() != QProcess::NotRunning)
        DNSignalChildGroup(pid_t(process.processId()), sig);
}

bool DNWaitWhileWorking(QProcess &process, int idleMilliseconds)
{
    // Often enough to end an idle helper soon after its limit.
    constexpr int kLookMilliseconds = 250;
    QElapsedTimer idle;
    idle.start();
    long long worked = -1;
    while (!process.waitForFinished(std::min(kLookMilliseconds, idleMilliseconds))) {
        if (process.state() == QProcess::NotRunning)
            return false;
        const long long ticks = processorTicks(process.processId());
        if (ticks > worked) {
            worked = ticks;
            idle.restart();
        } else if (idle.elapsed() >= idleMilliseconds) {
            return false;
        }
    }
    return true;
}

bool DNWaitForChildGroupEnd(pid_t child)
{
    if (child <= 0 || waitForGroupToEnd(child, kGroupEndMilliseconds))
        return true;
    DNRoughLog(QStringLiteral("A process of the group of child %d still ran %d s after it was killed"), int(child),
               kGroupEndMilliseconds / 1000);
    return false;
}

void DNKillChildGroup(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    const pid_t child = pid_t(process.processId());
    DNSignalChildGroup(child, SIGKILL);
    process.waitForFinished(kGroupEndMilliseconds);
    // Collected, the process no longer holds its group's id: what is left of the group does.
    DNWaitForChildGroupEnd(child);
}

bool DNStartDetached(const QString &program, const QStringList &arguments, QString *why)
{
    // Qt's own detached start does not run a child process modifier.
    ChildStartPlan plan;
    plan.program = QFile::encodeName(program).toStdString();
    plan.args.push_back(plan.program);
    for (const QString &argument : arguments)
        plan.args.push_back(QFile::encodeName(argument).toStdString());
    plan.detached = true;
    std::string reason;
    if (startChild(plan, reason) >= 0)
        return true;
    if (why)
        *why = QString::fromLocal8Bit(reason.data(), qsizetype(reason.size()));
    return false;
}
