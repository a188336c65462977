#pragma once

#include "DvdProgramChain.h"
#include "DvdSoundSilences.h"
#include "DvdSoundTail.h"
#include "dvd_clock_runs.h"
#include "dvd_title_reading.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A DVD title's data as the disc plays it: the cells of its program chain in play order (of an
// angle block, the first angle), read through libdvdread, on one clock. A title assembled from
// parts often starts each cell's time stamps again near 0 (a "play all" of episodes), and two
// programmes joined after they were made (or a damaged disc) start the clock again inside a cell
// (see dvd_clock_runs.h). The reader takes each run of one clock as a new start and moves its
// time stamps so that its first picture follows on where the run before it ended its pictures
// (its first unit's start, as its navigation pack tells it, after the last picture of the run
// before: its last unit's end as the pack tells it counts the sound that runs past the picture on
// some discs), so that an engine reading the data sees one title whose time only goes on. The
// title's own clock then starts at its first picture: second S of the title is the presentation
// time start + S.
//
// The runs are those of the title's one reading (dvd_title_reading.h): the span opens from a
// reading it is given or the one kept for the title, and reads of the disc only what that
// reading left unread; it gives the reading back with what its copies found.
//
// libdvdread may crash or hang on a damaged disc: this runs in a process of its own (the
// companion program HVDVDTitleCopy), never inside the program or an engine's library.
class DvdTitleSpan
{
public:
    DvdTitleSpan() = default;
    ~DvdTitleSpan();
    DvdTitleSpan(const DvdTitleSpan &) = delete;
    DvdTitleSpan &operator=(const DvdTitleSpan &) = delete;

    // What the title opens from: given, when it is a reading of the title's program chain, else
    // the reading kept for the title (dvdTitleReadingTake), else a new one; completed by
    // dvdReadTitle, which walks the cells it has not walked as far as fileWalk says (DVDWalk...;
    // on a drive, which seeks for each unit, none) and, with readSound, reads where each sound
    // stream starts and ends.
    struct Reading
    {
        const DVDTitleReading *given = nullptr;
        int fileWalk = DVDWalkUnborne;
        bool readSound = false;
    };
    // Opens the disc (a drive, a VIDEO_TS folder or an image) and the title; false with why.
    // Library messages go to message (libdvdread prints them otherwise).
    bool open(const std::string &device, int titleNumber, const std::function<void(const std::string &)> &message,
              std::string *why, const Reading &from);
    bool open(const std::string &device, int titleNumber, const std::function<void(const std::string &)> &message,
              std::string *why)
    {
        return open(device, titleNumber, message, why, Reading());
    }
    // The reading the title opened from, completed, with what the copies so far found: each
    // restart of a clock found inside a cell a new run on the disc's own times, each run read
    // whole walked, the title's length the longer where a restart was found, and each stretch in
    // which a sound stream fell silent between two of its packets (DvdSoundSilences.h), in seconds
    // of the title. The caller frees it (dvdTitleReadingFree).
    DVDTitleReading reading() const;

    dvd_reader_t *disc() const { return m_dvd; }
    // Whether the disc is read from a drive, where the units of a cell are not walked one by one
    // when the title opens (a drive seeks for each): there the copy finds a clock that starts
    // again inside a cell as it reads it (see copy).
    bool onDrive() const { return m_onDrive; }
    // How many restarts of a clock inside a cell the copies so far found that the opening did not:
    // each made the title longer by the stretch after it (seconds() counts them).
    int restartsFound() const { return m_restartsFound; }
    // How many stretches the copies so far found in which a sound stream fell silent.
    int silencesFound() const { return int(m_silences.found().size()); }
    const DvdProgramChain &chain() const { return m_chain; }

    // The presentation time (seconds, on the one clock) of the title's first picture, and of
    // second s of the title.
    double startTime() const { return double(m_startPts) / 90000.0; }
    double timeOfSecond(double s) const { return startTime() + s; }
    // How long the title's pictures last on its clock.
    double seconds() const;
    // Where each chapter (a programme of the chain) starts, in seconds of the title, its cells
    // placed as far as the copies so far found them (a copy to the title's end places them all).
    std::vector<double> chapterStarts() const;
    // One picture's time (in 90 kHz ticks, in seconds), and the time of the first picture shown at
    // or after time: the title's pictures follow one another from its first at that pace, a cell's
    // clock going on where the one before it ended.
    int64_t pictureTicks() const { return m_pictureTicks; }
    double pictureSeconds() const;
    double firstPictureFrom(double time) const;

    // Hands the title's data in play order, 2048-byte packs at a time, to write: from the start
    // of the unit (VOBU) that begins at or before presentation time from (whose group of pictures
    // the decoder can start from) until the first unit that begins after until (0: to the title's
    // end). announce holds sub-picture packets to put before the first pack (see
    // dvdSubPictureAnnouncement). write returns false when its reader has gone (the copy then
    // ends well, as far as it went). False with why when the disc cannot be read, or from lies
    // at or past the title's end.
    // A cell whose units were not walked when the title opened (on a drive, or where its first and
    // last units bear out the time it states) is read for restarts of its clock as it is copied,
    // by the rule of the walk (dvdFollowUnit): the stretch from one goes on after the one before as
    // if the walk had found it.
    struct CopyEnd
    {
        bool toTitleEnd = false;   // the data reached the title's end
        bool readerLeft = false;   // write refused the rest
    };
    bool copy(double from, double until, const std::vector<std::vector<unsigned char>> &announce,
              const std::function<bool(const unsigned char *, std::size_t)> &write, CopyEnd *end, std::string *why);
    // How the sound of a copy is met where a stretch's sound runs into the next one's
    // (DvdSoundTail.h); Timed unless set.
    void setSoundSeam(DvdSoundSeam seam) { m_soundSeam = seam; }
    // Reads the units of the runs that were not walked when the title opened, up to the one that
    // time (on the one clock) lies in, as far as needed to place it: each restart of a clock found
    // on the way goes after the stretch before it, as the copy puts it, so that time is the
    // title's time and not the records'. A trim places its start and end by it; reading on from a
    // cell's start is sequential, as the copy's own reading is.
    void findRestartsUntil(double time);

private:
    // Whether fromPts lies before the title's end; why says it does not.
    bool startsWithinTitle(int64_t fromPts, std::string *why) const;
    // A run of one clock (a cell, or the part of one between restarts of its clock).
    struct Run
    {
        int cell = 0;             // the cell it lies in, from 1
        uint32_t firstSector = 0;
        uint32_t lastSector = 0;
        uint32_t lastUnitSector = 0;   // its last unit's navigation pack
        int64_t shift = 0;        // what its time stamps are moved by
        int64_t startPts = 0;     // its first unit's start, moved
        int64_t endPts = 0;       // its last unit's end, moved
        // Where the next run's sound starts, moved, for each sound stream of the title, where
        // that run starts the clock again (-1: no cut); see DvdSoundTail.h.
        std::vector<int64_t> soundCuts;
        // Its units were read (when the title opened, or since): no restart of its clock is
        // left to find.
        bool walked = true;
        // Its first unit's start and where its last unit's pictures end, as the disc has them.
        uint32_t discStart = 0;
        uint32_t discEnd = 0;
        // Its first unit's start on the clock of its packets' stamps, which counts 33 bits where
        // a navigation pack holds the low 32: a clock that passes 2^32 (or wraps at 2^33) does
        // so at different times for the two.
        int64_t firstTicks = 0;
        // A time of its navigation packs on that clock, moved.
        int64_t moved(uint32_t navTime) const;
        // Moves it (its times and what its stamps are moved by) by ticks.
        void move(int64_t ticks);
    };
    // Where the pictures of the unit at sector (its navigation pack's end unitEnd) end, on the
    // packets' clock of run, not moved.
    int64_t runPicturesEnd(const Run &run, uint32_t sector, uint32_t unitEnd) const;
    // The start of unit, of the run that ends at lastSector, on its packets' clock: the turn of
    // its navigation pack's time nearest its first picture's stamp.
    int64_t unitFirstTicks(const DVDUnit &unit, uint32_t lastSector) const;
    // Where the pictures of the unit at sector, up to lastSector, end as the disc has them: after
    // the last of them (one picture's time after its time stamp); the unit's own end (unitEnd)
    // when its pictures carry no time stamps.
    int64_t picturesEnd(uint32_t sector, int64_t unitEnd, uint32_t lastSector) const;
    // The time of the first picture the title shows: its first unit states where it starts, and
    // a unit may state a start before its first picture (where its sound starts earlier); every
    // time of the title's pictures counts from the picture itself.
    int64_t firstPictureTime() const;
    bool readRuns(const Reading &from, const std::string &device, int titleNumber, std::string *why);
    // Places the runs of m_reading's cells on the one clock.
    void placeRuns();
    // Why the title's cells cannot be read: the first whose first or last unit cannot be.
    std::string unreadableCell() const;
    // Where each run that the next starts the clock again after cuts its sound.
    void findSoundCuts();
    // Where the run before next cuts its sound: where next's starts, for each sound stream.
    std::vector<int64_t> soundCutsBefore(const Run &next) const;
    // Writes sectors from..until (not included) of run index, moved onto the one clock; false when
    // the disc cannot be read (why) or write refused them (readerLeft). In a run that was not
    // walked, a unit whose clock starts again ends the copy of the run there: the run is split
    // (splitRun) and splitAt says where (0 when it was not).
    bool copySectors(std::size_t index, uint32_t from, uint32_t until,
                     const std::function<bool(const unsigned char *, std::size_t)> &write, CopyEnd *end,
                     std::string *why, uint32_t *splitAt);
    // Walks run index until a unit on its clock starts after pts: a restart on the way splits it.
    void walkRun(std::size_t index, int64_t pts);
    // Takes unit, the next one of run index as it is read, onto follow's clock by the rule of the
    // walk (dvdFollowUnit); true when it restarts the clock (follow is then left as it was).
    bool followUnit(DVDClockFollow &follow, const DVDUnit &unit, std::size_t index) const;
    // Makes run index end before restart, whose stretch becomes the next run, placed after it;
    // the runs after it move with it. lastUnitBefore: the navigation pack of the unit before it.
    void splitRun(std::size_t index, const DVDUnit &lastOnClock, const DVDUnit &restart, uint32_t lastUnitBefore);
    void close();

    dvd_reader_t *m_dvd = nullptr;
    DvdProgramChain m_chain;
    dvd_file_t *m_vobs = nullptr;
    // The reading the title opened from (its runs as it held them; reading() adds the copies').
    DVDTitleReading m_reading{};
    std::vector<Run> m_runs;
    std::vector<int> m_soundIds;
    DvdSoundSeam m_soundSeam = DvdSoundSeam::Timed;
    bool m_onDrive = false;
    int m_restartsFound = 0;
    DvdSoundSilences m_silences;
    int64_t m_startPts = 0;
    int64_t m_pictureTicks = 3600;   // one picture's time
    std::function<void(const std::string &)> m_message;
};

// A sub-picture packet that shows nothing, for stream (0-31) at presentation time seconds, as one
// 2048-byte pack. Put at the start of a copy it makes a reader that looks for streams only in the
// first part of its input (ffmpeg) find a subtitle that the title shows only later.
std::vector<unsigned char> dvdSubPictureAnnouncement(int stream, double seconds);
