// The check after a DVD pass measures the output against the title's length in the reading kept for
// it this run (a copy on a drive keeps there the title as long as it found it, every pack read,
// where nothing before the pass could know it). The LPCM disc of "restarts", title 2 (6 s, its
// records stating 3 s): its reading, made by the title's facts, is planted 1.5 s longer than the
// title, its last stretch ending that much later; the title stream backup of the whole title,
// which holds the 6 s, is then refused as 1.5 s short, and nothing is left under its name. (The
// item's own length, 6 s from its loading, would have let it pass.)

#include "DriverTestSupport.h"

#include "discrecords/DVDTitleReading.h"
#include "support/paths.h"

#include <QFile>
#include <QProcess>

#include <cstdlib>

using namespace drivertest;

namespace {

constexpr int kTitle = 2;
constexpr double kPlantedLonger = 1.5;

} // namespace

TEST(DVDKeptTitleReading, TheOutputIsMeasuredAgainstItsLength)
{
    QTemporaryDir out;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = loadDisc(QStringLiteral("restarts/lpcm"), QStringLiteral("DVDFullBackup.plist"));
    ASSERT_TRUE(node);
    const QString device = devicePathOf(*node);

    // The reading as the title's facts make and keep it.
    QProcess facts;
    facts.start(testsupport::buildDir() + QStringLiteral("/lib/talvane/fws/HVDVDTitleCopy"),
                {QStringLiteral("facts"), device, QString::number(kTitle), QStringLiteral("0")});
    ASSERT_TRUE(facts.waitForFinished(60000));
    ASSERT_EQ(facts.exitCode(), 0) << facts.readAllStandardError().toStdString();
    char *path = dvdTitleReadingPath(QFile::encodeName(device).constData(), kTitle);
    ASSERT_TRUE(path) << "no folder named for the run's readings";
    const std::string kept = path;
    std::free(path);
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

    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(title->index() == kTitle - 1);
    StateLog log;
    EXPECT_NE(DNVideoConverterStart(node.get(), kTitle - 1, StateLog::callback, &log), 0);
    const std::string why = DNVideoConverterFailureReason().text().toStdString();
    EXPECT_NE(why.find("s are missing"), std::string::npos) << why;
    EXPECT_EQ(filesIn(out.path()), QStringList());
}
