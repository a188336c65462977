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
#include "dvd_cells.h"
#include "dvd_title_reading.h"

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

#ifdef __cplusplus
}
#endif
