#include "dvd_sound_ends.h"

#include "dvd_cells.h"
#include "dvd_clock_runs.h"
#include "enginekit/DvdStreamIds.h"

#include <dvdread/dvd_reader.h>

#include <stdint.h>
#include <stdlib.h>

enum {
    PackBytes = DVD_VIDEO_LB_LEN,
    /* More sectors than a unit of half a second at a DVD's highest rate: a unit that claims more
     * is damage. */
    MostUnitSectors = 1024,
    /* An MPEG-2 pack header: 14 bytes, then as many stuffing bytes as its last byte's low bits say. */
    PackHeaderBytes = 14,
    /* Packs read at a time from a unit's start. */
    StartChunkSectors = 8
};

/* Where a stream's last stamped packet starts tells where its sound ends to within a packet or two
 * (a tenth of a second of AC-3, more of a sound of few bits): a sound that stops less than this
 * before the picture lasts to the end. */
static const double EndSlackSeconds = 0.5;
/* A stream's first stamped packet tells where its sound starts to the sample, and the title's first
 * unit starts with its first picture give or take a picture or two: a sound that starts less than
 * this after the unit's start starts with the picture. */
static const double StartSlackSeconds = 0.1;

/* The presentation time stamp of the PES packet whose header starts at packet (its start code),
 * 90 kHz, all 33 bits (a unit's navigation pack gives its times in the low 32); -1 when it has
 * none. */
static int64_t stampOf(const unsigned char *packet)
{
    if ((packet[6] & 0xC0) != 0x80 || !(packet[7] & 0x80))
        return -1;
    const unsigned char *p = packet + 9;
    return (int64_t)(p[0] & 0x0E) << 29 | (int64_t)p[1] << 22 | (int64_t)(p[2] & 0xFE) << 14 | (int64_t)p[3] << 7 | p[4] >> 1;
}

/* For each stream of ids (count of them) not yet found, the latest time stamp of its packets in
 * pack, or with first the first one stamped (-1 where it has packets but none stamped); streams
 * without a packet there keep theirs. */
static void soundInPack(const unsigned char *pack, const int *ids, const int *found, int count, int first,
                        int64_t *stamps)
{
    if (pack[0] || pack[1] || pack[2] != 1 || pack[3] != 0xBA)
        return;
    size_t at = PackHeaderBytes + (pack[13] & 7);
    while (at + 9 <= PackBytes && !pack[at] && !pack[at + 1] && pack[at + 2] == 1) {
        const int streamId = pack[at + 3];
        const size_t length = (size_t)pack[at + 4] << 8 | pack[at + 5];
        const size_t end = at + 6 + length;
        if (end > PackBytes)
            return;
        const size_t payload = at + 9 + pack[at + 8];
        const int substream = payload < end ? pack[payload] : -1;
        const int id = streamId >= 0xBD ? dvdSoundIdOfPacket(streamId, substream) : -1;
        for (int i = 0; id >= 0 && i < count; ++i) {
            if (ids[i] != id || found[i])
                continue;
            const int64_t stamp = end >= at + 14 ? stampOf(pack + at) : -1;
            if (first ? stamps[i] < 0 && stamp > stamps[i] : stamp > stamps[i])
                stamps[i] = stamp;
        }
        at = end;
    }
}

/* Where the title set's unit address map names sector: its place there, or -1. */
static int unitIndex(const vobu_admap_t *map, uint32_t sector)
{
    int low = 0, high = (int)((map->last_byte + 1 - VOBU_ADMAP_SIZE) / 4) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (map->vobu_start_sectors[middle] == sector)
            return middle;
        if (map->vobu_start_sectors[middle] < sector)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

/* Whether the title set's unit address map can name units. */
static int mapUsable(const vobu_admap_t *map)
{
    return map && map->vobu_start_sectors && map->last_byte + 1 >= VOBU_ADMAP_SIZE + 4;
}

/* The unit whose navigation pack is at sector: its times into unit, and its sectors; 0 when it
 * cannot be read, is damaged, or reading it whole would take read past mostSectors. */
static int unitAt(dvd_file_t *file, uint32_t sector, long long mostSectors, long long read, DVDUnit *unit)
{
    if (!dvdReadUnit(file, sector, unit) || unit->next <= sector || unit->next - sector > MostUnitSectors
        || unit->end < unit->start || read + (unit->next - sector) > mostSectors)
        return 0;
    return (int)(unit->next - sector);
}

/* Whether each of count streams not found yet has a stamped packet among stamps. */
static int allStamped(const int64_t *stamps, const int *found, int count)
{
    for (int i = 0; i < count; ++i)
        if (!found[i] && stamps[i] < 0)
            return 0;
    return 1;
}

/* Reads the title's units one by one, from its first forward (fromStart) or from its last back,
 * until a packet of each of report's sound streams is found or mostSectors are read, and gives
 * each stream found its place in seconds: with fromStart, how long after the title's first picture
 * its first stamped packet starts, else how long before the end of its last picture its last one
 * does (0 within the slack of either). A unit's own times place its packets, so a clock that
 * starts again between units costs nothing; the seconds of the units between it and the title's
 * start or end are added. Streams not found keep what seconds held. */
static void walkSoundUnits(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc,
                           long long mostSectors, const DVDLayoutReport *report, int fromStart, double *seconds)
{
    const int count = report->soundStreams;
    const vobu_admap_t *map = vts->vts_vobu_admap;
    if (count == 0 || !mapUsable(map) || !pgc->cell_playback)
        return;
    dvd_file_t *file = DVDOpenFile(dvd, set, DVD_READ_TITLE_VOBS);
    unsigned char *unitBytes = malloc((size_t)MostUnitSectors * PackBytes);
    const int units = (int)((map->last_byte + 1 - VOBU_ADMAP_SIZE) / 4);
    const int step = fromStart ? 1 : -1;
    int found[DVDLayoutMostSounds] = {0}, left = count;
    /* The seconds of the title between the unit being read and the title's start or end. */
    double beside = 0;
    long long read = 0;
    for (int c = fromStart ? 0 : pgc->nr_of_cells - 1; c >= 0 && c < pgc->nr_of_cells && left > 0 && file && unitBytes;
         c += step) {
        const cell_playback_t *cell = &pgc->cell_playback[c];
        if (!dvdCellPlayed(cell))
            continue;
        /* The units of an interleaved cell lie among those of the cells beside it: unwalked. */
        int u = cell->interleaved ? -1 : unitIndex(map, fromStart ? cell->first_sector : cell->last_vobu_start_sector);
        if (u < 0)
            break;
        for (; u >= 0 && u < units && map->vobu_start_sectors[u] >= cell->first_sector
               && map->vobu_start_sectors[u] <= cell->last_vobu_start_sector && left > 0;
             u += step) {
            const uint32_t sector = map->vobu_start_sectors[u];
            DVDUnit unit;
            const int sectors = unitAt(file, sector, mostSectors, read, &unit);
            if (sectors == 0)
                goto done;
            int64_t stamps[DVDLayoutMostSounds];
            for (int i = 0; i < count; ++i)
                stamps[i] = INT64_MIN;
            /* Back from the end a unit's last packets are wanted: it is read whole. From the start
             * it is read a few packs at a time until each stream looked for has a stamped packet in
             * it (a unit's first packs hold the start of its sound): the check before a pass reads
             * no more of a disc than it needs, so that one whose reads hang holds the engines, which
             * the user sees at work and stops, not the check. */
            const int chunk = fromStart ? StartChunkSectors : sectors;
            for (int at = 0; at < sectors && !(fromStart && allStamped(stamps, found, count)); at += chunk) {
                const int n = sectors - at < chunk ? sectors - at : chunk;
                if (DVDReadBlocks(file, (int)(sector + (uint32_t)at), (size_t)n, unitBytes) != n)
                    goto done;
                read += n;
                for (int s = at == 0 ? 1 : 0; s < n; ++s)
                    soundInPack(unitBytes + (size_t)s * PackBytes, report->soundIds, found, count, fromStart, stamps);
            }
            for (int i = 0; i < count; ++i) {
                if (found[i] || stamps[i] == INT64_MIN)
                    continue;
                /* Packets here that carry no time are taken to sound from the unit's start or to its
                 * end; a first one stamped before the unit's start (a sound that starts before the
                 * picture) from its start too. */
                double within = 0;
                if (stamps[i] >= 0)
                    within = fromStart ? ((double)(uint32_t)stamps[i] - (double)unit.start) / 90000.0
                                       : ((double)unit.end - (double)(uint32_t)stamps[i]) / 90000.0;
                const double place = beside + (within > 0 ? within : 0);
                seconds[i] = place >= (fromStart ? StartSlackSeconds : EndSlackSeconds) ? place : 0;
                found[i] = 1;
                --left;
            }
            beside += (unit.end - unit.start) / 90000.0;
        }
    }
done:
    free(unitBytes);
    if (file)
        DVDCloseFile(file);
}

void dvdSoundEnds(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, long long mostSectors,
                  DVDLayoutReport *report)
{
    int count = 0;
    const unsigned declared = vts->vtsi_mat->nr_of_vts_audio_streams;
    for (unsigned i = 0; i < declared && i < DVDLayoutMostSounds; ++i) {
        const uint16_t control = pgc->audio_control[i];
        if (!(control & 0x8000))
            continue; /* the title does not carry this stream */
        report->soundIds[count] = dvdSoundIdOfFormat(vts->vtsi_mat->vts_audio_attr[i].audio_format, (control >> 8) & 0x07);
        report->soundEndsBefore[count++] = -1;
    }
    report->soundStreams = count;
    walkSoundUnits(dvd, set, vts, pgc, mostSectors, report, 0, report->soundEndsBefore);
}

void dvdSoundStarts(struct dvd_reader_s *dvd, int set, const ifo_handle_t *vts, const pgc_t *pgc, long long mostSectors,
                    DVDLayoutReport *report)
{
    for (int i = 0; i < report->soundStreams; ++i)
        report->soundStartsAfter[i] = -1;
    walkSoundUnits(dvd, set, vts, pgc, mostSectors, report, 1, report->soundStartsAfter);
}
