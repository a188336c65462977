#pragma once

/*
 * What the structure-reader companion found when it compared a DVD's data with what its IFO files
 * say (check_dvd_layout). Plain C: it crosses the dlopen boundary and the pipe of the isolated
 * reading process.
 */

#ifdef __cplusplus
extern "C" {
#endif

enum { DVDLayoutProblemSize = 512, DVDLayoutFileNameSize = 32, DVDLayoutMostSounds = 8 };

/* The most sectors a DVD holds: one side of two layers, 8.5 GB. A figure of a disc's records past
 * it is damage, never data. */
enum { DVDMostDiscSectors = 4173824 };

/* What the check may find, each with its facts in order (F a file's name, N a whole number, M
 * megabytes to the tenth) and its English sentence, %1, %2... where the facts go. The report
 * carries the kind and the facts, so that the program says the same in the user's language with
 * the same figures; the English sentence is for the log and the companions' own lines. */
#define DVD_LAYOUT_PROBLEMS(X)                                                                                       \
    X(DVDLayoutWhole, "", "")                                                                                        \
    X(DVDLayoutUncheckable, "F", "the disc's structure cannot be checked (%1 cannot be used)")                       \
    X(DVDLayoutTitleRecordsDamaged, "NF", "the records of title %1 in %2 are damaged")                               \
    X(DVDLayoutRecordsDamaged, "F", "the records in %1 are damaged")                                                 \
    X(DVDLayoutInfoAndBackupUnreadable, "FNFN",                                                                      \
      "%1 (%2 bytes) and its backup %3 (%4 bytes) are damaged or cut short: neither reads")                          \
    X(DVDLayoutInfoMissingBackupUnreadable, "FFN",                                                                   \
      "%1 is missing and its backup %2 (%3 bytes) is damaged or cut short: neither reads")                           \
    X(DVDLayoutInfoUnreadableBackupMissing, "FNF",                                                                   \
      "%1 (%2 bytes) is damaged or cut short and its backup %3 is missing: neither reads")                           \
    X(DVDLayoutInfoAndBackupMissing, "FF", "%1 and its backup %2 are missing")                                       \
    X(DVDLayoutInfoMissing, "F", "%1 is missing")                                                                    \
    X(DVDLayoutInfoShort, "FNN", "%1 holds %2 of the %3 bytes its header gives")                                     \
    X(DVDLayoutInfoUnreadable, "F", "%1 cannot be read to its end")                                                  \
    X(DVDLayoutVobMissing, "F", "%1 is missing or empty")                                                            \
    X(DVDLayoutVobsMissing, "FF", "%1 to %2 are missing or empty")                                                   \
    X(DVDLayoutVobShort, "FNNM", "%1 holds %2 of the %3 sectors its IFO gives: %4 MB are missing")                   \
    X(DVDLayoutVobsShort, "FFNNM", "%1 to %2 hold %3 of the %4 sectors its IFO gives: %5 MB are missing")            \
    X(DVDLayoutCellsPastHeader, "FNN",                                                                               \
      "the cells of %1 reach sector %2, past the %3 sectors its header gives their VOB files")                       \
    X(DVDLayoutTitleShort, "NNFNM", "title %1 needs %2 sectors of %3, which holds %4: %5 MB of the title are missing") \
    X(DVDLayoutTitleShortOfVobs, "NNFFNM",                                                                           \
      "title %1 needs %2 sectors of %3 to %4, which hold %5: %6 MB of the title are missing")                        \
    X(DVDLayoutNoTitle, "N", "the disc has no title %1")                                                             \
    X(DVDLayoutNoProgramChain, "NN", "title %1 has no program chain in title set %2")                                \
    X(DVDLayoutNotADVD, "", "the source cannot be opened as a DVD")

#define DVD_LAYOUT_KIND(kind, facts, english) kind,
typedef enum DVDLayoutProblemKind { DVD_LAYOUT_PROBLEMS(DVD_LAYOUT_KIND) DVDLayoutProblemKinds } DVDLayoutProblemKind;
#undef DVD_LAYOUT_KIND

/* The most facts of one kind, of each type. */
enum { DVDLayoutMostFacts = 6, DVDLayoutMostFiles = 2, DVDLayoutMostNumbers = 4 };

typedef struct DVDLayoutReport {
    int whole;            /* 1 when every sector and byte the IFO files give is there */
    double ifoSeconds;    /* one title: its playing time as its program chain gives it; -1 unknown */
    double dataSeconds;   /* one title: the time its cells' navigation packs span; -1 unknown */
    char problem[DVDLayoutProblemSize]; /* when not whole: what is missing, NUL-terminated */
    /* The same as a kind (DVDLayoutProblemKind) and its facts, each type in the order the kind's
     * sentence names them: files, whole numbers and the megabytes. */
    int problemKind;
    char problemFiles[DVDLayoutMostFiles][DVDLayoutFileNameSize];
    long long problemNumbers[DVDLayoutMostNumbers];
    double problemMegabytes;
    /* When what is wrong is the IFO's own records (they place data past what any DVD holds, which
     * no missing data explains): the IFO's name ("VTS_01_0.IFO"); else empty. */
    char damagedRecords[DVDLayoutFileNameSize];
    /* Records that are damaged in a way a reader may get past, so the disc still counts as whole:
     * an IFO whose backup holds other records (one of the two was damaged), or a figure that
     * players do not read placed past what any DVD holds. The IFO's name; else empty. An engine
     * that fails on such a disc may have been led astray by them. */
    char suspectRecords[DVDLayoutFileNameSize];
    /* One title: its sound streams by the ids the players give them (AC-3 0x80+n, DTS 0x88+n,
     * LPCM 0xA0+n, MPEG audio n), and for each how long before the end of the title's last
     * picture its last sound packet starts, in seconds: 0 for a sound that lasts to the end
     * (within half a second), more for one that stops before the picture does; -1 when its end
     * was not found. */
    int soundStreams;
    int soundIds[DVDLayoutMostSounds];
    double soundEndsBefore[DVDLayoutMostSounds];
    /* For each of them, how long after the title's first picture its first sound packet starts:
     * 0 for a sound that starts with the picture (or before it), more for one that starts later;
     * -1 when its start was not found. */
    double soundStartsAfter[DVDLayoutMostSounds];
} DVDLayoutReport;

#ifdef __cplusplus
}

#include <string_view>

/* The facts and English sentence of each kind, in the kinds' order. */
struct DVDLayoutProblemText
{
    DVDLayoutProblemKind kind;
    std::string_view facts;
    std::string_view english;
};
#define DVD_LAYOUT_TEXT(kind, facts, english) {kind, facts, english},
inline constexpr DVDLayoutProblemText kDVDLayoutProblemTexts[] = {DVD_LAYOUT_PROBLEMS(DVD_LAYOUT_TEXT)};
#undef DVD_LAYOUT_TEXT

extern "C" {
#endif

/* check_dvd_layout(path, title, report): title 0 checks the whole disc (every title set's IFO,
 * backup and VOB files against the IFO headers and cell tables), title n > 0 the data title n
 * plays. Returns 1 when the check ran (report filled), 0 when it could not be made. */
typedef int (*DVDLayoutCheckFunction)(const char *path, int title, DVDLayoutReport *report);
/* check_dvd_layout_until_stopped: the same, and the check's reading process is killed as soon as
 * stopped(context) returns nonzero (asked several times a second), so that a read that hangs on a
 * stalled drive holds up no stop; the report then says the check was stopped. */
typedef int (*DVDLayoutCheckUntilStoppedFunction)(const char *path, int title, DVDLayoutReport *report,
                                                  int (*stopped)(void *context), void *context);

#ifdef __cplusplus
}
#endif
