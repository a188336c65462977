// The Matroska backup of a part whose start falls between two pictures, as most of an NTSC title's
// whole seconds do (17 s lies 17 ms before its next picture): HandBrakeCLI starts the part's
// pictures at the first one at or after the start, and the sound the backup takes from the title's
// copy starts with that picture, each beep within 15 ms of its flash (it came as late as the start
// lies before that picture). A PAL part, whose whole seconds are pictures, beside them. The
// "beeps" discs: a white flash and a 1 kHz beep at every period (1 s PAL, 1.001 s NTSC).

#include "DriverTestSupport.h"

#include "../engine/FlashesAndBeeps.h"

#include <cmath>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

struct TrimRow
{
    const char *name;
    const char *disc;   // below the fixtures folder
    bool ntsc;
    double from;
    double seconds;
};

void PrintTo(const TrimRow &row, std::ostream *out)
{
    *out << row.name;
}

const TrimRow kRows[] = {
    {"NtscStartingBetweenPictures", "beeps/ntsc", true, 17, 3},
    {"NtscNineSecondsFromFive", "beeps/ntsc", true, 5, 9},
    {"PalStartingOnAPicture", "beeps/pal", false, 4, 6},
};

using MatroskaTrimStarts = LoggedConversionTest<TrimRow>;

} // namespace

TEST_P(MatroskaTrimStarts, TheSoundStartsWithThePartsFirstPicture)
{
    const TrimRow &row = GetParam();
    const DNDVDNodePtr node = loadDisc(QString::fromLatin1(row.disc), QStringLiteral("DVDBackupMKV.plist"));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(0);
    ASSERT_TRUE(title);
    for (const DNDVDTitlePtr &each : node->titles())
        each->setIsSelected(each == title);
    trimTitle(title, row.from, row.seconds);
    const QString output = convertTitle(node, title);
    ASSERT_FALSE(output.isEmpty());

    // The part's pictures: from the first at or after its start to the last before its end.
    const double rate = row.ntsc ? 30000.0 / 1001.0 : 25.0;
    const double period = row.ntsc ? 1.001 : 1.0;
    const int first = int(std::ceil(row.from * rate - 1e-6));
    const int end = int(std::ceil((row.from + row.seconds) * rate - 1e-6));
    EXPECT_EQ(testsupport::pictureCount(output), end - first);

    // Each flash at its time from the part's first picture, a beep beside it as on the disc.
    std::vector<ExpectedFlash> expected;
    for (double flash = std::ceil(first / rate / period - 1e-6) * period; flash < end / rate - 1e-6; flash += period)
        expected.push_back({flash - first / rate, flash, 1});
    const BeepOffset &beeps = discBeeps(QString::fromLatin1(row.disc), 1);
    expectFlashesAndBeeps(output, expected, [&beeps](const ExpectedFlash &) -> const BeepOffset & { return beeps; });
}

INSTANTIATE_TEST_SUITE_P(Parts, MatroskaTrimStarts, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<TrimRow> &info) { return std::string(info.param.name); });
