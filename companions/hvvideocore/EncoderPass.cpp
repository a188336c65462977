#include "EncoderPass.h"

#include "AviSoundRate.h"
#include "MediaFacts.h"

#include "enginekit/FailureWords.h"
#include "enginekit/FFmpegProgress.h"
#include "enginekit/FileText.h"
#include "enginekit/FullDisk.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/OutputCheckLine.h"
#include "enginekit/OutputFolderCheck.h"
#include "enginekit/ProcessIdentity.h"
#include "enginekit/ProgramStreamSoundTimes.h"
#include "enginekit/SignalEnd.h"
#include "enginekit/StageFailure.h"
#include "hvvideocore/MEncoderStatus.h"
#include "hvvideocore/MEncoderWords.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using mencoder_words::joined;

namespace {
// mencoder finishes its file on SIGTERM; what still runs after this long is ended harder.
constexpr int kStopGraceMilliseconds = 600;
// With a finishing (ffmpeg) step after it, the line makes up this share of the pass.
constexpr int kFirstStepPercent = 95;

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

void EncoderPass::log(const std::string &line) const
{
    if (m_hooks.log)
        m_hooks.log("hvvideocore: " + line);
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

// Told before the working files go, and their room with them: a step that failed for want of room
// there names only its working file (a copy of the title set's IFO, a part), or nothing.
void EncoderPass::tellFullTemporaryDisk()
{
    if (!m_temporaryFolder.empty() && diskIsFull(m_temporaryFolder))
        log(fullTemporaryDiskLine(folderOf(m_temporaryFolder)));
}

int EncoderPass::failWithTemporaries(const MEncoderPlan &plan, const std::string &why)
{
    log("pass failed: " + why);
    tellFullTemporaryDisk();
    removeTemporaries(plan);
    return -1;
}

int EncoderPass::run(const std::vector<std::string> &argv, int endpos)
{
    log("pass vector: " + joined(argv));

    const std::string titleCopy = dvdTitleCopyProgram(dvdCompanionLibraryFolder());
    MEncoderEnvironment environment;
    environment.dvdTitle = [this, &titleCopy](const std::string &device, int title, double start,
                                              const std::string &ifoCopy) {
        enginesStart();
        // A sound silent where the span starts is looked for as far as the title goes: the AVI that
        // copies it, which keeps no sound times, places it by where it comes back, and makes a part
        // it does not come back in silent.
        constexpr bool kLookAhead = true;
        return m_facts.read(titleCopy, device, title, start, ifoCopy, [this](const std::string &line) { log(line); },
                            kLookAhead);
    };
    environment.inputFacts = readInputFacts;
    environment.processors = std::thread::hardware_concurrency();
    environment.temporaryPath = [this](const std::string &extension) -> std::string {
        if (m_temporaryFolder.empty() && !makeTemporaryFolder())
            return {};
        return m_temporaryFolder + "/part" + std::to_string(++m_temporaryCount) + extension;
    };
    const MEncoderPlan plan = planMEncoderPass(argv, environment, endpos);
    if (m_facts.stopped()) {
        log("pass stopped");
        removeTemporaries(plan);
        return -1;
    }
    for (const std::string &note : plan.notes)
        log("translated " + note);
    if (!plan.error.empty())
        return failWithTemporaries(plan, plan.error);
    const bool sideBySide = plan.writer == MEncoderWriter::FFmpegBeside;
    const bool ffmpegAfter = plan.writer == MEncoderWriter::FFmpegAfter;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_partSeconds = plan.partSeconds;
        // After engines of its own (a join ffmpeg makes alone has none), the ffmpeg run is the
        // pass's last part.
        m_hasFinishStep = ffmpegAfter && (!plan.mencoder.empty() || !plan.titleRead.copy.copyPath.empty());
    }

    if (plan.output != "/dev/null") {
        if (const std::string problem = outputFolderProblem(plan.output); !problem.empty()) {
            log("pass failed: " + problem);
            removeTemporaries(plan);
            return -1;
        }
    }

    for (const std::string &fifo : {plan.titleRead.copy.copyPath, plan.titleRead.streamPath,
                                    sideBySide ? plan.streamPath : std::string()}) {
        if (!fifo.empty() && ::mkfifo(fifo.c_str(), 0600) != 0)
            return failWithTemporaries(plan, "cannot make the FIFO " + fifo + " (" + std::strerror(errno) + ")");
    }

    int result = runLine(plan);
    // A copied sound the title's part lacks (a cell the disc leaves silent, in a sound no silent
    // frame can be made of) leaves its file without sound: said so, not as ffmpeg's complaint of
    // a temporary file it cannot read.
    if (result == 0 && ffmpegAfter && !plan.titleRead.soundOutput.empty()
        && !readMediaFacts(plan.titleRead.soundOutput).hasAudio) {
        log(soundMapFoundNothingLine(plan.titleRead.soundMap));
        return failWithTemporaries(plan, "the title's part holds none of the sound asked for");
    }
    if (result == 0 && ffmpegAfter) {
        for (const auto &[link, file] : plan.links) {
            if (::symlink(file.c_str(), link.c_str()) != 0)
                return failWithTemporaries(plan, "cannot link " + link + " to a part (" + std::strerror(errno) + ")");
        }
        if (!plan.concatListPath.empty() && !writeFileText(plan.concatListPath, plan.concatList))
            return failWithTemporaries(plan, "cannot write the join list " + plan.concatListPath);
        std::vector<std::string> args = plan.ffmpeg;
        args.insert(args.begin(), kFFmpegPath);
        log("ffmpeg: " + joined(args));
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_finishing = true;
        }
        result = runStep(kFFmpegPath, args, false);
        if (result > 0)
            log("pass failed: " + childEndText("ffmpeg", result));
        if (result == 0 && !plan.soundStartFrom.empty()) {
            if (const std::string why = copyAviSoundStart(plan.soundStartFrom, plan.output); !why.empty())
                return failWithTemporaries(plan, "the sound's start cannot be set in " + plan.output + ": " + why);
        }
    }
    if (result > 0)
        tellFullTemporaryDisk();
    removeTemporaries(plan);
    if (result == -2) {
        log("pass stopped");
        return -1;
    }
    if (result != 0)
        return -1;

    // An AVI mencoder wrote with a DVD title's sound copied into it gets its sound's true rate.
    if (plan.copiedSoundBytesPerSecond > 0 && plan.writer == MEncoderWriter::MEncoder) {
        if (const std::string why = setAviSoundByteRate(plan.output, plan.copiedSoundBytesPerSecond); !why.empty()) {
            log("pass failed: the sound's rate cannot be set in " + plan.output + ": " + why);
            return -1;
        }
    }

    // A program stream ffmpeg wrote is read with its sound times right only once mended.
    if (plan.writer != MEncoderWriter::MEncoder) {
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
        std::string writer = plan.writer == MEncoderWriter::MEncoder ? "mencoder" : "ffmpeg";
        if (!plan.titleRead.ac3Frames.empty())
            writer = nameOf(dvdTitleCopyProgram(dvdCompanionLibraryFolder()));
        log(outputCheckLine(writer, outputProblemSentence(problem)));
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

StageLine::Stage EncoderPass::engineStage(const std::string &name, const std::string &program,
                                          std::vector<std::string> args, ProgressSource progress, StageWords *words)
{
    StageLine::Stage stage;
    stage.name = name;
    stage.program = program;
    args.insert(args.begin(), program);
    stage.args = std::move(args);
    stage.stop = {std::string(), SIGTERM, kStopGraceMilliseconds};
    const auto message = [this, words](std::string_view line) {
        keepEngineLine(words->lines, line);
        if (m_hooks.log)
            m_hooks.log(std::string(line));
    };
    if (progress == ProgressSource::MEncoder) {
        auto out = std::make_shared<MEncoderOutputReader>(), err = std::make_shared<MEncoderOutputReader>();
        for (const auto &reader : {out, err}) {
            reader->onStatus = [this](const MEncoderStatus &s) {
                onStatus(s.seconds, s.frames, s.percent, s.fps, ProgressSource::MEncoder);
            };
            reader->onMessage = message;
        }
        stage.onStdout = [out](std::string_view chunk) { out->feed(chunk); };
        stage.onStderr = [err](std::string_view chunk) { err->feed(chunk); };
        return stage;
    }
    auto lines = std::make_shared<OutputLineSplitter>();
    auto figures = std::make_shared<FFmpegProgress>();
    words->figures = figures;
    auto errors = std::make_shared<OutputLineSplitter>();
    stage.onStdout = [this, lines, figures, progress](std::string_view chunk) {
        lines->feed(chunk, [&](std::string_view line) {
            figures->feedLine(line);
            if (progress == ProgressSource::FFmpeg && line.rfind("progress=", 0) == 0)
                onStatus(figures->secondsDone(), long(figures->framesDone()), 0, figures->framesPerSecond(),
                         ProgressSource::FFmpeg);
            if (progress == ProgressSource::TitleReader && line.rfind("progress=", 0) == 0) {
                std::lock_guard<std::mutex> lock(m_lock);
                m_readerFrames = long(figures->framesDone());
            }
        });
    };
    stage.onStderr = [errors, message](std::string_view chunk) { errors->feed(chunk, message); };
    return stage;
}

int EncoderPass::runLine(const MEncoderPlan &plan)
{
    std::vector<StageLine::Stage> stages;
    // Each stage's words, by its place in the line (held apart: the stages run on threads of their
    // own and write their words as they come).
    std::vector<std::unique_ptr<StageWords>> words;
    const auto add = [&](StageLine::Stage stage, std::unique_ptr<StageWords> said) {
        stages.push_back(std::move(stage));
        words.push_back(std::move(said));
    };
    const MEncoderTitleRead &title = plan.titleRead;
    const bool sideBySide = plan.writer == MEncoderWriter::FFmpegBeside;
    if (!title.copy.copyPath.empty()) {
        const std::string copyProgram = dvdTitleCopyProgram(dvdCompanionLibraryFolder());
        auto said = std::make_unique<StageWords>(StageKind::TitleCopy);
        DvdCopyRequest request = title.copy;
        if (title.fillsSoundGaps)
            request.silenceMaker = kFFmpegPath;
        StageLine::Stage copy = dvdCopyStage(copyProgram, request, &said->copyEnd,
                                             [this](const std::string &line) { log(line); });
        log("the title's copy: " + joined(copy.args));
        add(std::move(copy), std::move(said));
        said = std::make_unique<StageWords>(StageKind::TitleReader);
        // ffmpeg writing the output itself: its progress is the pass's.
        const ProgressSource progress =
            plan.writer == MEncoderWriter::TitleReader ? ProgressSource::FFmpeg : ProgressSource::TitleReader;
        {
            // mencoder counts one picture more than it wrote (its last status line counts the end
            // of its input); every picture the reader hands it is written once (-noskip).
            std::lock_guard<std::mutex> lock(m_lock);
            m_readerFrames = -1;
            m_framesCappedByReader = mencoderOptionValue(plan.mencoder, "-ofps").empty();
        }
        // The title's AC-3 frames are read from the copy by the copy program (its progress as
        // ffmpeg's), ffmpeg making its silent frames.
        std::vector<std::string> frameWords = title.ac3Frames;
        if (!frameWords.empty())
            frameWords.emplace_back(kFFmpegPath);
        StageLine::Stage reader = frameWords.empty()
            ? engineStage("ffmpeg", kFFmpegPath, title.ffmpeg, progress, said.get())
            : engineStage(nameOf(copyProgram), copyProgram, frameWords, progress, said.get());
        reader.writes = title.streamPath;
        log(frameWords.empty() ? "ffmpeg, reading the title's copy: " + joined(reader.args)
                               : "the title's AC-3 frames: " + joined(reader.args));
        add(std::move(reader), std::move(said));
    }
    if (!plan.mencoder.empty()) {
        auto said = std::make_unique<StageWords>(StageKind::MEncoder);
        StageLine::Stage mencoder = engineStage("mencoder", kMEncoderPath, plan.mencoder, ProgressSource::MEncoder,
                                                said.get());
        if (sideBySide)
            mencoder.writes = plan.streamPath;
        log("mencoder: " + joined(mencoder.args));
        add(std::move(mencoder), std::move(said));
    }
    if (sideBySide) {
        auto said = std::make_unique<StageWords>(StageKind::FFmpegBeside);
        // Beside mencoder, ffmpeg only follows it: its figures are mencoder's again.
        StageLine::Stage ffmpeg = engineStage("ffmpeg", kFFmpegPath, plan.ffmpeg, ProgressSource::None, said.get());
        log("ffmpeg, reading beside it: " + joined(ffmpeg.args));
        add(std::move(ffmpeg), std::move(said));
    }
    if (stages.empty())
        return 0;
    if (isStopped())
        return -2;

    enginesStart();
    const int outcome = m_line.run(stages);
    const std::vector<StageLine::End> &ends = m_line.ends();
    // Which engine's end set the others' in motion, for whoever reads the log after a failure: one
    // that failed, or one that ended well while another it read from was cut short (an engine
    // ending before its input's end, which the check of the output then tells). One the line
    // ended that was ending by itself anyway says nothing.
    const bool cutShort = std::any_of(ends.begin(), ends.end(),
                                      [](const StageLine::End &end) { return end.endedByLine && end.status != 0; });
    if (m_line.endedOthers() >= 0 && outcome != StageLine::Stopped && (outcome != StageLine::Done || cutShort))
        log(stages[std::size_t(m_line.endedOthers())].name + " ended first");
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!ends[i].startError.empty())
            log("pass failed: " + ends[i].startError);
        else if (ends[i].endedByLine && int(i) != outcome && ends[i].status != 0 && outcome != StageLine::Stopped)
            log(stages[i].name + " was ended: what it read or wrote was no longer wanted");
    }
    if (outcome == StageLine::Stopped || isStopped())
        return -2;
    if (outcome == StageLine::Done)
        return 0;
    const std::size_t failed = std::size_t(outcome);
    logStageFailure(stages[failed].name, ends[failed].status, *words[failed], plan);
    return ends[failed].status > 0 ? ends[failed].status : 1;
}

void EncoderPass::logStageFailure(const std::string &engine, int status, const StageWords &words,
                                  const MEncoderPlan &plan)
{
    const MEncoderTitleRead &title = plan.titleRead;
    if (words.kind == StageKind::TitleCopy) {
        log("pass failed: " + dvdCopyFailureWords(title.copy.title, words.copyEnd, status));
        return;
    }
    // The FIFOs lie in the pass's working folder, which the user never sees: each is named as what
    // flows through it. An engine run in that folder may name one without the folder: that name
    // is shown as the output's own, which the program then gives as the user knows it.
    const std::string titleWords = "title " + std::to_string(title.copy.title) + " of the DVD";
    std::vector<std::pair<std::string, std::string>> shownAs;
    const auto show = [&shownAs](const std::string &path, const std::string &shown) {
        if (path.empty())
            return;
        shownAs.emplace_back(path, shown);
        shownAs.emplace_back(nameOf(path), shown);
    };
    show(title.copy.copyPath, titleWords);
    if (words.kind == StageKind::MEncoder) {
        show(title.streamPath, titleWords);
        if (plan.writer == MEncoderWriter::FFmpegBeside) {
            shownAs.emplace_back(plan.streamPath, plan.output);
            shownAs.emplace_back(nameOf(plan.streamPath), nameOf(plan.output));
        }
    } else {
        show(title.streamPath, "the stream for mencoder");
        show(plan.streamPath, "the stream from mencoder");
    }
    log("pass failed: " + stageFailureLine(engine, status, words.lines, shownAs));
}

bool EncoderPass::isStopped() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_stopped;
}

// Runs one engine to its end: its exit status, -2 when stopped, -1 when it could not start or its
// end could not be read (both logged here with their reason, so callers log only a status).
int EncoderPass::runStep(const std::string &program, const std::vector<std::string> &args, bool mencoderOutput,
                         std::vector<std::string> *lastLines)
{
    const auto keep = [lastLines](std::string_view line) {
        if (lastLines)
            keepEngineLine(*lastLines, line);
    };
    EngineProcess process;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopped)
            return -2;
        if (!process.start(program, args)) {
            log("pass failed: " + process.errorText());
            keep(process.errorText());
            return -1;
        }
        m_processes.push_back(&process);
    }
    enginesStart();

    const auto message = [this, &keep](std::string_view line) {
        keep(line);
        if (m_hooks.log)
            m_hooks.log(std::string(line));
    };
    MEncoderOutputReader out, err;
    FFmpegProgress ffmpegProgress;
    OutputLineSplitter ffmpegLines, ffmpegErrors;
    for (MEncoderOutputReader *reader : {&out, &err}) {
        reader->onStatus = [this](const MEncoderStatus &s) {
            onStatus(s.seconds, s.frames, s.percent, s.fps, ProgressSource::MEncoder);
        };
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
                onStatus(ffmpegProgress.secondsDone(), 0, 0, ffmpegProgress.framesPerSecond(), ProgressSource::FFmpeg);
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
        log("pass failed: " + process.errorText());
    }
    if (!process.groupLeftText().empty())
        log(process.groupLeftText());

    std::lock_guard<std::mutex> lock(m_lock);
    m_processes.erase(std::remove(m_processes.begin(), m_processes.end(), &process), m_processes.end());
    return m_stopped ? -2 : status;
}

void EncoderPass::onStatus(double seconds, long frames, int percent, double fps, ProgressSource source)
{
    std::lock_guard<std::mutex> lock(m_lock);
    MEncoderStatus status;
    status.seconds = seconds;
    status.frames = frames;
    status.percent = percent;
    status.fps = fps;
    int part = percentOfPart(status, m_partSeconds);
    if (!m_hasFinishStep) {
        // One engine writes the output: its figures are the pass's.
    } else if (!m_finishing) {
        part = part * kFirstStepPercent / 100;
    } else {
        part = kFirstStepPercent + part * (100 - kFirstStepPercent) / 100;
    }
    if (source == ProgressSource::MEncoder) {
        long shown = frames;
        if (m_framesCappedByReader && m_readerFrames >= 0)
            shown = std::min(shown, m_readerFrames);
        m_progress.frame = std::max(m_progress.frame, int(shown));
    } else if (source == ProgressSource::FFmpeg && !m_finishing && frames > 0) {
        // ffmpeg writing the output itself (the main title backup): its pictures are the pass's.
        m_progress.frame = std::max(m_progress.frame, int(frames));
    }
    // The finishing step starts again from 0 s: the time shown is the line's converted part,
    // which never goes back.
    if (!m_finishing)
        m_progress.seconds = int(seconds);
    m_progress.speed = int(fps);
    m_progress.percent = std::max(m_progress.percent, std::min(part, 99));
}

void EncoderPass::enginesStart()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_startedSent)
            return;
        m_startedSent = true;
    }
    // Outside the lock: the receiver may ask for progress or stop the pass.
    if (m_hooks.started)
        m_hooks.started();
}

void EncoderPass::stop()
{
    m_facts.stop();
    m_line.stop();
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
