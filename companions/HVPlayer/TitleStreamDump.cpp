#include "TitleStreamDump.h"

#include "ArgumentWords.h"
#include "OwnFolder.h"

#include "dvdtitle/DvdCopyGrowth.h"
#include "dvdtitle/DvdSpanRule.h"
#include "dvdtitle/DvdTitleCopyRun.h"
#include "dvdtitle/DvdTitleRead.h"
#include "enginekit/FFmpegProgress.h"
#include "enginekit/FailureWords.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/ProcessIdentity.h"
#include "enginekit/ProgramStreamSoundTimes.h"
#include "enginekit/StageFailure.h"
#include "enginekit/StageLine.h"
#include "enginekit/WholeName.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kFFmpegPath = "/usr/bin/ffmpeg";

std::atomic<int> g_stopSignal{0};

void noteStop(int signalNumber)
{
    g_stopSignal = signalNumber;
}

void say(const std::string &line)
{
    std::fprintf(stderr, "HVPlayer: %s\n", line.c_str());
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Ends the line and the facts' reading once a stop is asked, until done is set.
class StopWatch
{
public:
    StopWatch(StageLine &line, DvdFactsReader &facts)
        : m_thread([this, &line, &facts] {
              while (!m_done) {
                  if (g_stopSignal) {
                      facts.stop();
                      line.stop();
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~StopWatch()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

std::optional<TitleStreamDump> titleStreamDumpOf(const std::vector<std::string> &arguments)
{
    TitleStreamDump dump;
    bool isDump = false, ends = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (word == "-dumpstream") {
            isDump = true;
        } else if (const auto title = titleOfDvdInput(word)) {
            dump.title = *title;
        } else if (word == "-dvd-device" && hasValue) {
            dump.device = arguments[++i];
        } else if (word == "-dumpfile" && hasValue) {
            dump.dumpPath = arguments[++i];
        } else if ((word == "-ss" || word == "-endpos") && hasValue) {
            const auto seconds = plainSeconds(arguments[++i]);
            if (!seconds)
                return std::nullopt;   // a time mplayer reads its own way: its dump, as asked
            (word == "-ss" ? dump.startSeconds : dump.seconds) = *seconds;
            ends = ends || word == "-endpos";
        }
    }
    if (!isDump || dump.title < 1 || dump.device.empty() || dump.dumpPath.empty())
        return std::nullopt;
    dump.whole = dump.startSeconds <= 0 && !ends;
    return dump;
}

namespace {

// The dump as far as it goes: written under its working name, the line run and its end told.
struct DumpRun
{
    const TitleStreamDump &dump;
    const std::string &program;
    const DvdTitleFacts &facts;
    StageLine &line;
    std::string titleWords;
    std::string part;
};

// A line that names the working file names the dump as the user knows it.
std::string shownAsTheDump(const DumpRun &run, std::string line)
{
    replaceWholeName(line, run.part, run.dump.dumpPath);
    replaceWholeName(line, baseName(run.part), baseName(run.dump.dumpPath));
    return line;
}

// Tells how the line ended and settles the working file: 0 once it stands at the dump's name.
// mend: the program stream ffmpeg wrote has its sound times mended first.
int settle(const DumpRun &run, int outcome, const std::string &copyEnd, const std::vector<std::string> &cutLines,
           const std::string &copyPath, bool mend)
{
    const std::string &part = run.part;
    if (outcome == StageLine::Stopped || g_stopSignal) {
        ::unlink(part.c_str());
        return 128 + (g_stopSignal ? g_stopSignal.load() : SIGTERM);
    }
    if (outcome != StageLine::Done) {
        const StageLine::End &end = run.line.ends()[std::size_t(outcome)];
        if (!end.startError.empty())
            say(end.startError);
        else if (outcome == 0)
            // The copy's words, in its own name: it failed, not the player, nor ffmpeg after it.
            say(firstFailureLine(baseName(run.program),
                                 shownAsTheDump(run, dvdCopyFailureWords(run.dump.title, copyEnd, end.status))));
        else
            // ffmpeg's words name the dump as the user knows it, never by its working names.
            say(stageFailureLine("ffmpeg", end.status, cutLines,
                                 {{part, run.dump.dumpPath},
                                  {baseName(part), baseName(run.dump.dumpPath)},
                                  {copyPath, run.titleWords + " of the DVD"},
                                  {baseName(copyPath), run.titleWords + " of the DVD"}}));
        ::unlink(part.c_str());
        return end.status > 0 ? end.status : 1;
    }
    // What was made is the dump: the program reads it as a title stream, and tells when it holds
    // none.
    struct stat made {};
    if (::stat(part.c_str(), &made) != 0)
        return 0;
    if (mend) {
        // Mended as every program stream an engine writes is: ffmpeg's reader gives an AC-3 frame
        // whose header two packets split the time of the frame after it, and two frames share one time.
        const SoundTimesMend mended = mendProgramStreamSoundTimes(part);
        std::string mendWords = mended.failure.empty() ? soundTimesMendNote(mended, part) : mended.failure;
        replaceWholeName(mendWords, part, run.dump.dumpPath);
        if (!mendWords.empty())
            say(mendWords);
        if (!mended.failure.empty()) {
            ::unlink(part.c_str());
            return 1;
        }
    }
    if (::rename(part.c_str(), run.dump.dumpPath.c_str()) != 0) {
        say("cannot name the dump " + run.dump.dumpPath + " (" + std::strerror(errno) + ")");
        ::unlink(part.c_str());
        return 1;
    }
    return 0;
}

void tellProgress(long long bytes, double percent)
{
    std::printf("dump: %lld bytes written (~%.1f%%)\n", bytes, percent);
    std::fflush(stdout);
}

// The whole title: the copy is the dump, its stretches on one clock and its sound met end to end
// as any reader of a program stream lays it out.
int copyWholeTitle(const DumpRun &run)
{
    DvdCopyRequest copy;
    copy.device = run.dump.device;
    copy.title = run.dump.title;
    copy.soundEndToEnd = true;
    copy.copyPath = run.part;
    std::string copyEnd;
    StageLine::Stage stage =
        dvdCopyStage(run.program, copy, &copyEnd, [&run](const std::string &line) { say(shownAsTheDump(run, line)); });
    stage.writes.clear();   // a file, read by no stage after it
    int outcome = StageLine::Done;
    {
        // The records' reckoning of the title's bytes: the copy may find more.
        const double expectedBytes = run.facts.kbits * 125 * run.facts.seconds;
        const DvdCopyGrowth progress(run.part, [expectedBytes](long long bytes) {
            tellProgress(bytes, expectedBytes > 0 ? std::min(100.0 * double(bytes) / expectedBytes, 99.0) : 0);
        });
        outcome = run.line.run({stage});
    }
    const int status = settle(run, outcome, copyEnd, {}, std::string(), false);
    if (status == 0) {
        struct stat written {};
        if (::stat(run.dump.dumpPath.c_str(), &written) == 0)
            tellProgress(written.st_size, 100.0);
    }
    return status;
}

// Where each sound starts that the facts found first sounding well after the trim's start (seconds
// of the title): the copy, told, announces it there, or is silent as its pictures go where it
// starts after the trim. The title's reading tells a sound's start only near the title's start;
// a copy left to find it put none of that sound, and the dump had no sound stream.
std::vector<DvdSoundStart> laterSoundStarts(const DvdTitleFacts &facts, double spanStart)
{
    std::vector<DvdSoundStart> starts;
    for (std::size_t i = 0; i < facts.audioStreamIds.size() && i < facts.soundCutTimes.size(); ++i) {
        const double first = facts.soundCutTimes[i];
        if (first >= 0 && first - facts.cutTime > kDvdSoundNearCutSeconds)
            starts.push_back({facts.audioStreamIds[i], spanStart + first - facts.cutTime});
    }
    return starts;
}

// A trim: ffmpeg cuts it from the copy, which reaches it through a FIFO.
int cutTrim(const DumpRun &run)
{
    const TitleStreamDump &trim = run.dump;
    const DvdTitleFacts &facts = run.facts;
    const DvdSpan span = dvdSpanOf(trim.startSeconds, trim.seconds, facts.seconds);
    if (!span.error.empty()) {
        say(run.titleWords + ": " + span.error);
        return 1;
    }

    // Marked as this run's, so that the program's next start removes it should this run be killed.
    const std::string folder = ProcessIdentity::makeMarkedTemporaryFolder("talvane-dump");
    if (folder.empty()) {
        say("cannot make a temporary folder for " + run.titleWords + " (" + std::strerror(errno) + ")");
        return 1;
    }
    const auto removeFolder = [&folder] {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    };
    // Every sub-picture stream of the title, the one on screen at the trim's start with them.
    DvdCopyRequest copy = dvdCopyRequestOf(trim.device, trim.title, span, facts.subtitleStreams, facts.cutTime);
    copy.copyPath = folder + "/copy.vob";
    copy.soundEndToEnd = true;   // the sound is copied into the dump
    // Silence where a sound has none in the part (a part wholly in a silent cell): the trim keeps
    // each sound stream, whatever part of the title it is.
    copy.silenceMaker = kFFmpegPath;
    copy.soundStarts = laterSoundStarts(facts, span.start);
    if (::mkfifo(copy.copyPath.c_str(), 0600) != 0) {
        say("cannot make the FIFO " + copy.copyPath + " (" + std::strerror(errno) + ")");
        removeFolder();
        return 1;
    }

    // A title stream keeps every track of the title, on the disc's times.
    DvdTitleRead read;
    read.copyPath = copy.copyPath;
    read.cutTime = facts.cutTime;
    read.pictureSeconds = facts.pictureSeconds;
    read.seconds = span.seconds;
    read.picture = DvdTitleRead::Picture::Encoded;
    read.titleKbits = facts.kbits;
    read.sound = DvdTitleRead::Sound::Copied;
    read.soundIds = facts.audioStreamIds;
    read.soundRates = facts.soundRates;
    // Each sound keeps the frame the trim's start falls in, with its own time (one frame is
    // shorter than a picture).
    std::vector<std::size_t> every(facts.audioStreamIds.size());
    for (std::size_t i = 0; i < every.size(); ++i)
        every[i] = i;
    read.soundLead = dvdSoundLead(facts, every, DvdSoundWriter::FFmpeg);
    // Where the copy announces a later sound or is silent for one, ffmpeg looks that far into it
    // for the stream; in title time from the title's start, where the copy starts there (a unit
    // may span many seconds of a title of few bytes a second: one of 37 s held the whole silence
    // before a late sound, whose stream ffmpeg then did not find).
    if (!copy.soundStarts.empty()) {
        read.soundSearchSeconds = dvdSoundSearchSeconds(span.start - copy.fromSeconds, span.seconds);
        read.soundSearchReach = span.start + kDvdSoundSearchSlackSeconds;
    }
    read.subPictureStreams = facts.subtitleStreams;
    read.startsAtZero = true;
    read.muxer = "dvd";
    read.output = run.part;

    std::string copyEnd;
    std::vector<StageLine::Stage> stages{dvdCopyStage(run.program, copy, &copyEnd, say)};
    StageLine::Stage cut;
    cut.name = "ffmpeg";
    cut.program = kFFmpegPath;
    cut.args = dvdTitleReadArgs(read);
    cut.args.insert(cut.args.begin(), "ffmpeg");
    cut.stop = {std::string(), SIGTERM, 800};
    // Progress told in the dump's lines, from ffmpeg's figures; ffmpeg's words kept for its account.
    auto lines = std::make_shared<OutputLineSplitter>();
    auto figures = std::make_shared<FFmpegProgress>();
    auto bytes = std::make_shared<long long>(0);
    cut.onStdout = [lines, figures, bytes, &span](std::string_view chunk) {
        lines->feed(chunk, [&](std::string_view text) {
            if (text.rfind("total_size=", 0) == 0)
                *bytes = std::atoll(std::string(text.substr(11)).c_str());
            figures->feedLine(text);
            if (text.rfind("progress=", 0) != 0 || *bytes <= 0)
                return;
            tellProgress(*bytes, span.seconds > 0 ? std::min(100.0, 100.0 * figures->secondsDone() / span.seconds) : 0);
        });
    };
    std::vector<std::string> cutLines;
    auto errors = std::make_shared<OutputLineSplitter>();
    cut.onStderr = [errors, &cutLines](std::string_view chunk) {
        errors->feed(chunk, [&cutLines](std::string_view text) { keepEngineLine(cutLines, text); });
    };
    stages.push_back(cut);

    const int outcome = run.line.run(stages);
    removeFolder();
    return settle(run, outcome, copyEnd, cutLines, copy.copyPath, true);
}

} // namespace

int runTitleStreamDump(const TitleStreamDump &dump)
{
    struct sigaction stop {};
    stop.sa_handler = noteStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);

    const std::string program = dvdTitleCopyProgram(ownFolder());
    StageLine line;
    DvdFactsReader factsReader;
    StopWatch watch(line, factsReader);

    const DvdTitleFacts facts = factsReader.read(program, dump.device, dump.title, dump.startSeconds, {}, say);
    const std::string titleWords = "title " + std::to_string(dump.title);
    if (g_stopSignal)
        return 128 + g_stopSignal;
    if (!facts.known) {
        // Read by the copy program: told in its name.
        say(firstFailureLine(baseName(program),
                             titleWords + " cannot be read from the DVD " + dump.device + ": " + facts.unreadable));
        return 1;
    }
    const DumpRun run{dump, program, facts, line, titleWords,
                      folderOf(dump.dumpPath) + "/." + baseName(dump.dumpPath) + ".part"};
    return dump.whole ? copyWholeTitle(run) : cutTrim(run);
}
