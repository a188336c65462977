// The program that reads a DVD title for the engines (HVDVDTitleCopy), as the companions run it:
// a stop ends its reading at once, also a read of the disc that hangs (the holding file system),
// its facts wait for a slow drive but not for one that hangs, a
// read of the disc that fails is never told as a copy that is done, and a reader that goes ends the
// copy whatever its starter left SIGPIPE at.

#include "dvdtitle/DvdTitleCopyRun.h"
#include "enginekit/StageLine.h"

#include "support/holdingfs.h"
#include "support/paths.h"
#include "support/process.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Past the IFO files and the navigation packs the copy reads before it copies, before the title's
// last unit: the title opens, and its copy hangs in a read of its data.
constexpr qint64 kHoldFrom = 1600 * 1024;
constexpr qint64 kHoldUntil = kHoldFrom + 64 * 1024;
// The readers' own limit is a minute; a stop that waited for it would be far past this.
constexpr int kStopSeconds = 20;
// The facts reader's limit of a read that gives nothing, here: its own minute made seconds. A slow
// drive answers each read in a fifth of it.
constexpr std::chrono::milliseconds kStallLimit{2000};
constexpr int kSlowReadMilliseconds = 400;
// Past the end of every file of the disc: nothing holds.
constexpr qint64 kHoldNowhere = qint64(1) << 40;

std::string program()
{
    return dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
}

std::string discOf(const HoldingFileSystem &disc)
{
    return QFile::encodeName(disc.path()).toStdString();
}

// The copy of title 1 of disc into a FIFO in work, which cat drains, as one line.
int runCopy(StageLine &line, const std::string &disc, const QTemporaryDir &work, std::string *endText)
{
    DvdCopyRequest request;
    request.device = disc;
    request.title = 1;
    request.copyPath = QFile::encodeName(work.filePath(QStringLiteral("copy.vob"))).toStdString();
    if (::mkfifo(request.copyPath.c_str(), 0600) != 0)
        return -100;
    StageLine::Stage drain;
    drain.name = "cat";
    drain.program = "/bin/cat";
    drain.args = {"cat", request.copyPath};
    drain.onStdout = [](std::string_view) {};
    return line.run({dvdCopyStage(program(), request, endText, nullptr), drain});
}

} // namespace

// A stop while the title's facts or its copy hang in a read of the disc ends the reading process
// at once: neither waits for the drive, nor for the reader's own limit.
TEST(TitleCopyRun, AStopEndsAReadThatHangs)
{
    for (const bool facts : {true, false}) {
        SCOPED_TRACE(facts ? "facts" : "copy");
        HoldingFileSystem disc(fixturePath(QStringLiteral("dvd/ntsc")), {QStringLiteral("*.VOB")},
                               facts ? 64 * 1024 : kHoldFrom, facts ? 0 : kHoldUntil);
        if (!disc.isReady())
            GTEST_SKIP() << disc.why().toStdString();
        QTemporaryDir work;
        DvdFactsReader reader;
        StageLine line;
        std::future<bool> ended = std::async(std::launch::async, [&] {
            if (facts)
                return !reader.read(program(), discOf(disc), 1, 0, {}, nullptr).known;
            std::string endText;
            return runCopy(line, discOf(disc), work, &endText) == StageLine::Stopped;
        });
        ASSERT_TRUE(waitFor([&] { return disc.heldReads() > 0; }, 60)) << "the read was never held";
        if (facts)
            reader.stop();
        else
            line.stop();
        const bool inTime = ended.wait_for(std::chrono::seconds(kStopSeconds)) == std::future_status::ready;
        if (!inTime)
            disc.release();
        EXPECT_TRUE(inTime) << "the stop waited for the held read";
        EXPECT_TRUE(ended.get());
        EXPECT_EQ(disc.heldReads(), 0);
    }
}

// The facts of a title read from a slow drive (each read answered late, the whole reading far
// longer than the reader's limit) are read to their end: the limit is of a reading that gets
// nothing, as one held by a stalled drive, which is ended after it and says why.
TEST(TitleCopyRun, TheFactsWaitForASlowDriveButNotForOneThatHangs)
{
    struct Drive
    {
        const char *what;
        qint64 holdFrom;
        int slowMilliseconds;
    };
    for (const Drive &drive : {Drive{"slow", kHoldNowhere, kSlowReadMilliseconds}, Drive{"hung", 64 * 1024, 0}}) {
        SCOPED_TRACE(drive.what);
        HoldingFileSystem disc(fixturePath(QStringLiteral("dvd/ntsc")), {QStringLiteral("*.VOB")}, drive.holdFrom, 0,
                               drive.slowMilliseconds);
        if (!disc.isReady())
            GTEST_SKIP() << disc.why().toStdString();
        DvdFactsReader reader(kStallLimit);
        const auto started = std::chrono::steady_clock::now();
        const DvdTitleFacts facts = reader.read(program(), discOf(disc), 1, 0, {}, nullptr, true);
        const auto took = std::chrono::steady_clock::now() - started;
        if (drive.slowMilliseconds > 0) {
            EXPECT_TRUE(facts.known) << facts.unreadable;
            // Else the drive was not slow enough to show anything.
            EXPECT_GT(took, 2 * kStallLimit);
        } else {
            EXPECT_FALSE(facts.known);
            EXPECT_EQ(facts.unreadable, "reading its structure got nothing from the disc for 2 seconds and was stopped");
            EXPECT_EQ(disc.heldReads(), 0);
        }
    }
}

// The disc goes while the copy waits for its data (a drive that gives up): the copy says it failed
// and why, with its status; it never says it is done.
TEST(TitleCopyRun, ACopyWhoseReadFailedIsNotDone)
{
    auto disc = std::make_unique<HoldingFileSystem>(fixturePath(QStringLiteral("dvd/ntsc")),
                                                    QStringList{QStringLiteral("*.VOB")}, kHoldFrom, kHoldUntil);
    if (!disc->isReady())
        GTEST_SKIP() << disc->why().toStdString();
    QTemporaryDir work;
    std::string endText;
    StageLine line;
    std::future<int> outcome = std::async(std::launch::async, [&] { return runCopy(line, discOf(*disc), work, &endText); });
    ASSERT_TRUE(waitFor([&] { return disc->heldReads() > 0; }, 60)) << "the read was never held";
    disc.reset();
    ASSERT_TRUE(outcome.wait_for(std::chrono::seconds(60)) == std::future_status::ready);
    EXPECT_EQ(outcome.get(), 0) << "the copy ended well: " << endText;
    EXPECT_EQ(line.ends().at(0).status, 1);
    EXPECT_EQ(endText.rfind("failed ", 0), 0u) << endText;
    const std::string words = dvdCopyFailureWords(1, endText, line.ends().at(0).status);
    EXPECT_NE(words.find("title 1 cannot be read from the DVD: "), std::string::npos) << words;
}

// The copy's reader goes after a little: the copy ends by SIGPIPE, as its starter's line expects,
// also when it was started with SIGPIPE ignored (as a program that writes to sockets starts its
// children), instead of going on reading the disc for nobody.
TEST(TitleCopyRun, AReaderThatGoesEndsTheCopyWhateverItsStarterIgnored)
{
    QTemporaryDir work;
    const QByteArray fifo = QFile::encodeName(work.filePath(QStringLiteral("copy.vob")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const std::string copy = program();
    const QByteArray disc = QFile::encodeName(fixturePath(QStringLiteral("dvd/ntsc")));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGPIPE, SIG_IGN);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(copy.c_str(), "HVDVDTitleCopy", "copy", disc.constData(), "1", "0", "0", fifo.constData(),
                static_cast<char *>(nullptr));
        ::_exit(127);
    }
    const int in = ::open(fifo.constData(), O_RDONLY);
    ASSERT_GE(in, 0);
    char block[2048];
    EXPECT_GT(::read(in, block, sizeof block), 0);
    ::close(in);
    int status = 0;
    ASSERT_TRUE(waitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 60));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "status " << status;
}
