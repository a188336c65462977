#pragma once
/*
 * Where each sound stream of a DVD title ends and starts against its picture. A title's sound may
 * stop before its last picture (credits without sound, an authoring tool that stopped the sound
 * with its last sample) or start after its first: an output as whole as the disc then has sound
 * that much shorter than its picture, and a check that measured it against the picture would
 * refuse it. For the ends the units of the title's last cells are read from its end back, unit by
 * unit (the title set's unit address map names them), until a packet of every stream is found: in
 * a title whose sound lasts to its end, its last unit; for the starts those of its first cells
 * forward. A unit's own times place its packets, so a clock that starts again between units
 * costs nothing.
 *
 * Plain C over libdvdread, so that every companion can build it.
 */
#include "discrecords/DVDLayoutReport.h"

#include <dvdread/ifo_types.h>

#ifdef __cplusplus
extern "C" {
#endif

struct dvd_reader_s;

/* How many sectors the walk back may read before it gives up on the streams it has not found
 * (they keep an unknown end): in a file a few minutes of a title, on a drive, which seeks for
 * each unit, some seconds. */
enum { DVDSoundWalkFileSectors = 262144, DVDSoundWalkDriveSectors = 8192 };

/* Fills report's soundStreams, soundIds and soundEndsBefore for the program chain pgc of title
 * set set, whose information is vts, reading at most mostSectors. */
void dvdSoundEnds(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, long long mostSectors,
                  DVDLayoutReport *report);

/* Fills report's soundStartsAfter for the streams dvdSoundEnds found (call it first): how long
 * after the title's first picture each stream's first stamped packet starts, reading the units of
 * the title's cells forward from its start, each placed by its own times as above, at most
 * mostSectors of them. The title's first picture is taken to be its first unit's start, as the
 * copy of a title starts there or a picture or two later. */
void dvdSoundStarts(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, long long mostSectors,
                    DVDLayoutReport *report);

#ifdef __cplusplus
}
#endif
