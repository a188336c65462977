// A DVD title whose sound stops before its picture does (credits without sound), and one whose
// sound starts after it, converted for real through the driver on an encoding road of each kind,
// the title stream backup and a profile of sound alone, whole and trimmed: the output is as whole
// as the disc (every picture, the sound from where the disc's starts to where it ends, each beep
// beside its flash) and is kept. An output whose sound lost more than the disc lacks, at its end
// or at its start, is still refused, naming what is missing.
//
// The titles are authored here: PAL, 6 s, a white picture and a 1 kHz beep of 40 ms at every
// whole second; title 1's sound stops at 4 s (the flashes at 4 s and 5 s are silent), title 2's
// starts at 1.9 s (the flashes at 0 s and 1 s are silent): late enough that its sound, measured
// from its own start, falls short of the title by more than a check's margin for rounding.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "../engine/FlashesAndBeeps.h"

#include "convert/driver/PassExpectation.h"
#include "convert/driver/PassSource.h"
#include "convert/engine/OutputReading.h"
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

constexpr double kTitleSeconds = 6;
constexpr double kSoundEnd = 4;
constexpr double kLateSoundStart = 1.9;
constexpr double kRate = 25;
constexpr int kWhole = -1;
// The titles: 1, whose sound ends early, and 2, whose sound starts late.
constexpr int kEndsEarly = 1, kStartsLate = 2;

// The authored titles, made once for the process.
OwnDisc &ownDisc()
{
    static OwnDisc made([](const QString &folder) {
        return testsupport::authorSoundEndsDisc(
            folder, {{kTitleSeconds, kSoundEnd}, {kTitleSeconds, kTitleSeconds, kLateSoundStart}});
    });
    return made;
}

// Its folder (its VIDEO_TS inside); empty when it could not be made (the failure says why).
const QString &discFolder()
{
    return ownDisc().path();
}

QString titleVob(int title = kEndsEarly)
{
    return discFolder() + QStringLiteral("/VIDEO_TS/VTS_%1_1.VOB").arg(title, 2, 10, QChar(u'0'));
}

DNDVDNodePtr loadTitle(const QString &source, const QString &profile)
{
    QString error;
    DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(source), &error);
    EXPECT_TRUE(node) << source.toStdString() << ": " << error.toStdString();
    if (node && !profile.isEmpty())
        node->setProfile(shippedProfile(profile));
    return node;
}

void trim(const DNDVDTitlePtr &title, int start, int end)
{
    auto setting = title->setting();
    setting->setTrimEnable(start != kWhole);
    if (start != kWhole) {
        setting->setTrimStartPercent(float(start) / float(title->length()));
        setting->setTrimEndPercent(float(end) / float(title->length()));
    }
}

struct Row
{
    const char *profile;
    int start;   // kWhole: the whole title
    int end;
    int title = kEndsEarly;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.profile << " " << row.start << "-" << row.end << " of title " << row.title;
}

// An encoding road of each kind (mencoder, mencoder writing MPEG-2 beside the disc's sound), the
// title stream backup and a profile of sound alone; whole, trimmed past where the sound ends and
// (H.264) trimmed before it. The title whose sound starts late on H.264, which pads it from the
// first picture, and on MPEG-2 and the title stream backup, which keep it where the disc has it,
// whole and (H.264, the backup) trimmed from before where it starts.
const Row kRows[] = {
    {"iPhone5_H264.plist", kWhole, 0},      {"iPhone5_H264.plist", 1, 5},     {"iPhone5_H264.plist", 1, 3},
    {"PCGen_MPEG_MPEG2.plist", kWhole, 0},  {"PCGen_MPEG_MPEG2.plist", 2, 6}, {"DVDFullBackup.plist", kWhole, 0},
    {"DVDFullBackup.plist", 1, 5},          {"Music_MP3.plist", kWhole, 0},   {"Music_MP3.plist", 1, 5},
    {"iPhone5_H264.plist", kWhole, 0, kStartsLate},  {"iPhone5_H264.plist", 1, 5, kStartsLate},
    {"DVDFullBackup.plist", kWhole, 0, kStartsLate}, {"DVDFullBackup.plist", 1, 5, kStartsLate},
    {"PCGen_MPEG_MPEG2.plist", kWhole, 0, kStartsLate},
};

class DVDSoundEndsEarly : public ::testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(DVDSoundEndsEarly, TheOutputIsAsWholeAsTheDiscAndKept)
{
    const Row &row = GetParam();
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir out;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = loadTitle(discFolder(), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(row.title - 1);
    ASSERT_TRUE(title);
    ASSERT_EQ(title->length(), int(kTitleSeconds));
    title->setIsSelected(true);
    trim(title, row.start, row.end);
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    const double from = row.start == kWhole ? 0 : row.start, to = row.start == kWhole ? kTitleSeconds : row.end;
    const double soundSeconds = std::min(to, row.title == kEndsEarly ? kSoundEnd : kTitleSeconds) - from;
    const bool picture = node->profile()->videoCodec() != nullptr;
    // The sound lasts as long as the disc's in the span, counted from the output's start.
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    const std::vector<double> pictures = picture ? testsupport::pictureTimesOf(output) : std::vector<double>{};
    const double origin = pictures.empty() ? sound.start : std::min(pictures.front(), sound.start);
    const std::optional<double> soundEnd = testsupport::soundEndOf(output);
    ASSERT_TRUE(soundEnd);
    EXPECT_GT(*soundEnd - origin, soundSeconds - 0.05);
    EXPECT_LT(*soundEnd - origin, to - from + 0.1);

    if (picture) {
        EXPECT_EQ(testsupport::pictureCount(output), int(std::lround((to - from) * kRate)));
        std::vector<ExpectedFlash> expected;
        for (double flash = from; flash < to - 1e-6; flash += 1)
            expected.push_back({flash - from, flash, 1});
        expectFlashesAndBeeps(output, expected,
                              [&row](const ExpectedFlash &) -> const BeepOffset & {
                                  return ownDisc().beepsOf(row.title);
                              });
        return;
    }
    // Sound alone: a beep at every whole second of the span that has sound, a second apart, the
    // first at the output's start (after the encoder's start-up delay).
    const std::vector<double> beeps = testsupport::pitchStarts(output, kBeepHz);
    ASSERT_EQ(beeps.size(), size_t(std::ceil(soundSeconds - 1e-6)));
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(output);
    EXPECT_GE(beeps.front() - sound.start, delay.least - kBeepSlackSeconds);
    EXPECT_LE(beeps.front() - sound.start, delay.most + kBeepSlackSeconds);
    for (size_t i = 1; i < beeps.size(); ++i)
        EXPECT_NEAR(beeps[i] - beeps[i - 1], 1.0, kBeepSlackSeconds) << "beep " << i;
}

const auto rowName = [](const ::testing::TestParamInfo<Row> &info) {
    return testsupport::testName(info.param.profile) + "_" + (info.param.title == kStartsLate ? "late_sound_" : "")
        + (info.param.start == kWhole ? std::string("whole")
                                      : std::to_string(info.param.start) + "_" + std::to_string(info.param.end));
};
INSTANTIATE_TEST_SUITE_P(Roads, DVDSoundEndsEarly, ::testing::ValuesIn(kRows), rowName);

namespace {

// A copy of vob's picture and sound into a Matroska file from second from on: its picture to
// second to, its sound to second soundTo.
QString copyOfTitle(const QString &vob, const QString &folder, double from, double to, double soundTo)
{
    const QString path = folder + QStringLiteral("/copy_%1_%2_%3.mkv").arg(from).arg(to).arg(soundTo);
    // A program stream leaves most pictures without a time: Matroska needs each to have one.
    QStringList words{"-nostdin", "-v", "error", "-y"};
    for (const double end : {to, soundTo})
        words << "-fflags" << "+genpts" << "-ss" << QString::number(from) << "-t" << QString::number(end - from) << "-i" << vob;
    words << "-map" << "0:v" << "-map" << "1:a" << "-c" << "copy" << path;
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"), words);
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    return path;
}

// The same from second from to second to, its sound only from second soundFrom of the title on
// (encoded again, each packet kept where the disc has it, so that a sound that starts late on the
// disc starts as late in the copy).
QString copyFromSound(const QString &vob, const QString &folder, double from, double to, double soundFrom)
{
    const QString path = folder
        + QStringLiteral("/copy_%1_%2_%3_from_%4.mkv").arg(QFileInfo(vob).baseName()).arg(from).arg(to).arg(soundFrom);
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-y", "-fflags", "+genpts", "-ss", QString::number(from), "-t",
         QString::number(to - from), "-i", vob, "-map", "0:v", "-map", "0:a", "-c:v", "copy", "-af",
         QStringLiteral("aselect=gte(t\\,%1)").arg(soundFrom - from), "-c:a", "ac3", path});
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    return path;
}

// What the check after a pass finds of output, a pass of title (from 1) of source.
OutputProblem problemAfterPass(const QString &source, const QString &output, int start = kWhole, int end = 0,
                               int title = kEndsEarly)
{
    const DNDVDNodePtr node = loadTitle(source, QStringLiteral("iPhone5_H264.plist"));
    if (!node)
        return {OutputProblemKind::NotWritten, "no disc", {}, {}};
    trim(node->titleAt(title - 1), start, end);
    return problemAfterDVDPass(node, title - 1, output);
}

} // namespace

// The disc's sound is measured where it ends, not taken off the picture's end: a copy of the title
// whose sound is the disc's whole passes, one whose sound lost its last 1.5 s (2 s of a trim past
// where the sound ends) is refused, and so is one of a title whose sound lasts to its end that
// lost its last 2 s.
TEST(DVDSoundEndsEarlyCheck, AnOutputThatLostSoundTheDiscHasIsRefused)
{
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir out;
    const QString vob = titleVob();
    EXPECT_FALSE(problemAfterPass(discFolder(), copyOfTitle(vob, out.path(), 0, kTitleSeconds, kSoundEnd)).found());
    const OutputProblem lost = problemAfterPass(discFolder(), copyOfTitle(vob, out.path(), 0, kTitleSeconds, 2.5));
    EXPECT_EQ(lost.kind, OutputProblemKind::AudioShortOfSource) << outputProblemSentence(lost);
    ASSERT_EQ(lost.figures.size(), 3u);
    EXPECT_NEAR(lost.figures[0], 2.5, 0.1);
    EXPECT_NEAR(lost.figures[1], kSoundEnd, 0.1);

    // A trim past where the sound ends asks for the sound up to there. (The copy's picture starts
    // with the whole group of pictures the trim's start falls in, up to half a second before it.)
    EXPECT_FALSE(problemAfterPass(discFolder(), copyOfTitle(vob, out.path(), 1, 5, kSoundEnd), 1, 5).found());
    const OutputProblem trimmed = problemAfterPass(discFolder(), copyOfTitle(vob, out.path(), 1, 5, 2), 1, 5);
    EXPECT_EQ(trimmed.kind, OutputProblemKind::AudioShortOfSource) << outputProblemSentence(trimmed);

    // Title 1 of the late sound disc: 10 s, its sound to the end, in a title set of its own.
    const QString whole = testsupport::fixturePath(QStringLiteral("latesound/pal"));
    const QString wholeVob = whole + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    EXPECT_FALSE(problemAfterPass(whole, copyOfTitle(wholeVob, out.path(), 0, 11, 11)).found());
    const OutputProblem cut = problemAfterPass(whole, copyOfTitle(wholeVob, out.path(), 0, 11, 8));
    EXPECT_EQ(cut.kind, OutputProblemKind::AudioEndsEarly) << outputProblemSentence(cut);
}

// The disc's sound is measured from where it starts, not from the picture's start: a copy of the
// title whose sound starts 1.9 s late, as the disc's does, passes, whole and trimmed; one whose
// sound lost its first second (a trim's, its first 1.5 s) is refused, naming what is missing, and
// so is one of a title whose sound starts with its picture that lost its first second.
TEST(DVDSoundStartsLateCheck, AnOutputThatLostTheStartOfTheDiscsSoundIsRefused)
{
    ASSERT_FALSE(discFolder().isEmpty());
    QTemporaryDir out;
    const QString vob = titleVob(kStartsLate);
    const auto check = [&](double from, double to, double soundFrom, int start, int end) {
        const QString copy = copyFromSound(vob, out.path(), from, to, soundFrom);
        return problemAfterPass(discFolder(), copy, start, end, kStartsLate);
    };
    EXPECT_FALSE(check(0, kTitleSeconds, 0, kWhole, 0).found());
    const OutputProblem lost = check(0, kTitleSeconds, kLateSoundStart + 1, kWhole, 0);
    EXPECT_EQ(lost.kind, OutputProblemKind::AudioStartsLate) << outputProblemSentence(lost);
    ASSERT_EQ(lost.figures.size(), 3u);
    EXPECT_NEAR(lost.figures[0], kLateSoundStart + 1, 0.1);
    EXPECT_NEAR(lost.figures[1], kLateSoundStart, 0.1);
    EXPECT_NEAR(lost.figures[2], 1, 0.1);

    // A trim from 1 s has the sound from 0.9 s of it on.
    EXPECT_FALSE(check(1, 5, 0, 1, 5).found());
    const OutputProblem trimmed = check(1, 5, kLateSoundStart + 1.5, 1, 5);
    EXPECT_EQ(trimmed.kind, OutputProblemKind::AudioStartsLate) << outputProblemSentence(trimmed);

    // Title 1: its sound starts with its picture.
    const OutputProblem withPicture =
        problemAfterPass(discFolder(), copyFromSound(titleVob(), out.path(), 0, kTitleSeconds, 1));
    EXPECT_EQ(withPicture.kind, OutputProblemKind::AudioStartsLate) << outputProblemSentence(withPicture);
}
