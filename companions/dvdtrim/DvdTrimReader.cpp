/*
 * Copies a span of a DVD title, or its title set's information file, by running the libdvdread
 * work in a child process and reading back the lines it sends. The child maps the title's cells
 * onto a clock, walks their navigation packs to find where the span starts and ends, and writes
 * the sectors between. The parent turns the lines into a DvdTrimCopy, then lets the way the
 * process ended overrule them. When the copy feeds a cut through a FIFO, the cut runs on a second
 * thread and each side signals its end to the other.
 */
#include "DvdTrimReader.h"

#include "DvdProgramChain.h"
#include "FifoRelease.h"
#include "isolated_child.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <dvdread/nav_read.h>
#include <dvdread/nav_types.h>

namespace {

// A copy goes at the pace of the cut that reads it, which for a long film takes hours; one that
// takes longer than this is stuck.
constexpr int kCopyTimeoutMs = 8 * 60 * 60 * 1000;
// Bounds the runs that read little: finding a start without copying, and copying the information
// file.
constexpr int kLocateTimeoutMs = 60 * 1000;
// The copy starts this far before the trim: the decoder needs the group of pictures the start
// lies in whole (an open group leans on the one before), and a VOBU carries sound up to a
// second ahead of its picture. It ends as far after the trim's end.
constexpr double kMarginSeconds = 1.0;
// Blocks copied per read.
constexpr int kBlocksPerRead = 512;
// Where the presentation data of a navigation pack starts in its block.
constexpr int kPciStartByte = 0x2d;

// A stretch of the title set's video data, both sectors included, numbered as DVDReadBlocks counts
// them in the title's VOBs.
struct Cell
{
    uint32_t firstSector = 0;
    uint32_t lastSector = 0;
    double startSeconds = 0;   // on the title's clock
};

// The cells the title plays, in order: of an angle block, its first angle.
std::vector<Cell> playedCells(const pgc_t *pgc)
{
    std::vector<Cell> cells;
    double clock = 0;
    for (int i = 0; i < pgc->nr_of_cells && pgc->cell_playback; ++i) {
        const cell_playback_t &cell = pgc->cell_playback[i];
        // The other angles play during the same time as the first, so taking them would copy that
        // time again and push the clock of every later cell too far.
        if (cell.block_type == BLOCK_TYPE_ANGLE_BLOCK && cell.block_mode != BLOCK_MODE_FIRST_CELL)
            continue;
        cells.push_back({cell.first_sector, cell.last_sector, clock});
        // A cell starts where the stated times of those before it add up to: cells of 10, 20 and 5
        // s start at 0, 10 and 30.
        clock += dvdTimeSeconds(cell.playback_time);
    }
    return cells;
}

// What a navigation pack tells of its VOBU: its extent in sectors and its place on two clocks, the
// title's and that of the presentation times.
struct Vobu
{
    uint32_t sector = 0;
    uint32_t next = 0;         // the sector after it
    double titleSeconds = 0;
    double presentation = 0;   // its first picture's presentation time
};

// The VOBU at sector, read from its navigation pack; false when the block is none.
bool readVobu(dvd_file_t *file, uint32_t sector, const Cell &cell, Vobu *vobu)
{
    unsigned char block[DVD_VIDEO_LB_LEN];
    if (DVDReadBlocks(file, int(sector), 1, block) != 1)
        return false;
    const unsigned char pack[] = {0, 0, 1, 0xba};
    const unsigned char nav[] = {0, 0, 1, 0xbf};
    // The block must open with a pack header and hold a private stream 2 packet where a navigation
    // pack has its first; other blocks would be parsed into meaningless sectors and times.
    if (std::memcmp(block, pack, 4) != 0 || std::memcmp(block + 0x26, nav, 4) != 0)
        return false;
    pci_t pci;
    dsi_t dsi;
    navRead_PCI(&pci, block + kPciStartByte);
    navRead_DSI(&dsi, block + DSI_START_BYTE);
    vobu->sector = sector;
    // vobu_ea counts from this sector to the VOBU's last one, so at sector 100 an end of 49 makes
    // 150 the next VOBU.
    vobu->next = sector + dsi.dsi_gi.vobu_ea + 1;
    // c_eltm is the time elapsed in the cell alone, so the cell's own start is added to place the
    // VOBU in the title.
    vobu->titleSeconds = cell.startSeconds + dvdTimeSeconds(dsi.dsi_gi.c_eltm);
    // Presentation times tick at 90 kHz: 180000 is 2 s.
    vobu->presentation = pci.pci_gi.vobu_s_ptm / 90000.0;
    return true;
}

// What the child needs, handed over as the argument of isolatedRun. An end of 0 means the title's
// end, and an empty path asks only for the start.
struct CopyRequest
{
    std::string device;
    int titleNumber;
    double start;
    double end;
    std::string path;
};

// Seventeen significant digits bring the same double back when the parent parses the text.
std::string secondsText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Copies sectors [from, to) of file to out; false on a read or write error.
bool copySectors(dvd_file_t *file, uint32_t from, uint32_t to, int out, std::vector<unsigned char> &buffer)
{
    while (from < to) {
        // The last read takes what is left: 1200 sectors go as 512, 512 and 176. A read that
        // returns fewer blocks than asked ends the copy as failed.
        const int count = int(std::min<uint32_t>(to - from, kBlocksPerRead));
        if (DVDReadBlocks(file, int(from), size_t(count), buffer.data()) != count)
            return false;
        if (!isolatedWriteAll(out, buffer.data(), size_t(count) * DVD_VIDEO_LB_LEN))
            return false;
        from += uint32_t(count);
    }
    return true;
}

// Opens the disc at device and the program chain of its title; why not, else empty (and nothing
// left open).
std::string openTitle(int *fd, const std::string &device, int titleNumber, dvd_reader_t **dvd, DvdProgramChain *chain)
{
    *dvd = openDvdForChild(fd, device);
    if (!*dvd)
        return "the disc cannot be opened";
    if (!openDvdProgramChain(*dvd, titleNumber, chain)) {
        DVDClose(*dvd);
        *dvd = nullptr;
        return "the title's program chain cannot be read";
    }
    return {};
}

// Returns why it failed, empty when it did not; what it finds goes out as lines meanwhile. The
// sound ids, the rate and the cells are taken first, because they need the chain open.
std::string copyInThisProcess(const CopyRequest &request, int fd)
{
    dvd_reader_t *dvd = nullptr;
    DvdProgramChain chain;
    if (const std::string why = openTitle(&fd, request.device, request.titleNumber, &dvd, &chain); !why.empty())
        return why;
    const std::vector<Cell> cells = playedCells(chain.pgc);
    for (const int id : dvdSoundStreamIds(chain.vts, chain.pgc))
        sendChildLine(fd, "sound " + std::to_string(id));
    if (const double kbits = dvdTitleKbits(chain.pgc); kbits > 0)
        sendChildLine(fd, "rate " + secondsText(kbits));
    dvd_file_t *file = DVDOpenFile(dvd, chain.titleSet, DVD_READ_TITLE_VOBS);
    // The cells are copies and the file is opened by now, so the IFO files are no longer needed.
    // Closing also resets titleSet, which is why DVDOpenFile comes first.
    closeDvdProgramChain(&chain);
    if (!file || cells.empty()) {
        if (file)
            DVDCloseFile(file);
        DVDClose(dvd);
        return "the title's video data cannot be opened";
    }

    // The first VOBU to copy: the last one that starts at or before the margin before the start.
    const double from = std::max(0.0, request.start - kMarginSeconds);
    // Stops at the last cell that starts at or before from. With cells at 0, 600 and 1200 s and a
    // trim at 1200 s, from is 1199 and the cell at 600 is taken.
    size_t cellIndex = 0;
    while (cellIndex + 1 < cells.size() && cells[cellIndex + 1].startSeconds <= from)
        ++cellIndex;
    Vobu first;
    bool found = false;
    // Steps from VOBU to VOBU by the extents the navigation packs state. A block that is no
    // navigation pack ends the walk, and the last VOBU read before it is kept.
    for (uint32_t sector = cells[cellIndex].firstSector; sector <= cells[cellIndex].lastSector;) {
        Vobu vobu;
        if (!readVobu(file, sector, cells[cellIndex], &vobu))
            break;
        // The cell's first VOBU is taken wherever it lies, so there is a start even if its stated
        // time is past from.
        if (found && vobu.titleSeconds > from)
            break;
        first = vobu;
        found = true;
        sector = vobu.next;
    }
    std::string failure;
    if (!found) {
        failure = "no navigation pack at the start of cell " + std::to_string(cellIndex + 1);
    } else {
        sendChildLine(fd, "start " + secondsText(first.titleSeconds) + " " + secondsText(first.presentation));
    }
    if (found && request.path.empty()) {
        sendChildLine(fd, "located");
    } else if (found) {
        // Opening a FIFO for writing waits here until its reader opens it, so a locate run, which
        // has no reader, must not get this far.
        const int out = ::open(request.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0)
            failure = "the copy " + request.path + " cannot be written (" + std::strerror(errno) + ")";
        std::vector<unsigned char> buffer(size_t(kBlocksPerRead) * DVD_VIDEO_LB_LEN);
        // 0 stands for no end, and the tests below then let every remaining cell through whole.
        const double until = request.end > 0 ? request.end + kMarginSeconds : 0;
        bool toEnd = true;
        for (size_t i = cellIndex; out >= 0 && failure.empty() && i < cells.size() && toEnd; ++i) {
            uint32_t sector = i == cellIndex ? first.sector : cells[i].firstSector;
            // copySectors leaves out its end, so one past the cell's last sector copies the cell
            // whole.
            uint32_t stop = cells[i].lastSector + 1;
            // Past the trim's end (and its margin), the copy ends at the first VOBU beyond it.
            if (until > 0 && cells[i].startSeconds <= until
                && (i + 1 == cells.size() || cells[i + 1].startSeconds > until)) {
                // Only the cell in which until falls, or the last cell, is walked for its end. For
                // a trim ending at 100 s, until is 101, and the copy stops before the first VOBU
                // that starts later than that. If none does, or the walk meets a block it cannot
                // read as one, the cell is copied to its end.
                for (uint32_t s = sector; s <= cells[i].lastSector;) {
                    Vobu vobu;
                    if (!readVobu(file, s, cells[i], &vobu))
                        break;
                    if (vobu.titleSeconds > until) {
                        stop = s;
                        toEnd = false;
                        break;
                    }
                    s = vobu.next;
                }
            } else if (until > 0 && cells[i].startSeconds > until) {
                // Reached when the cell before was copied whole without a VOBU past until; the
                // title goes on, so the copy does not hold its end.
                toEnd = false;
                break;
            }
            if (!copySectors(file, sector, stop, out, buffer))
                failure = "reading the title's data failed near sector " + std::to_string(sector);
        }
        // A write error may show only when the file is closed; a failure found earlier is kept,
        // being nearer the cause.
        if (out >= 0 && ::close(out) != 0 && failure.empty())
            failure = "the copy " + request.path + " cannot be written (" + std::strerror(errno) + ")";
        if (failure.empty())
            sendChildLine(fd, toEnd ? "to-end" : "within");
    }
    DVDCloseFile(file);
    DVDClose(dvd);
    return failure;
}

// Runs in the child. Its last line is "done" or "failed" with the reason, so a process that dies
// on the way leaves neither.
void copyInChild(int fd, void *argument)
{
    // A copy whose reader has gone ends by SIGPIPE, which the parent takes as the reader leaving;
    // the program may ignore or block the signal (a write then fails like a bad read), and the
    // child inherits that.
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
    const auto *request = static_cast<const CopyRequest *>(argument);
    const std::string failure = copyInThisProcess(*request, fd);
    sendChildLine(fd, failure.empty() ? std::string("done") : "failed " + failure);
}

} // namespace

// The parent's side: runs the copy, reads its lines, then weighs how the process ended.
DvdTrimCopy copyDvdTitleSpan(const std::string &device, int titleNumber, double startSeconds, double endSeconds,
                             const std::string &path, const std::function<void(const std::string &)> &log)
{
    DvdTrimCopy result;
    CopyRequest request{device, titleNumber, startSeconds, endSeconds, path};
    IsolatedResult run;
    if (!isolatedRun(copyInChild, &request, path.empty() ? kLocateTimeoutMs : kCopyTimeoutMs, &run)) {
        result.failure = "the copying process cannot be started";
        return result;
    }
    // The stream takes its own copy of the text, so the run's buffer can be freed before the lines
    // are read.
    std::istringstream lines(std::string(run.data ? run.data : "", run.size));
    isolatedResultFree(&run);
    bool done = false;
    for (std::string line; std::getline(lines, line);) {
        // The key ends at the first blank: "start 12.5 0.28" gives "start" and "12.5 0.28". A line
        // without a blank is all key, and a key not listed below, such as "within", is passed
        // over.
        const size_t blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (key == "log" && log) {
            log(value);
        } else if (key == "start") {
            // The first strtod leaves end after the first number, where the second one goes on.
            char *end = nullptr;
            result.copyStartSeconds = std::strtod(value.c_str(), &end);
            result.copyStartTime = std::strtod(end, nullptr);
        } else if (key == "rate") {
            result.titleKbits = std::strtod(value.c_str(), nullptr);
        } else if (key == "sound") {
            result.soundStreamIds.push_back(std::atoi(value.c_str()));
        } else if (key == "located") {
            done = true;
        } else if (key == "to-end") {
            result.toTitleEnd = true;
        } else if (key == "failed") {
            result.failure = value;
        } else if (key == "done") {
            done = true;
        }
    }
    // The process's end outweighs its lines, since a crash may follow lines that looked good.
    // SIGPIPE is tested before the other signals, because it means the reader left and not that
    // the disc is damaged.
    if (run.waitError != 0)
        result.failure = std::string("the end of the copying process cannot be read: ") + std::strerror(run.waitError);
    else if (!run.complete)
        result.failure = "copying the title's data took too long and was stopped";
    else if (run.signal == SIGPIPE)
        result.readerLeft = true;
    else if (run.signal != 0)
        result.failure = "its structure is damaged (the copying process stopped with signal "
            + std::to_string(run.signal) + ")";
    // A copy cut short by its reader is not done, though it may still have given the cut all it
    // needed; holdsTheTrim accepts either.
    if (result.readerLeft)
        result.failure = "the copy's reader stopped reading";
    result.done = done && result.failure.empty();
    return result;
}

DvdTrimCopy copyDvdTitleSpanToCut(const std::function<void()> &cut, const std::string &device, int titleNumber,
                                  double startSeconds, double endSeconds, const std::string &fifo,
                                  const std::function<void(const std::string &)> &log)
{
    // One flag for each side's end, shared by both threads; they must outlive the cutter, which
    // the join below ensures.
    EngineEnd cutEnd, copyEnd;
    // The cut needs a thread of its own because opening a FIFO waits for the other side. Once cut
    // returns, the thread marks its end and releases the reading side, in case the copy still
    // waits for a reader that never came.
    std::thread cutter([&] {
        cut();
        cutEnd.set();
        releaseUntil(fifo, O_RDONLY, copyEnd);
    });
    const DvdTrimCopy copy = copyDvdTitleSpan(device, titleNumber, startSeconds, endSeconds, fifo, log);
    // Set before the release and the join: the cutter's releaseUntil goes by copyEnd, and the join
    // would otherwise wait for a thread that has no sign to stop.
    copyEnd.set();
    releaseUntil(fifo, O_WRONLY, cutEnd);
    cutter.join();
    return copy;
}

namespace {

struct InfoRequest
{
    std::string device;
    int titleNumber;
    std::string path;
};

std::string copyInfoInThisProcess(const InfoRequest &request, int fd)
{
    dvd_reader_t *dvd = nullptr;
    DvdProgramChain chain;
    if (const std::string why = openTitle(&fd, request.device, request.titleNumber, &dvd, &chain); !why.empty())
        return why;
    // Kept aside because closing the chain sets its titleSet back to 0.
    const int titleSet = chain.titleSet;
    closeDvdProgramChain(&chain);
    dvd_file_t *file = DVDOpenFile(dvd, titleSet, DVD_READ_INFO_FILE);
    std::string failure;
    // The size comes in blocks; a file that did not open becomes -1 and takes the same way out as
    // an empty one.
    const ssize_t blocks = file ? DVDFileSize(file) : -1;
    if (blocks <= 0) {
        failure = "the title set's information file cannot be opened";
    } else {
        std::vector<unsigned char> bytes(size_t(blocks) * DVD_VIDEO_LB_LEN);
        const ssize_t read = DVDReadBytes(file, bytes.data(), bytes.size());
        // path is opened only once bytes have been read, so a failed read does not truncate a file
        // already there.
        const int out = read > 0 ? ::open(request.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
        if (read <= 0)
            failure = "the title set's information file cannot be read";
        else if (out < 0 || !isolatedWriteAll(out, bytes.data(), size_t(read)))
            failure = request.path + " cannot be written (" + std::strerror(errno) + ")";
        if (out >= 0 && ::close(out) != 0 && failure.empty())
            failure = request.path + " cannot be written (" + std::strerror(errno) + ")";
    }
    if (file)
        DVDCloseFile(file);
    DVDClose(dvd);
    return failure;
}

void copyInfoInChild(int fd, void *argument)
{
    const std::string failure = copyInfoInThisProcess(*static_cast<const InfoRequest *>(argument), fd);
    sendChildLine(fd, failure.empty() ? std::string("done") : "failed " + failure);
}

} // namespace

// Success needs both a "done" line and a process that ended by itself; a reason the child sent
// replaces the general one.
std::string copyDvdTitleSetInfo(const std::string &device, int titleNumber, const std::string &path)
{
    InfoRequest request{device, titleNumber, path};
    IsolatedResult run;
    if (!isolatedRun(copyInfoInChild, &request, kLocateTimeoutMs, &run))
        return "the reading process cannot be started";
    std::istringstream lines(std::string(run.data ? run.data : "", run.size));
    // Taken before the run is freed, as its text is above.
    const bool complete = run.complete && run.signal == 0 && run.waitError == 0;
    isolatedResultFree(&run);
    std::string failure = complete ? std::string() : "the reading process did not end well";
    bool done = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == "done")
            done = true;
        else if (line.rfind("failed ", 0) == 0)
            failure = line.substr(7);
    }
    return done && failure.empty() ? std::string() : (failure.empty() ? "nothing was read" : failure);
}
