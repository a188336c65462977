// A player that answers neither its quit command nor SIGTERM is killed at the last step of its
// end, with its whole group: what it started (mplayer, under the player) goes with it, and
// nothing of the group runs once the end returns.
#include "player/HVPlayerProcess.h"

#include "support/exithold.h"
#include "support/process.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(PlayerProcessEnd, APlayerDeafToQuitAndTermIsKilledWithItsGroup)
{
    QTemporaryDir channel;
    ASSERT_TRUE(channel.isValid());
    HVPlayerProcess player;
    // The shell reads no command, and it and its child ignore SIGTERM.
    ASSERT_TRUE(player.launch(QStringLiteral("/bin/sh"),
                              {QStringLiteral("-c"), QStringLiteral("trap '' TERM; sleep 600 & wait")}, channel.path(),
                              channel.path()))
        << player.startError().toStdString();
    const pid_t pid = pid_t(player.processId());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(testsupport::waitFor([&] { return testsupport::runningProcessesOfGroup(pid).size() >= 2; }))
        << "the player's child never started";
    player.endGracefully();
    EXPECT_FALSE(player.isRunning());
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(pid), "") << "left running";
}

// The same when the player's child is slow to die after the kill, as on a busy machine: the end
// returns only once nothing of the player's group runs.
TEST(PlayerProcessEnd, ThePlayersGroupIsGoneWhenTheEndReturns)
{
    QTemporaryDir channel;
    ASSERT_TRUE(channel.isValid());
    const testsupport::HeldGroupEnd seen = testsupport::endHoldingAMember([&](const auto &started) {
        HVPlayerProcess player;
        if (!player.launch(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; sleep 600 & wait")},
                           channel.path(), channel.path())) {
            started(0);
            return;
        }
        started(pid_t(player.processId()));
        player.endGracefully();
    });
    ASSERT_GT(seen.group, 0) << "the player did not start";
    if (!seen.notTried.isEmpty())
        GTEST_SKIP() << "no process of the group can be held at its end here: " << seen.notTried.toStdString();
    EXPECT_FALSE(seen.returnedWhileHeld) << "the end returned while a process of the player's group still ran";
    EXPECT_EQ(testsupport::killWhatRunsOfGroup(seen.group), "") << "left running";
}

} // namespace
