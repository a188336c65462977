// A title whose records understate it, loaded as a drive loads it (the records' length, none of
// its units walked, no reading kept), converted through the window: its pass reads every unit of
// it, finds the clock that starts again inside its cell and keeps the title's reading; once the
// batch ends, the list shows the title as long as the engines read it, not as its records state
// it. The LPCM disc of "restarts", title 2: two programmes of 3 s in one cell whose clock starts
// again at 3 s, its records stating 3 s, which the cell's first and last units bear out.
#include "convert_run_support.h"
#include "shell_test_support.h"

#include "discrecords/DVDTitleReading.h"
#include "dvd/NXDVDSourceInfo.h"
#include "ui/medialist/DNDVDTitleCell.h"
#include "ui/medialist/NXMediaTableView.h"

#include <QFile>
#include <QLabel>

#include <cstdio>
#include <cstdlib>

using namespace convertruntest;

TEST(ConvertFoundTitleLength, TheListShowsTheTitleAsLongAsThePassFoundIt)
{
    constexpr int kTitle = 2;
    Batch batch;
    const DNDVDNodePtr dvd =
        batch.addDiscAt(testsupport::fixturePath(QStringLiteral("restarts/lpcm")), "iPod5_H264.plist", {kTitle - 1}, 0);
    ASSERT_TRUE(dvd);
    const DNDVDTitlePtr title = dvd->titleAt(kTitle - 1);
    ASSERT_TRUE(title);
    // As a drive loads it: its records' 3 s (75 pictures at 25 a second), nothing of it kept.
    title->setLength(3);
    title->setFrames(75);
    char *kept = dvdTitleReadingPath(QFile::encodeName(dvdEngineSourcePath(*dvd->sourceInfo())).constData(), kTitle);
    ASSERT_TRUE(kept) << "no folder named for the run's readings";
    std::remove(kept);
    std::free(kept);
    batch.controller.tableView->reloadData();

    ASSERT_TRUE(batch.run());
    ASSERT_TRUE(QTest::qWaitFor([&] { return title->length() == 6; }, 10000)) << "the item's length: " << title->length();
    EXPECT_NEAR(title->frames(), 6 * 25, 1);
    const auto *row = qobject_cast<DNDVDTitleCell *>(batch.controller.tableView->cellAtPath(NXMediaPath(0, kTitle - 1)));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->titleDuration()->text().contains(QStringLiteral("00:00:06"))) << row->titleDuration()->text().toStdString();
    shelltest::saveWindowPicture(batch.ui.window, QStringLiteral("ui_mainwindow"), QStringLiteral("found_title_length"));
}
