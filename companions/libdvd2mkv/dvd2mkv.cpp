// The Matroska backup companion: runs HandBrakeCLI for the backup builder's vector and reports
// its "--json" progress through the callback the bridge registers, and its own lines (why a job
// failed among them) through the log callback. A whole title that its records tell whole is read
// by HandBrakeCLI from the disc, while its copy is read beside it; any other is read through the
// title's copy, as the other roads read a title (TitleCopyInput.h). Where HandBrakeCLI cannot make
// every sound track as the disc holds it, ffmpeg gives its Matroska file the title's sound from
// the copy, the chapters and the tracks' languages (MatroskaTitleTracks.h).

#include "MediaProbe.h"
#include "dvdtitle/DvdSoundKinds.h"
#include "enginekit/DVD2MKVLibrary.h"
#include "enginekit/EngineFigures.h"
#include "enginekit/EngineProcess.h"
#include "enginekit/FileText.h"
#include "enginekit/FullDisk.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/OutputCheckLine.h"
#include "enginekit/OutputFolderCheck.h"
#include "enginekit/OutputProblem.h"
#include "enginekit/SignalEnd.h"
#include "enginekit/ProcessIdentity.h"
#include "enginekit/StageFailure.h"
#include "enginekit/WholeName.h"
#include "libdvd2mkv/HandBrakeArguments.h"
#include "libdvd2mkv/HandBrakeErrorLines.h"
#include "libdvd2mkv/HandBrakeJsonStream.h"
#include "libdvd2mkv/MatroskaTitleTracks.h"
#include "libdvd2mkv/TitleCopyInput.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {
constexpr const char *kHandBrake = "/usr/bin/HandBrakeCLI";
// The title's copy is HandBrakeCLI's one title.
constexpr int kCopyTitle = 1;
constexpr int kStoppedStatus = 255;

std::mutex lock;
HBInfoCallback infoCallback = nullptr;
HBLogCallback logCallback = nullptr;
EngineProcess *running = nullptr;
TitleCopyReader *copying = nullptr;
std::atomic<bool> stopWanted{false};

// One line for the program's log; on standard error while no one registered a log callback.
void tell(const std::string &line)
{
    HBLogCallback log;
    {
        std::lock_guard<std::mutex> guard(lock);
        log = logCallback;
    }
    if (log)
        log(line.c_str());
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

// What a run that was ended early may have begun to write.
void removeOutput(const std::string &path)
{
    std::error_code error;
    if (!path.empty())
        std::filesystem::remove(path, error);
}

// A line of the companion's own.
void logLine(const std::string &line)
{
    tell("dvd2mkv: " + line);
}

std::string joined(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}

std::string valueAfter(const std::vector<std::string> &a, const std::string &option)
{
    const auto it = std::find(a.begin(), a.end(), option);
    return it != a.end() && it + 1 != a.end() ? *(it + 1) : std::string();
}

// A whole number of seconds (or a title number) at the start of text; 0 when there is none or
// it lies beyond any length.
int wholeNumber(std::string_view text)
{
    long long value = 0;
    return engineWholeNumber(text, (long long)kMostEngineSeconds, value) ? int(value) : 0;
}

int durationValue(const std::string &value)
{
    // "duration:S" is the only trim form the builder writes.
    return value.starts_with("duration:") ? wholeNumber(std::string_view(value).substr(9)) : 0;
}

// "HH:MM:SS" of HandBrakeCLI's scan summary in seconds; -1 when the text is not one.
int clockSeconds(std::string_view text)
{
    long long parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != ':')
                return -1;
            text.remove_prefix(1);
        }
        if (!engineWholeNumber(text, (long long)kMostEngineSeconds, parts[i]))
            return -1;
    }
    return int(engineFigure(double(parts[0]) * 3600 + double(parts[1]) * 60 + double(parts[2]), kMostEngineSeconds));
}

int listLength(const std::string &list)
{
    return list.empty() ? 0 : int(std::count(list.begin(), list.end(), ',')) + 1;
}

// The pass's own temporary folder: HandBrakeCLI makes its "hb.<pid>" folder in $TMPDIR and
// leaves it there, so it is given this one as $TMPDIR, and the folder goes with the pass.
class PassFolder
{
public:
    PassFolder() : m_path(ProcessIdentity::makeMarkedTemporaryFolder("dvd2mkv")) {}
    ~PassFolder()
    {
        std::error_code error;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, error);
    }
    PassFolder(const PassFolder &) = delete;
    PassFolder &operator=(const PassFolder &) = delete;
    const std::string &path() const { return m_path; }
    // Told when a step failed, before the folder goes and its room with it: the title's copy or
    // HandBrakeCLI's file that found no room names only a working file the user never sees.
    // True when it was.
    bool tellIfFull() const
    {
        if (m_path.empty() || !diskIsFull(m_path))
            return false;
        logLine(fullTemporaryDiskLine(std::filesystem::path(m_path).parent_path().string()));
        return true;
    }

private:
    std::string m_path;
};

void report(int state, const HandBrakeWorkState &w, int lengthSeconds)
{
    HBInfoCallback cb;
    {
        std::lock_guard<std::mutex> guard(lock);
        cb = infoCallback;
    }
    if (!cb)
        return;
    const int length = std::max(0, lengthSeconds);
    cb(state, w.pass, float(w.progress), float(w.rate), float(w.rateAvg), w.etaHours, w.etaMinutes, w.etaSeconds,
       length / 3600, length / 60 % 60, length % 60);
}

// The tracks a list of positions ("1,2", from 1) takes of count; with no list, HandBrakeCLI takes
// the first audio track and no subtitle.
std::vector<std::size_t> tracksTaken(const std::string &list, std::size_t count, bool firstWhenNone)
{
    std::vector<int> positions = trackPositions(list);
    if (positions.empty() && firstWhenNone && count > 0)
        positions.push_back(1);
    std::vector<std::size_t> taken;
    for (const int position : positions)
        taken.push_back(position >= 1 && std::size_t(position) <= count ? std::size_t(position) - 1 : count);
    return taken;
}

// Whether HandBrakeCLI makes every sound track of list (the vector's "-a") from the disc as the
// copy keeps it: each one of the title's AC-3 or DTS tracks, which it copies unchanged. It reads
// LPCM late, and drifting, and makes AAC of a disc's MPEG audio: those the copy gives.
bool soundsPassFromDisc(const DvdTitleFacts &facts, const std::string &list)
{
    for (const std::size_t track : tracksTaken(list, facts.audioStreamIds.size(), true)) {
        const DvdSoundKind kind =
            track < facts.audioStreamIds.size() ? dvdSoundKindOf(facts.audioStreamIds[track]) : DvdSoundKind::None;
        if (kind != DvdSoundKind::Ac3 && kind != DvdSoundKind::Dts)
            return false;
    }
    return true;
}

// The place in taken (the tracks "-a" takes) of the sound track shown by default: the vector's
// track number defaultAudio where the list holds it; else the first, as HandBrakeCLI marks them.
std::size_t defaultTrack(const std::vector<std::size_t> &taken, int defaultAudio)
{
    const auto at = std::find(taken.begin(), taken.end(), std::size_t(std::max(defaultAudio, 1) - 1));
    return at != taken.end() ? std::size_t(at - taken.begin()) : 0;
}

// from renamed to to, or copied there where they lie on two file systems; why not when it cannot
// be, to left out.
std::string moveFile(const std::string &from, const std::string &to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error)
        return {};
    error.clear();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
        return {};
    const std::string why = error.message();
    std::filesystem::remove(to, error);
    return why.empty() ? std::string("it cannot be written") : why;
}

// A stream's flags (AV_DISPOSITION_*) as ffmpeg's -disposition takes them: "0" for none.
std::string dispositionWords(int flags)
{
    std::string words;
    for (int bit = 1; bit > 0 && bit <= flags; bit <<= 1)
        if (const char *name = (flags & bit) ? av_disposition_to_string(bit) : nullptr)
            words += (words.empty() ? "" : "+") + std::string(name);
    return words.empty() ? "0" : words;
}

std::string dispositionAt(const std::vector<int> &flags, std::size_t at)
{
    return at < flags.size() ? dispositionWords(flags[at]) : std::string();
}

// ffmpeg copies HandBrakeCLI's file to the output with the title's chapters (of the part
// converted), the languages of the tracks taken and the flags HandBrakeCLI gave them. 0 when done;
// otherwise why is told (a full temporary disk as such).
int putBackChapterAndLanguages(const TitleCopyInput &title, int titleNumber, const std::string &handBrakeOutput,
                               const PassFolder &folder, int startAt, int stopAt, const std::string &audio,
                               int defaultAudio, const std::string &subtitles, const std::string &output)
{
    std::string chaptersFile;
    const std::string chapters = ffmetadataChapters(title.chapterStarts, startAt, stopAt, title.facts.seconds);
    if (!chapters.empty()) {
        chaptersFile = folder.path() + "/chapters.txt";
        if (!writeFileText(chaptersFile, chapters)) {
            if (!folder.tellIfFull())
                logLine("cannot write the chapters into " + chaptersFile);
            return 1;
        }
    }
    const DvdTitleFacts &facts = title.facts;
    MatroskaRemux remux;
    remux.handBrakeFile = handBrakeOutput;
    remux.chaptersFile = chaptersFile;
    remux.titleCopy = title.copyPath;
    remux.copyFrom = facts.cutTime + startAt;
    remux.partFrom = startAt;
    remux.seconds = stopAt;
    MediaProbeResult written;
    std::string unread;
    if (probeMedia(handBrakeOutput, written, unread)) {
        remux.pictureStart = written.videoStartSeconds;
        remux.pictureSeconds = written.durationSeconds;
    }
    if (MediaProbeResult copy; probeMedia(title.copyPath, copy, unread)) {
        remux.copyStartKnown = copy.startKnown;
        remux.copyStartMicroseconds = copy.startMicroseconds;
    }
    // The sound from the copy, each track the disc's by its number in the vector.
    const std::vector<std::size_t> taken = tracksTaken(audio, facts.audioStreamIds.size(), true);
    const std::size_t shown = defaultTrack(taken, defaultAudio);
    for (const std::size_t track : taken) {
        MatroskaRemux::Sound sound;
        if (track < facts.audioStreamIds.size()) {
            sound.language = track < facts.audioLanguages.size() ? facts.audioLanguages[track] : std::string();
            sound.copyId = dvdSoundFFmpegId(facts.audioStreamIds[track]);
            sound.encode = dvdSoundKindOf(facts.audioStreamIds[track]) == DvdSoundKind::Lpcm;
        }
        // The track the vector names shown by default, and no other.
        sound.disposition = remux.sounds.size() == shown ? "default" : "0";
        remux.sounds.push_back(sound);
    }
    for (const std::size_t track : tracksTaken(subtitles, facts.subtitleStreams.size(), false)) {
        remux.subtitleDispositions.push_back(dispositionAt(written.subtitleDispositions,
                                                           remux.subtitleLanguages.size()));
        remux.subtitleLanguages.push_back(track < facts.subtitleLanguages.size() ? facts.subtitleLanguages[track]
                                                                                 : std::string());
    }
    remux.titleSetInfo = title.titleSetInfo;
    remux.paletteWords = ifoPaletteWords(title.titleSetInfo);
    remux.output = output;
    std::vector<std::string> command{"ffmpeg"};
    const std::vector<std::string> words = matroskaRemuxArguments(remux);
    command.insert(command.end(), words.begin(), words.end());
    EngineProcess process;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!process.start(kDvd2MkvFFmpeg, command)) {
            logLine(process.errorText());
            return -1;
        }
        running = &process;
        if (stopWanted.load())
            process.requestStop({"", SIGINT, 5000});
    }
    std::vector<std::string> lines;
    OutputLineSplitter errors;
    const auto keep = [&lines](std::string_view line) { keepEngineLine(lines, line); };
    const int rc = process.wait([](std::string_view) {}, [&](std::string_view chunk) { errors.feed(chunk, keep); });
    errors.finish(keep);
    const bool stopped = process.stopRequested() || stopWanted.load();
    {
        std::lock_guard<std::mutex> guard(lock);
        running = nullptr;
        stopWanted = false;
    }
    if (stopped) {
        logLine("stopped before the end of the backup");
        return kStoppedStatus;
    }
    if (rc != 0) {
        // ffmpeg's own words, naming HandBrakeCLI's file as the backup the user knows, after what
        // it was doing to which title: its words name only its own streams ("output stream 0:1").
        tell(stageFailureLine("ffmpeg", rc, lines, {{handBrakeOutput, output}, {title.copyPath, "title " + std::to_string(titleNumber) + " of the DVD"}},
                              "putting title " + std::to_string(titleNumber) + "'s sound and chapters into the backup"));
        return rc > 0 ? rc : 1;
    }
    return 0;
}

// A run on a thread of its own beside the pass, which the pass may give up: the run is handed a
// flag that says so, and what it returns is had once it ends.
template <typename End>
class ParallelRun
{
public:
    ParallelRun() = default;
    ParallelRun(const ParallelRun &) = delete;
    ParallelRun &operator=(const ParallelRun &) = delete;
    ~ParallelRun()
    {
        giveUp();
        finish();
    }
    void start(std::function<End(const std::atomic<bool> &givenUp)> run)
    {
        m_started = true;
        m_thread = std::thread([this, run = std::move(run)] { m_end = run(m_givenUp); });
    }
    bool started() const { return m_started; }
    void giveUp() { m_givenUp = true; }
    // Waits for the run's end.
    const End &finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_end;
    }

private:
    bool m_started = false;
    std::atomic<bool> m_givenUp{false};
    End m_end;
    std::thread m_thread;
};

// A DVD drive (a block device), which reads one place at a time, not an image or a folder.
bool isDrive(const std::string &device)
{
    struct stat source {};
    return ::stat(device.c_str(), &source) == 0 && S_ISBLK(source.st_mode);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void HBSetInfoCallbackFunc(HBInfoCallback callback)
{
    std::lock_guard<std::mutex> guard(lock);
    infoCallback = callback;
}

extern "C" __attribute__((visibility("default"))) void HBSetLogCallbackFunc(HBLogCallback callback)
{
    std::lock_guard<std::mutex> guard(lock);
    logCallback = callback;
}

extern "C" __attribute__((visibility("default"))) int HBStopJob()
{
    std::lock_guard<std::mutex> guard(lock);
    stopWanted = true;
    if (copying)
        copying->stop();
    // SIGINT lets HandBrakeCLI close the file properly; SIGTERM can leave it unplayable.
    if (running)
        running->requestStop({"", SIGINT, 5000});
    return 0;
}

extern "C" __attribute__((visibility("default"))) int appMain(int argc, char *argv[], int endpos)
{
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i)
        words.emplace_back(argv[i] ? argv[i] : "");
    HandBrakeTranslation t = translateHandBrakeArguments(words, endpos);
    logLine("backup vector: " + joined(words));
    for (const std::string &note : t.notes)
        logLine("backup vector translated: " + note);

    const std::vector<std::string> &a = t.arguments;
    const std::string output = valueAfter(a, "-o");
    const int titleIndex = wholeNumber(valueAfter(a, "-t"));
    const int startAt = durationValue(valueAfter(a, "--start-at"));
    const int stopAt = durationValue(valueAfter(a, "--stop-at"));
    const int audioTracks = listLength(valueAfter(a, "-a"));
    // Told by the thread that runs HandBrakeCLI on the disc too, which gives its length only where
    // none is known: the title's reading, set meanwhile, is never written over.
    std::atomic<int> lengthSeconds{stopAt > 0 ? stopAt : 0};
    const auto lengthIfNotKnown = [&lengthSeconds](int seconds) {
        int none = 0;
        lengthSeconds.compare_exchange_strong(none, seconds);
    };

    // A folder that takes no file is told before the title is read and encoded, which it is in
    // the pass's own folder first.
    if (const std::string problem = outputFolderProblem(output); !problem.empty()) {
        tell(problem);
        return 1;
    }
    const PassFolder folder;
    if (folder.path().empty()) {
        logLine("cannot make a temporary folder for the backup");
        return -1;
    }

    // The title as the other roads read it; a trim's part from the title's start on, so that
    // HandBrakeCLI cuts it at the title's own time.
    TitleCopyReader reader;
    {
        std::lock_guard<std::mutex> guard(lock);
        copying = &reader;
        if (stopWanted.load())
            reader.stop();
    }
    const std::string program = dvdTitleCopyProgram(dvdCompanionLibraryFolder());
    const std::string device = valueAfter(a, "-i");
    const std::string audio = valueAfter(a, "-a");
    // Its start is the first step: the title's facts and copy read the disc before HandBrakeCLI
    // says a word.
    const auto scanStep = [&] { report(HBJobScanning, HandBrakeWorkState(), lengthSeconds); };
    scanStep();

    // One run of HandBrakeCLI with the words given, its figures told through the callbacks.
    struct RunEnd
    {
        bool started = false;
        int rc = -1;
        int workDoneError = -1;
        bool stopped = false;
        HandBrakeErrorLines errorLines;
        std::string errorText;
    };
    const auto runOnce = [&](const std::vector<std::string> &words, int handBrakeTitle, const std::atomic<bool> &given) {
        RunEnd end;
        std::vector<std::string> command{"HandBrakeCLI"};
        command.insert(command.end(), words.begin(), words.end());
        EngineProcess process;
        bool started = false;
        {
            std::lock_guard<std::mutex> guard(lock);
            started = process.start(kHandBrake, command, {}, false, {"TMPDIR=" + folder.path()});
            if (started) {
                running = &process;
                if (stopWanted.load() || given.load())
                    process.requestStop({"", SIGINT, 5000});
            }
        }
        if (!started) {
            end.errorText = process.errorText();
            return end;
        }
        end.started = true;

        int &workDoneError = end.workDoneError;
        // Each step of the work before the encoding is reported too: a long scan writes nothing and
        // moves no figure of the encoding, and would look like an engine that stopped answering.
        HandBrakeScanSteps scanSteps;
        const auto reportScanStep = [&] { report(HBJobScanning, HandBrakeWorkState(), lengthSeconds); };
        // Its start is the first step: HandBrakeCLI opens the disc before it says a word.
        reportScanStep();
        const auto onBlock = [&](const QString &name, const QJsonObject &block) {
            if (name == QLatin1String("JSON Title Set")) {
                const int title = handBrakeTitleSeconds(block, handBrakeTitle);
                if (title > 0)
                    lengthIfNotKnown(std::max(0, title - startAt));
                return;
            }
            if (name != QLatin1String("Progress"))
                return;
            const HandBrakeWorkState w = readHandBrakeProgress(block);
            if (w.state == QLatin1String("SCANNING")) {
                if (scanSteps.isNewStep(w))
                    reportScanStep();
                return;
            }
            if (w.state != QLatin1String("WORKDONE"))
                scanSteps.encodingBegan();
            if (w.state == QLatin1String("WORKING"))
                report(HBJobWorking, w, lengthSeconds);
            else if (w.state == QLatin1String("MUXING"))
                report(HBJobMuxing, w, lengthSeconds);
            else if (w.state == QLatin1String("WORKDONE"))
                workDoneError = w.error;
        };
        // The scan summary on standard error names the title's length: "+ title 2:" then
        // "  + duration: 00:00:10".
        int scannedTitle = 0;
        const auto onLine = [&](std::string_view line) {
            if (scanSteps.isNewLine(line))
                reportScanStep();
            const size_t t = line.find("+ title ");
            if (t != std::string_view::npos && line.ends_with(":")) {
                scannedTitle = wholeNumber(line.substr(t + 8));
                return;
            }
            const size_t d = line.find("+ duration: ");
            const int seconds = d == std::string_view::npos ? -1 : clockSeconds(line.substr(d + 12));
            if (seconds >= 0 && scannedTitle == handBrakeTitle)
                lengthIfNotKnown(std::max(0, seconds - startAt));
        };
        // HandBrakeCLI logs on standard error; its last lines that tell of a failure are kept for
        // the log and the pass's reason.
        HandBrakeErrorLines &errorLines = end.errorLines;
        const auto onLogLine = [&](std::string_view line) {
            onLine(line);
            errorLines.feedLine(line);
        };
        HandBrakeJsonStream outJson(onBlock, onLine), errJson(onBlock, onLogLine);
        OutputLineSplitter outLines, errLines;
        const auto feedErrors = [&](std::string_view l) { errJson.feedLine(l); };
        end.rc = process.wait(
            [&](std::string_view chunk) { outLines.feed(chunk, [&](std::string_view l) { outJson.feedLine(l); }); },
            [&](std::string_view chunk) { errLines.feed(chunk, feedErrors); });
        errLines.finish(feedErrors);
        if (!process.groupLeftText().empty())
            logLine(process.groupLeftText());
        end.errorText = process.errorText();
        end.stopped = process.stopRequested() || stopWanted.load();
        {
            std::lock_guard<std::mutex> guard(lock);
            running = nullptr;
            stopWanted = false;
        }
        return end;
    };


    // HandBrakeCLI's failure: its own words, as it wrote them, naming its file (hbFile) and the
    // title's copy as the user knows them, then the status they ended with.
    const auto handBrakeFailed = [&](const RunEnd &end, const std::string &hbFile, const std::string &copyPath) {
        for (std::string line : end.errorLines.lines()) {
            replaceWholeName(line, hbFile, output);
            if (!copyPath.empty())
                replaceWholeName(line, copyPath, "title " + std::to_string(titleIndex) + " of the DVD");
            tell(line);
        }
        if (end.rc < 0 && !end.errorText.empty())
            logLine(end.errorText);
        logLine(childEndText("HandBrakeCLI", end.rc, "failed")
                + (end.workDoneError > 0 ? " (job error " + std::to_string(end.workDoneError) + ")" : ""));
        folder.tellIfFull();
        return end.rc != 0 ? end.rc : end.workDoneError;
    };
    const auto stoppedLine = [] {
        stopWanted = false;
        logLine("stopped before the end of the backup");
        return kStoppedStatus;
    };
    // How a run of HandBrakeCLI that wrote hbFile ended: 0 when its file is whole; otherwise why is
    // told (outside the lock, which the log channel takes too) and the pass's status returned.
    const auto runStatus = [&](const RunEnd &end, const std::string &hbFile, const std::string &copyPath) {
        if (!end.started) {
            logLine(end.errorText);
            return -1;
        }
        if (end.stopped)
            return stoppedLine();
        // HandBrakeCLI may end well with its file cut short where the disk filled.
        if (end.rc == 0 && end.workDoneError <= 0)
            return folder.tellIfFull() ? 1 : 0;
        return handBrakeFailed(end, hbFile, copyPath);
    };

    // A whole title of a disc image or folder is read by HandBrakeCLI from the disc from the start,
    // while the title's facts and its copy are read beside it: the copy is the title's reading (and
    // the sound HandBrakeCLI cannot copy from a disc), and costs the backup no time of its own. The
    // disc's run is given up, and HandBrakeCLI reads the copy instead, where the facts find the
    // title not straight by its records (dvdtitle/DvdTitleStraight.h) or the copy, reading every
    // pack, finds a restart of the clock or a silence in a sound that a reader of the records alone
    // would get wrong. A trim, and a drive (which two readers at once would keep seeking), are read
    // through the copy alone.
    const bool whole = startAt == 0 && stopAt == 0;
    const std::string discOutput = folder.path() + "/handbrake-disc.mkv";
    ParallelRun<RunEnd> disc;
    if (whole && !isDrive(device))
        disc.start([&, words = handBrakeArgumentsWritingTo(a, discOutput)](const std::atomic<bool> &given) {
            return runOnce(words, titleIndex, given);
        });
    // Given up under the lock, which a run that starts takes: it is stopped, or never starts.
    const auto giveUpDisc = [&] {
        {
            std::lock_guard<std::mutex> guard(lock);
            disc.giveUp();
            if (running)
                running->requestStop({"", SIGINT, 5000});
        }
        disc.finish();
    };

    TitleCopyInput title = reader.readFacts(program, device, titleIndex, folder.path(), logLine);
    bool fromDisc = disc.started() && title.facts.known && !title.stopped && title.facts.straight;
    if (disc.started() && !fromDisc)
        giveUpDisc();
    if (title.facts.known && !title.stopped)
        reader.copy(program, device, titleIndex, stopAt > 0 ? startAt + stopAt + 1 : 0, folder.path(),
                    fromDisc ? std::function<void()>() : std::function<void()>(scanStep), logLine, title);
    {
        std::lock_guard<std::mutex> guard(lock);
        copying = nullptr;
    }
    if (title.stopped || stopWanted.load()) {
        giveUpDisc();
        return stoppedLine();
    }
    if (!title.done) {
        giveUpDisc();
        tell(title.why);
        folder.tellIfFull();
        return 1;
    }
    if (fromDisc && !title.foundNothingNew) {
        giveUpDisc();
        fromDisc = false;
    }
    if (whole && !fromDisc)
        logLine("title " + std::to_string(titleIndex) + " is read through its copy: its records or its sound "
                "do not tell it as the disc holds it");
    // The title's length as its reading found it, whatever its records state.
    if (lengthSeconds == 0 || whole)
        lengthSeconds = std::max(0, int(std::lround(title.facts.seconds)) - startAt);

    std::string handBrakeOutput;
    // HandBrakeCLI's file of the disc is the backup as it stands: every sound track is one it
    // copies from a disc unchanged, with the disc's chapters and languages.
    bool wholeFromDisc = false;
    if (fromDisc) {
        if (const int status = runStatus(disc.finish(), discOutput, {}); status != 0)
            return status;
        handBrakeOutput = discOutput;
        // HandBrakeCLI shows its first sound track by default: where the vector names another,
        // ffmpeg marks it.
        wholeFromDisc = soundsPassFromDisc(title.facts, audio)
            && defaultTrack(tracksTaken(audio, title.facts.audioStreamIds.size(), true), t.defaultAudio) == 0;
    }
    if (handBrakeOutput.empty()) {
        // HandBrakeCLI writes into the pass's folder; the chapters and languages put back, the
        // file goes to the output.
        handBrakeOutput = folder.path() + "/handbrake.mkv";
        const std::vector<std::string> handBrakeWords = handBrakeArgumentsWritingTo(
            handBrakeArgumentsReadingCopy(a, title.copyPath, title.facts.subtitleStreams), handBrakeOutput);
        const std::atomic<bool> neverGivenUp{false};
        if (const int status = runStatus(runOnce(handBrakeWords, kCopyTitle, neverGivenUp), handBrakeOutput,
                                         title.copyPath);
            status != 0)
            return status;
    }
    if (wholeFromDisc) {
        if (const std::string why = moveFile(handBrakeOutput, output); !why.empty()) {
            // A full output disk is the program's to name, as for any output.
            logLine("cannot write the backup " + output + ": " + why);
            return 1;
        }
    } else if (const int status = putBackChapterAndLanguages(title, titleIndex, handBrakeOutput, folder, startAt, stopAt, audio,
                                                             t.defaultAudio, valueAfter(a, "-s"), output);
               status != 0) {
        removeOutput(output);
        return status;
    }
    // A trimmed part is held to its length here. A whole title's length is the one its copy found,
    // which the program measures it against (the copy tells it where the records understate it).
    std::string why;
    if (!outputIsCompleteMedia(output, stopAt > 0 ? stopAt : 0, why)) {
        logLine(outputCheckLine("HandBrakeCLI", why));
        return 1;
    }
    MediaProbeResult probe;
    if (probeMedia(output, probe, why) && (probe.videoStreams < 1 || probe.audioStreams < audioTracks)) {
        logLine(outputCheckLine("HandBrakeCLI",
                                outputProblemSentence({OutputProblemKind::StreamCounts, output,
                                                       {double(probe.videoStreams), double(probe.audioStreams),
                                                        double(audioTracks)},
                                                       {}})));
        return 1;
    }
    HandBrakeWorkState done;
    done.progress = 1.0;
    report(HBJobDone, done, lengthSeconds);
    return 0;
}
