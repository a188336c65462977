// DVD titles one of which has sound that stops before its picture (credits without sound), or
// starts after it, merged into one file for real through the driver: the merge is kept, each
// title's sound lasts as long as the disc's, silent up to the next title, and each flash lies at
// its time with its beep within 15 ms of it. The title whose sound ends early comes first and
// last; the one whose sound starts late first, on a road whose part keeps its sound where the disc
// has it.
//
// The disc is authored here (tests/support/soundendsdisc.h): PAL, a white picture and a 1 kHz
// beep of 40 ms at every whole second; title 1 of 6 s whose sound starts at 1.9 s, titles 2 and
// 4 of 6 s whose sound stops at 4 s, title 3 of 4 s whose sound lasts to its end. A merge joins
// its titles in the disc's order.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "../engine/FlashesAndBeeps.h"
#include "convert/driver/PassExpectation.h"
#include "convert/driver/PassSource.h"
#include "convert/engine/OutputReading.h"
#include "support/ffprobe.h"
#include "support/onsets.h"
#include "support/soundendsdisc.h"
#include "support/testname.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ostream>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

const std::vector<testsupport::SoundEndsTitle> kTitles = {{6, 6, 1.9}, {6, 4}, {4, 4}, {6, 4}};
constexpr double kRate = 25;

struct Row
{
    const char *profile;
    std::vector<int> titles;   // from 0, in the merge's order
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.profile << " " << row.titles.size() << " titles from " << row.titles.front();
}

const Row kRows[] = {
    {"iPhone5_H264.plist", {1, 2}},           {"iPhone5_H264.plist", {2, 3}},
    {"PCGen_MPEG_MPEG2.plist", {1, 2, 3}},    {"PCGen_AVI_MP3_Audio.plist", {1, 2, 3}},
    {"DVDMainBackup.plist", {1, 2, 3}},       {"PCGen_MPEG_MPEG2.plist", {0, 2}},
};

// The disc, authored once for every row.
OwnDisc &ownDisc()
{
    static OwnDisc made([](const QString &folder) { return testsupport::authorSoundEndsDisc(folder, kTitles); });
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

using DVDMergeSoundEndsEarly = LoggedConversionTest<Row>;

} // namespace

TEST_P(DVDMergeSoundEndsEarly, TheMergeIsAsWholeAsTheTitlesAndKept)
{
    const Row &row = GetParam();
    ASSERT_FALSE(disc().isEmpty());
    QString error;
    const DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(disc()), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QString::fromLatin1(row.profile)));
    ASSERT_EQ(node->titles().size(), kTitles.size());
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(false);
    for (const int index : row.titles)
        node->titleAt(index)->setIsSelected(true);
    node->setMergeIntoOne(true);
    const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
    ASSERT_TRUE(group);
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(group.get(), -1, StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString();
    const QString output = group->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    // Where each title starts in the output, and where its last sound ends.
    std::vector<ExpectedFlash> expected;
    std::vector<double> beeps;   // the disc's beeps, from the output's start
    double length = 0, soundEnd = 0;
    for (const int index : row.titles) {
        const testsupport::SoundEndsTitle &title = kTitles[size_t(index)];
        for (int second = 0; second < title.seconds; ++second) {
            expected.push_back({length + second, double(second), index + 1});
            if (second >= title.soundStart && second < title.soundEnd)
                beeps.push_back(length + second);
        }
        soundEnd = length + title.soundEnd;
        length += title.seconds;
    }
    const bool picture = node->profile()->videoCodec() != nullptr;
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    const std::vector<double> pictures = picture ? testsupport::pictureTimesOf(output) : std::vector<double>{};
    const double origin = pictures.empty() ? sound.start : std::min(pictures.front(), sound.start);
    const std::optional<double> end = testsupport::soundEndOf(output);
    ASSERT_TRUE(end);
    EXPECT_GT(*end - origin, soundEnd - 0.05);
    EXPECT_LT(*end - origin, length + 0.1);

    if (picture) {
        EXPECT_EQ(testsupport::pictureCount(output), int(std::lround(length * kRate)));
        expectFlashesAndBeeps(output, expected,
                              [](const ExpectedFlash &flash) -> const BeepOffset & { return discBeepsOf(flash.title); });
        return;
    }
    // Sound alone: each title's beeps a second apart, the silence between its last and the next
    // title's first kept, the first at the output's start (after the encoder's start-up delay).
    const std::vector<double> heard = testsupport::pitchStarts(output, kBeepHz);
    ASSERT_EQ(heard.size(), beeps.size());
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(output);
    EXPECT_GE(heard.front() - sound.start, delay.least - kBeepSlackSeconds);
    EXPECT_LE(heard.front() - sound.start, delay.most + kBeepSlackSeconds);
    for (size_t i = 1; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i] - heard.front(), beeps[i] - beeps.front(), kBeepSlackSeconds) << "beep " << i;
}

INSTANTIATE_TEST_SUITE_P(Forms, DVDMergeSoundEndsEarly, ::testing::ValuesIn(kRows), [](const auto &info) {
    std::string name = testsupport::testName(info.param.profile);
    for (const int title : info.param.titles)
        name += "_" + std::to_string(title + 1);
    return name;
});

namespace {

// A file of pictures for seconds whose sound stops at soundTo.
QString fileOf(const QString &folder, double seconds, double soundTo)
{
    const QString path = folder + QStringLiteral("/join_%1_%2.mkv").arg(seconds).arg(soundTo);
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
         QStringLiteral("color=black:size=320x240:rate=25:duration=%1").arg(seconds), "-f", "lavfi", "-i",
         QStringLiteral("sine=frequency=1000:sample_rate=48000:duration=%1").arg(soundTo), "-c:v", "libx264",
         "-c:a", "aac", path});
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    return path;
}

} // namespace

// The joined sound is measured against where the last title's ends on the disc: a join of titles
// 3 and 4 (10 s) whose sound lasts to where title 4's stops (8 s) passes; one that lost 1.5 s of
// it is refused, naming what is missing.
TEST(DVDMergeSoundEndsEarlyCheck, AJoinThatLostSoundTheTitlesHaveIsRefused)
{
    ASSERT_FALSE(disc().isEmpty());
    QString error;
    const DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(disc()), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QStringLiteral("iPhone5_H264.plist")));
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(title->index() >= 2);
    node->setMergeIntoOne(true);
    const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
    ASSERT_TRUE(group);
    const PassSource last = checkPassSource(node.get(), 3, ConvertEngineMEncoder);
    ASSERT_TRUE(last.problem.isEmpty()) << last.problem.toStdString();
    const PassCheck check = passCheckFor(group.get(), -1, ConvertEngineMEncoder, last.title);
    const auto problemOf = [&](const QString &path) {
        return findOutputProblem(readOutputToEnd(QFile::encodeName(path).toStdString()), check.media);
    };
    QTemporaryDir out;
    EXPECT_FALSE(problemOf(fileOf(out.path(), 10, 8)).found());
    const OutputProblem lost = problemOf(fileOf(out.path(), 10, 6.5));
    EXPECT_EQ(lost.kind, OutputProblemKind::AudioShortOfSource) << outputProblemSentence(lost);
    ASSERT_EQ(lost.figures.size(), 3u);
    EXPECT_NEAR(lost.figures[0], 6.5, 0.1);
    EXPECT_NEAR(lost.figures[1], 8, 0.1);
}
