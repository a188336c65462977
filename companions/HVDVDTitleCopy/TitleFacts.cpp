#include "TitleFacts.h"

#include "DvdTitleSpan.h"
#include "DvdTitleStraight.h"
#include "LaterSounds.h"
#include "SoundCutTimes.h"

#include "enginekit/FileText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace {

// The title set's information file as the disc has it, written to path; why not, else empty.
std::string copyTitleSetInfo(dvd_reader_t *dvd, int titleSet, const std::string &path)
{
    dvd_file_t *file = DVDOpenFile(dvd, titleSet, DVD_READ_INFO_FILE);
    const ssize_t blocks = file ? DVDFileSize(file) : -1;
    std::string failure;
    if (blocks <= 0) {
        failure = "the title set's information file cannot be opened";
    } else {
        std::string bytes(std::size_t(blocks) * DVD_VIDEO_LB_LEN, '\0');
        const ssize_t read = DVDReadBytes(file, bytes.data(), bytes.size());
        // Written to its end: a disk that fills takes the first part of a write and says nothing
        // of why, the rest of it fails with the disk's own error.
        if (read <= 0)
            failure = "the title set's information file cannot be read";
        else if (bytes.resize(std::size_t(read)); !writeFileText(path, bytes))
            failure = path + " cannot be written (" + std::strerror(errno) + ")";
    }
    if (file)
        DVDCloseFile(file);
    return failure;
}

std::string displayAspectOf(const ifo_handle_t *vts)
{
    switch (vts->vtsi_mat->vts_video_attr.display_aspect_ratio) {
    case 0: return "4:3";
    case 3: return "16:9";
    default: return {};   // reserved values: leave the picture shape to the engine
    }
}

// Keeps the title's reading as it stands for the copy and the program, and gives facts the
// title's length and where each sound starts and ends from it.
void keepReading(const DvdTitleSpan &title, const std::string &device, int titleNumber, DvdTitleFacts *facts)
{
    DVDTitleReading reading = title.reading();
    dvdTitleReadingKeep(device.c_str(), titleNumber, &reading);
    facts->seconds = reading.seconds;
    facts->soundEndsBefore.clear();
    facts->soundStartsAfter.clear();
    for (const int id : facts->audioStreamIds) {
        double endsBefore = -1, startsAfter = -1;
        for (int i = 0; reading.soundKnown && i < reading.soundStreams && i < DVDReadingMostSounds; ++i)
            if (reading.soundIds[i] == id) {
                endsBefore = reading.soundEndsBefore[i];
                startsAfter = reading.soundStartsAfter[i];
            }
        facts->soundEndsBefore.push_back(endsBefore);
        facts->soundStartsAfter.push_back(startsAfter);
    }
    dvdTitleReadingFree(&reading);
}

// What the look about the cut found of each track (none of them found further in yet).
void keepSoundAtCut(const std::vector<SoundAtCut> &atCut, DvdTitleFacts *facts)
{
    for (const SoundAtCut &sound : atCut) {
        facts->soundCutTimes.push_back(sound.first);
        facts->soundFramesBefore.push_back(sound.frameBefore);
        facts->soundBitRates.push_back(sound.bitRate);
        facts->soundFrameSeconds.push_back(sound.frameSeconds);
        facts->soundLaterFrames.push_back(-1);
    }
}

} // namespace

DvdTitleFacts readTitleFacts(const std::string &device, int titleNumber, double startSeconds,
                             const std::string &ifoCopy, const std::function<void(const std::string &)> &message,
                             bool lookAhead)
{
    DvdTitleFacts facts;
    DvdTitleSpan title;
    // The title's one reading, kept by whoever read it before, completed here: from files every
    // unit of the cells not walked yet (a clock that starts again inside a cell, which the
    // records do not tell, is found by nothing less), on a drive, which would seek for each unit,
    // none; and where its sound starts and ends. The copy and the program take it from here.
    DvdTitleSpan::Reading from;
    from.fileWalk = DVDWalkEvery;
    from.readSound = true;
    if (!title.open(device, titleNumber, message, &facts.unreadable, from))
        return facts;
    const DvdProgramChain &chain = title.chain();
    facts.audioStreamIds = dvdSoundStreamIds(chain.vts, chain.pgc);
    facts.soundRates = dvdSoundRates(chain.vts, chain.pgc);
    facts.soundSampleBits = dvdSoundSampleBits(chain.vts, chain.pgc);
    facts.soundChannels = dvdSoundChannels(chain.vts, chain.pgc);
    facts.subtitleStreams = dvdSubtitleStreams(chain.vts, chain.pgc);
    facts.audioLanguages = dvdSoundLanguages(chain.vts, chain.pgc);
    facts.subtitleLanguages = dvdSubtitleLanguages(chain.vts, chain.pgc);
    facts.subtitleShownByDisc = dvdSubtitleShownByDisc(chain.vts, chain.pgc);
    facts.kbits = dvdTitleKbits(chain.pgc);
    facts.displayAspect = displayAspectOf(chain.vts);
    keepReading(title, device, titleNumber, &facts);
    if (!ifoCopy.empty()) {
        const std::string why = copyTitleSetInfo(title.disc(), chain.titleSet, ifoCopy);
        if (!why.empty()) {
            facts.unreadable = "the subtitles' colours cannot be read: " + why;
            return facts;
        }
    }
    // The span starts with the first picture the title shows from its start on: an NTSC picture
    // seldom lies on a whole second, and a cut more than half a picture before it handed the
    // picture on twice.
    facts.pictureSeconds = title.pictureSeconds();
    facts.cutTime = title.firstPictureFrom(title.timeOfSecond(std::max(0.0, startSeconds)));
    std::string unread;
    const std::vector<SoundAtCut> atCut = soundAtCut(title, facts.cutTime, facts.audioStreamIds, &unread);
    if (!unread.empty()) {
        facts.unreadable = "the sound at the cut cannot be read: " + unread;
        return facts;
    }
    keepSoundAtCut(atCut, &facts);
    findLaterSounds(title, startSeconds, lookAhead, &facts);
    if (!facts.unreadable.empty())
        return facts;
    // The way to the cut, on a drive, may have found a restart that makes the title longer.
    if (title.restartsFound() > 0)
        keepReading(title, device, titleNumber, &facts);
    DVDTitleReading reading = title.reading();
    facts.straight = dvdTitleStraight(title.disc(), chain, reading);
    dvdTitleReadingFree(&reading);
    facts.known = true;
    return facts;
}
