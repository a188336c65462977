// The program that reads DVD titles (HVDVDTitleCopy) takes the title's reading kept for the run and
// reads of the disc only what it left unread, and keeps what it found for the program. The LPCM disc
// of "restarts", title 2: two programmes of 3 s in one cell, the clock starting again at 3 s, the
// records stating 3 s, which the cell's first and last units bear out. A reading is planted for it:
// the cell one run, walked (a reading that found no restart) or not (as a drive's opening reads
// it). The facts follow a walked one (3 s, nothing walked again) and walk every unit of one that is
// not (6 s); a copy of the whole title from a walked one seeks no restart and keeps nothing, and
// from one that is not finds the restart as it reads and keeps the cell's two runs and the 6 s.

#include "dvdtitle/DvdTitleCopyRun.h"

#include "discrecords/DVDTitleReading.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

using namespace testsupport;

namespace {

constexpr int kTitle = 2;

struct KeptRow
{
    bool facts;          // the facts are read, else the whole title copied
    bool walked;         // the planted reading walked the cell
    int runsKept;        // the cell's runs in the reading kept after
    double seconds;      // the title's length the facts tell and the reading kept after holds
};

std::ostream &operator<<(std::ostream &out, const KeptRow &row)
{
    return out << (row.facts ? "facts" : "copy") << " from a reading " << (row.walked ? "walked" : "not walked");
}

const KeptRow kRows[] = {
    {true, true, 1, 3},
    {true, false, 2, 6},
    {false, true, 1, 3},
    {false, false, 2, 6},
};

class KeptReadingOfRestarts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_program = dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
        m_device = QFile::encodeName(fixturePath(QStringLiteral("restarts/lpcm"))).toStdString();
        char *path = dvdTitleReadingPath(m_device.c_str(), kTitle);
        ASSERT_TRUE(path) << "no folder named for the run's readings";
        m_path = path;
        std::free(path);
        std::remove(m_path.c_str());
    }

    // The reading kept for the title; empty (no cells) when none is.
    DVDTitleReading kept() const
    {
        DVDTitleReading reading{};
        dvdTitleReadingLoad(m_path.c_str(), &reading);
        return reading;
    }

    // Plants a reading of the title as the facts make it (every unit walked: the cell's two runs)
    // made one run from the cell's first unit to its last, walked or not: a reading that tells 3 s.
    void plantOneRun(bool walked) const
    {
        const DvdTitleFacts first = facts();
        ASSERT_TRUE(first.known) << first.unreadable;
        DVDTitleReading reading = kept();
        ASSERT_EQ(reading.cellCount, 1);
        DVDReadingCell &cell = reading.cells[0];
        ASSERT_EQ(cell.runCount, 2);
        cell.runs[0].lastUnitSector = cell.runs[1].lastUnitSector;
        cell.runs[0].end = cell.runs[1].end;
        cell.runs[0].walked = walked ? 1 : 0;
        cell.runCount = 1;
        reading.seconds = reading.statedSeconds;
        ASSERT_TRUE(dvdTitleReadingSave(m_path.c_str(), &reading));
        dvdTitleReadingFree(&reading);
    }

    DvdTitleFacts facts() const
    {
        DvdFactsReader reader;
        return reader.read(m_program, m_device, kTitle, 0, {}, nullptr);
    }

    std::string m_program;
    std::string m_device;
    std::string m_path;
};

class TitleReadingKept : public KeptReadingOfRestarts, public ::testing::WithParamInterface<KeptRow>
{
};

} // namespace

TEST_P(TitleReadingKept, IsTakenAndCompletedWithWhatWasFound)
{
    const KeptRow &row = GetParam();
    ASSERT_NO_FATAL_FAILURE(plantOneRun(row.walked));

    if (row.facts) {
        const DvdTitleFacts told = facts();
        ASSERT_TRUE(told.known) << told.unreadable;
        // Within a picture: the records state the time to a picture.
        EXPECT_NEAR(told.seconds, row.seconds, 0.041);
    } else {
        QTemporaryDir work;
        QProcess copy;
        copy.start(QString::fromStdString(m_program),
                   {QStringLiteral("copy"), QFile::decodeName(m_device.c_str()), QString::number(kTitle), QStringLiteral("0"),
                    QStringLiteral("0"), work.filePath(QStringLiteral("title.vob"))});
        ASSERT_TRUE(copy.waitForFinished(60000));
        EXPECT_EQ(copy.exitCode(), 0) << copy.readAll().toStdString();
    }
    DVDTitleReading after = kept();
    ASSERT_EQ(after.cellCount, 1);
    EXPECT_EQ(after.cells[0].runCount, row.runsKept);
    EXPECT_NEAR(after.seconds, row.seconds, 0.05);
    dvdTitleReadingFree(&after);
}

INSTANTIATE_TEST_SUITE_P(Readers, TitleReadingKept, ::testing::ValuesIn(kRows), [](const auto &info) {
    return std::string(info.param.facts ? "facts" : "copy") + (info.param.walked ? "_walked" : "_not_walked");
});

// A file at the reading's path too long to be one is not taken, however whole its text: here the
// reading of a cell walked as one run (which would tell 3 s) with its title set's number written
// in 16 MiB of digits. The facts read the disc for themselves (the cell's two runs, 6 s), and keep
// that reading in its place.
TEST_F(KeptReadingOfRestarts, AFileAboveTheSizeLimitIsNotTakenAndAWholeReadingTakesItsPlace)
{
    // Walked: were it taken, the facts would follow it and tell 3 s.
    ASSERT_NO_FATAL_FAILURE(plantOneRun(true));
    QFile file(QFile::decodeName(m_path.c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const qsizetype set = text.indexOf("\nset ");
    ASSERT_GT(set, 0);
    text.insert(set + 5, QByteArray(16 * 1024 * 1024, '0'));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
    file.close();

    const DvdTitleFacts told = facts();
    ASSERT_TRUE(told.known) << told.unreadable;
    EXPECT_NEAR(told.seconds, 6, 0.041);
    DVDTitleReading after = kept();
    ASSERT_EQ(after.cellCount, 1);
    EXPECT_EQ(after.cells[0].runCount, 2);
    EXPECT_NEAR(after.seconds, 6, 0.05);
    dvdTitleReadingFree(&after);
}
