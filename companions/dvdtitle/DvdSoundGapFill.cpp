#include "DvdSoundGapFill.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/SoundFrameHeaders.h"

#include <cmath>
#include <utility>

namespace {

// The bytes of an AC-3 frame that tell its layout (as DvdSilentAc3Frame.h takes them).
constexpr std::size_t kLayoutBytes = 8;

} // namespace

DvdSoundGapFill::DvdSoundGapFill(int substream, DvdAc3FrameCopy::SilentFrame silent)
    : m_substream(substream)
    , m_silentFrame(std::move(silent))
{
}

std::vector<unsigned char> DvdSoundGapFill::before(const unsigned char *pack)
{
    std::vector<unsigned char> packs;
    if (!isDvdPack(pack))
        return packs;
    forEachDvdPacket(pack, [&](const DvdPacket &packet) {
        if (packet.streamId != kDvdPrivateStream1 || packet.substream != m_substream
            || packet.payloadSize < kDvdPrivateSoundHeaderBytes)
            return;
        const unsigned char *data = packet.payload + kDvdPrivateSoundHeaderBytes;
        const std::size_t size = packet.payloadSize - kDvdPrivateSoundHeaderBytes;
        const int frames = packet.payload[1];
        const std::size_t first = std::size_t(packet.payload[2]) << 8 | packet.payload[3];
        if (m_frameTicks == 0 && frames > 0 && first >= 1 && first - 1 + kLayoutBytes <= size) {
            const SoundFrameHeader frame = ac3FrameHeader(data + first - 1);
            if (frame.bytes > 0 && frame.rate > 0) {
                m_header.assign(data + first - 1, data + first - 1 + kLayoutBytes);
                m_frameTicks = std::llround(frame.samples * kDvdTicksPerSecond / frame.rate);
            }
        }
        if (m_frameTicks == 0 || frames == 0)
            return;
        if (!packet.stamped) {
            if (m_end >= 0)
                m_end += frames * m_frameTicks;
            return;
        }
        // The clock may wrap past its 33 bits in a gap: the stamp is taken on from where the
        // sound before it ended.
        const int64_t pts = m_end >= 0 ? dvdUnwrappedTicks(packet.pts, m_end) : packet.pts;
        const int64_t gap = pts - m_end;
        // Whole frames that end before the sound does again: one that ran into it would hold
        // every sound after it late by the overlap, in a reader that lays frames end to end.
        if (m_end >= 0 && gap >= m_frameTicks) {
            const std::vector<unsigned char> filled = silence(m_end, gap / m_frameTicks);
            packs.insert(packs.end(), filled.begin(), filled.end());
        }
        m_end = pts + frames * m_frameTicks;
    });
    return packs;
}

std::vector<unsigned char> DvdSoundGapFill::silence(int64_t from, int64_t count)
{
    std::vector<unsigned char> packs;
    if (m_silent.empty() && m_why.empty()) {
        m_silent = m_silentFrame(m_header.data(), &m_why);
        if (m_silent.empty() && m_why.empty())
            m_why = "no silent frame could be made";
    }
    if (m_silent.empty())
        return packs;
    // A frame a pack (the packet it starts in stamped with its time), split on where it is larger.
    for (int64_t i = 0; i < count; ++i) {
        const std::vector<unsigned char> frame = dvdPrivateStreamPacks(from + i * m_frameTicks, m_silent, [this](bool first) {
            return std::vector<unsigned char>{static_cast<unsigned char>(m_substream), static_cast<unsigned char>(first ? 1 : 0),
                                              0, static_cast<unsigned char>(first ? 1 : 0)};
        });
        packs.insert(packs.end(), frame.begin(), frame.end());
        ++m_put;
    }
    return packs;
}
