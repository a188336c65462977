#pragma once

#include "dvdtitle/DvdTitleFacts.h"

#include <string>

struct BackupRun;
struct TitleCopyInput;

// Whether HandBrakeCLI's file of the disc is the backup as it stands: every sound track of the
// request's "-a" is one it copies from a disc unchanged (AC-3 or DTS; it reads LPCM late, and
// drifting, and makes AAC of a disc's MPEG audio: those the copy gives), and the track shown by
// default is its first, as HandBrakeCLI marks them.
bool discFileIsBackup(const BackupRun &run, const DvdTitleFacts &facts);

// Writes the backup of HandBrakeCLI's file handBrakeFile: moved to the output where it is the
// backup as it stands (fromDisc: discFileIsBackup), else with the title's sound from its copy,
// the chapters of the part, the languages of the tracks taken and their flags put back by ffmpeg
// (MatroskaTitleTracks.h). 0 when done; otherwise why is told (a full temporary disk as such), no
// output left, and the pass's status returned.
int writeBackupTracks(const BackupRun &run, const TitleCopyInput &title, const std::string &handBrakeFile,
                      bool fileIsBackup);
