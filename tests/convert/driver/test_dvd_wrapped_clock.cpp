// A DVD title whose 33-bit presentation clock wraps to 0 inside a stretch without sound (three
// cells of 6 s on one clock, the sound left out from 6 s to 11.5 s; the wrap at 9 s). The title's
// copy reads every pack and finds the silence at its seconds of the title, whichever turn of the clock its
// stamps lie on; the title stream backup and MPEG-2 convert the whole title, every flash at its
// time and a beep beside each of the sounding cells' flashes.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "../engine/FlashesAndBeeps.h"

#include "core/platform/DNBundle.h"
#include "dvd/DVDKeptReading.h"
#include "support/wrappeddisc.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr double kCellSeconds = 6;
constexpr double kTitleSeconds = 3 * kCellSeconds;
constexpr int kPictures = 450;
constexpr int64_t kSecondTicks = 90000;

OwnDisc &ownDisc()
{
    static OwnDisc made([](const QString &folder) { return testsupport::authorWrappedClockDisc(folder); });
    return made;
}

const QString &discFolder()
{
    return ownDisc().path();
}

QString vob()
{
    return discFolder() + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
}

} // namespace

// The sound's stamps go back once, where the clock wraps, and that is where it falls silent: its
// last stamp before the silent cell lies on the turn before the wrap, its next one on the turn
// after, the stretch between them the silence's.
TEST(DVDWrappedClockDisc, TheClockWrapsInsideTheSilentCell)
{
    ASSERT_FALSE(discFolder().isEmpty());
    const std::vector<int64_t> stamps = testsupport::soundStampsOf(vob());
    ASSERT_GT(stamps.size(), 10u);
    int wraps = 0;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        if (stamps[i] >= stamps[i - 1])
            continue;
        ++wraps;
        EXPECT_GT(stamps[i - 1], testsupport::kClockWrapTicks - 4 * kSecondTicks);
        EXPECT_LT(stamps[i], 4 * kSecondTicks);
        EXPECT_GT(stamps[i] + testsupport::kClockWrapTicks - stamps[i - 1], 5 * kSecondTicks);
    }
    EXPECT_EQ(wraps, 1);
}

// The copy keeps one silent stretch in the title's reading, in seconds of the title past the wrap,
// and every stamp of the disc, on one clock that does not wrap within the title.
TEST(DVDWrappedClockDisc, TheCopyFindsTheSilentCellAtItsSeconds)
{
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir work;
    QProcess copy;
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(DNBundle::pathForCompanion(QStringLiteral("HVDVDTitleCopy")),
               {QStringLiteral("copy"), discFolder(), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                work.filePath(QStringLiteral("title.vob"))});
    ASSERT_TRUE(copy.waitForFinished(300000));
    ASSERT_EQ(copy.exitCode(), 0) << copy.readAll().toStdString();
    const KeptDVDTitle kept = keptDVDTitle(discFolder(), 1);
    ASSERT_EQ(kept.soundSilences.size(), 1);
    const QList<DVDSilentStretch> stretches = kept.soundSilences.begin().value();
    ASSERT_EQ(stretches.size(), 1);
    EXPECT_NEAR(stretches[0].from, kCellSeconds, 0.1);
    EXPECT_NEAR(stretches[0].to, testsupport::kWrappedDiscSoundBack, 0.1);

    const QString copied = work.filePath(QStringLiteral("title.vob"));
    for (const auto stampsOf : {&testsupport::soundStampsOf, &testsupport::pictureStampsOf}) {
        const std::vector<int64_t> stamps = stampsOf(copied);
        ASSERT_EQ(stamps.size(), stampsOf(vob()).size());
        const auto [least, most] = std::minmax_element(stamps.begin(), stamps.end());
        EXPECT_LT(*most - *least, int64_t((kTitleSeconds + 1) * kSecondTicks));
    }
}

namespace {
class DVDWrappedClock : public ::testing::TestWithParam<const char *>
{
};
} // namespace

TEST_P(DVDWrappedClock, TheWholeTitleIsWrittenWithEachBeepBesideItsFlash)
{
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir out;
    useOutputFolder(out.path());
    QString error;
    const DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(discFolder()), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QString::fromLatin1(GetParam())));
    const DNDVDTitlePtr title = node->titleAt(0);
    ASSERT_TRUE(title);
    ASSERT_EQ(title->length(), int(kTitleSeconds));
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    EXPECT_EQ(testsupport::pictureCount(output), kPictures);
    // As far from its flash as on the stream the disc was made of, none beside those of the silence.
    BeepOffset beeps = beepOffsetOf(discFolder() + QStringLiteral("/title.mpg"));
    beeps.flashesWithoutBeep.clear();
    for (int flash = int(kCellSeconds); flash < testsupport::kWrappedDiscSoundBack; ++flash)
        beeps.flashesWithoutBeep.push_back(flash);
    std::vector<ExpectedFlash> expected;
    for (int flash = 0; flash < int(kTitleSeconds); ++flash)
        expected.push_back({double(flash), double(flash), 1});
    expectFlashesAndBeeps(output, expected, [&beeps](const ExpectedFlash &) -> const BeepOffset & { return beeps; });
}

INSTANTIATE_TEST_SUITE_P(Roads, DVDWrappedClock, ::testing::Values("DVDFullBackup.plist", "PCGen_MPEG_MPEG2.plist"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });
