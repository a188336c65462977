/*
 * Authors a disc once per build of the test program and hands the finished folder to every process
 * that asks. sharedDisc works out the program's folder and version, and sharedDiscIn takes the
 * lock, looks for the disc and, if it is absent, clears leftovers and calls authorInto. The final
 * name appears only through a rename, so a folder found under it is complete.
 */
#include "support/shareddisc.h"

#include "support/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
namespace {

// Held while open: one process of the program authors a disc, the others wait on it.
class FolderLock
{
public:
    // O_CLOEXEC matters here: an engine started by the author would otherwise inherit the
    // descriptor and could keep the lock after this object is gone.
    explicit FolderLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        int locked = -1;
        // A signal may interrupt the wait, which is then taken up again. When the open failed, the
        // loop is skipped and locked stays -1, so held() is false.
        while (m_fd >= 0 && (locked = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        m_held = locked == 0;
    }
    ~FolderLock()
    {
        // Closing the descriptor releases the lock. The lock file itself stays for the next
        // process.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

// The program as built: a rebuilt program (its authoring changed, say) authors its discs anew.
QString versionOfThisProgram()
{
    struct stat status {};
    if (::stat("/proc/self/exe", &status) != 0)
        return {};
    // The nanoseconds are padded to nine digits: size 1000 changed at 50 s and 7 ns gives
    // "1000-50.000000007".
    return QStringLiteral("%1-%2.%3")
        .arg(qint64(status.st_size))
        .arg(qint64(status.st_mtim.tv_sec))
        .arg(qint64(status.st_mtim.tv_nsec), 9, 10, QChar(u'0'));
}

// Under the lock nobody authors: what lies half made is left by an aborted run, and the discs of
// other builds of the program are no longer asked for.
void removeLeftovers(const QString &programFolder, const QString &version, const QString &name)
{
    const QDir program(programFolder);
    for (const QString &other : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (other != version)
            QDir(program.filePath(other)).removeRecursively();
    const QDir versionFolder(program.filePath(version));
    // Only this disc's parts are removed, because the lock covers one name: another process may be
    // authoring a different disc in the same folder.
    for (const QString &part : versionFolder.entryList({name + QStringLiteral(".part-*")}, QDir::Dirs))
        QDir(versionFolder.filePath(part)).removeRecursively();
}

QString authorInto(const QString &final, const DiscAuthor &author)
{
    // mkdtemp writes the chosen name over the X's in place, so part then holds the real folder. It
    // lies beside the final one, which keeps the rename within one file system.
    QByteArray part = QFile::encodeName(final) + ".part-XXXXXX";
    if (!::mkdtemp(part.data()))
        return QStringLiteral("cannot make a folder beside %1: %2").arg(final, QString::fromLocal8Bit(std::strerror(errno)));
    const QString folder = QFile::decodeName(part);
    const QString said = author(folder);
    if (said.isEmpty() && ::rename(part.constData(), QFile::encodeName(final).constData()) == 0)
        return {};
    // The reason is put into words before the removal below, which may change errno.
    const QString why = said.isEmpty()
        ? QStringLiteral("cannot move %1 to %2: %3").arg(folder, final, QString::fromLocal8Bit(std::strerror(errno)))
        : said;
    QDir(folder).removeRecursively();
    return why;
}

} // namespace

SharedDisc sharedDiscIn(const QString &programFolder, const QString &version, const QString &name,
                        const DiscAuthor &author)
{
    const QString versionFolder = QDir(programFolder).filePath(version);
    if (!QDir().mkpath(versionFolder))
        return {{}, QStringLiteral("cannot make the folder %1").arg(versionFolder)};
    const QString final = QDir(versionFolder).filePath(name);
    const FolderLock lock(final + QStringLiteral(".lock"));
    if (!lock.held())
        return {{}, QStringLiteral("cannot lock %1.lock: %2").arg(final, QString::fromLocal8Bit(std::strerror(errno)))};
    // Checked only once the lock is held, so a process that waited finds the disc the holder just
    // finished. The lock lasts until this function returns, past the rename.
    if (QFileInfo(final).isDir())
        return {final, {}};
    removeLeftovers(programFolder, version, name);
    const QString said = authorInto(final, author);
    return said.isEmpty() ? SharedDisc{final, {}} : SharedDisc{{}, said};
}

SharedDisc sharedDisc(const QString &name, const DiscAuthor &author)
{
    const QString version = versionOfThisProgram();
    if (version.isEmpty())
        return {{}, QStringLiteral("cannot read this test program's /proc/self/exe")};
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString programFolder = QDir(fixturesDir()).filePath(QStringLiteral(".own-discs/") + QFileInfo(program).fileName());
    return sharedDiscIn(programFolder, version, name, author);
}

} // namespace testsupport
