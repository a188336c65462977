#include "CopySilence.h"

#include "DvdPackTimes.h"
#include "DvdSilentAc3Frame.h"
#include "DvdSilentDtsFrame.h"
#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A sound that starts this little before the copy is one the copy starts with.
constexpr double kSoundedBeforeSlack = 0.5;
// A sound that starts this far into the copy or more is announced at its start; one that starts
// this little before the copy's end has none of itself in the copy's part (the copy reaches a
// margin past it).
constexpr double kLateSoundSeconds = 1.0;
// Where the reading says a stream starts (its first packet), its first frame is looked for from a
// little before, for a little longer than a unit's sound.
constexpr double kLookBefore = 0.5;
constexpr double kLookSeconds = 2.0;

// The stream's first frame, read where the title's reading says it starts (seconds of the title):
// a fill that has seen it (its layout and its time); one that saw none where it was not found.
DvdSoundGapFill firstFrameOf(const std::string &device, int titleNumber, const DvdTitleSpan &copied, int soundId,
                             double startsAfter)
{
    DvdSoundGapFill seen(soundId, [](const unsigned char *, std::string *) { return std::vector<unsigned char>(); });
    DVDTitleReading reading = copied.reading();
    DvdTitleSpan title;
    std::string why;
    DvdTitleSpan::Reading from;
    from.given = &reading;
    const auto message = [](const std::string &line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (title.open(device, titleNumber, message, &why, from)) {
        const double start = title.timeOfSecond(std::max(0.0, startsAfter - kLookBefore));
        DvdTitleSpan::CopyEnd end;
        title.copy(start, start + kLookSeconds, {},
                   [&seen](const unsigned char *data, std::size_t size) {
                       for (std::size_t at = 0; at + kDvdPackBytes <= size; at += kDvdPackBytes) {
                           seen.before(data + at);
                           if (seen.firstFrameTicks() >= 0)
                               return false;
                       }
                       return true;
                   },
                   &end, &why);
    }
    dvdTitleReadingFree(&reading);
    return seen;
}

// Where each sound stream starts (seconds of the title, none before its start: the reading's
// unknown starts are left out and the command line takes no negative time): as the reading says,
// else as known, else, for the stream led by silence (aheadId), where the copy starts (its first
// frame is looked for there).
std::vector<DvdSoundStart> soundStartsOf(const DVDTitleReading &reading, const std::vector<DvdSoundStart> &known,
                                         int aheadId, double copyFrom)
{
    std::vector<DvdSoundStart> starts;
    for (int s = 0; reading.soundKnown && s < reading.soundStreams && s < DVDReadingMostSounds; ++s)
        if (reading.soundStartsAfter[s] >= 0)
            starts.push_back({reading.soundIds[s], reading.soundStartsAfter[s]});
    for (const DvdSoundStart &start : known) {
        const auto told = std::find_if(starts.begin(), starts.end(), [&start](const DvdSoundStart &s) { return s.soundId == start.soundId; });
        if (told == starts.end())
            starts.push_back(start);
    }
    if (aheadId >= 0 && std::none_of(starts.begin(), starts.end(), [aheadId](const DvdSoundStart &s) { return s.soundId == aheadId; }))
        starts.push_back({aheadId, copyFrom});
    return starts;
}

} // namespace

CopySilence::CopySilence(DvdTitleSpan &title, const std::string &device, int titleNumber, const Asked &asked,
                         double from, double until)
    : m_title(title)
    , m_ends(asked.ends)
    , m_within(asked.within)
    , m_aheadId(asked.aheadId)
    , m_aheadFirst(asked.aheadFirst >= 0 ? std::llround(asked.aheadFirst * kDvdTicksPerSecond) : -1)
    , m_from(from)
    , m_until(until)
{
    const std::string &maker = asked.maker;
    const auto dtsFill = [&maker](int stream) {
        return DvdSoundGapFill(kDvdFirstDts + stream, [maker](const unsigned char *header, std::string *failed) {
            return dvdSilentDtsFrame(maker, header, failed);
        });
    };
    for (int stream = 0; stream < kDvdSoundStreamsPerKind; ++stream) {
        m_fills.emplace_back(kDvdFirstAc3 + stream, [maker](const unsigned char *header, std::string *failed) {
            return dvdSilentAc3Frame(maker, header, failed);
        });
        m_fills.emplace_back(stream, dvdSilentMpegAudioFrame);
    }
    if (m_ends) {
        // DTS too, which the engine that takes the ends copies as the disc has it (it encodes
        // LPCM, and pads it itself): without it a silent cell was a gap in the track's times, and
        // a part that lies wholly in one had no DTS track at all.
        for (int stream = 0; stream < kDvdSoundStreamsPerKind; ++stream)
            m_fills.push_back(dtsFill(stream));
        for (DvdSoundGapFill &fill : m_fills)
            fill.fillEnds();
        layoutsOfLaterSounds(device, titleNumber, asked.known);
        return;
    }
    // LPCM and DTS too, where the engine keeps the stream as the disc has it (one that encodes
    // the picture again pads its own LPCM).
    for (int stream = 0; stream < kDvdSoundStreamsPerKind; ++stream) {
        m_fills.emplace_back(kDvdFirstLpcm + stream, dvdSilentLpcmFrame);
        m_fills.push_back(dtsFill(stream));
    }
    if (asked.untimed)
        for (DvdSoundGapFill &fill : m_fills)
            fill.nearestWholeFrames();
    placeStarts(device, titleNumber, asked.known);
}

DvdSoundGapFill *CopySilence::fillOf(int soundId)
{
    const auto fill =
        std::find_if(m_fills.begin(), m_fills.end(), [soundId](const DvdSoundGapFill &f) { return f.soundId() == soundId; });
    return fill == m_fills.end() ? nullptr : &*fill;
}

void CopySilence::layoutFromItsStart(DvdSoundGapFill &fill, const std::string &device, int titleNumber, double starts)
{
    const int id = fill.soundId();
    fill.layoutFrom(
        [this, device, titleNumber, id, starts] { return firstFrameOf(device, titleNumber, m_title, id, starts).layout(); });
}

bool CopySilence::startsAfterCopy(double seconds) const
{
    return m_until > 0 && seconds + kLateSoundSeconds >= m_until;
}

void CopySilence::layoutsOfLaterSounds(const std::string &device, int titleNumber, const std::vector<DvdSoundStart> &known)
{
    DVDTitleReading reading = m_title.reading();
    for (const DvdSoundStart &start : soundStartsOf(reading, known, -1, m_from))
        if (DvdSoundGapFill *fill = fillOf(start.soundId))
            layoutFromItsStart(*fill, device, titleNumber, start.seconds);
    dvdTitleReadingFree(&reading);
}

void CopySilence::placeStarts(const std::string &device, int titleNumber, const std::vector<DvdSoundStart> &known)
{
    DVDTitleReading reading = m_title.reading();
    const int64_t copyStart = std::llround(m_title.timeOfSecond(m_from) * kDvdTicksPerSecond);
    for (const DvdSoundStart &start : soundStartsOf(reading, known, m_aheadId, m_from)) {
        const int id = start.soundId;
        const double starts = start.seconds;
        DvdSoundGapFill *fill = fillOf(id);
        if (!fill)
            continue;
        const bool before = starts + kSoundedBeforeSlack <= m_from;
        if (before || startsAfterCopy(starts)) {
            // Silence from the copy's start, in the layout of the title's first frame where the
            // copy holds none.
            fill->soundedBefore(copyStart, id == m_aheadId ? m_aheadFirst : -1);
            layoutFromItsStart(*fill, device, titleNumber, starts);
        } else if (id == m_aheadId || starts >= m_from + kLateSoundSeconds) {
            const DvdSoundGapFill first = firstFrameOf(device, titleNumber, m_title, id, starts);
            if (first.firstFrameTicks() < 0)
                continue;
            const std::vector<unsigned char> layout = first.layout();
            fill->layoutFrom([layout] { return layout; });
            // A first frame found only after the copy's end (where the reading did not tell the
            // start, the look goes on until it finds one): the copy lies before the sound, silent
            // as its pictures go. Silence from its start to that frame, all ahead of its first
            // pack, was seconds of sound before any picture, and an engine that looks for the
            // streams in its input's first seconds found no picture.
            if (startsAfterCopy(double(first.firstFrameTicks()) / kDvdTicksPerSecond - m_title.startTime())) {
                fill->soundedBefore(copyStart, id == m_aheadId ? m_aheadFirst : -1);
                continue;
            }
            const std::vector<unsigned char> ahead = fill->aheadOf(first.firstFrameTicks(), id == m_aheadId ? copyStart : -1);
            m_atStart.insert(m_atStart.end(), ahead.begin(), ahead.end());
        }
    }
    dvdTitleReadingFree(&reading);
}

std::vector<unsigned char> CopySilence::before(const unsigned char *pack)
{
    std::vector<unsigned char> packs;
    for (DvdSoundGapFill &fill : m_fills) {
        const std::vector<unsigned char> due = fill.before(pack);
        packs.insert(packs.end(), due.begin(), due.end());
    }
    return packs;
}

std::vector<unsigned char> CopySilence::atEnd(const DvdTitleSpan::CopyEnd &end)
{
    if (m_within)
        return {};
    // To the last picture's end where the ends are asked for; to the title's pictures' end
    // where the copy reached it (the pictures seen stamped may end a picture or two before it);
    // otherwise to the copy's end, as the sound goes on after it in the title.
    const bool toTitleEnd = end.toTitleEnd || m_until <= 0;
    const double until = toTitleEnd ? m_title.timeOfSecond(m_title.seconds()) : m_title.timeOfSecond(m_until);
    std::vector<unsigned char> packs;
    for (DvdSoundGapFill &fill : m_fills) {
        const std::vector<unsigned char> due = m_ends ? fill.after(m_title.pictureTicks())
                                                      : fill.through(std::llround(until * kDvdTicksPerSecond));
        packs.insert(packs.end(), due.begin(), due.end());
    }
    return packs;
}

long CopySilence::framesPut() const
{
    long put = 0;
    for (const DvdSoundGapFill &fill : m_fills)
        put += fill.framesPut();
    return put;
}

std::vector<std::string> CopySilence::unfilled() const
{
    std::vector<std::string> lines;
    for (const DvdSoundGapFill &fill : m_fills)
        if (!fill.why().empty())
            lines.push_back(fill.why());
    return lines;
}
