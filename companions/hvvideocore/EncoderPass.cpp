#include "EncoderPass.h"

#include "DvdTitleReader.h"
#include "DvdTrimReader.h"
#include "MediaFacts.h"

#include "enginekit/FailureWords.h"
#include "enginekit/FFmpegProgress.h"
#include "enginekit/FileText.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/OutputCheckLine.h"
#include "enginekit/ProcessIdentity.h"
#include "enginekit/ProgramStreamSoundTimes.h"
#include "enginekit/SignalEnd.h"
#include "enginekit/WholeName.h"
#include "dvdtrim/FifoRelease.h"
#include "hvvideocore/MEncoderStatus.h"
#include "hvvideocore/MEncoderWords.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

using mencoder_words::joined;

namespace {
// mencoder finishes its file on SIGTERM; what still runs after this long is ended harder.
constexpr int kStopGraceMilliseconds = 600;
// With a second (ffmpeg) step the mencoder run makes up this share of the pass.
constexpr int kFirstStepPercent = 95;
// A trim's cut makes up this share of the pass; the steps that read it, the rest.
constexpr int kTrimCutPercent = 30;
// The last lines of an engine kept for its account of a failure.
constexpr size_t kKeptLines = 24;

std::string nameOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

EncoderPass::EncoderPass(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

EncoderPass::~EncoderPass()
{
    removeTemporaryFolder();
}

bool EncoderPass::makeTemporaryFolder()
{
    // Marked, so that the program's next start removes it when this run is killed.
    m_temporaryFolder = ProcessIdentity::makeMarkedTemporaryFolder("hvvideocore");
    return !m_temporaryFolder.empty();
}

// The folder is the pass's own: it goes whole, with whatever an engine left in it.
void EncoderPass::removeTemporaryFolder()
{
    if (m_temporaryFolder.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(m_temporaryFolder, error);
    m_temporaryFolder.clear();
}

void EncoderPass::removeTemporaries(const MEncoderPlan &plan)
{
    for (const std::string &path : plan.temporaries)
        ::unlink(path.c_str());
    removeTemporaryFolder();
}

int EncoderPass::run(const std::vector<std::string> &argv, int endpos)
{
    const auto log = [this](const std::string &line) {
        if (m_hooks.log)
            m_hooks.log("hvvideocore: " + line);
    };
    log("pass vector: " + joined(argv));

    MEncoderEnvironment environment;
    environment.dvdTitle = [&log](const std::string &device, int title) { return readDvdTitle(device, title, log); };
    environment.inputFacts = readInputFacts;
    environment.processors = std::thread::hardware_concurrency();
    environment.temporaryPath = [this](const std::string &extension) -> std::string {
        if (m_temporaryFolder.empty() && !makeTemporaryFolder())
            return {};
        return m_temporaryFolder + "/part" + std::to_string(++m_temporaryCount) + extension;
    };
    const MEncoderPlan plan = planMEncoderPass(argv, environment, endpos);
    for (const std::string &note : plan.notes)
        log("translated " + note);
    if (!plan.error.empty()) {
        log("pass failed: " + plan.error);
        removeTemporaries(plan);
        return -1;
    }
    const bool sideBySide = !plan.streamPath.empty() && !plan.mencoder.empty() && !plan.ffmpeg.empty();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_partSeconds = plan.partSeconds;
        m_sideBySide = sideBySide;
        m_hasFinishStep = !sideBySide && !plan.mencoder.empty() && !plan.ffmpeg.empty();
        m_trimmed = !plan.trim.cutPath.empty();
    }

    if (plan.output != "/dev/null") {
        const std::string folder = folderOf(plan.output);
        struct stat info {};
        const char *why = nullptr;
        if (::stat(folder.c_str(), &info) != 0)
            why = std::strerror(errno);
        else if (!S_ISDIR(info.st_mode))
            why = "not a folder";
        else if (::access(folder.c_str(), W_OK) != 0)
            why = std::strerror(errno);
        if (why) {
            log("pass failed: the output folder " + folder + " cannot be written (" + why + ")");
            removeTemporaries(plan);
            return -1;
        }
    }

    if (!plan.trim.cutPath.empty() && !cutTrim(plan)) {
        removeTemporaries(plan);
        return -1;
    }

    int result = 0;
    if (sideBySide) {
        std::vector<std::string> mencoderArgs = plan.mencoder;
        mencoderArgs.insert(mencoderArgs.begin(), kMEncoderPath);
        std::vector<std::string> ffmpegArgs = plan.ffmpeg;
        ffmpegArgs.insert(ffmpegArgs.begin(), kFFmpegPath);
        if (::mkfifo(plan.streamPath.c_str(), 0600) != 0) {
            log("pass failed: cannot make the FIFO " + plan.streamPath + " (" + std::strerror(errno) + ")");
            removeTemporaries(plan);
            return -1;
        }
        log("mencoder: " + joined(mencoderArgs));
        log("ffmpeg, reading beside it: " + joined(ffmpegArgs));
        result = runSideBySide(plan, mencoderArgs, ffmpegArgs);
    } else if (!plan.mencoder.empty()) {
        std::vector<std::string> args = plan.mencoder;
        args.insert(args.begin(), kMEncoderPath);   // the builder's program word "encoder"
        log("mencoder: " + joined(args));
        result = runStep(kMEncoderPath, args, true);
        if (result > 0)
            log("pass failed: " + childEndText("mencoder", result));
    }
    if (result == 0 && !sideBySide && !plan.ffmpeg.empty()) {
        for (const auto &[link, file] : plan.links) {
            if (::symlink(file.c_str(), link.c_str()) != 0) {
                log("pass failed: cannot link " + link + " to a part (" + std::strerror(errno) + ")");
                removeTemporaries(plan);
                return -1;
            }
        }
        if (!plan.concatListPath.empty()) {
            if (!writeFileText(plan.concatListPath, plan.concatList)) {
                log("pass failed: cannot write the join list " + plan.concatListPath);
                removeTemporaries(plan);
                return -1;
            }
        }
        std::vector<std::string> args = plan.ffmpeg;
        args.insert(args.begin(), kFFmpegPath);
        log("ffmpeg: " + joined(args));
        result = runStep(kFFmpegPath, args, false);
        if (result > 0)
            log("pass failed: " + childEndText("ffmpeg", result));
    }
    removeTemporaries(plan);
    if (result == -2) {
        log("pass stopped");
        return -1;
    }
    if (result != 0)
        return -1;

    // A program stream ffmpeg wrote is read with its sound times right only once mended.
    if (!plan.ffmpeg.empty() && plan.ffmpeg.back() == plan.output) {
        const SoundTimesMend mend = mendProgramStreamSoundTimes(plan.output);
        if (!mend.failure.empty()) {
            log("pass failed: " + mend.failure);
            return -1;
        }
        if (const std::string note = soundTimesMendNote(mend, plan.output); !note.empty())
            log(note);
    }

    // Told as an output check's finding: the program reads it back and gives it in the user's words.
    const OutputProblem problem = checkPassOutput(plan);
    if (problem.found()) {
        log(outputCheckLine(plan.ffmpeg.empty() ? "mencoder" : "ffmpeg", outputProblemSentence(problem)));
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_progress.percent = 100;
        if (m_partSeconds > 0)
            m_progress.seconds = int(m_partSeconds);
    }
    log("pass done: " + plan.output);
    return 0;
}

bool EncoderPass::cutTrim(const MEncoderPlan &plan)
{
    const MEncoderDvdTrim &trim = plan.trim;
    const auto log = [this](const std::string &line) {
        if (m_hooks.log)
            m_hooks.log("hvvideocore: " + line);
    };
    const std::string titleWords = "the trim of title " + std::to_string(trim.title);
    const double end = trim.seconds > 0 ? trim.startSeconds + trim.seconds : 0;
    // Where the copy starts (and on which presentation time) first: the cut's words need it.
    const DvdTrimCopy start = copyDvdTitleSpan(trim.device, trim.title, trim.startSeconds, end, {}, log);
    if (isStopped()) {
        log("pass stopped");
        return false;
    }
    if (!start.done) {
        log("pass failed: " + titleWords + " cannot be read from the DVD: " + start.failure);
        return false;
    }
    if (!trim.infoPath.empty()) {
        const std::string why = copyDvdTitleSetInfo(trim.device, trim.title, trim.infoPath);
        if (!why.empty()) {
            log("pass failed: the subtitles' colours of " + titleWords + " cannot be read from the DVD: " + why);
            return false;
        }
    }
    log("trim: the title's data copied from " + mencoder_words::decimalWord(start.copyStartSeconds, 3) + " s on");
    std::vector<std::string> args = dvdTrimCutArgs(trim, start.copyStartSeconds, start.copyStartTime);
    args.insert(args.begin(), kFFmpegPath);
    log("ffmpeg, cutting the trim as the copy comes: " + joined(args));

    // The copy goes through a FIFO that ffmpeg reads as it is written: no copy of a long trim
    // waits on the disk, and ffmpeg's progress is the copy's. Nothing holds it open beside them:
    // the copying child would inherit that, and wait on itself for a reader.
    if (::mkfifo(trim.copyPath.c_str(), 0600) != 0) {
        log("pass failed: cannot make the FIFO " + trim.copyPath + " (" + std::strerror(errno) + ")");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_cutting = true;
    }
    SideStep cut{"ffmpeg", kFFmpegPath, -1, {}};
    const DvdTrimCopy copy = copyDvdTitleSpanToCut(
        [&] { cut.status = runStep(kFFmpegPath, args, false, &cut.lines); }, trim.device, trim.title,
        trim.startSeconds, end, trim.copyPath, log);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_cutting = false;
    }
    if (cut.status == -2 || isStopped()) {
        log("pass stopped");
        return false;
    }
    if (cut.status != 0) {
        // The copy and the cut are working files the user never sees: the copy is the title's
        // data, the cut what the pass's output is made from.
        logFailureShowing(cut, {{trim.copyPath, titleWords},
                                {nameOf(trim.copyPath), titleWords},
                                {trim.cutPath, plan.output},
                                {nameOf(trim.cutPath), nameOf(plan.output)}});
        return false;
    }
    if (!copy.holdsTheTrim()) {
        log("pass failed: " + titleWords + " cannot be read from the DVD: " + copy.failure);
        return false;
    }
    if (copy.toTitleEnd)
        log("trim: the copy reached the title's end");
    return true;
}

bool EncoderPass::isStopped() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_stopped;
}

int EncoderPass::runSideBySide(const MEncoderPlan &plan, const std::vector<std::string> &mencoderArgs,
                               const std::vector<std::string> &ffmpegArgs)
{
    FifoHold hold(plan.streamPath);
    if (!hold.isHeld()) {
        if (m_hooks.log)
            m_hooks.log("hvvideocore: pass failed: cannot open the FIFO " + plan.streamPath + " (" + std::strerror(errno)
                        + ")");
        return -1;
    }
    SideStep ffmpeg{"ffmpeg", kFFmpegPath, -1, {}}, mencoder{"mencoder", kMEncoderPath, -1, {}};
    SideStep *first = nullptr;
    EngineEnd ffmpegEnd, mencoderEnd;
    // Each end is noted before the FIFO is let go: until then the other engine cannot end for it.
    // mencoder's end lets ffmpeg read to the end of what it wrote; ffmpeg's leaves mencoder no
    // reader.
    std::thread reader([&] {
        ffmpeg.status = runStep(kFFmpegPath, ffmpegArgs, false, &ffmpeg.lines);
        ffmpegEnd.set();
        endSideStep(ffmpeg, mencoder, first);
        hold.release();
        releaseUntil(plan.streamPath, O_RDONLY, mencoderEnd);
    });
    mencoder.status = runStep(kMEncoderPath, mencoderArgs, true, &mencoder.lines);
    mencoderEnd.set();
    endSideStep(mencoder, ffmpeg, first);
    hold.endWriting();
    releaseUntil(plan.streamPath, O_WRONLY, ffmpegEnd);
    reader.join();
    hold.release();

    if (mencoder.status == -2 || ffmpeg.status == -2)
        return -2;
    if (first == &mencoder && mencoder.status == 0) {
        if (ffmpeg.status != 0)
            logFirstFailure(ffmpeg, plan);
        return ffmpeg.status;
    }
    if (first->status == 0) {
        // ffmpeg ended of itself before mencoder had written all: what it wrote is the output.
        if (m_hooks.log)
            m_hooks.log("hvvideocore: ffmpeg ended before mencoder had written all; its output is checked");
        return 0;
    }
    logFirstFailure(*first, plan);
    return first->status;
}

void EncoderPass::endSideStep(SideStep &step, SideStep &other, SideStep *&first)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (first)
            return;
        first = &step;
        // A stop ends both already; mencoder that ended well leaves ffmpeg to read to the end.
        if (step.status == -2 || (std::string_view(step.name) == "mencoder" && step.status == 0))
            return;
        m_sideEnding = true;
        for (EngineProcess *process : m_processes)
            if (process->program() == other.program)
                process->requestStop({std::string(), SIGTERM, kStopGraceMilliseconds});
    }
    // The other engine's end that follows is the pass's doing, as this line tells: no reason is
    // read from it.
    if (m_hooks.log)
        m_hooks.log(std::string("hvvideocore: ") + step.name + " ended first (" + childEndText(step.name, step.status)
                    + "): " + other.name + " is stopped");
}

void EncoderPass::logFirstFailure(const SideStep &step, const MEncoderPlan &plan)
{
    // The FIFO lies in the pass's working folder, which the user never sees: for mencoder it is
    // the output it writes, for ffmpeg what mencoder hands it.
    // An engine run in that folder may name it without the folder: that name is shown as the
    // output's own, which the program then gives as the user knows it.
    const bool ffmpeg = std::string_view(step.name) == "ffmpeg";
    const std::string shown = ffmpeg ? "the stream from mencoder" : plan.output;
    logFailureShowing(step, {{plan.streamPath, shown}, {nameOf(plan.streamPath), ffmpeg ? shown : nameOf(plan.output)}});
}

void EncoderPass::logFailureShowing(const SideStep &step, const std::vector<std::pair<std::string, std::string>> &shownAs)
{
    // A signal says more than the lines before it; an engine that said nothing is told by its
    // status, and one whose words name no problem has its status beside them.
    std::string words = signalEndLine(step.name, step.status);
    int status = -1;
    if (words.empty()) {
        const EngineAccount account = engineAccount(step.lines);
        words = account.words;
        if (!account.namesProblem && step.status > 0)
            status = step.status;
    }
    if (words.empty()) {
        words = childEndText(step.name, step.status, "failed");
        status = -1;
    }
    for (const auto &[name, shown] : shownAs)
        replaceWholeName(words, name, shown);
    if (m_hooks.log)
        m_hooks.log("hvvideocore: pass failed: " + firstFailureLine(step.name, words, status));
}

// Runs one engine to its end: its exit status, -2 when stopped, -1 when it could not start or its
// end could not be read (both logged here with their reason, so callers log only a status), -3
// when the other engine of a side-by-side pass ended before this one started.
int EncoderPass::runStep(const std::string &program, const std::vector<std::string> &args, bool mencoderOutput,
                         std::vector<std::string> *lastLines)
{
    const auto keep = [lastLines](std::string_view line) {
        if (!lastLines)
            return;
        // As written: whether a library's tag opens a line tells a warning from the engine's word.
        if (plainEngineLine(line).empty())
            return;
        lastLines->push_back(std::string(line));
        if (lastLines->size() > kKeptLines)
            lastLines->erase(lastLines->begin());
    };
    EngineProcess process;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopped)
            return -2;
        if (m_sideEnding)
            return -3;
        if (!process.start(program, args)) {
            if (m_hooks.log)
                m_hooks.log("hvvideocore: pass failed: " + process.errorText());
            keep(process.errorText());
            return -1;
        }
        m_processes.push_back(&process);
    }

    const auto message = [this, &keep](std::string_view line) {
        keep(line);
        if (m_hooks.log)
            m_hooks.log(std::string(line));
    };
    MEncoderOutputReader out, err;
    FFmpegProgress ffmpegProgress;
    OutputLineSplitter ffmpegLines, ffmpegErrors;
    for (MEncoderOutputReader *reader : {&out, &err}) {
        reader->onStatus = [this](const MEncoderStatus &s) { onStatus(s.seconds, s.frames, s.percent, s.fps, true); };
        reader->onMessage = message;
    }
    const auto onStdout = [&](std::string_view chunk) {
        if (mencoderOutput) {
            out.feed(chunk);
            return;
        }
        ffmpegLines.feed(chunk, [&](std::string_view line) {
            ffmpegProgress.feedLine(line);
            if (line.rfind("progress=", 0) == 0)
                onStatus(ffmpegProgress.secondsDone(), 0, 0, ffmpegProgress.framesPerSecond(), false);
        });
    };
    const auto onStderr = [&](std::string_view chunk) {
        if (mencoderOutput)
            err.feed(chunk);
        else
            ffmpegErrors.feed(chunk, message);
    };
    const int status = process.wait(onStdout, onStderr);
    out.finish();
    err.finish();
    ffmpegErrors.finish(message);
    if (status < 0 && !process.errorText().empty()) {
        keep(process.errorText());
        if (m_hooks.log)
            m_hooks.log("hvvideocore: pass failed: " + process.errorText());
    }
    if (!process.groupLeftText().empty() && m_hooks.log)
        m_hooks.log("hvvideocore: " + process.groupLeftText());

    std::lock_guard<std::mutex> lock(m_lock);
    m_processes.erase(std::remove(m_processes.begin(), m_processes.end(), &process), m_processes.end());
    return m_stopped ? -2 : status;
}

void EncoderPass::onStatus(double seconds, long frames, int percent, double fps, bool mencoderOutput)
{
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        MEncoderStatus status;
        status.seconds = seconds;
        status.frames = frames;
        status.percent = percent;
        status.fps = fps;
        int part = percentOfPart(status, m_partSeconds);
        // The steps after a trim's cut share what it leaves.
        const int base = m_trimmed ? kTrimCutPercent : 0;
        if (m_cutting) {
            part = part * kTrimCutPercent / 100;
        } else if (!mencoderOutput && m_sideBySide) {
            // Beside mencoder, ffmpeg only follows it: its figures are mencoder's again.
            return;
        } else if (mencoderOutput) {
            if (m_hasFinishStep)
                part = part * kFirstStepPercent / 100;
            m_progress.frame = int(frames);
        } else if (m_hasFinishStep) {
            part = kFirstStepPercent + part * (100 - kFirstStepPercent) / 100;
        }
        // The finishing step starts again from 0 s, and so does the encoder after a trim's cut: the
        // time shown is the encoder's converted part alone, which never goes back.
        if ((mencoderOutput || !m_hasFinishStep) && !m_cutting)
            m_progress.seconds = int(seconds);
        m_progress.speed = int(fps);
        if (!m_cutting)
            part = base + part * (100 - base) / 100;
        m_progress.percent = std::max(m_progress.percent, std::min(part, 99));
        if (!m_startedSent && (frames > 0 || seconds > 0)) {
            m_startedSent = true;
            announce = true;
        }
    }
    // Outside the lock: the receiver may ask for progress or stop the pass.
    if (announce && m_hooks.started)
        m_hooks.started();
}

void EncoderPass::stop()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopped = true;
    for (EngineProcess *process : m_processes)
        process->requestStop({std::string(), SIGTERM, kStopGraceMilliseconds});
}

EncoderPass::Progress EncoderPass::progress() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_progress;
}

int EncoderPass::partSeconds() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return int(m_partSeconds);
}
