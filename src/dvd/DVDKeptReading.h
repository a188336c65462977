#pragma once

#include <QString>

class DNDVDNode;
// The length of title (its number on the disc) of device (the drive, folder or image the engines
// are given) as the reading kept for it this run holds it (discrecords/DVDTitleReading.h): the
// companions that read the title keep what they found there, a copy on a drive the title as long
// as it found it while reading every pack. 0 when none is kept, or the one kept is not of the disc
// in device now (its cells are not those the disc's records give: another disc put in the drive).
double keptDVDTitleSeconds(const QString &device, int title);

// Gives each title of node whose kept reading holds it longer than the item says, by more than a
// second, that length: a pass on a drive, whose copy found a clock starting again inside a cell
// that the records do not tell, makes the list, the editor and the trim fields show the title as
// the engines read it. A title is never made shorter here. True when a length changed.
bool takeKeptDVDTitleLengths(DNDVDNode &node);
