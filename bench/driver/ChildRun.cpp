/*
 * Starts other programs for the benchmark, in two ways. One runs a command through QProcess,
 * blocks until it ends and can hand back the text it wrote. The other spawns a child directly with
 * its output in a log file, so that the caller can go on meanwhile; a later wait reaps it and
 * fills in its wall time, processor time and status. Success can be asked only after that wait,
 * since it is read from the stored status.
 */
#include "driver/ChildRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

double nowNanoseconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(clock.nsecsElapsed());
}

} // namespace

bool runToEnd(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    // Standard error is merged in, so the caller's text and the failure message hold both streams.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return false;
    const QByteArray text = process.readAll();
    if (output)
        *output = QString::fromUtf8(text);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), text.right(2000).constData());
        return false;
    }
    return true;
}

bool SpawnedChild::start(const QString &name, const QString &program, const QStringList &words, const QString &logFile)
{
    m_figures = StageFigures();
    m_figures.name = name;
    m_logFile = logFile;
    std::vector<QByteArray> bytes;
    for (const QString &word : words)
        bytes.push_back(QFile::encodeName(word));
    // These pointers lead into bytes, which must stay alive and unchanged until the spawn call
    // returns.
    std::vector<char *> argv;
    for (QByteArray &word : bytes)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray path = QFile::encodeName(program), log = QFile::encodeName(logFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in order: descriptor 2 copies 1 once 1 is the log, so both share one file
    // offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    m_startNanoseconds = nowNanoseconds();
    const int failed = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "%s cannot start\n", qPrintable(program));
        return false;
    }
    m_pid = pid;
    return true;
}

void SpawnedChild::wait()
{
    if (m_pid < 0)
        return;
    int status = 0;
    rusage usage{};
    // Unlike RUSAGE_CHILDREN, wait4 gives the usage of this child alone. A status of -1 does not
    // count as a normal exit, so succeeded() is then false.
    if (::wait4(m_pid, &status, 0, &usage) != m_pid)
        status = -1;
    m_pid = -1;
    m_figures.seconds = (nowNanoseconds() - m_startNanoseconds) / 1e9;
    m_figures.processor = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    m_figures.status = status;
}

bool SpawnedChild::succeeded() const
{
    return WIFEXITED(m_figures.status) && WEXITSTATUS(m_figures.status) == 0;
}

QString SpawnedChild::lastWords() const
{
    QFile file(m_logFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll().right(2000));
}
