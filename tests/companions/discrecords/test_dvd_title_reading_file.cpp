// A DVD title's reading as it is kept between the program and its companions: written and read back
// whole, every figure as it was; a file cut short, damaged or made to mislead (counts past any disc,
// runs outside their cell, numbers that are none) is no reading; and one disc is one file a title,
// whether it is named by its folder, its VIDEO_TS folder or a link to either.
#include "discrecords/DVDTitleReading.h"

#include "support/titlereadingsfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A reading of two cells, the first with a restart of its clock, with two sound streams: figures
// that text would round (a third of a second, 20.52) and the largest a sector or a clock holds.
struct SampleReading
{
    DVDReadingRun first[2] = {{0, 896, 48600, 948600, 1}, {897, 1554, 48600, 948600, 1}};
    DVDReadingRun second[1] = {{1555, 4294967295u, 4294967000u, 4294967295u, 0}};
    DVDReadingCell cells[2] = {{1, 0, 1554, 2, first}, {3, 1555, 4294967295u, 1, second}};
    DVDTitleReading reading{};

    SampleReading()
    {
        reading.titleSet = 2;
        reading.cellCount = 2;
        reading.cells = cells;
        reading.statedSeconds = 20.52;
        reading.seconds = 20.0 + 1.0 / 3.0;
        reading.soundKnown = 1;
        reading.soundStreams = 2;
        reading.soundIds[0] = 0x80;
        reading.soundIds[1] = 0xA1;
        reading.soundStartsAfter[0] = 0;
        reading.soundStartsAfter[1] = 1.0 / 3.0;
        reading.soundEndsBefore[0] = -1;
        reading.soundEndsBefore[1] = 2.0 + 1e-9;
        // The second stream silent for a cell of 6 s, the first for a third of a second.
        reading.silenceCount = 2;
        reading.silences[0] = {0xA1, 6.0 + 1.0 / 3.0, 12.04};
        reading.silences[1] = {0x80, 7, 7.0 + 1.0 / 3.0};
    }
};

void expectSame(const DVDTitleReading &read, const DVDTitleReading &written)
{
    EXPECT_EQ(read.titleSet, written.titleSet);
    EXPECT_EQ(read.statedSeconds, written.statedSeconds);
    EXPECT_EQ(read.seconds, written.seconds);
    ASSERT_EQ(read.cellCount, written.cellCount);
    for (int c = 0; c < written.cellCount; ++c) {
        const DVDReadingCell &a = read.cells[c], &b = written.cells[c];
        EXPECT_EQ(a.cell, b.cell);
        EXPECT_EQ(a.firstSector, b.firstSector);
        EXPECT_EQ(a.lastUnitSector, b.lastUnitSector);
        ASSERT_EQ(a.runCount, b.runCount);
        for (int r = 0; r < b.runCount; ++r) {
            EXPECT_EQ(a.runs[r].firstSector, b.runs[r].firstSector);
            EXPECT_EQ(a.runs[r].lastUnitSector, b.runs[r].lastUnitSector);
            EXPECT_EQ(a.runs[r].start, b.runs[r].start);
            EXPECT_EQ(a.runs[r].end, b.runs[r].end);
            EXPECT_EQ(a.runs[r].walked, b.runs[r].walked);
        }
    }
    EXPECT_EQ(read.soundKnown, written.soundKnown);
    ASSERT_EQ(read.soundStreams, written.soundStreams);
    for (int s = 0; s < written.soundStreams; ++s) {
        EXPECT_EQ(read.soundIds[s], written.soundIds[s]);
        EXPECT_EQ(read.soundStartsAfter[s], written.soundStartsAfter[s]);
        EXPECT_EQ(read.soundEndsBefore[s], written.soundEndsBefore[s]);
    }
    ASSERT_EQ(read.silenceCount, written.silenceCount);
    for (int s = 0; s < written.silenceCount; ++s) {
        EXPECT_EQ(read.silences[s].soundId, written.silences[s].soundId);
        EXPECT_EQ(read.silences[s].from, written.silences[s].from);
        EXPECT_EQ(read.silences[s].to, written.silences[s].to);
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The sample's text with its first line that begins with from replaced by to; empty when it has
// no such line.
QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    qsizetype at = text.startsWith(from) ? 0 : text.indexOf("\n" + from);
    if (at < 0)
        return {};
    if (text.at(at) == '\n')
        ++at;
    return text.replace(at, text.indexOf('\n', at) - at, to);
}

} // namespace

TEST(DVDTitleReadingFile, IsReadBackAsItWasWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("title.reading"));
    const SampleReading sample;
    ASSERT_TRUE(dvdTitleReadingSave(path.toLocal8Bit().constData(), &sample.reading));
    // Only its owner reads it, and nothing half written is left beside it.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("title.reading")});

    DVDTitleReading read;
    ASSERT_TRUE(dvdTitleReadingLoad(path.toLocal8Bit().constData(), &read));
    expectSame(read, sample.reading);
    dvdTitleReadingFree(&read);

    // Saved again over it (a reader that completed it), the file holds the new one.
    SampleReading completed;
    completed.reading.soundKnown = 0;
    completed.reading.seconds = 3;
    ASSERT_TRUE(dvdTitleReadingSave(path.toLocal8Bit().constData(), &completed.reading));
    ASSERT_TRUE(dvdTitleReadingLoad(path.toLocal8Bit().constData(), &read));
    expectSame(read, completed.reading);
    dvdTitleReadingFree(&read);
}

TEST(DVDTitleReadingFile, WhatIsNotAWholeReadingIsRefused)
{
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("written.reading"));
    const SampleReading sample;
    ASSERT_TRUE(dvdTitleReadingSave(written.toLocal8Bit().constData(), &sample.reading));
    const QByteArray text = fileBytes(written);
    ASSERT_TRUE(text.endsWith("end\n"));

    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut before its end line", text.left(text.lastIndexOf("end\n"))},
        {"cut inside its end line", text.left(text.size() - 2)},
        {"cut inside a run", text.left(text.indexOf("run 897") + 6)},
        {"more after its end", text + "end\n"},
        {"another heading", replaced(text, "talvane", "talvane title reading 1")},
        {"more cells than a chain holds", replaced(text, "cells", "cells 256")},
        {"more cells than it holds", replaced(text, "cells", "cells 3")},
        {"a count past any number", replaced(text, "cells", "cells 99999999999999999999")},
        {"fewer runs than it says", replaced(text, "cell 1", "cell 1 0 1554 3")},
        {"more runs than a cell holds", replaced(text, "cell 1", "cell 1 0 1554 70000")},
        {"a negative count", replaced(text, "cell 1", "cell 1 0 1554 -1")},
        {"a run outside its cell", replaced(text, "run 897", "run 897 1600 48600 948600 1")},
        {"runs out of order", replaced(text, "run 897", "run 500 1554 48600 948600 1")},
        {"a sector past 32 bits", replaced(text, "run 897", "run 897 4294967296 48600 948600 1")},
        {"cells out of order", replaced(text, "cell 3", "cell 1 1555 4294967295 1")},
        {"more sound streams than a title holds", replaced(text, "sound", "sound 1 9")},
        {"a length that is no number", replaced(text, "seconds", "seconds nan")},
        {"a length past any title", replaced(text, "seconds", "seconds 1e300")},
        {"a figure with more after it", replaced(text, "stated", "stated 20.52x")},
        {"a word it does not know", replaced(text, "sound", "noise 1 2")},
        {"a NUL inside", replaced(text, "set", QByteArray("set 2\0", 6))},
        {"a silence of no sound's id", replaced(text, "silence 161", "silence 256 6 12")},
        {"a silence that ends before it starts", replaced(text, "silence 161", "silence 161 12 6")},
        {"more silences than it holds", replaced(text, "silences", "silences 3")},
        // Figures no title can hold: no cell at all, and a length its cells cannot hold (a unit
        // lasts at most a second, and each holds at least a sector).
        {"no cell", "talvane title reading 2\nset 1\nstated 360000\nseconds 360000\ncells 0\nsound 0 0\n"
                    "silences 0\nend\n"},
        {"longer than its cells", "talvane title reading 2\nset 1\nstated 6\nseconds 360000\ncells 1\n"
                                  "cell 1 0 100 0\nsound 0 0\nsilences 0\nend\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.bytes.isEmpty() == (std::string(c.what) == "empty")) << "the case was not made";
        const QString path = folder.filePath(QStringLiteral("damaged.reading"));
        ASSERT_TRUE(writeBytes(path, c.bytes));
        DVDTitleReading read;
        read.cellCount = 7;
        EXPECT_FALSE(dvdTitleReadingLoad(path.toLocal8Bit().constData(), &read));
        EXPECT_EQ(read.cellCount, 0);
        EXPECT_EQ(read.cells, nullptr);
    }
    DVDTitleReading none;
    EXPECT_FALSE(dvdTitleReadingLoad(folder.filePath(QStringLiteral("missing.reading")).toLocal8Bit().constData(), &none));
}

namespace {

// Bytes the process has read from files so far.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).trimmed().toLongLong();
    return -1;
}

} // namespace

// A reading's text never comes near 16 MiB: a longer file is refused unread, whatever it holds,
// so that a file planted at its path (or grown by a fault) does not cost the reader its memory.
// The figures of a whole reading may be written with leading zeros, which makes one as long as
// wanted: at the limit it is read, a byte past it not. A sparse file far past it (made by
// truncate, as a damaged file system may leave one) is refused without a byte of it read.
TEST(DVDTitleReadingFile, AFileAboveTheSizeLimitIsRefusedUnread)
{
    constexpr qint64 kLimit = 16 * 1024 * 1024;
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("written.reading"));
    const SampleReading sample;
    ASSERT_TRUE(dvdTitleReadingSave(written.toLocal8Bit().constData(), &sample.reading));
    const QByteArray text = fileBytes(written);
    ASSERT_TRUE(text.startsWith("talvane title reading 2\nset 2\n"));
    // The sample's text with its title set's number padded to make the whole total bytes.
    const auto padded = [&text](qint64 total) {
        QByteArray bytes = text;
        return bytes.insert(text.indexOf("set 2") + 4, QByteArray(total - text.size(), '0'));
    };

    struct Case
    {
        const char *what;
        QByteArray bytes;
        qint64 sparseSize;   // above 0: the file is truncated to it after its bytes are written
        bool taken;
    };
    const Case cases[] = {
        {"a whole reading at the limit", padded(kLimit), 0, true},
        {"a whole reading a byte past the limit", padded(kLimit + 1), 0, false},
        {"a whole reading followed by a hole far past the limit", text, 4 * kLimit, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("long.reading"));
        ASSERT_TRUE(writeBytes(path, c.bytes));
        if (c.sparseSize > 0) {
            ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), c.sparseSize), 0);
        }
        ASSERT_EQ(QFileInfo(path).size(), c.sparseSize > 0 ? c.sparseSize : c.bytes.size());
        const qint64 readBefore = bytesReadSoFar();
        ASSERT_GE(readBefore, 0) << "the bytes a process reads cannot be told here";
        DVDTitleReading read;
        read.cellCount = 7;
        const bool taken = dvdTitleReadingLoad(path.toLocal8Bit().constData(), &read) != 0;
        EXPECT_EQ(taken, c.taken);
        if (taken) {
            expectSame(read, sample.reading);
            dvdTitleReadingFree(&read);
            continue;
        }
        EXPECT_EQ(read.cellCount, 0);
        EXPECT_EQ(read.cells, nullptr);
        EXPECT_LT(bytesReadSoFar() - readBefore, 4096) << "the file was read";
    }
}

// Each silence a copy finds is added to the title's reading, a copy after a copy finding the same
// again: one that meets or touches a stretch of its own stream joins it, one the reading holds
// already changes nothing, and another stream's stands apart. With no room left a stretch that
// meets none is not added; an empty one never is.
TEST(DVDTitleReadingFile, ASilenceAddedJoinsTheStretchesOfItsStreamItMeets)
{
    using Stretch = std::tuple<int, double, double>;
    struct Case
    {
        const char *what;
        DVDSoundSilence added;
        int changed;
        std::vector<Stretch> after;
    };
    const double third = 1.0 / 3.0;
    const Case cases[] = {
        {"held already", {0xA1, 6.5, 10}, 0, {{0x80, 7, 7 + third}, {0xA1, 6 + third, 12.04}}},
        {"going on after one", {0xA1, 12.04, 14}, 1, {{0x80, 7, 7 + third}, {0xA1, 6 + third, 14}}},
        {"starting before one", {0x80, 1, 7.1}, 1, {{0x80, 1, 7 + third}, {0xA1, 6 + third, 12.04}}},
        {"spanning two", {0x80, 7.2, 13}, 1, {{0x80, 7, 13}}},
        {"of another stream", {0x81, 7, 8}, 1, {{0x80, 7, 7 + third}, {0x81, 7, 8}, {0xA1, 6 + third, 12.04}}},
        {"empty", {0x80, 9, 9}, 0, {{0x80, 7, 7 + third}, {0xA1, 6 + third, 12.04}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SampleReading sample;
        if (std::string(c.what) == "spanning two") // the sample's first stretch made another of 0x80
            sample.reading.silences[0] = {0x80, 12, 12.5};
        EXPECT_EQ(dvdTitleReadingAddSilence(&sample.reading, c.added), c.changed);
        std::vector<Stretch> after;
        for (int s = 0; s < sample.reading.silenceCount; ++s)
            after.emplace_back(sample.reading.silences[s].soundId, sample.reading.silences[s].from, sample.reading.silences[s].to);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, c.after);
    }

    SampleReading full;
    full.reading.silenceCount = DVDReadingMostSilences;
    for (int s = 0; s < DVDReadingMostSilences; ++s)
        full.reading.silences[s] = {0x80, 10.0 * s, 10.0 * s + 2};
    EXPECT_EQ(dvdTitleReadingAddSilence(&full.reading, {0x80, 5, 6}), 0);
    EXPECT_EQ(full.reading.silenceCount, DVDReadingMostSilences);
    EXPECT_EQ(dvdTitleReadingAddSilence(&full.reading, {0x80, 1, 4}), 1);
    EXPECT_EQ(full.reading.silenceCount, DVDReadingMostSilences);
}

TEST(DVDTitleReadingFile, OneDiscIsOneFileATitleHoweverItIsNamed)
{
    QTemporaryDir readings, discs;
    const testsupport::TitleReadingsFolder kept(readings.path());
    const QString disc = discs.filePath(QStringLiteral("disc")), other = discs.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(disc + QStringLiteral("/VIDEO_TS")) && QDir().mkpath(other + QStringLiteral("/VIDEO_TS")));
    ASSERT_TRUE(QFile::link(disc, discs.filePath(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(disc + QStringLiteral("/VIDEO_TS"), discs.filePath(QStringLiteral("videots-link"))));

    const auto pathOf = [](const QString &device, int title) {
        char *path = dvdTitleReadingPath(device.toLocal8Bit().constData(), title);
        const QString kept = path ? QString::fromLocal8Bit(path) : QString();
        std::free(path);
        return kept;
    };
    const QString reading = pathOf(disc, 1);
    ASSERT_FALSE(reading.isEmpty());
    EXPECT_EQ(QFileInfo(reading).absolutePath(), QDir(readings.path()).absolutePath());
    for (const QString &name : {disc + QStringLiteral("/VIDEO_TS"), disc + QStringLiteral("/"),
                                discs.filePath(QStringLiteral("link")), discs.filePath(QStringLiteral("videots-link")),
                                discs.filePath(QStringLiteral("other/../disc/VIDEO_TS/"))}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(pathOf(name, 1), reading);
    }
    EXPECT_NE(pathOf(disc, 2), reading);
    EXPECT_NE(pathOf(other, 1), reading);
    EXPECT_NE(pathOf(other, 1), pathOf(disc, 2));
    // What does not lead to a disc, and a title that is none, have no reading.
    EXPECT_TRUE(pathOf(discs.filePath(QStringLiteral("missing")), 1).isEmpty());
    EXPECT_TRUE(pathOf(disc, 0).isEmpty());

    // Without the folder nothing is kept.
    const testsupport::TitleReadingsFolder none{QString()};
    EXPECT_TRUE(pathOf(disc, 1).isEmpty());
}

// What lies at a reading's path is untrusted: a FIFO planted there is not waited on (the read is
// made in a child process the test ends if it never returns, so that a reader that waits fails
// instead of holding the suite), and a link is not followed, even to a whole reading.
TEST(DVDTitleReadingFile, WhatIsNoPlainFileAtItsPathIsNotRead)
{
    QTemporaryDir folder;
    const SampleReading sample;
    const QString whole = folder.filePath(QStringLiteral("whole.reading"));
    ASSERT_TRUE(dvdTitleReadingSave(whole.toLocal8Bit().constData(), &sample.reading));
    const QString link = folder.filePath(QStringLiteral("link.reading"));
    ASSERT_TRUE(QFile::link(whole, link));
    const QString fifo = folder.filePath(QStringLiteral("fifo.reading"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);

    for (const QString &path : {link, fifo}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray name = path.toLocal8Bit();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DVDTitleReading read;
            _exit(dvdTitleReadingLoad(name.constData(), &read) ? 1 : 0);
        }
        // Far more than any read of a small file takes: only a reader that waits reaches it.
        int status = 0;
        pid_t ended = 0;
        for (int tenths = 0; tenths < 600 && (ended = waitpid(child, &status, WNOHANG)) == 0; ++tenths)
            usleep(100000);
        if (ended == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the reader waits on what lies at the path";
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "taken as a reading";
    }
}
