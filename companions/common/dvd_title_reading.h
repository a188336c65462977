#pragma once
/*
 * The one reading of a DVD title (discrecords/DVDTitleReading.h) made from the disc: its cells'
 * stretches of one clock by the walk's rule (dvd_clock_runs.h), its length, and where each sound
 * stream starts (read forward from the title's first unit) and ends (dvd_sound_ends.h), all on
 * the cells' rules (dvd_cells.h). Every reader of a title makes or completes it here and keeps it
 * for the next one; the layout check (dvd_layout.h) takes it. Where a sound falls silent between
 * its start and end is found only by the title's copy, which reads every pack: the check before a
 * pass reads a title's units no further than to where its sound starts and ends, so that a disc
 * whose reads hang holds the engines, which the user sees at work and stops, not the check.
 *
 * Plain C over libdvdread, so that every companion can build it.
 */
#include "discrecords/DVDLayoutReport.h"
#include "discrecords/DVDTitleReading.h"
#include "dvd_cells.h"

#include <dvdread/ifo_types.h>

#ifdef __cplusplus
extern "C" {
#endif

struct dvd_reader_s;

/* Whether reading is one of program chain pgc of title set set: the same cells, at the same
 * sectors, in the same order, and the same stated time. */
int dvdTitleReadingFits(const DVDTitleReading *reading, int set, const pgc_t *pgc);

/* Makes reading (zeroed, or one that fits the chain, which is completed) of program chain pgc of
 * title set set, whose information is vts: the runs of each cell not read yet as far as walk says
 * (DVDWalk...: a cell once walked is not walked again), the length, and, where mostSoundSectors is
 * above 0 and the sound is not known yet, where each sound stream starts and ends, reading at most
 * that many sectors for each. known, when given, keeps each cell's runs for the titles after (a
 * cell several titles play is walked once). The length is the stated time unless the runs span
 * another (dvdTitleHeldSeconds), read as far as walk asks: cells not walked (DVDWalkNone) leave it
 * as it was. 0 when a cell's first or last unit cannot be read. */
int dvdReadTitle(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, int walk,
                 long long mostSoundSectors, DVDCellTimes *known, DVDTitleReading *reading);

/* The time a title's cells span by their navigation packs, as its reading holds their runs, a
 * clock that starts again inside a cell counted; -1 when one cannot tell (a cell not read). */
double dvdTitleDataSeconds(const DVDTitleReading *reading);

/* Fills report's sound streams for program chain pgc of title set set, whose information is vts:
 * where each starts (dvdSoundStarts) and ends (dvdSoundEnds), reading at most mostSectors for each. */
void dvdTitleSound(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, long long mostSectors,
                   DVDLayoutReport *report);

/* Whether every unit of every cell of reading was read: its runs hold every restart of the clock. */
int dvdTitleReadingWalked(const DVDTitleReading *reading);

/* The reading kept for title of device (dvdTitleReadingPath) when there is one that fits the
 * chain; else 0 and reading empty. */
int dvdTitleReadingTake(const char *device, int title, int set, const pgc_t *pgc, DVDTitleReading *reading);
/* Keeps reading for title of device, where the environment names a folder; nothing otherwise. */
void dvdTitleReadingKeep(const char *device, int title, const DVDTitleReading *reading);

#ifdef __cplusplus
}
#endif
