#pragma once

#include "DvdProgramChain.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A DVD title's data as the disc plays it: the cells of its program chain in play order (of an
// angle block, the first angle), read through libdvdread, on one clock. A title assembled from
// parts often starts each cell's time stamps again near 0 (a "play all" of episodes); the reader
// moves each cell's time stamps so that its first picture follows on where the cell before it
// ended its pictures (its first unit's start, as its navigation pack tells it, after the last
// picture of the cell before: its last unit's end as the pack tells it counts the sound that runs
// past the picture on some discs), so that an engine reading the data sees one title whose time
// only goes on. The title's own clock then starts at its first picture: second S of the title is
// the presentation time start + S.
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

    // Opens the disc (a drive, a VIDEO_TS folder or an image) and the title; false with why.
    // Library messages go to message (libdvdread prints them otherwise).
    bool open(const std::string &device, int titleNumber, const std::function<void(const std::string &)> &message,
              std::string *why);

    dvd_reader_t *disc() const { return m_dvd; }
    const DvdProgramChain &chain() const { return m_chain; }

    // The presentation time (seconds, on the one clock) of the title's first picture, and of
    // second s of the title.
    double startTime() const { return double(m_startPts) / 90000.0; }
    double timeOfSecond(double s) const { return startTime() + s; }
    // How long the title's pictures last on its clock.
    double seconds() const;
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
    // ends well, as far as it went). False with why when the disc cannot be read.
    struct CopyEnd
    {
        bool toTitleEnd = false;   // the data reached the title's end
        bool readerLeft = false;   // write refused the rest
    };
    bool copy(double from, double until, const std::vector<std::vector<unsigned char>> &announce,
              const std::function<bool(const unsigned char *, std::size_t)> &write, CopyEnd *end, std::string *why);

private:
    struct Cell
    {
        uint32_t firstSector = 0;
        uint32_t lastSector = 0;
        int64_t shift = 0;        // what its time stamps are moved by
        int64_t startPts = 0;     // its first unit's start, moved
        int64_t endPts = 0;       // its last unit's end, moved
    };
    struct Unit
    {
        uint32_t sector = 0;
        uint32_t next = 0;        // the sector after the unit
        int64_t startPts = 0;     // as the disc has it
        int64_t endPts = 0;
    };
    bool readUnit(uint32_t sector, Unit *unit) const;
    // Where the pictures of the unit at sector, up to lastSector, end as the disc has them: after
    // the last of them (one picture's time after its time stamp); the unit's own end when its
    // pictures carry no time stamps.
    int64_t picturesEnd(const Unit &unit, uint32_t lastSector) const;
    bool readCells(std::string *why);
    void close();

    dvd_reader_t *m_dvd = nullptr;
    DvdProgramChain m_chain;
    dvd_file_t *m_vobs = nullptr;
    std::vector<Cell> m_cells;
    int64_t m_startPts = 0;
    int64_t m_pictureTicks = 3600;   // one picture's time
    std::function<void(const std::string &)> m_message;
};

// A sub-picture packet that shows nothing, for stream (0-31) at presentation time seconds, as one
// 2048-byte pack. Put at the start of a copy it makes a reader that looks for streams only in the
// first part of its input (ffmpeg) find a subtitle that the title shows only later.
std::vector<unsigned char> dvdSubPictureAnnouncement(int stream, double seconds);
