#include "DvdSoundSilences.h"

#include "DvdPackTimes.h"

#include "enginekit/DvdStreamIds.h"

#include <algorithm>

namespace {

// A stretch without a packet of a stream shorter than this is no silence worth naming: a sound of
// few bits may go a while between packets, and the check of an output counts a shorter gap in its
// sound as sound anyway.
constexpr int64_t kLeastSilenceTicks = int64_t(kDvdTicksPerSecond);

} // namespace

void DvdSoundSilences::see(const unsigned char *pack)
{
    if (!isDvdPack(pack))
        return;
    forEachDvdPacket(pack, [this](const DvdPacket &packet) {
        const int id = dvdSoundIdOfPacket(packet.streamId, packet.substream);
        if (id < 0)
            return;
        const auto heard = std::find_if(m_heard.begin(), m_heard.end(), [id](const Heard &h) { return h.soundId == id; });
        if (heard == m_heard.end()) {
            // Its first packet: silence before it is where the stream starts, no stretch of it.
            if (packet.stamped)
                m_heard.push_back({id, packet.pts, false});
            return;
        }
        if (!packet.stamped) {
            heard->unstampedSince = true;
            return;
        }
        if (!heard->unstampedSince && packet.pts - heard->last >= kLeastSilenceTicks)
            m_found.push_back({id, heard->last, packet.pts});
        // A stamp behind the latest (sound of a stretch that runs past where the next starts)
        // moves nothing back.
        heard->last = std::max(heard->last, packet.pts);
        heard->unstampedSince = false;
    });
}
