#pragma once
/*
 * The stretches of one clock in a DVD cell. A cell's units (VOBUs) follow one another on one
 * presentation clock, each starting where the one before ended, as a disc is authored; two
 * programmes joined after they were made, or a damaged disc, start the clock again inside a cell
 * without a new cell to say so. A reader that trusts the cell's first and last units then takes a
 * cell of 20 s for one of 10 s, and an engine handed the data drops or misplaces what follows the
 * restart. A cell's units are walked, in a file, to find its runs: where its clock goes on without
 * starting again.
 *
 * Plain C over libdvdread, so that every companion can build it.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct dvd_file_s;

/* One unit as its navigation pack tells it. */
typedef struct
{
    uint32_t sector;   /* its navigation pack, in the title set's VOBs */
    uint32_t next;     /* the sector after its last one */
    uint32_t start;    /* its presentation start and end, 90 kHz, as the disc has them */
    uint32_t end;
} DVDUnit;

/* The unit whose navigation pack is at sector; 0 when there is none there. */
int dvdReadUnit(struct dvd_file_s *vobs, uint32_t sector, DVDUnit *unit);
/* The same from the pack (DVD_VIDEO_LB_LEN bytes) already read from sector. */
int dvdUnitOfPack(const unsigned char *pack, uint32_t sector, DVDUnit *unit);

/* Whether a unit that starts at start, after units of one clock that ended at end, starts that
 * clock again: it goes back by more than a picture's time (pictureTicks), or jumps ahead by more
 * than DVDClockLeapTicks, the most a DVD's unit spans. A shorter step ahead is a picture the
 * programme holds (the engines show it on, in step with its sound, as a player does); a longer
 * one is a clock set anew, which held would freeze the picture for as long. */
enum { DVDClockLeapTicks = 90000 };
int dvdClockStartsAgain(uint32_t end, uint32_t start, uint32_t pictureTicks);

/* The unit after unit in a stretch whose last unit has its navigation pack at lastUnitSector: the
 * one at its next sector, or, where the chain breaks there (a pointer that does not lead on within
 * the stretch, a damaged navigation pack), the first unit after it that can be read, as a reading
 * of every pack meets it. 0 when unit is the stretch's last or none after it can be read. */
int dvdUnitAfter(struct dvd_file_s *vobs, const DVDUnit *unit, uint32_t lastUnitSector, DVDUnit *after);

/* A stretch's units followed in order as they are read: the last one on its clock so far. */
typedef struct
{
    DVDUnit lastOnClock;
    int onClock;   /* a unit has been followed */
} DVDClockFollow;

/* What dvdFollowUnit made of a unit. */
typedef enum { DVDUnitOnClock = 0, DVDUnitDamaged = 1, DVDUnitRestartsClock = 2 } DVDUnitStep;

/* Takes unit, the next of a stretch's units (the stretch's last unit has its navigation pack at
 * lastUnitSector), onto follow's clock, and says what it is. One that goes on from the clock
 * (dvdClockStartsAgain says it does not start it again) becomes the clock's last so far. One that
 * starts the clock again restarts it when the unit after it (dvdUnitAfter: a damaged navigation
 * pack after it is passed over, never taken for the stretch's end) goes on from it, or when it is
 * the stretch's last: follow is then left for the caller, who begins a new stretch with it. Else
 * it is damage, passed over: the unit after goes on from neither, or none after it can be read.
 * Every walk of a cell and every copy that finds a restart as it reads follows this one rule, so
 * that a title's length and its copy agree. */
DVDUnitStep dvdFollowUnit(struct dvd_file_s *vobs, DVDClockFollow *follow, const DVDUnit *unit, uint32_t lastUnitSector,
                          uint32_t pictureTicks);

/* A run of one clock: from its first unit to its last, on the disc's own times: from its first
 * unit's start to where the pictures of its last unit end (dvd_pictures.h), not its stated end,
 * which counts a sound that runs on past them. */
typedef struct
{
    uint32_t firstSector;
    uint32_t lastUnitSector;
    uint32_t start;
    uint32_t end;
} DVDClockRun;

typedef struct
{
    DVDClockRun *runs;
    int count;
    int walked;   /* every unit was read: a restart inside the cell is among the runs */
} DVDClockRuns;

/* How far a cell's units are read for its runs: not at all (a drive seeks for each unit), where
 * its first and last units do not bear out its stated time, or in every cell. */
enum { DVDWalkNone = 0, DVDWalkUnborne = 1, DVDWalkEvery = 2 };

/* The runs of the cell that spans firstSector..lastUnitSector (its last unit's navigation pack)
 * and states statedSeconds (the IFO's time of the cell; below 0 when it states none). Where walk
 * (DVDWalk...) does not read its units, the cell is one run from its first unit to its last.
 * Otherwise every unit is read, and each one that restarts the clock by dvdFollowUnit begins a run
 * (damage stays in the run it lies in). Walking every cell costs a read of every half second of a
 * film. 0 when the first or last unit cannot be read; runs is then empty. Free with
 * dvdClockRunsFree. */
enum { DVDStatedTimeSlackTicks = 22500 };
int dvdCellClockRuns(struct dvd_file_s *vobs, uint32_t firstSector, uint32_t lastUnitSector, double statedSeconds,
                     int walk, uint32_t pictureTicks, DVDClockRuns *runs);
void dvdClockRunsFree(DVDClockRuns *runs);

/* Whether a cell whose first unit starts at start and whose last one ends at end bears out the
 * time it states (statedSeconds; below 0 none), within DVDStatedTimeSlackTicks: DVDWalkUnborne
 * walks the cells that do not. */
int dvdSpanBearsOut(uint32_t start, uint32_t end, double statedSeconds);

/* Whether path is a drive (a block device) rather than a folder or an image. */
int dvdSourceIsDrive(const char *path);

#ifdef __cplusplus
}
#endif
