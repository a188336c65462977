/*
 * Structure reader over libdvdread: a VIDEO_TS folder, the folder above it, an ISO image or a
 * device goes in, one DVDInfoRecord comes out (NULL when the source is not a readable DVD).
 * libdvdread falls back to the .BUP copy of an IFO file by itself when the .IFO is damaged.
 */
#include "iforead_internal.h"

#include "discrecords/DVDLayoutReport.h"
#include "dvd_language.h"
#include "dvd_layout.h"
#include "dvd_title_reading.h"
#include "enginekit/DvdStreamIds.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/ifo_types.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* libdvdread's own errors go to our log instead of standard error. */
static void dvdreadLog(void *priv, dvd_logger_level_t level, const char *format, va_list args)
{
    (void)priv;
    /* Warnings, information and debug levels stop here, so the log carries only what libdvdread
       itself calls an error. */
    if (level != DVD_LOGGER_LEVEL_ERROR)
        return;
    char text[1024];
    /* A longer message is cut at 1023 characters and still ends with a zero byte. */
    vsnprintf(text, sizeof text, format, args);
    ifoLogText(text);
}

/* Each half of the byte is one decimal digit: 0x47 gives 4 * 10 + 7 = 47. */
static int fromBCD(uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0f);
}

/* The chain's control words say which streams the title carries, the title set's table says what
   they are; both are indexed by i. Entries are packed: audio_count grows only for a carried
   stream, so an entry's place can be lower than i. */
static void fillAudio(DVDInfoTitleEntry *entry, const vtsi_mat_t *mat, const pgc_t *pgc)
{
    unsigned int count = mat->nr_of_vts_audio_streams;
    /* The count comes from the disc. Capped here, it also stays within the limit appendTitle holds
       a received title to. */
    if (count > DVDInfoMaxAudioTracks)
        count = DVDInfoMaxAudioTracks;
    /* At least one entry is asked for, so NULL means no memory rather than no tracks. The title
       then stays, with audio_count 0. Zeroed entries leave the language empty where none is given. */
    entry->audios = calloc(count ? count : 1, sizeof(DVDInfoAudioEntry));
    if (!entry->audios)
        return;
    for (unsigned int i = 0; i < count; ++i) {
        const uint16_t control = pgc->audio_control[i];
        if (!(control & 0x8000))
            continue; /* the title does not carry this stream */
        const audio_attr_t *attr = &mat->vts_audio_attr[i];
        DVDInfoAudioEntry *audio = &entry->audios[entry->audio_count++];
        /* The stream's number is in bits 8 to 10 and need not equal i: a control of 0x8200 at i =
           0 is stream 2. */
        const int stream = (control >> 8) & 0x07;
        audio->codec = attr->audio_format;
        audio->stream_id = dvdSoundIdOfFormat(attr->audio_format, stream);
        if (attr->lang_type == 1)
            dvdLanguageText(attr->lang_code, audio->language, sizeof audio->language);
        /* The disc stores one less than the number of channels: 5 means six. */
        audio->channels = attr->channels + 1;
        audio->sample_rate = attr->sample_frequency == 1 ? 96000 : 48000;
        audio->language_extension = attr->code_extension;
    }
}

static void fillSubtitles(DVDInfoTitleEntry *entry, const vtsi_mat_t *mat, const pgc_t *pgc)
{
    unsigned int count = mat->nr_of_vts_subp_streams;
    if (count > DVDInfoMaxSubtitleTracks)
        count = DVDInfoMaxSubtitleTracks;
    entry->subtitles = calloc(count ? count : 1, sizeof(DVDInfoSubtitleEntry));
    if (!entry->subtitles)
        return;
    /* A sub-picture track has one stream per display shape; take the one the picture uses. */
    const int shift = mat->vts_video_attr.display_aspect_ratio == 0 ? 24 : 16;
    for (unsigned int i = 0; i < count; ++i) {
        const uint32_t control = pgc->subp_control[i];
        /* The top bit marks a sub-picture track the title carries; as with the sounds, the others
           leave no entry. */
        if (!(control & 0x80000000u))
            continue;
        const subp_attr_t *attr = &mat->vts_subp_attr[i];
        DVDInfoSubtitleEntry *subtitle = &entry->subtitles[entry->subtitle_count++];
        /* A 4:3 picture takes the number from the top byte, any other from the byte below. With
           control 0x80010203, shift 24 gives stream 0 and shift 16 gives stream 1. */
        subtitle->stream_id = dvdSubPictureSubstream((int)((control >> shift) & 0x1f));
        subtitle->language_extension = attr->code_extension;
        subtitle->coding_mode = attr->code_mode;
        if (attr->type == 1)
            dvdLanguageText(attr->lang_code, subtitle->language, sizeof subtitle->language);
    }
}

/* The sectors the title's cells span on the disc: what a copy of its streams reads. The cells of
 * an angle block play one at a time, so the first angle stands for them; a figure past any disc
 * is damage and no size. */
static unsigned int titleSectors(const pgc_t *pgc)
{
    /* Summed in a wide type, so that damaged cells cannot wrap the total round to a believable
       size before it is compared below. */
    unsigned long long total = 0;
    for (int i = 0; pgc->cell_playback && i < pgc->nr_of_cells; ++i) {
        const cell_playback_t *cell = &pgc->cell_playback[i];
        if (!dvdCellPlayed(cell))
            continue;
        /* The last sector is part of the cell: 100 to 149 is 50 sectors. A cell that ends before
           it starts is left out, as the unsigned difference would be huge. */
        if (cell->last_sector >= cell->first_sector)
            total += (unsigned long long)cell->last_sector - cell->first_sector + 1;
    }
    return total <= DVDMostDiscSectors ? (unsigned int)total : 0;
}

/* frame_rate must be set already, and seconds must not be negative. frames counts the whole title,
   not the rest after the last second: 5025.5 seconds at frame_rate 1 become 1:23:45, 500
   milliseconds and 125638 frames. */
void ifoSetTitleLength(DVDInfoTitleEntry *entry, double seconds)
{
    const int perSecond = entry->frame_rate == 1 ? 25 : 30;
    const unsigned int whole = (unsigned int)seconds;
    entry->hours = (int)(whole / 3600);
    entry->minutes = (int)(whole / 60 % 60);
    entry->seconds = (int)(whole % 60);
    entry->frames = (unsigned int)(seconds * perSecond + 0.5);
    entry->milliseconds = (int)((seconds - whole) * 1000);
}

/* Follows the disc's tables from the title to its place in the title set, to its first chapter, to
   the program chain that chapter names. Returns 0 where a link is absent or out of range; entry is
   then partly filled, and the caller must clear it. */
static int fillTitle(DVDInfoTitleEntry *entry, const title_info_t *info, int number, ifo_handle_t *vts)
{
    entry->title_number = number;
    entry->title_set = info->title_set_nr;
    entry->title_set_title = info->vts_ttn;
    entry->chapter_count = info->nr_of_ptts;
    entry->angle_count = info->nr_of_angles;

    if (!vts || !vts->vtsi_mat || !vts->vts_ptt_srpt || !vts->vts_pgcit)
        return 0;
    /* Numbers on the disc count from 1 and the tables from 0, so both ends are checked before 1 is
       taken off. */
    if (info->vts_ttn < 1 || info->vts_ttn > vts->vts_ptt_srpt->nr_of_srpts)
        return 0;
    const ttu_t *ttu = &vts->vts_ptt_srpt->title[info->vts_ttn - 1];
    if (ttu->nr_of_ptts < 1 || !ttu->ptt)
        return 0;
    const int pgcn = ttu->ptt[0].pgcn;
    if (pgcn < 1 || pgcn > vts->vts_pgcit->nr_of_pgci_srp)
        return 0;
    const pgc_t *pgc = vts->vts_pgcit->pgci_srp[pgcn - 1].pgc;
    if (!pgc)
        return 0;
    /* Kept so that ifoWalkTitleLengths can find the same chain again without going through the
       chapters. */
    entry->pgc_number = pgcn;

    const dvd_time_t *time = &pgc->playback_time;
    entry->hours = fromBCD(time->hour);
    entry->minutes = fromBCD(time->minute);
    entry->seconds = fromBCD(time->second);
    /* One byte holds both: the top two bits are the rate, the low six the frame in decimal digits.
       0xd2 is rate 3 and frame 12, which makes 12 * 1001 / 30 = 400 milliseconds below. */
    entry->frame_rate = (time->frame_u & 0xc0) >> 6;
    const int frame = fromBCD(time->frame_u & 0x3f);
    const int perSecond = entry->frame_rate == 1 ? 25 : 30;
    const unsigned int wholeSeconds = (unsigned)(entry->hours * 3600 + entry->minutes * 60 + entry->seconds);
    entry->frames = wholeSeconds * (unsigned)perSecond + (unsigned)frame;
    if (entry->frame_rate == 1)
        entry->milliseconds = frame * 40;
    else if (entry->frame_rate == 3)
        entry->milliseconds = (int)(frame * 1001 / 30);

    entry->sectors = titleSectors(pgc);

    const vtsi_mat_t *mat = vts->vtsi_mat;
    entry->videos = calloc(1, sizeof(DVDInfoVideoEntry));
    /* Without memory the title is kept with video_count 0, so the count still matches the array. */
    if (entry->videos) {
        entry->video_count = 1;
        entry->videos[0].codec = mat->vts_video_attr.mpeg_version;
        entry->videos[0].standard = mat->vts_video_attr.video_format;
        entry->videos[0].aspect = mat->vts_video_attr.display_aspect_ratio;
        entry->videos[0].picture_size = mat->vts_video_attr.picture_size;
    }
    fillAudio(entry, mat, pgc);
    fillSubtitles(entry, mat, pgc);
    return 1;
}

/* Only the first title_count entries are looked at, so an entry past them must own nothing. A
   record whose titles were never allocated is fine while its count is 0. */
IFO_EXPORT void free_dvd_info(DVDInfoRecord *record)
{
    if (!record)
        return;
    for (unsigned int i = 0; i < record->title_count; ++i) {
        free(record->titles[i].videos);
        free(record->titles[i].audios);
        free(record->titles[i].subtitles);
    }
    free(record->titles);
    free(record);
}

static DVDInfoRecord *readRecord(dvd_reader_t *dvd, const char *path)
{
    /* Number 0 is the disc's own information file, which lists the titles of all title sets. */
    ifo_handle_t *vmg = ifoOpen(dvd, 0);
    if (!vmg || !vmg->tt_srpt) {
        ifoLog("iforead: %s: no readable VIDEO_TS.IFO or VIDEO_TS.BUP", path);
        if (vmg)
            ifoClose(vmg);
        return NULL;
    }
    const tt_srpt_t *tt = vmg->tt_srpt;
    const int titleSets = vmg->vmgi_mat ? vmg->vmgi_mat->vmg_nr_of_title_sets : 0;

    DVDInfoRecord *record = calloc(1, sizeof *record);
    if (record)
        record->titles = calloc(tt->nr_of_srpts ? tt->nr_of_srpts : 1, sizeof(DVDInfoTitleEntry));
    if (!record || !record->titles) {
        free(record);
        ifoClose(vmg);
        return NULL;
    }
    record->version = DVDInfoRecordVersion;

    /* Title sets are opened once each, however many titles they hold. */
    ifo_handle_t **sets = calloc((size_t)titleSets + 1, sizeof *sets);
    /* A NULL in sets can mean not opened yet or not readable; tried tells the two apart, so a
       damaged set is opened and logged once. */
    char *tried = calloc((size_t)titleSets + 1, 1);
    for (int i = 0; sets && tried && i < tt->nr_of_srpts; ++i) {
        const title_info_t *info = &tt->title[i];
        const int set = info->title_set_nr;
        if (set < 1 || set > titleSets) {
            ifoLog("iforead: %s: title %d names title set %d, which the disc does not have", path, i + 1, set);
            continue;
        }
        if (!tried[set]) {
            tried[set] = 1;
            sets[set] = ifoOpen(dvd, set);
            if (!sets[set])
                ifoLog("iforead: %s: title set %d is not readable", path, set);
        }
        /* The next free place, not place i: if title 2 is unreadable, title 3 lands at index 1 and
           keeps its title_number of 3. */
        DVDInfoTitleEntry *entry = &record->titles[record->title_count];
        if (fillTitle(entry, info, i + 1, sets[set]))
            record->title_count++;
        else {
            free(entry->videos);
            free(entry->audios);
            free(entry->subtitles);
            /* The next title reuses this place, and its track counts are added to from what is
               there, so they must be zero again. */
            memset(entry, 0, sizeof *entry);
            ifoLog("iforead: %s: title %d is not readable", path, i + 1);
        }
    }
    for (int set = 1; sets && set <= titleSets; ++set)
        if (sets[set])
            ifoClose(sets[set]);
    free(sets);
    free(tried);
    ifoClose(vmg);

    if (record->title_count == 0) {
        ifoLog("iforead: %s: the disc has no readable title", path);
        free_dvd_info(record);
        return NULL;
    }
    return record;
}

void ifoWalkTitleLengths(const char *path, const DVDInfoRecord *record, IfoTitleLengthFound found, void *context)
{
    static const dvd_logger_cb logger = { dvdreadLog };
    dvd_reader_t *dvd = DVDOpen2(NULL, &logger, path);
    if (!dvd)
        return;
    DVDCellTimes known = {NULL, 0};
    ifo_handle_t *vts = NULL;
    int openSet = 0;
    for (unsigned int i = 0; i < record->title_count; ++i) {
        const DVDInfoTitleEntry *entry = &record->titles[i];
        /* One title set is open at a time, and neighbouring titles of the same set share it.
           openSet changes even when the opening fails, so the set is not tried again for the next
           title. */
        if (entry->title_set != openSet) {
            if (vts)
                ifoClose(vts);
            openSet = entry->title_set;
            vts = ifoOpen(dvd, openSet);
        }
        if (!vts || !vts->vtsi_mat || !vts->vts_pgcit || entry->pgc_number < 1
            || entry->pgc_number > vts->vts_pgcit->nr_of_pgci_srp)
            continue;
        const pgc_t *pgc = vts->vts_pgcit->pgci_srp[entry->pgc_number - 1].pgc;
        if (!pgc)
            continue;
        /* The title's reading, kept for the check before a pass and the copy, which then walk
         * nothing; its sound is left to the check, so that the load stays short. */
        DVDTitleReading reading;
        memset(&reading, 0, sizeof reading);
        /* The title's length is the one its reading holds (dvdTitleHeldSeconds), found where it is
         * not the time the records state. */
        const int read = dvdReadTitle(dvd, openSet, vts, pgc, DVDWalkEvery, 0, &known, &reading);
        if (read)
            dvdTitleReadingKeep(path, entry->title_number, &reading);
        /* Told inside the loop, not gathered: in the walking child this sends the length at once,
           so it survives if the child is stopped later. */
        if (read && reading.seconds != reading.statedSeconds)
            found(i, reading.seconds, context);
        dvdTitleReadingFree(&reading);
    }
    if (vts)
        ifoClose(vts);
    /* The cell times are shared by all the titles, so they go only after the last one. */
    dvdCellTimesFree(&known);
    DVDClose(dvd);
}

DVDInfoRecord *ifoReadRecord(const char *path)
{
    static const dvd_logger_cb logger = { dvdreadLog };
    dvd_reader_t *dvd = DVDOpen2(NULL, &logger, path);
    if (!dvd) {
        ifoLog("iforead: %s: not a DVD that libdvdread can open", path);
        return NULL;
    }
    DVDInfoRecord *record = readRecord(dvd, path);
    /* The record holds copies of what it needs from the disc, so it outlives the reader; the
       caller frees it with free_dvd_info. */
    DVDClose(dvd);
    return record;
}
