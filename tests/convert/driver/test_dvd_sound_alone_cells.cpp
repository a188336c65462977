// The profiles that write a DVD title's sound alone, on a title of twelve short cells that
// beeps at every whole second (tests/support/author-short-cells.sh, authored by the test): the
// cells' sounds overlap at every join, and a copy that lays the sound's frames end to end loses a
// few milliseconds there each time. The file keeps the title's time at every cell: it lasts the
// title's length within a picture (its sound's, which runs a little past the last picture), and
// every beep lies within 15 ms of its second (as late as the file's encoder delays every sound).

#include "DriverTestSupport.h"

#include "support/onsets.h"
#include "support/paths.h"
#include "support/testname.h"

#include <QFileInfo>

using namespace drivertest;

namespace {

constexpr double kTitleSeconds = 18;   // the cells' pictures
constexpr double kPicture = 0.04;      // PAL
// The last cell's sound runs on past its last picture by the rest of its encoder's last frame.
constexpr double kSoundPastPictures = 0.019;
constexpr double kBeepHz = 1000;
// How far a beep may lie from where the disc puts it, and how late the measure may read its start.
constexpr double kInPlace = 0.015;
constexpr double kOnsetReadLate = 0.005;

const char *const kProfiles[] = {"Music_AC3.plist", "Music_MP3.plist", "Music_AAC.plist"};

class DVDSoundAloneCells : public LoggedConversionTest<const char *>
{
};

} // namespace

TEST_P(DVDSoundAloneCells, KeepsTheTitlesTimeAtEveryCell)
{
    QTemporaryDir disc;
    ASSERT_TRUE(disc.isValid());
    const testsupport::ProcessResult authored = testsupport::runProcess(QStringLiteral("bash"),
        {testsupport::sourceDir() + QStringLiteral("/tests/support/author-short-cells.sh"), disc.path()});
    ASSERT_EQ(authored.exitCode, 0) << authored.output.toStdString();

    const DNDVDNodePtr node = loadDisc(disc.path(), QString::fromLatin1(GetParam()));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->titles().size(), 1);
    const DNDVDTitlePtr title = node->titleAt(0);
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << filestest::readText(logFile).right(4000).toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    // Every sound of the file comes as late as its encoder puts it (LAME's start-up delay in an
    // MP3 file, the AC-3 encoder's few milliseconds that a raw AC-3 file does not tell).
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(output);
    const std::optional<double> end = testsupport::soundEndOf(output);
    ASSERT_TRUE(end);
    // The title's length within a picture: its pictures', up to where its sound ends.
    EXPECT_GE(*end - delay.most, kTitleSeconds - kPicture) << "the sound ends at " << *end << " s";
    EXPECT_LE(*end - delay.most, kTitleSeconds + kSoundPastPictures + kPicture) << "the sound ends at " << *end << " s";

    const std::vector<double> beeps = testsupport::pitchStarts(output, kBeepHz);
    ASSERT_EQ(beeps.size(), std::size_t(kTitleSeconds)) << "beeps heard";
    for (std::size_t second = 0; second < beeps.size(); ++second) {
        const double late = beeps[second] - double(second);
        EXPECT_GE(late, delay.least - kInPlace) << "the beep of second " << second << " at " << beeps[second] << " s";
        EXPECT_LE(late, delay.most + kInPlace + kOnsetReadLate)
            << "the beep of second " << second << " at " << beeps[second] << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(SoundAloneProfiles, DVDSoundAloneCells, ::testing::ValuesIn(kProfiles),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return testsupport::testName(info.param);
                         });
