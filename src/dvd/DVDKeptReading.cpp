#include "dvd/DVDKeptReading.h"

#include "dvd/DNDVDNode.h"
#include "dvd/NXDVDSourceInfo.h"

#include "discrecords/DVDTitleReading.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

double keptDVDTitleSeconds(const QString &device, int title)
{
    char *path = dvdTitleReadingPath(QFile::encodeName(device).constData(), title);
    if (!path)
        return 0;
    DVDTitleReading reading{};
    const double seconds = dvdTitleReadingLoad(path, &reading) ? reading.seconds : 0;
    dvdTitleReadingFree(&reading);
    std::free(path);
    return seconds;
}

bool takeKeptDVDTitleLengths(DNDVDNode &node)
{
    if (!node.sourceInfo())
        return false;
    const QString device = dvdEngineSourcePath(*node.sourceInfo());
    bool changed = false;
    for (const DNDVDTitlePtr &title : node.titles()) {
        // The records count frames at a nominal 25 or 30 a second, whatever the exact rate.
        const double perSecond = title->fps() == 25.0f ? 25.0 : 30.0;
        const double known = title->frames() > 0 ? double(title->frames()) / perSecond : double(title->length());
        const double kept = keptDVDTitleSeconds(device, title->titleNumber());
        if (kept - known <= 1.0)
            continue;
        title->setLength(int(kept));
        title->setFrames(float(std::lround(kept * perSecond)));
        changed = true;
    }
    return changed;
}
