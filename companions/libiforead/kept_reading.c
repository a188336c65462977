/*
 * kept_dvd_title: what the reading kept for a title this run holds for the check after a pass (the
 * title's length, where its sound falls silent), once the reading is known to be of the disc at
 * the path now. A drive keeps its path when another disc
 * is put in, and its readings are kept by path: the kept cells are checked against the program
 * chain the disc's records give now (dvdTitleReadingTake), in a child process, as every read of a
 * disc's records is (they may crash libdvdread or hang it).
 */
#define _GNU_SOURCE
#include "iforead_internal.h"

#include "discrecords/DVDTitleReading.h"
#include "dvd_title_reading.h"
#include "isolated_child.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Only a disc's records are read (a few sectors): a drive that takes longer holds a stalled read. */
enum { KeptTimeoutMs = 30000 };

/* What the reading kept for the title holds, where it fits the disc's title now; else 0. */
static int keptTitle(dvd_reader_t *dvd, const char *path, int title, DVDKeptTitle *kept)
{
    ifo_handle_t *vmg = ifoOpen(dvd, 0);
    const int titles = vmg && vmg->tt_srpt ? vmg->tt_srpt->nr_of_srpts : 0;
    const title_info_t info = title >= 1 && title <= titles ? vmg->tt_srpt->title[title - 1] : (title_info_t){0};
    if (vmg)
        ifoClose(vmg);
    if (info.title_set_nr < 1)
        return 0;
    ifo_handle_t *vts = ifoOpen(dvd, info.title_set_nr);
    const pgc_t *pgc = NULL;
    if (vts && vts->vts_ptt_srpt && vts->vts_pgcit && info.vts_ttn >= 1 && info.vts_ttn <= vts->vts_ptt_srpt->nr_of_srpts) {
        const ttu_t *ttu = &vts->vts_ptt_srpt->title[info.vts_ttn - 1];
        const int number = ttu->nr_of_ptts >= 1 && ttu->ptt ? ttu->ptt[0].pgcn : 0;
        if (number >= 1 && number <= vts->vts_pgcit->nr_of_pgci_srp)
            pgc = vts->vts_pgcit->pgci_srp[number - 1].pgc;
    }
    DVDTitleReading reading;
    const int taken = pgc && dvdTitleReadingTake(path, title, info.title_set_nr, pgc, &reading);
    if (taken) {
        kept->seconds = reading.seconds;
        kept->silenceCount = reading.silenceCount;
        memcpy(kept->silences, reading.silences, sizeof kept->silences);
        dvdTitleReadingFree(&reading);
    }
    if (vts)
        ifoClose(vts);
    return taken;
}

static void childKept(int fd, void *argument)
{
    const IfoTitleRequest *request = argument;
    static const dvd_logger_cb logger = {ifoQuietLog};
    DVDKeptTitle kept;
    memset(&kept, 0, sizeof kept);
    dvd_reader_t *dvd = DVDOpen2(NULL, &logger, request->path);
    const int taken = dvd && keptTitle(dvd, request->path, request->title, &kept);
    if (dvd)
        DVDClose(dvd);
    _exit(taken && isolatedWriteAll(fd, &kept, sizeof kept) ? 0 : 1);
}

IFO_EXPORT int kept_dvd_title(const char *path, int title, DVDKeptTitle *kept)
{
    if (!kept)
        return 0;
    memset(kept, 0, sizeof *kept);
    if (!path || !*path || title < 1)
        return 0;
    /* Nothing is kept for the disc: its records need not be read. */
    char *file = dvdTitleReadingPath(path, title);
    const int some = file && access(file, F_OK) == 0;
    free(file);
    if (!some)
        return 0;
    IfoTitleRequest request = {path, title};
    IsolatedResult run;
    if (!isolatedRun(childKept, &request, KeptTimeoutMs, &run))
        return 0;
    DVDKeptTitle found;
    const int whole = run.complete && run.signal == 0 && run.exitStatus == 0 && run.data && run.size == sizeof found;
    if (whole)
        memcpy(&found, run.data, sizeof found);
    isolatedResultFree(&run);
    /* The child's figures are a loaded reading's, checked there; their count is checked again here. */
    if (!whole || !(found.seconds > 0) || found.silenceCount < 0 || found.silenceCount > DVDReadingMostSilences)
        return 0;
    *kept = found;
    return 1;
}
