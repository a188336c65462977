#pragma once

#include "libdvd2mkv/HandBrakeRun.h"
#include "libdvd2mkv/ParallelRun.h"
#include "libdvd2mkv/TitleCopyInput.h"

#include <string>

struct BackupRun;

// The road a backup takes to HandBrakeCLI's file. A whole title of a disc image or folder is read
// by HandBrakeCLI from the disc from the start, while the title's facts and its copy are read
// beside it: the copy is the title's reading (and the sound HandBrakeCLI cannot copy from a disc),
// and costs the backup no time of its own. The disc's run is given up, and HandBrakeCLI reads the
// copy instead, where the facts find the title not straight by its records
// (dvdtitle/DvdTitleStraight.h) or the copy, reading every pack, finds a restart of the clock or a
// silence in a sound that a reader of the records alone would get wrong. A trim, and a drive
// (which two readers at once would keep seeking), are read through the copy alone, a trim's part
// from the title's start on, so that HandBrakeCLI cuts it at the title's own time.
class BackupRoad
{
public:
    explicit BackupRoad(BackupRun &run) : m_run(run) {}
    // Reads the title as the other roads read it, HandBrakeCLI on the disc beside it where the
    // road may take the disc, and chooses the road. 0 when read; otherwise why is told and the
    // pass's status returned.
    int readTitle();
    // HandBrakeCLI's file, of the disc's run or of a run on the copy: 0 when it is whole;
    // otherwise why is told and the pass's status returned.
    int runHandBrake();

    const TitleCopyInput &title() const { return m_title; }
    const std::string &handBrakeFile() const { return m_handBrakeFile; }
    // HandBrakeCLI's file is the backup as it stands (BackupTracks.h).
    bool fileIsBackup() const { return m_fileIsBackup; }

private:
    void startFromDisc();
    // Given up under the channel's lock, which a run that starts takes: it is stopped, or never
    // starts.
    void giveUpDisc();
    // The title's facts and copy; false when the reading ended without them (status set).
    bool readFactsAndCopy(int &status);

    BackupRun &m_run;
    TitleCopyReader m_reader;
    TitleCopyInput m_title;
    std::string m_discFile;
    ParallelRun<HandBrakeRunEnd> m_disc;
    bool m_fromDisc = false;
    std::string m_handBrakeFile;
    bool m_fileIsBackup = false;
};
