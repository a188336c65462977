/*
 * Answers whether a title is straight by holding its reading against the disc's own records. The
 * cells are judged first, then the sound, then the information files, and the first check that
 * fails settles the answer as false. The first two work on the reading and the program chain
 * already in memory; only the last goes back to the disc, so a title that fails early costs no
 * further reads.
 */
#include "DvdTitleStraight.h"

#include "dvd_cells.h"

#include <cmath>
#include <string>

namespace {

// The whole of an information file (DVD_READ_INFO_FILE or its backup) of title set set (0: the
// video manager); empty when it cannot be read.
std::string infoFileBytes(dvd_reader_t *dvd, int set, dvd_read_domain_t which)
{
    dvd_file_t *file = DVDOpenFile(dvd, set, which);
    const ssize_t blocks = file ? DVDFileSize(file) : -1;
    std::string bytes;
    if (blocks > 0) {
        bytes.assign(std::size_t(blocks) * DVD_VIDEO_LB_LEN, '\0');
        const ssize_t read = DVDReadBytes(file, bytes.data(), bytes.size());
        // Cut to what was really read: a short read leaves a shorter string, a failed one an empty
        // string.
        bytes.resize(read > 0 ? std::size_t(read) : 0);
    }
    if (file)
        DVDCloseFile(file);
    return bytes;
}

bool sameAsBackup(dvd_reader_t *dvd, int set)
{
    const std::string info = infoFileBytes(dvd, set, DVD_READ_INFO_FILE);
    // Two files that both fail to read would compare equal as empty strings, so an empty one is
    // refused first.
    return !info.empty() && info == infoFileBytes(dvd, set, DVD_READ_INFO_BACKUP_FILE);
}

// Every part of title (of the disc's table) leads to a programme of a program chain of its set.
bool titleLeadsToItsChains(const title_info_t &title, const ifo_handle_t *vts)
{
    if (!vts || !vts->vts_ptt_srpt || !vts->vts_pgcit || title.vts_ttn < 1
        || title.vts_ttn > vts->vts_ptt_srpt->nr_of_srpts)
        return false;
    const ttu_t &parts = vts->vts_ptt_srpt->title[title.vts_ttn - 1];
    if (parts.nr_of_ptts < 1 || !parts.ptt)
        return false;
    for (int p = 0; p < parts.nr_of_ptts; ++p) {
        // Programme chains and programmes count from 1, the array from 0: pgcn 3 is pgci_srp[2].
        const int pgcn = parts.ptt[p].pgcn;
        if (pgcn < 1 || pgcn > vts->vts_pgcit->nr_of_pgci_srp)
            return false;
        const pgc_t *pgc = vts->vts_pgcit->pgci_srp[pgcn - 1].pgc;
        if (!pgc || parts.ptt[p].pgn < 1 || parts.ptt[p].pgn > pgc->nr_of_programs)
            return false;
    }
    return true;
}

bool recordsWhole(dvd_reader_t *dvd, const DvdProgramChain &chain)
{
    const ifo_handle_t *vmg = chain.vmg;
    if (!vmg || !vmg->vmgi_mat || !vmg->tt_srpt || !sameAsBackup(dvd, 0))
        return false;
    const int sets = vmg->vmgi_mat->vmg_nr_of_title_sets;
    for (int set = 1; set <= sets; ++set) {
        if (!sameAsBackup(dvd, set))
            return false;
        // The chain's own set is already open and stays the chain's; another set is opened here
        // and closed below, before any return. A set that no title names passes if it opens.
        ifo_handle_t *vts = set == chain.titleSet ? chain.vts : ifoOpen(dvd, set);
        bool leads = vts != nullptr;
        for (int t = 0; leads && t < vmg->tt_srpt->nr_of_srpts; ++t)
            if (vmg->tt_srpt->title[t].title_set_nr == set)
                leads = titleLeadsToItsChains(vmg->tt_srpt->title[t], vts);
        if (vts && vts != chain.vts)
            ifoClose(vts);
        if (!leads)
            return false;
    }
    // The loop above meets only titles whose set is 1 to sets; one naming set 0 or a set past the
    // last would go unchecked without this.
    for (int t = 0; t < vmg->tt_srpt->nr_of_srpts; ++t)
        if (vmg->tt_srpt->title[t].title_set_nr < 1 || vmg->tt_srpt->title[t].title_set_nr > sets)
            return false;
    return true;
}

bool cellsWhole(const DvdProgramChain &chain, const DVDTitleReading &reading)
{
    if (!dvdTitleReadingWalked(&reading))
        return false;
    for (int c = 0; c < reading.cellCount; ++c) {
        const DVDReadingCell &cell = reading.cells[c];
        // A clock that restarts inside a cell gives it more than one run.
        if (cell.runCount != 1 || cell.cell < 1 || cell.cell > chain.pgc->nr_of_cells)
            return false;
        const cell_playback_t &record = chain.pgc->cell_playback[cell.cell - 1];
        if (!dvdSpanBearsOut(cell.runs[0].start, cell.runs[0].end, dvdRecordSeconds(&record.playback_time)))
            return false;
    }
    const double data = dvdTitleDataSeconds(&reading);
    // The comparison is exact: the stated length must come back unchanged.
    return data >= 0 && dvdTitleHeldSeconds(reading.statedSeconds, data) == reading.statedSeconds;
}

bool soundWhole(const DVDTitleReading &reading, double pictureSeconds)
{
    if (!reading.soundKnown || reading.silenceCount != 0)
        return false;
    for (int i = 0; i < reading.soundStreams && i < DVDReadingMostSounds; ++i) {
        const double starts = reading.soundStartsAfter[i];
        const double ends = reading.soundEndsBefore[i];
        if (starts < 0 || starts > pictureSeconds || ends < 0 || ends > pictureSeconds)
            return false;
    }
    return true;
}

} // namespace

bool dvdTitleStraight(dvd_reader_t *dvd, const DvdProgramChain &chain, const DVDTitleReading &reading)
{
    if (!dvd || !chain.pgc || !chain.vts)
        return false;
    // At 3600 ticks a picture lasts 0.04 s: sound starting 0.03 s after the pictures passes, 0.05
    // s fails.
    const double pictureSeconds = dvdPictureTicks(chain.vts) / 90000.0;
    return cellsWhole(chain, reading) && soundWhole(reading, pictureSeconds) && recordsWhole(dvd, chain);
}
