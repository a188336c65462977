/*
 * Reaches the program chain that plays a title by following the disc's tables: the video manager's
 * title table names the title set and the title's number in it, and the title set's part table
 * names the chain of the first part. The chain found points into the title set's open IFO, so the
 * functions that take a pgc must run before closeDvdProgramChain. From it come the title's sound
 * ids, times and data rate. The two child helpers turn libdvdread's messages and the readers'
 * results into lines on one descriptor.
 */
#include "DvdProgramChain.h"

#include "isolated_child.h"

#include <cstdio>

namespace {

// Each half of the byte is one decimal digit: 0x59 gives 5 * 10 + 9 = 59.
int fromBcd(uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0f);
}

void dvdreadMessage(void *fd, dvd_logger_level_t level, const char *format, va_list arguments)
{
    if (level == DVD_LOGGER_LEVEL_DEBUG)
        return;
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = "log libdvdread: ";
    // The parent splits what it gets at line breaks, so a break inside a message would start a
    // line without the "log" key.
    for (const char *c = text; *c; ++c)
        line.push_back(*c == '\n' ? ' ' : *c);
    sendChildLine(*static_cast<int *>(fd), line);
}

// The stream id mplayer selects with -aid for an audio stream of a given format.
int audioStreamId(int format, int stream)
{
    switch (format) {
    case 0: return 0x80 + stream;   // AC-3
    case 6: return 0x88 + stream;   // DTS
    case 4: return 0xA0 + stream;   // LPCM
    case 2:
    case 3: return stream;          // MPEG audio
    default: return 0x80 + stream;
    }
}

} // namespace

std::vector<int> dvdSoundStreamIds(const ifo_handle_t *vts, const pgc_t *pgc)
{
    std::vector<int> ids;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    for (int i = 0; mat && i < mat->nr_of_vts_audio_streams && i < 8; ++i) {
        const uint16_t control = pgc->audio_control[i];
        if (!(control & 0x8000))
            continue;   // the title does not carry this stream
        // The low three bits of control's high byte number the stream, which need not equal i:
        // control 0x8100 on an AC-3 stream gives 0x81.
        ids.push_back(audioStreamId(mat->vts_audio_attr[i].audio_format, (control >> 8) & 0x07));
    }
    return ids;
}

bool openDvdProgramChain(dvd_reader_t *dvd, int titleNumber, DvdProgramChain *chain)
{
    *chain = {};
    chain->vmg = ifoOpen(dvd, 0);
    if (!chain->vmg || !chain->vmg->tt_srpt || titleNumber < 1 || titleNumber > chain->vmg->tt_srpt->nr_of_srpts) {
        closeDvdProgramChain(chain);
        return false;
    }
    const title_info_t &info = chain->vmg->tt_srpt->title[titleNumber - 1];
    chain->titleSet = info.title_set_nr;
    chain->vts = ifoOpen(dvd, info.title_set_nr);
    const ifo_handle_t *vts = chain->vts;
    if (!vts || !vts->vtsi_mat || !vts->vts_ptt_srpt || !vts->vts_pgcit || info.vts_ttn < 1
        || info.vts_ttn > vts->vts_ptt_srpt->nr_of_srpts) {
        closeDvdProgramChain(chain);
        return false;
    }
    const ttu_t &ttu = vts->vts_ptt_srpt->title[info.vts_ttn - 1];
    // Parts and chains count from 1, so 0 stands for no part and fails the range check below.
    const int pgcn = (ttu.nr_of_ptts >= 1 && ttu.ptt) ? ttu.ptt[0].pgcn : 0;
    if (pgcn < 1 || pgcn > vts->vts_pgcit->nr_of_pgci_srp || !vts->vts_pgcit->pgci_srp[pgcn - 1].pgc) {
        closeDvdProgramChain(chain);
        return false;
    }
    chain->pgc = vts->vts_pgcit->pgci_srp[pgcn - 1].pgc;
    return true;
}

// Resetting the chain makes a second call harmless, and lets openDvdProgramChain call this at
// whatever step it fails.
void closeDvdProgramChain(DvdProgramChain *chain)
{
    if (chain->vts)
        ifoClose(chain->vts);
    if (chain->vmg)
        ifoClose(chain->vmg);
    *chain = {};
}

double dvdTimeSeconds(const dvd_time_t &time)
{
    // The top two bits choose the frame rate and the other six count frames in BCD: 0x52 is code 1
    // and 12 frames, 12 / 25 = 0.48 s. With another code the frames are left out.
    const int frameRateCode = (time.frame_u & 0xc0) >> 6;
    const double fps = frameRateCode == 1 ? 25.0 : (frameRateCode == 3 ? 30000.0 / 1001.0 : 0);
    const double frames = fps > 0 ? fromBcd(time.frame_u & 0x3f) / fps : 0;
    return fromBcd(time.hour) * 3600.0 + fromBcd(time.minute) * 60.0 + fromBcd(time.second) + frames;
}

double dvdTitleKbits(const pgc_t *pgc)
{
    const double seconds = dvdTimeSeconds(pgc->playback_time);
    double sectors = 0;
    for (int i = 0; pgc->cell_playback && i < pgc->nr_of_cells; ++i) {
        // Both sectors belong to the cell, hence the + 1; a cell whose last sector lies before its
        // first adds nothing.
        const cell_playback_t &cell = pgc->cell_playback[i];
        if (cell.last_sector >= cell.first_sector)
            sectors += double(cell.last_sector - cell.first_sector + 1);
    }
    return seconds > 0 ? sectors * DVD_VIDEO_LB_LEN * 8 / 1000 / seconds : 0;
}

void sendChildLine(int fd, const std::string &line)
{
    const std::string text = line + "\n";
    isolatedWriteAll(fd, text.data(), text.size());
}

dvd_reader_t *openDvdForChild(int *fd, const std::string &device)
{
    static const dvd_logger_cb logger{dvdreadMessage};
    return DVDOpen2(fd, &logger, device.c_str());
}
