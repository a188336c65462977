// DVD titles that hold a cell without any sound packet, converted whole and trimmed through the
// encoding roads (H.264 in MP4, MP3 in AVI, MPEG-2 with the disc's sound) where the part starts,
// ends or lies wholly in the silence: every picture of the part, a beep beside each flash where
// the disc sounds and none in the silence, a sound track as long as the picture, and the output
// kept. ffmpeg, reading the title's copy, finds a stream only among the first seconds it reads:
// the part's sound was left out where the copy started in the silence, and a sound that stopped
// within the part left the output's sound short of its picture.
//
// The disc is authored here, PAL, a white flash and a 1 kHz beep of 40 ms at every whole second
// of a sounding cell: title 1 of 8 s, 6 s without sound and 8 s; title 2 of 6 s without sound
// and 10 s; title 3 of 8 s, 10 s without sound and 8 s, whose silence holds a part and its copy
// whole (the copy reaches a second past the part on each side).

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "../engine/FlashesAndBeeps.h"

#include "support/onsets.h"
#include "support/soundendsdisc.h"
#include "support/testname.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <ostream>
#include <string_view>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr double kRate = 25;
constexpr int kWhole = -1;
// Title 1: its middle cell silent; title 2: its first; title 3: a longer middle cell.
constexpr int kSilentMiddle = 1, kSilentFirst = 2, kLongSilence = 3;

struct SilentTitle
{
    double seconds;
    double silentFrom;
    double silentTo;
};
const SilentTitle kTitles[] = {{22, 8, 14}, {16, 0, 6}, {26, 8, 18}};

OwnDisc &ownDisc()
{
    static OwnDisc made([](const QString &folder) {
        return testsupport::authorSilentCellsDisc(
            folder, {{{8, true}, {6, false}, {8, true}}, {{6, false}, {10, true}}, {{8, true}, {10, false}, {8, true}}});
    });
    return made;
}

const SilentTitle &titleOf(int title)
{
    return kTitles[title - 1];
}

// How far the disc's beeps lie from their flashes, read in the first cell (each cell is on a clock
// of its own), and the title's seconds without a beep.
const BeepOffset &discBeeps(int title)
{
    static std::map<int, BeepOffset> known;
    if (const auto found = known.find(title); found != known.end())
        return found->second;
    BeepOffset beeps = beepOffsetOf(ownDisc().path() + QStringLiteral("/c1.mpg"));
    for (int flash = int(titleOf(title).silentFrom); flash < int(titleOf(title).silentTo); ++flash)
        beeps.flashesWithoutBeep.push_back(flash);
    return known[title] = beeps;
}

struct Row
{
    const char *profile;
    int title;
    int start;   // kWhole: the whole title
    int end;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.profile << " " << row.start << "-" << row.end << " of title " << row.title;
}

const char *const kH264 = "iPhone5_H264.plist";
const char *const kAviMp3 = "PCGen_AVI_MP3_Audio.plist";
const char *const kMpeg2 = "PCGen_MPEG_MPEG2.plist";

// Each encoding road: title 1 whole (as it converted before), trimmed from within the silence to
// sound (10-18), from sound into the silence (3-11) and wholly within it (9-13); title 2 whole and
// from within its silent first cell to sound (4-12); title 3 within its silence (10-14), where the
// part's copy holds no frame of the sound. MPEG-2 keeps the disc's sound, whose title copy puts
// silent frames into the silence (in their sound's layout: not where the copy holds no frame).
const Row kRows[] = {
    {kH264, kSilentMiddle, kWhole, 0},  {kH264, kSilentMiddle, 10, 18},   {kH264, kSilentMiddle, 3, 11},
    {kH264, kSilentMiddle, 9, 13},      {kH264, kSilentFirst, kWhole, 0}, {kH264, kSilentFirst, 4, 12},
    {kAviMp3, kSilentMiddle, kWhole, 0}, {kAviMp3, kSilentMiddle, 10, 18}, {kAviMp3, kSilentMiddle, 3, 11},
    {kAviMp3, kSilentMiddle, 9, 13},    {kAviMp3, kSilentFirst, kWhole, 0}, {kAviMp3, kSilentFirst, 4, 12},
    {kMpeg2, kSilentMiddle, kWhole, 0}, {kMpeg2, kSilentMiddle, 10, 18}, {kMpeg2, kSilentMiddle, 3, 11},
    {kMpeg2, kSilentMiddle, 9, 13},     {kMpeg2, kSilentFirst, kWhole, 0}, {kMpeg2, kSilentFirst, 4, 12},
    {kH264, kLongSilence, 10, 14},
};

// Where the output's sound starts, from its first picture. The program stream that keeps the
// disc's sound keeps its times too: a title whose sound starts late has it start where the disc's
// does, as a DVD player plays it (a silence after the title's sound started is a silent stretch
// of it, from the first picture on as on every road).
double soundStartOf(const Row &row, const SilentTitle &title, double from)
{
    const bool keepsDiscTimes = std::string_view(row.profile) == kMpeg2;
    const bool soundStartsLate = title.silentFrom == 0;
    return keepsDiscTimes && soundStartsLate && from < title.silentTo ? title.silentTo - from : 0;
}

// No beep starts in the part's silence, away from its edges (sound of a sounding cell moved into
// the silence brings its beeps with it).
void expectNothingHeardInTheSilence(const QString &output, const SilentTitle &title, double from)
{
    constexpr double kReach = 0.5;
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_FALSE(pictures.empty());
    for (const double start : testsupport::pitchStarts(output, kBeepHz)) {
        const double at = start - pictures.front() + from;
        EXPECT_FALSE(at > title.silentFrom - kReach && at < title.silentTo - kReach)
            << "a beep at " << at << " s of the title, in the cell the disc has silent";
    }
}

class DVDSilentCellTrims : public LoggedConversionTest<Row>
{
};

} // namespace

TEST_P(DVDSilentCellTrims, EveryPictureAndASoundAsLongAsIt)
{
    const Row &row = GetParam();
    ASSERT_FALSE(ownDisc().path().isEmpty());
    QString error;
    const DNDVDNodePtr node
        = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(ownDisc().path()), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QString::fromLatin1(row.profile)));
    const SilentTitle &silent = titleOf(row.title);
    const DNDVDTitlePtr title = node->titleAt(row.title - 1);
    ASSERT_TRUE(title);
    ASSERT_EQ(title->length(), int(silent.seconds));
    for (const DNDVDTitlePtr &each : node->titles())
        each->setIsSelected(each == title);
    if (row.start != kWhole)
        trimTitle(title, row.start, row.end - row.start);
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString() << "\n"
        << filestest::readText(logFile).right(6000).toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    const double from = row.start == kWhole ? 0 : row.start;
    const double to = row.start == kWhole ? silent.seconds : row.end;
    EXPECT_EQ(testsupport::pictureCount(output), int(std::lround((to - from) * kRate)));
    // A sound track, from the first picture to the last one's end.
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_FALSE(pictures.empty());
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    ASSERT_GT(sound.frames, 0) << "no sound in " << output.toStdString();
    const std::optional<double> soundEnd = testsupport::soundEndOf(output);
    ASSERT_TRUE(soundEnd);
    constexpr double kLengthSlack = 0.05;
    EXPECT_NEAR(*soundEnd - pictures.front(), to - from, kLengthSlack) << "the sound ends at " << *soundEnd;
    EXPECT_NEAR(sound.start - pictures.front(), soundStartOf(row, silent, from), kLengthSlack);

    std::vector<ExpectedFlash> expected;
    for (double flash = from; flash < to - 1e-6; flash += 1)
        expected.push_back({flash - from, flash, row.title});
    expectFlashesAndBeeps(output, expected,
                          [&row](const ExpectedFlash &) -> const BeepOffset & { return discBeeps(row.title); });
    expectNothingHeardInTheSilence(output, silent, from);
}

const auto rowName = [](const ::testing::TestParamInfo<Row> &info) {
    const char *const titles[] = {"_silent_middle_", "_silent_first_", "_long_silence_"};
    return testsupport::testName(info.param.profile) + titles[info.param.title - 1]
        + (info.param.start == kWhole ? std::string("whole")
                                      : std::to_string(info.param.start) + "_" + std::to_string(info.param.end));
};
INSTANTIATE_TEST_SUITE_P(Roads, DVDSilentCellTrims, ::testing::ValuesIn(kRows), rowName);
