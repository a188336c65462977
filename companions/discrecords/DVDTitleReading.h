#pragma once

/*
 * What one reading of a DVD title found: the stretches of one clock its cells hold, its length
 * and where each sound stream starts and ends against its picture. A title is walked once while
 * the program runs: the reading is kept in a file of the run's own (the folder the environment
 * names, DVD_TITLE_READINGS_ENV), and the check before a pass, the title copy's facts and the
 * copy itself take it from there instead of reading the disc for it again. Each completes what
 * the one before it left unread (a cell not walked, the sound not read) and keeps the reading
 * again; a copy on a drive, where cells are not walked unit by unit, keeps what it found as it
 * read every pack, and the program reads the title's length from the file after the pass.
 *
 * A reading is kept as text, one fact a line, written whole or not at all (a new file renamed over
 * the old). Whoever takes one checks that its cells are those of the disc before it trusts it
 * (companions/common/dvd_title_reading.h): a disc changed in its drive keeps nothing.
 *
 * Plain C, no libdvdread: the program and every companion that reads a title link it.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The environment variable that names the folder the run keeps its readings in; unset, every
 * reader reads the disc for itself and keeps nothing. */
#define DVD_TITLE_READINGS_ENV "TALVANE_TITLE_READINGS"

enum { DVDReadingMostSounds = 8, DVDReadingMostSilences = 32 };

/* A stretch of a title in which one of its sound streams has no packet at all (a silent interlude,
 * a cell authored without sound), between two packets of it: the stream's id (as soundIds gives
 * them), and the stretch's start and end in seconds of the title from its first picture. */
typedef struct
{
    int soundId;
    double from;
    double to;
} DVDSoundSilence;

/* A stretch of one clock in a cell, on the disc's own times (90 kHz). */
typedef struct
{
    uint32_t firstSector;      /* its first unit's navigation pack, in the title set's VOBs */
    uint32_t lastUnitSector;   /* its last unit's */
    uint32_t start;            /* its first unit's start, where its last unit's pictures end, as the disc has them */
    uint32_t end;
    int walked;                /* every unit of it was read: no restart of its clock is left in it */
} DVDReadingRun;

/* One cell the title plays (of an angle block, the first angle), as its record gives it, and its
 * stretches in order. */
typedef struct
{
    int cell;                  /* its place in the program chain, from 1 */
    uint32_t firstSector;
    uint32_t lastUnitSector;   /* its last unit's navigation pack (last_vobu_start_sector) */
    int runCount;
    DVDReadingRun *runs;
} DVDReadingCell;

typedef struct
{
    int titleSet;
    int cellCount;
    DVDReadingCell *cells;     /* in play order */
    double statedSeconds;      /* the program chain's own time */
    /* The title's length: the stated time unless the stretches span another by more than a second
     * (dvdTitleHeldSeconds); a copy that found more of it on a drive makes it that long. */
    double seconds;
    /* The sound streams were read for where they start and end; else the figures below are not
     * known yet (the load's walk leaves them to the check before a pass). */
    int soundKnown;
    int soundStreams;
    int soundIds[DVDReadingMostSounds];   /* the players' ids: AC-3 0x80+n, DTS 0x88+n, LPCM 0xA0+n, MPEG n */
    /* How long after the title's first picture the stream's first packet starts (0: with it, or
     * before it), and how long before the end of its last picture its last packet starts (0: it
     * sounds to the end); -1 where it was not found. */
    double soundStartsAfter[DVDReadingMostSounds];
    double soundEndsBefore[DVDReadingMostSounds];
    /* Where a stream has no packet for a second or more between two of its own, as the title's
     * copies found it reading every pack (no other reader reads so far); one a stream and stretch,
     * those that overlap joined (dvdTitleReadingAddSilence). */
    int silenceCount;
    DVDSoundSilence silences[DVDReadingMostSilences];
} DVDTitleReading;

/* Where the reading of title (from 1) of device is kept: a new string the caller frees, NULL when
 * the environment names no folder. */
char *dvdTitleReadingPath(const char *device, int title);
/* Writes reading to path whole (a new file renamed over the old one, mode 0600); 0 when it
 * cannot be written, the old file then kept. */
int dvdTitleReadingSave(const char *path, const DVDTitleReading *reading);
/* The reading the file at path holds; 0 (reading empty) when there is none or it is not whole
 * (the file is untrusted: every count is checked). */
int dvdTitleReadingLoad(const char *path, DVDTitleReading *reading);
void dvdTitleReadingFree(DVDTitleReading *reading);

/* Adds silence to reading's silences, joined with those of its stream that it overlaps or
 * touches; 1 when that changed them, 0 when they held it already or have no room for it. */
int dvdTitleReadingAddSilence(DVDTitleReading *reading, DVDSoundSilence silence);

/* A title's length: the time its program chain states (statedSeconds), unless its cells' own
 * data span another (dataSeconds; below 0 unknown) by more than a second: a damaged IFO, or a
 * clock that starts again inside a cell, which the records do not tell. The engines read the
 * data. The one rule of every reader of a title's length: the reading's, the load's and the check
 * after a pass. */
double dvdTitleHeldSeconds(double statedSeconds, double dataSeconds);

/* What the program takes from the reading kept for a title after a pass: the title's length and
 * where its sound streams fall silent, as the copy found them. */
typedef struct
{
    double seconds;
    int silenceCount;
    DVDSoundSilence silences[DVDReadingMostSilences];
} DVDKeptTitle;

/* The structure reader's kept_dvd_title(path, title, kept): what the reading kept for title (from
 * 1) of the disc at path holds, once its cells are checked against those the disc's records give
 * now (a drive keeps its path when another disc is put in); 0 (kept empty) when none is kept that
 * fits. */
typedef int (*DVDKeptTitleFunction)(const char *path, int title, DVDKeptTitle *kept);

#ifdef __cplusplus
}
#endif
