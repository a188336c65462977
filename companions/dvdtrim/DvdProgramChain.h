#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/ifo_types.h>

// What the companion's libdvdread readers share: the program chain that plays a title, the
// disc's times in seconds, and the line protocol of the child process they read in (libdvdread
// may crash on a damaged disc; see isolated_child.h).

// The program chain of a title's first part, with the IFO files it was read from.
struct DvdProgramChain
{
    ifo_handle_t *vmg = nullptr;
    ifo_handle_t *vts = nullptr;
    const pgc_t *pgc = nullptr;
    int titleSet = 0;
};

// False (and nothing left open) when the title or its program chain cannot be read.
bool openDvdProgramChain(dvd_reader_t *dvd, int titleNumber, DvdProgramChain *chain);
void closeDvdProgramChain(DvdProgramChain *chain);

// The ids of the sound streams the program chain carries, in the disc's order, as mplayer's -aid
// names them (AC-3 0x80 + n, DTS 0x88 + n, LPCM 0xa0 + n, MPEG audio n).
std::vector<int> dvdSoundStreamIds(const ifo_handle_t *vts, const pgc_t *pgc);

// A disc time (BCD, with its frame rate in the frame byte) in seconds.
double dvdTimeSeconds(const dvd_time_t &time);

// What the cells of a program chain hold over its stated time, in kilobits a second; 0 when its
// time is not known.
double dvdTitleKbits(const pgc_t *pgc);

// One line back to the parent, line break added.
void sendChildLine(int fd, const std::string &line);
// Opens device with libdvdread's messages sent back as "log libdvdread: ..." lines on *fd (it
// would print them on standard output); fd must outlive the reader.
dvd_reader_t *openDvdForChild(int *fd, const std::string &device);
