// The programs the program starts through Qt (players, tools, helpers) and its detached helpers
// (mail, open, the relauncher) hold standard input, output and error and nothing else of the
// program's descriptors, also none it was itself started with (descriptor 7 here). Those started
// through Qt run in a group of their own, are ended as that group, and die with their starter.
// One is waited for while it works, however slowly, and given up once it has stopped working.
#include "core/platform/DNChildProcess.h"
#include "core/platform/PlayerProcessRegistry.h"

#include "support/descriptors.h"
#include "support/exithold.h"
#include "support/process.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <csignal>
#include <unistd.h>

namespace {

TEST(ChildProcess, AProcessKeepsOnlyTheStandardDescriptors)
{
    const testsupport::DescriptorWatch watch(QStringLiteral("helper"));
    ASSERT_TRUE(watch.isReady());
    QProcess process;
    DNKeepOnlyStandardDescriptors(process);
    process.start(watch.standIn, {});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
    const QMap<int, QString> listed = watch.listed();
    EXPECT_EQ(listed.keys(), (QList<int>{0, 1, 2})) << testsupport::describeDescriptors(listed).toStdString();
}

// A start that fails still says why, as Qt says it (the modifier leaves Qt's own report alone).
TEST(ChildProcess, AProcessThatCannotStartStillSaysWhy)
{
    QProcess process;
    DNKeepOnlyStandardDescriptors(process);
    process.start(QStringLiteral("/nonexistent/helper"), {});
    EXPECT_FALSE(process.waitForStarted());
    EXPECT_EQ(process.error(), QProcess::FailedToStart);
    EXPECT_TRUE(process.errorString().contains(QStringLiteral("No such file or directory"))) << process.errorString().toStdString();
}

// Starts process as the program starts its helpers: a shell that starts a child in its group and
// waits for it, both deaf to SIGTERM. False when it did not come to run.
bool startHelperWithAChild(QProcess &process)
{
    DNKeepOnlyStandardDescriptors(process);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; sleep 600 & echo ready; wait")});
    return process.waitForReadyRead();
}

// A helper the program ends (one that did not answer in time, a player) is ended as the group it
// was started in: what it started in turn goes with it, instead of running on with its output,
// and is gone once the helper is ended.
TEST(ChildProcess, AnEndedHelperTakesWhatItStartedWithIt)
{
    QProcess process;
    ASSERT_TRUE(startHelperWithAChild(process));
    const pid_t helper = pid_t(process.processId());
    ASSERT_EQ(::getpgid(helper), helper) << "the helper has no group of its own";
    DNKillChildGroup(process);
    EXPECT_EQ(process.state(), QProcess::NotRunning);
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(helper), "") << "left running";
}

// The same when a process of the group is slow to die, as a killed process is on a busy machine
// until it is given a processor: the end returns only once nothing of the group runs, so that no
// process of the group outlives it (and the group's id is not another's while it is signalled).
TEST(ChildProcess, AnEndedHelpersGroupIsGoneWhenTheEndReturns)
{
    const testsupport::HeldGroupEnd seen = testsupport::endHoldingAMember([](const auto &started) {
        QProcess process;
        if (!startHelperWithAChild(process)) {
            started(0);
            return;
        }
        started(pid_t(process.processId()));
        DNKillChildGroup(process);
    });
    ASSERT_GT(seen.group, 0) << "the helper did not start";
    if (!seen.notTried.isEmpty())
        GTEST_SKIP() << "no process of the group can be held at its end here: " << seen.notTried.toStdString();
    EXPECT_FALSE(seen.returnedWhileHeld) << "the end returned while a process of the helper's group still ran";
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(seen.group), "") << "left running";
}

// A helper dies with the thread that started it, as with a program that crashed or was killed:
// it never runs on, nobody's, after its starter has gone.
TEST(ChildProcess, AHelperDiesWithTheThreadThatStartedIt)
{
    QThread *const here = QThread::currentThread();
    std::unique_ptr<QProcess> helper;
    const std::unique_ptr<QThread> starter(QThread::create([&] {
        auto process = std::make_unique<QProcess>();
        DNKeepOnlyStandardDescriptors(*process);
        process->start(QStringLiteral("/bin/sleep"), {QStringLiteral("600")});
        if (!process->waitForStarted())
            return;
        // This test's thread collects it once its starter has gone.
        process->moveToThread(here);
        helper = std::move(process);
    }));
    starter->start();
    ASSERT_TRUE(starter->wait());
    ASSERT_TRUE(helper) << "the helper did not start";
    const pid_t pid = pid_t(helper->processId());
    const bool ended = helper->waitForFinished(60 * 1000);
    EXPECT_TRUE(ended) << "the helper runs on without its starter";
    if (!ended) {
        ::kill(pid, SIGKILL);
        helper->waitForFinished();
    }
}

// A helper as the program waits for one: it works for workTenths of a second of processor time
// (however long a busy machine takes to give it that), saying nothing, and then finishes or waits
// on something that never comes, as on a server that does not answer.
struct Helper
{
    const char *name;
    int workTenths;
    bool thenWaits;
};

void PrintTo(const Helper &helper, std::ostream *os)
{
    *os << helper.name;
}

// How long the waits below allow a helper to take no processor time.
constexpr int kIdleMilliseconds = 1000;

const Helper kHelpers[] = {
    // Longer than the idle limit: a wait bounded by time alone ends it.
    {"WorksLongerThanTheIdleLimit", 15, false},
    {"WaitsWithoutWorking", 0, true},
    {"WorksThenWaits", 5, true},
};

class WaitWhileWorking : public testing::TestWithParam<Helper>
{
};

// A helper is waited for while it works, however long that takes, and given up once it has
// taken no processor time for the idle limit.
TEST_P(WaitWhileWorking, WaitsForAHelperOnlyWhileItWorks)
{
    const Helper &helper = GetParam();
    const QString script = QStringLiteral(R"(ticks=$((%1 * $(getconf CLK_TCK) / 10))
read -r stat < /proc/$$/stat; set -- $stat; end=$((${14} + ${15} + ticks))
while read -r stat < /proc/$$/stat; set -- $stat; [ $((${14} + ${15})) -lt $end ]; do :; done
[ %2 -eq 1 ] && exec sleep 600
exit 0
)")
                               .arg(helper.workTenths)
                               .arg(helper.thenWaits ? 1 : 0);
    QProcess process;
    DNKeepOnlyStandardDescriptors(process);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(process.waitForStarted());
    const pid_t pid = pid_t(process.processId());
    // Only a hang ends the helper here, so that the test fails instead.
    std::atomic_bool waited{false};
    std::thread guard([&] {
        for (int i = 0; i < 3000 && !waited; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!waited)
            ::kill(pid, SIGKILL);
    });
    const bool finished = DNWaitWhileWorking(process, kIdleMilliseconds);
    waited = true;
    guard.join();
    EXPECT_EQ(finished, !helper.thenWaits);
    if (finished) {
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    } else {
        EXPECT_EQ(process.state(), QProcess::Running) << "it was waited for only until it ended";
        DNKillChildGroup(process);
    }
}

INSTANTIATE_TEST_SUITE_P(Helpers, WaitWhileWorking, testing::ValuesIn(kHelpers),
                         [](const testing::TestParamInfo<Helper> &info) { return std::string(info.param.name); });

// Ending every player (before a conversion, when the program quits) ends what each started too,
// and returns once nothing of their groups runs.
TEST(PlayerProcessRegistry, EndingEveryPlayerEndsWhatEachStarted)
{
    QProcess player;
    ASSERT_TRUE(startHelperWithAChild(player));
    const pid_t pid = pid_t(player.processId());
    // As a player's owner does: it reaps the player and then lets go of its id.
    QObject::connect(&player, &QProcess::finished, [pid] { PlayerProcessRegistry::shared().remove(pid); });
    PlayerProcessRegistry::shared().add(pid, [&player](int waitMilliseconds) { player.waitForFinished(waitMilliseconds); });
    EXPECT_EQ(PlayerProcessRegistry::shared().killAll(), 1);
    EXPECT_EQ(player.state(), QProcess::NotRunning);
    EXPECT_TRUE(PlayerProcessRegistry::shared().pids().empty());
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(pid), "") << "left running";
}

TEST(ChildProcess, ADetachedHelperKeepsOnlyTheStandardDescriptors)
{
    const testsupport::DescriptorWatch watch(QStringLiteral("helper"));
    ASSERT_TRUE(watch.isReady());
    QString why;
    ASSERT_TRUE(DNStartDetached(watch.standIn, {}, &why)) << why.toStdString();
    ASSERT_TRUE(testsupport::waitFor([&] { return QFileInfo::exists(watch.listing); }));
    const QMap<int, QString> listed = watch.listed();
    EXPECT_EQ(listed.keys(), (QList<int>{0, 1, 2})) << testsupport::describeDescriptors(listed).toStdString();
}

TEST(ChildProcess, ADetachedHelperThatCannotStartSaysWhy)
{
    QString why;
    EXPECT_FALSE(DNStartDetached(QStringLiteral("talvane-no-such-helper"), {QStringLiteral("x")}, &why));
    EXPECT_EQ(why, QStringLiteral("could not start talvane-no-such-helper: No such file or directory"));
}

} // namespace
