// A trimmed title stream backup is ffmpeg's cut of the title's copy (a whole title's is the copy
// itself). When that ffmpeg fails, the user reads ffmpeg's failure, in its own words or with the
// signal it died of, never one of the title's copy ("title 1 cannot be read from the DVD"), which
// read the disc well; and nothing of the dump ffmpeg had begun is left in the output folder.
// Stand-ins at ffmpeg's place read part of the title, write part of the dump and then fail.

#include "FileRoadTestSupport.h"
#include "UnfinishedOutputSupport.h"

#include "support/privatemounts.h"

#include <QTemporaryDir>

using namespace fileroadtest;

namespace {

constexpr const char *kFFmpeg = "/usr/bin/ffmpeg";

struct Failure
{
    const char *name;
    const char *action;   // shell words, after the stand-in has begun the dump at "$out"
    ConvertFailureKind kind;
    const char *last;     // the reason's last detail: ffmpeg's words, or the signal it died of
};

void PrintTo(const Failure &failure, std::ostream *out)
{
    *out << failure.name;
}

const Failure kFailures[] = {
    {"InItsOwnWords", "echo \"Error muxing a packet for the stand-in: Invalid argument\" >&2; exit 1",
     ConvertFailureKind::ProgramFailed, "Error muxing a packet for the stand-in: Invalid argument"},
    {"ByASignal", "kill -SEGV $$", ConvertFailureKind::EngineCrashed, "SIGSEGV"},
};

// The stand-in: finds its input (after -i) and its output (its last word), reads part of the
// title's copy and writes it as the dump's start, then acts.
QByteArray standIn(const char *action)
{
    return QStringLiteral("in= prev= out=\n"
                          "for a in \"$@\"; do\n"
                          "  [ \"$prev\" = -i ] && in=\"$a\"\n"
                          "  prev=\"$a\"; out=\"$a\"\n"
                          "done\n"
                          "head -c 300000 \"$in\" > \"$out\"\n"
                          "%1\n")
        .arg(QString::fromLatin1(action))
        .toUtf8();
}

class TitleStreamTrimFailures : public ::testing::TestWithParam<Failure>
{
};

} // namespace

TEST_P(TitleStreamTrimFailures, TellFFmpegsFailureAndLeaveNothing)
{
    app();
    const Failure &failure = GetParam();
    QTemporaryDir work, out, logs;
    const QString log = freshLog(logs);
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("DVDFullBackup.plist"));
    ASSERT_TRUE(node);
    trimTitle(node->titleAt(1), 2, 4);
    useOutputFolder(out.path());

    testsupport::PrivateMounts mounts;
    if (!mounts.replaceWithScript(QString::fromLatin1(kFFmpeg), standIn(failure.action), work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

    EXPECT_NE(DNVideoConverterStart(node.get(), 1, nullptr, nullptr), 0);
    EXPECT_EQ(entriesIn(out.path()), QStringList());
    const ConvertFailureReason reason = DNVideoConverterFailureReason();
    SCOPED_TRACE(reason.text().toStdString() + "\n" + readText(log).right(3000).toStdString());
    EXPECT_FALSE(reason.text().contains(QLatin1String("cannot be read from the DVD")));
    ASSERT_EQ(reason.kind(), failure.kind);
    // The engine, the program of it that failed, then what that program said or died of.
    ASSERT_GE(reason.details().size(), 3);
    EXPECT_EQ(reason.details().at(1).text, QStringLiteral("ffmpeg"));
    EXPECT_EQ(reason.details().last().text, QLatin1String(failure.last));
}

INSTANTIATE_TEST_SUITE_P(StandIns, TitleStreamTrimFailures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure> &info) { return std::string(info.param.name); });
