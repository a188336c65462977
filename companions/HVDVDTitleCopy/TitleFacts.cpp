#include "TitleFacts.h"

#include "DvdPackTimes.h"
#include "DvdTitleSpan.h"
#include "DvdTitleStraight.h"
#include "SoundCutTimes.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/FileText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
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

// How much of the title a look for a sound's frames about its first one reads, in seconds.
constexpr double kLookSeconds = 10;

// Where stream id's first stamped packet from second from on lies (seconds on the copy's clock),
// read pack by pack up to until without decoding anything (a silence of many minutes is read as
// fast as the title is); -1 where none lies there, or where the title cannot be read (unread says
// why). The copy starts with the unit from lies in: the stream's packets before from are passed
// over.
double firstPacketTime(DvdTitleSpan &title, int id, double from, double until, std::string *unread)
{
    const int64_t fromTicks = std::llround(from * kDvdTicksPerSecond);
    int64_t found = -1;
    DvdTitleSpan::CopyEnd end;
    title.copy(from, until, {},
               [id, fromTicks, &found](const unsigned char *data, std::size_t size) {
                   for (std::size_t at = 0; found < 0 && at + kDvdPackBytes <= size; at += kDvdPackBytes)
                       forEachDvdPacket(data + at, [id, fromTicks, &found](const DvdPacket &packet) {
                           const int64_t ticks = packet.stamped ? dvdUnwrappedTicks(packet.pts, fromTicks) : -1;
                           if (found < 0 && ticks >= fromTicks && dvdSoundIdOfPacket(packet.streamId, packet.substream) == id)
                               found = ticks;
                       });
                   return found < 0;
               },
               &end, unread);
    return found >= 0 ? double(found) / kDvdTicksPerSecond : -1;
}

// The first frame of stream id from second from on (the copy's clock) up to until, with its rate
// and length: found by its packets, then read as the look about a cut reads it, from no earlier
// than from (a packet the disc leaves unstamped lies less than a second before a stamped one).
// None where the title cannot be read (unread says why).
SoundAtCut firstFrameFrom(DvdTitleSpan &title, int id, double from, double until, std::string *unread)
{
    constexpr double kReadBefore = 1;
    const double at = firstPacketTime(title, id, from, until, unread);
    if (at < 0 || !unread->empty())
        return {};
    const std::vector<SoundAtCut> seen = soundAtCut(title, std::max(from, at - kReadBefore), {id}, unread, kLookSeconds);
    return unread->empty() && !seen.empty() && seen.front().first >= 0 ? seen.front() : SoundAtCut{};
}

// Keeps what a look found of track i: where its first frame lies, its rate and frame length.
// False, with the facts saying why, where the title could not be read.
bool keepLook(const SoundAtCut &found, const std::string &unread, std::size_t i, DvdTitleFacts *facts)
{
    if (!unread.empty()) {
        facts->unreadable = "the sound after the cut cannot be read: " + unread;
        return false;
    }
    if (found.first < 0)
        return true;
    facts->soundLaterFrames[i] = found.first;
    facts->soundBitRates[i] = found.bitRate;
    facts->soundFrameSeconds[i] = found.frameSeconds;
    return true;
}

// A sound the look about the cut did not find: one the reading says starts later than the span's
// start, or one that started before it and is silent there (the span starts in a silence, or lies
// wholly in one). Its first frame from the cut, rate and frames are read where the reading says
// it starts (a few seconds of the title), or, asked for (lookAhead), from the cut on as far as the
// title goes. An AVI writer, which keeps no sound times, places the sound by them, and makes a
// span where they find none of it silent; a preview reads no more of the disc than it shows. A
// look that cannot read the title makes the facts say so: a sound not found there may lie beyond
// (a part made silent for it would lose it).
void findLaterSounds(DvdTitleSpan &title, double startSeconds, bool lookAhead, DvdTitleFacts *facts)
{
    // The reading places a stream's first packet from its unit's times: the look starts a little
    // before.
    constexpr double kLookBefore = 0.5;
    const double titleEnd = facts->seconds > 0 ? title.timeOfSecond(facts->seconds) : std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < facts->audioStreamIds.size() && i < facts->soundStartsAfter.size(); ++i) {
        const double startsAfter = facts->soundStartsAfter[i];
        const double endsBefore = i < facts->soundEndsBefore.size() ? facts->soundEndsBefore[i] : -1;
        const bool endedBefore = endsBefore >= 0 && facts->seconds - endsBefore <= startSeconds;
        const bool startsLater = startsAfter > std::max(0.0, startSeconds);
        if (facts->soundCutTimes[i] >= 0 || startsAfter < 0 || endedBefore || (!startsLater && !lookAhead))
            continue;
        const double from = startsLater ? std::max(facts->cutTime, title.timeOfSecond(startsAfter - kLookBefore))
                                        : facts->cutTime;
        std::string unread;
        const SoundAtCut later = firstFrameFrom(title, facts->audioStreamIds[i], from,
                                                lookAhead ? titleEnd : std::min(titleEnd, from + kLookSeconds), &unread);
        if (!keepLook(later, unread, i, facts))
            return;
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
