// A DVD title, whole or trimmed, is read by one line of engines (the title's copy, ffmpeg reading
// it, mencoder, ffmpeg beside or after it). When one of them fails, the user reads the engine
// that failed and its own last words: never the warning the title's reading ffmpeg prints on
// every trim of some discs, a line of the program's own log, or a path of the pass's working
// folder. A temporary folder that fills up during the pass is named as the full disk, with its
// figures, not the output folder whose name the engine's words carried. Stand-ins at the engines'
// places (the real engines behind them) on three profiles; the NTSC disc.

#include "FileRoadTestSupport.h"
#include "UnfinishedOutputSupport.h"

#include "core/platform/DNTemporaryFolder.h"

#include "support/privatemounts.h"
#include "support/smallfs.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <tuple>

using namespace fileroadtest;

namespace {

constexpr const char *kMEncoder = "/usr/bin/mencoder";
constexpr const char *kFFmpeg = "/usr/bin/ffmpeg";
// What the reading ffmpeg prints on every trim of some discs, and goes on after.
constexpr const char *kRoutineWarning = "Error while decoding stream #0:2: Invalid data found when processing input";

struct FaultCase
{
    const char *name;
    // Shell words of the stand-in at mencoder's and at ffmpeg's place ("$out" its output, "$in" its
    // input, "$last" its last word, "$readsTitle" set in the ffmpeg reading the title's copy);
    // empty: the real engine only.
    const char *mencoder;
    const char *ffmpeg;
    // The reason's kind, the engine it names (none where a disk is named) and how its last
    // words begin.
    ConvertFailureKind kind;
    const char *program;
    const char *words;
};

// The ffmpeg reading the title's copy reads a little of it, then does this.
#define READING_FFMPEG_THEN(action) "[ -n \"$readsTitle\" ] && { head -c 100000 \"$in\" > /dev/null; " action "; }"

const FaultCase kFaults[] = {
    {"MEncoderFailsAtOnce", "echo \"Cannot open the stand-in's codec for $out.\"; exit 1", "",
     ConvertFailureKind::ProgramFailed, "mencoder", "Cannot open the stand-in's codec for "},
    // After the routine warning, which the real one goes on past.
    {"FFmpegDiesPartWay", "",
     READING_FFMPEG_THEN("echo \"Error writing the stand-in's packet to $last: Invalid argument\" >&2; exit 1"),
     ConvertFailureKind::ProgramFailed, "ffmpeg", "Error writing the stand-in's packet to "},
    // Its closing line is all it says after the warning: its end is all that is known.
    {"FFmpegDiesPartWaySayingNoMore", "", READING_FFMPEG_THEN("echo 'Conversion failed!' >&2; exit 1"),
     ConvertFailureKind::ProgramFailed, "ffmpeg", "ffmpeg failed with status 1"},
    // The pass's working files fill the temporary folder; ffmpeg names the file it was writing.
    {"TemporaryDiskFull", "",
     READING_FFMPEG_THEN("cat /dev/zero > \"${in%/*}/cut\" 2> /dev/null; "
                         "echo \"Error closing file $last: No space left on device\" >&2; exit 1"),
     ConvertFailureKind::DiskFull, "", ""},
};

void PrintTo(const FaultCase &fault, std::ostream *out)
{
    *out << fault.name;
}

const char *const kProfiles[] = {"PCGen_AVI_MP3_Audio", "PCGen_WMV_MP3", "iPhone5_H264"};

using Row = std::tuple<const char *, bool, FaultCase>;

// The stand-in: finds its input (the first -i: the title's reader may read a stream of silence
// after the copy), its output (-o, else its last word), says the routine warning where it reads
// the title's copy as the real ffmpeg does, acts, then runs the real engine copied into work.
QByteArray standIn(const QString &work, const QString &program, const char *action)
{
    return QStringLiteral("work='%1'\n"
                          "in= out= prev= last= readsTitle=\n"
                          "for a in \"$@\"; do\n"
                          "  case \"$prev\" in -o) out=\"$a\";; -i) in=\"${in:-$a}\";; esac\n"
                          "  prev=\"$a\"; last=\"$a\"\n"
                          "done\n"
                          "[ -n \"$out\" ] || out=\"$last\"\n"
                          "case \"$in\" in *.vob) readsTitle=1; echo '%2' >&2;; esac\n"
                          "%3\n"
                          "exec \"$work/%4\" \"$@\"\n")
        .arg(work, QLatin1String(kRoutineWarning), QString::fromLatin1(action), program)
        .toUtf8();
}

bool copyEngine(const char *program, const QString &work)
{
    const QString copy = work + QLatin1Char('/') + QFileInfo(QString::fromLatin1(program)).fileName();
    return QFile::copy(QString::fromLatin1(program), copy)
        && QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
}

// TMPDIR pointed at folder for the run's and the companions' working files, set back afterwards.
class TemporaryFolderAt
{
public:
    explicit TemporaryFolderAt(const QString &folder)
    {
        DNTemporaryFolder::remove();
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderAt()
    {
        DNTemporaryFolder::remove();
        if (m_saved.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_saved);
    }

private:
    QByteArray m_saved = qgetenv("TMPDIR");
};

class EngineLastWords : public ::testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(EngineLastWords, TheReasonIsTheFailingEnginesOwn)
{
    app();
    const auto &[profile, trimmed, fault] = GetParam();
    QTemporaryDir work, out, logs;
    const QString log = freshLog(logs);
    useOutputFolder(out.path());
    ASSERT_TRUE(copyEngine(kMEncoder, work.path()) && copyEngine(kFFmpeg, work.path()));

    const DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(profile) + QStringLiteral(".plist"));
    ASSERT_TRUE(node);
    if (trimmed)
        trimTitle(node->titleAt(1), 1, 3);

    testsupport::PrivateMounts mounts;
    for (const auto &[program, action] : {std::pair{kMEncoder, fault.mencoder}, std::pair{kFFmpeg, fault.ffmpeg}}) {
        const QString name = QFileInfo(QString::fromLatin1(program)).fileName();
        if (!mounts.replaceWithScript(QString::fromLatin1(program), standIn(work.path(), name, action),
                                      work.path()))
            GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();
    }
    std::unique_ptr<testsupport::SmallFileSystem> temporary;
    std::unique_ptr<TemporaryFolderAt> temporaryAt;
    if (fault.kind == ConvertFailureKind::DiskFull) {
        temporary = std::make_unique<testsupport::SmallFileSystem>(96 * 1024);
        ASSERT_TRUE(temporary->isValid());
        if (!temporary->isMounted())
            GTEST_SKIP() << "a small file system needs the right to mount here";
        temporaryAt = std::make_unique<TemporaryFolderAt>(temporary->path());
    }

    const int result = DNVideoConverterStart(node.get(), 1, nullptr, nullptr);
    const ConvertFailureReason reason = DNVideoConverterFailureReason();
    temporaryAt.reset();
    const QString text = reason.text();
    SCOPED_TRACE(text.toStdString());
    SCOPED_TRACE(readText(log).right(4000).toStdString());

    ASSERT_NE(result, 0);
    EXPECT_EQ(entriesIn(out.path()), QStringList());
    const QRegularExpression workingPath(QStringLiteral("hvvideocore-|talvane-|part[0-9]+\\.|%1").arg(
        QRegularExpression::escape(work.path())));
    EXPECT_FALSE(workingPath.match(text).hasMatch());
    EXPECT_FALSE(text.contains(QLatin1String("Error while decoding stream")));

    ASSERT_EQ(reason.kind(), fault.kind);
    if (fault.kind == ConvertFailureKind::DiskFull) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("the disk of %1 ran out of space during the pass: the output needs "
                                                   "about ")
                                        .arg(temporary->path())));
        EXPECT_FALSE(text.contains(out.path()));
        return;
    }
    ASSERT_GE(reason.details().size(), 3);
    EXPECT_EQ(reason.details().at(0).text, QStringLiteral("MEncoder"));
    EXPECT_EQ(reason.details().at(1).text, QLatin1String(fault.program));
    EXPECT_TRUE(reason.details().last().text.startsWith(QLatin1String(fault.words)));
}

INSTANTIATE_TEST_SUITE_P(DVDRoad, EngineLastWords,
                         ::testing::Combine(::testing::ValuesIn(kProfiles), ::testing::Bool(), ::testing::ValuesIn(kFaults)),
                         [](const ::testing::TestParamInfo<Row> &info) {
                             return std::string(std::get<0>(info.param))
                                 + (std::get<1>(info.param) ? "_Trim_" : "_Whole_") + std::get<2>(info.param).name;
                         });
