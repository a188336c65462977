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
        const double kept = keptDVDTitleSeconds(device, title->titleNumber());
        if (kept - loadedTitleSeconds(*title) <= 1.0)
            continue;
        title->setLength(int(kept));
        title->setFrames(float(std::lround(kept * titleRecordFrameRate(*title))));
        changed = true;
    }
    return changed;
}
