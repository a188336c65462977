#include "libdvd2mkv/BackupRoad.h"

#include "libdvd2mkv/BackupChannel.h"
#include "libdvd2mkv/BackupRun.h"
#include "libdvd2mkv/BackupTracks.h"
#include "libdvd2mkv/HandBrakeArguments.h"

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

namespace {
// The title's copy is HandBrakeCLI's one title.
constexpr int kCopyTitle = 1;

// A DVD drive (a block device), which reads one place at a time, not an image or a folder.
bool isDrive(const std::string &device)
{
    struct stat source {};
    return ::stat(device.c_str(), &source) == 0 && S_ISBLK(source.st_mode);
}
} // namespace

void BackupRoad::startFromDisc()
{
    const BackupRequest &request = m_run.request;
    if (!request.whole() || isDrive(request.device))
        return;
    m_discFile = m_run.folder.path() + "/handbrake-disc.mkv";
    m_disc.start([this, words = handBrakeArgumentsWritingTo(request.arguments, m_discFile)](
                     const std::atomic<bool> &given) { return ::runHandBrake(words, m_run.request.titleIndex, m_run, given); });
}

void BackupRoad::giveUpDisc()
{
    dvd2mkv::giveUpRunning([this] { m_disc.giveUp(); });
    m_disc.finish();
}

bool BackupRoad::readFactsAndCopy(int &status)
{
    const BackupRequest &request = m_run.request;
    const std::string program = dvdTitleCopyProgram(dvdCompanionLibraryFolder());
    m_title = m_reader.readFacts(program, request.device, request.titleIndex, m_run.folder.path(), dvd2mkv::logLine);
    m_fromDisc = m_disc.started() && m_title.facts.known && !m_title.stopped && m_title.facts.straight;
    if (m_disc.started() && !m_fromDisc)
        giveUpDisc();
    if (m_title.facts.known && !m_title.stopped) {
        const auto growing = [this] { m_run.reportScanning(); };
        m_reader.copy(program, request.device, request.titleIndex,
                      request.stopAt > 0 ? request.startAt + request.stopAt + 1 : 0, m_run.folder.path(),
                      m_fromDisc ? std::function<void()>() : std::function<void()>(growing), dvd2mkv::logLine,
                      m_title);
    }
    dvd2mkv::watchReading(nullptr);
    if (m_title.stopped || dvd2mkv::stopWanted()) {
        giveUpDisc();
        status = dvd2mkv::stoppedStatus();
        return false;
    }
    if (!m_title.done) {
        giveUpDisc();
        dvd2mkv::tell(m_title.why);
        m_run.folder.tellIfFull();
        status = 1;
        return false;
    }
    return true;
}

int BackupRoad::readTitle()
{
    dvd2mkv::watchReading(&m_reader);
    // Its start is the first step: the title's facts and copy read the disc before HandBrakeCLI
    // says a word.
    m_run.reportScanning();
    startFromDisc();
    if (int status = 0; !readFactsAndCopy(status))
        return status;
    const BackupRequest &request = m_run.request;
    if (m_fromDisc && !m_title.foundNothingNew) {
        giveUpDisc();
        m_fromDisc = false;
    }
    if (request.whole() && !m_fromDisc)
        dvd2mkv::logLine("title " + std::to_string(request.titleIndex)
                         + " is read through its copy: its records or its sound do not tell it as the disc holds it");
    // The title's length as its reading found it, whatever its records state.
    if (m_run.length.seconds() == 0 || request.whole())
        m_run.length.set(std::max(0, int(std::lround(m_title.facts.seconds)) - request.startAt));
    return 0;
}

int BackupRoad::runHandBrake()
{
    if (m_fromDisc) {
        // HandBrakeCLI's file of the disc is the backup as it stands where every sound track is
        // one it copies from a disc unchanged, with the disc's chapters and languages, and the
        // track shown by default its first; else ffmpeg makes it so.
        if (const int status = handBrakeRunStatus(m_disc.finish(), m_run, m_discFile, {}); status != 0)
            return status;
        m_handBrakeFile = m_discFile;
        m_fileIsBackup = discFileIsBackup(m_run, m_title.facts);
        return 0;
    }
    // HandBrakeCLI writes into the pass's folder; the chapters and languages put back, the file
    // goes to the output.
    m_handBrakeFile = m_run.folder.path() + "/handbrake.mkv";
    const std::vector<std::string> words = handBrakeArgumentsWritingTo(
        handBrakeArgumentsReadingCopy(m_run.request.arguments, m_title.copyPath, m_title.facts.subtitleStreams),
        m_handBrakeFile);
    const std::atomic<bool> neverGivenUp{false};
    return handBrakeRunStatus(::runHandBrake(words, kCopyTitle, m_run, neverGivenUp), m_run, m_handBrakeFile,
                              m_title.copyPath);
}
