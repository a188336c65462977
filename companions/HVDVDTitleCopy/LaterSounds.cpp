#include "LaterSounds.h"

#include "DvdPackTimes.h"
#include "DvdTitleSpan.h"
#include "SoundCutTimes.h"

#include "enginekit/DvdStreamIds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// How much of the title a look for a sound's frames about its first one reads, in seconds.
constexpr double kLookSeconds = 10;

// One reading of the title for the first packets of some of its sound streams: from second from
// to second until of the copy's clock, the tracks (places in the facts' lists) it looks for.
struct LaterLook
{
    double from = 0;
    double until = 0;
    std::vector<std::size_t> tracks;
};

// Where each stream of ids first has a stamped packet from second from on (seconds on the copy's
// clock), read pack by pack up to until without decoding anything (a silence of many minutes is
// read as fast as the title is), until every one is found; -1 for those none of whose packets
// lies there. The copy starts with the unit from lies in: the streams' packets before from are
// passed over. unread says why where the title cannot be read.
std::vector<double> firstPacketTimes(DvdTitleSpan &title, const std::vector<int> &ids, double from, double until,
                                     std::string *unread)
{
    const int64_t fromTicks = std::llround(from * kDvdTicksPerSecond);
    std::vector<int64_t> found(ids.size(), -1);
    std::size_t left = ids.size();
    const auto look = [&](const DvdPacket &packet) {
        const int64_t ticks = packet.stamped ? dvdUnwrappedTicks(packet.pts, fromTicks) : -1;
        if (ticks < fromTicks)
            return;
        const int id = dvdSoundIdOfPacket(packet.streamId, packet.substream);
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (found[i] < 0 && ids[i] == id) {
                found[i] = ticks;
                --left;
            }
    };
    DvdTitleSpan::CopyEnd end;
    title.copy(from, until, {},
               [&](const unsigned char *data, std::size_t size) {
                   for (std::size_t at = 0; left > 0 && at + kDvdPackBytes <= size; at += kDvdPackBytes)
                       forEachDvdPacket(data + at, look);
                   return left > 0;
               },
               &end, unread);
    std::vector<double> seconds;
    for (const int64_t ticks : found)
        seconds.push_back(ticks >= 0 ? double(ticks) / kDvdTicksPerSecond : -1);
    return seconds;
}

// The first frame of stream id whose first packet from second from on lies at second at, with its
// rate and length, read as the look about a cut reads it, from no earlier than from (a packet the
// disc leaves unstamped lies less than a second before a stamped one). None where the title
// cannot be read (unread says why).
SoundAtCut firstFrameAbout(DvdTitleSpan &title, int id, double from, double at, std::string *unread)
{
    constexpr double kReadBefore = 1;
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

// The readings that find the sounds the look about the cut did not: one from where the reading
// says each later sound starts, and one from the cut for all those silent there.
std::vector<LaterLook> laterLooks(const DvdTitleSpan &title, double startSeconds, bool lookAhead,
                                  const DvdTitleFacts &facts)
{
    // The reading places a stream's first packet from its unit's times: the look starts a little
    // before.
    constexpr double kLookBefore = 0.5;
    const double titleEnd = facts.seconds > 0 ? title.timeOfSecond(facts.seconds) : std::numeric_limits<double>::max();
    std::vector<LaterLook> looks;
    for (std::size_t i = 0; i < facts.audioStreamIds.size() && i < facts.soundStartsAfter.size(); ++i) {
        const double startsAfter = facts.soundStartsAfter[i];
        const double endsBefore = i < facts.soundEndsBefore.size() ? facts.soundEndsBefore[i] : -1;
        const bool endedBefore = endsBefore >= 0 && facts.seconds - endsBefore <= startSeconds;
        const bool startsLater = startsAfter > std::max(0.0, startSeconds);
        if (facts.soundCutTimes[i] >= 0 || startsAfter < 0 || endedBefore || (!startsLater && !lookAhead))
            continue;
        const double from = startsLater ? std::max(facts.cutTime, title.timeOfSecond(startsAfter - kLookBefore))
                                        : facts.cutTime;
        const double until = lookAhead ? titleEnd : std::min(titleEnd, from + kLookSeconds);
        const auto same = std::find_if(looks.begin(), looks.end(),
                                       [&](const LaterLook &look) { return look.from == from && look.until == until; });
        if (same != looks.end())
            same->tracks.push_back(i);
        else
            looks.push_back({from, until, {i}});
    }
    return looks;
}

} // namespace

void findLaterSounds(DvdTitleSpan &title, double startSeconds, bool lookAhead, DvdTitleFacts *facts)
{
    for (const LaterLook &look : laterLooks(title, startSeconds, lookAhead, *facts)) {
        std::vector<int> ids;
        for (const std::size_t i : look.tracks)
            ids.push_back(facts->audioStreamIds[i]);
        std::string unread;
        const std::vector<double> firstPackets = firstPacketTimes(title, ids, look.from, look.until, &unread);
        for (std::size_t n = 0; n < look.tracks.size(); ++n) {
            const SoundAtCut later = unread.empty() && firstPackets[n] >= 0
                ? firstFrameAbout(title, ids[n], look.from, firstPackets[n], &unread)
                : SoundAtCut{};
            if (!keepLook(later, unread, look.tracks[n], facts))
                return;
        }
    }
}
