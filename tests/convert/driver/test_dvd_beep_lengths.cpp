// Each 40 ms beep of a DVD title comes out 40 ms long and beside its flash through the roads that
// encode its sound. The disc is a 12 s PAL title that flashes and beeps at every second, its AC-3
// sound at 256 kb/s starting 1.197 s after its picture, authored here once a run: ffmpeg's reader
// of a program stream stamps the frame of that track that lies inside the beep at 9 s one frame
// late. Placed as it stood, that stamp cut the beep in two around 32 ms of silence (a long title
// of beeps had beeps of 28 ms where others ran into each such stamp).

#include "DriverTestSupport.h"

#include "../engine/FlashesAndBeeps.h"

#include "support/beepsdisc.h"
#include "support/shareddisc.h"
#include "support/onsets.h"
#include "support/testname.h"

#include <QFileInfo>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr int kSeconds = 12;
// Samples (48 kHz) by which the sound's first stamp follows the picture: where its frames then
// lie, the one ffmpeg stamps late falls inside a beep.
constexpr int kSoundLate = 57456;
constexpr double kBeepSeconds = 0.040;
// How much longer or shorter a beep may sound: an encoder's edges, the measure's sample.
constexpr double kBeepLengthSlack = 0.005;

using DVDBeepLengths = LoggedConversionTest<const char *>;

// The disc's folder, authored on first use; empty (with a failure) when it could not be.
QString beepDisc()
{
    static const QString disc = [] {
        const testsupport::SharedDisc made = testsupport::sharedDisc(QStringLiteral("beeps"), [](const QString &folder) {
            return testsupport::authorBeepsDisc(folder, QStringLiteral("pal"), {{kSeconds, 0, kSoundLate, 256}});
        });
        if (!made.said.isEmpty())
            ADD_FAILURE() << made.said.toStdString();
        return made.path;
    }();
    return disc;
}

} // namespace

TEST_P(DVDBeepLengths, EachBeepWholeAndBesideItsFlash)
{
    const QString disc = beepDisc();
    ASSERT_FALSE(disc.isEmpty());
    static const BeepOffset onDisc = beepOffsetOf(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));

    const DNDVDNodePtr node = loadDisc(disc, QString::fromLatin1(GetParam()));
    ASSERT_TRUE(node);
    ASSERT_EQ(DNVideoConverterStart(node.get(), 0, nullptr, nullptr), 0)
        << DNVideoConverterFailureReason().text().toStdString() << "\n"
        << filestest::readText(logFile).right(4000).toStdString();
    const QString output = node->titleAt(0)->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    std::vector<ExpectedFlash> expected;
    for (int second = 0; second < kSeconds; ++second)
        expected.push_back({double(second), double(second), 1});
    expectFlashesAndBeeps(output, expected, [](const ExpectedFlash &) -> const BeepOffset & { return onDisc; });

    // The sound lacks the first two seconds' beeps.
    const std::vector<testsupport::Beep> beeps = testsupport::pitchBeeps(output, kBeepHz);
    EXPECT_EQ(beeps.size(), std::size_t(kSeconds - 2));
    for (const testsupport::Beep &beep : beeps)
        EXPECT_NEAR(beep.seconds, kBeepSeconds, kBeepLengthSlack) << "the beep at " << beep.start << " s";
}

INSTANTIATE_TEST_SUITE_P(RoadsThatEncodeTheSound, DVDBeepLengths,
                         ::testing::Values("iPod5_H264.plist", "PCGen_AVI_MP3_Audio.plist", "PCGen_MPEG2_MP2.plist"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return testsupport::testName(info.param);
                         });
