#pragma once

#include "enginekit/EngineProcess.h"
#include "hvvideocore/MEncoderTranslation.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// One conversion pass of the MEncoder library: the builder's vector translated for the engines
// installed here, mencoder run as a child process (then ffmpeg, or ffmpeg beside it, where the
// translation needs it), progress read from their output, and the output checked before the pass
// counts as done.
class EncoderPass
{
public:
    struct Hooks
    {
        std::function<void(const std::string &)> log;   // one line, no line break
        std::function<void()> started;                   // output has started (once)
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
    // One engine of a side-by-side pass: its end and its last lines (as it wrote them,
    // oldest first).
    struct SideStep
    {
        const char *name;
        const char *program;
        int status = -1;
        std::vector<std::string> lines;
    };

    // lastLines, when given, keeps the engine's last lines (and why it could not run).
    int runStep(const std::string &program, const std::vector<std::string> &args, bool mencoderOutput,
                std::vector<std::string> *lastLines = nullptr);
    // Copies a trim's part of its title from the disc and cuts the trim from it (trim.cutPath);
    // false when it could not (logged) or the pass was stopped.
    bool cutTrim(const MEncoderPlan &plan);
    bool isStopped() const;
    // mencoder and ffmpeg at once, joined by the plan's FIFO: as the one that ended first says.
    int runSideBySide(const MEncoderPlan &plan, const std::vector<std::string> &mencoderArgs,
                      const std::vector<std::string> &ffmpegArgs);
    // Notes that step has ended; when it is the first of the two, and not mencoder that ended well
    // (which leaves ffmpeg to read its stream to the end), the other is ended at once.
    void endSideStep(SideStep &step, SideStep &other, SideStep *&first);
    // Logs the words of step, which failed first, as the pass's account of its failure.
    void logFirstFailure(const SideStep &step, const MEncoderPlan &plan);
    // The same with each working name (a path, or its bare name) shown as its pair's second.
    void logFailureShowing(const SideStep &step, const std::vector<std::pair<std::string, std::string>> &shownAs);
    void onStatus(double seconds, long frames, int percent, double fps, bool mencoderOutput);
    bool makeTemporaryFolder();
    void removeTemporaryFolder();
    void removeTemporaries(const MEncoderPlan &plan);

    Hooks m_hooks;
    mutable std::mutex m_lock;
    std::vector<EngineProcess *> m_processes;   // the running steps, under m_lock
    bool m_stopped = false;
    bool m_sideEnding = false;   // one engine of a side-by-side pass ended: the other is not started
    bool m_startedSent = false;
    Progress m_progress;
    double m_partSeconds = 0;
    bool m_hasFinishStep = false;
    bool m_trimmed = false;   // the pass starts with a trim's cut
    bool m_cutting = false;   // ... which is running
    bool m_sideBySide = false;   // ffmpeg runs beside mencoder: mencoder's progress is the pass's
    std::string m_temporaryFolder;
    int m_temporaryCount = 0;
};
