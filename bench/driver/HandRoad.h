#pragma once

#include "driver/CompanionLog.h"
#include "driver/Outcome.h"

#include <QString>

#include <vector>

// The engine commands the companion logged for the driver's run, run by hand: its working folder
// and the driver's output folder replaced by folders of the hand run's own, the FIFOs made as the
// companion makes them, the engines of one line (the title's copy, ffmpeg reading it, mencoder,
// ffmpeg beside it) started together and the ffmpeg step after the line run when it has ended.
Outcome throughHand(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &folder);

// The same, with mencoder reading the title from the disc itself (dvd://, -ss and -endpos for the
// span, -aid for the sound the copy's reader maps, its own MPEG-2 decoder on four threads, as the
// companion had it before) in place of the title's copy and ffmpeg reading it: what a whole title
// cost before that line.
Outcome throughDisc(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &folder);

// The pictures and sound the line's ffmpeg hands mencoder, decoded once into a plain file of each
// pass (folder/pass-N.nut) by the title's copy and ffmpeg reading it, as the hand run has them.
bool decodeForMencoder(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &folder);

// The hand run with mencoder reading those files in place of the line before it: mencoder's cost on
// the decoded pictures alone, with nothing beside it feeding it (what any hand-over of decoded
// pictures to it costs at least).
Outcome throughDecoded(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &decoded,
                       const QString &folder);

// The companion's working folder named in the commands, empty when none is.
QString companionWorkFolder(const std::vector<PassCommands> &passes);

// The title's facts read as the companion reads them before it plans a pass (HVDVDTitleCopy
// facts, the information file copied into a working folder), for the title and disc of the
// pass's copy, from second start.
StageFigures factsByHand(const PassCommands &pass, int start);
