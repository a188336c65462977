// The next title of a batch shows as running, with its Stop, from the moment its engines start,
// however long they read before they write: a batch of two titles of a disc whose second title's
// data does not come (the holding file system, as a scratched disc holds a read), so that its
// engines start and then wait, and never write. The sheet is read as the user sees it, and the
// user stops the batch with its Stop button.
#include "convert_run_support.h"

#include "support/holdingfs.h"
#include "support/process.h"

#include <QFileInfo>

namespace {

using namespace convertruntest;

// Title 3 of the NTSC disc lies in VTS_01_1.VOB from this byte to its end; its last navigation
// unit starts at the second (the disc's check reads there and at the title's start, as the
// engines read the first blocks of the title). Reads in between hold.
constexpr qint64 kTitle3Start = 7108608;
constexpr qint64 kTitle3LastUnit = 8755200;
constexpr qint64 kHoldFrom = kTitle3Start + 64 * 1024;

// The processes the engines of a title pass run, by their command names.
const QStringList kEngines = {QStringLiteral("HVDVDTitleCopy"), QStringLiteral("mencoder"), QStringLiteral("ffmpeg"),
                              QStringLiteral("HVPlayer"),      QStringLiteral("mplayer"),  QStringLiteral("HandBrakeCLI")};

QStringList runningEngines()
{
    QStringList running;
    for (const QString &name : kEngines)
        if (!testsupport::descendantProcesses(name).isEmpty())
            running << name;
    return running;
}

struct Road
{
    const char *name;
    const char *profile;
};

void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name;
}

// The MEncoder engine (the title's facts, then its copy, ffmpeg and mencoder), the title stream
// backup of a trim (the player, which reads the title as the MEncoder engine does) and the
// Matroska backup (HandBrakeCLI, which scans the disc before it writes).
const Road kRoads[] = {
    {"MEncoder", "iPhone5_H264.plist"},
    {"TitleStreamBackup", "DVDFullBackup.plist"},
    {"MatroskaBackup", "DVDBackupMKV.plist"},
};

class NextItemRunning : public ::testing::TestWithParam<Road>
{
};

} // namespace

TEST_P(NextItemRunning, ShowsAsRunningWithStopWhileItsEnginesRead)
{
    const Road &road = GetParam();
    Batch batch;
    testsupport::HoldingFileSystem disc(testsupport::fixturePath(QStringLiteral("dvd/ntsc")), {QStringLiteral("*.VOB")},
                                        kHoldFrom, kTitle3LastUnit);
    if (!disc.isReady())
        GTEST_SKIP() << disc.why().toStdString();
    const DNDVDNodePtr dvd = batch.addDiscAt(disc.path(), road.profile, {0, 2}, 2.0);
    ASSERT_TRUE(dvd);

    QString engines, shown;
    bool running = false;
    ASSERT_TRUE(batch.run([&] {
        NXProgressController *sheet = batch.controller.progressController;
        // The second title's engines have started and wait on the disc: they will write nothing.
        const bool reading = QTest::qWaitFor(
            [&] {
                engines = runningEngines().join(QLatin1Char(','));
                return sheet->stateRemain()->text() == QStringLiteral("2 / 2 Converting") && !engines.isEmpty()
                    && disc.heldReads() > 0;
            },
            kRunTimeoutMs);
        EXPECT_TRUE(reading) << "the second title's engines never waited on the disc";
        if (reading) {
            running = QTest::qWaitFor(
                [&] {
                    return sheet->stateRemainAboveProgress()->text() == QStringLiteral("Converting...")
                        && sheet->stopButton()->isEnabled();
                },
                60000);
            shown = sheet->stateRemainAboveProgress()->text() + QStringLiteral(" ") + sheet->progress()->text()
                + QStringLiteral(", Stop ") + (sheet->stopButton()->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
            shelltest::saveWindowPicture(sheet->progressPanel(), QStringLiteral("ui_mainwindow"),
                                         QStringLiteral("next_item_running_") + QString::fromLatin1(road.name));
            // Still reading: the sheet showed the item running while its engines ran.
            EXPECT_FALSE(runningEngines().isEmpty());
        }
        if (running)
            QTest::mouseClick(sheet->stopButton(), Qt::LeftButton);
        else
            sheet->stopBatch();
    }));
    EXPECT_TRUE(running) << "engines " << engines.toStdString() << " ran while the sheet showed " << shown.toStdString();

    // The first title was written; the second, stopped, left nothing.
    EXPECT_EQ(filesIn(batch.out.path()), QStringList{QFileInfo(dvd->titleAt(0)->outputName()).fileName()});
    EXPECT_TRUE(testsupport::waitFor([] { return runningEngines().isEmpty(); }, 30)) << runningEngines().join(QLatin1Char(',')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, NextItemRunning, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });
