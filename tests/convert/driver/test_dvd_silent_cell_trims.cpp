// DVD titles whose sound is absent somewhere (a cell without any sound packet, a sound that first
// sounds more than half a minute in, a last cell without sound), converted whole and trimmed
// through the encoding roads (H.264 in MP4, MP3 in AVI, FLV, WMV, the MP3 file, MPEG-2 with the
// disc's sound) where the part starts, ends or lies wholly in the silence: every picture of the
// part, a beep beside each flash where the disc sounds and none in the silence, a sound track as
// long as the picture, and the output kept. ffmpeg, reading the title's copy, finds a stream only
// among the first seconds it reads: the part's sound was left out where the copy started in the
// silence, a sound that stopped within the part left the output's sound short of its picture, and
// a sound that started more than half a minute in was never found (the output refused).
//
// The disc is authored here, PAL, a white flash and a 1 kHz beep of 40 ms at every whole second
// of a sounding cell: title 1 of 8 s, 6 s without sound and 8 s; title 2 of 6 s without sound
// and 10 s; title 3 of 8 s, 10 s without sound and 8 s, whose silence holds a part and its copy
// whole (the copy reaches a second past the part on each side); title 4 of one 40 s cell whose
// sound first sounds at 35 s; title 5 of 35 s without sound and 5 s, in MPEG audio; title 6 of
// 10 s and 5 s without sound, in LPCM.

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
#include <vector>
#include <ostream>
#include <string_view>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr double kRate = 25;
constexpr int kWhole = -1;
// Title 1: its middle cell silent; title 2: its first; title 3: a longer middle cell; title 4: a
// sound that starts 35 s into its one cell; title 5: a first cell of 35 s without sound; title 6:
// its last cell silent.
constexpr int kSilentMiddle = 1, kSilentFirst = 2, kLongSilence = 3, kLateInCell = 4, kLateCell = 5, kSilentLast = 6;

struct SilentTitle
{
    double seconds;
    double silentFrom;
    double silentTo;
    int beepCell;   // the title's cell (from 1) whose beeps tell how far they lie from their flashes
};
const SilentTitle kTitles[] = {{22, 8, 14, 1}, {16, 0, 6, 2},  {26, 8, 18, 1},
                               {40, 0, 35, 1}, {40, 0, 35, 2}, {15, 10, 15, 1}};

// Each title on a disc of its own, authored by the rows that convert it.
OwnDisc &ownDisc(int title)
{
    using testsupport::CellSound;
    static const std::vector<testsupport::SoundCellsTitle> kCells = {
        {{{8, 8}, {6, 0}, {8, 8}}, CellSound::Ac3},  {{{6, 0}, {10, 10}}, CellSound::Ac3},
        {{{8, 8}, {10, 0}, {8, 8}}, CellSound::Ac3}, {{{40, 40, 35}}, CellSound::Ac3},
        {{{35, 0}, {5, 5}}, CellSound::Mp2},         {{{10, 10}, {5, 0}}, CellSound::Lpcm}};
    static std::map<int, OwnDisc> made;
    return made
        .try_emplace(title,
                     [title](const QString &folder) {
                         return testsupport::authorSoundCellsDisc(folder, {kCells[std::size_t(title - 1)]});
                     })
        .first->second;
}

const SilentTitle &titleOf(int title)
{
    return kTitles[title - 1];
}

// How far the disc's beeps lie from their flashes, read in a sounding cell (each cell is on a clock
// of its own), and the title's seconds without a beep.
const BeepOffset &discBeeps(int title)
{
    static std::map<int, BeepOffset> known;
    if (const auto found = known.find(title); found != known.end())
        return found->second;
    BeepOffset beeps = beepOffsetOf(ownDisc(title).path() + QStringLiteral("/c%1.mpg").arg(titleOf(title).beepCell));
    beeps.flashesWithoutBeep.clear();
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
const char *const kFlv = "Video_Youtube_FLV.plist";
const char *const kWmv = "PCGen_WMV_MP3.plist";
const char *const kMp3File = "Music_MP3.plist";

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
    // A sound that first sounds 35 s in, whole and trimmed to start before it (30-40) and to lie
    // before it (10-20, and 0-33, longer than half a minute), its silence in a cell of its own, in MPEG audio; a last cell without
    // sound (LPCM), whole and a part wholly in it; the longer middle silence whole.
    {kH264, kLateInCell, kWhole, 0},    {kH264, kLateInCell, 30, 40},     {kH264, kLateInCell, 10, 20},
    {kFlv, kLateInCell, kWhole, 0},     {kAviMp3, kLateCell, kWhole, 0},  {kWmv, kLateCell, 30, 40},
    {kMp3File, kLateCell, kWhole, 0},   {kH264, kSilentLast, kWhole, 0},  {kMp3File, kSilentLast, kWhole, 0},
    {kAviMp3, kSilentLast, 11, 14},     {kH264, kLongSilence, kWhole, 0},  {kH264, kLateInCell, 0, 33},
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
// the silence brings its beeps with it); origin is where the output's part starts.
void expectNothingHeardInTheSilence(const QString &output, const SilentTitle &title, double from, double origin)
{
    constexpr double kReach = 0.5;
    for (const double start : testsupport::pitchStarts(output, kBeepHz)) {
        const double at = start - origin + from;
        EXPECT_FALSE(at > title.silentFrom - kReach && at < title.silentTo - kReach)
            << "a beep at " << at << " s of the title, in the cell the disc has silent";
    }
}

// A file of sound alone: as long as the part, a beep at each second the disc sounds, as far from
// it as the disc's beep lies from its flash (after the encoder's start-up delay), none elsewhere.
void expectSoundAlone(const QString &output, const Row &row, const SilentTitle &silent, double from, double to)
{
    constexpr double kLengthSlack = 0.06;
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(output);
    const std::optional<double> soundEnd = testsupport::soundEndOf(output);
    ASSERT_TRUE(soundEnd) << "no sound in " << output.toStdString();
    EXPECT_NEAR(*soundEnd - delay.most, to - from, kLengthSlack) << "the sound ends at " << *soundEnd;
    std::vector<double> marks;
    for (double second = from; second < to - 1e-6; second += 1)
        if (second < silent.silentFrom || second >= silent.silentTo)
            marks.push_back(second - from + discBeeps(row.title).offset);
    const std::vector<double> beeps = testsupport::pitchStarts(output, kBeepHz);
    ASSERT_EQ(beeps.size(), marks.size()) << "beeps heard";
    for (std::size_t i = 0; i < beeps.size(); ++i) {
        EXPECT_GE(beeps[i] - marks[i], delay.least - kBeepSlackSeconds - kMeasureSlackSeconds) << "beep at " << beeps[i];
        EXPECT_LE(beeps[i] - marks[i], delay.most + kBeepSlackSeconds + kMeasureSlackSeconds) << "beep at " << beeps[i];
    }
    expectNothingHeardInTheSilence(output, silent, from, 0);
}

class DVDSilentCellTrims : public LoggedConversionTest<Row>
{
};

} // namespace

TEST_P(DVDSilentCellTrims, EveryPictureAndASoundAsLongAsIt)
{
    const Row &row = GetParam();
    ASSERT_FALSE(ownDisc(row.title).path().isEmpty());
    QString error;
    const DNDVDNodePtr node
        = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(ownDisc(row.title).path()), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QString::fromLatin1(row.profile)));
    const SilentTitle &silent = titleOf(row.title);
    const DNDVDTitlePtr title = node->titleAt(0);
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
    if (std::string_view(row.profile) == kMp3File) {
        expectSoundAlone(output, row, silent, from, to);
        return;
    }
    EXPECT_EQ(testsupport::pictureCount(output), int(std::lround((to - from) * kRate)));
    // A sound track, from the first picture to the last one's end.
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_FALSE(pictures.empty());
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    ASSERT_GT(sound.frames, 0) << "no sound in " << output.toStdString();
    const std::optional<double> soundEnd = testsupport::soundEndOf(output);
    ASSERT_TRUE(soundEnd);
    constexpr double kLengthSlack = 0.05;
    // A sound whose encoder's delay the file does not tell (MP3 in ASF) ends that much later.
    const double untoldDelay = testsupport::soundEncoderDelay(output) ? 0 : kUntoldMp3Delay;
    EXPECT_GE(*soundEnd - pictures.front(), to - from - kLengthSlack) << "the sound ends at " << *soundEnd;
    EXPECT_LE(*soundEnd - pictures.front(), to - from + kLengthSlack + untoldDelay) << "the sound ends at " << *soundEnd;
    EXPECT_NEAR(sound.start - pictures.front(), soundStartOf(row, silent, from), kLengthSlack);

    std::vector<ExpectedFlash> expected;
    for (double flash = from; flash < to - 1e-6; flash += 1)
        expected.push_back({flash - from, flash, row.title});
    expectFlashesAndBeeps(output, expected,
                          [&row](const ExpectedFlash &) -> const BeepOffset & { return discBeeps(row.title); });
    expectNothingHeardInTheSilence(output, silent, from, pictures.front());
}

const auto rowName = [](const ::testing::TestParamInfo<Row> &info) {
    const char *const titles[] = {"_silent_middle_", "_silent_first_", "_long_silence_",
                                  "_late_in_cell_",  "_late_cell_",    "_silent_last_"};
    return testsupport::testName(info.param.profile) + titles[info.param.title - 1]
        + (info.param.start == kWhole ? std::string("whole")
                                      : std::to_string(info.param.start) + "_" + std::to_string(info.param.end));
};
INSTANTIATE_TEST_SUITE_P(Roads, DVDSilentCellTrims, ::testing::ValuesIn(kRows), rowName);
