/*
 * Runs programs to their end under a time limit, and finds or ends processes by scanning /proc. A
 * run goes through runToItsEnd, and ffprobe questions pass through readOnce first, so a repeated
 * one may start no process at all. The functions that search by name or by group hand
 * forEachProcess a visitor. What they return is a snapshot: a listed process may have ended by the
 * time the caller uses its id.
 */
#include "support/process.h"

#include "support/readings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace testsupport {
namespace {
// timeoutMs counts only from when the program has started; the start itself has QProcess's own
// default limit. A program that cannot be started returns with both flags false and exitCode -1.
ProcessResult runToItsEnd(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ProcessResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A program that asks something on its input reads end of file instead of waiting until the
    // timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    result.started = process.waitForStarted();
    if (!result.started)
        return result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        // Waits for the killed process to be collected, so that what it printed before can still
        // be read below. finished stays false, which is how a caller tells a timeout from a crash.
        process.waitForFinished();
    }
    result.output = process.readAll();
    // exitCode() means something only after a normal exit; a process ended by a signal, the kill
    // above included, gives -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}
} // namespace

ProcessResult runProcess(const QString &program, const QStringList &arguments, int timeoutMs)
{
    // ffprobe only reads its file (its last word): ask it each question once.
    if (program != QLatin1String("ffprobe") || arguments.isEmpty())
        return runToItsEnd(program, arguments, timeoutMs);
    ProcessResult failed;
    // The last argument is the source and everything before it the question: ffprobe -show_streams
    // a.vob gives the words "ffprobe", "-show_streams" and the source "a.vob". An option placed
    // after the file would be taken for the source.
    const std::optional<QByteArray> output =
        readOnce(QStringList{program} + arguments.mid(0, arguments.size() - 1), arguments.last(), [&]() {
            const ProcessResult result = runToItsEnd(program, arguments, timeoutMs);
            if (result.finished && result.exitCode == 0)
                return std::optional<QByteArray>(result.output);
            // readOnce can only answer "nothing" for a failure, so the exit code and output leave
            // the lambda through this variable.
            failed = result;
            return std::optional<QByteArray>();
        });
    // A kept answer has no process behind it, so its result is filled in as a success; only output
    // of runs that ended with 0 gets here from the lambda.
    return output ? ProcessResult{true, true, 0, *output} : failed;
}

namespace {
// Hands each process's id, command name and the fields of /proc/<id>/stat after the name (state,
// parent's id, group's id, ...) to visit.
void forEachProcess(const std::function<void(qint64, const QString &, const QList<QByteArray> &)> &visit)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process may end between the listing and this open; it is then passed over.
        if (!numeric || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // A command name may itself hold spaces and parentheses, so it reaches from the first "("
        // to the last ")". From "42 (a) b) S 1 42" the name is "a) b" and the fields are "S", "1",
        // "42".
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        visit(pid, QString::fromLocal8Bit(line.mid(open + 1, close - open - 1)), line.mid(close + 2).split(' '));
    }
}

// Whether SIGKILL waits for process pid: the kernel ends it as soon as it leaves the wait it is in.
bool killPending(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigPnd:") && !line.startsWith("ShdPnd:"))
            continue;
        bool ok = false;
        // The mask is hexadecimal, with signal n at bit n - 1: SIGKILL is 9, so its bit is 0x100.
        // Both labels are 7 characters long, hence mid(7).
        const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        if (ok && (mask & (quint64(1) << (SIGKILL - 1))))
            return true;
    }
    return false;
}
} // namespace

// Collects every process before looking for ancestors, since a parent may be listed after its
// child. With this process 100, a shell 120 below it and an engine 130 below that, the walk from
// 130 goes 120, 100 and finds it. A process whose parent has ended hangs below another one and may
// no longer be found. The order of the result is unspecified.
QList<qint64> descendantProcesses(const QString &name)
{
    QHash<qint64, qint64> parentOf;
    QHash<qint64, QString> nameOf;
    forEachProcess([&](qint64 pid, const QString &command, const QList<QByteArray> &fields) {
        nameOf.insert(pid, command);
        parentOf.insert(pid, fields.value(1).toLongLong());
    });
    QList<qint64> found;
    const qint64 self = ::getpid();
    for (auto it = nameOf.cbegin(); it != nameOf.cend(); ++it) {
        if (it.value() != name)
            continue;
        qint64 up = parentOf.value(it.key());
        // An id missing from the snapshot gives 0 and ends the walk, as does reaching process 1.
        // The depth limit ends it too if ids reused during the scan form a circle.
        for (int depth = 0; up > 1 && depth < 64; ++depth, up = parentOf.value(up)) {
            if (up == self) {
                found << it.key();
                break;
            }
        }
    }
    return found;
}

QList<qint64> runningProcessesOfGroup(qint64 group)
{
    QList<qint64> found;
    forEachProcess([&](qint64 pid, const QString &, const QList<QByteArray> &fields) {
        const QByteArray state = fields.value(0);
        if (fields.value(2).toLongLong() == group && state != "Z" && state != "X")
            found << pid;
    });
    return found;
}

std::string killWhatRunsOfGroup(qint64 group)
{
    QStringList left;
    forEachProcess([&](qint64 pid, const QString &command, const QList<QByteArray> &fields) {
        const QByteArray state = fields.value(0);
        if (fields.value(2).toLongLong() != group || state == "Z" || state == "X")
            return;
        // The line is put together before the kill below, so "SIGKILL pending" tells of a signal
        // sent earlier, not of this one.
        left << QStringLiteral("%1 %2 %3%4")
                    .arg(pid)
                    .arg(command, QString::fromLatin1(state),
                         killPending(pid) ? QStringLiteral(" (SIGKILL pending)") : QString());
        ::kill(pid_t(pid), SIGKILL);
    });
    return left.join(QStringLiteral(", ")).toStdString();
}

bool waitFor(const std::function<bool()> &condition, int timeoutSeconds)
{
    // A steady clock keeps the limit right when the system time is changed. The condition is
    // checked at least once, even with a limit of 0, and again after each sleep before a timeout
    // is reported.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace testsupport
