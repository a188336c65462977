#include "dvd_layout.h"

#include "dvd_cells.h"
#include "dvd_clock_runs.h"
#include "dvd_sound_ends.h"
#include "dvd_title_reading.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/ifo_types.h>

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { Block = DVD_VIDEO_LB_LEN };

/* A VOB file holds at most 1 GiB; longer title sets are split into VTS_nn_1.VOB, VTS_nn_2.VOB... */
static const long long PartBytes = 1073741824LL;

static const long long MostDiscSectors = DVDMostDiscSectors;

/* The most title sets a disc may have (VTS_01 to VTS_99). */
enum { MostTitleSets = 99 };

/* Longer than any IFO: its tables fit in a few hundred sectors. */
static const long long MostInfoBytes = 16LL * 1024 * 1024;

#define DVD_LAYOUT_ROW(kind, facts, english) {facts, english},
static const struct {
    const char *facts;
    const char *english;
} ProblemTexts[] = {DVD_LAYOUT_PROBLEMS(DVD_LAYOUT_ROW)};
#undef DVD_LAYOUT_ROW

/* Appends text to the problem sentence, as much as fits. */
static void append(DVDLayoutReport *report, size_t *length, const char *text)
{
    const int wrote = snprintf(report->problem + *length, sizeof report->problem - *length, "%s", text);
    if (wrote > 0)
        *length += (size_t)wrote < sizeof report->problem - *length ? (size_t)wrote : sizeof report->problem - *length - 1;
}

/* The first problem found is the one the report names: its kind, its facts (as the kind's row
 * gives their types: F a file name, N a long long, M a double) and its English sentence. Returns
 * 1 when this one is it. */
static int problem(DVDLayoutReport *report, int kind, ...)
{
    if (!report->whole)
        return 0;
    report->whole = 0;
    report->problemKind = kind;
    char texts[DVDLayoutMostFacts][DVDLayoutFileNameSize * 2];
    const char *facts = ProblemTexts[kind].facts;
    int files = 0, numbers = 0;
    va_list arguments;
    va_start(arguments, kind);
    for (int i = 0; facts[i] && i < DVDLayoutMostFacts; ++i) {
        if (facts[i] == 'F') {
            const char *name = va_arg(arguments, const char *);
            snprintf(texts[i], sizeof texts[i], "%s", name);
            if (files < DVDLayoutMostFiles)
                snprintf(report->problemFiles[files++], DVDLayoutFileNameSize, "%s", name);
        } else if (facts[i] == 'N') {
            const long long number = va_arg(arguments, long long);
            snprintf(texts[i], sizeof texts[i], "%lld", number);
            if (numbers < DVDLayoutMostNumbers)
                report->problemNumbers[numbers++] = number;
        } else {
            report->problemMegabytes = va_arg(arguments, double);
            snprintf(texts[i], sizeof texts[i], "%.1f", report->problemMegabytes);
        }
    }
    va_end(arguments);
    size_t length = 0;
    char piece[2] = {0, 0};
    for (const char *c = ProblemTexts[kind].english; *c; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' && c[1] - '1' < (int)strlen(facts)) {
            append(report, &length, texts[c[1] - '1']);
            ++c;
            continue;
        }
        piece[0] = *c;
        append(report, &length, piece);
    }
    return 1;
}

static void infoName(char *out, size_t size, int set, int backup)
{
    if (set == 0)
        snprintf(out, size, backup ? "VIDEO_TS.BUP" : "VIDEO_TS.IFO");
    else
        snprintf(out, size, backup ? "VTS_%02d_0.BUP" : "VTS_%02d_0.IFO", set);
}

/* Notes that the records of set's IFO (of title, or of the set when title is 0) are damaged: no
 * missing data explains what they say, and their figures mean nothing to a reader. */
static void damagedRecords(int set, int title, DVDLayoutReport *report)
{
    char name[DVDLayoutFileNameSize];
    infoName(name, sizeof name, set, 0);
    const int first = title > 0 ? problem(report, DVDLayoutTitleRecordsDamaged, (long long)title, name)
                                : problem(report, DVDLayoutRecordsDamaged, name);
    if (first)
        snprintf(report->damagedRecords, sizeof report->damagedRecords, "%s", name);
}

/* False, noting it, when a figure that the IFO of set gives (of title, or of the set when title is
 * 0) lies past what any DVD holds: a damaged sector count would read as terabytes missing. */
static int withinADisc(long long sectors, int set, int title, DVDLayoutReport *report)
{
    if (sectors <= MostDiscSectors)
        return 1;
    damagedRecords(set, title, report);
    return 0;
}

/* Records of set's IFO that a reader may get past are damaged; the first such IFO is named. */
static void suspectRecords(int set, DVDLayoutReport *report)
{
    if (!report->suspectRecords[0])
        infoName(report->suspectRecords, sizeof report->suspectRecords, set, 0);
}

/* The whole of one IFO or backup file; NULL when it cannot be read (size set to its length). */
static unsigned char *infoBytes(dvd_reader_t *dvd, int set, dvd_read_domain_t domain, long long *size)
{
    dvd_stat_t st;
    if (DVDFileStat(dvd, set, domain, &st) != 0 || st.size <= 0 || st.size > MostInfoBytes)
        return NULL;
    dvd_file_t *file = DVDOpenFile(dvd, set, domain);
    unsigned char *bytes = file ? malloc((size_t)st.size) : NULL;
    if (bytes && DVDReadBytes(file, bytes, (size_t)st.size) != (ssize_t)st.size) {
        free(bytes);
        bytes = NULL;
    }
    if (file)
        DVDCloseFile(file);
    *size = (long long)st.size;
    return bytes;
}

/* An IFO and its backup are one record written twice: when both read and they differ, one of
 * them was damaged. libdvdread reads the IFO and turns to the backup only when the IFO does not
 * parse at all, so the engines follow an IFO whose records were changed, wherever they lead. */
static void compareWithBackup(dvd_reader_t *dvd, int set, DVDLayoutReport *report)
{
    long long infoSize = 0, backupSize = 0;
    unsigned char *info = infoBytes(dvd, set, DVD_READ_INFO_FILE, &infoSize);
    unsigned char *backup = info ? infoBytes(dvd, set, DVD_READ_INFO_BACKUP_FILE, &backupSize) : NULL;
    if (info && backup && (infoSize != backupSize || memcmp(info, backup, (size_t)infoSize) != 0))
        suspectRecords(set, report);
    free(info);
    free(backup);
}

/* The VOB files of a domain: the first one's name, and when they are several (returns 1) the
 * last one's. */
static int vobNames(char *first, char *last, size_t size, int set, dvd_read_domain_t domain, long long blocks)
{
    if (set == 0) {
        snprintf(first, size, "VIDEO_TS.VOB");
        return 0;
    }
    if (domain == DVD_READ_MENU_VOBS) {
        snprintf(first, size, "VTS_%02d_0.VOB", set);
        return 0;
    }
    const long long parts = (blocks * Block + PartBytes - 1) / PartBytes;
    snprintf(first, size, "VTS_%02d_1.VOB", set);
    if (parts <= 1)
        return 0;
    snprintf(last, size, "VTS_%02d_%lld.VOB", set, parts);
    return 1;
}

static double megabytes(long long blocks)
{
    return (double)blocks * Block / 1e6;
}

/* An IFO and its backup that libdvdread cannot read, with what is there of them. */
static void unreadableInfo(dvd_reader_t *dvd, int set, DVDLayoutReport *report)
{
    char ifo[32], bup[32];
    infoName(ifo, sizeof ifo, set, 0);
    infoName(bup, sizeof bup, set, 1);
    dvd_stat_t st;
    const long long ifoSize = DVDFileStat(dvd, set, DVD_READ_INFO_FILE, &st) == 0 ? (long long)st.size : -1;
    const long long bupSize = DVDFileStat(dvd, set, DVD_READ_INFO_BACKUP_FILE, &st) == 0 ? (long long)st.size : -1;
    if (ifoSize >= 0 && bupSize >= 0)
        problem(report, DVDLayoutInfoAndBackupUnreadable, ifo, ifoSize, bup, bupSize);
    else if (bupSize >= 0)
        problem(report, DVDLayoutInfoMissingBackupUnreadable, ifo, bup, bupSize);
    else if (ifoSize >= 0)
        problem(report, DVDLayoutInfoUnreadableBackupMissing, ifo, ifoSize, bup);
    else
        problem(report, DVDLayoutInfoAndBackupMissing, ifo, bup);
}

/* The IFO, or its backup, holds the length its header gives and reads to its end. A disc without
 * backup files is whole without them (the ISO backup writes the IFO in their place). */
static void infoFileWhole(dvd_reader_t *dvd, int set, int backup, long long blocks, DVDLayoutReport *report)
{
    if (!withinADisc(blocks, set, 0, report))
        return;
    char name[32];
    infoName(name, sizeof name, set, backup);
    const dvd_read_domain_t domain = backup ? DVD_READ_INFO_BACKUP_FILE : DVD_READ_INFO_FILE;
    const long long want = blocks * Block;
    dvd_stat_t st;
    if (DVDFileStat(dvd, set, domain, &st) != 0) {
        if (!backup)
            problem(report, DVDLayoutInfoMissing, name);
        return;
    }
    if ((long long)st.size < want) {
        problem(report, DVDLayoutInfoShort, name, (long long)st.size, want);
        return;
    }
    dvd_file_t *file = DVDOpenFile(dvd, set, domain);
    unsigned char *bytes = malloc((size_t)want);
    const ssize_t got = file && bytes ? DVDReadBytes(file, bytes, (size_t)want) : -1;
    free(bytes);
    if (file)
        DVDCloseFile(file);
    if (got != want)
        problem(report, DVDLayoutInfoUnreadable, name);
}

/* How many of the first `want` sectors of a domain's VOB files are there to read. A file system
 * lists the files of a cut image whole, so the last sector must read too; when it does not, the
 * end of what reads is looked for. */
static long long readableBlocks(dvd_reader_t *dvd, int set, dvd_read_domain_t domain, long long want)
{
    dvd_stat_t st;
    if (want <= 0 || DVDFileStat(dvd, set, domain, &st) != 0)
        return 0;
    long long have = (long long)st.size / Block;
    if (have > want)
        have = want;
    if (have <= 0)
        return 0;
    dvd_file_t *file = DVDOpenFile(dvd, set, domain);
    if (!file)
        return 0;
    unsigned char block[Block];
    if (DVDReadBlocks(file, (int)(have - 1), 1, block) != 1) {
        long long low = 0, high = have - 1; /* sectors below low read; sector high does not */
        while (low < high) {
            const long long middle = low + (high - low) / 2;
            if (DVDReadBlocks(file, (int)middle, 1, block) == 1)
                low = middle + 1;
            else
                high = middle;
        }
        have = low;
    }
    DVDCloseFile(file);
    return have;
}

static void vobsWhole(dvd_reader_t *dvd, int set, dvd_read_domain_t domain, long long want, DVDLayoutReport *report)
{
    if (want <= 0 || !report->whole)
        return;
    const long long have = readableBlocks(dvd, set, domain, want);
    if (have >= want)
        return;
    char first[DVDLayoutFileNameSize], last[DVDLayoutFileNameSize];
    const int several = vobNames(first, last, sizeof first, set, domain, want);
    if (have == 0 && several)
        problem(report, DVDLayoutVobsMissing, first, last);
    else if (have == 0)
        problem(report, DVDLayoutVobMissing, first);
    else if (several)
        problem(report, DVDLayoutVobsShort, first, last, have, want, megabytes(want - have));
    else
        problem(report, DVDLayoutVobShort, first, have, want, megabytes(want - have));
}

/* One past the last sector a cell address table names. */
static long long cellsEnd(const c_adt_t *table)
{
    if (!table || !table->cell_adr_table || table->last_byte + 1 < C_ADT_SIZE)
        return 0;
    const size_t count = (table->last_byte + 1 - C_ADT_SIZE) / sizeof(cell_adr_t);
    long long end = 0;
    for (size_t i = 0; i < count; ++i)
        if (table->cell_adr_table[i].last_sector + 1LL > end)
            end = table->cell_adr_table[i].last_sector + 1LL;
    return end;
}

/* The sectors a domain's VOB files must hold: what the layout of the title set gives them, and at
 * least what its cells name. Cells past the layout are an IFO at odds with itself. */
static long long wantedBlocks(long long layout, long long cells, int set, DVDLayoutReport *report)
{
    if (!withinADisc(layout, set, 0, report) || !withinADisc(cells, set, 0, report))
        return 0;
    if (layout > 0 && cells > layout) {
        char name[32];
        infoName(name, sizeof name, set, 0);
        problem(report, DVDLayoutCellsPastHeader, name, cells, layout);
    }
    return layout > cells ? layout : cells;
}

static void checkTitleSet(dvd_reader_t *dvd, int set, DVDLayoutReport *report)
{
    ifo_handle_t *vts = ifoOpen(dvd, set);
    if (!vts || !vts->vtsi_mat) {
        unreadableInfo(dvd, set, report);
        if (vts)
            ifoClose(vts);
        return;
    }
    /* A title set lies on the disc as IFO, menu VOB, title VOBs and backup IFO, one after another;
     * its header gives where each begins and where the set ends. */
    const vtsi_mat_t *mat = vts->vtsi_mat;
    const long long infoBlocks = mat->vtsi_last_sector + 1LL;
    infoFileWhole(dvd, set, 0, infoBlocks, report);
    infoFileWhole(dvd, set, 1, infoBlocks, report);
    if (mat->vtsm_vobs) {
        const long long layout = mat->vtstt_vobs > mat->vtsm_vobs ? (long long)mat->vtstt_vobs - mat->vtsm_vobs : 0;
        vobsWhole(dvd, set, DVD_READ_MENU_VOBS, wantedBlocks(layout, cellsEnd(vts->menu_c_adt), set, report), report);
    }
    const long long titleEnd = (long long)mat->vts_last_sector + 1 - infoBlocks;
    const long long layout = mat->vtstt_vobs && titleEnd > mat->vtstt_vobs ? titleEnd - mat->vtstt_vobs : 0;
    vobsWhole(dvd, set, DVD_READ_TITLE_VOBS, wantedBlocks(layout, cellsEnd(vts->vts_c_adt), set, report), report);
    ifoClose(vts);
}

/* A title set that no title names and whose IFO and backup are both missing: the count of title
 * sets in the video manager's records is what is wrong, not a set the disc lost. */
static int unnamedAndAbsent(dvd_reader_t *dvd, const tt_srpt_t *titles, int set)
{
    for (int i = 0; titles && titles->title && i < titles->nr_of_srpts; ++i)
        if (titles->title[i].title_set_nr == set)
            return 0;
    dvd_stat_t st;
    return DVDFileStat(dvd, set, DVD_READ_INFO_FILE, &st) != 0
           && DVDFileStat(dvd, set, DVD_READ_INFO_BACKUP_FILE, &st) != 0;
}

static void checkWholeDisc(dvd_reader_t *dvd, DVDLayoutReport *report)
{
    ifo_handle_t *vmg = ifoOpen(dvd, 0);
    if (!vmg || !vmg->vmgi_mat) {
        unreadableInfo(dvd, 0, report);
        if (vmg)
            ifoClose(vmg);
        return;
    }
    const vmgi_mat_t *mat = vmg->vmgi_mat;
    const int sets = mat->vmg_nr_of_title_sets;
    const long long infoBlocks = mat->vmgi_last_sector + 1LL;
    infoFileWhole(dvd, 0, 0, infoBlocks, report);
    infoFileWhole(dvd, 0, 1, infoBlocks, report);
    /* The video manager may leave room between its parts, so only its menu cells count. */
    if (mat->vmgm_vobs && withinADisc(cellsEnd(vmg->menu_c_adt), 0, 0, report))
        vobsWhole(dvd, 0, DVD_READ_MENU_VOBS, cellsEnd(vmg->menu_c_adt), report);
    /* The disc's last sector: players never read it, image makers take the IFO's place from it. */
    if (mat->vmg_last_sector + 1LL > MostDiscSectors)
        suspectRecords(0, report);
    compareWithBackup(dvd, 0, report);
    if (sets > MostTitleSets)
        damagedRecords(0, 0, report);
    for (int set = 1; set <= sets && set <= MostTitleSets && report->whole; ++set) {
        if (unnamedAndAbsent(dvd, vmg->tt_srpt, set)) {
            damagedRecords(0, 0, report);
            break;
        }
        checkTitleSet(dvd, set, report);
        compareWithBackup(dvd, set, report);
    }
    ifoClose(vmg);
}

/* The title's data time and sound: from the reading kept for it where there is one (its cells not
 * walked again), completed and kept again; else read as walk says. A drive, whose every read is a
 * seek, has no cell read here unless a reading kept for it asks for it: the title's copy reads
 * them. */
static void readProgramChain(dvd_reader_t *dvd, const char *device, int title, int set, const ifo_handle_t *vts,
                             const pgc_t *pgc, int walk, DVDLayoutReport *report)
{
    const long long soundSectors = walk == DVDWalkNone ? DVDSoundWalkDriveSectors : DVDSoundWalkFileSectors;
    DVDTitleReading reading;
    const int taken = device && dvdTitleReadingTake(device, title, set, pgc, &reading);
    if (!taken && walk == DVDWalkNone) {
        dvdTitleSound(dvd, set, vts, pgc, soundSectors, report);
        return;
    }
    if (!taken)
        memset(&reading, 0, sizeof reading);
    const int read = dvdReadTitle(dvd, set, vts, pgc, walk, soundSectors, NULL, &reading);
    if (read && (walk != DVDWalkNone || dvdTitleReadingWalked(&reading)))
        report->dataSeconds = dvdTitleDataSeconds(&reading);
    report->soundStreams = reading.soundStreams;
    for (int i = 0; i < reading.soundStreams && i < DVDLayoutMostSounds; ++i) {
        report->soundIds[i] = reading.soundIds[i];
        report->soundStartsAfter[i] = reading.soundStartsAfter[i];
        report->soundEndsBefore[i] = reading.soundEndsBefore[i];
    }
    if (read && device)
        dvdTitleReadingKeep(device, title, &reading);
    dvdTitleReadingFree(&reading);
}

static void checkProgramChain(dvd_reader_t *dvd, const char *device, int title, int set, const ifo_handle_t *vts,
                              const pgc_t *pgc, int walk, DVDLayoutReport *report)
{
    report->ifoSeconds = dvdRecordSeconds(&pgc->playback_time);
    long long end = 0;
    for (int i = 0; pgc->cell_playback && i < pgc->nr_of_cells; ++i)
        if (pgc->cell_playback[i].last_sector + 1LL > end)
            end = pgc->cell_playback[i].last_sector + 1LL;
    if (!withinADisc(end, set, title, report))
        return;
    const long long have = readableBlocks(dvd, set, DVD_READ_TITLE_VOBS, end);
    if (have < end) {
        long long missing = 0;
        for (int i = 0; i < pgc->nr_of_cells; ++i) {
            const long long first = pgc->cell_playback[i].first_sector, last = pgc->cell_playback[i].last_sector;
            const long long from = first > have ? first : have;
            missing += last + 1 > from ? last + 1 - from : 0;
        }
        char first[DVDLayoutFileNameSize], last[DVDLayoutFileNameSize];
        if (vobNames(first, last, sizeof first, set, DVD_READ_TITLE_VOBS, end))
            problem(report, DVDLayoutTitleShortOfVobs, (long long)title, end, first, last, have, megabytes(missing));
        else
            problem(report, DVDLayoutTitleShort, (long long)title, end, first, have, megabytes(missing));
        return;
    }
    readProgramChain(dvd, device, title, set, vts, pgc, walk, report);
}

static void checkTitle(dvd_reader_t *dvd, const char *device, int title, int walk, DVDLayoutReport *report)
{
    ifo_handle_t *vmg = ifoOpen(dvd, 0);
    if (!vmg || !vmg->tt_srpt || !vmg->vmgi_mat) {
        unreadableInfo(dvd, 0, report);
        if (vmg)
            ifoClose(vmg);
        return;
    }
    if (title > vmg->tt_srpt->nr_of_srpts) {
        problem(report, DVDLayoutNoTitle, (long long)title);
        ifoClose(vmg);
        return;
    }
    const title_info_t info = vmg->tt_srpt->title[title - 1];
    const int sets = vmg->vmgi_mat->vmg_nr_of_title_sets;
    ifoClose(vmg);

    /* A title set number the disc cannot have is a figure of damaged records, not a set to name. */
    const int set = info.title_set_nr;
    if (set < 1 || set > sets || set > MostTitleSets) {
        damagedRecords(0, title, report);
        compareWithBackup(dvd, 0, report);
        return;
    }
    ifo_handle_t *vts = ifoOpen(dvd, set);
    if (!vts || !vts->vtsi_mat || !vts->vts_ptt_srpt || !vts->vts_pgcit) {
        unreadableInfo(dvd, set, report);
        if (vts)
            ifoClose(vts);
        return;
    }
    const pgc_t *pgc = NULL;
    if (info.vts_ttn >= 1 && info.vts_ttn <= vts->vts_ptt_srpt->nr_of_srpts) {
        const ttu_t *ttu = &vts->vts_ptt_srpt->title[info.vts_ttn - 1];
        const int number = ttu->nr_of_ptts >= 1 && ttu->ptt ? ttu->ptt[0].pgcn : 0;
        if (number >= 1 && number <= vts->vts_pgcit->nr_of_pgci_srp)
            pgc = vts->vts_pgcit->pgci_srp[number - 1].pgc;
    }
    if (pgc)
        checkProgramChain(dvd, device, title, set, vts, pgc, walk, report);
    else
        problem(report, DVDLayoutNoProgramChain, (long long)title, (long long)set);
    ifoClose(vts);
    /* The records the title plays by: its title set's, then the video manager's table of titles. */
    compareWithBackup(dvd, set, report);
    compareWithBackup(dvd, 0, report);
}

void dvdLayoutCheck(struct dvd_reader_s *dvd, int title, int walk, DVDLayoutReport *report)
{
    dvdLayoutCheckKept(dvd, NULL, title, walk, report);
}

void dvdLayoutCheckKept(struct dvd_reader_s *dvd, const char *device, int title, int walk, DVDLayoutReport *report)
{
    memset(report, 0, sizeof *report);
    report->whole = 1;
    report->ifoSeconds = -1;
    report->dataSeconds = -1;
    if (!dvd)
        problem(report, DVDLayoutNotADVD);
    else if (title <= 0)
        checkWholeDisc(dvd, report);
    else
        checkTitle(dvd, device, title, walk, report);
}
