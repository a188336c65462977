#include "dvd/DVDKeptReading.h"

#include "core/platform/DNBundle.h"
#include "dvd/DNDVDNode.h"
#include "dvd/IfoReaderLibrary.h"
#include "dvd/NXDVDSourceInfo.h"

#include "discrecords/DVDTitleReading.h"

#include <QFile>

#include <cmath>

double keptDVDTitleSeconds(const QString &device, int title)
{
    // The file is read, and its cells checked against the disc's records, by the structure
    // reader, whose reading of a disc's records is isolated from the program.
    IfoReaderLibrary companion(DNBundle::pathForCompanion(QLatin1String(IfoReaderLibrary::fileName)));
    const auto kept = companion.isOpen() ? companion.symbol<DVDKeptTitleSecondsFunction>("kept_dvd_title_seconds") : nullptr;
    return kept ? kept(QFile::encodeName(device).constData(), title) : 0;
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
