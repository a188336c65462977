#include "PreviewRelay.h"

#include "RelayIO.h"
#include "StopSignals.h"
#include "TitlePreview.h"
#include "TitlePreviewRelay.h"
#include "VideoRelay.h"

#include "enginekit/ChildEnd.h"
#include "enginekit/ChildStart.h"
#include "playerchannel/HVPlayerChannel.h"
#include "playerchannel/PlayerStartFailure.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
// mplayer with its output on the relay's pipe and the video pipe's writing end, which it opens
// again through /dev/fd, passed on to it; its standard input (the slave commands) and error are
// the player's own. -1, with why, when it could not be started.
pid_t startMplayer(const std::string &path, const std::vector<std::string> &arguments, int videoWriteEnd,
                   int outputWriteEnd, std::string &why)
{
    ChildStartPlan plan;
    plan.program = path;
    plan.args = arguments;
    plan.args.insert(plan.args.begin(), "mplayer");
    plan.output = outputWriteEnd;
    plan.passedOn = {videoWriteEnd};
    return startChild(plan, why);
}

// mplayer as given, its output passed through as it comes.
int relayPlainPreview(const std::vector<std::string> &arguments, const std::string &mplayerPath, int videoWriteEnd,
                      VideoRelay &video)
{
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "[HVPlayer]: cannot make pipes: %s\n", std::strerror(errno));
        return 127;
    }
    std::string why;
    const pid_t child = startMplayer(mplayerPath, arguments, videoWriteEnd, output[1], why);
    close(output[1]);
    if (child < 0) {
        const std::string line = PlayerStartFailure::line(why);
        writeAll(STDERR_FILENO, line.data(), line.size());
        return PlayerStartFailure::kExitStatus;
    }

    int outputFd = output[0];
    ChildEnd end;
    long long killAt = 0;
    char text[65536];
    while (end.state == ChildEnd::Running || outputFd >= 0) {
        pollfd fds[3] = {{video.readEnd(), POLLIN, 0}, {outputFd, POLLIN, 0}, {StopSignals::descriptor(), POLLIN, 0}};
        const bool exited = end.state != ChildEnd::Running;
        const int ready = poll(fds, 3, exited ? 50 : 200);
        if (ready < 0 && errno != EINTR)
            break;
        if ((fds[2].revents & POLLIN) && StopSignals::take() && !killAt) {
            kill(child, SIGTERM);
            killAt = nowMs() + kMPlayerStopGraceMs;
        }
        if (killAt && !exited && nowMs() > killAt)
            kill(child, SIGKILL);
        if (fds[0].revents & POLLIN)
            video.drain();
        if (outputFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = read(outputFd, text, sizeof text);
            if (n > 0) {
                writeAll(STDOUT_FILENO, text, std::size_t(n));
            } else if (n == 0 || errno != EINTR) {
                close(outputFd);
                outputFd = -1;
            }
        }
        if (end.state == ChildEnd::Running)
            end = waitForChild(child, false);
        // A child of mplayer may keep its output open: once mplayer is gone, stop waiting soon.
        if (end.state != ChildEnd::Running && outputFd >= 0 && ready == 0) {
            close(outputFd);
            outputFd = -1;
        }
    }
    // The stop signals interrupt this wait (their handler does not restart it): it is made again.
    if (end.state == ChildEnd::Running)
        end = waitForChild(child, true);
    video.drain();
    video.stop();
    if (end.state != ChildEnd::Ended) {
        std::fprintf(stderr, "[HVPlayer]: mplayer: %s\n", end.problem().c_str());
        return 1;
    }
    return end.status;
}

} // namespace

int runPreview(const std::vector<std::string> &arguments, const std::string &mplayerPath)
{
    StopSignals::install();
    int video[2];
    std::string why;
    if (!VideoRelay::makePipe(video, why)) {
        std::fprintf(stderr, "[HVPlayer]: cannot make pipes: %s\n", why.c_str());
        return 127;
    }
    const std::string videoPath = "/dev/fd/" + std::to_string(video[1]);
    const auto run = HVPlayerTranslation::translatePreview(arguments, videoPath);
    if (!run)
        return 127;
    const std::optional<TitlePreviewPlan> title = titlePreviewPlanOf(run->arguments);
    auto changes = run->changes;
    if (title)
        changes.insert(changes.end(), title->changes.begin(), title->changes.end());
    for (const auto &[given, passed] : changes)
        std::fprintf(stderr, "[HVPlayer]: %s -> %s\n", given.c_str(), passed.c_str());

    VideoRelay relay(HVPlayerChannel::directoryFromEnvironment(), run->bufferName);
    relay.setReadEnd(video[0]);
    if (title)
        return relayTitlePreview(*title, mplayerPath, video[1], relay);
    return relayPlainPreview(run->arguments, mplayerPath, video[1], relay);
}
