#pragma once

#include <string>
#include <vector>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/ifo_types.h>

// What the companion's libdvdread readers share: the program chain that plays a title, its
// streams, and the disc's times in seconds.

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
// names them (see DvdSoundKinds.h).
std::vector<int> dvdSoundStreamIds(const ifo_handle_t *vts, const pgc_t *pgc);
// The samples a second of each of those streams, in the same order.
std::vector<int> dvdSoundRates(const ifo_handle_t *vts, const pgc_t *pgc);
// The bits of each sample of those streams that are LPCM (16, 20 or 24), 0 for a coded sound, in
// the same order.
std::vector<int> dvdSoundSampleBits(const ifo_handle_t *vts, const pgc_t *pgc);
// The channels of each of those streams (2 for stereo, 6 for 5.1), in the same order.
std::vector<int> dvdSoundChannels(const ifo_handle_t *vts, const pgc_t *pgc);

// The sub-picture stream of each subtitle track the program chain carries, in the disc's order:
// a track holds one stream per picture shape, and a wide picture takes the wide one.
std::vector<int> dvdSubtitleStreams(const ifo_handle_t *vts, const pgc_t *pgc);

// The language of each sound and each subtitle track of the program chain, in the same order as
// dvdSoundStreamIds and dvdSubtitleStreams: the title set's two-letter code ("en"), empty where
// the disc names none.
std::vector<std::string> dvdSoundLanguages(const ifo_handle_t *vts, const pgc_t *pgc);
std::vector<std::string> dvdSubtitleLanguages(const ifo_handle_t *vts, const pgc_t *pgc);

// The subtitle track (its place in dvdSubtitleStreams) that the program chain turns on for itself
// before it plays, as a player shows it without being asked (a "set the system's stream numbers"
// command among its first commands, with the display flag); -1 when it turns none on.
int dvdSubtitleShownByDisc(const ifo_handle_t *vts, const pgc_t *pgc);

// A disc time (BCD, with its frame rate in the frame byte) in seconds.
double dvdTimeSeconds(const dvd_time_t &time);

// What the cells of a program chain hold over its stated time, in kilobits a second; 0 when its
// time is not known.
double dvdTitleKbits(const pgc_t *pgc);
