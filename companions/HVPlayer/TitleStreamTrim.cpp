#include "TitleStreamTrim.h"

#include "ArgumentWords.h"
#include "OwnFolder.h"

#include "dvdtitle/DvdSpanRule.h"
#include "dvdtitle/DvdTitleCopyRun.h"
#include "dvdtitle/DvdTitleRead.h"
#include "enginekit/FFmpegProgress.h"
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

std::optional<TitleStreamTrim> titleStreamTrimOf(const std::vector<std::string> &arguments)
{
    TitleStreamTrim trim;
    bool dump = false, ends = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (word == "-dumpstream") {
            dump = true;
        } else if (const auto title = titleOfDvdInput(word)) {
            trim.title = *title;
        } else if (word == "-dvd-device" && hasValue) {
            trim.device = arguments[++i];
        } else if (word == "-dumpfile" && hasValue) {
            trim.dumpPath = arguments[++i];
        } else if ((word == "-ss" || word == "-endpos") && hasValue) {
            const auto seconds = plainSeconds(arguments[++i]);
            if (!seconds)
                return std::nullopt;   // a time mplayer reads its own way: its dump, as asked
            (word == "-ss" ? trim.startSeconds : trim.seconds) = *seconds;
            ends = ends || word == "-endpos";
        }
    }
    if (!dump || trim.title < 1 || trim.device.empty() || trim.dumpPath.empty())
        return std::nullopt;
    if (trim.startSeconds <= 0 && !ends)
        return std::nullopt;   // the whole title
    return trim;
}

int runTitleStreamTrim(const TitleStreamTrim &trim)
{
    struct sigaction stop {};
    stop.sa_handler = noteStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);

    const std::string program = dvdTitleCopyProgram(ownFolder());
    const std::string titleWords = "title " + std::to_string(trim.title);
    StageLine line;
    DvdFactsReader factsReader;
    StopWatch watch(line, factsReader);

    const DvdTitleFacts facts = factsReader.read(program, trim.device, trim.title, trim.startSeconds, {}, say);
    if (g_stopSignal)
        return 128 + g_stopSignal;
    if (!facts.known) {
        say(titleWords + " cannot be read from the DVD " + trim.device + ": " + facts.unreadable);
        return 1;
    }
    const DvdSpan span = dvdSpanOf(trim.startSeconds, trim.seconds, facts.seconds);
    if (!span.error.empty()) {
        say(titleWords + ": " + span.error);
        return 1;
    }

    // Marked as this run's, so that the program's next start removes it should this run be killed.
    const std::string folder = ProcessIdentity::makeMarkedTemporaryFolder("talvane-dump");
    if (folder.empty()) {
        say("cannot make a temporary folder for " + titleWords + " (" + std::strerror(errno) + ")");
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
    if (::mkfifo(copy.copyPath.c_str(), 0600) != 0) {
        say("cannot make the FIFO " + copy.copyPath + " (" + std::strerror(errno) + ")");
        removeFolder();
        return 1;
    }

    // A title stream keeps every track of the title, on the disc's times.
    const std::string part = folderOf(trim.dumpPath) + "/." + baseName(trim.dumpPath) + ".part";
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
    read.subPictureStreams = facts.subtitleStreams;
    read.startsAtZero = true;
    read.muxer = "dvd";
    read.output = part;

    std::string copyEnd;
    std::vector<StageLine::Stage> stages{dvdCopyStage(program, copy, &copyEnd, say)};
    StageLine::Stage cut;
    cut.name = "ffmpeg";
    cut.program = kFFmpegPath;
    cut.args = dvdTitleReadArgs(read);
    cut.args.insert(cut.args.begin(), "ffmpeg");
    cut.stop = {std::string(), SIGTERM, 800};
    // Progress as mplayer's dump tells it; ffmpeg's words kept for its account.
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
            const double percent = span.seconds > 0 ? std::min(100.0, 100.0 * figures->secondsDone() / span.seconds) : 0;
            std::printf("dump: %lld bytes written (~%.1f%%)\n", *bytes, percent);
            std::fflush(stdout);
        });
    };
    std::vector<std::string> cutLines;
    auto errors = std::make_shared<OutputLineSplitter>();
    cut.onStderr = [errors, &cutLines](std::string_view chunk) {
        errors->feed(chunk, [&cutLines](std::string_view text) { keepEngineLine(cutLines, text); });
    };
    stages.push_back(cut);

    const int outcome = line.run(stages);
    removeFolder();
    if (outcome == StageLine::Stopped || g_stopSignal) {
        ::unlink(part.c_str());
        return 128 + (g_stopSignal ? g_stopSignal.load() : SIGTERM);
    }
    if (outcome != StageLine::Done) {
        const int status = line.ends()[std::size_t(outcome)].status;
        if (!line.ends()[std::size_t(outcome)].startError.empty())
            say(line.ends()[std::size_t(outcome)].startError);
        else if (outcome == 0)
            say(dvdCopyFailureWords(trim.title, copyEnd, status));
        else
            // ffmpeg's words name the dump as the user knows it, never by its working names.
            say(stageFailureLine("ffmpeg", status, cutLines,
                                 {{part, trim.dumpPath},
                                  {baseName(part), baseName(trim.dumpPath)},
                                  {copy.copyPath, titleWords + " of the DVD"},
                                  {baseName(copy.copyPath), titleWords + " of the DVD"}}));
        ::unlink(part.c_str());
        return status > 0 ? status : 1;
    }
    // What ffmpeg made of the trim is the dump: the program reads it as it reads mplayer's, and
    // tells when it holds no title stream.
    struct stat made {};
    if (::stat(part.c_str(), &made) != 0)
        return 0;
    // Mended as every program stream an engine writes is: ffmpeg's reader gives an AC-3 frame whose
    // header two packets split the time of the frame after it, and two frames share one time.
    const SoundTimesMend mend = mendProgramStreamSoundTimes(part);
    std::string mendWords = mend.failure.empty() ? soundTimesMendNote(mend, part) : mend.failure;
    replaceWholeName(mendWords, part, trim.dumpPath);
    if (!mendWords.empty())
        say(mendWords);
    if (!mend.failure.empty()) {
        ::unlink(part.c_str());
        return 1;
    }
    if (::rename(part.c_str(), trim.dumpPath.c_str()) != 0) {
        say("cannot name the dump " + trim.dumpPath + " (" + std::strerror(errno) + ")");
        ::unlink(part.c_str());
        return 1;
    }
    return 0;
}
