// The check after a DVD pass measures the output against the title's length in the reading kept for
// it this run, where the title's readers (the facts from files, the copy on a drive) keep what only
// they found. The LPCM disc of "restarts", title 2: two programmes of 3 s in one cell, the clock
// starting again at 3 s, its records stating 3 s, which the cell's first and last units bear out.
//  - Loaded as a drive loads it (the records' 3 s, no reading kept: nothing walked before the pass),
//    H.264 of the whole title writes its 150 pictures, and the pass is done: the title's reading,
//    completed by the facts, holds 6 s. Measured against the item's 3 s the output was too long.
//  - A reading planted 1.5 s longer than the title (its last stretch ending that much later) makes
//    the title stream backup of the whole title, which holds the 6 s, 1.5 s short: it is refused and
//    nothing is left under its name, where the item's own 6 s would have let it pass.

#include "DriverTestSupport.h"

#include "discrecords/DVDTitleReading.h"
#include "support/paths.h"

#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

using namespace drivertest;

namespace {

constexpr int kTitle = 2;

// Where the reading of the node's title is kept; empty (a failure) when no folder is named.
std::string keptReadingPath(const DNDVDNode &node)
{
    char *path = dvdTitleReadingPath(QFile::encodeName(devicePathOf(node)).constData(), kTitle);
    EXPECT_TRUE(path) << "no folder named for the run's readings";
    const std::string kept = path ? path : "";
    std::free(path);
    return kept;
}

class DVDKeptTitleReading : public ::testing::Test
{
protected:
    void SetUp() override { useOutputFolder(out.path()); }

    // Converts the title alone; the output's path, or empty when the driver failed.
    QString convert(const DNDVDNodePtr &node)
    {
        for (const DNDVDTitlePtr &title : node->titles())
            title->setIsSelected(title->index() == kTitle - 1);
        StateLog log;
        return DNVideoConverterStart(node.get(), kTitle - 1, StateLog::callback, &log) == 0
            ? node->titleAt(kTitle - 1)->outputName()
            : QString();
    }

    QTemporaryDir out;
};

} // namespace

TEST_F(DVDKeptTitleReading, ATitleLoadedAtItsRecordsLengthIsMeasuredWhole)
{
    const DNDVDNodePtr node = loadDisc(QStringLiteral("restarts/lpcm"), QStringLiteral("iPod5_H264.plist"));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(kTitle - 1);
    title->setLength(3);
    title->setFrames(75);
    const std::string kept = keptReadingPath(*node);
    ASSERT_FALSE(kept.empty());
    std::remove(kept.c_str());

    const QString output = convert(node);
    ASSERT_FALSE(output.isEmpty()) << DNVideoConverterFailureReason().text().toStdString();
    EXPECT_EQ(testsupport::pictureCount(output), 150);
}

TEST_F(DVDKeptTitleReading, AnOutputShortOfItsLengthIsRefused)
{
    constexpr double kPlantedLonger = 1.5;
    const DNDVDNodePtr node = loadDisc(QStringLiteral("restarts/lpcm"), QStringLiteral("DVDFullBackup.plist"));
    ASSERT_TRUE(node);
    const std::string kept = keptReadingPath(*node);
    ASSERT_FALSE(kept.empty());

    // The reading as the title's facts make and keep it.
    QProcess facts;
    facts.start(testsupport::buildDir() + QStringLiteral("/lib/talvane/fws/HVDVDTitleCopy"),
                {QStringLiteral("facts"), devicePathOf(*node), QString::number(kTitle), QStringLiteral("0")});
    ASSERT_TRUE(facts.waitForFinished(60000));
    ASSERT_EQ(facts.exitCode(), 0) << facts.readAllStandardError().toStdString();
    DVDTitleReading reading{};
    ASSERT_TRUE(dvdTitleReadingLoad(kept.c_str(), &reading));
    ASSERT_GT(reading.cellCount, 0);
    DVDReadingCell &last = reading.cells[reading.cellCount - 1];
    ASSERT_GT(last.runCount, 0);
    last.runs[last.runCount - 1].end += uint32_t(kPlantedLonger * 90000);
    EXPECT_NEAR(reading.seconds, 6, 0.05);
    reading.seconds += kPlantedLonger;
    ASSERT_TRUE(dvdTitleReadingSave(kept.c_str(), &reading));
    dvdTitleReadingFree(&reading);

    EXPECT_TRUE(convert(node).isEmpty());
    const std::string why = DNVideoConverterFailureReason().text().toStdString();
    EXPECT_NE(why.find("s are missing"), std::string::npos) << why;
    EXPECT_EQ(filesIn(out.path()), QStringList());
}
