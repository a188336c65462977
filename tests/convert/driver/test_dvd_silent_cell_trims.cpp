// DVD titles whose sound the disc leaves out somewhere (a cell without any sound packet, a sound
// whose first packet comes more than half a minute in), converted whole and trimmed through the
// encoding roads (H.264 in MP4, MP3 in AVI, FLV, WMV, the MP3 file) and the roads that keep the
// disc's sound (MPEG-2 with it, the main title backup, the title stream backup, the AC-3 file, the
// AVI with it) where the part starts, ends or lies wholly in the silence: every picture of the part, a beep beside each flash where the disc
// sounds and none in the silence, a sound track as long as the picture, and the output kept.
// ffmpeg, reading the title's copy, finds a stream only among the first seconds it reads: the
// part's sound was left out where the copy started in the silence, and a sound that stopped
// within the part left the output's sound short of its picture; a sound that starts half a
// minute in was not found at all, and a part that lies wholly in a silence had no frame of it.
//
// The disc is authored here, PAL, a white flash and a 1 kHz beep of 40 ms at every whole second
// of a sounding cell: title 1 of 8 s, 6 s without sound and 8 s; title 2 of 6 s without sound
// and 10 s; title 3 of 8 s, 10 s without sound and 8 s, whose silence holds a part and its copy
// whole (the copy reaches a second past the part on each side); title 4 of 10 s and a silent last
// cell of 5 s; title 5 as title 2 in MPEG audio; title 6 as title 4 in LPCM; and, on a disc of
// their own, title 7 a cell of 38 s whose sound starts at 33 s, title 8 a silent cell of 33 s and
// one of 5 s, title 9 as title 8 in MPEG audio, title 10 of 8 s, 40 s without sound and 8 s, and
// title 11 as title 10 in LPCM, title 12 of 4 s, 66 s without sound and 4 s, and title 13 of 8 s,
// 7 s without sound and 8 s; on a third, title 14 as title 7 with grain on its picture, a disc's
// bytes a second, so that the multiplexer's one unit before the sound holds 33 s of them (a copy
// of any part of it starts at the title's start). AC-3 of 192 kb/s elsewhere.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "../engine/FlashesAndBeeps.h"

#include "support/onsets.h"
#include "support/soundendsdisc.h"
#include "support/testname.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string_view>
#include <vector>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

using testsupport::CellSound;
using testsupport::SoundCell;

constexpr double kRate = 25;
constexpr int kWhole = -1;
// Title 1: its middle cell silent; title 2: its first; title 3: a longer middle cell; title 4: a
// silent last cell; title 5: a silent first cell, in MPEG audio; title 6: a silent last cell, in
// LPCM; title 7: a sound that starts 33 s into its one cell; title 8: a silent first cell of 33 s;
// title 9: as title 8, in MPEG audio; title 10: a middle cell of 40 s without sound; title 11: as
// title 10, in LPCM; title 12: a middle cell of 66 s without sound; title 13: a middle cell of 7 s
// without sound, which whole frames of silence from where the sound stops fill to 24 ms short of
// where it comes back.
constexpr int kSilentMiddle = 1, kSilentFirst = 2, kLongSilence = 3, kSilentLast = 4, kSilentFirstMp2 = 5,
              kSilentLastLpcm = 6, kLateInCell = 7, kLateCell = 8, kLateCellMp2 = 9, kFarSilence = 10,
              kFarSilenceLpcm = 11, kMinuteSilence = 12, kOddSilence = 13, kLateInBusyCell = 14;
// The titles from here on, each over half a minute long, are a disc of their own: only the rows
// that convert them author it. Title 14, as title 7 with grain on its picture (a disc's bytes a
// second), is a third disc.
constexpr int kFirstLongTitle = kLateInCell;
constexpr int kFirstBusyTitle = kLateInBusyCell;

const std::vector<testsupport::SoundCellsTitle> kCells{
    {{{8, 8}, {6, 0}, {8, 8}}, CellSound::Ac3},
    {{{6, 0}, {10, 10}}, CellSound::Ac3},
    {{{8, 8}, {10, 0}, {8, 8}}, CellSound::Ac3},
    {{{10, 10}, {5, 0}}, CellSound::Ac3},
    {{{6, 0}, {10, 10}}, CellSound::Mp2},
    {{{10, 10}, {5, 0}}, CellSound::Lpcm},
    {{{38, 38, 33}}, CellSound::Ac3},
    {{{33, 0}, {5, 5}}, CellSound::Ac3},
    {{{33, 0}, {5, 5}}, CellSound::Mp2},
    {{{8, 8}, {40, 0}, {8, 8}}, CellSound::Ac3},
    {{{8, 8}, {40, 0}, {8, 8}}, CellSound::Lpcm},
    {{{4, 4}, {66, 0}, {4, 4}}, CellSound::Ac3},
    {{{8, 8}, {7, 0}, {8, 8}}, CellSound::Ac3},
    {{{38, 38, 33}}, CellSound::Ac3, true},
};

// A title's length and its one stretch without sound, in seconds of the title.
struct SilentTitle
{
    double seconds = 0;
    double silentFrom = 0;
    double silentTo = 0;
};

// The disc title lies on, and its number there: the short titles' disc, or the long ones'.
struct DiscTitle
{
    OwnDisc &disc;
    int first;    // the disc's first title, in kCells's numbers
    int number;
};

DiscTitle discTitleOf(int title)
{
    const auto titlesOf = [](int first, int last) {
        return std::vector<testsupport::SoundCellsTitle>(kCells.begin() + first - 1, kCells.begin() + last);
    };
    static OwnDisc shortTitles([titlesOf](const QString &folder) {
        return testsupport::authorSoundCellsDisc(folder, titlesOf(1, kFirstLongTitle - 1));
    });
    static OwnDisc longTitles([titlesOf](const QString &folder) {
        return testsupport::authorSoundCellsDisc(folder, titlesOf(kFirstLongTitle, kFirstBusyTitle - 1));
    });
    static OwnDisc busyTitles([titlesOf](const QString &folder) {
        return testsupport::authorSoundCellsDisc(folder, titlesOf(kFirstBusyTitle, int(kCells.size())));
    });
    if (title < kFirstLongTitle)
        return DiscTitle{shortTitles, 1, title};
    return title < kFirstBusyTitle ? DiscTitle{longTitles, kFirstLongTitle, title - kFirstLongTitle + 1}
                                   : DiscTitle{busyTitles, kFirstBusyTitle, title - kFirstBusyTitle + 1};
}

SilentTitle titleOf(int title)
{
    SilentTitle silent;
    for (const SoundCell &cell : kCells.at(std::size_t(title - 1)).cells) {
        if (cell.soundSeconds <= 0 || cell.soundStart > 0) {
            silent.silentFrom = silent.seconds;
            silent.silentTo = silent.seconds + (cell.soundSeconds <= 0 ? cell.seconds : cell.soundStart);
        }
        silent.seconds += cell.seconds;
    }
    return silent;
}

// How far the disc's beeps lie from their flashes, read in the title's first cell with sound (each
// cell is on a clock of its own), and the title's seconds without a beep.
const BeepOffset &discBeeps(int title)
{
    static std::map<int, BeepOffset> known;
    if (const auto found = known.find(title); found != known.end())
        return found->second;
    const DiscTitle on = discTitleOf(title);
    int segment = 0;
    for (int t = on.first; t < title; ++t)
        segment += int(kCells.at(std::size_t(t - 1)).cells.size());
    const std::vector<SoundCell> &cells = kCells.at(std::size_t(title - 1)).cells;
    const auto sounding = std::find_if(cells.begin(), cells.end(), [](const SoundCell &c) { return c.soundSeconds > 0; });
    BeepOffset beeps = beepOffsetOf(on.disc.path() + QStringLiteral("/c%1.mpg").arg(segment + 1 + int(sounding - cells.begin())));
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
const char *const kMainBackup = "DVDMainBackup.plist";
const char *const kTitleStream = "DVDFullBackup.plist";
const char *const kAc3File = "Music_AC3.plist";
const char *const kFlv = "Video_Youtube_FLV.plist";
const char *const kWmv = "PCGen_WMV_MP3.plist";
const char *const kMp3File = "Music_MP3.plist";
const char *const kAviCopy = "PCGen_AVI_Copy_Audio.plist";

// Each encoding road: title 1 whole (as it converted before), trimmed from within the silence to
// sound (10-18), from sound into the silence (3-11) and wholly within it (9-13); title 2 whole and
// from within its silent first cell to sound (4-12); title 3 within its silence (10-14), where the
// part's copy holds no frame of the sound. MPEG-2 keeps the disc's sound, whose title copy puts
// silent frames into the silence. The roads that keep the disc's sound: a sound that starts 33 s
// in, inside a cell (whole, and a part that starts 5 s before it) and as a cell of its own; parts
// wholly in a silence (of a long middle cell, of a silent first cell in MPEG audio, of a silent
// last cell), and a whole title whose last cell is silent, whose sound runs to its picture's end.
// The encoding roads: a sound that first sounds 33 s in, whole and trimmed to start before it
// (28-38) and to lie before it (10-20, and 0-32, longer than half a minute), its silence in a cell of
// its own, in MPEG audio; a last cell without sound (LPCM), whole and a part wholly in it; the longer
// middle silence whole. A part that starts in a middle silence of 40 s, its sound coming back 38 s
// in (further than ffmpeg looks for a stream), through the encoding roads, AC-3 and LPCM.
// The AVI that copies the disc's sound, which keeps no sound times: the silent middle cell whole
// and trimmed into it, the longer one, the silent last cell; a sound that starts late (a silent
// first cell whole, a part that starts 2 s and one that starts 1 s before its sound, a sound 33 s
// into a cell and after a cell of 33 s) and a part that starts 1 s before the sound comes back
// after a silent middle cell: the sound led by silence from the part's start, in place; parts that
// lie wholly before a late sound or in a silence, silent throughout; parts that start in the
// middle silence of 40 s, the sound coming back 2 s and 38 s in, in the step of its frames, and
// in the one of 66 s, the sound 64 s in (further than a minute); parts wholly in a silent last
// cell (AC-3, LPCM, and one that starts where the sound stops, its last frame across the cut),
// silent in the sound's own frames; a silent middle cell that whole frames fill only to more than
// half a frame short of the sound after it, which keeps its place within half a frame (one frame
// more runs into the sound before), and the same title on the roads that keep the frames' times.
// The late sound of a busy picture, on the roads that keep the disc's sound and on H.264: a part
// wholly before it, and one that starts before it (its silence, found by the copy only as far as
// the title's facts tell, was all put ahead of the pictures, or none at all).
// The 40 s middle silence whole through H.264: the pictures of a silence the facts do not tell
// go on with the copy's silence beside them (mencoder, holding them for their sound, gave up).
const Row kRows[] = {
    {kH264, kSilentMiddle, kWhole, 0},  {kH264, kSilentMiddle, 10, 18},   {kH264, kSilentMiddle, 3, 11},
    {kH264, kSilentMiddle, 9, 13},      {kH264, kSilentFirst, kWhole, 0}, {kH264, kSilentFirst, 4, 12},
    {kAviMp3, kSilentMiddle, kWhole, 0}, {kAviMp3, kSilentMiddle, 10, 18}, {kAviMp3, kSilentMiddle, 3, 11},
    {kAviMp3, kSilentMiddle, 9, 13},    {kAviMp3, kSilentFirst, kWhole, 0}, {kAviMp3, kSilentFirst, 4, 12},
    {kMpeg2, kSilentMiddle, kWhole, 0}, {kMpeg2, kSilentMiddle, 10, 18}, {kMpeg2, kSilentMiddle, 3, 11},
    {kMpeg2, kSilentMiddle, 9, 13},     {kMpeg2, kSilentFirst, kWhole, 0}, {kMpeg2, kSilentFirst, 4, 12},
    {kH264, kLongSilence, 10, 14},
    {kMpeg2, kLateInCell, kWhole, 0},   {kMpeg2, kLateInCell, 30, 36},  {kMpeg2, kLateCell, kWhole, 0},
    {kMpeg2, kLongSilence, 10, 16},     {kMpeg2, kSilentFirstMp2, 2, 4}, {kMpeg2, kSilentLastLpcm, 11, 14},
    {kMpeg2, kSilentLast, kWhole, 0},
    {kMainBackup, kSilentMiddle, kWhole, 0}, {kMainBackup, kLateCell, kWhole, 0}, {kMainBackup, kLongSilence, 10, 16},
    {kMainBackup, kSilentLast, kWhole, 0},
    {kTitleStream, kLongSilence, 10, 16}, {kTitleStream, kSilentFirstMp2, 2, 4}, {kTitleStream, kSilentLast, 11, 14},
    {kAc3File, kLongSilence, 10, 16},   {kAc3File, kSilentLast, 11, 14}, {kAc3File, kSilentLast, kWhole, 0},
    {kAc3File, kLateInCell, 30, 36},
    {kH264, kLateInCell, kWhole, 0},    {kH264, kLateInCell, 28, 38},     {kH264, kLateInCell, 10, 20},
    {kFlv, kLateInCell, kWhole, 0},     {kAviMp3, kLateCellMp2, kWhole, 0}, {kWmv, kLateCellMp2, 28, 38},
    {kMp3File, kLateCellMp2, kWhole, 0}, {kH264, kSilentLastLpcm, kWhole, 0}, {kMp3File, kSilentLastLpcm, kWhole, 0},
    {kAviMp3, kSilentLastLpcm, 11, 14}, {kH264, kLongSilence, kWhole, 0},  {kH264, kLateInCell, 0, 32},
    {kH264, kFarSilence, 10, 56},       {kAviMp3, kFarSilence, 10, 56},   {kMp3File, kFarSilence, 10, 56},
    {kWmv, kFarSilenceLpcm, 10, 56},    {kH264, kFarSilenceLpcm, 10, 56},
    {kAviCopy, kSilentMiddle, kWhole, 0}, {kAviCopy, kSilentMiddle, 3, 11}, {kAviCopy, kLongSilence, kWhole, 0},
    {kAviCopy, kSilentLast, kWhole, 0},  {kAviCopy, kSilentFirst, kWhole, 0}, {kAviCopy, kSilentFirst, 4, 12},
    {kAviCopy, kSilentFirst, 5, 12},     {kAviCopy, kLateInCell, kWhole, 0}, {kAviCopy, kLateCell, kWhole, 0},
    {kAviCopy, kSilentMiddle, 13, 18},   {kAviCopy, kLateInCell, 10, 20},  {kAviCopy, kSilentMiddle, 9, 13},
    {kAviCopy, kLongSilence, 10, 14},    {kAviCopy, kFarSilence, 46, 52},  {kAviCopy, kFarSilence, 10, 56},
    {kAviCopy, kMinuteSilence, 6, 72},   {kAviCopy, kSilentLast, 12, 14},  {kAviCopy, kSilentLast, 10, 15},
    {kAviCopy, kSilentLastLpcm, 11, 14}, {kAviCopy, kOddSilence, kWhole, 0}, {kMpeg2, kOddSilence, kWhole, 0},
    {kMainBackup, kOddSilence, kWhole, 0},
    {kAviCopy, kLateInBusyCell, 10, 20}, {kMpeg2, kLateInBusyCell, 10, 20}, {kMainBackup, kLateInBusyCell, 10, 20},
    {kTitleStream, kLateInBusyCell, 10, 20}, {kTitleStream, kLateInBusyCell, 28, 38}, {kH264, kLateInBusyCell, 10, 20},
    {kH264, kFarSilence, kWhole, 0},
};

bool soundOnly(const Row &row)
{
    return std::string_view(row.profile) == kAc3File;
}

// Where the output's sound starts, from its first picture. The program streams that keep the
// disc's sound keep its times too: a title whose sound starts late has it start where the disc's
// does, as a DVD player plays it, where that lies in the part (a silence after the title's sound
// started, or a part that lies wholly before it, is a silent stretch of it, from the first
// picture on as on every road). The AC-3 file keeps no times: its sound starts with it.
double soundStartOf(const Row &row, const SilentTitle &title, double from, double to)
{
    const std::string_view profile = row.profile;
    const bool keepsDiscTimes = profile == kMpeg2 || profile == kMainBackup || profile == kTitleStream;
    const bool soundStartsLate = title.silentFrom == 0;
    return keepsDiscTimes && soundStartsLate && from < title.silentTo && title.silentTo < to ? title.silentTo - from : 0;
}

// No beep starts in the part's silence, away from its edges (sound of a sounding cell moved into
// the silence brings its beeps with it); origin: where the part starts in the output.
void expectNothingHeardInTheSilence(const QString &output, const SilentTitle &title, double from, double origin)
{
    constexpr double kReach = 0.5;
    for (const double start : testsupport::pitchStarts(output, kBeepHz)) {
        const double at = start - origin + from;
        EXPECT_FALSE(at > title.silentFrom - kReach && at < title.silentTo - kReach)
            << "a beep at " << at << " s of the title, in the cell the disc has silent";
    }
}

// The part's sound ends with its picture: nothing of the second after it (the copied frame that
// ran past the last picture held the start of its beep).
void expectNothingHeardAfterThePart(const QString &output, double origin, double seconds)
{
    constexpr double kBeepHeard = 0.010;
    for (const double start : testsupport::pitchStarts(output, kBeepHz))
        EXPECT_LT(start - origin, seconds - kBeepHeard) << "a beep " << start - origin - seconds << " s after the part";
}

// An AVI keeps no sound times: the sound after a silence follows the whole frames that fill it,
// and lies where the sound before it does, within half a frame (whole frames cannot fill the
// silence more nearly; the hole they left was lost, and that sound came up to a frame early).
void expectTheSoundAfterASilenceInPlace(const QString &output)
{
    std::vector<double> offsets;
    for (const testsupport::FlashAndBeep &pair : testsupport::beepsBesideFlashes(output, kBeepHz))
        if (pair.beep)
            offsets.push_back(*pair.beep - pair.flash);
    if (offsets.empty())
        return;
    const auto [least, most] = std::minmax_element(offsets.begin(), offsets.end());
    EXPECT_LE(*most - *least, kHalfAc3FrameSeconds + kOnsetStepSeconds + kMeasureSlackSeconds)
        << "beeps from " << *least << " s to " << *most << " s after their flashes";
}

// A sound without pictures: a beep at each whole second of the part where the disc sounds, as far
// from that second as the disc's is from its flash, within half a frame (the AC-3 file places the
// disc's frames by whole frames from the part's start).
void expectBeepsAtTheirSeconds(const QString &output, int title, double from, double to)
{
    const BeepOffset &disc = discBeeps(title);
    const std::vector<double> starts = testsupport::pitchStarts(output, kBeepHz);
    for (double second = std::ceil(from); second < to - 1e-6; second += 1) {
        if (std::find(disc.flashesWithoutBeep.begin(), disc.flashesWithoutBeep.end(), second) != disc.flashesWithoutBeep.end())
            continue;
        const double due = second - from + disc.offset;
        const auto nearest = std::min_element(starts.begin(), starts.end(),
                                              [due](double a, double b) { return std::abs(a - due) < std::abs(b - due); });
        ASSERT_NE(nearest, starts.end()) << "no beep at all";
        EXPECT_NEAR(*nearest, due, kHalfAc3FrameSeconds + kMeasureSlackSeconds) << "the beep of second " << second << " of the title";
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
    const DiscTitle on = discTitleOf(row.title);
    ASSERT_FALSE(on.disc.path().isEmpty());
    QString error;
    const DNDVDNodePtr node
        = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(on.disc.path()), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QString::fromLatin1(row.profile)));
    const SilentTitle silent = titleOf(row.title);
    const DNDVDTitlePtr title = node->titleAt(on.number - 1);
    ASSERT_TRUE(title);
    ASSERT_EQ(title->length(), int(silent.seconds));
    for (const DNDVDTitlePtr &each : node->titles())
        each->setIsSelected(each == title);
    if (row.start != kWhole)
        trimTitle(title, row.start, row.end - row.start);
    const QString output = convertTitle(node, title);
    ASSERT_FALSE(output.isEmpty());

    const double from = row.start == kWhole ? 0 : row.start;
    const double to = row.start == kWhole ? silent.seconds : row.end;
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    ASSERT_GT(sound.frames, 0) << "no sound in " << output.toStdString();
    constexpr double kLengthSlack = 0.05;
    if (std::string_view(row.profile) == kMp3File) {
        expectSoundAlone(output, row, silent, from, to);
        return;
    }
    if (soundOnly(row)) {
        // The part's length of sound, each beep at its second.
        EXPECT_NEAR(sound.end - sound.start, to - from, kLengthSlack);
        expectBeepsAtTheirSeconds(output, row.title, from, to);
        expectNothingHeardInTheSilence(output, silent, from, sound.start);
        expectNothingHeardAfterThePart(output, sound.start, to - from);
        return;
    }
    EXPECT_EQ(testsupport::pictureCount(output), int(std::lround((to - from) * kRate)));
    // A sound track, from the first picture to the last one's end.
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_FALSE(pictures.empty());
    const std::optional<double> soundEnd = testsupport::soundEndOf(output);
    ASSERT_TRUE(soundEnd);
    // The encoder's start-up delay puts the sound's end that much later: as the file tells it (MP3
    // in AVI), or LAME's where it does not (MP3 in ASF).
    const double delay = testsupport::soundEncoderDelay(output).value_or(kUntoldMp3Delay);
    EXPECT_GE(*soundEnd - pictures.front(), to - from - kLengthSlack) << "the sound ends at " << *soundEnd;
    EXPECT_LE(*soundEnd - pictures.front(), to - from + kLengthSlack + delay) << "the sound ends at " << *soundEnd;
    // A sound that starts late may have two silent frames (64 ms of AC-3) ahead of it.
    constexpr double kAheadSlack = 0.07;
    const double soundStart = soundStartOf(row, silent, from, to);
    EXPECT_NEAR(sound.start - pictures.front(), soundStart, soundStart > 0 ? kAheadSlack : kLengthSlack);

    std::vector<ExpectedFlash> expected;
    for (double flash = from; flash < to - 1e-6; flash += 1)
        expected.push_back({flash - from, flash, row.title});
    expectFlashesAndBeeps(output, expected,
                          [&row](const ExpectedFlash &) -> const BeepOffset & { return discBeeps(row.title); });
    expectNothingHeardInTheSilence(output, silent, from, pictures.front());
    expectNothingHeardAfterThePart(output, pictures.front(), to - from);
    if (std::string_view(row.profile) == kAviCopy)
        expectTheSoundAfterASilenceInPlace(output);
}

const auto rowName = [](const ::testing::TestParamInfo<Row> &info) {
    const char *const titles[] = {"_silent_middle_", "_silent_first_", "_long_silence_", "_silent_last_",
                                  "_silent_first_mp2_", "_silent_last_lpcm_", "_late_in_cell_", "_late_cell_",
                                  "_late_cell_mp2_", "_far_silence_", "_far_silence_lpcm_", "_minute_silence_", "_odd_silence_",
                                  "_late_in_busy_cell_"};
    return testsupport::testName(info.param.profile) + titles[info.param.title - 1]
        + (info.param.start == kWhole ? std::string("whole")
                                      : std::to_string(info.param.start) + "_" + std::to_string(info.param.end));
};
INSTANTIATE_TEST_SUITE_P(Roads, DVDSilentCellTrims, ::testing::ValuesIn(kRows), rowName);
