#include "TitlePreviewRelay.h"

#include "OwnFolder.h"
#include "RelayIO.h"
#include "StopSignals.h"
#include "VideoRelay.h"

#include "dvdtitle/DvdTitleCopyRun.h"
#include "dvdtitle/DvdTitleFacts.h"
#include "enginekit/ChildEnd.h"
#include "enginekit/ChildStart.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/SignalEnd.h"
#include "enginekit/StageFailure.h"
#include "playerchannel/PlayerStartFailure.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// A copy writes its end line after it has closed the pipe: once mplayer has read to the end, the
// copy's end is waited for this long before the copy is taken as hung.
constexpr int kCopyEndWaitMs = 2000;

void closeIfOpen(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Reads what fd holds into text; false at its end.
bool readInto(int fd, std::string &text)
{
    char chunk[65536];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0)
        text.append(chunk, std::size_t(n));
    return n > 0 || (n < 0 && (errno == EINTR || errno == EAGAIN));
}

// Reads what fd holds into text; closes it at its end.
void readOrClose(int &fd, std::string &text)
{
    if (!readInto(fd, text))
        closeIfOpen(fd);
}

// One segment: the copy of the title from a second on, and the mplayer that plays it.
struct Segment
{
    double from = 0;       // the second of the title it starts at
    pid_t copy = -1;
    pid_t mplayer = -1;
    int feed = -1;         // the title's data, until mplayer takes it
    int output = -1;       // mplayer's standard output
    int commands = -1;     // mplayer's standard input
    int copyOutput = -1;   // the copy's standard output: its end line
    int copyErrors = -1;   // the copy's standard error: libdvdread's lines
    ChildEnd mplayerEnd;
    ChildEnd copyEnd;
    bool copyKilled = false;
    long long copyDeadline = 0;
    std::string copyEndText;
    std::vector<std::string> copyLines;
    OutputLineSplitter lines;
    OutputLineSplitter copyErrorLines;

    bool over() const
    {
        return mplayerEnd.state != ChildEnd::Running && copyEnd.state != ChildEnd::Running && output < 0
            && copyOutput < 0 && copyErrors < 0;
    }
};

class TitleRelay
{
public:
    TitleRelay(const TitlePreviewPlan &plan, const std::string &mplayerPath, int videoWriteEnd, VideoRelay &video)
        : m_plan(plan)
        , m_session(plan, 0, 0)
        , m_mplayerPath(mplayerPath)
        , m_copyProgram(dvdTitleCopyProgram(ownFolder()))
        , m_videoWriteEnd(videoWriteEnd)
        , m_video(video)
        , m_nothing(open("/dev/null", O_RDONLY | O_CLOEXEC))
    {
        fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    }
    ~TitleRelay()
    {
        endSegment();
        closeIfOpen(m_nothing);
    }

    // The title's length, first picture and shape, which the run needs from its first mplayer on.
    void takeFacts(const DvdTitleFacts &facts)
    {
        m_session = TitlePreviewSession(m_plan, facts.seconds, facts.cutTime);   // before any segment plays
        m_displayAspect = facts.displayAspect;
    }
    // A segment is started in two steps: the copy from second from, then mplayer reading it.
    // False when it could not be started (told as a failed start).
    bool startCopy(double from);
    bool startPlayer(bool paused);
    int run();

private:
    bool startSegment(double from, bool paused) { return startCopy(from) && startPlayer(paused); }
    // Ends the segment at once: what it still held of the title is of no more use.
    void endSegment();
    void readSegment(const pollfd &output, const pollfd &copyOutput, const pollfd &copyErrors);
    void readCommands();
    void sendToMplayer(const std::string &command);
    void passOn(std::string_view line);
    // The segment has ended by itself: the run goes on with the next, or ends with its status.
    bool segmentEnded();
    bool copyFailed() const;
    bool failedStart(const std::string &why);

    TitlePreviewPlan m_plan;
    TitlePreviewSession m_session;
    std::string m_displayAspect;
    std::string m_mplayerPath;
    std::string m_copyProgram;
    int m_videoWriteEnd;
    VideoRelay &m_video;
    int m_nothing;
    Segment m_segment;
    bool m_commandsOpen = true;   // the player's standard input, where the program's commands come
    OutputLineSplitter m_commandLines;
    int m_stopSignal = 0;
    long long m_killAt = 0;
    int m_status = 0;
};

bool TitleRelay::failedStart(const std::string &why)
{
    endSegment();
    std::fputs(PlayerStartFailure::line(why).c_str(), stderr);
    return false;
}

bool TitleRelay::startCopy(double from)
{
    m_segment = Segment();
    // The title's data (from the copy to mplayer), the copy's end line and its other lines.
    int feed[2] = {-1, -1}, copyOutput[2] = {-1, -1}, copyErrors[2] = {-1, -1};
    bool piped = true;
    for (int *ends : {feed, copyOutput, copyErrors})
        piped = piped && pipe2(ends, O_CLOEXEC) == 0;
    std::string why = piped ? std::string() : std::string("cannot make pipes: ") + std::strerror(errno);
    if (piped) {
        ChildStartPlan copy;
        copy.program = m_copyProgram;
        DvdCopyRequest request;
        request.device = m_plan.device;
        request.title = m_plan.title;
        request.fromSeconds = from;
        request.copyPath = "/dev/fd/" + std::to_string(feed[1]);
        copy.args = dvdCopyArguments(request);
        copy.input = m_nothing;
        copy.output = copyOutput[1];
        copy.errors = copyErrors[1];
        copy.passedOn = {feed[1]};
        m_segment.copy = startChild(copy, why);
    }
    // The children's ends are theirs alone: a pipe ends when its writer ends.
    for (int fd : {feed[1], copyOutput[1], copyErrors[1]})
        if (fd >= 0)
            close(fd);
    m_segment.feed = feed[0];
    m_segment.copyOutput = copyOutput[0];
    m_segment.copyErrors = copyErrors[0];
    if (m_segment.copy < 0)
        return failedStart(why);
    m_segment.from = from;
    return true;
}

bool TitleRelay::startPlayer(bool paused)
{
    int output[2] = {-1, -1}, commands[2] = {-1, -1};
    const bool piped = pipe2(output, O_CLOEXEC) == 0 && pipe2(commands, O_CLOEXEC) == 0;
    std::string why = piped ? std::string() : std::string("cannot make pipes: ") + std::strerror(errno);
    if (piped) {
        ChildStartPlan player;
        player.program = m_mplayerPath;
        player.args = segmentArguments(m_plan, "/dev/fd/" + std::to_string(m_segment.feed), m_displayAspect);
        player.args.insert(player.args.begin(), "mplayer");
        player.input = commands[0];
        player.output = output[1];
        player.passedOn = {m_videoWriteEnd, m_segment.feed};
        m_segment.mplayer = startChild(player, why);
    }
    for (int fd : {output[1], commands[0]})
        if (fd >= 0)
            close(fd);
    closeIfOpen(m_segment.feed);
    m_segment.output = output[0];
    m_segment.commands = commands[1];
    if (m_segment.mplayer < 0)
        return failedStart(why);
    fcntl(m_segment.commands, F_SETFL, O_NONBLOCK);
    m_session.segmentStarted(m_segment.from);
    if (paused)
        sendToMplayer("pause");
    return true;
}

void TitleRelay::endSegment()
{
    // Killed outright: an mplayer that is asked to end may first write on into a pipe nobody
    // reads any more, and the copy only reads the disc.
    // A child already waited for is not signalled: its process id may be another's by now.
    const std::pair<pid_t, ChildEnd> children[] = {{m_segment.copy, m_segment.copyEnd},
                                                   {m_segment.mplayer, m_segment.mplayerEnd}};
    for (const auto &[child, end] : children)
        if (child > 0 && end.state == ChildEnd::Running)
            kill(child, SIGKILL);
    for (const auto &[child, end] : children)
        if (child > 0 && end.state == ChildEnd::Running)
            waitForChild(child, true);
    for (int *fd : {&m_segment.feed, &m_segment.output, &m_segment.commands, &m_segment.copyOutput,
                    &m_segment.copyErrors})
        closeIfOpen(*fd);
    m_segment = Segment();
    m_video.discard();
}

void TitleRelay::sendToMplayer(const std::string &command)
{
    if (m_segment.commands < 0)
        return;
    const std::string line = command + "\n";
    // An mplayer that reads no commands loses this one, rather than stopping the relay.
    [[maybe_unused]] const ssize_t n = write(m_segment.commands, line.data(), line.size());
}

void TitleRelay::passOn(std::string_view line)
{
    if (const std::optional<std::string> said = m_session.outputLine(line)) {
        const std::string text = *said + "\n";
        writeAll(STDOUT_FILENO, text.data(), text.size());
    }
}

void TitleRelay::readCommands()
{
    std::string text;
    m_commandsOpen = readInto(STDIN_FILENO, text);
    m_commandLines.feed(text, [this](std::string_view line) {
        if (m_stopSignal)
            return;
        const TitlePreviewSession::Command command = m_session.command(line);
        if (command.kind == TitlePreviewSession::Command::Kind::Forward) {
            sendToMplayer(std::string(line));
            return;
        }
        endSegment();
        if (!startSegment(command.seconds, command.pauseAfter))
            m_status = PlayerStartFailure::kExitStatus;
    });
}

void TitleRelay::readSegment(const pollfd &output, const pollfd &copyOutput, const pollfd &copyErrors)
{
    constexpr short kReadable = POLLIN | POLLHUP | POLLERR;
    if (m_segment.output >= 0 && (output.revents & kReadable)) {
        std::string text;
        const bool open = readInto(m_segment.output, text);
        m_segment.lines.feed(text, [this](std::string_view line) { passOn(line); });
        if (!open) {
            m_segment.lines.finish([this](std::string_view line) { passOn(line); });
            closeIfOpen(m_segment.output);
        }
    }
    if (m_segment.copyOutput >= 0 && (copyOutput.revents & kReadable))
        readOrClose(m_segment.copyOutput, m_segment.copyEndText);
    if (m_segment.copyErrors >= 0 && (copyErrors.revents & kReadable)) {
        std::string text;
        readOrClose(m_segment.copyErrors, text);
        m_segment.copyErrorLines.feed(text, [this](std::string_view line) { keepEngineLine(m_segment.copyLines, line); });
    }
}

bool TitleRelay::copyFailed() const
{
    if (m_segment.copyEnd.state != ChildEnd::Ended)
        return true;
    if (parseDvdCopyEnd(m_segment.copyEndText).done)
        return false;
    // Ended because its reader went (mplayer quit, or was ended here): no fault of the copy.
    const SignalEnd signal = signalEndOfStatus(m_segment.copyEnd.status);
    return !(signal.signal == SIGPIPE || (signal.signal == SIGKILL && m_segment.copyKilled));
}

bool TitleRelay::segmentEnded()
{
    m_video.drain();
    const ChildEnd end = m_segment.mplayerEnd;
    if (end.state != ChildEnd::Ended) {
        std::fprintf(stderr, "[HVPlayer]: mplayer: %s\n", end.problem().c_str());
        m_status = 1;
        return false;
    }
    m_status = end.status;
    if (m_stopSignal || end.status != 0)
        return false;
    if (copyFailed()) {
        for (const std::string &line : m_segment.copyLines)
            std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "[HVPlayer]: %s\n",
                     dvdCopyFailureWords(m_plan.title, m_segment.copyEndText, m_segment.copyEnd.status).c_str());
        m_status = 1;
        return false;
    }
    const std::optional<double> next = m_session.nextAfterEnd();
    endSegment();
    if (!next)
        return false;
    if (!startSegment(*next, false)) {
        m_status = PlayerStartFailure::kExitStatus;
        return false;
    }
    return true;
}

int TitleRelay::run()
{
    for (;;) {
        Segment &s = m_segment;
        pollfd fds[6] = {{m_video.readEnd(), POLLIN, 0},
                         {StopSignals::descriptor(), POLLIN, 0},
                         {m_commandsOpen && !m_stopSignal ? STDIN_FILENO : -1, POLLIN, 0},
                         {s.output, POLLIN, 0},
                         {s.copyOutput, POLLIN, 0},
                         {s.copyErrors, POLLIN, 0}};
        const int ready = poll(fds, 6, 100);
        if (ready < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN) {
            if (const int signal = StopSignals::take(); signal && !m_stopSignal) {
                m_stopSignal = signal;
                if (s.copyEnd.state == ChildEnd::Running) {
                    s.copyKilled = true;
                    kill(s.copy, SIGKILL);
                }
                if (s.mplayerEnd.state == ChildEnd::Running)
                    kill(s.mplayer, SIGTERM);
                m_killAt = nowMs() + kMPlayerStopGraceMs;
            }
        }
        if (m_killAt && s.mplayerEnd.state == ChildEnd::Running && nowMs() > m_killAt)
            kill(s.mplayer, SIGKILL);
        if (fds[0].revents & POLLIN)
            m_video.drain();
        if (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) {
            readCommands();
            if (m_status == PlayerStartFailure::kExitStatus)
                return m_status;
            continue;   // a seek may have put another segment in place
        }
        readSegment(fds[3], fds[4], fds[5]);
        if (s.mplayerEnd.state == ChildEnd::Running)
            s.mplayerEnd = waitForChild(s.mplayer, false);
        if (s.copyEnd.state == ChildEnd::Running)
            s.copyEnd = waitForChild(s.copy, false);
        const bool mplayerGone = s.mplayerEnd.state != ChildEnd::Running;
        // A child of mplayer may keep its output open: once mplayer is gone, stop waiting soon.
        if (mplayerGone && s.output >= 0 && ready == 0) {
            s.lines.finish([this](std::string_view line) { passOn(line); });
            closeIfOpen(s.output);
        }
        if (mplayerGone && s.copyEnd.state == ChildEnd::Running) {
            if (!s.copyDeadline) {
                s.copyDeadline = nowMs() + kCopyEndWaitMs;
            } else if (nowMs() > s.copyDeadline && !s.copyKilled) {
                s.copyKilled = true;
                kill(s.copy, SIGKILL);
            }
        }
        if (s.copyEnd.state != ChildEnd::Running && ready == 0) {
            closeIfOpen(s.copyOutput);
            closeIfOpen(s.copyErrors);
        }
        if (s.over() && !segmentEnded())
            break;
    }
    m_video.drain();
    m_video.stop();
    return m_status;
}

} // namespace

int relayTitlePreview(const TitlePreviewPlan &plan, const std::string &mplayerPath, int videoWriteEnd,
                      VideoRelay &video)
{
    TitleRelay relay(plan, mplayerPath, videoWriteEnd, video);
    // The facts and the first copy each open the disc, which takes a while: both at once.
    DvdFactsReader reader;
    DvdTitleFacts facts;
    std::thread factsRead([&] {
        facts = reader.read(dvdTitleCopyProgram(ownFolder()), plan.device, plan.title, 0, {},
                            [](const std::string &line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    });
    const bool copying = relay.startCopy(plan.startSeconds);
    factsRead.join();
    if (const int signal = StopSignals::take())
        return 128 + signal;
    if (!copying)
        return PlayerStartFailure::kExitStatus;
    if (!facts.known) {
        std::fputs(PlayerStartFailure::line("title " + std::to_string(plan.title) + " cannot be read from the DVD " +
                                            plan.device + ": " + facts.unreadable)
                       .c_str(),
                   stderr);
        return PlayerStartFailure::kExitStatus;
    }
    relay.takeFacts(facts);
    if (!relay.startPlayer(false))
        return PlayerStartFailure::kExitStatus;
    return relay.run();
}
