// Trims of a DVD title run through the real engines on the discs that flash and beep at every
// period: the output starts at the trim's start, keeps every beep with its flash and lasts the
// trim, on each kind of road (mencoder alone, mencoder beside ffmpeg, the copying backup, the
// player's title stream dump), from a
// folder and an image, PAL and NTSC, alone and as the first part of a merge (the second title
// trimmed to the whole of it, as the editor's trim turned on and left at its ends makes it).

#include "convert/engine/DNMEncoder.h"
#include "convert/engine/DNMPlayer.h"
#include "convert/registry/ArgvAssemblerRegistry.h"
#include "support/onsets.h"

#include "../../builders/mencoder/DVDBuilderTestSupport.h"
#include "EngineRunTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <string>
#include <cmath>
#include <ostream>

using namespace dvdbuildertest;
using namespace enginerunstest;

namespace {

constexpr double kBeepHz = 1000;
// A beep may lie this far from its flash.
constexpr double kBeepSlackSeconds = 0.045;
// The output lasts the trim within this.
constexpr double kLengthSlackSeconds = 0.1;
// The second title of each disc, whole.
constexpr double kSecondTitleSeconds = 10;

struct TrimRow
{
    const char *disc;      // below the fixtures folder
    const char *profile;   // its row names the builder
    int start;
    int end;               // 20: the first title's end
    bool merged;           // with the second title after it
};

std::ostream &operator<<(std::ostream &out, const TrimRow &row)
{
    return out << row.disc << " " << row.profile << " " << row.start << "-" << row.end << (row.merged ? " merged" : "");
}

const TrimRow kRows[] = {
    {"beeps/pal", "iPhone5_H264.plist", 4, 10, false},
    {"beeps/pal.iso", "PCGen_AVI_MP3_Audio.plist", 4, 10, false},
    {"beeps/ntsc", "PCGen_MPEG_MPEG2.plist", 4, 10, false},
    {"beeps/ntsc.iso", "DVDMainBackup.plist", 4, 10, false},
    {"beeps/ntsc.iso", "iPhone5_H264.plist", 4, 10, false},
    {"beeps/pal", "PCGen_AVI_MP3_Audio.plist", 0, 12, false},
    {"beeps/ntsc.iso", "iPhone5_H264.plist", 0, 12, false},
    {"beeps/pal.iso", "PCGen_MPEG_MPEG2.plist", 0, 20, false},
    {"beeps/ntsc", "PCGen_AVI_MP3_Audio.plist", 0, 20, false},
    {"beeps/pal", "DVDMainBackup.plist", 9, 20, false},
    {"beeps/ntsc.iso", "iPhone5_H264.plist", 9, 20, false},
    {"beeps/pal", "iPhone5_H264.plist", 4, 10, true},
    {"beeps/pal.iso", "PCGen_MPEG_MPEG2.plist", 0, 20, true},
    {"beeps/ntsc.iso", "DVDMainBackup.plist", 9, 20, true},
    {"beeps/pal", "DVDFullBackup.plist", 4, 10, false},
    {"beeps/ntsc.iso", "DVDFullBackup.plist", 4, 10, false},
    {"beeps/pal.iso", "DVDFullBackup.plist", 9, 20, false},
    {"beeps/ntsc", "DVDFullBackup.plist", 9, 20, false},
};

class DVDTrimRuns : public ::testing::TestWithParam<TrimRow>
{
};

// The title stream backup is the player's dump; every other road runs on the MEncoder bridge.
int runOnEngine(Argument *argument, const DNProfile &profile)
{
    if (profile.argvAssembler() != QLatin1String("DVD_To_DVDFullBackup_MPEG_With_MEncoder"))
        return runOnMEncoder(argument);
    engineLines().clear();
    MPlayerDump_SetLogCallback(keepEngineLine);
    return MPlayerDump_Start(argument->argc, argument->argv, argument->endpos);
}

// Runs the builder of the profile's row on title index of node, trimmed to start..end (a start
// below 0: the whole title), drawing the subtitle track of that place into the picture (-1: none).
void runTitle(const DNDVDNodePtr &node, int index, int start, int end, const QString &folder, int subtitle = -1)
{
    const DNDVDTitlePtr title = node->titleAt(index);
    auto setting = title->setting();
    setting->setTrimEnable(start >= 0);
    setting->setTrimStartPercent(float(start) / float(title->length()));
    setting->setTrimEndPercent(float(end) / float(title->length()));
    title->setting()->setAudioIndex(0);
    title->setting()->setSubtitleEnable(subtitle >= 0);
    title->setting()->setSubtitleIndex(subtitle);
    const QByteArray row = node->profile()->argvAssembler().toUtf8();
    const ArgvAssemblerFunction builder = ArgvAssemblerForName(row.constData());
    ASSERT_NE(builder, nullptr) << row.constData();
    ArgumentPtr argument(builder(node.get(), index, passOptions(folder)));
    ASSERT_TRUE(argument);
    ASSERT_EQ(runOnEngine(argument.get(), *node->profile()), 0)
        << ArgumentText(argument.get()).toStdString() << "\n" << engineLines().join(u'\n').right(4000).toStdString();
}

// The bottom band of the picture shown at seconds of path, RGB, where a DVD subtitle is drawn.
QByteArray bottomBandAt(const QString &path, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"), QString::number(seconds, 'f', 3),
                  QStringLiteral("-i"), path, QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-vf"),
                  QStringLiteral("crop=iw:ih/8:0:ih*7/8"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
}

// White pixels of an RGB picture: a DVD subtitle's letters in the disc's own colours (the test
// picture's bars are each short of white in one colour at least).
int whitePixels(const QByteArray &rgb)
{
    int count = 0;
    for (qsizetype i = 0; i + 2 < rgb.size(); i += 3)
        if (uchar(rgb.at(i)) >= 200 && uchar(rgb.at(i + 1)) >= 200 && uchar(rgb.at(i + 2)) >= 200)
            ++count;
    return count;
}

} // namespace

// A trim that draws the disc's subtitle (shown from 1 s to 3 s of each title of the PAL disc) is
// cut as every trim is and draws it where the title shows it, in its own colours: the same trim
// without the subtitle lacks its white letters at the bottom of the picture there, and nothing
// differs after it.
TEST(DVDTrimRunsWithSubtitle, ATrimDrawsTheDiscsSubtitleWhereTheTitleShowsIt)
{
    QTemporaryDir plain, drawn, whole;
    for (const QString &source : {QStringLiteral("dvd/pal"), QStringLiteral("dvd/pal.iso")}) {
        SCOPED_TRACE(source.toStdString());
        DNDVDNodePtr node = loadDisc(source, QStringLiteral("PCGen_AVI_MP3_Audio.plist"));
        ASSERT_TRUE(node);
        runTitle(node, 0, -1, 0, whole.path(), 0);
        const QString wholeTitle = node->titleAt(0)->outputName();
        runTitle(node, 0, 1, 4, plain.path());
        const QString withoutSubtitle = node->titleAt(0)->outputName();
        runTitle(node, 0, 1, 4, drawn.path(), 0);
        if (HasFatalFailure())
            return;
        const QString withSubtitle = node->titleAt(0)->outputName();
        EXPECT_NE(engineLines().join(u'\n').indexOf(QLatin1String("the trim, cut from the title's data")), -1);
        EXPECT_NEAR(testsupport::durationOf(testsupport::ffprobe(withSubtitle)), 3.0, 0.1);
        // 1.5 s of the title: the subtitle is drawn, in the disc's colours, as mencoder draws it
        // reading the whole title from the disc (without the disc's palette it is drawn in other
        // colours); 3.5 s: it has gone.
        const int letters = whitePixels(bottomBandAt(withSubtitle, 0.5)) - whitePixels(bottomBandAt(withoutSubtitle, 0.5));
        const int wholeLetters = whitePixels(bottomBandAt(wholeTitle, 1.5));
        EXPECT_GT(wholeLetters, 100);
        EXPECT_NEAR(letters, wholeLetters, wholeLetters / 4);
        EXPECT_LT(std::abs(whitePixels(bottomBandAt(withSubtitle, 2.5)) - whitePixels(bottomBandAt(withoutSubtitle, 2.5))),
                  30);
    }
}

TEST_P(DVDTrimRuns, StartsAtTheTrimKeepsBeepsWithFlashesAndLastsTheTrim)
{
    const TrimRow &row = GetParam();
    QTemporaryDir parts, out;
    DNDVDNodePtr node = loadDisc(QString::fromLatin1(row.disc), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    QString output;
    if (row.merged) {
        node->setMergeIntoOne(true);
        for (const DNDVDTitlePtr &title : node->titles())
            title->setIsSelected(title->index() <= 1);
        runTitle(node, 0, row.start, row.end, parts.path());
        runTitle(node, 1, 0, int(kSecondTitleSeconds), parts.path());
        if (HasFatalFailure())
            return;
        const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
        ASSERT_TRUE(group);
        const QByteArray rowName = node->profile()->argvAssembler().toUtf8();
        ArgumentPtr join(ArgvAssemblerForName(rowName.constData())(group.get(), -1, passOptions(out.path())));
        ASSERT_TRUE(join);
        ASSERT_EQ(runOnMEncoder(join.get()), 0) << ArgumentText(join.get()).toStdString();
        output = group->outputName();
    } else {
        runTitle(node, 0, row.start, row.end, out.path());
        if (HasFatalFailure())
            return;
        output = node->titleAt(0)->outputName();
    }

    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    const std::vector<double> flashes = testsupport::whitePictureTimes(output);
    const std::vector<double> beeps = testsupport::pitchStarts(output, kBeepHz);
    ASSERT_GE(pictures.size(), 2u);
    ASSERT_FALSE(flashes.empty());
    const double picture = pictures[1] - pictures[0];

    // Every trim of the table starts on a flash: the first picture is that flash.
    EXPECT_LT(std::abs(flashes.front() - pictures.front()), picture / 2)
        << "first picture " << pictures.front() << " s, first flash " << flashes.front() << " s";

    // A flash and a beep at every period, one beside the other.
    const double period = QLatin1String(row.disc).contains(QLatin1String("ntsc")) ? 1.001 : 1.0;
    const double trimmed = row.end - row.start;
    const auto periods = size_t(std::ceil(trimmed / period - 0.01));
    const size_t expected = periods + (row.merged ? size_t(kSecondTitleSeconds) : 0);
    EXPECT_EQ(flashes.size(), expected);
    EXPECT_EQ(beeps.size(), flashes.size());
    for (const double flash : flashes) {
        const auto nearest = std::min_element(beeps.begin(), beeps.end(), [flash](double a, double b) {
            return std::abs(a - flash) < std::abs(b - flash);
        });
        ASSERT_NE(nearest, beeps.end());
        EXPECT_LT(std::abs(*nearest - flash), kBeepSlackSeconds) << "flash at " << flash << " s, beep at " << *nearest << " s";
    }

    // As long as the trim (and the second title after it).
    const double length = pictures.back() - pictures.front() + picture;
    EXPECT_NEAR(length, trimmed + (row.merged ? kSecondTitleSeconds : 0), kLengthSlackSeconds * (row.merged ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(Table, DVDTrimRuns, ::testing::ValuesIn(kRows), [](const auto &info) {
    const TrimRow &row = info.param;
    std::string name = std::string(row.disc).substr(6) + "_" + row.profile + "_" + std::to_string(row.start) + "_"
        + std::to_string(row.end) + (row.merged ? "_merged" : "");
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name.substr(0, name.find("_plist")) + name.substr(name.find("_plist") + 6);
});
