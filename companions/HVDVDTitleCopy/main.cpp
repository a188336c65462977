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
//       more, silent frames go in, AC-3 ones made by FFMPEG (DvdSoundGapFill.h); with
//       --fill-silence-ends, before the stream's first frame and after its last too, where the
//       copy shows pictures.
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
#include "DvdPackTimes.h"
#include "DvdSilentAc3Frame.h"
#include "DvdSoundGapFill.h"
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

int copy(int argc, char **argv)
{
    double from = 0, until = 0;
    if (argc < 7 || !numberOf(argv[4], &from) || !numberOf(argv[5], &until))
        return usage();
    const std::string output = argv[6];
    std::vector<int> announced;
    double onScreenAt = 0;
    DvdSoundSeam seam = DvdSoundSeam::Timed;
    std::string chapters, silenceMaker;
    bool silentEnds = false;
    for (int i = 7; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--chapters") == 0)
            chapters = argv[i + 1];
        else if (std::strcmp(argv[i], "--fill-silence") == 0 || std::strcmp(argv[i], "--fill-silence-ends") == 0) {
            silenceMaker = argv[i + 1];
            silentEnds = silentEnds || std::strcmp(argv[i], "--fill-silence-ends") == 0;
        }
        else if (std::strcmp(argv[i], "--announce") == 0)
            announced.push_back(std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sound") == 0 && std::strcmp(argv[i + 1], "end-to-end") == 0)
            seam = DvdSoundSeam::EndToEnd;
        else if (std::strcmp(argv[i], "--on-screen-at") != 0 || !numberOf(argv[i + 1], &onScreenAt))
            return usage();
    }
    // The copy ends when its reader goes: the signal, whatever the starter left it at.
    std::signal(SIGPIPE, SIG_DFL);
    DvdTitleSpan title;
    std::string why;
    // Silence goes where a sound falls silent within the title: where each sound starts is read.
    DvdTitleSpan::Reading opening;
    opening.readSound = !silenceMaker.empty();
    if (!title.open(argv[2], std::atoi(argv[3]), message, &why, opening)) {
        say(dvdCopyEndLine(false, false, why));
        return 1;
    }
    title.setSoundSeam(seam);
    // Made as any new file is, under the user's umask: the copy can be the output itself (the title
    // stream backup of a whole title), which others on the machine may read as they read every
    // output. A working copy lies in its pass's private folder.
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        say(dvdCopyEndLine(false, false, output + " cannot be written (" + std::strerror(errno) + ")"));
        return 1;
    }
    std::vector<std::vector<unsigned char>> announce;
    const double fromTime = title.timeOfSecond(from);
    for (const int stream : announced)
        announce.push_back(dvdSubPictureAnnouncement(stream, fromTime));
    const auto writeAll = [out](const unsigned char *data, std::size_t size) { return writeWhole(out, data, size); };
    std::vector<DvdSubPictureCarry> carries;
    if (onScreenAt > 0)
        for (const int stream : announced)
            carries.emplace_back(stream, int64_t(onScreenAt * kDvdTicksPerSecond + 0.5), title.pictureTicks());
    std::optional<DvdSubPictureAhead> ahead;
    if (!announced.empty())
        ahead.emplace(announced);
    // Whole packs go through the sub-pictures moved ahead.
    const auto put = [&](const unsigned char *data, std::size_t size) {
        if (!ahead)
            return writeAll(data, size);
        std::size_t at = 0;
        for (; at + kDvdPackBytes <= size; at += kDvdPackBytes) {
            const std::vector<unsigned char> due = ahead->take(data + at);
            if (!writeAll(due.data(), due.size()))
                return false;
        }
        if (at == size)
            return true;
        const std::vector<unsigned char> held = ahead->rest();
        return writeAll(held.data(), held.size()) && writeAll(data + at, size - at);
    };
    // Each AC-3 and MPEG audio stream's gaps filled with silence, when asked.
    std::vector<DvdSoundGapFill> fills;
    if (!silenceMaker.empty())
        for (int stream = 0; stream < kDvdSoundStreamsPerKind; ++stream) {
            fills.emplace_back(kDvdFirstAc3 + stream, [&silenceMaker](const unsigned char *header, std::string *failed) {
                return dvdSilentAc3Frame(silenceMaker, header, failed);
            });
            fills.emplace_back(stream, dvdSilentMpegAudioFrame);
        }
    // A copy asked for silence at its ends has it from its first picture on; otherwise a copy that
    // starts after a sound first sounds starts within it: a cell without sound there is a gap in
    // it. (A sound that starts just before the copy does is one the copy starts with.)
    if (silentEnds) {
        for (DvdSoundGapFill &fill : fills)
            fill.fillEnds();
    } else if (!fills.empty()) {
        DVDTitleReading reading = title.reading();
        for (int s = 0; reading.soundKnown && s < reading.soundStreams; ++s) {
            constexpr double kSoundedBeforeSlack = 0.5;
            if (reading.soundStartsAfter[s] < 0 || reading.soundStartsAfter[s] + kSoundedBeforeSlack > from)
                continue;
            for (DvdSoundGapFill &fill : fills)
                if (fill.soundId() == reading.soundIds[s])
                    fill.soundedBefore(std::llround(fromTime * kDvdTicksPerSecond));
        }
        dvdTitleReadingFree(&reading);
    }
    // What goes before each pack: the sub-pictures carried to where the span starts, the silence
    // of a gap that ends there.
    std::vector<std::function<std::vector<unsigned char>(const unsigned char *)>> befores;
    for (DvdSubPictureCarry &carry : carries)
        befores.emplace_back([&carry](const unsigned char *pack) { return carry.before(pack); });
    for (DvdSoundGapFill &fill : fills)
        befores.emplace_back([&fill](const unsigned char *pack) { return fill.before(pack); });
    // Each pack as it goes, after what goes before it.
    const auto write = [&](const unsigned char *data, std::size_t size) {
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
    };
    DvdTitleSpan::CopyEnd end;
    bool done = title.copy(fromTime, until > 0 ? title.timeOfSecond(until) : 0, announce, write, &end, &why);
    // Each stream's silence after its last frame: to the last picture's end where the ends are
    // asked for; otherwise, in a copy that ends within the title (perhaps in a cell without sound),
    // to the copy's end, as the sound goes on after it in the title.
    for (DvdSoundGapFill &fill : fills) {
        if (!done || end.readerLeft)
            break;
        const bool within = !end.toTitleEnd && until > 0;
        if (!silentEnds && !within)
            break;
        const std::vector<unsigned char> packs = silentEnds
            ? fill.after(title.pictureTicks())
            : fill.through(std::llround(title.timeOfSecond(until) * kDvdTicksPerSecond));
        if (!packs.empty() && !put(packs.data(), packs.size())) {
            done = false;
            why = output + " cannot be written (" + std::strerror(errno) + ")";
        }
    }
    if (ahead && !end.readerLeft) {
        const std::vector<unsigned char> held = ahead->rest();
        if (!writeAll(held.data(), held.size()) && done) {
            done = false;
            why = output + " cannot be written (" + std::strerror(errno) + ")";
        }
    }
    // A gap left without its silence is the engine's to lay end to end, as before; said.
    long filled = 0;
    for (const DvdSoundGapFill &fill : fills) {
        filled += fill.framesPut();
        if (!fill.why().empty())
            std::fprintf(stderr, "a gap in the sound is left unfilled: %s\n", fill.why().c_str());
    }
    const bool closed = ::close(out) == 0;
    if (done && !closed && !end.readerLeft)
        why = output + " cannot be written (" + std::strerror(errno) + ")";
    const bool whole = done && (closed || end.readerLeft);
    // What the copy found that the reading did not hold is kept for the program and the passes
    // after, wherever the copy ended: each restart it read, and each stretch in which a sound fell
    // silent, which the check after the pass allows for.
    if (title.restartsFound() > 0 || title.silencesFound() > 0) {
        DVDTitleReading found = title.reading();
        dvdTitleReadingKeep(argv[2], std::atoi(argv[3]), &found);
        dvdTitleReadingFree(&found);
    }
    if (whole && !chapters.empty() && !writeChapterStarts(chapters, title.chapterStarts())) {
        say(dvdCopyEndLine(false, false, chapters + " cannot be written (" + std::strerror(errno) + ")"));
        return 1;
    }
    // Only a whole copy tells what it found: one cut short did not read all there was.
    if (whole)
        say(dvdCopyFoundLine(title.restartsFound(), title.silencesFound(), filled));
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
