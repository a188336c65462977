#include "convert/driver/PassSource.h"

#include "convert/driver/ConvertState.h"
#include "convert/driver/DiscProblemReason.h"
#include "convert/driver/VideoConverterInternal.h"
#include "convert/engine/OutputReading.h"
#include "dvd/DNDVDGroupTitle.h"
#include "dvd/DNDVDNode.h"
#include "dvd/DVDKeptReading.h"
#include "dvd/DVDLayoutCheck.h"
#include "dvd/NXDVDSourceInfo.h"

#include "discrecords/DVDTitleReading.h"

#include <algorithm>
#include <cmath>

namespace {

bool agree(double a, double b)
{
    return std::abs(a - b) <= kOutputLengthMarginSeconds;
}

} // namespace

double titleSecondsToExpect(double loadedSeconds, double ifoSeconds, double dataSeconds)
{
    if (loadedSeconds <= 0)
        return dataSeconds > 0 ? dataSeconds : std::max(0.0, ifoSeconds);
    // Records that now state another length than at load are not the title's: its loaded length
    // holds. Else the data hold it as every reader of the title holds it.
    if (ifoSeconds < 0 || !agree(loadedSeconds, ifoSeconds))
        return loadedSeconds;
    return dvdTitleHeldSeconds(loadedSeconds, dataSeconds);
}

TitleRead titleReadAfterPass(const PassSource &source)
{
    TitleRead title = source.title;
    if (source.titleNumber <= 0)
        return title;
    const KeptDVDTitle kept = keptDVDTitle(source.device, source.titleNumber);
    title.seconds = std::max(title.seconds, titleSecondsToExpect(source.loadedSeconds, source.ifoSeconds, kept.seconds));
    title.soundSilences = kept.soundSilences;
    return title;
}

ConvertFailureReason failureOverSource(const PassSource &source, const ConvertFailureReason &failure)
{
    if (source.suspectRecords.isEmpty() || failure.isEmpty())
        return failure;
    if (source.titleNumber > 0)
        return ConvertFailureReason(ConvertFailureKind::DamagedTitleRecordsAndFailure,
                                    {ConvertFailureDetail::number(source.titleNumber), source.suspectRecords, failure});
    return ConvertFailureReason(ConvertFailureKind::DamagedDiscRecordsAndFailure, {source.suspectRecords, failure});
}

PassSource checkPassSource(NXBasicMediaNode *node, int titleIndex, int engineKind)
{
    PassSource source;
    auto *dvd = dynamic_cast<DNDVDNode *>(node);
    if (!dvd || dynamic_cast<DNDVDGroupTitle *>(node) || !dvd->sourceInfo())
        return source;
    const DNDVDTitlePtr title = dvd->titleAt(titleIndex);
    if (!title)
        return source;
    const NXDVDSourceInfoPtr &info = dvd->sourceInfo();
    const QString path = dvdEngineSourcePath(*info);
    const bool wholeDisc = engineKind == ConvertEngineISOBackup;
    // The engines play a title by its number on the disc, which is not its place in the list
    // when the reader left a title out.
    const int titleNumber = wholeDisc ? 0 : title->titleNumber();
    // A stop ends the check's reading at once, also a read that hangs on the disc.
    const DVDSourceLayout layout = checkDVDSourceLayout(path, titleNumber, QString(), convertStopped);
    source.problem = layout.problem;
    if (layout.damagedRecords.isEmpty() && !layout.problem.isEmpty())
        source.reason = ConvertFailureReason(ConvertFailureKind::DamagedDisc, {discProblemReason(layout)});
    else if (!layout.damagedRecords.isEmpty() && titleNumber > 0)
        source.reason = ConvertFailureReason(ConvertFailureKind::DamagedTitleRecords,
                                             {ConvertFailureDetail::number(titleNumber), layout.damagedRecords});
    else if (!layout.damagedRecords.isEmpty())
        source.reason = ConvertFailureReason(ConvertFailureKind::DamagedDiscRecords, {layout.damagedRecords});
    source.suspectRecords = layout.suspectRecords;
    source.titleNumber = titleNumber;
    source.device = path;
    if (!wholeDisc) {
        source.loadedSeconds = loadedTitleSeconds(*title);
        source.ifoSeconds = layout.ifoSeconds;
        source.title.seconds = titleSecondsToExpect(source.loadedSeconds, layout.ifoSeconds, layout.dataSeconds);
        source.title.soundEndsBefore = layout.soundEndsBefore;
        source.title.soundStartsAfter = layout.soundStartsAfter;
    }
    return source;
}
