// The Matroska backup companion: runs HandBrakeCLI for the backup builder's vector and reports
// its "--json" progress through the callback the bridge registers, and its own lines (why a job
// failed among them) through the log callback. A whole title that its records tell whole is read
// by HandBrakeCLI from the disc, while its copy is read beside it; any other is read through the
// title's copy, as the other roads read a title (TitleCopyInput.h). Where HandBrakeCLI cannot make
// every sound track as the disc holds it, ffmpeg gives its Matroska file the title's sound from
// the copy, the chapters and the tracks' languages (MatroskaTitleTracks.h). appMain is that road, each
// step in a file of its own: the request (BackupRun.h), the title's reading and HandBrakeCLI's run
// (BackupRoad.h, HandBrakeRun.h), the tracks (BackupTracks.h), the check.

#include "enginekit/DVD2MKVLibrary.h"
#include "enginekit/OutputCheckLine.h"
#include "enginekit/OutputFolderCheck.h"
#include "enginekit/OutputProblem.h"
#include "libdvd2mkv/BackupChannel.h"
#include "libdvd2mkv/BackupRoad.h"
#include "libdvd2mkv/BackupRun.h"
#include "libdvd2mkv/BackupTracks.h"

#include "MediaProbe.h"

namespace {
// A trimmed part is held to its length here. A whole title's length is the one its copy found,
// which the program measures it against (the copy tells it where the records understate it).
// 0 when the backup holds every stream asked for to its end; otherwise why is told and 1 returned.
int checkBackup(const BackupRequest &request)
{
    std::string why;
    if (!outputIsCompleteMedia(request.output, request.stopAt > 0 ? request.stopAt : 0, why)) {
        dvd2mkv::logLine(outputCheckLine("HandBrakeCLI", why));
        return 1;
    }
    MediaProbeResult probe;
    if (probeMedia(request.output, probe, why)
        && (probe.videoStreams < 1 || probe.audioStreams < request.audioTracks)) {
        dvd2mkv::logLine(outputCheckLine("HandBrakeCLI",
                                         outputProblemSentence({OutputProblemKind::StreamCounts, request.output,
                                                                {double(probe.videoStreams), double(probe.audioStreams),
                                                                 double(request.audioTracks)},
                                                                {}})));
        return 1;
    }
    return 0;
}

void tellDone(const BackupRun &run)
{
    HandBrakeWorkState done;
    done.progress = 1.0;
    dvd2mkv::report(HBJobDone, done, run.length.seconds());
}
} // namespace

extern "C" __attribute__((visibility("default"))) void HBSetInfoCallbackFunc(HBInfoCallback callback)
{
    dvd2mkv::setInfoCallback(callback);
}

extern "C" __attribute__((visibility("default"))) void HBSetLogCallbackFunc(HBLogCallback callback)
{
    dvd2mkv::setLogCallback(callback);
}

extern "C" __attribute__((visibility("default"))) int HBStopJob()
{
    dvd2mkv::requestStop();
    return 0;
}

extern "C" __attribute__((visibility("default"))) int appMain(int argc, char *argv[], int endpos)
{
    const BackupRequest request = readBackupRequest(argc, argv, endpos);
    // A folder that takes no file is told before the title is read and encoded, which it is in
    // the pass's own folder first.
    if (const std::string problem = outputFolderProblem(request.output); !problem.empty()) {
        dvd2mkv::tell(problem);
        return 1;
    }
    const PassFolder folder;
    if (folder.path().empty()) {
        dvd2mkv::logLine("cannot make a temporary folder for the backup");
        return -1;
    }
    BackupRun run(request, folder);
    BackupRoad road(run);
    if (const int status = road.readTitle(); status != 0)
        return status;
    if (const int status = road.runHandBrake(); status != 0)
        return status;
    if (const int status = writeBackupTracks(run, road.title(), road.handBrakeFile(), road.fileIsBackup()); status != 0)
        return status;
    if (const int status = checkBackup(request); status != 0)
        return status;
    tellDone(run);
    return 0;
}
