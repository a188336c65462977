#pragma once

#include "libdvd2mkv/HandBrakeErrorLines.h"

#include <atomic>
#include <string>
#include <vector>

struct BackupRun;

// How one run of HandBrakeCLI ended.
struct HandBrakeRunEnd
{
    bool started = false;
    int rc = -1;
    int workDoneError = -1;
    bool stopped = false;
    HandBrakeErrorLines errorLines;
    std::string errorText;
};

// One run of HandBrakeCLI with words, reading its title handBrakeTitle, in the pass's folder, its
// figures told through the companion's channel (HandBrakeProgress.h); givenUp stops it.
HandBrakeRunEnd runHandBrake(const std::vector<std::string> &words, int handBrakeTitle, BackupRun &run,
                             const std::atomic<bool> &givenUp);

// How a run of HandBrakeCLI that wrote handBrakeFile ended: 0 when its file is whole; otherwise
// why is told (HandBrakeCLI's own words, naming its file and the title's copy at copyPath, when
// given, as the user knows them) and the pass's status returned.
int handBrakeRunStatus(const HandBrakeRunEnd &end, const BackupRun &run, const std::string &handBrakeFile,
                       const std::string &copyPath);
