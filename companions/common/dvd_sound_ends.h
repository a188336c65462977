#pragma once
/*
 * Where each sound stream of a DVD title ends against its picture. A title's sound may stop
 * before its last picture (credits without sound, an authoring tool that stopped the sound with
 * its last sample): an output as whole as the disc then has sound that long shorter than its
 * picture, and a check that measured it against the picture would refuse it. The units of the
 * title's last cells are read from its end back, unit by unit (the title set's unit address map
 * names them), until a packet of every stream is found: in a title whose sound lasts to its end,
 * its last unit. A unit's own times place its packets, so a clock that starts again between units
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

#ifdef __cplusplus
}
#endif
