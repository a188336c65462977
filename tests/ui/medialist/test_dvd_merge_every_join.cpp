// Titles of the "joins" test disc merged as a user merges them, through one profile of every form
// that joins: the row's "Merge titles" switch clicked, then the row converted as the window's
// batch converts it. Titles 1 and 2 for each form, titles 1 to 3 for one form of each container.
// Each gives one file in its form's container whose picture and sound both run the sum of the
// titles, no picture missing, each title's sound starting where its picture starts (the titles
// fill the middle of their picture with a colour and sound a tone of their own), and that decodes
// cleanly; an AVI carries its index and seeks. The profiles that write each title to its own file
// keep the switch off, say why where the user points, and a merge asked for anyway is refused
// with nothing written. The program streams with AC-3 are merged from the standard disc too,
// whose sound splits a frame's start from its header at a packet's end: every sound frame is
// read at its own time. One test per row, so ctest runs them side by side.

#include "medialist_test_support.h"

#include "../../convert/driver/DriverTestSupport.h"

#include "convert/driver/DVDRowConversions.h"
#include "support/ffprobe.h"
#include "support/frames.h"
#include "support/seams.h"
#include "support/testname.h"
#include "ui/controls/NXSwitch.h"

#include <QFile>
#include <QTest>

using namespace drivertest;

namespace {

struct JoinRow
{
    const char *form;
    const char *profile;
    int titles;                // merged from title 1 on
    const char *container;     // a word of ffprobe's name of the joined file's format
    int audioTrack = 0;        // the titles' audio track: 1 is the disc's MPEG audio
    const char *refusal = "";  // not empty: the switch stays off and says this
};

void PrintTo(const JoinRow &row, std::ostream *out)
{
    *out << row.form;
}

const JoinRow kRows[] = {
    {"MP4 of H.264", "iPhone5_H264.plist", 2, "mp4"},
    {"MP4 of H.264, three titles", "iPhone5_H264.plist", 3, "mp4"},
    {"MP4 of AVC", "PCGen_AVC.plist", 2, "mp4"},
    {"MP4 of MPEG-4", "iPhone5_MPEG4.plist", 2, "mp4"},
    {"MOV", "MacGen_MOV_H264.plist", 2, "mov"},
    {"M4V", "MacGen_M4V_MPEG4.plist", 2, "mp4"},
    {"3GP", "Nokia_H264_3GP.plist", 2, "3gp"},
    {"FLV", "Video_Youtube_FLV.plist", 2, "flv"},
    {"FLV, three titles", "Video_Youtube_FLV.plist", 3, "flv"},
    {"WMV ASF", "PCGen_WMV_MP3.plist", 2, "asf"},
    {"WMV ASF, three titles", "PCGen_WMV_MP3.plist", 3, "asf"},
    {"AVI of Xvid with MP3", "PCGen_AVI_MP3_Audio.plist", 2, "avi"},
    {"AVI of Xvid with MP3, three titles", "PCGen_AVI_MP3_Audio.plist", 3, "avi"},
    {"AVI of DivX with MP3", "Video_Other_AVI_DIVX.plist", 2, "avi"},
    {"AVI with the disc's AC-3", "PCGen_AVI_Copy_Audio.plist", 2, "avi"},
    {"AVI with the disc's MPEG audio", "PCGen_AVI_Copy_Audio.plist", 2, "avi", 1},
    {"MPEG-2 program stream with the disc's AC-3", "PCGen_MPEG_MPEG2.plist", 2, "mpeg"},
    {"MPEG-2 program stream with the disc's AC-3, three titles", "PCGen_MPEG_MPEG2.plist", 3, "mpeg"},
    {"MPEG-2 program stream with MP2", "PCGen_MPEG2_MP2.plist", 2, "mpeg"},
    {"MPEG-2 program stream for the PS3", "SonyPS3_MPEG2.plist", 2, "mpeg"},
    {"Main title backup", "DVDMainBackup.plist", 2, "mpeg"},
    {"Main title backup, three titles", "DVDMainBackup.plist", 3, "mpeg"},
    {"TS of H.264", "TS_Video_H264.plist", 2, "mpegts"},
    {"TS of H.264, three titles", "TS_Video_H264.plist", 3, "mpegts"},
    {"MTS of H.264", "MTS_Video_H264.plist", 2, "mpegts"},
    {"M2TS of H.264", "M2TS_Video_H264.plist", 2, "mpegts"},
    {"TS of MPEG-4", "TS_Video_MPEG4.plist", 2, "mpegts"},
    {"MTS of MPEG-4", "MTS_Video_MPEG4.plist", 2, "mpegts"},
    {"M2TS of MPEG-4", "M2TS_Video_MPEG4.plist", 2, "mpegts"},
    {"TS of MPEG-2", "TS_Video_MPEG2.plist", 2, "mpegts"},
    {"MTS of MPEG-2", "MTS_Video_MPEG2.plist", 2, "mpegts"},
    {"M2TS of MPEG-2", "M2TS_Video_MPEG2.plist", 2, "mpegts"},
    {"MP3", "Music_MP3.plist", 2, "", 0, "Audio-only profiles write each title to a file of its own: titles are not merged."},
    {"AAC", "Music_AAC.plist", 2, "", 0, "Audio-only profiles write each title to a file of its own: titles are not merged."},
    {"AC-3", "Music_AC3.plist", 2, "", 0, "Audio-only profiles write each title to a file of its own: titles are not merged."},
    {"Title stream dump", "DVDFullBackup.plist", 2, "", 0,
     "The title stream backup copies each title to a file of its own: titles are not merged."},
    {"Matroska backup", "DVDBackupMKV.plist", 2, "", 0,
     "The Matroska backup copies each title to a file of its own: titles are not merged."},
};

// The joins disc: its titles' lengths, the colour in the middle of each title's picture and the
// tone of each title on each audio track.
constexpr double kTitleSeconds[] = {4, 5, 3};
const std::vector<testsupport::Rgb> kTitleColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
const std::vector<double> kTitleTones[] = {{500, 700, 900}, {600, 800, 1000}};

// How far a stream of the joined file may start late, end early or run on: a picture or two, an
// audio block at each join. A part cut short at its end, or a join that drops what lies about it,
// goes beyond it.
constexpr double kMargin = 0.12;
// How far a title's sound may start from its picture: an encoder's first audio block.
constexpr double kSoundBesidePicture = 0.1;

using DVDMergeEveryJoin = LoggedConversionTest<JoinRow>;

// The stream of kind ("v" or "a") in path spans [0, seconds] of the file's clock (which starts
// at zero), no frame missing on the way.
void expectStreamSpans(const QString &path, const QString &kind, double zero, double seconds)
{
    SCOPED_TRACE(kind.toStdString());
    const testsupport::DecodedSpan span = testsupport::decodedSpan(path, kind);
    ASSERT_GT(span.frames, 0);
    EXPECT_NEAR(span.start - zero, 0.0, kMargin) << span.frames << " frames";
    EXPECT_NEAR(span.end - zero, seconds, kMargin) << span.frames << " frames";
    EXPECT_LE(span.longestStep, 1.5 * span.seconds() / span.frames) << span.frames << " frames";
}

// An AVI that players can seek in: it carries its index, and a picture asked for near its end
// is the last title's.
void expectSeekableAVI(const QString &path, double seconds, const testsupport::Rgb &lastColour)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("idx1"));
    const std::optional<testsupport::Frame> frame = testsupport::grabFrame(path, seconds - 1.5);
    ASSERT_TRUE(frame);
    const testsupport::Rgb middle = frame->mean(frame->width * 7 / 16, frame->height * 7 / 16, frame->width / 8,
                                                frame->height / 8);
    EXPECT_NEAR(middle.red, lastColour.red, 60);
    EXPECT_NEAR(middle.green, lastColour.green, 60);
    EXPECT_NEAR(middle.blue, lastColour.blue, 60);
}

} // namespace

TEST_P(DVDMergeEveryJoin, MergedTitlesBecomeOneWholeFile)
{
    const JoinRow &row = GetParam();
    DNDVDNodePtr node = loadDisc(QStringLiteral("joins/pal"), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    for (const DNDVDTitlePtr &title : node->titles()) {
        title->setIsSelected(title->index() < row.titles);
        title->setting()->setAudioIndex(row.audioTrack);
    }
    const bool joins = !*row.refusal;
    {
        medialisttest::ListFixture list;
        list.table->addMovieNode(node);
        auto *source = qobject_cast<DNDVDRootCell *>(list.row(0));
        ASSERT_TRUE(source);
        NXSwitch *merge = source->mergeSwitch();
        EXPECT_FALSE(merge->isOn());
        EXPECT_EQ(merge->enable(), joins);
        EXPECT_EQ(uitest::toolTipShownOver(merge), QCoreApplication::translate("DNDVDRootCell", row.refusal));
        // The user turns merging on; a switch that is off for the profile does not move.
        QTest::mouseClick(merge, Qt::LeftButton);
        EXPECT_EQ(merge->isOn(), joins);
        EXPECT_EQ(node->mergeIntoOne(), joins);
    }
    // Asked for anyway, without the row, a merge the profile cannot make writes nothing.
    node->setMergeIntoOne(true);
    const QList<DVDRowConversion> conversions = dvdRowConversions(node);
    ASSERT_EQ(conversions.size(), 1);
    const DVDRowConversion &merge = conversions.first();

    StateLog log;
    const int result = DNVideoConverterStart(merge.node, merge.titleIndex, StateLog::callback, &log);
    if (!joins) {
        EXPECT_LT(result, 0);
        EXPECT_EQ(log.started, 0);
        EXPECT_EQ(DNVideoConverterFailureReason().kind(), ConvertFailureKind::TitlesCannotBeJoined);
        EXPECT_EQ(filesIn(out.path()), QStringList());
        return;
    }
    ASSERT_EQ(result, 0) << DNVideoConverterFailureReason().text().toStdString() << "\n"
                         << filestest::readText(logFile).right(4000).toStdString();
    const QString output = merge.outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(output).fileName()});
    EXPECT_TRUE(output.endsWith(QLatin1Char('.') + node->profile()->fileNameSuffix())) << output.toStdString();

    double seconds = 0;
    for (int title = 0; title < row.titles; ++title)
        seconds += kTitleSeconds[title];
    const QJsonObject probe = testsupport::ffprobe(output);
    EXPECT_TRUE(testsupport::formatNameOf(probe).split(QLatin1Char(',')).contains(QLatin1String(row.container)))
        << testsupport::formatNameOf(probe).toStdString();
    ASSERT_EQ(codecsOf(probe, QStringLiteral("video")).size(), 1);
    ASSERT_EQ(codecsOf(probe, QStringLiteral("audio")).size(), 1);
    const double zero = probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("start_time")).toString().toDouble();
    expectStreamSpans(output, QStringLiteral("v"), zero, seconds);
    expectStreamSpans(output, QStringLiteral("a"), zero, seconds);

    // Each title where the titles before it end, its sound with its picture: nothing lost at a
    // join, no drift that grows from join to join.
    const std::vector<testsupport::Rgb> colours(kTitleColours.begin(), kTitleColours.begin() + row.titles);
    const std::vector<double> tones(kTitleTones[row.audioTrack].begin(), kTitleTones[row.audioTrack].begin() + row.titles);
    const std::vector<double> pictures = testsupport::pictureStarts(output, colours);
    const std::vector<double> sounds = testsupport::toneStarts(output, 0, tones);
    double before = 0;
    for (int title = 0; title < row.titles; ++title) {
        SCOPED_TRACE("title " + std::to_string(title + 1));
        ASSERT_GE(pictures[title], 0);
        ASSERT_GE(sounds[title], 0);
        EXPECT_NEAR(pictures[title] - pictures[0], before, kMargin);
        EXPECT_NEAR(sounds[title], pictures[title], kSoundBesidePicture);
        before += kTitleSeconds[title];
    }

    QString errors;
    EXPECT_TRUE(testsupport::decodesToEnd(output, &errors)) << errors.toStdString();
    if (QLatin1String(row.container) == QLatin1String("avi"))
        expectSeekableAVI(output, seconds, kTitleColours[row.titles - 1]);
}

INSTANTIATE_TEST_SUITE_P(EveryJoinedForm, DVDMergeEveryJoin, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<JoinRow> &info) {
                             return testsupport::testName(info.param.form);
                         });

namespace {

// The program streams with AC-3 sound, merged from titles 1 and 2 of the standard PAL disc: its
// titles' sound (a tone, at 192 kbit/s) packs so that a frame's start ends a packet split from
// the rest of its header, where ffmpeg's reader would read two frames at one time.
struct SoundTimesRow
{
    const char *form;
    const char *profile;
};

void PrintTo(const SoundTimesRow &row, std::ostream *out)
{
    *out << row.form;
}

const SoundTimesRow kSoundTimesRows[] = {
    {"MPEG-2 program stream with the disc's AC-3", "PCGen_MPEG_MPEG2.plist"},
    {"MPEG-2 program stream for the PS3", "SonyPS3_MPEG2.plist"},
    {"Main title backup", "DVDMainBackup.plist"},
};

// Titles 1 and 2 of the standard disc, each less its last picture: the disc's titles end without
// a sequence end code, and mencoder drops the picture it waits to end.
constexpr double kStandardTitlesSeconds = 6 + 10 - 2 * 0.04;
// An AC-3 frame of 1536 samples at 48 kHz, in the 90 kHz clock of a program stream.
constexpr qint64 kAc3FrameTicks = 2880;

using DVDMergeEveryJoinSoundTimes = LoggedConversionTest<SoundTimesRow>;

} // namespace

TEST_P(DVDMergeEveryJoinSoundTimes, EverySoundFrameIsReadAtItsOwnTime)
{
    const SoundTimesRow &row = GetParam();
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/pal"), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(title->index() < 2);
    node->setMergeIntoOne(true);
    const QList<DVDRowConversion> conversions = dvdRowConversions(node);
    ASSERT_EQ(conversions.size(), 1);
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(conversions.first().node, conversions.first().titleIndex, StateLog::callback, &log), 0)
        << DNVideoConverterFailureReason().text().toStdString() << "\n"
        << filestest::readText(logFile).right(4000).toStdString();
    const QString output = conversions.first().outputName();
    EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(output).fileName()});

    const QJsonObject probe = testsupport::ffprobe(output);
    EXPECT_TRUE(testsupport::formatNameOf(probe).split(QLatin1Char(',')).contains(QLatin1String("mpeg")));
    ASSERT_EQ(codecsOf(probe, QStringLiteral("audio")), QStringList{QStringLiteral("ac3")});
    QString errors;
    EXPECT_TRUE(testsupport::decodesToEnd(output, &errors)) << errors.toStdString();
    const QList<qint64> times = testsupport::packetTimes(output, QStringLiteral("a"));
    EXPECT_EQ(testsupport::timesOutOfStep(times, kAc3FrameTicks), 0) << times.size() << " frames";
    const double zero = probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("start_time")).toString().toDouble();
    expectStreamSpans(output, QStringLiteral("v"), zero, kStandardTitlesSeconds);
    expectStreamSpans(output, QStringLiteral("a"), zero, kStandardTitlesSeconds);
}

INSTANTIATE_TEST_SUITE_P(StandardDisc, DVDMergeEveryJoinSoundTimes, ::testing::ValuesIn(kSoundTimesRows),
                         [](const ::testing::TestParamInfo<SoundTimesRow> &info) {
                             return testsupport::testName(info.param.form);
                         });
