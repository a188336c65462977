#pragma once

#include "dvdtitle/DvdTitleCopyRun.h"
#include "enginekit/EngineProcess.h"
#include "enginekit/FFmpegProgress.h"
#include "enginekit/StageLine.h"
#include "hvvideocore/MEncoderTranslation.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One conversion pass of the MEncoder library: the builder's vector translated for the engines
// installed here; the engines that run at once (the title's copy and ffmpeg reading it, mencoder,
// ffmpeg beside it) run as one line (enginekit/StageLine.h), ffmpeg after them where the
// translation needs it; progress read from their output, and the output checked before the pass
// counts as done.
class EncoderPass
{
public:
    struct Hooks
    {
        std::function<void(const std::string &)> log;   // one line, no line break
        std::function<void()> started;                   // its first engine has started (once)
    };
    struct Progress
    {
        int seconds = 0;   // media seconds written in this part
        int speed = 0;     // frames per second of the engine
        int frame = 0;     // frames written
        int percent = 0;   // of the part being converted
    };

    static constexpr const char *kMEncoderPath = "/usr/bin/mencoder";
    static constexpr const char *kFFmpegPath = "/usr/bin/ffmpeg";

    explicit EncoderPass(Hooks hooks);
    ~EncoderPass();

    // Runs the pass to its end: 0 when the output is there and sound, -1 otherwise (every failure
    // has its log line). endpos: seconds of output wanted, 0 for the whole input.
    int run(const std::vector<std::string> &argv, int endpos);

    // Thread-safe: ends the running engine (SIGTERM, then harder after a grace period) and keeps
    // any later step from starting. run() then returns -1.
    void stop();

    Progress progress() const;
    // Seconds of the part this pass converts, 0 while unknown.
    int partSeconds() const;

private:
    // How a stage's output counts: mencoder's status lines, ffmpeg's progress as the pass's own
    // (it writes the output), or words only.
    // TitleReader: ffmpeg handing a DVD title to mencoder, whose pictures it counts.
    enum class ProgressSource { MEncoder, FFmpeg, TitleReader, None };
    // What an engine of the line does in the pass.
    enum class StageKind { TitleCopy, TitleReader, MEncoder, FFmpegBeside };
    // The words one engine of the line wrote, as kept for its account of a failure.
    struct StageWords
    {
        explicit StageWords(StageKind of)
            : kind(of)
        {
        }
        StageKind kind;
        std::vector<std::string> lines;
        std::string copyEnd;   // the title's copy: what it said of its end
        std::shared_ptr<FFmpegProgress> figures;   // an ffmpeg's progress figures
    };

    // lastLines, when given, keeps the engine's last lines (and why it could not run).
    int runStep(const std::string &program, const std::vector<std::string> &args, bool mencoderOutput,
                std::vector<std::string> *lastLines = nullptr);
    // The stage that runs program, its output read as progress says.
    StageLine::Stage engineStage(const std::string &name, const std::string &program, std::vector<std::string> args,
                                 ProgressSource progress, StageWords *words);
    // The engines of the plan that run at once; 0 when they all did their part.
    int runLine(const MEncoderPlan &plan);
    // Logs why the line's engine (its name) failed, in its words, each working name shown as its
    // pair's second.
    void logStageFailure(const std::string &engine, int status, const StageWords &words, const MEncoderPlan &plan);
    bool isStopped() const;
    void onStatus(double seconds, long frames, int percent, double fps, ProgressSource source);
    // An engine of the pass starts now: the pass is told as started, once (the window shows the
    // item running, and its Stop, from then on, however long the engines take to write).
    void enginesStart();
    bool makeTemporaryFolder();
    void removeTemporaryFolder();
    void removeTemporaries(const MEncoderPlan &plan);
    // Logs the line that names the temporary folder's disk when it is full.
    void tellFullTemporaryDisk();
    // A step of the pass that works in the temporary folder failed for why: logged (with a full
    // temporary disk), the working files removed; -1.
    int failWithTemporaries(const MEncoderPlan &plan, const std::string &why);
    void log(const std::string &line) const;

    Hooks m_hooks;
    mutable std::mutex m_lock;
    std::vector<EngineProcess *> m_processes;   // the running sequential steps, under m_lock
    StageLine m_line;
    DvdFactsReader m_facts;
    bool m_stopped = false;
    bool m_startedSent = false;
    Progress m_progress;
    double m_partSeconds = 0;
    long m_readerFrames = -1;              // pictures the title's reader has handed on, -1: none yet
    bool m_framesCappedByReader = false;   // mencoder writes each of them once
    bool m_hasFinishStep = false;   // ffmpeg runs after the line and finishes the output
    bool m_finishing = false;       // ... and runs now
    std::string m_temporaryFolder;
    int m_temporaryCount = 0;
};
