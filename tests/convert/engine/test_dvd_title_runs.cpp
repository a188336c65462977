// DVD titles run through the real engines on the discs that flash and beep at every period: the
// output shows every picture of the span at its own time (each flash where the disc has it), keeps
// every beep as far from its flash as the disc does, whole or trimmed (from its start or from
// inside it), alone and as the first part of a merge, on each kind of road (mencoder alone,
// mencoder beside ffmpeg, ffmpeg copying the title, the player's title stream dump), from a folder
// and an image, PAL and NTSC, on titles in step and titles whose sound starts 40 ms or 120 ms
// after the picture or 30 ms before it, on a title of three cells whose clocks start again in
// each, on a title whose sound is DTS (kept as DTS by the roads that keep the disc's sound), on
// AC-3 5.1 and on a title whose whole sound lags its picture by 119 ms, deinterlaced, and merged
// from titles of two shapes into a file of one picture size, the one its header states.

#include "support/onsets.h"
#include "support/paths.h"

#include "FlashesAndBeeps.h"
#include "SubtitleBand.h"
#include "TitleRun.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

using namespace dvdbuildertest;
using namespace enginerunstest;
using namespace flashbeepstest;

namespace {

constexpr int kWhole = -1;

struct TitleRow
{
    const char *disc;      // below the fixtures folder
    int title;             // 1 on
    const char *profile;   // its row names the builder
    int start;             // kWhole: the whole title
    int end;               // 0: the title's end
    bool merged;           // with the next title after it, whole
    bool deinterlaced = false;
};

std::ostream &operator<<(std::ostream &out, const TitleRow &row)
{
    out << row.disc << " title " << row.title << " " << row.profile << " ";
    if (row.start == kWhole)
        out << "whole";
    else
        out << row.start << "-" << row.end;
    return out << (row.merged ? " merged" : "") << (row.deinterlaced ? " deinterlaced" : "");
}

// Every road on a title in step (PAL and NTSC), whole, from 0 s and from inside; then whole and
// trimmed titles whose sound starts late or early, and merges. beeps: title 1 of 20 s, title 2 of
// 10 s; latesound: three titles of 10 s, their sound 40 ms late, 120 ms late and 30 ms early.
const TitleRow kRows[] = {
    {"beeps/pal", 1, "iPhone5_H264.plist", kWhole, 0, false},
    {"beeps/ntsc.iso", 1, "iPhone5_H264.plist", 0, 12, false},
    {"beeps/pal", 1, "iPhone5_H264.plist", 4, 10, false},
    {"beeps/ntsc", 1, "PCGen_MPEG_MPEG2.plist", kWhole, 0, false},
    {"beeps/pal.iso", 1, "PCGen_MPEG_MPEG2.plist", 0, 20, false},
    {"beeps/ntsc", 1, "PCGen_MPEG_MPEG2.plist", 4, 10, false},
    {"beeps/pal", 1, "DVDMainBackup.plist", kWhole, 0, false},
    {"beeps/ntsc.iso", 1, "DVDMainBackup.plist", 0, 12, false},
    {"beeps/ntsc.iso", 1, "DVDMainBackup.plist", 4, 10, false},
    {"beeps/ntsc", 1, "DVDFullBackup.plist", kWhole, 0, false},
    {"beeps/pal", 1, "DVDFullBackup.plist", 0, 12, false},
    {"beeps/pal", 1, "DVDFullBackup.plist", 4, 10, false},
    {"beeps/ntsc.iso", 1, "PCGen_AVI_MP3_Audio.plist", kWhole, 0, false},
    {"beeps/pal", 1, "PCGen_AVI_MP3_Audio.plist", 0, 12, false},
    {"beeps/pal.iso", 1, "PCGen_AVI_MP3_Audio.plist", 4, 10, false},
    {"beeps/pal", 1, "PCGen_AVI_Copy_Audio.plist", kWhole, 0, false},
    {"beeps/ntsc", 1, "PCGen_AVI_Copy_Audio.plist", 0, 12, false},
    {"beeps/pal.iso", 1, "PCGen_AVI_Copy_Audio.plist", 4, 10, false},
    {"beeps/pal", 1, "PCGen_WMV_MP3.plist", kWhole, 0, false},
    {"beeps/ntsc", 1, "PCGen_WMV_MP3.plist", 4, 10, false},
    // The FLV profile's picture is 25 a second: on NTSC it would drop and double pictures.
    {"beeps/pal.iso", 1, "Video_Youtube_FLV.plist", kWhole, 0, false},
    {"beeps/pal", 1, "Video_Youtube_FLV.plist", 4, 10, false},
    {"beeps/pal.iso", 1, "TS_Video_H264.plist", kWhole, 0, false},
    {"beeps/ntsc", 1, "TS_Video_H264.plist", 4, 10, false},
    {"beeps/ntsc.iso", 1, "iPhone5_H264.plist", 9, 20, false},
    {"beeps/pal", 1, "DVDMainBackup.plist", 9, 20, false},
    {"latesound/pal", 1, "iPhone5_H264.plist", kWhole, 0, false},
    {"latesound/pal", 1, "iPhone5_H264.plist", 0, 5, false},
    {"latesound/ntsc", 2, "iPhone5_H264.plist", kWhole, 0, false},
    {"latesound/pal.iso", 2, "DVDMainBackup.plist", kWhole, 0, false},
    {"latesound/pal", 1, "DVDMainBackup.plist", 0, 5, false},
    {"latesound/ntsc", 1, "PCGen_MPEG_MPEG2.plist", 0, 5, false},
    {"latesound/pal", 2, "PCGen_MPEG_MPEG2.plist", kWhole, 0, false},
    {"latesound/pal", 1, "DVDFullBackup.plist", kWhole, 0, false},
    {"latesound/ntsc.iso", 2, "DVDFullBackup.plist", 0, 5, false},
    {"latesound/pal", 1, "PCGen_AVI_MP3_Audio.plist", kWhole, 0, false},
    {"latesound/pal", 2, "PCGen_AVI_Copy_Audio.plist", 0, 5, false},
    {"latesound/ntsc", 1, "PCGen_WMV_MP3.plist", kWhole, 0, false},
    {"latesound/pal", 3, "iPhone5_H264.plist", kWhole, 0, false},
    {"latesound/pal", 3, "PCGen_MPEG_MPEG2.plist", 2, 8, false},
    {"beeps/pal", 1, "iPhone5_H264.plist", 4, 10, true},
    {"beeps/ntsc.iso", 1, "DVDMainBackup.plist", 9, 20, true},
    {"latesound/pal", 1, "iPhone5_H264.plist", kWhole, 0, true},
    {"latesound/ntsc", 1, "PCGen_AVI_MP3_Audio.plist", 0, 5, true},
    // Merges through the MPEG-2 form: the second title's first picture at its own time (mencoder
    // times it for a reader that meets it first), and a first title whose sound starts after its
    // picture.
    {"beeps/pal.iso", 1, "PCGen_MPEG_MPEG2.plist", kWhole, 0, true},
    {"latesound/pal", 1, "PCGen_MPEG_MPEG2.plist", kWhole, 0, true},
    // cells: one title of three cells (6 + 7 + 7 s) whose clocks start again in each; trims
    // across one edge, across two and to the end, on every trim road.
    {"cells/pal", 1, "iPhone5_H264.plist", 4, 10, false},
    {"cells/pal.iso", 1, "iPhone5_H264.plist", 0, 20, false},
    {"cells/pal.iso", 1, "PCGen_AVI_MP3_Audio.plist", 4, 10, false},
    {"cells/pal", 1, "PCGen_AVI_MP3_Audio.plist", 5, 15, false},
    {"cells/pal", 1, "PCGen_MPEG_MPEG2.plist", 4, 10, false},
    {"cells/pal.iso", 1, "PCGen_MPEG_MPEG2.plist", 0, 20, false},
    {"cells/pal.iso", 1, "PCGen_WMV_MP3.plist", 4, 10, false},
    {"cells/pal", 1, "DVDMainBackup.plist", 4, 10, false},
    {"cells/pal.iso", 1, "DVDMainBackup.plist", 12, 20, false},
    {"cells/pal", 1, "DVDFullBackup.plist", 4, 10, false},
    {"cells/pal.iso", 1, "DVDFullBackup.plist", 0, 20, false},
    {"cells/pal", 1, "iPhone5_H264.plist", kWhole, 0, false},
    // dts: a title whose sound is DTS, which the roads that keep the disc's sound keep as it is.
    {"dts/pal", 1, "DVDMainBackup.plist", 2, 8, false},
    {"dts/pal.iso", 1, "PCGen_MPEG_MPEG2.plist", 2, 8, false},
    {"dts/pal.iso", 1, "DVDFullBackup.plist", 2, 8, false},
    // MPEG-2 trims whose first picture comes more than half a picture after the start of the sound
    // frame the trim starts in (29 ms in PAL from 3 s, 23 ms in NTSC from 2 s), on each disc; an
    // NTSC trim from 17 s, whose first picture comes 17 ms after the second; the backups' trim of
    // the title whose sound lags its picture by 119 ms, starting 22 ms into a sound frame (the
    // encoder times its pictures in whole pictures from the cut).
    {"beeps/pal.iso", 1, "PCGen_MPEG_MPEG2.plist", 3, 12, false},
    {"beeps/ntsc", 1, "PCGen_MPEG_MPEG2.plist", 2, 12, false},
    {"aspects/ntsc", 1, "PCGen_MPEG_MPEG2.plist", 2, 7, false},
    {"aspects/ntsc.iso", 2, "PCGen_MPEG_MPEG2.plist", 2, 4, false},
    {"surround/pal", 1, "PCGen_MPEG_MPEG2.plist", 3, 7, false},
    {"surround/pal.iso", 2, "DVDMainBackup.plist", 5, 15, false},
    {"surround/pal", 2, "DVDFullBackup.plist", 5, 15, false},
    {"beeps/ntsc", 1, "iPhone5_H264.plist", 17, 20, false},
    // aspects: a 16:9 title merged with a 4:3 one through every join form, in one picture size.
    {"aspects/ntsc", 1, "PCGen_AVI_MP3_Audio.plist", kWhole, 0, true},
    {"aspects/ntsc.iso", 1, "iPhone5_H264.plist", kWhole, 0, true},
    {"aspects/ntsc", 1, "PCGen_MPEG_MPEG2.plist", kWhole, 0, true},
    {"aspects/ntsc.iso", 1, "PCGen_WMV_MP3.plist", kWhole, 0, true},
    {"aspects/ntsc", 1, "TS_Video_H264.plist", kWhole, 0, true},
    {"aspects/ntsc.iso", 1, "DVDMainBackup.plist", kWhole, 0, true},
    // Deinterlaced: every picture kept.
    {"beeps/pal", 1, "PCGen_AVI_MP3_Audio.plist", 3, 10, false, true},
    {"beeps/pal.iso", 1, "iPhone5_H264.plist", kWhole, 0, false, true},
};

// The roads that keep the disc's sound as it is: the output's sound is of the disc's kind.
bool keepsTheDiscsSound(const char *profile)
{
    static const char *const kKeeping[] = {"DVDMainBackup.plist", "DVDFullBackup.plist", "PCGen_MPEG_MPEG2.plist",
                                           "PCGen_AVI_Copy_Audio.plist"};
    return std::any_of(std::begin(kKeeping), std::end(kKeeping),
                       [profile](const char *keeping) { return std::string(profile) == keeping; });
}

// How far the beeps of a backup lie from their place as a whole. The backups copy the disc's sound
// beside a picture they read at the disc's times: its beeps keep their place to what the measure
// allows (a trim whose encoded picture was timed most of a picture late put every beep 15 ms
// early, inside each beep's own slack). A beep where the title's clock starts again may lie up to
// half a sound frame off (the sound's whole frames laid end to end), and is left to that slack.
std::optional<double> beepPlaceSlackOn(const char *profile)
{
    constexpr double kBackupPlaceSlack = 0.005;
    const std::string name = profile;
    if (name == "DVDMainBackup.plist" || name == "DVDFullBackup.plist")
        return kBackupPlaceSlack;
    return std::nullopt;
}

class DVDTitleRuns : public ::testing::TestWithParam<TitleRow>
{
};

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
        EXPECT_NE(engineLines().join(u'\n').indexOf(QLatin1String("the title read by ffmpeg from its copy")), -1);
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

namespace {

// The pictures of a title of seconds at rate from start (a cut keeps those shown from the start on:
// the first at or after it).
struct Span
{
    double firstPicture;   // on the title's clock
    int pictures;
};

Span spanOf(double rate, int titleSeconds, int start, int end)
{
    // The pictures shown before the title's end (an NTSC title of 20 s has 600).
    const int titlePictures = int(std::ceil(titleSeconds * rate - 1e-6));
    if (start == kWhole)
        return {0, titlePictures};
    const int first = int(std::ceil(start * rate - 1e-6));
    const int last = std::min(titlePictures, int(std::ceil(end * rate - 1e-6)));
    return {first / rate, last - first};
}

} // namespace

// Every flash at the disc's time of its picture, counted from the span's first picture (a merged
// title's from where the title before it ends), every beep as far from its flash as on the disc
// (a sound encoder's constant start-up delay aside), every picture once and time stamps that only
// increase.
TEST_P(DVDTitleRuns, ShowEveryPictureAtItsTimeAndKeepTheSoundsPlace)
{
    const TitleRow &row = GetParam();
    QTemporaryDir parts, out;
    DNDVDNodePtr node = loadDisc(QString::fromLatin1(row.disc), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    const int index = row.title - 1;
    const bool ntsc = QLatin1String(row.disc).contains(QLatin1String("ntsc"));
    const double rate = ntsc ? 30000.0 / 1001.0 : 25.0;
    const double period = ntsc ? 1.001 : 1.0;
    const bool trimmed = row.start != kWhole;

    std::vector<Span> spans{spanOf(rate, node->titleAt(index)->length(), row.start, row.end)};
    QString output;
    if (row.merged) {
        node->setMergeIntoOne(true);
        for (const DNDVDTitlePtr &title : node->titles())
            title->setIsSelected(title->index() == index || title->index() == index + 1);
        runTitle(node, index, trimmed ? row.start : kWhole, row.end, parts.path());
        runTitle(node, index + 1, kWhole, 0, parts.path());
        if (HasFatalFailure())
            return;
        spans.push_back(spanOf(rate, node->titleAt(index + 1)->length(), kWhole, 0));
        const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
        ASSERT_TRUE(group);
        const QByteArray rowName = node->profile()->argvAssembler().toUtf8();
        ArgumentPtr join(ArgvAssemblerForName(rowName.constData())(group.get(), -1, passOptions(out.path())));
        ASSERT_TRUE(join);
        ASSERT_EQ(runOnMEncoder(join.get()), 0) << ArgumentText(join.get()).toStdString();
        output = group->outputName();
    } else {
        runTitle(node, index, trimmed ? row.start : kWhole, row.end, out.path(), -1, row.deinterlaced);
        if (HasFatalFailure())
            return;
        output = node->titleAt(index)->outputName();
    }

    // The late sound discs and the discs of other kinds hold each title in a title set of its own,
    // the others all in one.
    const bool setPerTitle = QLatin1String(row.disc).startsWith(QLatin1String("latesound"))
        || QLatin1String(row.disc).startsWith(QLatin1String("aspects"))
        || QLatin1String(row.disc).startsWith(QLatin1String("surround"));
    const int titleSet = setPerTitle ? row.title : 1;
    if (keepsTheDiscsSound(row.profile)) {
        const QStringList disc = testsupport::codecsOf(testsupport::ffprobe(titleSetVob(QString::fromLatin1(row.disc), titleSet)),
                                                       QStringLiteral("audio"));
        ASSERT_FALSE(disc.isEmpty());
        EXPECT_EQ(testsupport::codecsOf(testsupport::ffprobe(output), QStringLiteral("audio")).value(0), disc.first());
    }

    // Every picture once, one after the other.
    QString where;
    EXPECT_TRUE(testsupport::timestampsOnlyIncrease(output, QStringLiteral("v"), &where)) << where.toStdString();
    // ffmpeg's program stream reader dates a DTS frame whose sync word lies across two packs a frame
    // late (the disc's own track reads so too; tests/fixtures/README.md): there its times repeat.
    // A whole title's stream backup is the disc's own bytes, which ffmpeg's reader dates as the
    // disc's (the NTSC disc's sound repeats one time).
    const bool discsOwnBytes = row.start == kWhole && QLatin1String(row.profile) == QLatin1String("DVDFullBackup.plist");
    if (!QLatin1String(row.disc).startsWith(QLatin1String("dts")) && !discsOwnBytes) {
        EXPECT_TRUE(testsupport::timestampsOnlyIncrease(output, QStringLiteral("a"), &where)) << where.toStdString();
    }
    int pictureCount = 0;
    for (const Span &span : spans)
        pictureCount += span.pictures;
    // Counted as decoded: a program stream reader gives its last picture no time.
    EXPECT_EQ(testsupport::pictureCount(output), pictureCount);
    if (row.merged) {
        // One picture size from the first picture to the last, the one the file's header states.
        const QJsonObject picture = testsupport::firstStream(testsupport::ffprobe(output), QStringLiteral("video"));
        const QString header = QStringLiteral("%1x%2").arg(picture.value(QStringLiteral("width")).toInt())
                                   .arg(picture.value(QStringLiteral("height")).toInt());
        EXPECT_EQ(testsupport::pictureSizeCounts(output), (QMap<QString, int>{{header, pictureCount}}));
    }

    // The flashes the disc shows in each span, on the output's clock from its first picture, with
    // the title's time of each.
    std::vector<ExpectedFlash> expected;
    double spanStart = 0;
    for (size_t part = 0; part < spans.size(); ++part) {
        const Span &span = spans[part];
        for (double flash = std::ceil(span.firstPicture / period - 1e-6) * period;
             flash < span.firstPicture + span.pictures / rate - 1e-6; flash += period)
            expected.push_back({spanStart + flash - span.firstPicture, flash, row.title + int(part)});
        spanStart += span.pictures / rate;
    }
    expectFlashesAndBeeps(output, expected, [&](const ExpectedFlash &flash) -> const BeepOffset & {
        return discBeeps(QString::fromLatin1(row.disc), setPerTitle ? flash.title : 1);
    }, std::nullopt, beepPlaceSlackOn(row.profile));
}

const auto rowName = [](const auto &info) {
    const TitleRow &row = info.param;
    std::string name = std::string(row.disc) + "_" + std::to_string(row.title) + "_" + row.profile + "_"
        + (row.start == kWhole ? std::string("whole") : std::to_string(row.start) + "_" + std::to_string(row.end))
        + (row.merged ? "_merged" : "") + (row.deinterlaced ? "_deinterlaced" : "");
    const size_t plist = name.find(".plist");
    name.erase(plist, 6);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
};
INSTANTIATE_TEST_SUITE_P(Table, DVDTitleRuns, ::testing::ValuesIn(kRows), rowName);
