// The Matroska backup of titles whose sound the disc leaves out somewhere, as discs authored from
// segments do: a first cell without sound, a silent cell between two that sound (cells of other
// lengths than each other), and cells made apart whose sound ends a little before their picture
// (a gap of 0.4 s at each join), in AC-3 and, the silent cells, in MPEG audio, LPCM and DTS too,
// and a sound that starts 35 s in (inside a cell, and after a silent cell). Whole and trimmed (a
// part that starts in the silence, one that ends in it, one that is all silence, one that starts
// before a late sound, one wholly before it), each backup is kept and holds every picture of its part, each beep within
// 15 ms of its flash where the disc has sound, no beep where it has none, and a sound track as long
// as its picture, without a hole in its times, in the disc's kind, channels and rate (LPCM as
// AAC). The disc is authored here as real ones are (`-target pal-dvd` AC-3, dvdauthor): PAL, a
// white flash and a 1 kHz beep of 40 ms at every whole second of a sounding cell.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "support/onsets.h"
#include "support/soundendsdisc.h"

#include <QFileInfo>

using namespace drivertest;
using namespace flashbeepstest;
using testsupport::CellSound;
using testsupport::SoundCell;

namespace {

// The disc's titles (from 1), each in a title set of its own.
constexpr int kSilentFirst = 1, kSilentMiddle = 2, kShortCells = 3, kSilentMiddleMp2 = 4, kSilentFirstLpcm = 5,
              kSilentMiddleLpcm = 6, kLateSound = 7, kLateSoundCell = 8, kSilentMiddleDts = 9;

const std::vector<SoundCell> kSilentFirstCells{{6, 0}, {10, 10}};
const std::vector<SoundCell> kSilentMiddleCells{{8, 8}, {6, 0}, {8, 8}};

const std::vector<testsupport::SoundCellsTitle> kTitles{
    {kSilentFirstCells, CellSound::Ac3Target},
    {kSilentMiddleCells, CellSound::Ac3Target},
    {{{5, 4.6}, {5, 4.6}, {5, 4.6}, {5, 4.6}}, CellSound::Ac3Target},
    {kSilentMiddleCells, CellSound::Mp2},
    {kSilentFirstCells, CellSound::Lpcm},
    {kSilentMiddleCells, CellSound::Lpcm},
    // Sound whose first packet comes 35 s in: inside the title's one cell, and as a cell of its own.
    {{{45, 45, 35}}, CellSound::Ac3Target},
    {{{35, 0}, {10, 10}}, CellSound::Ac3Target},
    {kSilentMiddleCells, CellSound::Dts},
};

OwnDisc &ownDisc()
{
    static OwnDisc made([](const QString &folder) { return testsupport::authorSoundCellsDisc(folder, kTitles); });
    return made;
}

// Where title's cells have no sound at all: [from, to) in seconds of the title.
std::vector<std::pair<double, double>> silencesOf(int title)
{
    std::vector<std::pair<double, double>> silences;
    double at = 0;
    for (const SoundCell &cell : kTitles.at(std::size_t(title - 1)).cells) {
        if (cell.soundSeconds <= 0)
            silences.emplace_back(at, at + cell.seconds);
        else if (cell.soundStart > 0)
            silences.emplace_back(at, at + cell.soundStart);
        at += cell.seconds;
    }
    return silences;
}

double secondsOf(int title)
{
    double seconds = 0;
    for (const SoundCell &cell : kTitles.at(std::size_t(title - 1)).cells)
        seconds += cell.seconds;
    return seconds;
}

// How far title's beeps lie from their flashes on the disc: as in the segment of its first cell
// with sound (each cell is on a clock of its own), with the flashes of its silent cells, in
// seconds of the title, without a beep.
BeepOffset discBeepsOf(int title)
{
    int segment = 0;
    for (int t = 1; t < title; ++t)
        segment += int(kTitles.at(std::size_t(t - 1)).cells.size());
    const std::vector<SoundCell> &cells = kTitles.at(std::size_t(title - 1)).cells;
    const auto sounding = std::find_if(cells.begin(), cells.end(), [](const SoundCell &c) { return c.soundSeconds > 0; });
    BeepOffset beeps = beepOffsetOf(ownDisc().path() + QStringLiteral("/c%1.mpg").arg(segment + 1 + int(sounding - cells.begin())));
    beeps.flashesWithoutBeep.clear();
    for (const auto &[from, to] : silencesOf(title))
        for (int flash = int(from); flash < int(to); ++flash)
            beeps.flashesWithoutBeep.push_back(flash);
    return beeps;
}

// The codec of the backup's track of a disc's sound of kind: the disc's, but for LPCM's AAC.
const char *backupCodecOf(CellSound kind)
{
    switch (kind) {
    case CellSound::Ac3:
    case CellSound::Ac3Target:
        return "ac3";
    case CellSound::Mp2:
        return "mp2";
    case CellSound::Dts:
        return "dts";
    case CellSound::Lpcm:
        break;
    }
    return "aac";
}

struct SilenceRow
{
    const char *name;
    int title;
    // The part backed up; the whole title where seconds is 0.
    double from = 0;
    double seconds = 0;
};

void PrintTo(const SilenceRow &row, std::ostream *out)
{
    *out << row.name;
}

const SilenceRow kRows[] = {
    {"SilentFirstCell", kSilentFirst},
    {"SilentMiddleCell", kSilentMiddle},
    {"CellsWhoseSoundEndsEarly", kShortCells},
    // Starting 2 s into the silent cell, ending 3 s into it, and all of it silence.
    {"TrimStartingInTheSilence", kSilentMiddle, 10, 8},
    {"TrimEndingInTheSilence", kSilentMiddle, 3, 8},
    {"TrimAllSilence", kSilentMiddle, 9, 4},
    {"SilentMiddleCellMpegAudio", kSilentMiddleMp2},
    {"TrimEndingInTheSilenceMpegAudio", kSilentMiddleMp2, 3, 8},
    {"SilentFirstCellLpcm", kSilentFirstLpcm},
    {"TrimStartingInTheSilenceLpcm", kSilentMiddleLpcm, 10, 8},
    {"TrimEndingInTheSilenceLpcm", kSilentMiddleLpcm, 3, 8},
    // DTS, which the backup copies as the disc has it: the silence is silent DTS frames.
    {"SilentMiddleCellDts", kSilentMiddleDts},
    {"TrimStartingInTheSilenceDts", kSilentMiddleDts, 10, 8},
    {"TrimAllSilenceDts", kSilentMiddleDts, 9, 4},
    // A part that starts before a late sound holds the sound from where the disc puts it: 5 s,
    // 1 s and 10 s into the part, the silence inside the cell or a cell of its own.
    {"LateSound", kLateSound},
    {"TrimStartingBeforeTheLateSound", kLateSound, 30, 10},
    {"TrimStartingJustBeforeTheLateSound", kLateSound, 34, 10},
    {"TrimToTheEndStartingBeforeTheLateSound", kLateSound, 25, 20},
    {"LateSoundCell", kLateSoundCell},
    {"TrimStartingBeforeTheLateSoundCell", kLateSoundCell, 30, 10},
    {"TrimStartingJustBeforeTheLateSoundCell", kLateSoundCell, 32, 10},
    // A part that lies wholly before a late sound (the copy holds none of it): silence, in the
    // disc's kind, where the disc sounds only later; LPCM too.
    {"TrimWhollyBeforeTheLateSound", kLateSound, 10, 10},
    {"TrimWhollyBeforeTheLateSoundCell", kLateSoundCell, 10, 10},
    {"TrimWhollyInTheSilentFirstCellLpcm", kSilentFirstLpcm, 1, 4},
};

using MatroskaSilentCells = LoggedConversionTest<SilenceRow>;

} // namespace

TEST_P(MatroskaSilentCells, EveryPictureAndEachSoundAtItsPlace)
{
    const SilenceRow &row = GetParam();
    ASSERT_FALSE(ownDisc().path().isEmpty());
    const DNDVDNodePtr node = loadDisc(ownDisc().path(), QStringLiteral("DVDBackupMKV.plist"));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(row.title - 1);
    ASSERT_TRUE(title);
    ASSERT_EQ(title->length(), int(secondsOf(row.title)));
    for (const DNDVDTitlePtr &each : node->titles())
        each->setIsSelected(each == title);
    const double seconds = row.seconds > 0 ? row.seconds : secondsOf(row.title);
    if (row.seconds > 0)
        trimTitle(title, row.from, row.seconds);

    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString() << "\n"
        << filestest::readText(logFile).right(3000).toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    // Every picture of the part, and a sound track as long as it.
    EXPECT_EQ(testsupport::pictureCount(output), int(std::lround(seconds * 25)));
    const testsupport::DecodedSpan picture = testsupport::decodedSpan(output, QStringLiteral("v"));
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    ASSERT_GT(sound.frames, 0) << "no sound track";
    // The sound of the frame the part's first picture falls in (up to 32 ms) and an AAC
    // encoder's priming (21 ms) may come before that picture.
    constexpr double kSoundEndSlack = 0.06;
    EXPECT_NEAR(sound.start, picture.start, kSoundEndSlack);
    EXPECT_NEAR(sound.end, picture.end, kSoundEndSlack);
    // Silence where the disc has none, not a hole in the track's times, which a player that plays
    // the frames one after the other closes (the sound after it then comes early): from one
    // frame to the next no more than the few milliseconds of a join beside a frame.
    constexpr double kLongestSoundStep = 0.1;
    EXPECT_LT(sound.longestStep, kLongestSoundStep) << "a hole in the sound's times";

    // The disc's sound (stereo at 48 kHz) copied in its kind, its silence too; LPCM encoded as AAC.
    const QJsonObject track = testsupport::firstStream(testsupport::ffprobe(output), QStringLiteral("audio"));
    EXPECT_EQ(track.value(QStringLiteral("codec_name")).toString(),
              QLatin1String(backupCodecOf(kTitles.at(std::size_t(row.title - 1)).sound)));
    EXPECT_EQ(track.value(QStringLiteral("channels")).toInt(), 2);
    EXPECT_EQ(track.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("48000"));

    // Each flash at its time; beside each a beep as far from it as on the disc, save in the silence.
    std::vector<ExpectedFlash> expected;
    for (int flash = int(std::ceil(row.from)); flash < int(row.from + seconds); ++flash)
        expected.push_back({flash - row.from, double(flash), row.title});
    const BeepOffset beeps = discBeepsOf(row.title);
    expectFlashesAndBeeps(output, expected, [&beeps](const ExpectedFlash &) -> const BeepOffset & { return beeps; });

    // Nothing heard in the silence: no beep of another cell moved into it.
    constexpr double kReach = 0.5;
    for (const double start : testsupport::pitchStarts(output, kBeepHz)) {
        const double at = start - picture.start + row.from;
        for (const auto &[from, to] : silencesOf(row.title))
            EXPECT_FALSE(at > from - kReach && at < to - kReach) << "a beep at " << at << " s of the title, in its silence";
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, MatroskaSilentCells, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<SilenceRow> &info) { return std::string(info.param.name); });
