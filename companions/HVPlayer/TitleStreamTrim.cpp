#include "TitleStreamTrim.h"

#include "dvdtrim/DvdTrimCut.h"
#include "dvdtrim/DvdTrimReader.h"
#include "enginekit/EngineProcess.h"
#include "enginekit/FFmpegProgress.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/WholeName.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kFFmpegPath = "/usr/bin/ffmpeg";
constexpr std::size_t kMostLine = 4096;

std::atomic<int> g_stopSignal{0};

void noteStop(int signalNumber)
{
    g_stopSignal = signalNumber;
}

// A number word read whole; nothing when it is none.
std::optional<double> secondsOf(const std::string &word)
{
    char *end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !(value >= 0))
        return std::nullopt;
    return value;
}

std::optional<int> titleOfInput(const std::string &word)
{
    for (const char *prefix : {"dvd://", "dvdnav://"}) {
        const std::string given = prefix;
        if (word.rfind(given, 0) != 0)
            continue;
        const std::string number = word.substr(given.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 3)
            return std::nullopt;
        return std::atoi(number.c_str());
    }
    return std::nullopt;
}

void say(const std::string &line)
{
    std::fprintf(stderr, "HVPlayer: %s\n", line.c_str());
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void removeQuietly(const std::string &path)
{
    if (!path.empty())
        ::unlink(path.c_str());
}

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
        } else if (const auto title = titleOfInput(word)) {
            trim.title = *title;
        } else if (word == "-dvd-device" && hasValue) {
            trim.device = arguments[++i];
        } else if (word == "-dumpfile" && hasValue) {
            trim.dumpPath = arguments[++i];
        } else if ((word == "-ss" || word == "-endpos") && hasValue) {
            const auto seconds = secondsOf(arguments[++i]);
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

    const auto log = [](const std::string &line) { say(line); };
    const std::string titleWords = "the trim of title " + std::to_string(trim.title);
    const double end = trim.seconds > 0 ? trim.startSeconds + trim.seconds : 0;
    const DvdTrimCopy start = copyDvdTitleSpan(trim.device, trim.title, trim.startSeconds, end, {}, log);
    if (g_stopSignal)
        return 128 + g_stopSignal;
    if (!start.done) {
        say(titleWords + " cannot be read from the DVD " + trim.device + ": " + start.failure);
        return 1;
    }

    const char *temporary = std::getenv("TMPDIR");
    std::string folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/talvane-dump-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        say("cannot make a temporary folder for " + titleWords + " (" + std::strerror(errno) + ")");
        return 1;
    }
    const std::string fifo = folder + "/copy.vob";
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        say("cannot make the FIFO " + fifo + " (" + std::strerror(errno) + ")");
        ::rmdir(folder.c_str());
        return 1;
    }
    // The dump carries its final name only once it holds the whole trim.
    const std::string part = trim.dumpPath + ".part";
    std::vector<std::string> output = dvdTrimPictureWords(start.titleKbits, start.soundStreamIds.size());
    const DvdTrimSound sound = dvdTrimSoundWords(start.soundStreamIds, false);
    output.insert(output.end(), sound.words.begin(), sound.words.end());
    // A title stream keeps every track of the title: the sub-pictures go as they are, on the
    // disc's times like the rest.
    output.insert(output.end(), {"-map", "0:s?", "-c:s", "copy", "-f", "dvd", part});
    std::vector<std::string> args = ffmpegProgressHead();
    const std::vector<std::string> cut =
        dvdTrimCutWords(fifo, trim.startSeconds, trim.seconds, start.copyStartSeconds, start.copyStartTime, output);
    args.insert(args.end(), cut.begin(), cut.end());
    args.insert(args.begin(), "ffmpeg");

    EngineProcess cutter;
    int status = -1;
    std::string errors;
    if (!cutter.start(kFFmpegPath, args)) {
        say("could not start " + std::string(kFFmpegPath) + ": " + cutter.errorText());
        removeQuietly(fifo);
        ::rmdir(folder.c_str());
        return 1;
    }
    // The copy goes through the FIFO as ffmpeg reads it; the end of either side reaches the other.
    std::atomic<bool> cutDone{false};
    const auto runCut = [&] {
        LineSplitter<char> lines(kMostLine, "\r\n");
        FFmpegProgress progress;
        long long bytes = 0;
        status = cutter.wait(
            [&](std::string_view chunk) {
                lines.feed(chunk, [&](std::string_view line) {
                    if (line.rfind("total_size=", 0) == 0)
                        bytes = std::atoll(std::string(line.substr(11)).c_str());
                    progress.feedLine(line);
                    if (line.rfind("progress=", 0) != 0 || bytes <= 0)
                        return;
                    const double percent =
                        trim.seconds > 0 ? std::min(100.0, 100.0 * progress.secondsDone() / trim.seconds) : 0;
                    std::printf("dump: %lld bytes written (~%.1f%%)\n", bytes, percent);
                    std::fflush(stdout);
                });
            },
            [&](std::string_view chunk) {
                if (errors.size() < 8000)
                    errors.append(chunk);
            });
        cutDone = true;
    };
    // A stop asked of the player ends the cut; the copy then loses its reader.
    std::thread stopWatch([&] {
        while (!cutDone) {
            if (g_stopSignal) {
                cutter.requestStop({"", SIGTERM, 800});
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const DvdTrimCopy copy = copyDvdTitleSpanToCut(runCut, trim.device, trim.title, trim.startSeconds, end, fifo, log);
    stopWatch.join();
    removeQuietly(fifo);
    ::rmdir(folder.c_str());

    if (g_stopSignal) {
        removeQuietly(part);
        return 128 + g_stopSignal;
    }
    if (status != 0) {
        // ffmpeg's words name the dump as the user knows it, not by its unfinished name.
        replaceWholeName(errors, part, trim.dumpPath);
        replaceWholeName(errors, baseName(part), baseName(trim.dumpPath));
        for (std::size_t from = 0; from < errors.size();) {
            const std::size_t lineEnd = std::min(errors.find('\n', from), errors.size());
            if (lineEnd > from)
                say("ffmpeg: " + errors.substr(from, lineEnd - from));
            from = lineEnd + 1;
        }
        say("ffmpeg " + (status > 128 ? "was ended by signal " + std::to_string(status - 128)
                                      : "failed with status " + std::to_string(status))
            + " cutting " + titleWords);
        removeQuietly(part);
        return status > 0 ? status : 1;
    }
    if (!copy.holdsTheTrim()) {
        say(titleWords + " cannot be read from the DVD " + trim.device + ": " + copy.failure);
        removeQuietly(part);
        return 1;
    }
    // What ffmpeg made of the trim is the dump: the program reads it as it reads mplayer's, and
    // tells when it holds no title stream.
    struct stat made {};
    if (::stat(part.c_str(), &made) != 0)
        return 0;
    if (::rename(part.c_str(), trim.dumpPath.c_str()) != 0) {
        say("cannot name the dump " + trim.dumpPath + " (" + std::strerror(errno) + ")");
        removeQuietly(part);
        return 1;
    }
    return 0;
}
