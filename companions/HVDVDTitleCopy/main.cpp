// HVDVDTitleCopy: a DVD title's data for the engines (see companions/dvdtitle/DvdTitleSpan.h).
//
//   HVDVDTitleCopy facts DEVICE TITLE START [--ifo PATH] [--sound-ahead]
//       the title's facts and those of the span from second START (DvdTitleFacts.h), on standard
//       output; the title set's information file copied to PATH. With --sound-ahead, a sound silent
//       where the span starts is looked for as far as the title goes.
//   HVDVDTitleCopy copy DEVICE TITLE FROM UNTIL OUTPUT [--announce STREAM]... [--on-screen-at TIME]
//                       [--sound end-to-end|untimed] [--chapters PATH] [--fill-silence FFMPEG] [--sound-start ID:SECONDS]...
//                       [--silence-ahead ID:TIME]
//       the title's data from second FROM until second UNTIL of the title (0: to its end) into
//       OUTPUT (a FIFO an engine reads, or a file), sub-picture STREAM announced at the start; its end on
//       standard output ("done ...", "failed ..."). A reader that goes ends the copy (SIGPIPE).
//       With TIME (presentation seconds of the copy, where the span it is for starts), the
//       sub-picture of each announced stream on screen at TIME is put again there. The units of
//       the announced streams go ahead of the pictures they show on (DvdSubPictureAhead.h). With
//       --sound end-to-end, the sound where a stretch's runs into the next one's is cut for an
//       engine that lays its frames end to end (DvdSoundTail.h); --sound untimed, the same for one
//       that keeps no times of the sound (AVI), whose silence fills a gap to the nearer whole frame
//       (DvdSoundGapFill::nearestWholeFrames). With --chapters, where each
//       chapter starts (seconds of the title, one a line) is written to PATH once the copy is done.
//       With --fill-silence, where a sound stream has no sound for a frame or more after it
//       started (or in a part that lies before its start), silent frames go in, AC-3 and DTS
//       ones made by FFMPEG, and a sound that starts late is announced at the copy's start
//       (CopySilence.h); with --fill-silence-ends, before the stream's first frame and after its
//       last instead, where the copy shows pictures; with --fill-silence-within, as with
//       --fill-silence but for none after a stream's last frame at the copy's end.
//       --sound-start tells where sound stream ID (the players' id) first sounds, in seconds of
//       the title, where the title's reading may not.
//       With --silence-ahead, sound stream ID, where it starts after the copy's start, is led
//       by silent frames from the copy's start on, in its frames' step: that of its first frame
//       from the span's start, at TIME (presentation seconds of the copy).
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
#include "ChapterStarts.h"
#include "CopyOutput.h"
#include "CopySilence.h"
#include "DvdPackTimes.h"
#include "DvdSubPictureCarry.h"
#include "DvdTitleFacts.h"
#include "DvdTitleSpan.h"
#include "TitleFacts.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

int usage()
{
    std::fprintf(stderr, "usage: HVDVDTitleCopy facts DEVICE TITLE START [--ifo PATH] [--sound-ahead]\n"
                         "       HVDVDTitleCopy copy DEVICE TITLE FROM UNTIL OUTPUT [--announce STREAM]... "
                         "[--on-screen-at TIME] [--sound end-to-end|untimed] [--chapters PATH] [--fill-silence FFMPEG] "
                         "[--fill-silence-ends FFMPEG] [--fill-silence-within FFMPEG] [--sound-start ID:SECONDS]... "
                         "[--silence-ahead ID:TIME]\n"
                         "       HVDVDTitleCopy ac3 INPUT STREAM CUT SECONDS OUTPUT FFMPEG\n");
    return 2;
}

int facts(int argc, char **argv)
{
    double start = 0;
    if (argc < 5 || !numberOf(argv[4], &start))
        return usage();
    std::string ifo;
    bool lookAhead = false;
    for (int i = 5; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sound-ahead") == 0)
            lookAhead = true;
        else if (std::strcmp(argv[i], "--ifo") == 0 && i + 1 < argc)
            ifo = argv[++i];
        else
            return usage();
    }
    const DvdTitleFacts found = readTitleFacts(argv[2], std::atoi(argv[3]), start, ifo, message, lookAhead);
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
    CopySilence::Asked silence;
};

// "ID:SECONDS": a sound stream's player's id and where it first sounds.
bool soundStartOf(const char *word, DvdSoundStart *start)
{
    char *end = nullptr;
    const long id = std::strtol(word, &end, 10);
    if (end == word || *end != ':' || id < 0)
        return false;
    start->soundId = int(id);
    return numberOf(end + 1, &start->seconds);
}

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
        else if (std::strcmp(argv[i], "--fill-silence") == 0 || std::strcmp(argv[i], "--fill-silence-ends") == 0
                 || std::strcmp(argv[i], "--fill-silence-within") == 0) {
            asked->silence.maker = argv[i + 1];
            asked->silence.ends = asked->silence.ends || std::strcmp(argv[i], "--fill-silence-ends") == 0;
            asked->silence.within = asked->silence.within || std::strcmp(argv[i], "--fill-silence-within") == 0;
        }
        else if (std::strcmp(argv[i], "--silence-ahead") == 0) {
            DvdSoundStart first;
            if (!soundStartOf(argv[i + 1], &first))
                return false;
            asked->silence.aheadId = first.soundId;
            asked->silence.aheadFirst = first.seconds;
        }
        else if (std::strcmp(argv[i], "--announce") == 0)
            asked->announced.push_back(std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sound") == 0
                 && (std::strcmp(argv[i + 1], "end-to-end") == 0 || std::strcmp(argv[i + 1], "untimed") == 0)) {
            asked->seam = DvdSoundSeam::EndToEnd;
            asked->silence.untimed = std::strcmp(argv[i + 1], "untimed") == 0;
        }
        else if (std::strcmp(argv[i], "--sound-start") == 0) {
            DvdSoundStart start;
            if (!soundStartOf(argv[i + 1], &start))
                return false;
            asked->silence.known.push_back(start);
        }
        else if (std::strcmp(argv[i], "--on-screen-at") != 0 || !numberOf(argv[i + 1], &asked->onScreenAt))
            return false;
    }
    return true;
}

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

// One copy as it goes, shared by its steps: what was asked, the title and where it goes, what goes
// before the packs, and how the copy ended.
struct TitleCopy
{
    CopyAsked asked;
    DvdTitleSpan title;
    int fd = -1;
    std::optional<CopyOutput> out;
    double fromTime = 0;
    std::vector<std::vector<unsigned char>> announce;
    std::vector<DvdSubPictureCarry> carries;
    std::optional<CopySilence> silence;
    DvdTitleSpan::CopyEnd end;
    bool done = false;
    bool whole = false;
    std::string why;
};

std::string cannotWrite(const std::string &path)
{
    return path + " cannot be written (" + std::strerror(errno) + ")";
}

// The title, with where each sound starts read where silence is asked for.
bool openTitle(TitleCopy &c)
{
    DvdTitleSpan::Reading opening;
    opening.readSound = !c.asked.silence.maker.empty();
    if (!c.title.open(c.asked.device, c.asked.title, message, &c.why, opening))
        return false;
    c.title.setSoundSeam(c.asked.seam);
    return true;
}

// Made as any new file is, under the user's umask: the copy can be the output itself (the title
// stream backup of a whole title), which others on the machine may read as they read every
// output. A working copy lies in its pass's private folder.
bool openOutput(TitleCopy &c)
{
    c.fd = ::open(c.asked.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (c.fd < 0) {
        c.why = cannotWrite(c.asked.output);
        return false;
    }
    c.out.emplace(c.fd, c.asked.announced);
    return true;
}

// What goes at the start and before each pack: the announced sub-pictures, those carried to the
// span's start, and the silence where a sound has none (CopySilence.h).
void setWhatGoesBefore(TitleCopy &c)
{
    c.fromTime = c.title.timeOfSecond(c.asked.from);
    for (const int stream : c.asked.announced)
        c.announce.push_back(dvdSubPictureAnnouncement(stream, c.fromTime));
    c.carries = subPictureCarries(c.asked, c.title);
    for (DvdSubPictureCarry &carry : c.carries)
        c.out->befores.emplace_back([&carry](const unsigned char *pack) { return carry.before(pack); });
    if (c.asked.silence.maker.empty())
        return;
    const CopyAsked &a = c.asked;
    c.silence.emplace(c.title, a.device, a.title, a.silence, a.from, a.until);
    c.out->befores.emplace_back([&c](const unsigned char *pack) { return c.silence->before(pack); });
}

// Packs put between the copy's own; false with why when they cannot be written.
bool putPacks(TitleCopy &c, const std::vector<unsigned char> &packs)
{
    if (packs.empty() || c.out->put(packs.data(), packs.size()))
        return true;
    c.why = cannotWrite(c.asked.output);
    return false;
}

// The span's packs, each after what goes before it.
bool copySpan(TitleCopy &c)
{
    const double untilTime = c.asked.until > 0 ? c.title.timeOfSecond(c.asked.until) : 0;
    CopyOutput &out = *c.out;
    int refusedWith = 0;
    const bool copied = c.title.copy(c.fromTime, untilTime, c.announce,
                                     [&out, &refusedWith](const unsigned char *data, std::size_t size) {
                                         const bool written = out.write(data, size);
                                         refusedWith = written ? 0 : errno;
                                         return written;
                                     },
                                     &c.end, &c.why);
    // The span takes a refused write for its reader gone. A reader that goes ends the copy by
    // SIGPIPE or says EPIPE; any other refusal (a full disk, a failing one) leaves the output cut
    // short, which is no copy however the span ended.
    if (c.end.readerLeft && refusedWith != 0 && refusedWith != EPIPE) {
        c.end.readerLeft = false;
        errno = refusedWith;
        c.why = cannotWrite(c.asked.output);
        return false;
    }
    return copied;
}

// The silence that goes ahead of the copy's first pack, and after its last one, which ended as
// end says (none where silence is not asked for).
std::vector<unsigned char> silenceAhead(const TitleCopy &c)
{
    return c.silence ? c.silence->atStart() : std::vector<unsigned char>();
}

std::vector<unsigned char> silenceAfter(TitleCopy &c)
{
    return c.silence ? c.silence->atEnd(c.end) : std::vector<unsigned char>();
}

// The sub-pictures still held go after the copy's last pack, however the copy ended, unless its
// reader left.
void putHeldSubPictures(TitleCopy &c)
{
    if (!c.end.readerLeft && !c.out->finish() && c.done) {
        c.done = false;
        c.why = cannotWrite(c.asked.output);
    }
}

// The copy after the silence that goes ahead of it (the fills do not take it for the disc's),
// then the silence after the sound's last frame, and the sub-pictures still held.
void copyWithSilence(TitleCopy &c)
{
    c.done = putPacks(c, silenceAhead(c)) && copySpan(c) && (c.end.readerLeft || putPacks(c, silenceAfter(c)));
    putHeldSubPictures(c);
}

// A gap left without its silence is the engine's to lay end to end, as before; said. The copy is
// whole when it was done and the output closed, or its reader had left.
void closeOutput(TitleCopy &c)
{
    if (c.silence)
        for (const std::string &line : c.silence->unfilled())
            std::fprintf(stderr, "a gap in the sound is left unfilled: %s\n", line.c_str());
    const bool closed = ::close(c.fd) == 0;
    if (c.done && !closed && !c.end.readerLeft)
        c.why = cannotWrite(c.asked.output);
    c.whole = c.done && (closed || c.end.readerLeft);
}

// What was found kept, where each chapter starts written, and the copy's end told; the exit status.
int tellEnd(TitleCopy &c)
{
    keepWhatWasFound(c.asked, c.title);
    if (c.whole && !c.asked.chapters.empty() && !writeChapterStarts(c.asked.chapters, c.title.chapterStarts())) {
        say(dvdCopyEndLine(false, false, cannotWrite(c.asked.chapters)));
        return 1;
    }
    // Only a whole copy tells what it found: one cut short did not read all there was.
    if (c.whole)
        say(dvdCopyFoundLine(c.title.restartsFound(), c.title.silencesFound(), c.silence ? c.silence->framesPut() : 0));
    say(dvdCopyEndLine(c.whole, c.end.toTitleEnd, c.why));
    return c.whole ? 0 : 1;
}

int copy(int argc, char **argv)
{
    TitleCopy c;
    if (!copyAskedOf(argc, argv, &c.asked))
        return usage();
    // The copy ends when its reader goes: the signal, whatever the starter left it at.
    std::signal(SIGPIPE, SIG_DFL);
    if (!openTitle(c) || !openOutput(c)) {
        say(dvdCopyEndLine(false, false, c.why));
        return 1;
    }
    setWhatGoesBefore(c);
    copyWithSilence(c);
    closeOutput(c);
    return tellEnd(c);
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
