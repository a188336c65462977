// Every shipped DVD profile converts a trim of a title whose subtitle is on screen where the trim
// starts and goes in the middle of it, with that subtitle chosen, through the driver as a user's
// conversion runs: every profile whose builder takes the subtitle draws it into the picture, on the
// trim's first picture and not after the line goes, its picture and sound decoding for the trim's
// length. One conversion per set of profiles whose builders give the engines the same words.

#include "../engine/SubtitleBand.h"
#include "DriverTestSupport.h"
#include "DvdProfileSets.h"

#include "support/testname.h"

using namespace drivertest;

namespace {

constexpr int kTitleIndex = 0;   // title 1 of the subtitle disc: 12 s, "Across" from 2 s to 9 s
constexpr int kTrimStart = 8;
constexpr int kTrimEnd = 10;
// A moment of the trim after the line has gone (9 s of the title).
constexpr double kAfterTheLine = 1.5;
// How far a stream may start late or end early: a picture or two, an encoder's last audio block.
constexpr double kLengthMargin = 0.25;

using DVDEveryProfileSubtitle = LoggedConversionTest<std::vector<std::string>>;

// White pixels of the subtitle's letters, as a share of the band (the letters cover about 2 % of
// it at the disc's size, a quarter of that in the smallest pictures, whose encoders blur them).
// ffmpeg itself reads the band: the outputs are of every container the profiles write, and the
// reading in the test's own process is held to ffmpeg's on the subtitle tests' own containers only.
double letterShare(const QString &output, double seconds, int width, int height)
{
    using namespace enginerunstest;
    const int band = width * (height / 8);
    return band > 0 ? double(whitePixels(ffmpegBandOf(output, seekTo(seconds), QString(), bottomEighth()))) / band : 0;
}

} // namespace

TEST_P(DVDEveryProfileSubtitle, ATrimShowsTheSubtitleOnScreenAtItsStart)
{
    const std::shared_ptr<DNProfile> profile = shippedDvdProfile(GetParam().front());
    DNDVDNodePtr node = dvdbuildertest::loadDisc(QStringLiteral("subtitles/pal"), {});
    ASSERT_TRUE(node);
    node->setProfile(profile);
    const DNDVDTitlePtr title = node->titleAt(kTitleIndex);
    ASSERT_TRUE(title);
    const auto setting = title->setting();
    setting->setTrimEnable(true);
    setting->setTrimStartPercent(float(kTrimStart) / float(title->length()));
    setting->setTrimEndPercent(float(kTrimEnd) / float(title->length()));
    setting->setSubtitleEnable(true);
    setting->setSubtitleIndex(0);
    if (!engineWords(node, kTitleIndex, profile, out.path()).contains(QStringLiteral("-sid")))
        GTEST_SKIP() << "the profile's builder takes no subtitle";

    ASSERT_EQ(DNVideoConverterStart(node.get(), kTitleIndex, nullptr, nullptr), 0)
        << filestest::readText(logFile).right(4000).toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    const QJsonObject probe = testsupport::ffprobe(output);
    const QJsonObject video = firstStream(probe, QStringLiteral("video"));
    const int width = video.value(QStringLiteral("width")).toInt();
    const int height = video.value(QStringLiteral("height")).toInt();
    const double first = letterShare(output, 0, width, height);
    const double after = letterShare(output, kAfterTheLine, width, height);
    EXPECT_GT(first, 0.0015) << "the trim's first picture, " << width << "x" << height;
    EXPECT_LT(after, first / 4) << "after the line, " << width << "x" << height;

    // Picture and sound decode, together, for the trim's length.
    const testsupport::DecodedSpan picture = testsupport::decodedSpan(output, QStringLiteral("v"));
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    EXPECT_NEAR(picture.seconds(), kTrimEnd - kTrimStart, kLengthMargin) << picture.frames << " pictures decode";
    EXPECT_NEAR(sound.seconds(), kTrimEnd - kTrimStart, kLengthMargin);
    EXPECT_NEAR(sound.start, picture.start, kLengthMargin);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedProfile, DVDEveryProfileSubtitle, ::testing::ValuesIn(profilesBySameWords()),
                         [](const ::testing::TestParamInfo<std::vector<std::string>> &info) {
                             return profileTestName(info.param.front());
                         });
