#pragma once
/*
 * Compares a DVD's data with what its IFO files say. A disc folder or image whose VOB files were
 * cut, emptied or deleted, or whose IFO and backup were cut, still opens and often still plays
 * its first seconds; engines then write a short file, and image makers fill the gap with bytes
 * that were never on the disc. This check names what is missing before anything is written.
 *
 * The whole disc (title 0): every IFO and BUP file is as long as its header says and reads to
 * its end; every title set's menu and title VOBs hold the sectors the IFO's layout and cell
 * tables give. One title (n > 0): its title set's IFO reads, the sectors of its program chain's
 * cells are there, and the report gives its playing time twice: as the program chain states it
 * and, unless walk (dvd_clock_runs.h) is DVDWalkNone, as its cells' navigation packs span it, a
 * clock that starts again inside a cell counted. DVDWalkUnborne takes two reads a cell, and a read
 * of every unit of a cell whose first and last units do not bear its stated time out; DVDWalkEvery
 * reads every unit of every cell. Cheap in a file, slow on a drive, which seeks for each. Where the
 * title's reading was kept (dvdLayoutCheckKept), its cells' runs give the time instead, walked
 * nothing, on a drive too when every unit of the title was read.
 *
 * Plain C over libdvdread, so that every companion can build it. libdvdread may crash on damaged
 * IFO data: run it in a process that can afford that (a companion executable or an isolated
 * child).
 */
#include "discrecords/DVDLayoutReport.h"
#include "discrecords/DVDTitleReading.h"
#include "dvd_clock_runs.h"

#include <dvdread/ifo_types.h>

#ifdef __cplusplus
extern "C" {
#endif

struct dvd_reader_s;

void dvdLayoutCheck(struct dvd_reader_s *dvd, int title, int walk, DVDLayoutReport *report);
/* The same for the disc at device (the path dvd was opened from), whose reading of the title
 * (dvd_title_reading.h) is taken where one was kept: its cells are not walked again, and only
 * what it lacks (the sound) is read; the reading then made or completed is kept for the next
 * reader. Without a kept reading the title is read as walk says (a drive: no cell walked). */
void dvdLayoutCheckKept(struct dvd_reader_s *dvd, const char *device, int title, int walk, DVDLayoutReport *report);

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

/* The time a title's cells span by their navigation packs, as its reading holds their runs, a
 * clock that starts again inside a cell counted; -1 when one cannot tell (a cell not read). */
double dvdTitleDataSeconds(const DVDTitleReading *reading);

/* A title's length: the time its program chain states (statedSeconds), unless its cells' own
 * data span another (dataSeconds; below 0 unknown) by more than a second: a damaged IFO, or a
 * clock that starts again inside a cell, which the records do not tell. The engines read the
 * data. */
double dvdTitleHeldSeconds(double statedSeconds, double dataSeconds);

/* The time an IFO's record gives (a program chain's, a cell's): -1 when it is no time. */
double dvdRecordSeconds(const dvd_time_t *time);

/* Whether a program chain plays cell: the cells of an angle block play side by side, and the first
 * one stands for the block (its time, its sectors). */
int dvdCellPlayed(const cell_playback_t *cell);

/* A picture's time on the title set's clock (90 kHz): a 25th of a second in PAL, 1001/30000 in
 * NTSC. */
uint32_t dvdPictureTicks(const ifo_handle_t *vts);

/* Fills report's sound streams for program chain pgc of title set set, whose information is vts:
 * where each starts (dvdSoundStarts) and ends (dvdSoundEnds), reading at most mostSectors for each. */
void dvdTitleSound(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, long long mostSectors,
                   DVDLayoutReport *report);

#ifdef __cplusplus
}
#endif
