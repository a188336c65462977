#include "dvd_title_reading.h"

#include "dvd_cells.h"
#include "dvd_clock_runs.h"
#include "dvd_sound_ends.h"

#include <dvdread/dvd_reader.h>

#include <stdlib.h>
#include <string.h>

/* The runs of each cell added up: the only way a restart inside a cell that bears its stated time
 * out shows is a walk of its every unit (a small read a unit, about two a second of a title, from
 * files), which the reading's runs hold where it was made. */
double dvdTitleDataSeconds(const DVDTitleReading *reading)
{
    double total = 0;
    for (int c = 0; c < reading->cellCount && total >= 0; ++c) {
        const DVDReadingCell *cell = &reading->cells[c];
        if (cell->runCount == 0)
            return -1;
        for (int r = 0; r < cell->runCount && total >= 0; ++r)
            total = cell->runs[r].end > cell->runs[r].start ? total + (cell->runs[r].end - cell->runs[r].start) / 90000.0
                                                            : -1;
    }
    return reading->cellCount > 0 ? total : -1;
}

void dvdTitleSound(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, long long mostSectors,
                   DVDLayoutReport *report)
{
    for (int i = 0; i < DVDLayoutMostSounds; ++i)
        report->soundStartsAfter[i] = -1;
    dvdSoundEnds(dvd, set, vts, pgc, mostSectors, report);
    dvdSoundStarts(dvd, set, vts, pgc, mostSectors, report);
}

int dvdTitleReadingFits(const DVDTitleReading *reading, int set, const pgc_t *pgc)
{
    if (!reading || !pgc || !pgc->cell_playback || reading->titleSet != set
        || reading->statedSeconds != dvdRecordSeconds(&pgc->playback_time))
        return 0;
    int c = 0;
    for (int i = 0; i < pgc->nr_of_cells; ++i) {
        const cell_playback_t *cell = &pgc->cell_playback[i];
        if (!dvdCellPlayed(cell))
            continue;
        if (c >= reading->cellCount || reading->cells[c].cell != i + 1 || reading->cells[c].firstSector != cell->first_sector
            || reading->cells[c].lastUnitSector != cell->last_vobu_start_sector)
            return 0;
        ++c;
    }
    return c == reading->cellCount;
}

/* The reading's cells as the chain gives them, none read yet; 0 when there is no room. */
static int startReading(int set, const pgc_t *pgc, DVDTitleReading *reading)
{
    memset(reading, 0, sizeof *reading);
    reading->titleSet = set;
    reading->statedSeconds = dvdRecordSeconds(&pgc->playback_time);
    reading->seconds = reading->statedSeconds;
    for (int i = 0; i < DVDReadingMostSounds; ++i)
        reading->soundStartsAfter[i] = reading->soundEndsBefore[i] = -1;
    reading->cells = pgc->nr_of_cells > 0 ? calloc((size_t)pgc->nr_of_cells, sizeof *reading->cells) : NULL;
    if (pgc->nr_of_cells > 0 && !reading->cells)
        return 0;
    for (int i = 0; pgc->cell_playback && i < pgc->nr_of_cells; ++i) {
        const cell_playback_t *cell = &pgc->cell_playback[i];
        if (dvdCellPlayed(cell))
            reading->cells[reading->cellCount++] =
                (DVDReadingCell){i + 1, cell->first_sector, cell->last_vobu_start_sector, 0, NULL};
    }
    return 1;
}

int dvdTitleReadingWalked(const DVDTitleReading *reading)
{
    for (int c = 0; c < reading->cellCount; ++c) {
        const DVDReadingCell *cell = &reading->cells[c];
        if (cell->runCount == 0)
            return 0;
        for (int r = 0; r < cell->runCount; ++r)
            if (!cell->runs[r].walked)
                return 0;
    }
    return reading->cellCount > 0;
}

/* Whether the cell (whose record is played) must be read (again) for walk: it has no runs yet, or
 * a walk asks for more of it than was read: every unit, or those of a cell whose first and last
 * units (its one run, where it was not walked) do not bear out its stated time. */
static int wantsReading(const DVDReadingCell *cell, const cell_playback_t *played, int walk)
{
    if (cell->runCount == 0)
        return 1;
    if (walk == DVDWalkNone || cell->runs[0].walked)
        return 0;
    return walk == DVDWalkEvery || cell->runCount != 1
           || !dvdSpanBearsOut(cell->runs[0].start, cell->runs[0].end, dvdRecordSeconds(&played->playback_time));
}

static int takeRuns(const DVDClockRuns *runs, DVDReadingCell *cell)
{
    DVDReadingRun *taken = runs->count ? calloc((size_t)runs->count, sizeof *taken) : NULL;
    if (!taken)
        return 0;
    for (int r = 0; r < runs->count; ++r)
        taken[r] = (DVDReadingRun){runs->runs[r].firstSector, runs->runs[r].lastUnitSector, runs->runs[r].start,
                                   runs->runs[r].end, runs->walked};
    free(cell->runs);
    cell->runs = taken;
    cell->runCount = runs->count;
    return 1;
}

/* Reads the runs of the cells walk asks for; 0 when one cannot be read. Sets *changed when one was. */
static int readCells(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, int walk,
                     DVDCellTimes *known, DVDTitleReading *reading, int *changed)
{
    dvd_file_t *vobs = NULL;
    int ok = 1;
    for (int c = 0; c < reading->cellCount && ok; ++c) {
        DVDReadingCell *cell = &reading->cells[c];
        if (!wantsReading(cell, &pgc->cell_playback[cell->cell - 1], walk))
            continue;
        if (!vobs && !(vobs = DVDOpenFile(dvd, set, DVD_READ_TITLE_VOBS)))
            return 0;
        DVDClockRuns runs;
        ok = dvdCellRuns(vobs, set, &pgc->cell_playback[cell->cell - 1], walk, dvdPictureTicks(vts), known, &runs)
             && takeRuns(&runs, cell);
        dvdClockRunsFree(&runs);
        *changed = 1;
    }
    if (vobs)
        DVDCloseFile(vobs);
    return ok;
}

int dvdReadTitle(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, int walk,
                 long long mostSoundSectors, DVDCellTimes *known, DVDTitleReading *reading)
{
    if (!dvd || !vts || !vts->vtsi_mat || !pgc || !pgc->cell_playback)
        return 0;
    if (reading->cellCount == 0 || !dvdTitleReadingFits(reading, set, pgc)) {
        dvdTitleReadingFree(reading);
        if (!startReading(set, pgc, reading))
            return 0;
    }
    int changed = 0;
    const int ok = readCells(dvd, set, vts, pgc, walk, known, reading, &changed);
    /* A reading that gained no runs keeps its length: a copy may have found more of the title. One
     * whose cells were not walked (a drive) keeps the stated time: a cell's first and last units
     * that span less than it states may hold a restart of its clock. */
    if (ok && changed && (walk != DVDWalkNone || dvdTitleReadingWalked(reading)))
        reading->seconds = dvdTitleHeldSeconds(reading->statedSeconds, dvdTitleDataSeconds(reading));
    if (mostSoundSectors > 0 && !reading->soundKnown) {
        DVDLayoutReport sound;
        memset(&sound, 0, sizeof sound);
        dvdTitleSound(dvd, set, vts, pgc, mostSoundSectors, &sound);
        reading->soundStreams = sound.soundStreams < DVDReadingMostSounds ? sound.soundStreams : DVDReadingMostSounds;
        for (int i = 0; i < reading->soundStreams; ++i) {
            reading->soundIds[i] = sound.soundIds[i];
            reading->soundStartsAfter[i] = sound.soundStartsAfter[i];
            reading->soundEndsBefore[i] = sound.soundEndsBefore[i];
        }
        reading->soundKnown = 1;
    }
    return ok;
}

int dvdTitleReadingTake(const char *device, int title, int set, const pgc_t *pgc, DVDTitleReading *reading)
{
    memset(reading, 0, sizeof *reading);
    char *path = dvdTitleReadingPath(device, title);
    const int taken = path && dvdTitleReadingLoad(path, reading) && dvdTitleReadingFits(reading, set, pgc);
    free(path);
    if (!taken)
        dvdTitleReadingFree(reading);
    return taken;
}

void dvdTitleReadingKeep(const char *device, int title, const DVDTitleReading *reading)
{
    char *path = dvdTitleReadingPath(device, title);
    if (path)
        dvdTitleReadingSave(path, reading);
    free(path);
}
