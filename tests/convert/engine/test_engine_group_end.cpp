// An engine or tool that has started children of its own (a wrapper, a shell's pipeline, a
// helper that spawns an encoder) leaves them holding its pipes when only it is ended. A stop, the
// stall watch, or the engine's own end must still end the run soon, with its reason, and leave
// nothing of the engine's process group running.
#include "convert/engine/ChildToolRun.h"
#include "convert/engine/EngineStallWatch.h"

#include "support/process.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

enum class Ending { Stop, Stall, OwnEnd };

struct GroupCase
{
    const char *name;
    const char *script;   // the engine stand-in, run by sh
    Ending ending;
};

void PrintTo(const GroupCase &c, std::ostream *os)
{
    *os << c.name;
}

// A shell whose pipeline writes without end; a shell whose child holds its output, deaf to the
// polite signals, and sleeps; a shell that ends and leaves such a child.
constexpr const char *kPipeline = "yes | tr -d '\\n'";
constexpr const char *kDeafChild = "(trap '' INT TERM; echo ready; exec sleep 600) & wait";
constexpr const char *kLeftChild = "(exec sleep 600) & echo done; exit 3";

const EngineProcess::StopPlan kPlan{std::string(), SIGTERM, 300};

// Ends the group itself if the run has not ended long after the limit, so that a fault fails the
// test instead of holding it for ever.
class Rescue
{
public:
    explicit Rescue(pid_t group)
        : m_thread([this, group] {
              std::unique_lock lock(m_mutex);
              if (!m_wake.wait_for(lock, std::chrono::seconds(120), [this] { return m_done; }))
                  if (::kill(-group, SIGKILL) != 0)
                      ::kill(group, SIGKILL);
          })
    {
    }
    ~Rescue()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

class EngineGroupEnd : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(EngineGroupEnd, TheRunEndsSoonWithItsReasonAndNothingOfItsGroupIsLeft)
{
    const GroupCase &c = GetParam();
    ChildToolRun run;
    ASSERT_TRUE(run.start(QStringLiteral("/bin/sh"), "sh", {QStringLiteral("-c"), QString::fromUtf8(c.script)}))
        << run.errorText();
    const pid_t group = run.pid();
    ASSERT_GT(group, 0);
    ASSERT_EQ(::getpgid(group), group) << "the engine has no process group of its own";

    std::mutex ended;
    std::optional<Clock::time_point> endedAt;   // when the stop went out, or the engine ended
    const auto stop = [&] {
        {
            std::lock_guard lock(ended);
            if (!endedAt)
                endedAt = Clock::now();
        }
        run.requestStop(kPlan);
    };
    std::optional<EngineStallWatch> watch;
    if (c.ending == Ending::Stall)
        watch.emplace(std::chrono::milliseconds(1000), [] { return std::vector<double>{0}; }, stop);

    ChildToolRun::Ending ending;
    {
        const Rescue rescue(group);
        ending = run.wait([&](std::string_view line) {
            if (c.ending == Ending::Stop)
                stop();
            if (c.ending == Ending::OwnEnd && line == "done") {
                std::lock_guard lock(ended);
                endedAt = Clock::now();
            }
        });
    }
    const Clock::time_point returned = Clock::now();
    const bool stalled = watch && watch->stalled();
    watch.reset();

    ASSERT_TRUE(endedAt.has_value()) << "neither stopped nor ended";
    // The plan's steps, the drain and a loaded machine fit many times into this: a run left to the
    // children that hold its pipes takes the rescue's two minutes.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(returned - *endedAt).count(), 60);
    switch (c.ending) {
    case Ending::Stop: EXPECT_TRUE(ending.stopped); break;
    case Ending::Stall:
        EXPECT_TRUE(stalled);
        EXPECT_TRUE(ending.stopped);
        break;
    case Ending::OwnEnd:
        EXPECT_FALSE(ending.stopped);
        EXPECT_EQ(ending.status, 3);
        break;
    }
    // The run returns only once nothing of the group runs: no wait of the test's own.
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(group), "") << "left running";
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineGroupEnd,
                         ::testing::Values(GroupCase{"StoppedPipeline", kPipeline, Ending::Stop},
                                           GroupCase{"StoppedWithADeafChild", kDeafChild, Ending::Stop},
                                           GroupCase{"StalledPipeline", kPipeline, Ending::Stall},
                                           GroupCase{"StalledWithADeafChild", kDeafChild, Ending::Stall},
                                           GroupCase{"EndedLeavingAChild", kLeftChild, Ending::OwnEnd}),
                         [](const ::testing::TestParamInfo<GroupCase> &info) { return std::string(info.param.name); });

// A run given up without a wait (its owner is going) still takes the engine's whole group with it,
// and is gone when its owner goes on: a child the engine started keeps running otherwise.
TEST(EngineNeverWaitedFor, EndsWithItsWholeGroup)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString childFile = folder.filePath(QStringLiteral("child"));
    pid_t group = 0;
    {
        ChildToolRun run;
        ASSERT_TRUE(run.start(QStringLiteral("/bin/sh"), "sh",
                              {QStringLiteral("-c"), QStringLiteral("sleep 600 & echo $! > \"$0\"; wait"), childFile}))
            << run.errorText();
        group = run.pid();
        ASSERT_GT(group, 0);
        ASSERT_TRUE(testsupport::waitFor([&] { return QFileInfo(childFile).size() > 0; }))
            << "the engine's child never started";
    }
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(group), "") << "left running";
}

} // namespace
