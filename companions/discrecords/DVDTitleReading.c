#define _GNU_SOURCE
#include "DVDTitleReading.h"

#include <errno.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/* The first line of a reading; a file of another version is not one. */
static const char Heading[] = "talvane title reading 2";

enum {
    /* A program chain plays at most 255 cells. */
    MostCells = 255,
    /* More runs than any cell holds: a cell of a film restarting its clock at every unit, of a few
     * thousand units, stays far below. */
    MostRuns = 65536,
    /* Far more than the most runs take as text: a longer file is not a reading. */
    MostFileBytes = 16 * 1024 * 1024,
    /* No DVD title lasts longer. */
    MostSeconds = 100 * 3600,
    /* No unit of a DVD's data spans more. */
    MostUnitSeconds = 1,
    /* A sound's id is a PES stream's or a substream's, one byte. */
    MostSoundId = 255
};

/* The numbers are written and read in the C locale: a program that set the user's locale (a comma
 * for the decimal point) writes the same file as a companion that did not. Each call makes its own,
 * so that threads never share one. */
static locale_t cLocale(void)
{
    return newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
}

/* A hash of text (FNV-1a, 64 bits): the file's name for a disc's path of any length. */
static unsigned long long hashOf(const char *text)
{
    unsigned long long hash = 1469598103934665603ULL;
    for (const unsigned char *c = (const unsigned char *)text; *c; ++c)
        hash = (hash ^ *c) * 1099511628211ULL;
    return hash;
}

/* The disc device names, whatever way it is named: its real path (links resolved), and a folder
 * named VIDEO_TS taken for the disc folder above it. NULL when the path does not lead anywhere. */
static char *discOf(const char *device)
{
    char *real = device ? realpath(device, NULL) : NULL;
    if (!real)
        return NULL;
    char *slash = strrchr(real, '/');
    struct stat st;
    if (slash && slash != real && strcasecmp(slash + 1, "VIDEO_TS") == 0 && stat(real, &st) == 0 && S_ISDIR(st.st_mode))
        *slash = '\0';
    return real;
}

char *dvdTitleReadingPath(const char *device, int title)
{
    const char *folder = getenv(DVD_TITLE_READINGS_ENV);
    if (!folder || !*folder || title < 1)
        return NULL;
    char *disc = discOf(device);
    if (!disc)
        return NULL;
    char *path = NULL;
    if (asprintf(&path, "%s/title-%016llx-%d.reading", folder, hashOf(disc), title) < 0)
        path = NULL;
    free(disc);
    return path;
}

static int writeReading(FILE *file, const DVDTitleReading *reading)
{
    fprintf(file, "%s\nset %d\nstated %.17g\nseconds %.17g\ncells %d\n", Heading, reading->titleSet,
            reading->statedSeconds, reading->seconds, reading->cellCount);
    for (int c = 0; c < reading->cellCount; ++c) {
        const DVDReadingCell *cell = &reading->cells[c];
        fprintf(file, "cell %d %u %u %d\n", cell->cell, cell->firstSector, cell->lastUnitSector, cell->runCount);
        for (int r = 0; r < cell->runCount; ++r) {
            const DVDReadingRun *run = &cell->runs[r];
            fprintf(file, "run %u %u %u %u %d\n", run->firstSector, run->lastUnitSector, run->start, run->end,
                    run->walked ? 1 : 0);
        }
    }
    fprintf(file, "sound %d %d\n", reading->soundKnown ? 1 : 0, reading->soundStreams);
    for (int s = 0; s < reading->soundStreams && s < DVDReadingMostSounds; ++s)
        fprintf(file, "stream %d %.17g %.17g\n", reading->soundIds[s], reading->soundStartsAfter[s],
                reading->soundEndsBefore[s]);
    fprintf(file, "silences %d\n", reading->silenceCount);
    for (int s = 0; s < reading->silenceCount && s < DVDReadingMostSilences; ++s)
        fprintf(file, "silence %d %.17g %.17g\n", reading->silences[s].soundId, reading->silences[s].from,
                reading->silences[s].to);
    fprintf(file, "end\n");
    return !ferror(file);
}

int dvdTitleReadingSave(const char *path, const DVDTitleReading *reading)
{
    if (!path || !reading || reading->cellCount < 0 || reading->cellCount > MostCells || reading->soundStreams < 0
        || reading->soundStreams > DVDReadingMostSounds || reading->silenceCount < 0
        || reading->silenceCount > DVDReadingMostSilences)
        return 0;
    char *temporary = NULL;
    if (asprintf(&temporary, "%s.XXXXXX", path) < 0)
        return 0;
    /* The file is its owner's alone, and no engine a companion starts meanwhile inherits it. */
    const int fd = mkostemp(temporary, O_CLOEXEC);
    FILE *file = fd >= 0 ? fdopen(fd, "w") : NULL;
    if (!file && fd >= 0)
        close(fd);
    int ok = 0;
    const locale_t c = file ? cLocale() : (locale_t)0;
    if (c) {
        const locale_t was = uselocale(c);
        ok = writeReading(file, reading);
        uselocale(was);
        freelocale(c);
    }
    if (file) {
        ok = fclose(file) == 0 && ok;
        ok = ok && rename(temporary, path) == 0;
    }
    if (!ok && fd >= 0)
        unlink(temporary);
    free(temporary);
    return ok;
}

/* The file's text, read to its end: NULL when it cannot be, or is longer than any reading. Whatever
 * lies at path is untrusted: it is opened so that a link is not followed and a FIFO or a device
 * does not hold the reader, and read only when it is a plain file. */
static char *fileText(const char *path)
{
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st;
    if (fd < 0)
        return NULL;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MostFileBytes) {
        close(fd);
        return NULL;
    }
    const size_t want = (size_t)st.st_size;
    char *text = malloc(want + 1);
    size_t size = 0;
    while (text && size < want) {
        const ssize_t got = read(fd, text + size, want - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += (size_t)got;
    }
    close(fd);
    if (!text || size != want) {
        free(text);
        return NULL;
    }
    text[size] = '\0';
    if (strlen(text) != size) { /* a NUL inside: not text */
        free(text);
        return NULL;
    }
    return text;
}

/* A reading's text taken line by line, each line word by word. */
typedef struct
{
    char *next;    /* the next line */
    char *at;      /* in the current line */
    locale_t c;    /* the numbers' */
} Lines;

/* Moves to the next line, which must begin with word (followed by a space or its end); 0 when it
 * does not, or there is no line left. */
static int line(Lines *lines, const char *word)
{
    if (!lines->next || !*lines->next)
        return 0;
    char *end = strchr(lines->next, '\n');
    if (!end)
        return 0; /* a reading's every line ends: a cut one is not whole */
    *end = '\0';
    lines->at = lines->next;
    lines->next = end + 1;
    const size_t length = strlen(word);
    if (strncmp(lines->at, word, length) != 0 || (lines->at[length] != ' ' && lines->at[length] != '\0'))
        return 0;
    lines->at += length;
    return 1;
}

/* The line's next word as a whole number from low to high. */
static int whole(Lines *lines, long long low, long long high, long long *value)
{
    if (*lines->at != ' ')
        return 0;
    ++lines->at;
    if (!(*lines->at >= '0' && *lines->at <= '9') && *lines->at != '-')
        return 0;
    errno = 0;
    char *end = NULL;
    const long long number = strtoll(lines->at, &end, 10);
    if (errno || end == lines->at || (*end != ' ' && *end != '\0') || number < low || number > high)
        return 0;
    lines->at = end;
    *value = number;
    return 1;
}

static int integer(Lines *lines, int low, int high, int *value)
{
    long long number = 0;
    if (!whole(lines, low, high, &number))
        return 0;
    *value = (int)number;
    return 1;
}

static int unsigned32(Lines *lines, uint32_t *value)
{
    long long number = 0;
    if (!whole(lines, 0, UINT32_MAX, &number))
        return 0;
    *value = (uint32_t)number;
    return 1;
}

/* The line's next word as seconds from low to MostSeconds. */
static int seconds(Lines *lines, double low, double *value)
{
    if (*lines->at != ' ')
        return 0;
    ++lines->at;
    char *end = NULL;
    const double number = strtod_l(lines->at, &end, lines->c);
    if (end == lines->at || (*end != ' ' && *end != '\0') || !isfinite(number) || number < low || number > MostSeconds)
        return 0;
    lines->at = end;
    *value = number;
    return 1;
}

static int lineEnds(const Lines *lines)
{
    return *lines->at == '\0';
}

/* The runs of cell, each within it and after the one before, the first from its first unit and
 * the last to its last unit (a cell not read yet has none). */
static int runsFit(const DVDReadingCell *cell)
{
    if (cell->runCount == 0)
        return 1;
    if (cell->runs[0].firstSector != cell->firstSector || cell->runs[cell->runCount - 1].lastUnitSector != cell->lastUnitSector)
        return 0;
    for (int r = 0; r < cell->runCount; ++r) {
        const DVDReadingRun *run = &cell->runs[r];
        if (run->lastUnitSector < run->firstSector || (r > 0 && run->firstSector <= cell->runs[r - 1].lastUnitSector))
            return 0;
    }
    return 1;
}

static int readCell(Lines *lines, DVDReadingCell *cell)
{
    if (!line(lines, "cell") || !integer(lines, 1, MostCells, &cell->cell) || !unsigned32(lines, &cell->firstSector)
        || !unsigned32(lines, &cell->lastUnitSector) || !integer(lines, 0, MostRuns, &cell->runCount) || !lineEnds(lines)
        || cell->lastUnitSector < cell->firstSector)
        return 0;
    const int count = cell->runCount;
    cell->runCount = 0;
    cell->runs = count ? calloc((size_t)count, sizeof *cell->runs) : NULL;
    if (count && !cell->runs)
        return 0;
    for (; cell->runCount < count; ++cell->runCount) {
        DVDReadingRun *run = &cell->runs[cell->runCount];
        if (!line(lines, "run") || !unsigned32(lines, &run->firstSector) || !unsigned32(lines, &run->lastUnitSector)
            || !unsigned32(lines, &run->start) || !unsigned32(lines, &run->end) || !integer(lines, 0, 1, &run->walked)
            || !lineEnds(lines))
            return 0;
    }
    return runsFit(cell);
}

/* The longest time the cells of reading can hold: every unit of a cell holds at least its
 * navigation pack and lasts at most a second, so a cell lasts no longer than a second a sector
 * from its first unit to its last. A length past it is no title's. */
static double mostSecondsOfCells(const DVDTitleReading *reading)
{
    double sectors = 0;
    for (int c = 0; c < reading->cellCount; ++c)
        sectors += (double)reading->cells[c].lastUnitSector - reading->cells[c].firstSector + 1;
    return sectors * MostUnitSeconds;
}

static int readReading(Lines *lines, DVDTitleReading *reading)
{
    if (!line(lines, Heading) || !lineEnds(lines) || !line(lines, "set") || !integer(lines, 1, 99, &reading->titleSet)
        || !lineEnds(lines) || !line(lines, "stated") || !seconds(lines, -1, &reading->statedSeconds) || !lineEnds(lines)
        || !line(lines, "seconds") || !seconds(lines, -1, &reading->seconds) || !lineEnds(lines) || !line(lines, "cells"))
        return 0;
    /* A title plays at least one cell. */
    int count = 0;
    if (!integer(lines, 1, MostCells, &count) || !lineEnds(lines))
        return 0;
    reading->cells = calloc((size_t)count, sizeof *reading->cells);
    if (!reading->cells)
        return 0;
    for (; reading->cellCount < count; ++reading->cellCount)
        if (!readCell(lines, &reading->cells[reading->cellCount])) {
            ++reading->cellCount; /* its runs are freed with the rest */
            return 0;
        }
    for (int c = 1; c < reading->cellCount; ++c)
        if (reading->cells[c].cell <= reading->cells[c - 1].cell)
            return 0;
    if (reading->seconds > mostSecondsOfCells(reading))
        return 0;
    if (!line(lines, "sound") || !integer(lines, 0, 1, &reading->soundKnown)
        || !integer(lines, 0, DVDReadingMostSounds, &reading->soundStreams) || !lineEnds(lines))
        return 0;
    for (int s = 0; s < reading->soundStreams; ++s)
        if (!line(lines, "stream") || !integer(lines, 0, MostSoundId, &reading->soundIds[s])
            || !seconds(lines, -1, &reading->soundStartsAfter[s]) || !seconds(lines, -1, &reading->soundEndsBefore[s])
            || !lineEnds(lines))
            return 0;
    if (!line(lines, "silences") || !integer(lines, 0, DVDReadingMostSilences, &reading->silenceCount) || !lineEnds(lines))
        return 0;
    /* Each stretch of a sound's id, not empty. */
    for (int s = 0; s < reading->silenceCount; ++s)
        if (!line(lines, "silence") || !integer(lines, 0, MostSoundId, &reading->silences[s].soundId)
            || !seconds(lines, 0, &reading->silences[s].from) || !seconds(lines, 0, &reading->silences[s].to)
            || !lineEnds(lines) || reading->silences[s].to <= reading->silences[s].from)
            return 0;
    /* Written whole or not at all: a reading ends with its end line, and nothing follows it. */
    return line(lines, "end") && lineEnds(lines) && !*lines->next;
}

int dvdTitleReadingLoad(const char *path, DVDTitleReading *reading)
{
    memset(reading, 0, sizeof *reading);
    char *text = path ? fileText(path) : NULL;
    if (!text)
        return 0;
    Lines lines = {text, text, cLocale()};
    const int ok = lines.c && readReading(&lines, reading);
    if (lines.c)
        freelocale(lines.c);
    free(text);
    if (!ok)
        dvdTitleReadingFree(reading);
    return ok;
}

int dvdTitleReadingAddSilence(DVDTitleReading *reading, DVDSoundSilence silence)
{
    if (!reading || !(silence.to > silence.from))
        return 0;
    /* Every stretch of the stream it meets is taken into it, and stands no more on its own. */
    DVDSoundSilence joined = silence;
    int kept = 0, changed = 1;
    for (int s = 0; s < reading->silenceCount; ++s) {
        const DVDSoundSilence held = reading->silences[s];
        if (held.soundId != silence.soundId || held.to < silence.from || held.from > silence.to) {
            reading->silences[kept++] = held;
            continue;
        }
        if (held.from <= silence.from && held.to >= silence.to)
            changed = 0;
        joined.from = held.from < joined.from ? held.from : joined.from;
        joined.to = held.to > joined.to ? held.to : joined.to;
    }
    if (kept >= DVDReadingMostSilences)
        return 0;
    reading->silences[kept++] = joined;
    reading->silenceCount = kept;
    return changed;
}

double dvdTitleHeldSeconds(double statedSeconds, double dataSeconds)
{
    return dataSeconds > 0 && (dataSeconds - statedSeconds > 1.0 || statedSeconds - dataSeconds > 1.0) ? dataSeconds
                                                                                                       : statedSeconds;
}

void dvdTitleReadingFree(DVDTitleReading *reading)
{
    for (int c = 0; reading->cells && c < reading->cellCount; ++c)
        free(reading->cells[c].runs);
    free(reading->cells);
    memset(reading, 0, sizeof *reading);
}
