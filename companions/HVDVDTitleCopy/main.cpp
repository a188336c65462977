// HVDVDTitleCopy: a DVD title's data for the engines (see companions/dvdtitle/DvdTitleSpan.h).
//
//   HVDVDTitleCopy facts DEVICE TITLE START [--ifo PATH]
//       the title's facts and those of the span from second START (DvdTitleFacts.h), on standard
//       output; the title set's information file copied to PATH.
//   HVDVDTitleCopy copy DEVICE TITLE FROM UNTIL OUTPUT [--announce STREAM]... [--on-screen-at TIME]
//                       [--sound end-to-end] [--chapters PATH] [--fill-silence FFMPEG]
//       the title's data from second FROM until second UNTIL of the title (0: to its end) into
//       OUTPUT (a FIFO an engine reads, or a file), sub-picture STREAM announced at the start; its end on
//       standard output ("done ...", "failed ..."). A reader that goes ends the copy (SIGPIPE).
//       With TIME (presentation seconds of the copy, where the span it is for starts), the
//       sub-picture of each announced stream on screen at TIME is put again there. The units of
//       the announced streams go ahead of the pictures they show on (DvdSubPictureAhead.h). With
//       --sound end-to-end, the sound where a stretch's runs into the next one's is cut for an
//       engine that lays its frames end to end (DvdSoundTail.h). With --chapters, where each
//       chapter starts (seconds of the title, one a line) is written to PATH once the copy is done.
//       With --fill-silence, where an AC-3 or MPEG audio stream has no sound for a frame or
//       more after it started (or in a part that lies before its start), silent frames go in, AC-3
//       ones made by FFMPEG, and a sound that starts late is announced at the copy's start
//       (CopySilence.h); with --fill-silence-ends, before the stream's first frame and after its
//       last instead, where the copy shows pictures.
//   HVDVDTitleCopy ac3 INPUT STREAM CUT SECONDS OUTPUT FFMPEG
//       the AC-3 frames of a sound stream of a copy, as the disc has them, into a file that keeps
//       the title's time (Ac3Frames.h).
//
// Both take the title's reading kept for the run (DVDTitleReading.h) and read only what it left
// unread: the facts complete it (every unit from files, where each sound starts and ends) and keep
// it; a copy that found a clock starting again inside a cell the reading had not walked (on a
// drive), or a sound falling silent between two of its packets, keeps it with what it found (the
// title as long as it found it, the silent stretches), for the program to measure the output
// against. libdvdread's lines go to standard error. Exit status 0 when done,
// 1 otherwise, 2 for words it does not take.

#include "Ac3Frames.h"
#include "CopySilence.h"
#include "DvdPackTimes.h"
#include "DvdSubPictureAhead.h"
#include "DvdSubPictureCarry.h"
#include "DvdTitleFacts.h"
#include "DvdTitleSpan.h"
#include "TitleFacts.h"
#include "WholeWrite.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

void say(const std::string &text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void message(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

bool numberOf(const char *word, double *value)
{
    char *end = nullptr;
    *value = std::strtod(word, &end);
    return end != word && *end == '\0' && *value >= 0;
}

// Written beside path and renamed to it once whole: a reader that finds the file takes it for every
// chapter of the title, so one cut short (a full disk) never carries its name. False with errno
// when it cannot be written; nothing is left then.
bool writeChapterStarts(const std::string &path, const std::vector<double> &starts)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    std::FILE *file = ::fdopen(fd, "w");
    if (!file) {
        const int why = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = why;
        return false;
    }
    for (const double start : starts)
        std::fprintf(file, "%.6f\n", start);
    bool whole = !std::ferror(file);
    int why = errno;
    if (std::fclose(file) != 0 && whole) {
        whole = false;
        why = errno;
    }
    if (whole && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    if (whole)
        why = errno;
    ::unlink(temporary.c_str());
    errno = why;
    return false;
}

int usage()
{
    std::fprintf(stderr, "usage: HVDVDTitleCopy facts DEVICE TITLE START [--ifo PATH]\n"
                         "       HVDVDTitleCopy copy DEVICE TITLE FROM UNTIL OUTPUT [--announce STREAM]... "
                         "[--on-screen-at TIME] [--sound end-to-end] [--chapters PATH] [--fill-silence FFMPEG] "
                         "[--fill-silence-ends FFMPEG]\n"
                         "       HVDVDTitleCopy ac3 INPUT STREAM CUT SECONDS OUTPUT FFMPEG\n");
    return 2;
}

int facts(int argc, char **argv)
{
    double start = 0;
    if (argc < 5 || !numberOf(argv[4], &start))
        return usage();
    std::string ifo;
    for (int i = 5; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--ifo") != 0)
            return usage();
        ifo = argv[i + 1];
    }
    const DvdTitleFacts found = readTitleFacts(argv[2], std::atoi(argv[3]), start, ifo, message);
    say(dvdTitleFactsText(found));
    return found.known ? 0 : 1;
}

// What a copy is asked for: its words after "copy".
struct CopyAsked
{
    std::string device;
    int title = 0;
    double from = 0;
    double until = 0;
    std::string output;
    std::vector<int> announced;
    double onScreenAt = 0;
    DvdSoundSeam seam = DvdSoundSeam::Timed;
    std::string chapters;
    std::string silenceMaker;
    bool silentEnds = false;
};

bool copyAskedOf(int argc, char **argv, CopyAsked *asked)
{
    if (argc < 7 || !numberOf(argv[4], &asked->from) || !numberOf(argv[5], &asked->until))
        return false;
    asked->device = argv[2];
    asked->title = std::atoi(argv[3]);
    asked->output = argv[6];
    for (int i = 7; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--chapters") == 0)
            asked->chapters = argv[i + 1];
        else if (std::strcmp(argv[i], "--fill-silence") == 0 || std::strcmp(argv[i], "--fill-silence-ends") == 0) {
            asked->silenceMaker = argv[i + 1];
            asked->silentEnds = asked->silentEnds || std::strcmp(argv[i], "--fill-silence-ends") == 0;
        }
        else if (std::strcmp(argv[i], "--announce") == 0)
            asked->announced.push_back(std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sound") == 0 && std::strcmp(argv[i + 1], "end-to-end") == 0)
            asked->seam = DvdSoundSeam::EndToEnd;
        else if (std::strcmp(argv[i], "--on-screen-at") != 0 || !numberOf(argv[i + 1], &asked->onScreenAt))
            return false;
    }
    return true;
}

// Where the copy goes: whole packs through the sub-pictures moved ahead of their pictures
// (DvdSubPictureAhead.h), and what the copy finds to put before each pack (the sub-pictures carried
// to where the span starts, the silence of a gap that ends there).
class CopyOutput
{
public:
    CopyOutput(int fd, const std::vector<int> &announced)
        : m_fd(fd)
    {
        if (!announced.empty())
            m_ahead.emplace(announced);
    }
    std::vector<std::function<std::vector<unsigned char>(const unsigned char *)>> befores;

    // Bytes that go as they are, past the sub-pictures held.
    bool writeAll(const unsigned char *data, std::size_t size) const { return writeWhole(m_fd, data, size); }
    // Whole packs (and at the end, what is left of one).
    bool put(const unsigned char *data, std::size_t size)
    {
        if (!m_ahead)
            return writeAll(data, size);
        std::size_t at = 0;
        for (; at + kDvdPackBytes <= size; at += kDvdPackBytes) {
            const std::vector<unsigned char> due = m_ahead->take(data + at);
            if (!writeAll(due.data(), due.size()))
                return false;
        }
        if (at == size)
            return true;
        const std::vector<unsigned char> held = m_ahead->rest();
        return writeAll(held.data(), held.size()) && writeAll(data + at, size - at);
    }
    // The copy's packs as they go, each after what goes before it.
    bool write(const unsigned char *data, std::size_t size)
    {
        std::size_t written = 0;
        for (std::size_t at = 0; !befores.empty() && at + kDvdPackBytes <= size; at += kDvdPackBytes) {
            for (const auto &before : befores) {
                const std::vector<unsigned char> packs = before(data + at);
                if (packs.empty())
                    continue;
                if (!put(data + written, at - written) || !put(packs.data(), packs.size()))
                    return false;
                written = at;
            }
        }
        return put(data + written, size - written);
    }
    // The sub-pictures still held, after the copy's last pack.
    bool finish()
    {
        if (!m_ahead)
            return true;
        const std::vector<unsigned char> held = m_ahead->rest();
        return writeAll(held.data(), held.size());
    }

private:
    int m_fd;
    std::optional<DvdSubPictureAhead> m_ahead;
};

// The sub-picture of each announced stream on screen where the span starts, put again there.
std::vector<DvdSubPictureCarry> subPictureCarries(const CopyAsked &asked, const DvdTitleSpan &title)
{
    std::vector<DvdSubPictureCarry> carries;
    if (asked.onScreenAt > 0)
        for (const int stream : asked.announced)
            carries.emplace_back(stream, int64_t(asked.onScreenAt * kDvdTicksPerSecond + 0.5), title.pictureTicks());
    return carries;
}

// What the copy found that the reading did not hold is kept for the program and the passes after,
// wherever the copy ended: each restart it read, and each stretch in which a sound fell silent,
// which the check after the pass allows for.
void keepWhatWasFound(const CopyAsked &asked, const DvdTitleSpan &title)
{
    if (title.restartsFound() == 0 && title.silencesFound() == 0)
        return;
    DVDTitleReading found = title.reading();
    dvdTitleReadingKeep(asked.device.c_str(), asked.title, &found);
    dvdTitleReadingFree(&found);
}

int copy(int argc, char **argv)
{
    CopyAsked asked;
    if (!copyAskedOf(argc, argv, &asked))
        return usage();
    // The copy ends when its reader goes: the signal, whatever the starter left it at.
    std::signal(SIGPIPE, SIG_DFL);

    // The title, with where each sound starts read where silence is asked for.
    DvdTitleSpan title;
    std::string why;
    DvdTitleSpan::Reading opening;
    opening.readSound = !asked.silenceMaker.empty();
    if (!title.open(asked.device, asked.title, message, &why, opening)) {
        say(dvdCopyEndLine(false, false, why));
        return 1;
    }
    title.setSoundSeam(asked.seam);
    // Made as any new file is, under the user's umask: the copy can be the output itself (the title
    // stream backup of a whole title), which others on the machine may read as they read every
    // output. A working copy lies in its pass's private folder.
    const int fd = ::open(asked.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        say(dvdCopyEndLine(false, false, asked.output + " cannot be written (" + std::strerror(errno) + ")"));
        return 1;
    }
    const auto cannotWrite = [&asked] { return asked.output + " cannot be written (" + std::strerror(errno) + ")"; };

    // What goes at the start and before each pack: the announced sub-pictures, those carried to
    // the span's start, and the silence where a sound has none (CopySilence.h).
    CopyOutput out(fd, asked.announced);
    const double fromTime = title.timeOfSecond(asked.from);
    std::vector<std::vector<unsigned char>> announce;
    for (const int stream : asked.announced)
        announce.push_back(dvdSubPictureAnnouncement(stream, fromTime));
    std::vector<DvdSubPictureCarry> carries = subPictureCarries(asked, title);
    for (DvdSubPictureCarry &carry : carries)
        out.befores.emplace_back([&carry](const unsigned char *pack) { return carry.before(pack); });
    std::optional<CopySilence> silence;
    if (!asked.silenceMaker.empty()) {
        silence.emplace(title, asked.device, asked.title, asked.silenceMaker, asked.silentEnds, asked.from, asked.until);
        out.befores.emplace_back([&silence](const unsigned char *pack) { return silence->before(pack); });
    }

    // The copy (after the silence that goes ahead of it: the fills do not take it for the
    // disc's), then the silence after the sound's last frame, and the sub-pictures still held.
    DvdTitleSpan::CopyEnd end;
    const std::vector<unsigned char> ahead = silence ? silence->atStart() : std::vector<unsigned char>();
    bool done = ahead.empty() || out.put(ahead.data(), ahead.size());
    if (!done)
        why = cannotWrite();
    done = done && title.copy(fromTime, asked.until > 0 ? title.timeOfSecond(asked.until) : 0, announce,
                           [&out](const unsigned char *data, std::size_t size) { return out.write(data, size); }, &end,
                           &why);
    if (done && !end.readerLeft && silence) {
        const std::vector<unsigned char> packs = silence->atEnd(end);
        if (!packs.empty() && !out.put(packs.data(), packs.size())) {
            done = false;
            why = cannotWrite();
        }
    }
    if (!end.readerLeft && !out.finish() && done) {
        done = false;
        why = cannotWrite();
    }
    // A gap left without its silence is the engine's to lay end to end, as before; said.
    if (silence)
        for (const std::string &line : silence->unfilled())
            std::fprintf(stderr, "a gap in the sound is left unfilled: %s\n", line.c_str());
    const bool closed = ::close(fd) == 0;
    if (done && !closed && !end.readerLeft)
        why = cannotWrite();
    const bool whole = done && (closed || end.readerLeft);

    // What was found kept, where each chapter starts written, and the copy's end told.
    keepWhatWasFound(asked, title);
    if (whole && !asked.chapters.empty() && !writeChapterStarts(asked.chapters, title.chapterStarts())) {
        say(dvdCopyEndLine(false, false, asked.chapters + " cannot be written (" + std::strerror(errno) + ")"));
        return 1;
    }
    // Only a whole copy tells what it found: one cut short did not read all there was.
    if (whole)
        say(dvdCopyFoundLine(title.restartsFound(), title.silencesFound(), silence ? silence->framesPut() : 0));
    say(dvdCopyEndLine(whole, end.toTitleEnd, why));
    return whole ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "facts") == 0)
        return facts(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "copy") == 0)
        return copy(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "ac3") == 0)
        return copyAc3Frames(argc, argv);
    return usage();
}
