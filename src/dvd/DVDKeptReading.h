#pragma once

#include <QHash>
#include <QList>
#include <QString>

class DNDVDNode;

// Where a title's sound stream is silent, in seconds of the title from its first picture.
struct DVDSilentStretch
{
    double from = 0;
    double to = 0;
};

// What the reading kept for a title this run holds for the check after a pass
// (discrecords/DVDTitleReading.h): the companions that read the title keep what they found there,
// a copy on a drive the title as long as it found it while reading every pack, and every copy the
// stretches in which a sound stream fell silent between two of its packets (a cell authored
// without sound), by the stream's id. Nothing (a length of 0) when none is kept, or the one kept
// is not of the disc in the device now (its cells are not those the disc's records give: another
// disc put in the drive).
struct KeptDVDTitle
{
    double seconds = 0;
    QHash<int, QList<DVDSilentStretch>> soundSilences;
};

// The reading kept for title (its number on the disc) of device (the drive, folder or image the
// engines are given).
KeptDVDTitle keptDVDTitle(const QString &device, int title);

// Gives each title of node whose kept reading holds it longer than the item says, by more than a
// second, that length: a pass on a drive, whose copy found a clock starting again inside a cell
// that the records do not tell, makes the list, the editor and the trim fields show the title as
// the engines read it. A title is never made shorter here. True when a length changed.
bool takeKeptDVDTitleLengths(DNDVDNode &node);
