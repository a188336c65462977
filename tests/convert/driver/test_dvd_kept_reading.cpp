// The check after a DVD pass measures the output against the title's length in the reading kept for
// it this run, where the title's readers (the facts from files, the copy on a drive) keep what only
// they found during the pass. The LPCM disc of "restarts", title 2: two programmes of 3 s in one
// cell, the clock starting again at 3 s, its records stating 3 s, which the cell's first and last
// units bear out, so that the check before the pass finds 3 s. Loaded as a drive loads it (the
// records' 3 s, no reading kept: nothing walked before the pass), H.264 of the whole title writes
// its 150 pictures and the pass is done: measured against the item's 3 s, the output was too long.

#include "DriverTestSupport.h"

#include "discrecords/DVDTitleReading.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

using namespace drivertest;

TEST(DVDKeptTitleReading, ATitleLoadedAtItsRecordsLengthIsMeasuredWhole)
{
    constexpr int kTitle = 2;
    QTemporaryDir out;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = loadDisc(QStringLiteral("restarts/lpcm"), QStringLiteral("iPod5_H264.plist"));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(kTitle - 1);
    title->setLength(3);
    title->setFrames(75);
    char *kept = dvdTitleReadingPath(QFile::encodeName(devicePathOf(*node)).constData(), kTitle);
    ASSERT_TRUE(kept) << "no folder named for the run's readings";
    std::remove(kept);
    std::free(kept);

    for (const DNDVDTitlePtr &each : node->titles())
        each->setIsSelected(each->index() == kTitle - 1);
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), kTitle - 1, StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString();
    EXPECT_EQ(testsupport::pictureCount(title->outputName()), 150);
}
