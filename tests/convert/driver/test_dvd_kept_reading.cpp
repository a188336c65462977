// The check after a DVD pass measures the output against the title's length in the reading kept for
// it this run, where the title's readers (the facts from files, the copy on a drive) keep what only
// they found during the pass. The LPCM disc of "restarts", title 2: two programmes of 3 s in one
// cell, the clock starting again at 3 s, its records stating 3 s, which the cell's first and last
// units bear out, so that the check before the pass finds 3 s. Loaded as a drive loads it (the
// records' 3 s, no reading kept: nothing walked before the pass), H.264 of the whole title writes
// its 150 pictures and the pass is done: measured against the item's 3 s, the output was too long.

#include "DriverTestSupport.h"

#include "convert/driver/PassSource.h"

#include "discrecords/DVDTitleReading.h"

#include <QFile>

#include <cmath>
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

// Every reader of a title holds it to one length, the check after a pass as the load and the
// reading do (dvdTitleHeldSeconds): the time its records state, unless its data span another by
// more than a second; records that state another length now than at the load are not the title's,
// which keeps its loaded one.
TEST(DVDKeptTitleReading, TheCheckHoldsATitleToTheLengthEveryReaderHolds)
{
    struct Row
    {
        const char *what;
        double loaded, ifo, data, expected;
    };
    const Row rows[] = {
        {"the data bear the records out", 20, 20, 20.5, 20},
        {"the data a second longer", 20, 20, 21, 20},
        {"the data longer by more", 20, 20, 21.04, 21.04},
        {"the data shorter by more", 20, 20.2, 12, 12},
        {"the data unknown", 20, 20, -1, 20},
        {"records changed since the load", 20, 30, 26, 20},
        {"records unknown", 20, -1, 26, 20},
        {"nothing loaded", 0, 20, 26, 26},
        {"nothing loaded, no data", 0, 20, -1, 20},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(titleSecondsToExpect(row.loaded, row.ifo, row.data), row.expected);
        if (row.loaded > 0 && row.ifo >= 0 && std::abs(row.ifo - row.loaded) <= 1)
            EXPECT_EQ(titleSecondsToExpect(row.loaded, row.ifo, row.data), dvdTitleHeldSeconds(row.loaded, row.data));
    }
}
