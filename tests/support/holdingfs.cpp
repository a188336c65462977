/*
 * Runs the holdfs program as a child process that mirrors a folder at a mount point inside a
 * temporary folder. The constructor builds the argument list, forks, then waits for the count file
 * to appear or the child to end. A failure is kept as text in m_why, which is what isReady() looks
 * at, so construction itself still completes. Afterwards the two processes share only the count
 * file, which heldReads() parses, and the signals sent to m_pid. That pid is positive only while
 * there is a child to signal and reap.
 */
#include "support/holdingfs.h"

#include "support/paths.h"
#include "support/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {
QString mountPointIn(const QTemporaryDir &folder) { return folder.filePath(QStringLiteral("disc")); }
QString countFileIn(const QTemporaryDir &folder) { return folder.filePath(QStringLiteral("held")); }
QString logIn(const QTemporaryDir &folder) { return folder.filePath(QStringLiteral("holdfs.log")); }

// Whether something is mounted on folder: a dead FUSE mount, which cannot even be looked at,
// counts as one.
bool mountedOn(const QString &folder)
{
    // The root of a mount has another device number than its parent folder; a plain folder shares
    // its parent's. A folder that cannot be examined for whatever reason, even a missing one, also
    // counts as mounted.
    struct stat at {}, above {};
    if (::stat(QFile::encodeName(folder).constData(), &at) != 0)
        return true;
    return ::stat(QFile::encodeName(folder + QStringLiteral("/..")).constData(), &above) == 0 && at.st_dev != above.st_dev;
}
} // namespace

HoldingFileSystem::HoldingFileSystem(const QString &source, const QStringList &heldFiles, qint64 holdFrom,
                                     qint64 holdUntil, int slowMilliseconds, KilledReaders killedReaders)
{
    const QString program = buildDir() + QStringLiteral("/tests-bin/holdfs");
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder: %1").arg(m_folder.errorString());
        return;
    }
    if (!QFileInfo(program).isExecutable()) {
        m_why = QStringLiteral("%1 was not built").arg(program);
        return;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        m_why = QStringLiteral("no /dev/fuse: FUSE cannot be mounted here");
        return;
    }
    QDir(m_folder.path()).mkdir(QStringLiteral("disc"));

    std::vector<QByteArray> arguments{QFile::encodeName(program)};
    // Each pattern gets a --hold of its own, so two patterns add four arguments and an empty list
    // adds none.
    for (const QString &pattern : heldFiles)
        arguments.insert(arguments.end(), {QByteArrayLiteral("--hold"), QFile::encodeName(pattern)});
    arguments.insert(arguments.end(), {QByteArrayLiteral("--hold-from"), QByteArray::number(holdFrom),
                                       QByteArrayLiteral("--hold-until"), QByteArray::number(holdUntil),
                                       QByteArrayLiteral("--slow"), QByteArray::number(slowMilliseconds),
                                       QByteArrayLiteral("--keep-killed"),
                                       QByteArray(killedReaders == KilledReaders::KeptUntilRelease ? "1" : "0"),
                                       QByteArrayLiteral("--held-count"), QFile::encodeName(countFileIn(m_folder)),
                                       QFile::encodeName(source), QFile::encodeName(mountPointIn(m_folder))});
    // These pointers reach into the byte arrays of arguments, which must stay unchanged until
    // execv. Everything that allocates is done here, before the fork.
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray log = QFile::encodeName(logIn(m_folder));

    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // Only calls that are safe after a fork of a process with threads.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect would send no signal, so the child compares
        // its parent with the pid taken before the fork.
        if (::getppid() != parent)
            ::_exit(127);
        const int out = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (out < 0 || in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
            ::_exit(127);
        // No pipe of the test may stay open in holdfs, or its reader would never see its end.
        ::close_range(3, ~0U, 0);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (m_pid < 0) {
        m_why = QStringLiteral("holdfs could not be started");
        return;
    }
    // holdfs writes its count once it is mounted, or ends when it cannot mount.
    int status = 0;
    bool ended = false;
    const bool ready = waitFor([&] {
        ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
        return ended || QFileInfo::exists(countFileIn(m_folder));
    }, 60);
    if (ready && !ended)
        return;
    // waitpid has already reaped the child, so its pid may be given to another process; -1 keeps
    // end() from signalling it.
    if (ended)
        m_pid = -1;
    QFile messages(logIn(m_folder));
    messages.open(QIODevice::ReadOnly);
    m_why = QStringLiteral("holdfs could not mount %1 (%2): %3")
                .arg(source, ended ? QStringLiteral("it ended") : QStringLiteral("it did not in a minute"),
                     QString::fromLocal8Bit(messages.readAll().trimmed()));
    end();
}

HoldingFileSystem::~HoldingFileSystem() { end(); }

void HoldingFileSystem::end()
{
    // Makes a second call harmless, as when the destructor follows a failed mount.
    if (m_pid <= 0)
        return;
    const QString mountPoint = mountPointIn(m_folder);
    // Lazily, since held readers keep files open; ending holdfs then ends their reads. Where this
    // process may not unmount, fusermount3 (auto_unmount) does once holdfs is gone.
    ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    // m_folder is removed after the destructor's body, so the mount should be gone by then.
    waitFor([&] { return !mountedOn(mountPoint); }, 30);
}

QString HoldingFileSystem::path() const { return mountPointIn(m_folder); }

int HoldingFileSystem::heldReads() const
{
    if (!isReady())
        return -1;
    QFile count(countFileIn(m_folder));
    if (!count.open(QIODevice::ReadOnly))
        return -1;
    // An empty or unreadable number gives -1, not a false 0.
    bool ok = false;
    const int held = count.readAll().trimmed().toInt(&ok);
    return ok ? held : -1;
}

void HoldingFileSystem::release()
{
    // kill with -1 would signal every process this one may signal.
    if (m_pid > 0)
        ::kill(m_pid, SIGUSR1);
}
} // namespace testsupport
