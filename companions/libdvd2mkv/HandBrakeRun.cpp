/*
 * Runs HandBrakeCLI once and turns its end into the pass's status. runHandBrake starts the
 * process, feeds both its output streams through line splitters and JSON readers into one
 * HandBrakeProgress, and gathers the outcome in a HandBrakeRunEnd. handBrakeRunStatus then judges
 * that outcome, and only there are a failed start or HandBrakeCLI's error lines logged or told.
 */
#include "libdvd2mkv/HandBrakeRun.h"

#include "enginekit/EngineProcess.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/SignalEnd.h"
#include "enginekit/WholeName.h"
#include "libdvd2mkv/BackupChannel.h"
#include "libdvd2mkv/BackupRun.h"
#include "libdvd2mkv/HandBrakeProgress.h"

namespace {
constexpr const char *kHandBrake = "/usr/bin/HandBrakeCLI";

// HandBrakeCLI's failure: its own words, as it wrote them, then the status they ended with.
int handBrakeFailed(const HandBrakeRunEnd &end, const BackupRun &run, const std::string &handBrakeFile,
                    const std::string &copyPath)
{
    for (std::string line : end.errorLines.lines()) {
        // The user knows the output and the title, not the working files HandBrakeCLI was given,
        // so those names are swapped before the line is told.
        replaceWholeName(line, handBrakeFile, run.request.output);
        if (!copyPath.empty())
            replaceWholeName(line, copyPath, run.titleWords());
        dvd2mkv::tell(line);
    }
    if (end.rc < 0 && !end.errorText.empty())
        dvd2mkv::logLine(end.errorText);
    dvd2mkv::logLine(childEndText("HandBrakeCLI", end.rc, "failed")
                     + (end.workDoneError > 0 ? " (job error " + std::to_string(end.workDoneError) + ")" : ""));
    run.folder.tellIfFull();
    // The process can exit with 0 though its job failed: rc 0 with job error 3 returns 3.
    return end.rc != 0 ? end.rc : end.workDoneError;
}
} // namespace

HandBrakeRunEnd runHandBrake(const std::vector<std::string> &words, int handBrakeTitle, BackupRun &run,
                             const std::atomic<bool> &givenUp)
{
    HandBrakeRunEnd end;
    std::vector<std::string> command{"HandBrakeCLI"};
    command.insert(command.end(), words.begin(), words.end());
    EngineProcess process;
    if (!dvd2mkv::startWatched(process, kHandBrake, command, {"TMPDIR=" + run.folder.path()}, &givenUp)) {
        end.errorText = process.errorText();
        return end;
    }
    end.started = true;

    HandBrakeProgress progress(run, handBrakeTitle);
    // Reported before any output arrives, as opening the disc can take long without a word.
    progress.scanStep();
    // HandBrakeCLI logs on standard error; its last lines that tell of a failure are kept for
    // the log and the pass's reason.
    const auto onBlock = [&progress](const QString &name, const QJsonObject &block) { progress.block(name, block); };
    const auto onLine = [&progress](std::string_view line) { progress.line(line); };
    const auto onLogLine = [&](std::string_view line) {
        progress.line(line);
        end.errorLines.feedLine(line);
    };
    // Each stream has its own reader and splitter, since a block spans many lines and a line may
    // span chunks; sharing them would mix the two streams' halves.
    HandBrakeJsonStream outJson(onBlock, onLine), errJson(onBlock, onLogLine);
    OutputLineSplitter outLines, errLines;
    const auto feedErrors = [&errJson](std::string_view l) { errJson.feedLine(l); };
    end.rc = process.wait(
        [&](std::string_view chunk) { outLines.feed(chunk, [&outJson](std::string_view l) { outJson.feedLine(l); }); },
        [&](std::string_view chunk) { errLines.feed(chunk, feedErrors); });
    // Hands on a last error line that ended without a newline, which may be the one that tells why
    // the run failed.
    errLines.finish(feedErrors);
    if (!process.groupLeftText().empty())
        dvd2mkv::logLine(process.groupLeftText());
    end.errorText = process.errorText();
    end.workDoneError = progress.workDoneError();
    end.stopped = dvd2mkv::endWatched(process);
    return end;
}

int handBrakeRunStatus(const HandBrakeRunEnd &end, const BackupRun &run, const std::string &handBrakeFile,
                       const std::string &copyPath)
{
    if (!end.started) {
        dvd2mkv::logLine(end.errorText);
        return -1;
    }
    // Checked before rc, so that a run stopped on purpose is not told as HandBrakeCLI's failure.
    if (end.stopped)
        return dvd2mkv::stoppedStatus();
    // HandBrakeCLI may end well with its file cut short where the disk filled.
    if (end.rc == 0 && end.workDoneError <= 0)
        return run.folder.tellIfFull() ? 1 : 0;
    return handBrakeFailed(end, run, handBrakeFile, copyPath);
}
