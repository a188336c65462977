/*
 * Turns a title's cell records into seconds, picture ticks and clock runs. dvdCellRuns first looks
 * in the caller's DVDCellTimes; on a miss it reads the cell through dvdCellClockRuns and keeps a
 * copy. The caller's runs and the kept ones are separate allocations, each freed on its own.
 */
#include "dvd_cells.h"

#include <dvdread/ifo_types.h>

#include <stdlib.h>
#include <string.h>

/* Two decimal digits, one per nibble: 0x59 gives 59, while 0x5a gives -1. */
static int fromBCD(uint8_t value)
{
    return (value >> 4) > 9 || (value & 0x0f) > 9 ? -1 : (value >> 4) * 10 + (value & 0x0f);
}

double dvdRecordSeconds(const dvd_time_t *time)
{
    /* The top two bits hold the rate, the low six the frames in BCD: 0x52 is rate 1 and 12 frames,
       so 0.48 s. */
    const int rate = (time->frame_u & 0xc0) >> 6;
    const int hours = fromBCD(time->hour), minutes = fromBCD(time->minute), seconds = fromBCD(time->second);
    const int frames = fromBCD(time->frame_u & 0x3f);
    if (hours < 0 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 || frames < 0 || (rate != 1 && rate != 3))
        return -1;
    return hours * 3600.0 + minutes * 60.0 + seconds + frames / (rate == 1 ? 25.0 : 30.0);
}

int dvdCellPlayed(const cell_playback_t *cell)
{
    return cell->block_type != BLOCK_TYPE_ANGLE_BLOCK || cell->block_mode == BLOCK_MODE_FIRST_CELL;
}

uint32_t dvdPictureTicks(const ifo_handle_t *vts)
{
    return vts->vtsi_mat->vts_video_attr.video_format == 1 ? 3600 : 3003;
}

struct DVDCellTime
{
    int set;
    uint32_t first;
    uint32_t last;
    int walk;
    int read;          /* its first and last units could be read */
    DVDClockRuns runs;
};

void dvdCellTimesFree(DVDCellTimes *times)
{
    for (int i = 0; times->cells && i < times->count; ++i)
        dvdClockRunsFree(&times->cells[i].runs);
    free(times->cells);
    times->cells = NULL;
    times->count = 0;
}

/* Where known holds the cell read as far as walk asks (or every unit of it), else NULL. */
static const struct DVDCellTime *knownCell(const DVDCellTimes *known, int set, const cell_playback_t *cell, int walk)
{
    for (int i = 0; known && i < known->count; ++i) {
        const struct DVDCellTime *time = &known->cells[i];
        /* Cells match by set and sectors, as sector numbers repeat between sets. A fully walked
           entry answers a request for any walk. */
        if (time->set == set && time->first == cell->first_sector && time->last == cell->last_vobu_start_sector
            && (time->walk >= walk || time->runs.walked))
            return time;
    }
    return NULL;
}

static int copyRuns(const DVDClockRuns *from, DVDClockRuns *to)
{
    to->count = 0;
    to->walked = from->walked;
    /* With no runs nothing is allocated, so a NULL here is not taken for a failure. */
    to->runs = from->count ? malloc(sizeof *to->runs * (size_t)from->count) : NULL;
    if (from->count && !to->runs)
        return 0;
    if (from->count)
        memcpy(to->runs, from->runs, sizeof *to->runs * (size_t)from->count);
    to->count = from->count;
    return 1;
}

static void keepCell(DVDCellTimes *known, int set, const cell_playback_t *cell, int walk, int read, const DVDClockRuns *runs)
{
    struct DVDCellTime *grown = known ? realloc(known->cells, sizeof *grown * (size_t)(known->count + 1)) : NULL;
    if (!grown)
        return;
    known->cells = grown;
    struct DVDCellTime *time = &known->cells[known->count];
    *time = (struct DVDCellTime){set, cell->first_sector, cell->last_vobu_start_sector, walk, read, {NULL, 0, 0}};
    /* The entry counts only once its runs are copied; otherwise the next call reuses the slot.
       Failing to keep a cell leaves the caller's result untouched. */
    if (copyRuns(runs, &time->runs))
        ++known->count;
}

int dvdCellRuns(struct dvd_file_s *vobs, int set, const cell_playback_t *cell, int walk, uint32_t pictureTicks,
                DVDCellTimes *known, DVDClockRuns *runs)
{
    const struct DVDCellTime *time = knownCell(known, set, cell, walk);
    if (time) {
        /* Emptied first, because a kept failure skips copyRuns and the caller may still free runs. */
        runs->runs = NULL;
        runs->count = 0;
        runs->walked = 0;
        return time->read && copyRuns(&time->runs, runs);
    }
    /* A damaged time arrives as -1, which no span bears out, so DVDWalkUnborne then walks the
       cell. */
    const int read = dvdCellClockRuns(vobs, cell->first_sector, cell->last_vobu_start_sector,
                                      dvdRecordSeconds(&cell->playback_time), walk, pictureTicks, runs);
    /* Failed reads are kept too, sparing another try at the same walk. */
    keepCell(known, set, cell, walk, read, runs);
    return read;
}
