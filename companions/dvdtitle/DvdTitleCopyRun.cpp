/*
 * Runs the HVDVDTitleCopy program, once to learn a title's facts and once to copy a span of it.
 * The facts reading starts the process itself, blocks until it ends and parses what it printed,
 * while a second thread ends it if the disc gives nothing. The copy is only described here, as a
 * stage whose arguments come from the request and whose printed end text the caller keeps for the
 * failure words. In both, standard output carries the result and standard error goes line by line
 * to the log.
 */
#include "DvdTitleCopyRun.h"

#include "enginekit/EngineProcess.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/ProcessStat.h"
#include "enginekit/SecondsWord.h"
#include "enginekit/SignalEnd.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <condition_variable>
#include <thread>

#include <dlfcn.h>

namespace {

// How often the watch over a facts reading looks whether it still gets data.
constexpr std::chrono::milliseconds kStallLook{500};
// The copy reads the disc and writes: it ends at once when asked (the kernel ends a read that
// waits on a stalled drive for a signal that ends the process).
constexpr int kCopyStopGraceMilliseconds = 300;

} // namespace

std::string dvdTitleCopyProgram(const std::string &companionFolder)
{
    return companionFolder + "/HVDVDTitleCopy";
}

// Asks the loader which file holds this very function, so the answer is the folder of the binary
// this code is linked into, not the working directory. It falls back to "." when the loader cannot
// tell.
std::string dvdCompanionLibraryFolder()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&dvdCompanionLibraryFolder), &info) == 0 || !info.dli_fname)
        return ".";
    const std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    // A file directly under the root has its slash at 0, where substr would give an empty string,
    // so "/" is returned by itself.
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

DvdFactsReader::DvdFactsReader(std::chrono::milliseconds stallLimit) : m_stallLimit(stallLimit) {}

// Waits until done while process gets data from the disc (a silence of many minutes read from a
// slow drive takes as long as it takes); false once it has read nothing for the stall limit, or,
// where what it reads cannot be told, once it has run for that long.
bool DvdFactsReader::waitWhileReading(const EngineProcess &process, std::condition_variable &ended,
                                      std::unique_lock<std::mutex> &lock, const bool &done) const
{
    using Clock = std::chrono::steady_clock;
    long long read = processBytesRead(process.pid());
    Clock::time_point lastData = Clock::now();
    // The wait gives up the lock while it sleeps, so read() can set done. Taking the smaller of
    // the two times keeps a short limit exact: with 200 ms it looks every 200 ms, not every 500.
    while (!ended.wait_for(lock, std::min<std::chrono::milliseconds>(kStallLook, m_stallLimit), [&] { return done; })) {
        const long long now = processBytesRead(process.pid());
        // Only growth past the highest count so far restarts the limit. A count that never rises
        // leaves lastData at the start, which makes the limit one on the whole run.
        if (now > read) {
            read = now;
            lastData = Clock::now();
        } else if (Clock::now() - lastData >= m_stallLimit) {
            return false;
        }
    }
    return true;
}

DvdTitleFacts DvdFactsReader::read(const std::string &program, const std::string &device, int title, double start,
                                   const std::string &ifoCopy, const std::function<void(const std::string &)> &log,
                                   bool lookAhead)
{
    DvdTitleFacts facts;
    std::vector<std::string> args{"HVDVDTitleCopy", "facts", device, std::to_string(title), fullSeconds(start)};
    if (!ifoCopy.empty())
        args.insert(args.end(), {"--ifo", ifoCopy});
    if (lookAhead)
        args.emplace_back("--sound-ahead");
    EngineProcess process;
    {
        // The lock is held from the look at m_stopped until m_running is set. A stop() therefore
        // comes either before, and nothing is started, or after, and finds the process to end;
        // between the two it would be lost.
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopped)
            return facts;
        if (!process.start(program, args)) {
            facts.unreadable = "its structure cannot be read: " + process.errorText();
            return facts;
        }
        m_running = &process;
    }
    // A reading that hangs is ended after a while, as one that hangs on a stop is at once.
    std::mutex waitLock;
    std::condition_variable ended;
    bool done = false, timedOut = false;
    // The watch needs its own thread because process.wait() below blocks this one. Its kill is
    // what makes that wait return.
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(waitLock);
        if (!waitWhileReading(process, ended, lock, done)) {
            timedOut = true;
            process.requestStop({std::string(), SIGKILL, 0});
        }
    });
    std::string text;
    OutputLineSplitter errors;
    const int status = process.wait([&text](std::string_view chunk) { text.append(chunk); },
                                    [&](std::string_view chunk) {
                                        errors.feed(chunk, [&log](std::string_view line) {
                                            if (log)
                                                log(std::string(line));
                                        });
                                    });
    {
        // done changes under the lock the watch tests it with, so the notification cannot fall
        // between its test and its sleep.
        std::lock_guard<std::mutex> lock(waitLock);
        done = true;
    }
    ended.notify_all();
    // The thread refers to process, ended and done on this stack, so it must be over before they
    // go. After the join timedOut can be read without a lock.
    watch.join();
    bool stoppedHere = false;
    {
        // process dies when this method returns, so the pointer is cleared under the lock stop()
        // uses it with.
        std::lock_guard<std::mutex> lock(m_lock);
        m_running = nullptr;
        stoppedHere = m_stopped;
    }
    facts = parseDvdTitleFacts(text);
    // The order matters: a stop and a timeout both end the process with SIGKILL, which the signal
    // case would report as a damaged structure. A stopped reading gives empty facts without a
    // reason, and stopped() tells the caller why. A reason the program printed itself is kept.
    if (stoppedHere) {
        facts = {};
    } else if (timedOut) {
        facts = {};
        facts.unreadable = "reading its structure got nothing from the disc for "
            + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(m_stallLimit).count())
            + " seconds and was stopped";
    } else if (const SignalEnd end = signalEndOfStatus(status); end.kind != SignalEndKind::None) {
        facts = {};
        facts.unreadable = "its structure is damaged (the reader stopped with " + signalName(end.signal) + ")";
    } else if (!facts.known && facts.unreadable.empty()) {
        facts.unreadable = status < 0 ? "its structure cannot be read: " + process.errorText()
                                      : "its structure cannot be read (the reader ended with status "
                + std::to_string(status) + ")";
    }
    return facts;
}

// Meant for another thread than the one blocked in read(), which still does the cleaning up. The
// flag stays set, so a later read() returns empty facts without starting anything.
void DvdFactsReader::stop()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopped = true;
    if (m_running)
        m_running->requestStop({std::string(), SIGKILL, 0});
}

bool DvdFactsReader::stopped()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_stopped;
}

std::vector<std::string> dvdCopyArguments(const DvdCopyRequest &request)
{
    // The places of these words are fixed and the options follow them. For a span from 100 s
    // lasting 20 s, dvdCopyRequestOf gives 99 and 121, or 70 and 121 with sub-pictures; an end of
    // 0 means the title's end.
    std::vector<std::string> args{"HVDVDTitleCopy", "copy", request.device, std::to_string(request.title),
                                  fullSeconds(request.fromSeconds), fullSeconds(request.untilSeconds), request.copyPath};
    for (const int stream : request.announce)
        args.insert(args.end(), {"--announce", std::to_string(stream)});
    if (request.onScreenAt > 0)
        args.insert(args.end(), {"--on-screen-at", fullSeconds(request.onScreenAt)});
    if (request.soundEndToEnd)
        args.insert(args.end(), {"--sound", request.soundUntimed ? "untimed" : "end-to-end"});
    // When both flags are set, silenceAtEnds wins. The sound starts and the silence ahead below
    // are passed only along with a silence maker.
    if (!request.silenceMaker.empty())
        args.insert(args.end(), {request.silenceAtEnds   ? "--fill-silence-ends"
                                 : request.silenceWithin ? "--fill-silence-within"
                                                         : "--fill-silence",
                                 request.silenceMaker});
    for (const DvdSoundStart &start : request.soundStarts)
        if (!request.silenceMaker.empty())
            args.insert(args.end(), {"--sound-start", std::to_string(start.soundId) + ":" + fullSeconds(start.seconds)});
    if (!request.silenceMaker.empty() && request.silenceAheadId >= 0)
        args.insert(args.end(), {"--silence-ahead", std::to_string(request.silenceAheadId) + ":"
                                                        + fullSeconds(request.silenceAheadFirst)});
    if (!request.chaptersPath.empty())
        args.insert(args.end(), {"--chapters", request.chaptersPath});
    return args;
}

// The stage keeps the bare endText pointer, so the string must outlive the stage's run.
StageLine::Stage dvdCopyStage(const std::string &program, const DvdCopyRequest &request, std::string *endText,
                              const std::function<void(const std::string &)> &log)
{
    StageLine::Stage stage;
    stage.name = "HVDVDTitleCopy";
    stage.program = program;
    stage.args = dvdCopyArguments(request);
    stage.writes = request.copyPath;
    stage.stop = {std::string(), SIGTERM, kCopyStopGraceMilliseconds};
    stage.onStdout = [endText](std::string_view chunk) { endText->append(chunk); };
    // Shared, so that copies of the callback go on with the same unfinished line.
    auto errors = std::make_shared<OutputLineSplitter>();
    stage.onStderr = [errors, log](std::string_view chunk) {
        errors->feed(chunk, [&log](std::string_view line) {
            if (log)
                log(std::string(line));
        });
    };
    return stage;
}

// The most telling cause comes first: the reason the program printed, then a signal, then the bare
// status.
std::string dvdCopyFailureWords(int title, const std::string &endText, int status)
{
    const std::string item = "title " + std::to_string(title) + " cannot be read from the DVD: ";
    const DvdCopyEnd end = parseDvdCopyEnd(endText);
    if (!end.done && !end.why.empty())
        return item + end.why;
    if (const SignalEnd signal = signalEndOfStatus(status); signal.kind != SignalEndKind::None)
        return item + "its structure is damaged (the reader stopped with " + signalName(signal.signal) + ")";
    return item + "the reader ended with status " + std::to_string(status);
}
