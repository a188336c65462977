#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

// A disc whose reads hang, as a scratched disc or a stalled drive holds a read for minutes: a
// read-only mirror of a folder (a disc's folder holding VIDEO_TS, or a folder holding an image)
// mounted with FUSE on a new temporary folder by holdfs (tests/support/holdfs), in which a read of
// the chosen files at or past a byte offset waits, while every read before it and of every other
// file goes through. So libdvdread opens the disc, reads its IFO files and the start of a title,
// and then sticks in a VOB read.
//
// A held read ends:
//   - for a reader that is killed (SIGKILL, or any signal it dies of), at once with EINTR, unless
//     killed readers are kept: then the killed reader stays in its read, unable to end, until
//     release(), as a drive that has stopped answering keeps it. A signal the reader handles
//     (SIGTERM to an engine that catches it) leaves it held, as it leaves a read of a stalled
//     drive;
//   - with its data after release(), from which on nothing holds;
//   - with an error (ECONNABORTED, "Software caused connection abort") when the object goes.
// The destructor detaches the mount and ends holdfs even while readers are held, this process's
// own threads included, which then get that error.
//
// holdfs dies with the thread that made the object (a parent-death signal) and its mount goes with
// it (auto_unmount), so a test that crashes leaves no mount behind: make the object on a thread
// that outlives it. Where FUSE cannot be mounted (no /dev/fuse, no right to mount, holdfs not
// built), isReady() is false and why() says so.
namespace testsupport {
class HoldingFileSystem
{
public:
    enum class KilledReaders
    {
        LetGo,
        KeptUntilRelease,
    };

    // Mirrors folder source; reads of files whose names match one of heldFiles (shell patterns, in
    // any case: "*.VOB", "*.iso") hold from byte holdFrom of the file (0: every read of them) up to
    // byte holdUntil (0: to the file's end; a read from there on goes through, as a check of a
    // file's last sector does). With slowMilliseconds, each read of them that goes through is
    // answered that late, one at a time, as a slow drive gives its data. killedReaders says what
    // a held read of a reader that is killed gets (above).
    HoldingFileSystem(const QString &source, const QStringList &heldFiles, qint64 holdFrom = 0, qint64 holdUntil = 0,
                      int slowMilliseconds = 0, KilledReaders killedReaders = KilledReaders::LetGo);
    ~HoldingFileSystem();
    HoldingFileSystem(const HoldingFileSystem &) = delete;
    HoldingFileSystem &operator=(const HoldingFileSystem &) = delete;

    bool isReady() const { return m_why.isEmpty(); }
    const QString &why() const { return m_why; }

    // Where the mirror is mounted: the place of source.
    QString path() const;
    // How many reads are held right now; -1 when that cannot be told (not ready).
    int heldReads() const;
    // Lets the held reads go on with their data; no read holds after it.
    void release();

private:
    void end();

    QTemporaryDir m_folder;
    pid_t m_pid = -1;
    QString m_why;
};
} // namespace testsupport
