// An engine that stops answering (held with SIGSTOP, as a hung read holds it) ends its pass with
// "the ... engine stopped answering (no progress for N s)" once it has shown no progress for the limit the settings give:
// the engine is ended, the pass fails and leaves nothing. Every engine road, the real engines, a
// short limit.

#include "FileRoadTestSupport.h"
#include "UnfinishedOutputSupport.h"

#include "../../slideshow/slideshow_fixture.h"

#include "convert/slideshow/NXSlideshowConversion.h"
#include "core/platform/DNBundle.h"
#include "dvd/slideshow/DNGraphicsNode.h"

#include "support/privatemounts.h"

#include "support/process.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <csignal>
#include <thread>

using namespace fileroadtest;

namespace {

// The limit the settings give, short for the test and set back afterwards.
class ShortStallLimit
{
public:
    explicit ShortStallLimit(double seconds = 2)
    {
        DNSetting::shareSetting().mainWindowSetting()->setEngineStallSeconds(seconds);
    }
    ~ShortStallLimit() { DNSetting::shareSetting().mainWindowSetting()->setEngineStallSeconds(m_saved); }

private:
    double m_saved = DNSetting::shareSetting().mainWindowSetting()->engineStallSeconds();
};

// Short limits, each twice the one before, up to the settings' own. A busy machine may take
// longer than a short limit to come to a pass's engine: the pass is then ended for want of
// progress before the engine could show what a test looks for, and is tried again with the next.
const double kLimitsUntilTheEngineRuns[] = {2, 4, 8, 16, 32, 64, 120};

struct Road
{
    const char *what;
    std::function<QString()> engine;   // the program held
    std::function<NXMediaNodePtr()> item;
    int titleIndex;
};

DNDVDNodePtr disc(const char *profile)
{
    return loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(profile));
}

// What stands at the engine's place: it notes its process id in folder's "held" and holds itself
// still as it starts, as an engine hung in its first read is held. Nothing lets it go on.
QByteArray heldEngine(const QString &folder)
{
    return QStringLiteral("echo $$ >> '%1/held'\nkill -STOP $$\nexit 1\n").arg(folder).toUtf8();
}

struct HeldRun
{
    QString cannotMount;          // why the engine could not be replaced; empty when it was
    QList<qint64> held;           // the engines that held themselves
    int result = 0;
    ConvertFailureReason reason;
};

// Runs the road's conversion on a thread of its own that sees a held engine at the road's
// engine's place (mounts of that thread alone, which the engines it starts share).
HeldRun runWithEngineHeld(const Road &road, const QString &out)
{
    HeldRun run;
    useOutputFolder(out);
    const NXMediaNodePtr item = road.item();
    EXPECT_TRUE(item);
    if (!item)
        return run;
    QTemporaryDir folder;
    NXImageEngine imageEngine;
    std::thread([&] {
        testsupport::PrivateMounts mounts;
        if (!mounts.replaceWithScript(road.engine(), heldEngine(folder.path()), folder.path())) {
            run.cannotMount = mounts.why();
            return;
        }
        if (auto *slideshow = dynamic_cast<DNGraphicsNode *>(item.get())) {
            run.result = NXConvertSlideshowItem(*slideshow, imageEngine, nullptr, nullptr, {}, &run.reason);
            return;
        }
        run.result = DNVideoConverterStart(item.get(), road.titleIndex, nullptr, nullptr);
        run.reason = DNVideoConverterFailureReason();
    }).join();
    QFile held(folder.filePath(QStringLiteral("held")));
    if (held.open(QIODevice::ReadOnly))
        for (const QByteArray &pid : held.readAll().split('\n'))
            if (!pid.isEmpty())
                run.held << pid.toLongLong();
    return run;
}

QString engineAt(const char *path)
{
    return QString::fromLatin1(path);
}

QString companion(const char *name)
{
    return DNBundle::pathForCompanion(QString::fromLatin1(name));
}

const Road kRoads[] = {
    {"mencoder", [] { return engineAt("/usr/bin/mencoder"); }, [] { return disc("Video_Other_AVI_DIVX.plist"); }, 1},
    {"ffmpeg_beside_mencoder", [] { return engineAt("/usr/bin/ffmpeg"); }, [] { return disc("MacGen_MP4_MPEG4.plist"); }, 1},
    {"HandBrakeCLI", [] { return engineAt("/usr/bin/HandBrakeCLI"); }, [] { return disc("DVDBackupMKV.plist"); }, 1},
    {"player_dump", [] { return companion("HVDVDTitleCopy"); }, [] { return disc("DVDFullBackup.plist"); }, 1},
    {"ISO_backup", [] { return companion("HVDVDISOBackup"); }, [] { return disc("DVDBackupISO.plist"); }, 1},
    {"ffmpeg_of_the_file_road", [] { return engineAt("/usr/bin/ffmpeg"); },
     [] { return loadFile(QStringLiteral("fileroad/h264_aac.mp4")); }, 0},
    {"image_engine", [] { return companion("HarnvaleAVEngine"); },
     [] {
         const std::atomic_bool never{false};
         const DNGraphicsNodePtr node = DNGraphicsNode::graphicsNodeWithDirs({slideshowfixture::photosFolder()}, &never);
         node->setProfile(videoProfile(QStringLiteral("Video_MP4_H264.plist")));
         return node;
     },
     0},
};

class EngineStalls : public testing::TestWithParam<Road>
{
};

TEST_P(EngineStalls, AHeldEngineEndsItsPassWithItsMessage)
{
    app();
    const Road &road = GetParam();
    bool held = false;
    for (const double limitSeconds : kLimitsUntilTheEngineRuns) {
        const ShortStallLimit limit(limitSeconds);
        QTemporaryDir logs;
        const QString log = freshLog(logs);
        QTemporaryDir out;
        const HeldRun run = runWithEngineHeld(road, out.path());
        if (!run.cannotMount.isEmpty())
            GTEST_SKIP() << "the engine cannot be replaced: " << run.cannotMount.toStdString();
        // Whether or not it came to its engine, the pass failed for want of progress: the reason
        // the user is shown, with the limit.
        EXPECT_NE(run.result, 0);
        const QString message = QStringLiteral(" engine stopped answering (no progress for %1 s)").arg(limitSeconds);
        EXPECT_TRUE(run.reason.text().contains(message)) << run.reason.text().toStdString();
        EXPECT_TRUE(readText(log).contains(QLatin1String("the engine stopped answering"))) << readText(log).toStdString();
        EXPECT_EQ(entriesIn(out.path()), QStringList());
        for (const qint64 pid : run.held)
            EXPECT_TRUE(waitFor([&] { return processState(pid) == 0; })) << "the held engine was not ended";
        held = !run.held.isEmpty();
        if (held)
            break;
    }
    EXPECT_TRUE(held) << "the pass was ended before it came to its engine, with every limit";
}

INSTANTIATE_TEST_SUITE_P(Roads, EngineStalls, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.what); });

} // namespace

namespace {

constexpr const char *kHandBrake = "/usr/bin/HandBrakeCLI";
constexpr double kScanStepSeconds = 0.2;

// Writes script as an executable HandBrakeCLI in folder; its path, or empty when it cannot.
QString writeHandBrake(const QString &folder, const QString &script)
{
    const QString path = folder + QStringLiteral("/HandBrakeCLI");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
        return {};
    file.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ? path : QString();
}

// A HandBrakeCLI that scans the disc in steps of kScanStepSeconds, each a "Progress" block as
// HandBrakeCLI prints it, and then notes in folder's "handed-over" that it hands the job to the
// real one; with 0 steps it prints the same step again and again, as HandBrakeCLI does while its
// scan hangs.
QString writeScanningHandBrake(const QString &folder, int steps, const QString &real)
{
    return writeHandBrake(folder, QStringLiteral(R"(#!/bin/sh
i=1
while :; do
    printf 'Progress: {\n    "Scanning": {\n        "Preview": %d,\n        "PreviewCount": 10,\n' "$i"
    printf '        "Progress": 0.0,\n        "Title": 1,\n        "TitleCount": 1\n    },\n'
    printf '    "State": "SCANNING"\n}\n'
    sleep %2
    [ %1 -eq 0 ] && continue
    i=$((i + 1))
    [ "$i" -gt %1 ] && break
done
: > "%4/handed-over"
exec "%3" "$@"
)")
                                          .arg(steps)
                                          .arg(kScanStepSeconds)
                                          .arg(real, folder));
}

// Runs run on a thread of its own that sees standIn at HandBrakeCLI's place and the real one
// at real (mounts of that thread alone, which the engines it starts share); the rest of the
// machine sees nothing of it. False, with why, where this process may not do that.
bool withHandBrakeReplaced(const QString &standIn, const QString &real, const std::function<void()> &run,
                           QString &why)
{
    bool replaced = false;
    std::thread thread([&] {
        testsupport::PrivateMounts mounts;
        if (!QFile(real).open(QIODevice::WriteOnly) || !mounts.bindFile(QString::fromLatin1(kHandBrake), real)
            || !mounts.bindFile(standIn, QString::fromLatin1(kHandBrake))) {
            why = QStringLiteral("HandBrakeCLI cannot be replaced: %1").arg(mounts.why());
            return;
        }
        replaced = true;
        run();
    });
    thread.join();
    return replaced;
}

// Converts title 1 of node with standIn at HandBrakeCLI's place, as withHandBrakeReplaced does;
// result and reason are the pass's.
bool convertWithHandBrakeReplaced(DNDVDNode &node, const QString &standIn, const QString &real, int &result,
                                  QString &reason, QString &why)
{
    return withHandBrakeReplaced(
        standIn, real,
        [&] {
            result = DNVideoConverterStart(&node, 1, nullptr, nullptr);
            reason = DNVideoConverterFailureReason().text();
        },
        why);
}

struct Scan
{
    const char *what;
    int limitsLong;   // how many stall limits the scan lasts; 0: one step, repeated without end
};

class HandBrakeScans : public testing::TestWithParam<Scan>
{
};

// Stall limits for the scan test, each twice the one before. The real HandBrakeCLI, which takes
// the job after the scan, shows a sign of work within the first on a quiet machine; where a busy
// machine keeps it from doing so, the pass is run again with the next, and a scan as many limits
// long.
const double kScanLimits[] = {20, 40, 80};

// HandBrakeCLI scans the disc before it encodes, writing nothing and moving no figure of the
// encoding; on a disc of many titles the scan outlasts the limit. A scan whose steps keep coming
// is let run however long it takes; one that only repeats its step is ended as a held engine is.
TEST_P(HandBrakeScans, AScanIsEndedOnlyWhenItStopsMovingOn)
{
    app();
    const Scan &scan = GetParam();
    for (const double limitSeconds : kScanLimits) {
        const ShortStallLimit limit(limitSeconds);
        QTemporaryDir bin, out, logs;
        const QString log = freshLog(logs);
        const QString real = bin.filePath(QStringLiteral("real-HandBrakeCLI"));
        const int steps = int(std::ceil(scan.limitsLong * limitSeconds / kScanStepSeconds));
        const QString standIn = writeScanningHandBrake(bin.path(), steps, real);
        ASSERT_FALSE(standIn.isEmpty());

        useOutputFolder(out.path());
        const DNDVDNodePtr node = disc("DVDBackupMKV.plist");
        ASSERT_TRUE(node);
        trimTitle(node->titleAt(1), 0, 3);
        int result = 0;
        QString reason, why;
        const bool replaced = convertWithHandBrakeReplaced(*node, standIn, real, result, reason, why);
        if (!replaced)
            GTEST_SKIP() << why.toStdString();

        if (scan.limitsLong == 0) {
            EXPECT_NE(result, 0);
            EXPECT_TRUE(reason.contains(QLatin1String("engine stopped answering"))) << reason.toStdString();
            EXPECT_TRUE(readText(log).contains(QLatin1String("the engine stopped answering"))) << readText(log).toStdString();
            EXPECT_EQ(entriesIn(out.path()), QStringList());
            return;
        }
        // A pass ended while the scan still moved on is the fault, whatever the machine's pace;
        // one ended for want of progress after the hand-over had the real HandBrakeCLI kept from
        // working by a busy machine.
        const bool handedOver = QFileInfo::exists(bin.filePath(QStringLiteral("handed-over")));
        ASSERT_TRUE(result == 0 || handedOver) << "ended during the scan: " << reason.toStdString();
        if (result != 0 && reason.contains(QLatin1String("engine stopped answering")))
            continue;
        ASSERT_EQ(result, 0) << reason.toStdString();
        const QJsonObject probe = testsupport::ffprobe(node->titleAt(1)->outputName());
        EXPECT_EQ(codecsOf(probe, QStringLiteral("video")).size(), 1);
        EXPECT_NEAR(durationOf(probe), 3, 0.5);
        return;
    }
    ADD_FAILURE() << "the real HandBrakeCLI showed no sign of work after the scan, with every limit";
}

INSTANTIATE_TEST_SUITE_P(Scans, HandBrakeScans,
                         testing::Values(Scan{"moving_on_for_two_limits", 2}, Scan{"repeating_one_step", 0}),
                         [](const testing::TestParamInfo<Scan> &info) { return std::string(info.param.what); });

} // namespace

namespace {

// A HandBrakeCLI that is a wrapper: it notes its process id (its group's, as the program starts
// every engine in a group of its own), starts a child that holds its standard output and error
// and ignores the polite stop signals, then streams bytes without a line end, as
// "yes | tr -d '\n'" does, or writes nothing at all. Ending the wrapper alone leaves the child
// holding the pipes.
QString writeWrapperHandBrake(const QString &folder, bool streams)
{
    return writeHandBrake(folder, QStringLiteral(R"(#!/bin/sh
echo $$ > "%1/group"
(trap '' INT TERM; exec sleep 600) &
if [ %2 -eq 1 ]; then yes | tr -d '\n'; else exec sleep 600; fi
)")
                                          .arg(folder)
                                          .arg(streams ? 1 : 0));
}

struct WrapperEnd
{
    const char *what;
    bool streams;       // the wrapper streams bytes without a line end, else writes nothing
    bool userStops;     // the user stops the pass, else the stall watch ends it
};

void PrintTo(const WrapperEnd &end, std::ostream *out)
{
    *out << end.what;
}

class EngineWithChildren : public testing::TestWithParam<WrapperEnd>
{
};

// A stop, or the stall watch, ends the engine's whole group and stops reading its pipes once the
// engine has ended: the pass ends within seconds with its reason, and nothing of the group is
// left, even though a child of the engine ignores the polite stop and holds the pipes.
TEST_P(EngineWithChildren, AStopOrAStallEndsThePassAndTheEnginesGroup)
{
    app();
    const WrapperEnd &end = GetParam();
    const DNDVDNodePtr node = disc("DVDBackupMKV.plist");
    ASSERT_TRUE(node);

    // On a machine whose every core is busy the stall watch may end the pass before the wrapper
    // has come to run its first line: that run says nothing here, and the next has a longer limit.
    bool ran = false;
    for (const double limitSeconds : kLimitsUntilTheEngineRuns) {
        const ShortStallLimit limit(limitSeconds);
        QTemporaryDir bin, out, logs;
        freshLog(logs);
        const QString real = bin.filePath(QStringLiteral("real-HandBrakeCLI"));
        const QString standIn = writeWrapperHandBrake(bin.path(), end.streams);
        ASSERT_FALSE(standIn.isEmpty());
        useOutputFolder(out.path());

        const QString groupFile = bin.filePath(QStringLiteral("group"));
        qint64 group = 0;
        std::atomic_bool passEnded{false};
        std::atomic_bool rescued{false};
        // Stops the pass once the wrapper runs (when the user stops it), and, should the pass
        // still hang long after every limit, ends the group itself so that the test fails instead
        // of hanging.
        std::thread watcher([&] {
            testsupport::waitFor([&] { return QFile::exists(groupFile) || passEnded; });
            QFile file(groupFile);
            if (file.open(QIODevice::ReadOnly))
                group = file.readAll().trimmed().toLongLong();
            if (end.userStops && !passEnded)
                DNVideoConverterStop();
            if (!testsupport::waitFor([&] { return passEnded.load(); }, 180) && group > 0) {
                rescued = true;
                ::kill(pid_t(-group), SIGKILL);
            }
        });
        int result = 0;
        QString reason, why;
        const bool replaced = convertWithHandBrakeReplaced(*node, standIn, real, result, reason, why);
        passEnded = true;
        watcher.join();
        if (!replaced)
            GTEST_SKIP() << why.toStdString();

        EXPECT_NE(result, 0);
        ran = group > 0;
        if (!ran)
            continue;
        // The program's own limits (the stall limit, the stop's grace steps) come to seconds: the
        // pass ended by itself, long before the rescue above would have ended it.
        EXPECT_FALSE(rescued.load()) << "the pass waited for the pipes its engine's child holds";
        if (!end.userStops) {
            EXPECT_TRUE(reason.contains(QLatin1String("engine stopped answering"))) << reason.toStdString();
        }
        // The pass returns only once nothing of its engine's group runs: no wait of the test's own.
        EXPECT_EQ(testsupport::killWhatRunsOfGroup(group), "") << "a process of the engine's group was left";
        EXPECT_EQ(entriesIn(out.path()), QStringList());
        break;
    }
    EXPECT_TRUE(ran) << "the wrapper never ran, with every limit";
}

INSTANTIATE_TEST_SUITE_P(Wrappers, EngineWithChildren,
                         testing::Values(WrapperEnd{"streaming_stopped", true, true},
                                         WrapperEnd{"silent_stopped", false, true},
                                         WrapperEnd{"streaming_stalled", true, false},
                                         WrapperEnd{"silent_stalled", false, false}),
                         [](const testing::TestParamInfo<WrapperEnd> &info) { return std::string(info.param.what); });

} // namespace
