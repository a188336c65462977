#include "DvdSoundGapFill.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/SoundFrameHeaders.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The bytes of an AC-3 frame that tell its layout (as DvdSilentAc3Frame.h takes them).
constexpr std::size_t kLayoutBytes = 8;

} // namespace

DvdSoundGapFill::DvdSoundGapFill(int soundId, DvdAc3FrameCopy::SilentFrame silent)
    : m_soundId(soundId)
    , m_mpeg(dvdSoundKindOf(soundId) == DvdSoundKind::Mpeg)
    , m_silentFrame(std::move(silent))
{
}

void DvdSoundGapFill::soundedBefore(int64_t ticks)
{
    if (m_end < 0)
        m_end = ticks;
}

std::vector<unsigned char> DvdSoundGapFill::through(int64_t ticks)
{
    if (m_frameTicks == 0 || m_end < 0)
        return {};
    const int64_t left = dvdUnwrappedTicks(ticks, m_end) - m_end;
    return left > 0 ? silence(m_end, (left + m_frameTicks - 1) / m_frameTicks) : std::vector<unsigned char>();
}

std::vector<unsigned char> DvdSoundGapFill::before(const unsigned char *pack)
{
    std::vector<unsigned char> packs;
    if (!isDvdPack(pack))
        return packs;
    forEachDvdPacket(pack, [&](const DvdPacket &packet) {
        if (packet.streamId == kDvdFirstPictureStream && packet.stamped) {
            const int64_t at = m_lastPicture >= 0 ? dvdUnwrappedTicks(packet.pts, m_lastPicture) : packet.pts;
            m_lastPicture = std::max(m_lastPicture, at);
            if (m_end < 0 && (m_firstPicture < 0 || at < m_firstPicture))
                m_firstPicture = at;
            return;
        }
        if (dvdSoundIdOfPacket(packet.streamId, packet.substream) != m_soundId || !packet.payload)
            return;
        // The packet's frame data, the frames that start in it and where the first does; an
        // MPEG audio packet holds frames alone and says neither.
        const std::size_t skip = m_mpeg ? 0 : kDvdPrivateSoundHeaderBytes;
        if (packet.payloadSize < skip)
            return;
        const unsigned char *data = packet.payload + skip;
        const std::size_t size = packet.payloadSize - skip;
        int frames = m_mpeg ? 0 : packet.payload[1];
        const std::size_t pointer = std::size_t(packet.payload[2]) << 8 | packet.payload[3];
        std::size_t first = m_mpeg || pointer == 0 ? size : pointer - 1;
        if (m_mpeg) {
            first = size;
            for (std::size_t at = 0; at + kLayoutBytes <= size && first == size; ++at) {
                const SoundFrameHeader frame = mpegFrameHeader(data + at);
                if (frame.bytes > 0 && (at + frame.bytes + kLayoutBytes > size || mpegFrameHeader(data + at + frame.bytes).bytes > 0))
                    first = at;
            }
            frames = first < size ? 1 : 0;
        }
        if (m_frameTicks == 0 && frames > 0 && first + kLayoutBytes <= size) {
            const SoundFrameHeader frame = m_mpeg ? mpegFrameHeader(data + first) : ac3FrameHeader(data + first);
            if (frame.bytes > 0 && frame.rate > 0) {
                m_header.assign(data + first, data + first + kLayoutBytes);
                m_frameTicks = std::llround(frame.samples * kDvdTicksPerSecond / frame.rate);
                m_frameBytes = frame.bytes;
            }
        }
        if (m_frameTicks == 0)
            return;
        // How long the packet's bytes from byte from on play: its frames (AC-3), or its bytes at
        // the stream's rate (MPEG audio).
        const auto ticksFrom = [&](std::size_t from) {
            return m_mpeg ? std::llround(double(size - from) * double(m_frameTicks) / double(m_frameBytes))
                          : int64_t(frames) * m_frameTicks;
        };
        if (!packet.stamped) {
            if (m_end >= 0)
                m_end += ticksFrom(0);
            return;
        }
        if (frames == 0)
            return;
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
        // The first frame: silence from the first picture on, its last frame ending where the
        // sound starts.
        if (m_ends && m_end < 0 && m_firstPicture >= 0) {
            const int64_t lead = pts - dvdUnwrappedTicks(m_firstPicture, pts);
            if (lead >= m_frameTicks) {
                const int64_t count = lead / m_frameTicks;
                const std::vector<unsigned char> filled = silence(pts - count * m_frameTicks, count);
                packs.insert(packs.end(), filled.begin(), filled.end());
            }
        }
        m_end = pts + ticksFrom(first);
    });
    return packs;
}

std::vector<unsigned char> DvdSoundGapFill::after(int64_t pictureTicks)
{
    if (!m_ends || m_end < 0 || m_lastPicture < 0)
        return {};
    const int64_t last = dvdUnwrappedTicks(m_lastPicture, m_end) + pictureTicks;
    const int64_t count = last > m_end ? (last - m_end) / m_frameTicks : 0;
    std::vector<unsigned char> packs = count > 0 ? silence(m_end, count) : std::vector<unsigned char>();
    m_end += count * m_frameTicks;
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
        const int64_t at = from + i * m_frameTicks;
        const std::vector<unsigned char> frame = m_mpeg
            ? dvdStreamPacks(kDvdFirstMpegSoundStream + m_soundId, at, m_silent, [](bool) { return std::vector<unsigned char>(); })
            : dvdPrivateStreamPacks(at, m_silent, [this](bool first) {
                  return std::vector<unsigned char>{static_cast<unsigned char>(m_soundId), static_cast<unsigned char>(first ? 1 : 0),
                                                    0, static_cast<unsigned char>(first ? 1 : 0)};
              });
        packs.insert(packs.end(), frame.begin(), frame.end());
        ++m_put;
    }
    return packs;
}

std::vector<unsigned char> dvdSilentMpegAudioFrame(const unsigned char *header, std::string *why)
{
    // No checksum (its bit set), no padding: the frame's size is then the rate's own.
    const unsigned char head[] = {header[0], static_cast<unsigned char>(header[1] | 0x01),
                                  static_cast<unsigned char>(header[2] & ~0x02), header[3]};
    const SoundFrameHeader frame = mpegFrameHeader(head);
    constexpr int kLayerTwoSamples = 1152;
    if (frame.bytes < sizeof head || frame.samples != kLayerTwoSamples) {
        *why = "the stream's frames are not MPEG audio layer II";
        return {};
    }
    std::vector<unsigned char> silent(frame.bytes, 0);
    std::copy(head, head + sizeof head, silent.begin());
    return silent;
}
