#include "DvdTitleReader.h"
#include "DvdProgramChain.h"
#include "DvdSoundStart.h"

#include "dvd_layout.h"
#include "isolated_child.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <sys/stat.h>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/ifo_types.h>

namespace {

constexpr int kReadTimeoutMs = 60000;
// How far a program chain's stated time may stray from its cells' data (frames rounded at the
// ends of cells) before the data's span stands for it.
constexpr double kStatedTimeSlackSeconds = 1.0;

// The reading process's answer, one line each: "log <text>", then the title's facts.
MEncoderDvdTitle readInThisProcess(const std::string &device, int titleNumber, int fd)
{
    MEncoderDvdTitle result;
    dvd_reader_t *dvd = openDvdForChild(&fd, device);
    if (!dvd)
        return result;
    DvdProgramChain chain;
    if (openDvdProgramChain(dvd, titleNumber, &chain)) {
        const pgc_t *pgc = chain.pgc;
        const vtsi_mat_t *mat = chain.vts->vtsi_mat;
        result.audioStreamIds = dvdSoundStreamIds(chain.vts, pgc);
        if (pgc->nr_of_cells >= 1 && pgc->cell_playback)
            result.soundStartSeconds = readDvdSoundStarts(dvd, chain.titleSet, pgc->cell_playback[0].first_sector,
                                                          result.audioStreamIds);
        // A sub-picture track holds one stream per picture shape; a wide picture takes the wide one.
        const int shift = mat->vts_video_attr.display_aspect_ratio == 0 ? 24 : 16;
        for (int i = 0; i < mat->nr_of_vts_subp_streams && i < 32; ++i) {
            const uint32_t control = pgc->subp_control[i];
            if (control & 0x80000000u)
                result.subtitleStreams.push_back(int((control >> shift) & 0x1f));
        }
        result.seconds = dvdTimeSeconds(pgc->playback_time);
        result.kbits = dvdTitleKbits(pgc);
        // A program chain whose stated time its cells' own data do not bear out (a damaged
        // IFO): mencoder reads the data, so its span is the title's length. A drive, which
        // would seek for each cell, keeps the stated time.
        struct stat source {};
        const bool drive = ::stat(device.c_str(), &source) == 0 && S_ISBLK(source.st_mode);
        DVDLayoutReport layout;
        dvdLayoutCheck(dvd, titleNumber, !drive, &layout);
        if (layout.dataSeconds > 0 && std::abs(layout.dataSeconds - result.seconds) > kStatedTimeSlackSeconds)
            result.seconds = layout.dataSeconds;
        switch (mat->vts_video_attr.display_aspect_ratio) {
        case 0: result.displayAspect = "4:3"; break;
        case 3: result.displayAspect = "16:9"; break;
        default: break;   // reserved values: leave the picture shape to mencoder
        }
        result.known = true;
        closeDvdProgramChain(&chain);
    }
    DVDClose(dvd);
    return result;
}

struct ReadRequest
{
    std::string device;
    int titleNumber;
};

void readInChild(int fd, void *argument)
{
    const auto *request = static_cast<const ReadRequest *>(argument);
    const MEncoderDvdTitle title = readInThisProcess(request->device, request->titleNumber, fd);
    if (!title.known)
        return;
    // Plain formatting only: in a child of a threaded process, stream and locale locks another
    // thread held at the fork would never be released.
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "seconds %.17g", title.seconds);
    sendChildLine(fd, seconds);
    std::snprintf(seconds, sizeof seconds, "kbits %.17g", title.kbits);
    sendChildLine(fd, seconds);
    sendChildLine(fd, "aspect " + title.displayAspect);
    for (size_t i = 0; i < title.audioStreamIds.size(); ++i) {
        char start[64];
        std::snprintf(start, sizeof start, " %.6f",
                      i < title.soundStartSeconds.size() ? title.soundStartSeconds[i] : 0.0);
        sendChildLine(fd, "audio " + std::to_string(title.audioStreamIds[i]) + start);
    }
    for (int stream : title.subtitleStreams)
        sendChildLine(fd, "subtitle " + std::to_string(stream));
    sendChildLine(fd, "known");
}

} // namespace

MEncoderDvdTitle readDvdTitle(const std::string &device, int titleNumber,
                              const std::function<void(const std::string &)> &log)
{
    MEncoderDvdTitle result;
    ReadRequest request{device, titleNumber};
    IsolatedResult run;
    if (!isolatedRun(readInChild, &request, kReadTimeoutMs, &run)) {
        result.unreadable = "the reading process cannot be started";
        return result;
    }
    std::istringstream lines(std::string(run.data ? run.data : "", run.size));
    isolatedResultFree(&run);
    for (std::string line; std::getline(lines, line);) {
        const size_t blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (key == "log" && log)
            log(value);
        else if (key == "seconds")
            result.seconds = std::strtod(value.c_str(), nullptr);
        else if (key == "kbits")
            result.kbits = std::strtod(value.c_str(), nullptr);
        else if (key == "aspect")
            result.displayAspect = value;
        else if (key == "audio") {
            // "<stream id> <seconds the sound starts after the picture>"
            char *rest = nullptr;
            result.audioStreamIds.push_back(int(std::strtol(value.c_str(), &rest, 10)));
            result.soundStartSeconds.push_back(rest ? std::strtod(rest, nullptr) : 0.0);
        }
        else if (key == "subtitle")
            result.subtitleStreams.push_back(std::atoi(value.c_str()));
        else if (key == "known")
            result.known = run.complete && run.signal == 0;
    }
    if (run.waitError != 0)
        result.unreadable = std::string("the end of the process reading it cannot be read: ") + std::strerror(run.waitError);
    else if (!run.complete)
        result.unreadable = "reading its structure took too long and was stopped";
    else if (run.signal != 0)
        result.unreadable = "its structure is damaged (the reader stopped with signal " + std::to_string(run.signal) + ")";
    if (!result.known) {
        result.audioStreamIds.clear();
        result.soundStartSeconds.clear();
        result.subtitleStreams.clear();
    }
    return result;
}
