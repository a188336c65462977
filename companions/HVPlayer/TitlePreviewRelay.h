#pragma once

#include "TitlePreview.h"

#include <string>

class VideoRelay;

// Plays a title preview (TitlePreview.h): the title's facts read first (its length and first
// picture; a title that cannot be read is a failed start of the player with its reason), then
// segment after segment, each the copying program (HVDVDTitleCopy) writing the title from a second
// on into a pipe and an mplayer reading it, its video on videoWriteEnd. The player's standard
// input is read here: a seek ends the segment and starts the next from the second asked for, any
// other command goes to the segment's mplayer. mplayer's output reaches the program line by line
// as the session words it. A segment whose mplayer ends by itself is followed by the loop's next,
// if any. A copy that fails is told (the title, the disc and why) and ends the run.
//
// Returns the exit status to leave with: the last mplayer's, 1 when the title's data could not be
// read, or PlayerStartFailure::kExitStatus when nothing could be started.
int relayTitlePreview(const TitlePreviewPlan &plan, const std::string &mplayerPath, int videoWriteEnd,
                      VideoRelay &video);
