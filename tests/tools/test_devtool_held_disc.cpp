// A disc whose title data does not come (a scratched disc, a stalled drive: the holding file
// system) must not hold up a Stop: the developer aid's convert, stopped by SIGINT as the window's
// Stop stops a pass, ends within seconds on every road, whole title or trim, whichever process of
// the pass is stuck in the read (the check of the disc's layout, the title's facts, its copy),
// and leaves nothing in the output folder or the temporary folder, and no process reading the disc.

#include "DevtoolRunSupport.h"

#include "support/holdingfs.h"

#include <csignal>

namespace {

using namespace devtooltest;

// Past the IFO files and the first blocks of the title: the disc opens, the read of its title hangs.
constexpr qint64 kHoldFrom = 64 * 1024;
// The reading processes' own limits are a minute and more; a stop that waits for one of them is
// well past this.
constexpr int kStopMilliseconds = 30000;

struct Road
{
    const char *name;
    const char *profile;
    int trimStart = -1;   // -1: the whole title
    int trimEnd = -1;
};

void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name;
}

const Road kRoads[] = {
    {"MP4_whole", "iPhone5_H264.plist"},
    {"MP4_trim", "iPhone5_H264.plist", 1, 6},
    {"AVI_trim", "PCGen_AVI_MP3_Audio.plist", 1, 6},
    {"WMV_trim", "PCGen_WMV_MP3.plist", 1, 6},
    {"MPEG2_whole", "PCGen_MPEG_MPEG2.plist"},
    {"main_title_backup", "DVDMainBackup.plist"},
    {"title_stream_backup_trim", "DVDFullBackup.plist", 1, 6},
    // Both read the title through its copy: the whole title stream is the copy, the Matroska
    // backup's HandBrakeCLI reads it once it is done.
    {"title_stream_backup_whole", "DVDFullBackup.plist"},
    {"matroska_backup_whole", "DVDBackupMKV.plist"},
};

// Processes that read the disc (their command line names it), the file system's own left out.
QStringList readersOf(const QString &disc)
{
    QStringList readers;
    for (const QString &pid : processesNaming(disc)) {
        QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
        const QByteArray comm = name.open(QIODevice::ReadOnly) ? name.readAll().trimmed() : QByteArray();
        if (comm != "holdfs" && !comm.startsWith("fusermount"))
            readers << pid + QLatin1Char(' ') + QString::fromUtf8(comm);
    }
    return readers;
}

class HeldDiscStop : public testing::TestWithParam<Road>
{
};

} // namespace

TEST_P(HeldDiscStop, EndsThePassWithinSecondsAndLeavesNothing)
{
    const Road &road = GetParam();
    testsupport::HoldingFileSystem disc(testsupport::fixturePath(QStringLiteral("dvd/ntsc")),
                                        {QStringLiteral("*.VOB")}, kHoldFrom);
    if (!disc.isReady())
        GTEST_SKIP() << disc.why().toStdString();

    DevtoolRun run;
    QStringList arguments{QStringLiteral("convert"), disc.path(), QStringLiteral("1"),
                          QString::fromLatin1(road.profile), QStringLiteral("OUT")};
    if (road.trimStart >= 0)
        arguments << QStringLiteral("--trim") << QString::number(road.trimStart) << QString::number(road.trimEnd);
    QProcess process;
    run.start(process, arguments);
    ASSERT_TRUE(process.waitForStarted());
    QByteArray errors;
    ASSERT_TRUE(runUntil(process, errors, [&] { return disc.heldReads() > 0; }))
        << "the run ended before its read of the disc was held: " << errors.toStdString();

    ::kill(pid_t(process.processId()), SIGINT);
    const bool ended = process.waitForFinished(kStopMilliseconds);
    if (!ended) {
        disc.release();   // so that the run ends and the test goes on
        process.waitForFinished(-1);
    }
    errors += process.readAllStandardError();
    EXPECT_TRUE(ended) << "the stop waited for the held read: " << errors.toStdString();
    EXPECT_EQ(process.exitCode(), 128 + SIGINT) << errors.toStdString();
    EXPECT_EQ(entriesIn(run.output()), QStringList());
    EXPECT_EQ(entriesIn(run.temporary()), QStringList());
    EXPECT_TRUE(testsupport::waitFor([&] { return readersOf(disc.path()).isEmpty(); }, 10))
        << readersOf(disc.path()).join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(disc.heldReads(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, HeldDiscStop, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });
