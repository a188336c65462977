// On the DVD road of most profiles mencoder and ffmpeg run side by side, mencoder writing what
// ffmpeg reads. When one of the two ends, the other is ended at once and the pass is judged by what
// the first one said and wrote: the reason is the first failure in its own words (never the other
// engine's complaint that follows from it, nor the program's own ending of the other, nor a path
// of the pass's working folder), and an ffmpeg that ends early without reading everything leaves
// no mencoder waiting for a reader until the stall limit. Stand-ins at the engines' places (or the
// real mencoder led to an input that is not there) fail or end early; each pass ends with nothing left.

#include "FileRoadTestSupport.h"
#include "UnfinishedOutputSupport.h"

#include "core/log/DNLogger.h"
#include "support/discdamage.h"
#include "support/fixturecopy.h"
#include "support/privatemounts.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

using namespace fileroadtest;

namespace {

constexpr const char *kMEncoder = "/usr/bin/mencoder";
constexpr const char *kFFmpeg = "/usr/bin/ffmpeg";
// Far above what a pass that ends when its first engine ends takes, even on a busy machine: a pass
// that reaches it waited for an engine that nothing ended.
constexpr double kStallLimitSeconds = 60;

// The limit the settings give, set back afterwards.
class StallLimit
{
public:
    explicit StallLimit(double seconds) { DNSetting::shareSetting().mainWindowSetting()->setEngineStallSeconds(seconds); }
    ~StallLimit() { DNSetting::shareSetting().mainWindowSetting()->setEngineStallSeconds(m_saved); }

private:
    double m_saved = DNSetting::shareSetting().mainWindowSetting()->engineStallSeconds();
};

// What the user reads, and how it is checked: the reason's kind, the program of the two that it
// names, and that program's words ("$output" stands for the output's final path, "$name" for its
// name) or a text the reason holds.
struct Expected
{
    ConvertFailureKind kind;
    const char *program;
    const char *words;
};

struct Pair
{
    const char *name;
    // Shell words of the stand-in at mencoder's and at ffmpeg's place ("$out" is its output, "$in"
    // its input, "$work" the test's folder, where the real engines are copied); empty: the real one.
    const char *mencoder;
    const char *ffmpeg;
    const char *endedFirst;   // the engine the log says ended first
    Expected expected;
    // Damage given to a copy of the disc, or none.
    bool (*damage)(const QString &disc) = nullptr;
};

void PrintTo(const Pair &pair, std::ostream *out)
{
    *out << pair.name;
}

// ffmpeg reads part of what mencoder writes before it ends: mencoder runs and is writing.
#define READS_A_LITTLE "head -c 200000 \"$in\" > /dev/null; "

const Pair kPairs[] = {
    {"MEncoderFailsFirst", "echo \"Cannot write to $out: the stand-in fails.\"; exit 1", "", "mencoder",
     {ConvertFailureKind::ProgramFailed, "mencoder", "Cannot write to $output: the stand-in fails."}},
    // An engine run in the working folder names its output without the folder.
    {"MEncoderFailsFirstNamingItsOutputBare", "echo \"${out##*/}: Invalid argument\"; exit 1", "", "mencoder",
     {ConvertFailureKind::ProgramFailed, "mencoder", "$name: Invalid argument"}},
    {"FFmpegFailsFirst", "", READS_A_LITTLE "echo \"Error opening the stand-in's muxer: Invalid argument\" >&2; exit 1",
     "ffmpeg", {ConvertFailureKind::ProgramFailed, "ffmpeg", "Error opening the stand-in's muxer: Invalid argument"}},
    // Words the program does not look for: they go beside ffmpeg's status.
    {"FFmpegFailsFirstInWordsOfItsOwn", "", READS_A_LITTLE "echo \"the codec exploded at frame 42\" >&2; exit 1", "ffmpeg",
     {ConvertFailureKind::ProgramFailedWithLastLine, "ffmpeg", "the codec exploded at frame 42"}},
    // The disc's records of the title are named, then the first failure.
    {"MEncoderFailsFirstOnDamagedRecords", "echo \"Cannot open demuxer of the stand-in.\"; exit 1", "", "mencoder",
     {ConvertFailureKind::ProgramFailed, "mencoder", "Cannot open demuxer of the stand-in."},
     testsupport::renameProviderInTheVideoManagerIfoOnly},
    // The real mencoder, led to an input that is not there.
    {"RealMEncoderFailsFirst", "shift; exec \"$work/mencoder\" \"$work/missing.nut\" \"$@\"", "", "mencoder",
     {ConvertFailureKind::ProgramFailed, "mencoder", "Cannot open file/device."}},
    // ffmpeg ends well before its input's end, as if done.
    {"FFmpegEndsWritingNothing", "", READS_A_LITTLE "exit 0", "ffmpeg",
     {ConvertFailureKind::ProgramWroteNothing, "ffmpeg", "no output was written at $output"}},
    {"FFmpegEndsWritingAnEmptyFile", "", READS_A_LITTLE ": > \"$out\"; exit 0", "ffmpeg",
     {ConvertFailureKind::ProgramWroteNothing, "ffmpeg", "the output $output is empty"}},
    {"FFmpegEndsWritingAShortClip", "", READS_A_LITTLE "cp \"$work/short.mp4\" \"$out\"; exit 0", "ffmpeg",
     {ConvertFailureKind::OutputNotWhole, "", "$output is 1.00 s long where 10.00 s were converted"}},
};

// The stand-in: finds its input (after its first -i: the title's reader may read a stream of
// silence after the copy) and output (after -o, else its last word), then acts.
QByteArray standIn(const QString &work, const char *action)
{
    return QStringLiteral("work='%1'\n"
                          "in= out= prev= last=\n"
                          "for a in \"$@\"; do\n"
                          "  case \"$prev\" in -o) out=\"$a\";; -i) in=\"${in:-$a}\";; esac\n"
                          "  prev=\"$a\"; last=\"$a\"\n"
                          "done\n"
                          "[ -n \"$out\" ] || out=\"$last\"\n"
                          "%2\n")
        .arg(work, QString::fromLatin1(action))
        .toUtf8();
}

// A second of picture and sound, as the profile's container holds it, and the real engines.
bool makeMedia(const QString &work)
{
    const testsupport::ProcessResult made = testsupport::runProcess(
        QString::fromLatin1(kFFmpeg),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25:duration=1"),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=1"),
         QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"),
         work + QStringLiteral("/short.mp4")});
    const auto copyEngine = [&work](const char *program) {
        const QString copy = work + QLatin1Char('/') + QFileInfo(QString::fromLatin1(program)).fileName();
        return QFile::copy(QString::fromLatin1(program), copy)
            && QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
    };
    return made.exitCode == 0 && copyEngine(kMEncoder) && copyEngine(kFFmpeg);
}

// ffmpeg also reads the title's copy for mencoder: that one is the real ffmpeg (copied to the
// test's folder), the stand-in being the ffmpeg that reads what mencoder writes.
QByteArray ffmpegStandInAction(const char *action)
{
    return QByteArray("case \"$in\" in *.vob) exec \"$work/ffmpeg\" \"$@\";; esac; ") + action;
}

// The working folders the MEncoder library made in this process that are still there.
QStringList workingFoldersLeft()
{
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("hvvideocore-%1-*").arg(::getpid())}, QDir::Dirs | QDir::Hidden);
}

// The failure inside a reason that names damaged records first; the reason itself otherwise.
ConvertFailureReason failureOf(const ConvertFailureReason &reason)
{
    const bool framed = reason.kind() == ConvertFailureKind::DamagedTitleRecordsAndFailure
        || reason.kind() == ConvertFailureKind::DamagedDiscRecordsAndFailure;
    return framed && reason.details().last().reason ? *reason.details().last().reason : reason;
}

class SideBySideEnds : public ::testing::TestWithParam<Pair>
{
};

} // namespace

TEST_P(SideBySideEnds, ThePassEndsWithTheFirstEnginesAccount)
{
    app();
    const Pair &pair = GetParam();
    const StallLimit limit(kStallLimitSeconds);
    QTemporaryDir work, out, logs;
    ASSERT_TRUE(makeMedia(work.path()));
    const QString log = freshLog(logs);

    DNDVDNodePtr node;
    if (pair.damage) {
        const QString copy = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), work.path());
        ASSERT_FALSE(copy.isEmpty());
        ASSERT_TRUE(pair.damage(copy));
        QString error;
        node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(copy), &error);
        ASSERT_TRUE(node) << error.toStdString();
        node->setProfile(shippedProfile(QStringLiteral("MacGen_MP4_MPEG4.plist")));
    } else {
        node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("MacGen_MP4_MPEG4.plist"));
    }
    ASSERT_TRUE(node);
    // The whole title: a trim starts with ffmpeg cutting it from the disc, before the two run.
    useOutputFolder(out.path());

    testsupport::PrivateMounts mounts;
    const QByteArray ffmpegAction = ffmpegStandInAction(pair.ffmpeg);
    for (const auto &[program, action] :
         {std::pair{kMEncoder, pair.mencoder}, std::pair{kFFmpeg, *pair.ffmpeg ? ffmpegAction.constData() : ""}}) {
        if (*action && !mounts.replaceWithScript(QString::fromLatin1(program), standIn(work.path(), action), work.path()))
            GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();
    }

    const int result = DNVideoConverterStart(node.get(), 1, nullptr, nullptr);
    // Right as the pass returns: nothing of either engine's group runs, nothing is left.
    EXPECT_EQ(testsupport::descendantProcesses(QStringLiteral("mencoder")), QList<qint64>());
    EXPECT_EQ(testsupport::descendantProcesses(QStringLiteral("ffmpeg")), QList<qint64>());
    EXPECT_EQ(entriesIn(out.path()), QStringList());
    EXPECT_EQ(workingFoldersLeft(), QStringList());

    EXPECT_NE(result, 0);
    const ConvertFailureReason reason = DNVideoConverterFailureReason();
    const QString text = reason.text();
    const QString logged = readText(log);
    SCOPED_TRACE(text.toStdString());
    // The pass ended because its first engine ended, not at the stall limit.
    EXPECT_TRUE(logged.contains(QStringLiteral("hvvideocore: %1 ended first").arg(QLatin1String(pair.endedFirst))))
        << logged.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("hvvideocore-")));
    EXPECT_FALSE(text.contains(QLatin1String(".talvane-")));

    const ConvertFailureReason failure = failureOf(reason);
    ASSERT_EQ(failure.kind(), pair.expected.kind);
    const QString output = node->titleAt(1)->outputName();
    const QString words = QString::fromLatin1(pair.expected.words)
                              .replace(QLatin1String("$output"), output)
                              .replace(QLatin1String("$name"), QFileInfo(output).fileName());
    // The engine, then the program of its two that failed first, whose words come last.
    if (*pair.expected.program) {
        ASSERT_GE(failure.details().size(), 3);
        EXPECT_EQ(failure.details().at(0).text, QStringLiteral("MEncoder"));
        EXPECT_EQ(failure.details().at(1).text, QLatin1String(pair.expected.program));
    }
    if (pair.expected.kind == ConvertFailureKind::ProgramFailed
        || pair.expected.kind == ConvertFailureKind::ProgramFailedWithLastLine) {
        EXPECT_EQ(failure.details().last().text, words);
        if (pair.expected.kind == ConvertFailureKind::ProgramFailedWithLastLine) {
            EXPECT_EQ(failure.details().at(2).value, 1);   // the status it ended with
        }
    } else {
        EXPECT_TRUE(failure.text().contains(words)) << words.toStdString();
    }
    if (pair.damage) {
        EXPECT_EQ(reason.kind(), ConvertFailureKind::DamagedTitleRecordsAndFailure);
        EXPECT_TRUE(text.startsWith(QLatin1String("the DVD's records of title 2 in VIDEO_TS.IFO are damaged, and ")));
    }
}

INSTANTIATE_TEST_SUITE_P(DVDRoad, SideBySideEnds, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair> &info) { return std::string(info.param.name); });
