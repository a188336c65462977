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
 * reads every unit of every cell. Cheap in a file, slow on a drive, which seeks for each.
 *
 * Plain C over libdvdread, so that every companion can build it. libdvdread may crash on damaged
 * IFO data: run it in a process that can afford that (a companion executable or an isolated
 * child).
 */
#include "discrecords/DVDLayoutReport.h"
#include "dvd_clock_runs.h"

#include <dvdread/ifo_types.h>

#ifdef __cplusplus
extern "C" {
#endif

struct dvd_reader_s;

void dvdLayoutCheck(struct dvd_reader_s *dvd, int title, int walk, DVDLayoutReport *report);

/* The time each cell walked so far spans, so that a cell several titles play is walked once: zeroed
 * to start, freed with dvdCellTimesFree. */
typedef struct
{
    struct DVDCellTime *cells;
    int count;
} DVDCellTimes;
void dvdCellTimesFree(DVDCellTimes *times);

/* The time the cells of program chain pgc of title set set (whose information is vts) span by
 * their navigation packs, a clock that starts again inside a cell counted, their units read as
 * walk says (dvd_clock_runs.h); -1 when one cannot tell. known, when given, keeps each cell's time
 * for the titles after. */
double dvdTitleDataSeconds(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, int walk,
                           DVDCellTimes *known);

/* A title's length: the time its program chain states (statedSeconds), unless its cells' own
 * data span another (dataSeconds; below 0 unknown) by more than a second: a damaged IFO, or a
 * clock that starts again inside a cell, which the records do not tell. The engines read the
 * data. */
double dvdTitleHeldSeconds(double statedSeconds, double dataSeconds);

#ifdef __cplusplus
}
#endif
