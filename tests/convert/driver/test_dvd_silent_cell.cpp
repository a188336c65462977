// A DVD title of three 6 s cells whose middle cell holds no sound packet at all (a silent
// interlude, a disc authored from segments one of which had no sound), converted for real through
// the roads that keep the disc's sound where the disc has it: the output is the disc's whole title
// (every picture, each flash at its time and a beep beside each of the sounding cells' flashes) and
// is kept. The silence is the disc's, not a loss: the check after the pass holds the output to the
// sound the disc has. An output that lost sound the disc has, beside the silent cell or on a title
// whose every cell sounds, is still refused. A part that lies wholly in the DTS title's silent
// cell has its pictures and silent DTS frames.
//
// The disc is authored here: title 1 of the cells with sound, without, with; title 2 of three
// cells with sound; titles 3 to 6 as title 1 in other sound, each ending on a packet without a
// time stamp before the silent cell (title 1's carries one): AC-3 as `-target pal-dvd` makes it,
// MPEG audio layer II and LPCM whose first cell's sound stops 0.1 s before its picture, DTS. PAL,
// a white flash and a 1 kHz beep of 40 ms at every whole second of a cell's sound.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "../engine/FlashesAndBeeps.h"

#include "convert/driver/PassExpectation.h"
#include "convert/driver/PassSource.h"
#include "convert/engine/OutputReading.h"
#include "core/platform/DNBundle.h"
#include "dvd/DVDKeptReading.h"
#include "support/ffprobe.h"
#include "support/onsets.h"
#include "support/soundendsdisc.h"
#include "support/testname.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr double kCellSeconds = 6;
constexpr double kTitleSeconds = 3 * kCellSeconds;
constexpr int kPictures = 450;
// Title 1: its middle cell silent; title 2: every cell sounds; 3 to 6: as title 1, each its sound.
constexpr int kSilentMiddle = 1, kAllSound = 2, kUnstampedEnd = 3, kMp2 = 4, kLpcm = 5, kDts = 6;
constexpr int kCellsPerTitle = 3;
// Where the first cell's sound stops in the MPEG audio and LPCM titles: there ffmpeg leaves the
// last packet unstamped, which it stamps where that sound runs to the cell's end.
constexpr double kShortFirstSound = 5.9;

// Where the sound before the silent cell stops in a title.
double firstSoundEnd(int title)
{
    return title == kMp2 || title == kLpcm ? kShortFirstSound : kCellSeconds;
}

OwnDisc &ownDisc()
{
    static OwnDisc made([](const QString &folder) {
        using testsupport::CellSound;
        const auto silentMiddle = [](int title) {
            return std::vector<testsupport::SoundCell>{{kCellSeconds, firstSoundEnd(title)}, {kCellSeconds, 0}, {kCellSeconds, kCellSeconds}};
        };
        return testsupport::authorSoundCellsDisc(
            folder, {{silentMiddle(kSilentMiddle), CellSound::Ac3},
                     {std::vector<testsupport::SoundCell>(kCellsPerTitle, {kCellSeconds, kCellSeconds}), CellSound::Ac3},
                     {silentMiddle(kUnstampedEnd), CellSound::Ac3Target},
                     {silentMiddle(kMp2), CellSound::Mp2},
                     {silentMiddle(kLpcm), CellSound::Lpcm},
                     {silentMiddle(kDts), CellSound::Dts}});
    });
    return made;
}


const QString &discFolder()
{
    return ownDisc().path();
}

// The segment a title's first cell was made from.
QString firstCellOf(int title)
{
    return discFolder() + QStringLiteral("/c%1.mpg").arg((title - 1) * kCellsPerTitle + 1);
}

// How far a title's beeps lie from their flashes: as in its first cell's segment (each cell is on
// a clock of its own, so the title's VOB is not read as one), none beside the middle cell's.
BeepOffset discBeeps(int title)
{
    BeepOffset offset = beepOffsetOf(firstCellOf(title));
    for (int flash = int(kCellSeconds); flash < int(2 * kCellSeconds); ++flash)
        offset.flashesWithoutBeep.push_back(flash);
    return offset;
}

DNDVDNodePtr loadTitles(const QString &profile)
{
    QString error;
    DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(discFolder()), &error);
    EXPECT_TRUE(node) << discFolder().toStdString() << ": " << error.toStdString();
    if (node)
        node->setProfile(shippedProfile(profile));
    return node;
}

// Nothing sounds in the silent cell: no beep starts within half a second of one of its flashes
// (sound of another cell moved into the silence brings its beeps with it, which a check of each
// flash's nearest beep takes for the flash's own).
void expectNothingHeardInTheSilentCell(const QString &output)
{
    constexpr double kReach = 0.5;
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_FALSE(pictures.empty());
    for (const double start : testsupport::pitchStarts(output, kBeepHz)) {
        const double at = start - pictures.front();
        EXPECT_FALSE(at > kCellSeconds - kReach && at < 2 * kCellSeconds - kReach)
            << "a beep at " << at << " s, in the cell the disc has silent";
    }
}

struct Road
{
    const char *profile;
    int title;
    const char *name;
};

void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name;
}

class DVDSilentCell : public ::testing::TestWithParam<Road>
{
};

} // namespace

// The disc is as its titles say: title 1's sound stamps its last packet before the silent cell,
// those of titles 3 to 6, each of its own kind, do not (a finder of silence that needs a stamp
// there, or that cannot tell how long the sound after the last stamp plays, is blind on them).
TEST(DVDSilentCellDisc, TheFirstTitlesSoundEndsOnAStampedPacketAndEachOtherKindsOnAnUnstampedOne)
{
    ASSERT_FALSE(discFolder().isEmpty());
    EXPECT_TRUE(testsupport::lastSoundPacketStamped(firstCellOf(kSilentMiddle)));
    for (const int title : {kUnstampedEnd, kMp2, kLpcm, kDts})
        EXPECT_FALSE(testsupport::lastSoundPacketStamped(firstCellOf(title))) << "title " << title;
}

// The title stream backup, the main title backup and MPEG-2 with the disc's sound, on each title
// with a silent middle cell.
TEST_P(DVDSilentCell, TheWholeTitleIsWrittenAndKept)
{
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir out;
    useOutputFolder(out.path());
    const Road &road = GetParam();
    const DNDVDNodePtr node = loadTitles(QString::fromLatin1(road.profile));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(road.title - 1);
    ASSERT_TRUE(title);
    ASSERT_EQ(title->length(), int(kTitleSeconds));
    for (const DNDVDTitlePtr &each : node->titles())
        each->setIsSelected(each == title);
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    EXPECT_EQ(testsupport::pictureCount(output), kPictures);
    // Every flash at its time, and beside each of the first and last cells' a beep as far from it
    // as on the disc.
    std::vector<ExpectedFlash> expected;
    for (int flash = 0; flash < int(kTitleSeconds); ++flash)
        expected.push_back({double(flash), double(flash), road.title});
    const BeepOffset beeps = discBeeps(road.title);
    expectFlashesAndBeeps(output, expected, [&beeps](const ExpectedFlash &) -> const BeepOffset & { return beeps; });
    expectNothingHeardInTheSilentCell(output);
}

INSTANTIATE_TEST_SUITE_P(Roads, DVDSilentCell,
                         ::testing::Values(Road{"DVDFullBackup.plist", kSilentMiddle, "TitleStreamBackup"},
                                           Road{"DVDMainBackup.plist", kSilentMiddle, "MainTitleBackup"},
                                           Road{"PCGen_MPEG_MPEG2.plist", kSilentMiddle, "MPEG2"},
                                           Road{"DVDFullBackup.plist", kUnstampedEnd, "TitleStreamBackupUnstampedEnd"},
                                           Road{"DVDMainBackup.plist", kUnstampedEnd, "MainTitleBackupUnstampedEnd"},
                                           Road{"PCGen_MPEG_MPEG2.plist", kUnstampedEnd, "MPEG2UnstampedEnd"},
                                           Road{"DVDFullBackup.plist", kMp2, "TitleStreamBackupMp2"},
                                           Road{"PCGen_MPEG_MPEG2.plist", kMp2, "MPEG2Mp2"},
                                           Road{"DVDFullBackup.plist", kLpcm, "TitleStreamBackupLpcm"},
                                           Road{"PCGen_MPEG_MPEG2.plist", kLpcm, "MPEG2Lpcm"},
                                           Road{"DVDFullBackup.plist", kDts, "TitleStreamBackupDts"},
                                           Road{"DVDMainBackup.plist", kDts, "MainTitleBackupDts"},
                                           Road{"PCGen_MPEG_MPEG2.plist", kDts, "MPEG2Dts"}),
                         [](const ::testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });

namespace {

// A program stream of the title's length, its pictures those of the disc's title, its sound a
// steady tone from 0 s with only the packets inside keep (seconds from its start): the stream's
// sound is missing elsewhere, and its times go on where it is (as an output that keeps the
// disc's times).
QString programStreamWithSound(const QString &folder, const QString &name, const QString &keep)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".mpg");
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
         QStringLiteral("color=black:size=720x576:rate=25:duration=%1").arg(kTitleSeconds), "-f", "lavfi", "-i",
         QStringLiteral("sine=frequency=1000:sample_rate=48000:duration=%1").arg(kTitleSeconds), "-map", "0:v", "-map",
         "1:a", "-af", QStringLiteral("aselect='%1'").arg(keep), "-target", "pal-dvd", "-c:a", "ac3", "-ac", "2", path});
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    return path;
}

// Copies title (from 1) of the disc whole, as a pass's copy does: the copy, which reads every
// pack, keeps where the title's sound falls silent in the title's reading.
void copyTitle(int title)
{
    QTemporaryDir work;
    QProcess copy;
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(DNBundle::pathForCompanion(QStringLiteral("HVDVDTitleCopy")),
               {QStringLiteral("copy"), discFolder(), QString::number(title), QStringLiteral("0"), QStringLiteral("0"),
                work.filePath(QStringLiteral("title.vob"))});
    ASSERT_TRUE(copy.waitForFinished(300000));
    EXPECT_EQ(copy.exitCode(), 0) << copy.readAll().toStdString();
}

// The title's reading holds one silent stretch, the middle cell: from where the first cell's sound
// ends to where the last cell's starts.
void expectTheSilentCellKept(int title)
{
    const KeptDVDTitle kept = keptDVDTitle(discFolder(), title);
    ASSERT_EQ(kept.soundSilences.size(), 1);
    const QList<DVDSilentStretch> stretches = kept.soundSilences.begin().value();
    ASSERT_EQ(stretches.size(), 1);
    // Within a frame's tail (AC-3's is 32 ms), closer than the 0.1 s by which the MPEG audio and
    // LPCM titles' sound stops before its cell: the stretch starts where the sound does, not the cell.
    constexpr double kWithin = 0.05;
    EXPECT_NEAR(stretches[0].from, firstSoundEnd(title), kWithin);
    EXPECT_NEAR(stretches[0].to, 2 * kCellSeconds, kWithin);
}

} // namespace

// The silence the check allows is the disc's: where it lies and how long, never more, as the
// title's copy found it (the check before a pass reads too little of a title to find it, so that
// without a copy no silence is allowed). Sound that keeps the disc's silent cell passes once the
// title was copied; sound that also lost the last cell's second half, or that lacks a cell's worth
// on the title whose every cell sounds, is refused.
TEST(DVDSilentCellCheck, OnlyTheDiscsOwnSilenceIsAllowed)
{
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir out;
    const QString asTheDisc = programStreamWithSound(out.path(), QStringLiteral("as_the_disc"), "lt(t\\,6)+gte(t\\,12)");
    const QString lostMore = programStreamWithSound(out.path(), QStringLiteral("lost_more"), "lt(t\\,6)+between(t\\,12\\,15)");
    // Loaded once, as the program loads a disc before its passes (a load reads every title again).
    const DNDVDNodePtr node = loadTitles(QStringLiteral("PCGen_MPEG_MPEG2.plist"));
    ASSERT_TRUE(node);
    EXPECT_EQ(problemAfterDVDPass(node, kSilentMiddle - 1, asTheDisc).kind, OutputProblemKind::AudioEndsEarly)
        << "a silence allowed that no copy found";

    copyTitle(kSilentMiddle);
    copyTitle(kAllSound);
    // The copy kept the silent cell, and nothing of the title whose every cell sounds.
    expectTheSilentCellKept(kSilentMiddle);
    EXPECT_TRUE(keptDVDTitle(discFolder(), kAllSound).soundSilences.isEmpty());

    EXPECT_FALSE(problemAfterDVDPass(node, kSilentMiddle - 1, asTheDisc).found())
        << outputProblemSentence(problemAfterDVDPass(node, kSilentMiddle - 1, asTheDisc));

    const OutputProblem lost = problemAfterDVDPass(node, kSilentMiddle - 1, lostMore);
    EXPECT_EQ(lost.kind, OutputProblemKind::AudioShortOfSource) << outputProblemSentence(lost);
    ASSERT_EQ(lost.figures.size(), 3u);
    EXPECT_NEAR(lost.figures[0], 9, 0.2);
    EXPECT_NEAR(lost.figures[1], 2 * kCellSeconds, 0.2);

    const OutputProblem lostCell = problemAfterDVDPass(node, kAllSound - 1, asTheDisc);
    EXPECT_EQ(lostCell.kind, OutputProblemKind::AudioEndsEarly) << outputProblemSentence(lostCell);
}

// The title's copy finds the silent cell however the sound before it ends and whatever its kind:
// from where the first cell's sound ends (its last packet unstamped on titles 3 to 6) to where the
// last cell's starts, as it keeps it in the title's reading.
TEST(DVDSilentCellCheck, TheCopyFindsTheSilentCellInEveryKindOfSound)
{
    ASSERT_FALSE(discFolder().isEmpty());
    for (const int title : {kSilentMiddle, kUnstampedEnd, kMp2, kLpcm, kDts}) {
        SCOPED_TRACE("title " + std::to_string(title));
        copyTitle(title);
        expectTheSilentCellKept(title);
    }
}

// A part of the DTS title that lies wholly in its silent cell, through each road that keeps the
// disc's sound: the part's pictures and its sound, silent DTS frames of the disc's channels and
// rate from the first picture to the last one's end. The disc holds no DTS frame there; the copy
// has ffmpeg's DTS encoder make silent ones (without them the part had no sound stream, and the
// pass was refused).
class DVDSilentDtsPart : public ::testing::TestWithParam<Road>
{
};

TEST_P(DVDSilentDtsPart, IsWrittenWithSilenceInTheDiscsLayout)
{
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir out;
    useOutputFolder(out.path());
    const Road &road = GetParam();
    const DNDVDNodePtr node = loadTitles(QString::fromLatin1(road.profile));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(road.title - 1);
    ASSERT_TRUE(title);
    for (const DNDVDTitlePtr &each : node->titles())
        each->setIsSelected(each == title);
    constexpr double kFrom = kCellSeconds + 1, kSeconds = kCellSeconds - 2;
    trimTitle(title, kFrom, kSeconds);

    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    EXPECT_EQ(testsupport::pictureCount(output), int(kSeconds * 25));

    const QJsonObject sound = testsupport::firstStream(testsupport::ffprobe(output), QStringLiteral("audio"));
    EXPECT_EQ(sound.value(QStringLiteral("codec_name")).toString(), QStringLiteral("dts"));
    const QJsonObject discSound = testsupport::firstStream(testsupport::ffprobe(firstCellOf(road.title)), QStringLiteral("audio"));
    EXPECT_EQ(sound.value(QStringLiteral("channels")).toInt(), discSound.value(QStringLiteral("channels")).toInt());
    EXPECT_EQ(sound.value(QStringLiteral("sample_rate")).toString(), discSound.value(QStringLiteral("sample_rate")).toString());

    // From the first picture to the last one's end, within a DTS frame (11 ms) and the measure's
    // slack; nothing heard.
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_FALSE(pictures.empty());
    const testsupport::DecodedSpan heard = testsupport::decodedSpan(output, QStringLiteral("a"));
    ASSERT_GT(heard.frames, 0);
    constexpr double kSlack = 0.05;
    EXPECT_NEAR(heard.start, pictures.front(), kSlack);
    EXPECT_NEAR(heard.end - pictures.front(), kSeconds, kSlack);
    EXPECT_TRUE(testsupport::pitchStarts(output, kBeepHz).empty()) << "a beep in the silent part";
}

INSTANTIATE_TEST_SUITE_P(Roads, DVDSilentDtsPart,
                         ::testing::Values(Road{"PCGen_MPEG_MPEG2.plist", kDts, "MPEG2"},
                                           Road{"DVDFullBackup.plist", kDts, "TitleStreamBackup"},
                                           Road{"DVDMainBackup.plist", kDts, "MainTitleBackup"}),
                         [](const ::testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });
