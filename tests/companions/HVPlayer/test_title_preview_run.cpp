// The player on a title whose three cells (6, 7 and 7 s) each start their clock again, driven
// through its commands as the editor drives it, with the real mplayer: paused it stands, a frame
// step shows the next picture and stands again, a seek while paused lands on that second of the
// title (in a later cell) and stands there, and once it plays on its time goes on from there; a
// quit ends the player and nothing it started is left running. A title whose data cannot be read
// is a failed start of the player that names the title, the disc and why.
#include "player/HVPlayerArguments.h"
#include "player/HVPlayerProcess.h"
#include "player/HVPlayerStatus.h"

#include "support/eventloop.h"
#include "support/fixturecopy.h"
#include "support/paths.h"
#include "support/process.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// A busy machine starts the player and the copy slowly.
constexpr int kWaitSeconds = 90;
// A seek starts at the unit of pictures (at most half a second) at or before its second.
constexpr double kUnitSeconds = 0.6;

QStringList titleParameters(const QString &disc)
{
    return {QStringLiteral("dvdnav://1"), QStringLiteral("-dvd-device"), disc, QStringLiteral("-identify"),
            QStringLiteral("-slave"), QStringLiteral("-nosub"), QStringLiteral("-vf"), QStringLiteral("yadif=0")};
}

struct TitleRun
{
    HVPlayerProcess process;
    std::vector<double> times;   // each status line's picture time, as the program reads it
    bool paused = false;
    bool ended = false;

    TitleRun()
    {
        testsupport::application();
        QObject::connect(&process, &HVPlayerProcess::outputLines, [this](const QStringList &lines) {
            for (const QString &line : lines) {
                const HVPlayerStatus::Line read = HVPlayerStatus::classifyLine(line, true);
                if (read.kind == HVPlayerStatus::LineKind::Status) {
                    times.push_back(read.value);
                    paused = false;
                } else if (read.kind == HVPlayerStatus::LineKind::Paused) {
                    paused = true;
                }
            }
        });
        QObject::connect(&process, &HVPlayerProcess::terminated, [this] { ended = true; });
    }

    bool waitUntil(const std::function<bool()> &done) { return testsupport::spinUntil(done, kWaitSeconds * 1000); }
    // Serves the event loop for ms, so that what the player writes meanwhile is read.
    void serveFor(int ms) { testsupport::spinUntil([] { return false; }, ms); }

    double last() const { return times.empty() ? -1 : times.back(); }

    // The editor's run of the disc's title; nobody receives the frames: the player drops them,
    // and plays on.
    bool launch(const QString &disc, const QString &folder)
    {
        return process.launch(testsupport::buildDir() + QStringLiteral("/lib/talvane/fws/HVPlayer"),
                              HVPlayerArguments::editorArguments(titleParameters(disc), 240, 135, 0,
                                                                 QStringLiteral("TitleRun")),
                              folder, folder);
    }
};

TEST(TitlePreviewRun, PauseFrameStepsAndSeeksWhilePausedKeepTheTitlesTime)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TitleRun run;
    ASSERT_TRUE(run.launch(testsupport::fixturePath(QStringLiteral("cells/pal")), folder.path()))
        << run.process.startError().toStdString();
    const qint64 group = run.process.processId();

    ASSERT_TRUE(run.waitUntil([&] { return run.last() >= 1.0 || run.ended; })) << "no time past 1 s";
    ASSERT_FALSE(run.ended) << run.process.startError().toStdString();

    // Paused, the time stands.
    run.process.sendCommand(HVPlayerArguments::pauseCommand());
    ASSERT_TRUE(run.waitUntil([&] { return run.paused; }));
    const double standing = run.last();
    run.serveFor(1500);
    EXPECT_TRUE(run.paused);
    EXPECT_EQ(run.last(), standing);

    // A frame step: the next picture, then it stands again.
    const std::size_t before = run.times.size();
    run.process.sendCommand(QStringLiteral("frame_step\n"));
    ASSERT_TRUE(run.waitUntil([&] { return run.times.size() > before && run.paused; }));
    const double stepped = run.last();
    EXPECT_GE(stepped, standing);
    EXPECT_LE(stepped, standing + 0.2);

    // The editor's seek while paused, 11 s on: into the third cell, where it stands.
    const double target = stepped + 11;
    run.process.sendCommand(HVPlayerArguments::seekRelativeStayPausedCommand(11));
    ASSERT_TRUE(run.waitUntil([&] { return run.last() > stepped + 1 && run.paused; }))
        << "time " << run.last() << ", paused " << run.paused;
    const double landed = run.last();
    EXPECT_GE(landed, target - kUnitSeconds);
    EXPECT_LE(landed, target + 0.2);
    run.serveFor(1500);
    EXPECT_EQ(run.last(), landed);

    // Playing on, the time goes on from there, never back.
    const std::size_t resumed = run.times.size();
    run.process.sendCommand(HVPlayerArguments::pauseCommand());
    ASSERT_TRUE(run.waitUntil([&] { return run.last() >= landed + 1.5; })) << "time " << run.last();
    for (std::size_t i = resumed + 1; i < run.times.size(); ++i)
        EXPECT_GE(run.times[i], run.times[i - 1] - 0.05) << i;

    run.process.sendCommand(HVPlayerArguments::quitCommand());
    ASSERT_TRUE(run.waitUntil([&] { return run.ended; }));
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(group), "") << "left running after the quit";
}

// The disc's data stops in the second cell, as a copy of a disc that stopped there.
TEST(TitlePreviewRun, ATitleThatCannotBeReadIsAFailedStartWithItsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString disc = testsupport::copyFixture(QStringLiteral("cells/pal"), folder.path());
    ASSERT_FALSE(disc.isEmpty());
    QFile vob(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
    ASSERT_TRUE(vob.resize(300 * 2048)) << vob.errorString().toStdString();

    TitleRun run;
    ASSERT_TRUE(run.launch(disc, folder.path()));
    ASSERT_TRUE(run.waitUntil([&] { return run.ended; }));
    EXPECT_TRUE(run.times.empty());
    EXPECT_TRUE(run.process.startError().startsWith(QStringLiteral("title 1 cannot be read from the DVD ") + disc +
                                                    QStringLiteral(": ")))
        << run.process.startError().toStdString();
    EXPECT_TRUE(run.process.startError().contains(QStringLiteral("cell 2"))) << run.process.startError().toStdString();
}

} // namespace
