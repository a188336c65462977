#include "dvd_clock_runs.h"

#include "dvd_pictures.h"

#include <dvdread/dvd_reader.h>

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

enum {
    /* A navigation pack: a pack header, a system header, then the presentation data (00 00 01 BF,
     * its length, substream 0), whose general information gives the unit's times at 12 and 16;
     * the search data after it (substream 1) gives at 8 where the unit's last sector lies. */
    PresentationStart = 0x26,
    PresentationData = 0x2d,
    SearchData = 0x407,
    /* More sectors than a unit of half a second at a DVD's highest rate: a unit that claims more
     * is damage. */
    MostUnitSectors = 1024
};

static uint32_t bigEndian32(const unsigned char *bytes)
{
    return (uint32_t)bytes[0] << 24 | (uint32_t)bytes[1] << 16 | (uint32_t)bytes[2] << 8 | bytes[3];
}

int dvdReadUnit(struct dvd_file_s *vobs, uint32_t sector, DVDUnit *unit)
{
    unsigned char pack[DVD_VIDEO_LB_LEN];
    return DVDReadBlocks(vobs, (int)sector, 1, pack) == 1 && dvdUnitOfPack(pack, sector, unit);
}

int dvdUnitOfPack(const unsigned char *pack, uint32_t sector, DVDUnit *unit)
{
    static const unsigned char packStart[] = {0, 0, 1, 0xBA}, presentationStart[] = {0, 0, 1, 0xBF};
    if (memcmp(pack, packStart, 4) != 0 || memcmp(pack + PresentationStart, presentationStart, 4) != 0
        || pack[PresentationStart + 6] != 0)
        return 0;
    unit->sector = sector;
    unit->next = sector + bigEndian32(pack + SearchData + 8) + 1;
    unit->start = bigEndian32(pack + PresentationData + 12);
    unit->end = bigEndian32(pack + PresentationData + 16);
    return 1;
}

int dvdClockStartsAgain(uint32_t end, uint32_t start, uint32_t pictureTicks)
{
    const int64_t step = (int64_t)start - (int64_t)end;
    return step < -(int64_t)pictureTicks || step > DVDClockLeapTicks;
}

int dvdUnitAfter(struct dvd_file_s *vobs, const DVDUnit *unit, uint32_t lastUnitSector, DVDUnit *after)
{
    if (unit->sector >= lastUnitSector)
        return 0;
    if (unit->next > unit->sector && unit->next <= lastUnitSector && dvdReadUnit(vobs, unit->next, after))
        return 1;
    /* The chain breaks: the unit's data are read on to the next navigation pack that can be read. */
    for (uint32_t sector = unit->sector + 1; sector <= lastUnitSector; ++sector)
        if (dvdReadUnit(vobs, sector, after))
            return 1;
    return 0;
}

DVDUnitStep dvdFollowUnit(struct dvd_file_s *vobs, DVDClockFollow *follow, const DVDUnit *unit, uint32_t lastUnitSector,
                          uint32_t pictureTicks)
{
    if (follow->onClock && dvdClockStartsAgain(follow->lastOnClock.end, unit->start, pictureTicks)) {
        DVDUnit after;
        return unit->sector >= lastUnitSector
                       || (dvdUnitAfter(vobs, unit, lastUnitSector, &after)
                           && !dvdClockStartsAgain(unit->end, after.start, pictureTicks))
                   ? DVDUnitRestartsClock
                   : DVDUnitDamaged;
    }
    follow->lastOnClock = *unit;
    follow->onClock = 1;
    return DVDUnitOnClock;
}

/* Where the pictures of unit end (dvd_pictures.h): a unit's stated end counts its sound, which
 * may run on past its last picture; its stated end where its pictures cannot be read or carry no
 * time stamp. */
static uint32_t picturesEnd(struct dvd_file_s *vobs, const DVDUnit *unit, uint32_t pictureTicks)
{
    if (unit->next <= unit->sector || unit->next - unit->sector > MostUnitSectors)
        return unit->end;
    const uint32_t count = unit->next - unit->sector;
    unsigned char *packs = malloc((size_t)count * DVD_VIDEO_LB_LEN);
    const int64_t end = packs && DVDReadBlocks(vobs, (int)unit->sector, count, packs) == (ssize_t)count
                            ? dvdPacksPicturesEnd(packs, count, pictureTicks)
                            : -1;
    free(packs);
    /* The navigation pack holds the clock's low 32 bits. */
    return end >= 0 ? (uint32_t)end : unit->end;
}

/* The run from unit first to the unit at lastSector, whose clock ends where the pictures of unit
 * last end (the last unit that went on it). */
static int addRun(struct dvd_file_s *vobs, uint32_t pictureTicks, DVDClockRuns *runs, const DVDUnit *first,
                  uint32_t lastSector, const DVDUnit *last)
{
    DVDClockRun *grown = realloc(runs->runs, sizeof *grown * (size_t)(runs->count + 1));
    if (!grown)
        return 0;
    runs->runs = grown;
    DVDClockRun *run = &runs->runs[runs->count++];
    run->firstSector = first->sector;
    run->lastUnitSector = lastSector;
    run->start = first->start;
    run->end = picturesEnd(vobs, last, pictureTicks);
    return 1;
}

int dvdSpanBearsOut(uint32_t start, uint32_t end, double statedSeconds)
{
    const double span = ((double)end - (double)start) / 90000.0;
    return statedSeconds >= 0 && span > statedSeconds - DVDStatedTimeSlackTicks / 90000.0
           && span < statedSeconds + DVDStatedTimeSlackTicks / 90000.0;
}

/* The cell's units in order: every one from firstSector to lastUnitSector that can be read, each
 * once (dvdUnitAfter), or, where walk does not read them, the first and the last. NULL when the
 * first or the last cannot be read. */
static DVDUnit *cellUnits(struct dvd_file_s *vobs, uint32_t firstSector, uint32_t lastUnitSector, int walk,
                          double statedSeconds, int *count, int *walked)
{
    *count = 0;
    DVDUnit first, last;
    if (!dvdReadUnit(vobs, firstSector, &first) || !dvdReadUnit(vobs, lastUnitSector, &last))
        return NULL;
    const int walkUnits = *walked =
        walk == DVDWalkEvery || (walk == DVDWalkUnborne && !dvdSpanBearsOut(first.start, last.end, statedSeconds));
    /* A unit holds at least a sector: no more units than sectors. */
    const size_t most = lastUnitSector >= firstSector ? (size_t)(lastUnitSector - firstSector) + 1 : 1;
    DVDUnit *units = malloc(sizeof *units * (walkUnits ? most + 1 : 2));
    if (!units)
        return NULL;
    units[(*count)++] = first;
    DVDUnit after = first;
    while (walkUnits && (size_t)*count < most && dvdUnitAfter(vobs, &units[*count - 1], lastUnitSector, &after)
           && after.sector < lastUnitSector)
        units[(*count)++] = after;
    if (lastUnitSector != firstSector)
        units[(*count)++] = last;
    return units;
}

int dvdCellClockRuns(struct dvd_file_s *vobs, uint32_t firstSector, uint32_t lastUnitSector, double statedSeconds,
                     int walk, uint32_t pictureTicks, DVDClockRuns *runs)
{
    runs->runs = NULL;
    runs->count = 0;
    runs->walked = 0;
    int count = 0, walked = 0;
    DVDUnit *units = cellUnits(vobs, firstSector, lastUnitSector, walk, statedSeconds, &count, &walked);
    if (!units)
        return 0;
    runs->walked = walked;
    /* follow: the run's last unit on its clock (a damaged one in it is passed over). */
    DVDClockFollow follow = {units[0], 1};
    int from = 0, ok = 1;
    for (int i = 1; walked && i < count && ok; ++i) {
        if (dvdFollowUnit(vobs, &follow, &units[i], lastUnitSector, pictureTicks) != DVDUnitRestartsClock)
            continue;
        ok = addRun(vobs, pictureTicks, runs, &units[from], units[i - 1].sector, &follow.lastOnClock);
        from = i;
        follow.lastOnClock = units[i];
    }
    if (ok)
        ok = addRun(vobs, pictureTicks, runs, &units[from], units[count - 1].sector,
                    walked ? &follow.lastOnClock : &units[count - 1]);
    free(units);
    if (!ok)
        dvdClockRunsFree(runs);
    return ok;
}

void dvdClockRunsFree(DVDClockRuns *runs)
{
    free(runs->runs);
    runs->runs = NULL;
    runs->count = 0;
}

int dvdSourceIsDrive(const char *path)
{
    struct stat source;
    return stat(path, &source) == 0 && S_ISBLK(source.st_mode);
}
