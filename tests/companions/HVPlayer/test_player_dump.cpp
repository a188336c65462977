// The player dump engine over the real player launcher (fws/HVPlayer), which copies a DVD title
// (a trim cut from the copy by ffmpeg), on the authored DVDs.
#include "convert/engine/DNMPlayer.h"

#include "core/log/DNLogger.h"
#include "core/platform/DNBundle.h"
#include "support/ffprobe.h"
#include "support/paths.h"
#include "support/privatemounts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {
const bool logFolderReady = [] {
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    return QDir().mkpath(dataHome.path() + QStringLiteral("/Harnvale/Talvane"));
}();

std::mutex codesLock;
std::vector<int> codes;

int onState(void *, int code)
{
    std::lock_guard<std::mutex> lock(codesLock);
    codes.push_back(code);
    return 0;
}

// A pass of the dump, as the driver runs it; stopFirst asks for a stop once the pass has begun,
// before the player starts (the driver readies the engine, then starts it).
int runDump(const QStringList &arguments, int endPos, EngineStateCallback callback = onState, bool stopFirst = false)
{
    {
        std::lock_guard<std::mutex> lock(codesLock);
        codes.clear();
    }
    std::vector<QByteArray> bytes;
    std::vector<char *> argv;
    for (const QString &a : arguments)
        bytes.push_back(a.toUtf8());
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    MPlayerDump_SetCallback(callback, nullptr);
    if (stopFirst)
        MPlayerDump_Stop();
    const int result = MPlayerDump_Start(int(argv.size()), argv.data(), endPos);
    MPlayerDump_ClearCallback();
    return result;
}

// The title stream backup's vector for title 1 of disc, read through the disc's navigation.
QStringList dumpOf(const QString &disc, const QString &dump)
{
    return {QStringLiteral("dvdnav://1"), QStringLiteral("-dvd-device"), testsupport::fixturePath(disc),
            QStringLiteral("-dumpstream"), QStringLiteral("-dumpfile"), dump};
}
} // namespace

// The full-backup vector: no program word, the title's stream copied whole.
TEST(PlayerDump, DumpsATitleStream)
{
    ASSERT_TRUE(logFolderReady);
    QTemporaryDir out;
    const QString dump = out.path() + QStringLiteral("/Disc_T3.vob");
    const int result = runDump({QStringLiteral("dvd://3"), QStringLiteral("-dvd-device"),
                                testsupport::fixturePath(QStringLiteral("dvd/ntsc.iso")), QStringLiteral("-ss"),
                                QStringLiteral("0"), QStringLiteral("-dumpstream"), QStringLiteral("-dumpfile"), dump},
                               4);
    ASSERT_EQ(result, 0);
    {
        std::lock_guard<std::mutex> lock(codesLock);
        EXPECT_EQ(codes, std::vector<int>{3298});
    }
    EXPECT_GT(DNMPlayer::shareMPlayer().dumpbytes(), 1024 * 1024);
    EXPECT_EQ(MPlayerDump_Progress(), 100);
    EXPECT_EQ(MPlayerDump_Time(), 4);
    EXPECT_TRUE(isMPEGProgramStreamFile(dump));
    const QJsonObject probe = testsupport::ffprobe(dump);
    EXPECT_NEAR(probe[QStringLiteral("format")].toObject()[QStringLiteral("duration")].toString().toDouble(), 4.0, 0.6);
}

// A dump that fails says so, whether the player ran (it is reported started as it starts) or a
// folder that takes no file kept it from running.
TEST(PlayerDump, FailuresAreReportedNotSuccess)
{
    QTemporaryDir out;
    const struct
    {
        const char *name;
        QString title;
        QString dump;
        std::vector<int> codes;
    } cases[] = {
        {"a folder that is not there", QStringLiteral("dvd://1"), out.path() + QStringLiteral("/missing/x.vob"), {}},
        {"a title the disc does not have", QStringLiteral("dvd://9"), out.path() + QStringLiteral("/x.vob"), {3298}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(runDump({c.title, QStringLiteral("-dvd-device"), testsupport::fixturePath(QStringLiteral("dvd/ntsc.iso")),
                           QStringLiteral("-dumpstream"), QStringLiteral("-dumpfile"), c.dump},
                          6),
                  0);
        std::lock_guard<std::mutex> lock(codesLock);
        EXPECT_EQ(codes, c.codes);
    }
}

// A stop that comes after the pass began but before the player started ends the player at its
// start: no title stream is written. The next pass is not stopped by it.
TEST(PlayerDump, AStopBeforeThePlayerStartsEndsIt)
{
    QTemporaryDir out;
    const QString dump = out.path() + QStringLiteral("/Disc_T1.vob");
    EXPECT_NE(runDump(dumpOf(QStringLiteral("dvd/pal"), dump), 6, onState, true), 0);
    EXPECT_FALSE(isMPEGProgramStreamFile(dump));
    EXPECT_EQ(runDump(dumpOf(QStringLiteral("dvd/pal"), dump), 6), 0);
    EXPECT_TRUE(isMPEGProgramStreamFile(dump));
}

// A title the disc's navigation gives no stream of is read again by the disc's records; a player
// that failed, or that the user stopped, is not: its end is the pass's. The player reads a title
// through the title's copy: stand-ins at the copy program's place (its facts still the real
// program's) note each copy and write no stream: one fails, one is stopped once it has noted its
// run, and then ends as the copy does on SIGTERM.
TEST(PlayerDump, APlayerThatFailedOrWasStoppedIsNotRunAgainByTheRecords)
{
    const struct
    {
        const char *name;
        const char *before;   // shell words before it notes its run
        const char *after;
        bool stopped;
    } cases[] = {
        {"failed", "", "exit 1", false},
        {"stopped", "trap 'exit 0' TERM", "sleep 600 & wait\nexit 0", true},
    };
    const QString copyProgram = DNBundle::pathForCompanion(QStringLiteral("HVDVDTitleCopy"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work, logs, out;
        DNLogger::shareRoughLog().redirect(logs.path());
        const QString runs = work.filePath(QStringLiteral("runs"));
        const QString realCopy = work.filePath(QStringLiteral("HVDVDTitleCopy"));
        ASSERT_TRUE(QFile::copy(copyProgram, realCopy));
        testsupport::PrivateMounts mounts;
        const QByteArray script =
            QStringLiteral("[ \"$1\" = facts ] && exec '%4' \"$@\"\n%2\necho \"$*\" >> '%1'\n%3\n")
                .arg(runs, QString::fromLatin1(c.before), QString::fromLatin1(c.after), realCopy)
                .toUtf8();
        if (!mounts.replaceWithScript(copyProgram, script, work.path()))
            GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

        // The user's stop, once the copy runs (the player is reported started as it starts, before
        // the copy has noted its run).
        std::atomic<bool> ended{false};
        std::thread stopper;
        if (c.stopped)
            stopper = std::thread([&] {
                while (!ended && QFileInfo(runs).size() == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (!ended)
                    MPlayerDump_Stop();
            });
        EXPECT_NE(runDump(dumpOf(QStringLiteral("dvd/pal"), out.filePath(QStringLiteral("Disc_T1.vob"))), 6), 0);
        ended = true;
        if (stopper.joinable())
            stopper.join();
        QFile runsFile(runs), log(DNCurrentRoughLogPath());
        ASSERT_TRUE(runsFile.open(QIODevice::ReadOnly));
        const QStringList ran = QString::fromUtf8(runsFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(ran.size(), 1) << ran.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ran.first().startsWith(QLatin1String("copy "))) << ran.first().toStdString();
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(log.readAll());
        EXPECT_FALSE(logged.contains(QLatin1String("reading the disc's records instead"))) << logged.toStdString();
        const QStringList left = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(", ")).toStdString();
    }
}

// The title stream backup is made as any new file is, whole title or trim: the user's umask says
// who may read it (with the usual 022, everyone: a media server, another account), never a private
// working file's mode carried over to the output.
TEST(PlayerDump, TheBackupTakesTheModeTheUmaskGivesANewFile)
{
    const struct
    {
        const char *name;
        mode_t umask;
        QStringList trim;   // the words that make it a trim; none for the whole title
        mode_t mode;
    } cases[] = {
        {"the whole title, usual umask", 022, {}, 0644},
        {"the whole title, umask of a shared group", 002, {}, 0664},
        {"a trim, umask of a private group", 027, {QStringLiteral("-ss"), QStringLiteral("1"), QStringLiteral("-endpos"),
                                                   QStringLiteral("2")},
         0640},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir out;
        const QString dump = out.filePath(QStringLiteral("Disc_T1.vob"));
        const mode_t before = ::umask(c.umask);
        const int result = runDump(dumpOf(QStringLiteral("dvd/ntsc"), dump) + c.trim, 2);
        ::umask(before);
        ASSERT_EQ(result, 0);
        struct stat made {};
        ASSERT_EQ(::stat(QFile::encodeName(dump).constData(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, c.mode) << std::oct << (made.st_mode & 07777);
    }
}

// A trim of a title stream is ffmpeg's cut of the title, written under a hidden working name beside
// the dump's until it is whole. A cut that fails leaves nothing there: a stand-in at ffmpeg's place
// begins the dump with part of the title and then fails.
TEST(PlayerDump, ATrimWhoseCutFailsLeavesNothing)
{
    QTemporaryDir work, out;
    testsupport::PrivateMounts mounts;
    // Its input follows -i; its output is its last word.
    const QByteArray script = "eval \"out=\\${$#}\"\n"
                              "while [ $# -gt 1 ] && [ \"$1\" != -i ]; do shift; done\n"
                              "head -c 300000 \"$2\" > \"$out\"\n"
                              "exit 1\n";
    if (!mounts.replaceWithScript(QStringLiteral("/usr/bin/ffmpeg"), script, work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

    const QStringList trim = dumpOf(QStringLiteral("dvd/ntsc"), out.filePath(QStringLiteral("Disc_T1.vob")))
        << QStringLiteral("-ss") << QStringLiteral("2") << QStringLiteral("-endpos") << QStringLiteral("3");
    EXPECT_NE(runDump(trim, 3), 0);
    const QStringList left = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(", ")).toStdString();
}

// A trim of a title carries the sub-picture streams of the title, the subtitle already on screen at
// the trim's start among them, from the trim's first picture on: title 1 of the subtitle disc shows
// its line 2-9 s. A trim from 3 s starts with it on screen; one from 1 s gets it as it comes up.
TEST(PlayerDump, ATrimCarriesTheSubtitleOnScreenAtItsStart)
{
    const struct
    {
        const char *start;
        double firstUnitAfterPicture;   // seconds from the dump's first picture
    } cases[] = {{"3", 0.0}, {"1", 1.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("from ") + c.start + " s");
        QTemporaryDir out;
        const QString dump = out.path() + QStringLiteral("/Subtitled_T1.vob");
        ASSERT_EQ(runDump({QStringLiteral("dvd://1"), QStringLiteral("-dvd-device"),
                           testsupport::fixturePath(QStringLiteral("subtitles/pal")), QStringLiteral("-ss"),
                           QString::fromLatin1(c.start), QStringLiteral("-dumpstream"), QStringLiteral("-dumpfile"), dump,
                           QStringLiteral("-endpos"), QStringLiteral("4")},
                          4),
                  0);
        EXPECT_EQ(testsupport::codecsOf(testsupport::ffprobe(dump), QStringLiteral("subtitle")).join(QLatin1Char(','))
                      .toStdString(),
                  "dvd_subtitle");
        const QList<qint64> units = testsupport::packetTimes(dump, QStringLiteral("s"));
        const QList<double> pictures = testsupport::frameStarts(dump, QStringLiteral("v"));
        ASSERT_FALSE(units.isEmpty());
        ASSERT_FALSE(pictures.isEmpty());
        const double firstPicture = *std::min_element(pictures.begin(), pictures.end());
        // Within a PAL picture.
        EXPECT_NEAR(double(units.first()) / 90000.0 - firstPicture, c.firstUnitAfterPicture, 0.04);
    }
}

// The player's lines arrive in chunks cut anywhere; the figures follow the last complete line.
TEST(PlayerDump, ProgressLines)
{
    struct Case
    {
        const char *line;
        int read;
        int64_t bytes;
        float percent;
    };
    const Case cases[] = {
        {"dump: 1892352 bytes written (~43.2%)", 2, 1892352, 43.2f},
        {"dump: 4382720 bytes written to '/tmp/d.vob'.", 1, 4382720, -1},
        // Figures beyond what they can mean are not read.
        {"dump: 99999999999999999999 bytes written (~43.2%)", 0, -1, -1},
        {"dump: 5 bytes written (~8.9e89%)", 1, 5, -1},
        {"dumping stream", 0, -1, -1},
        {"Core dumped ;)", 0, -1, -1},
        {"Playing dvd://3.", 0, -1, -1},
    };
    for (const Case &c : cases) {
        int64_t bytes = -1;
        float percent = -1;
        EXPECT_EQ(parsePlayerDumpLine(c.line, bytes, percent), c.read) << c.line;
        EXPECT_EQ(bytes, c.bytes) << c.line;
        EXPECT_FLOAT_EQ(percent, c.percent) << c.line;
    }

    DNMPlayer &player = DNMPlayer::shareMPlayer();
    player.resetForPass(600);
    const std::string output = "Playing dvd://1.\ndump: 1000 bytes written (~10.0%)\rdump: 2000 bytes written (~25.5%)\r"
                               "dump: 3000 bytes wri";
    for (size_t at = 0; at < output.size(); at += 5)
        player.onMPlayerOutputChanged(std::string_view(output).substr(at, 5));
    EXPECT_EQ(player.dumpbytes(), 2000);
    EXPECT_FLOAT_EQ(player.progress(), 25.5f);
    EXPECT_EQ(player.dumpTime(), 153);
}
