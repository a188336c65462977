#pragma once

#include "discrecords/DVDInfoRecord.h"
#include "discrecords/DVDLayoutReport.h"
#include "discrecords/DVDTitleReading.h"

#include <dvdread/dvd_reader.h>

#include <stdarg.h>
#include <stddef.h>

#define IFO_EXPORT __attribute__((visibility("default")))

/* Reads a DVD's structure in this process (libdvdread). NULL when it is not a readable DVD. */
DVDInfoRecord *ifoReadRecord(const char *path);

/* Walks every unit of the cells of each title of record, read from path, in this process: found
 * is told each title (its place in record) whose data hold another length than its records state
 * (dvdTitleHeldSeconds), as soon as it is known, and each title's reading is kept under path
 * (dvd_title_reading.h) for the check before a pass and the title's copy, which then walk nothing.
 * A cell several titles play is walked once. */
typedef void (*IfoTitleLengthFound)(unsigned int index, double seconds, void *context);
void ifoWalkTitleLengths(const char *path, const DVDInfoRecord *record, IfoTitleLengthFound found, void *context);
/* Gives entry the length of seconds, to the frame. */
void ifoSetTitleLength(DVDInfoTitleEntry *entry, double seconds);

/* The companion's log: the debug function the reader set, or, inside the isolated reading
 * process, the pipe back to the caller. */
void ifoLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
void ifoLogText(const char *text);
void ifoLogToPipe(int fd);
void ifoLogForward(const char *text); /* to the debug function, whatever the mode */

/* A disc and one of its titles (from 1; 0 the whole disc), as a reading child is handed them. */
typedef struct
{
    const char *path;
    int title;
} IfoTitleRequest;

/* Drops libdvdread's notices, which would go to standard error: a child's report names what
 * matters. */
void ifoQuietLog(void *context, dvd_logger_level_t level, const char *format, va_list arguments);

/* Rebuilds a record from the frames the reading process sent; NULL unless they end with the end
 * frame and hold a title. The frames are untrusted input (a child that went wrong may send
 * anything): every count and length is checked. */
DVDInfoRecord *ifoRecordOfFrames(const char *data, size_t size);

IFO_EXPORT void free_dvd_info(DVDInfoRecord *record);
IFO_EXPORT DVDInfoRecord *get_dvd_info(const char *path);
IFO_EXPORT int check_dvd_layout(const char *path, int title, DVDLayoutReport *report);
IFO_EXPORT int check_dvd_layout_until_stopped(const char *path, int title, DVDLayoutReport *report,
                                              int (*stopped)(void *context), void *context);
IFO_EXPORT int kept_dvd_title(const char *path, int title, DVDKeptTitle *kept);
IFO_EXPORT void SetDebugLogFunction(DVDInfoDebugLogFunction function);
