#pragma once
/*
 * The rules of a DVD title's cells as its records give them, which every reader of a title
 * follows: which cells of a program chain play, the times the records state, a picture's time,
 * and each cell's runs of one clock (dvd_clock_runs.h), read once for the titles that share it.
 * The title's reading (dvd_title_reading.h) and the sound walk (dvd_sound_ends.h) are made on
 * these rules, and the layout check (dvd_layout.h) on top of the reading.
 *
 * Plain C over libdvdread, so that every companion can build it.
 */
#include "dvd_clock_runs.h"

#include <dvdread/ifo_types.h>

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The runs of each cell walked so far, so that a cell several titles play is walked once: zeroed
 * to start, freed with dvdCellTimesFree. */
typedef struct
{
    struct DVDCellTime *cells;
    int count;
} DVDCellTimes;
void dvdCellTimesFree(DVDCellTimes *times);

/* The runs of one clock of cell (of title set set, in its title VOBs vobs, pictures of
 * pictureTicks) as walk says (dvdCellClockRuns), taken from known where it holds them read as far,
 * else read and, where known is given, kept there. 0 when the cell's first or last unit cannot be
 * read. Free runs with dvdClockRunsFree. */
int dvdCellRuns(struct dvd_file_s *vobs, int set, const cell_playback_t *cell, int walk, uint32_t pictureTicks,
                DVDCellTimes *known, DVDClockRuns *runs);

/* The time an IFO's record gives (a program chain's, a cell's): -1 when it is no time. */
double dvdRecordSeconds(const dvd_time_t *time);

/* Whether a program chain plays cell: the cells of an angle block play side by side, and the first
 * one stands for the block (its time, its sectors). */
int dvdCellPlayed(const cell_playback_t *cell);

/* A picture's time on the title set's clock (90 kHz): a 25th of a second in PAL, 1001/30000 in
 * NTSC. */
uint32_t dvdPictureTicks(const ifo_handle_t *vts);

#ifdef __cplusplus
}
#endif
