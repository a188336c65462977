// talvane-devtool on the file road: the vector of a media file with its edit flags, one file
// converted and a group joined through the driver, and a one-line reason with a non-zero exit
// status for each failure.

#include "support/ffprobe.h"
#include "support/joinsound.h"
#include "support/paths.h"
#include "support/process.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the built talvane-devtool as a child process and judges it from outside, by its exit
// status, the lines it prints and what ffprobe finds in the files it writes. Each test passes a
// subcommand and its arguments through devtool(), splits the output with lines(), and takes its
// media from fixture(). Outputs go to a QTemporaryDir that belongs to the one test, so the tests
// share no files and can run in any order.
testsupport::ProcessResult devtool(const QStringList &arguments)
{
    return testsupport::runProcess(testsupport::buildDir() + QStringLiteral("/bin/talvane-devtool"), arguments);
}

QString fixture(const char *relative)
{
    return testsupport::fixturePath(QString::fromLatin1(relative));
}

// Skipping empty parts drops the piece after the final line break, so last() is the last line with
// text. Output without text gives an empty list, which is why callers assert that it is not empty
// before they use first() or last().
QStringList lines(const QByteArray &output)
{
    return QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A copy of the shipped H.264 profile in dir that names builder instead; its path.
QString profileNamingBuilder(const QTemporaryDir &dir, const char *builder)
{
    QFile shipped(testsupport::buildDir() + QStringLiteral("/share/talvane/profiles/Video/Video_MP4_H264.plist"));
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function
    // returns a QString.
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
    // Replaces every occurrence. If the shipped profile stopped naming this builder, the copy
    // would be identical to it and the "unknown builder" row would meet a working profile.
    const QByteArray text = shipped.readAll().replace("Video_To_H264_With_AVEncoder", builder);
    const QString path = dir.filePath(QStringLiteral("Unknown_Builder.plist"));
    QFile copy(path);
    // The copy is flushed and closed when it goes out of scope on return, so the devtool reads a
    // complete file.
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(text) == text.size()) << path.toStdString();
    return path;
}

} // namespace

TEST(DevtoolFileRoad, ArgvPrintsTheVectorWithTheEdits)
{
    QTemporaryDir out;
    const auto run = devtool({QStringLiteral("argv"), fixture("fileroad/quadrants.mp4"), QStringLiteral("0"),
                              QStringLiteral("Video_MP4_H264.plist"), QStringLiteral("--out"), out.path(),
                              QStringLiteral("--trim"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("--volume"), QStringLiteral("50"), QStringLiteral("--rotate"),
                              QStringLiteral("90"), QStringLiteral("--crop"), QStringLiteral("160:120:0:0")});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QStringList words = lines(run.output);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.first(), QStringLiteral("encoder"));
    EXPECT_EQ(words.last(), out.filePath(QStringLiteral("quadrants.mp4")));
    // contains() on a string list matches a whole line, so this pins the complete filter chain.
    // The crop precedes the turn: its rectangle is measured on the unrotated picture, and 160x120
    // comes out as 120x160.
    EXPECT_TRUE(words.contains(QStringLiteral("[0:#1]crop=160:120:0:0,transpose=dir=1[video]")));
    // The option is a percentage and the filter takes a factor: 50 becomes 0.5.
    EXPECT_TRUE(words.contains(QStringLiteral("volume=0.5[audio]")));
    // --trim takes a start and an end, while -t takes a length: 1 to 2 gives 2 - 1 = 1. The
    // position matters too, as these must be words 3 to 6 of the vector.
    EXPECT_EQ(words.mid(3, 4), (QStringList{"-ss", "1", "-t", "1"}));
}

TEST(DevtoolFileRoad, ConvertAndJoinWriteTheirOutputs)
{
    QTemporaryDir out;
    auto run = devtool({QStringLiteral("convert"), fixture("fileroad/h264_aac.mp4"), QStringLiteral("0"),
                        QStringLiteral("Video_MP4_H264.plist"), out.path(), QStringLiteral("--trim"),
                        QStringLiteral("0"), QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(lines(run.output).contains(out.filePath(QStringLiteral("h264_aac.mp4"))));
    EXPECT_NEAR(testsupport::durationOf(testsupport::ffprobe(out.filePath(QStringLiteral("h264_aac.mp4")))), 2.0, 0.5);

    // The test does not create the "joined" folder, so the tool has to. A folder of its own also
    // keeps this result apart from the converted file above, which has the same name.
    run = devtool({QStringLiteral("join"), QStringLiteral("Video_MP4_H264.plist"), out.filePath(QStringLiteral("joined")),
                   fixture("fileroad/h264_aac.mp4"), fixture("fileroad/fps50.mp4")});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // A joined file takes its name from the first member.
    const QString joined = out.filePath(QStringLiteral("joined/h264_aac.mp4"));
    EXPECT_TRUE(lines(run.output).contains(joined));
    EXPECT_NEAR(testsupport::durationOf(testsupport::ffprobe(joined)), 6.0, 0.5);
}

// The aid's join is the window's: a member whose sound stops a second before its picture, and one
// with no sound at all, between whole ones, and every member's part plays in step.
TEST(DevtoolFileRoad, JoinKeepsEveryMembersSoundInStep)
{
    using namespace testsupport;
    QTemporaryDir out;
    // The order counts: the same list builds the arguments and tells expectPartsInStep which part
    // to expect where.
    const std::vector<JoinMember> members{kJoinWhole600, kJoinShortSound, kJoinSilent, kJoinWhole1200};
    QStringList arguments{QStringLiteral("join"), QStringLiteral("Video_MP4_H264.plist"), out.path()};
    for (const JoinMember &member : members)
        arguments << fixture(member.file);
    const auto run = devtool(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QString joined = out.filePath(QStringLiteral("whole_600.mp4"));
    ASSERT_TRUE(lines(run.output).contains(joined)) << run.output.toStdString();
    expectPartsInStep(joined, members);
}

TEST(DevtoolFileRoad, FailuresExitNonZeroWithOneLine)
{
    QTemporaryDir out;
    const QString file = fixture("fileroad/h264_aac.mp4");
    // This profile is handed over by its path, unlike the other rows, which name one by file name
    // alone.
    const QString unknownBuilder = profileNamingBuilder(out, "Video_To_Nothing_With_AVEncoder");
    struct Row { const char *name; QStringList arguments; const char *reason; };
    // Neither gone.mp4 nor x.srt is ever created in the temporary folder, which is what makes
    // those rows fail.
    const Row rows[] = {
        {"missing file", {"convert", out.filePath("gone.mp4"), "0", "Video_MP4_H264.plist", out.path()}, "does not exist"},
        {"unknown profile", {"argv", file, "0", "Nothing.plist"}, "no profile Nothing.plist"},
        {"bad flag", {"argv", file, "0", "Video_MP4_H264.plist", "--crop", "1:2"}, "bad option --crop"},
        {"no subtitle file", {"argv", file, "0", "Video_MP4_H264.plist", "--subtitle", out.filePath("x.srt")}, "no subtitle file"},
        {"unknown builder", {"convert", file, "0", unknownBuilder, out.path()}, "cannot find argument assember"},
        {"audio-only file", {"convert", fixture("fileroad/tone.m4a"), "0", "Video_MP4_H264.plist", out.path()}, "no video stream"},
        {"group of one", {"join", "Video_MP4_H264.plist", out.path(), file}, "usage:"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto run = devtool(row.arguments);
        EXPECT_NE(run.exitCode, 0);
        const QStringList output = lines(run.output);
        // A fatal failure here leaves the whole test, so the rows after it do not run.
        ASSERT_FALSE(output.isEmpty());
        // The reason must be the last line and must name the subcommand that failed, for example
        // "talvane-devtool join: " for the group of one.
        EXPECT_TRUE(output.last().startsWith(QStringLiteral("talvane-devtool %1: ").arg(row.arguments.first())))
            << output.last().toStdString();
        EXPECT_TRUE(output.last().contains(QLatin1String(row.reason))) << output.last().toStdString();
    }
}

// Each MPEG-family profile converts a second of a file from the command line, into the container
// its suffix names.
class DevtoolMPEGFamilyConvert : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DevtoolMPEGFamilyConvert, WritesTheProfilesOutput)
{
    QTemporaryDir out;
    const QString profile = QString::fromLatin1(GetParam());
    const auto run = devtool({QStringLiteral("convert"), fixture("fileroad/h264_aac.mp4"), QStringLiteral("0"),
                              profile + QStringLiteral(".plist"), out.path(), QStringLiteral("--trim"), QStringLiteral("0"),
                              QStringLiteral("1")});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QStringList output = lines(run.output);
    ASSERT_FALSE(output.isEmpty());
    // The suffix differs from profile to profile, so the path is taken from the tool's last line
    // and not put together here.
    const QString written = output.last();
    EXPECT_EQ(QFileInfo(written).absolutePath(), out.path());
    const QJsonObject probe = testsupport::ffprobe(written);
    EXPECT_FALSE(testsupport::codecsOf(probe, QStringLiteral("video")).isEmpty()) << written.toStdString();
    EXPECT_NEAR(testsupport::durationOf(probe), 1.0, 0.5) << written.toStdString();
}

// The profile names double as test names, in which GoogleTest accepts only letters, digits and
// underscores, each name once. They stand without ".plist", which the test body appends.
INSTANTIATE_TEST_SUITE_P(MPEGFamily, DevtoolMPEGFamilyConvert,
                         ::testing::Values("Video_HD_H264", "Video_MP4_MPEG4", "Video_MP4_MP3", "Video_AVI", "Video_WMV",
                                           "Video_MPEG1", "Video_MPEG2", "Video_MPEG2_AC3", "Video_VOB",
                                           "Video_NTSC_DVD", "Video_PAL_DVD"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
