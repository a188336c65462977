// Titles 1 (6 s) and 2 (10 s) of the PAL test disc merged as the window's "Merge titles" does,
// through one profile of every joined form: the MP4 joins of H.264, AVC and MPEG-4 (and the MOV,
// M4V and 3GP files they write), FLV and ASF. Each gives one file whose every stream runs from the
// start to the sum of the titles' lengths, no picture missing on the way, and decodes to its end
// without an error. The forms without a whole joined file (AVI, the MPEG program stream and the
// main title backup, the transport streams, the audio-only files, the title stream dump, the
// Matroska backup) are refused before anything is written. One test per row, so ctest runs them
// side by side.

#include "DriverTestSupport.h"

#include "convert/driver/DVDRowConversions.h"
#include "support/frames.h"
#include "support/testname.h"

using namespace drivertest;

namespace {

struct JoinRow
{
    const char *form;
    const char *profile;
    bool joins;   // false: the merge is refused, nothing written
};

const JoinRow kRows[] = {
    {"MP4 of H.264", "iPhone5_H264.plist", true},
    {"MP4 of AVC", "PCGen_AVC.plist", true},
    {"MP4 of MPEG-4", "iPhone5_MPEG4.plist", true},
    {"MOV", "MacGen_MOV_H264.plist", true},
    {"M4V", "MacGen_M4V_MPEG4.plist", true},
    {"3GP", "Nokia_H264_3GP.plist", true},
    {"FLV", "Video_Youtube_FLV.plist", true},
    {"WMV ASF", "PCGen_WMV_MP3.plist", true},
    {"AVI MP3", "PCGen_AVI_MP3_Audio.plist", false},
    {"AVI copied sound", "PCGen_AVI_Copy_Audio.plist", false},
    {"MPEG-2 program stream", "PCGen_MPEG_MPEG2.plist", false},
    {"Main title backup", "DVDMainBackup.plist", false},
    {"TS of H.264", "TS_Video_H264.plist", false},
    {"M2TS of MPEG-2", "M2TS_Video_MPEG2.plist", false},
    {"MP3", "Music_MP3.plist", false},
    {"AAC", "Music_AAC.plist", false},
    {"AC-3", "Music_AC3.plist", false},
    {"Title stream dump", "DVDFullBackup.plist", false},
    {"Matroska backup", "DVDBackupMKV.plist", false},
};

// How far a stream of the joined file may start late, end early or run on: a picture or two, an
// audio block at each join. A part cut short at its end, or a join that drops what lies about it,
// goes beyond it.
constexpr double kMargin = 0.12;

using DVDMergeEveryJoin = LoggedConversionTest<JoinRow>;

// The stream of kind ("v" or "a") in path spans [0, seconds], no frame missing on the way.
void expectStreamSpans(const QString &path, const QString &kind, double seconds)
{
    SCOPED_TRACE(kind.toStdString());
    const testsupport::DecodedSpan span = testsupport::decodedSpan(path, kind);
    ASSERT_GT(span.frames, 0);
    EXPECT_NEAR(span.start, 0.0, kMargin) << span.frames << " frames";
    EXPECT_NEAR(span.end, seconds, kMargin) << span.frames << " frames";
    EXPECT_LE(span.longestStep, 1.5 * span.seconds() / span.frames) << span.frames << " frames";
}

} // namespace

TEST_P(DVDMergeEveryJoin, TwoTitlesBecomeOneWholeFile)
{
    const JoinRow &row = GetParam();
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/pal"), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(title->index() < 2);
    node->setMergeIntoOne(true);
    const QList<DVDRowConversion> conversions = dvdRowConversions(node);
    ASSERT_EQ(conversions.size(), 1);
    const DVDRowConversion &merge = conversions.first();

    StateLog log;
    const int result = DNVideoConverterStart(merge.node, merge.titleIndex, StateLog::callback, &log);
    if (!row.joins) {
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

    // The titles as authored: 6 s and 10 s, exact to the frame.
    const double seconds = 16.0;
    const QJsonObject probe = testsupport::ffprobe(output);
    ASSERT_EQ(codecsOf(probe, QStringLiteral("video")).size(), 1);
    ASSERT_EQ(codecsOf(probe, QStringLiteral("audio")).size(), 1);
    expectStreamSpans(output, QStringLiteral("v"), seconds);
    expectStreamSpans(output, QStringLiteral("a"), seconds);
    QString errors;
    EXPECT_TRUE(testsupport::decodesToEnd(output, &errors)) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryJoinedForm, DVDMergeEveryJoin, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<JoinRow> &info) {
                             return testsupport::testName(info.param.form);
                         });
