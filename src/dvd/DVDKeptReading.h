#pragma once

#include <QString>

// The length of title (its number on the disc) of device (the drive, folder or image the engines
// are given) as the reading kept for it this run holds it (discrecords/DVDTitleReading.h): the
// companions that read the title keep what they found there, a copy on a drive the title as long
// as it found it while reading every pack. 0 when none is kept.
double keptDVDTitleSeconds(const QString &device, int title);
