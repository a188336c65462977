// Titles whose whole sound follows their picture by 39 and 40 ms, as many discs are authored,
// merged into one file for real through the driver by the forms that keep the disc's sound: each
// title's beeps lie as far after its flashes as on the disc, within 15 ms, as each title
// converted alone keeps them. A program stream's sound read on its own starts ffmpeg's clock
// where it starts itself, not where the picture does. The disc is authored here
// (tests/support/beepsdisc.h): PAL, two titles of 4 s, each in a title set of its own.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "../engine/FlashesAndBeeps.h"
#include "support/beepsdisc.h"
#include "support/testname.h"

#include <QFileInfo>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr int kTitleSeconds = 4;
// 39 and 40 ms at 48 kHz.
const std::vector<testsupport::BeepsTitle> kTitles = {{kTitleSeconds, 1872}, {kTitleSeconds, 1920}};

struct Row
{
    const char *profile;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.profile;
}

const Row kRows[] = {{"PCGen_MPEG_MPEG2.plist"}, {"DVDMainBackup.plist"}};

// The disc, authored once for every row.
OwnDisc &ownDisc()
{
    static OwnDisc made(
        [](const QString &folder) { return testsupport::authorBeepsDisc(folder, QStringLiteral("pal"), kTitles); });
    return made;
}

const QString &disc()
{
    return ownDisc().path();
}

const BeepOffset &discBeepsOf(int title)
{
    return ownDisc().beepsOf(title);
}

using DVDMergeSoundBehind = LoggedConversionTest<Row>;

} // namespace

TEST_P(DVDMergeSoundBehind, EachTitlesBeepsAsFarFromItsFlashesAsOnTheDisc)
{
    ASSERT_FALSE(disc().isEmpty());
    const DNDVDNodePtr node = loadDisc(disc(), QString::fromLatin1(GetParam().profile));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->titles().size(), kTitles.size());
    const QString output = convertEveryTitleMerged(node);
    ASSERT_FALSE(output.isEmpty());
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    // The disc has each title's beeps 39 and 40 ms after its flashes.
    EXPECT_NEAR(discBeepsOf(1).offset, 0.039, kBeepSlackSeconds);
    EXPECT_NEAR(discBeepsOf(2).offset, 0.040, kBeepSlackSeconds);
    std::vector<ExpectedFlash> expected;
    for (int title = 1; title <= int(kTitles.size()); ++title)
        for (int second = 0; second < kTitleSeconds; ++second)
            expected.push_back({double((title - 1) * kTitleSeconds + second), double(second), title});
    // The sound is the disc's AC-3, or AC-3 encoded again at the join: no delay the file does not
    // tell.
    expectFlashesAndBeeps(
        output, expected, [](const ExpectedFlash &flash) -> const BeepOffset & { return discBeepsOf(flash.title); }, 0);
}

INSTANTIATE_TEST_SUITE_P(KeptSound, DVDMergeSoundBehind, ::testing::ValuesIn(kRows), [](const auto &info) {
    return testsupport::testName(info.param.profile);
});
