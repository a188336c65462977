#include "libdvd2mkv/BackupTracks.h"

#include "MediaProbe.h"
#include "dvdtitle/DvdSoundKinds.h"
#include "enginekit/EngineProcess.h"
#include "enginekit/FileText.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/StageFailure.h"
#include "libdvd2mkv/BackupChannel.h"
#include "libdvd2mkv/BackupRun.h"
#include "libdvd2mkv/MatroskaTitleTracks.h"
#include "libdvd2mkv/TitleCopyInput.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {
// The tracks a list of positions ("1,2", from 1) takes of count; with no list, HandBrakeCLI takes
// the first audio track and no subtitle.
std::vector<std::size_t> tracksTaken(const std::string &list, std::size_t count, bool firstWhenNone)
{
    std::vector<int> positions = trackPositions(list);
    if (positions.empty() && firstWhenNone && count > 0)
        positions.push_back(1);
    std::vector<std::size_t> taken;
    for (const int position : positions)
        taken.push_back(position >= 1 && std::size_t(position) <= count ? std::size_t(position) - 1 : count);
    return taken;
}

// Whether HandBrakeCLI makes every sound track of list (the vector's "-a") from the disc as the
// copy keeps it: each one of the title's AC-3 or DTS tracks, which it copies unchanged.
bool soundsPassFromDisc(const DvdTitleFacts &facts, const std::string &list)
{
    for (const std::size_t track : tracksTaken(list, facts.audioStreamIds.size(), true)) {
        const DvdSoundKind kind =
            track < facts.audioStreamIds.size() ? dvdSoundKindOf(facts.audioStreamIds[track]) : DvdSoundKind::None;
        if (kind != DvdSoundKind::Ac3 && kind != DvdSoundKind::Dts)
            return false;
    }
    return true;
}

// The place in taken (the tracks "-a" takes) of the sound track shown by default: the vector's
// track number defaultAudio where the list holds it; else the first, as HandBrakeCLI marks them.
std::size_t defaultTrack(const std::vector<std::size_t> &taken, int defaultAudio)
{
    const auto at = std::find(taken.begin(), taken.end(), std::size_t(std::max(defaultAudio, 1) - 1));
    return at != taken.end() ? std::size_t(at - taken.begin()) : 0;
}

// from renamed to to, or copied there where they lie on two file systems; why not when it cannot
// be, to left out.
std::string moveFile(const std::string &from, const std::string &to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error)
        return {};
    error.clear();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
        return {};
    const std::string why = error.message();
    std::filesystem::remove(to, error);
    return why.empty() ? std::string("it cannot be written") : why;
}

// What a run that was ended early may have begun to write.
void removeOutput(const std::string &path)
{
    std::error_code error;
    if (!path.empty())
        std::filesystem::remove(path, error);
}

// A stream's flags (AV_DISPOSITION_*) as ffmpeg's -disposition takes them: "0" for none.
std::string dispositionWords(int flags)
{
    std::string words;
    for (int bit = 1; bit > 0 && bit <= flags; bit <<= 1)
        if (const char *name = (flags & bit) ? av_disposition_to_string(bit) : nullptr)
            words += (words.empty() ? "" : "+") + std::string(name);
    return words.empty() ? "0" : words;
}

std::string dispositionAt(const std::vector<int> &flags, std::size_t at)
{
    return at < flags.size() ? dispositionWords(flags[at]) : std::string();
}

// The chapters of the part into the pass's folder, as remux's chapters file (none where the part
// has none). False when they cannot be written, which is told.
bool writeChapters(const BackupRun &run, const TitleCopyInput &title, MatroskaRemux &remux)
{
    const BackupRequest &request = run.request;
    const std::string chapters =
        ffmetadataChapters(title.chapterStarts, request.startAt, request.stopAt, title.facts.seconds);
    if (chapters.empty())
        return true;
    remux.chaptersFile = run.folder.path() + "/chapters.txt";
    if (writeFileText(remux.chaptersFile, chapters))
        return true;
    if (!run.folder.tellIfFull())
        dvd2mkv::logLine("cannot write the chapters into " + remux.chaptersFile);
    return false;
}

// Where the part's first picture lies on the copy's clock: HandBrakeCLI starts a part at the first
// picture at or after its start, which for a start between two pictures (most of an NTSC title's
// whole seconds: 30 s falls 30 ms before its next picture) is later than the start itself; the
// sound is placed by that picture. A start given to the microsecond may lie a fraction of a tick
// past the picture it names.
double partFirstPicture(const DvdTitleFacts &facts, double startAt)
{
    if (startAt <= 0 || facts.pictureSeconds <= 0)
        return facts.cutTime + startAt;
    constexpr double kTickSlack = 0.5 / 90000;
    return facts.cutTime + std::ceil((startAt - kTickSlack) / facts.pictureSeconds) * facts.pictureSeconds;
}

// Where HandBrakeCLI's pictures and the copy lie on their clocks, as ffmpeg reads them.
void placeOnClocks(const TitleCopyInput &title, const std::string &handBrakeFile, MatroskaRemux &remux,
                   MediaProbeResult &written)
{
    std::string unread;
    if (probeMedia(handBrakeFile, written, unread)) {
        remux.pictureStart = written.videoStartSeconds;
        remux.pictureSeconds = written.durationSeconds;
    }
    if (MediaProbeResult copy; probeMedia(title.copyPath, copy, unread)) {
        remux.copyStartKnown = copy.startKnown;
        remux.copyStartMicroseconds = copy.startMicroseconds;
    }
}

// The sound from the copy, each track the disc's by its number in the vector; the subtitles
// HandBrakeCLI wrote, with their languages and the flags it gave them.
void takeTracks(const BackupRequest &request, const DvdTitleFacts &facts, const MediaProbeResult &written,
                MatroskaRemux &remux)
{
    const std::vector<std::size_t> taken = tracksTaken(request.audio, facts.audioStreamIds.size(), true);
    const std::size_t shown = defaultTrack(taken, request.defaultAudio);
    for (const std::size_t track : taken) {
        MatroskaRemux::Sound sound;
        if (track < facts.audioStreamIds.size()) {
            sound.language = track < facts.audioLanguages.size() ? facts.audioLanguages[track] : std::string();
            sound.copyId = dvdSoundFFmpegId(facts.audioStreamIds[track]);
            sound.encode = dvdSoundKindOf(facts.audioStreamIds[track]) == DvdSoundKind::Lpcm;
        }
        // The track the vector names shown by default, and no other.
        sound.disposition = remux.sounds.size() == shown ? "default" : "0";
        remux.sounds.push_back(sound);
    }
    for (const std::size_t track : tracksTaken(request.subtitles, facts.subtitleStreams.size(), false)) {
        remux.subtitleDispositions.push_back(dispositionAt(written.subtitleDispositions,
                                                           remux.subtitleLanguages.size()));
        remux.subtitleLanguages.push_back(track < facts.subtitleLanguages.size() ? facts.subtitleLanguages[track]
                                                                                 : std::string());
    }
}

// ffmpeg's run of remux: 0 when done; otherwise why is told and the pass's status returned.
int runRemux(const BackupRun &run, const TitleCopyInput &title, const MatroskaRemux &remux)
{
    std::vector<std::string> command{"ffmpeg"};
    const std::vector<std::string> words = matroskaRemuxArguments(remux);
    command.insert(command.end(), words.begin(), words.end());
    EngineProcess process;
    if (!dvd2mkv::startWatched(process, kDvd2MkvFFmpeg, command)) {
        dvd2mkv::logLine(process.errorText());
        return -1;
    }
    std::vector<std::string> lines;
    OutputLineSplitter errors;
    const auto keep = [&lines](std::string_view line) { keepEngineLine(lines, line); };
    const int rc = process.wait([](std::string_view) {}, [&](std::string_view chunk) { errors.feed(chunk, keep); });
    errors.finish(keep);
    if (dvd2mkv::endWatched(process))
        return dvd2mkv::stoppedStatus();
    if (rc != 0) {
        // ffmpeg's own words, naming HandBrakeCLI's file as the backup the user knows, after what
        // it was doing to which title: its words name only its own streams ("output stream 0:1").
        const std::string titleNumber = std::to_string(run.request.titleIndex);
        dvd2mkv::tell(stageFailureLine("ffmpeg", rc, lines,
                                       {{remux.handBrakeFile, remux.output}, {title.copyPath, run.titleWords()}},
                                       "putting title " + titleNumber + "'s sound and chapters into the backup"));
        return rc > 0 ? rc : 1;
    }
    return 0;
}

// ffmpeg copies HandBrakeCLI's file to the output with the title's chapters (of the part
// converted), the languages of the tracks taken and the flags HandBrakeCLI gave them.
int putBackChaptersAndLanguages(const BackupRun &run, const TitleCopyInput &title, const std::string &handBrakeFile)
{
    const BackupRequest &request = run.request;
    MatroskaRemux remux;
    if (!writeChapters(run, title, remux))
        return 1;
    remux.handBrakeFile = handBrakeFile;
    remux.titleCopy = title.copyPath;
    remux.copyFrom = partFirstPicture(title.facts, request.startAt);
    remux.partFrom = request.startAt;
    remux.seconds = request.stopAt;
    MediaProbeResult written;
    placeOnClocks(title, handBrakeFile, remux, written);
    takeTracks(request, title.facts, written, remux);
    remux.titleSetInfo = title.titleSetInfo;
    remux.paletteWords = ifoPaletteWords(title.titleSetInfo);
    remux.output = request.output;
    return runRemux(run, title, remux);
}
} // namespace

bool discFileIsBackup(const BackupRun &run, const DvdTitleFacts &facts)
{
    const BackupRequest &request = run.request;
    return soundsPassFromDisc(facts, request.audio)
        && defaultTrack(tracksTaken(request.audio, facts.audioStreamIds.size(), true), request.defaultAudio) == 0;
}

int writeBackupTracks(const BackupRun &run, const TitleCopyInput &title, const std::string &handBrakeFile,
                      bool fileIsBackup)
{
    const std::string &output = run.request.output;
    if (fileIsBackup) {
        const std::string why = moveFile(handBrakeFile, output);
        if (why.empty())
            return 0;
        // A full output disk is the program's to name, as for any output.
        dvd2mkv::logLine("cannot write the backup " + output + ": " + why);
        return 1;
    }
    const int status = putBackChaptersAndLanguages(run, title, handBrakeFile);
    if (status != 0)
        removeOutput(output);
    return status;
}
