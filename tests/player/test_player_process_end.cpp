// A player that answers neither its quit command nor SIGTERM is killed at the last step of its
// end, with its whole group: what it started (mplayer, under the player) goes with it, and
// nothing of the group runs once the end returns.
#include "player/HVPlayerProcess.h"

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

} // namespace
