// Whether the program that reads DVD titles (HVDVDTitleCopy) tells a title straight by its records:
// a reader that follows the disc's records alone (HandBrakeCLI's disc navigation) reads it whole,
// as its copy holds it. The Matroska backup lets HandBrakeCLI read the disc only where it is; a
// title whose clock starts again inside a cell, whose sound starts late, whose title set's IFO
// and backup differ, or of a disc whose table of titles leads to a program chain that is not
// there, is read through its copy.

#include "dvdtitle/DvdTitleCopyRun.h"

#include "support/discdamage.h"
#include "support/fixturecopy.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

using namespace testsupport;

namespace {

struct StraightRow
{
    const char *name;
    // The disc (its path; work is a folder of the test's own for a damaged copy); empty when it
    // cannot be had.
    std::function<QString(const QString &work)> disc;
    int title;
    bool straight;
};

std::ostream &operator<<(std::ostream &out, const StraightRow &row)
{
    return out << row.name;
}

std::function<QString(const QString &)> fixture(const char *relative)
{
    return [relative](const QString &) { return fixturePath(QString::fromLatin1(relative)); };
}

// The NTSC disc whose title set's IFO sends title 3 to title 2's program chain, its backup sound:
// title 2 itself is as it was, but a reader that takes the IFO and one that takes the backup read
// different discs.
QString ntscWithIfoUnlikeItsBackup(const QString &work)
{
    const QString copy = copyFixture(QStringLiteral("dvd/ntsc"), work);
    return !copy.isEmpty() && editTitleSetIfoOnly(copy, sendTitle3ToChain2) ? copy : QString();
}

QString titleSetsWithTitle1LeftOut(const QString &work)
{
    return copyTitleSetsDiscLeavingOut(1, work);
}

const StraightRow kRows[] = {
    {"NtscFolder", fixture("dvd/ntsc"), 2, true},
    {"PalImage", fixture("dvd/pal.iso"), 1, true},
    {"TwoTitleSets", fixture("titlesets/pal"), 3, true},
    {"ClockRestartsInACell", fixture("restarts/pal.iso"), 2, false},
    {"ClockRestartsInACellUnderstated", fixture("restarts/lpcm"), 2, false},
    {"SoundStarts120msLate", fixture("latesound/pal"), 2, false},
    {"IfoUnlikeItsBackup", ntscWithIfoUnlikeItsBackup, 2, false},
    {"AnotherTitleLeadsNowhere", titleSetsWithTitle1LeftOut, 3, false},
};

class TitleStraight : public ::testing::TestWithParam<StraightRow>
{
};

} // namespace

TEST_P(TitleStraight, IsToldOnlyWhereTheRecordsTellTheTitleWhole)
{
    const StraightRow &row = GetParam();
    QTemporaryDir work;
    const QString disc = row.disc(work.path());
    ASSERT_FALSE(disc.isEmpty());
    const std::string program = dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
    DvdFactsReader reader;
    const DvdTitleFacts facts = reader.read(program, QFile::encodeName(disc).toStdString(), row.title, 0, {}, nullptr);
    ASSERT_TRUE(facts.known) << facts.unreadable;
    EXPECT_EQ(facts.straight, row.straight);
}

INSTANTIATE_TEST_SUITE_P(Discs, TitleStraight, ::testing::ValuesIn(kRows),
                         [](const auto &info) { return std::string(info.param.name); });
