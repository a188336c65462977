#pragma once

#include "DvdProgramChain.h"
#include "dvd_title_reading.h"

// Whether a DVD title is straight by its records: a reader that follows the disc's records alone
// (HandBrakeCLI's disc navigation) reads all of it, as its copy holds it. That is so when
//   - the video manager's and every title set's information file read the same as their backups,
//     and every title of the disc's table leads to a program chain its title set has (a reader
//     that opens the disc takes the first copy it can read, a player walks them all);
//   - the reading (dvd_title_reading.h) walked every unit of every cell, each cell holds one clock
//     that bears out the time its record states, and the cells together the title's stated time
//     (no clock that starts again inside a cell, no record that understates its cell);
//   - every sound stream sounds from the title's first picture to its last, within a picture,
//     without falling silent between as far as the reading holds its silences (only a copy,
//     which reads every pack, finds them: whoever lets a reader of the records read the title
//     asks the copy too).
// False when any of it cannot be told: a title read from a drive, whose units are not walked.
bool dvdTitleStraight(dvd_reader_t *dvd, const DvdProgramChain &chain, const DVDTitleReading &reading);
