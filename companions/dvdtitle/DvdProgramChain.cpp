#include "DvdProgramChain.h"

#include "DvdSoundKinds.h"
#include "dvd_language.h"

#include <algorithm>

namespace {

int fromBcd(uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0f);
}

// The shift of the sub-picture stream number for the title set's picture shape in a program
// chain's sub-picture control word.
int subtitleShift(const ifo_handle_t *vts)
{
    return vts->vtsi_mat->vts_video_attr.display_aspect_ratio == 0 ? 24 : 16;
}

// A "set the system's stream numbers" command with its numbers given in it (the DVD's virtual
// machine: command group 2, set operation 1, immediate): its sub-picture byte holds the stream
// (bits 0-5), the display flag (bit 6) and the flag that it is set at all (bit 7).
constexpr unsigned char kSetStreamNumbers = 0x51;
constexpr int kSubpictureByte = 4;
constexpr unsigned char kSetFlag = 0x80;
constexpr unsigned char kDisplayFlag = 0x40;

} // namespace

std::vector<int> dvdSoundStreamIds(const ifo_handle_t *vts, const pgc_t *pgc)
{
    std::vector<int> ids;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    for (int i = 0; mat && i < mat->nr_of_vts_audio_streams && i < 8; ++i) {
        const uint16_t control = pgc->audio_control[i];
        if (!(control & 0x8000))
            continue;   // the title does not carry this stream
        ids.push_back(dvdSoundStreamId(mat->vts_audio_attr[i].audio_format, (control >> 8) & 0x07));
    }
    return ids;
}

std::vector<int> dvdSoundRates(const ifo_handle_t *vts, const pgc_t *pgc)
{
    std::vector<int> rates;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    for (int i = 0; mat && i < mat->nr_of_vts_audio_streams && i < 8; ++i) {
        if (!(pgc->audio_control[i] & 0x8000))
            continue;
        // A DVD's sound runs at 48 kHz, or at 96 kHz where the title set says so.
        rates.push_back(mat->vts_audio_attr[i].sample_frequency == 1 ? 96000 : 48000);
    }
    return rates;
}

std::vector<int> dvdSoundSampleBits(const ifo_handle_t *vts, const pgc_t *pgc)
{
    // The title set's quantization of an LPCM stream: 16, 20 or 24 bits a sample.
    constexpr int kLpcmBits[] = {16, 20, 24};
    std::vector<int> bits;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    for (int i = 0; mat && i < mat->nr_of_vts_audio_streams && i < 8; ++i) {
        if (!(pgc->audio_control[i] & 0x8000))
            continue;
        const audio_attr_t &attributes = mat->vts_audio_attr[i];
        const bool lpcm = dvdSoundKindOf(dvdSoundStreamId(attributes.audio_format, 0)) == DvdSoundKind::Lpcm;
        bits.push_back(lpcm && attributes.quantization < 3 ? kLpcmBits[attributes.quantization] : 0);
    }
    return bits;
}

std::vector<int> dvdSoundChannels(const ifo_handle_t *vts, const pgc_t *pgc)
{
    std::vector<int> channels;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    for (int i = 0; mat && i < mat->nr_of_vts_audio_streams && i < 8; ++i) {
        if (pgc->audio_control[i] & 0x8000)
            channels.push_back(mat->vts_audio_attr[i].channels + 1);   // the title set counts from 0
    }
    return channels;
}

std::vector<int> dvdSubtitleStreams(const ifo_handle_t *vts, const pgc_t *pgc)
{
    std::vector<int> streams;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    const int shift = subtitleShift(vts);
    for (int i = 0; mat && i < mat->nr_of_vts_subp_streams && i < 32; ++i) {
        const uint32_t control = pgc->subp_control[i];
        if (control & 0x80000000u)
            streams.push_back(int((control >> shift) & 0x1f));
    }
    return streams;
}

namespace {
// A stream's language as its attributes give it: a code of two letters where its type says it has one.
std::string languageOf(unsigned lang_type, uint16_t lang_code)
{
    if (lang_type != 1)
        return {};
    char text[3];
    dvdLanguageText(lang_code, text, sizeof text);
    return text;
}
} // namespace

std::vector<std::string> dvdSoundLanguages(const ifo_handle_t *vts, const pgc_t *pgc)
{
    std::vector<std::string> languages;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    for (int i = 0; mat && i < mat->nr_of_vts_audio_streams && i < 8; ++i)
        if (pgc->audio_control[i] & 0x8000)
            languages.push_back(languageOf(mat->vts_audio_attr[i].lang_type, mat->vts_audio_attr[i].lang_code));
    return languages;
}

std::vector<std::string> dvdSubtitleLanguages(const ifo_handle_t *vts, const pgc_t *pgc)
{
    std::vector<std::string> languages;
    const vtsi_mat_t *mat = vts->vtsi_mat;
    for (int i = 0; mat && i < mat->nr_of_vts_subp_streams && i < 32; ++i)
        if (pgc->subp_control[i] & 0x80000000u)
            languages.push_back(languageOf(mat->vts_subp_attr[i].type, mat->vts_subp_attr[i].lang_code));
    return languages;
}

int dvdSubtitleShownByDisc(const ifo_handle_t *vts, const pgc_t *pgc)
{
    if (!pgc->command_tbl)
        return -1;
    int shown = -1;
    for (int i = 0; i < pgc->command_tbl->nr_of_pre && pgc->command_tbl->pre_cmds; ++i) {
        const unsigned char *bytes = pgc->command_tbl->pre_cmds[i].bytes;
        if (bytes[0] != kSetStreamNumbers || !(bytes[kSubpictureByte] & kSetFlag))
            continue;
        // The last setting before the title plays is the one it plays with.
        shown = (bytes[kSubpictureByte] & kDisplayFlag) ? (bytes[kSubpictureByte] & 0x1f) : -1;
    }
    if (shown < 0)
        return -1;
    // The command names a physical stream; the track is the one that maps to it.
    const std::vector<int> streams = dvdSubtitleStreams(vts, pgc);
    const auto found = std::find(streams.begin(), streams.end(), shown);
    return found == streams.end() ? -1 : int(found - streams.begin());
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
    const int pgcn = (ttu.nr_of_ptts >= 1 && ttu.ptt) ? ttu.ptt[0].pgcn : 0;
    if (pgcn < 1 || pgcn > vts->vts_pgcit->nr_of_pgci_srp || !vts->vts_pgcit->pgci_srp[pgcn - 1].pgc) {
        closeDvdProgramChain(chain);
        return false;
    }
    chain->pgc = vts->vts_pgcit->pgci_srp[pgcn - 1].pgc;
    return true;
}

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
        const cell_playback_t &cell = pgc->cell_playback[i];
        if (cell.last_sector >= cell.first_sector)
            sectors += double(cell.last_sector - cell.first_sector + 1);
    }
    return seconds > 0 ? sectors * DVD_VIDEO_LB_LEN * 8 / 1000 / seconds : 0;
}
