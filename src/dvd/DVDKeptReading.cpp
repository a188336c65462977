/*
 * Fetches what an earlier reading of a disc title kept, through a function looked up in the
 * structure reader's library, and applies longer lengths to a node's titles. A missing library,
 * function or reading comes back as an empty result, which leaves the title unchanged.
 */
#include "dvd/DVDKeptReading.h"

#include "core/platform/DNBundle.h"
#include "dvd/DNDVDNode.h"
#include "dvd/IfoReaderLibrary.h"
#include "dvd/NXDVDSourceInfo.h"

#include "discrecords/DVDTitleReading.h"

#include <QFile>

#include <cmath>

KeptDVDTitle keptDVDTitle(const QString &device, int titleNumber)
{
    // The file is read, and its cells checked against the disc's records, by the structure
    // reader, whose reading of a disc's records is isolated from the program.
    IfoReaderLibrary companion(DNBundle::pathForCompanion(QLatin1String(IfoReaderLibrary::fileName)));
    const auto kept = companion.isOpen() ? companion.symbol<DVDKeptTitleFunction>("kept_dvd_title") : nullptr;
    DVDKeptTitle found{};
    KeptDVDTitle title;
    if (!kept || !kept(QFile::encodeName(device).constData(), titleNumber, &found))
        return title;
    title.seconds = found.seconds;
    // Bounded by the array's size as well as the reported count; stretches of one sound id gather
    // in one list, in reported order.
    for (int i = 0; i < found.silenceCount && i < DVDReadingMostSilences; ++i)
        title.soundSilences[found.silences[i].soundId].append({found.silences[i].from, found.silences[i].to});
    return title;
}

bool takeKeptDVDTitleLengths(DNDVDNode &node)
{
    if (!node.sourceInfo())
        return false;
    const QString device = dvdEngineSourcePath(*node.sourceInfo());
    bool changed = false;
    for (const DNDVDTitlePtr &title : node.titles()) {
        const double kept = keptDVDTitle(device, title->titleNumber()).seconds;
        // A kept length of 0, meaning nothing kept, also ends here.
        if (kept - loadedTitleSeconds(*title) <= 1.0)
            continue;
        title->setLength(int(kept));
        // Counted at the rate loadedTitleSeconds divides by: 100.5 seconds at 25 become 2513
        // frames, read back as 100.52.
        title->setFrames(float(std::lround(kept * titleRecordFrameRate(*title))));
        changed = true;
    }
    return changed;
}
