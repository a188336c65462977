#include "DvdSoundSilences.h"

#include "DvdPackTimes.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/SoundFrameHeaders.h"

#include <algorithm>

namespace {

// A stretch without sound shorter than this is no silence worth naming: a sound of few bits may
// go a while between packets, and the check of an output counts a shorter gap in its sound as
// sound anyway.
constexpr int64_t kLeastSilenceTicks = int64_t(kDvdTicksPerSecond);

// A packet's sound data: where it starts in the payload, and where the first frame (or, in LPCM,
// sample) that starts in it does, which a stamp dates; -1 where the packet does not say.
struct SoundData
{
    const unsigned char *data = nullptr;
    std::size_t size = 0;
    long dated = -1;
};

SoundData soundDataOf(const DvdPacket &packet, DvdSoundKind kind)
{
    SoundData sound;
    if (!packet.payload)
        return sound;
    if (packet.streamId != kDvdPrivateStream1) {
        sound.data = packet.payload;
        sound.size = packet.payloadSize;
        return sound;
    }
    const std::size_t skip = kind == DvdSoundKind::Lpcm ? kDvdLpcmHeaderBytes : kDvdPrivateSoundHeaderBytes;
    if (packet.payloadSize < skip)
        return sound;
    sound.data = packet.payload + skip;
    sound.size = packet.payloadSize - skip;
    const long pointer = long(packet.payload[2]) << 8 | packet.payload[3];
    const long first = kind == DvdSoundKind::Lpcm ? pointer - kDvdLpcmFirstSamplePointer : pointer - 1;
    if (pointer > 0 && first >= 0 && std::size_t(first) <= sound.size)
        sound.dated = first;
    return sound;
}

int64_t bytesPerSecondOf(const SoundFrameHeader &frame)
{
    return frame.bytes > 0 && frame.samples > 0 ? int64_t(frame.bytes) * frame.rate / frame.samples : 0;
}

// The stream's bytes a second, from the packet: a frame header where the packet says its first
// frame starts (MPEG audio says nowhere: the first header that the next frame's bears out), the
// LPCM format byte; 0 when it does not tell.
int64_t bytesPerSecondIn(const DvdPacket &packet, DvdSoundKind kind, const SoundData &sound)
{
    if (!sound.data)
        return 0;
    if (kind == DvdSoundKind::Lpcm) {
        // The format byte lies inside the LPCM header, which a packet with sound data holds whole.
        const DvdLpcmStep step = dvdLpcmStepOf(packet.payload[kDvdLpcmFormatByte]);
        return step.bytes > 0 ? int64_t(step.bytes) * step.rate / step.samples : 0;
    }
    const auto headerAt = [&](std::size_t at) {
        if (at + kSoundFrameHeaderBytes > sound.size)
            return SoundFrameHeader{};
        const unsigned char *head = sound.data + at;
        return kind == DvdSoundKind::Ac3 ? ac3FrameHeader(head) : kind == DvdSoundKind::Dts ? dtsFrameHeader(head) : mpegFrameHeader(head);
    };
    if (kind != DvdSoundKind::Mpeg)
        return sound.dated >= 0 ? bytesPerSecondOf(headerAt(std::size_t(sound.dated))) : 0;
    const std::size_t at = confirmedMpegFrameAt(sound.data, sound.size);
    return at < sound.size ? bytesPerSecondOf(mpegFrameHeader(sound.data + at)) : 0;
}

} // namespace

int64_t DvdSoundSilences::Heard::end() const
{
    return bytesPerSecond > 0 ? stamp + carried * int64_t(kDvdTicksPerSecond) / bytesPerSecond : stamp;
}

void DvdSoundSilences::see(const unsigned char *pack)
{
    if (!isDvdPack(pack))
        return;
    forEachDvdPacket(pack, [this](const DvdPacket &packet) {
        const int id = dvdSoundIdOfPacket(packet.streamId, packet.substream);
        if (id < 0)
            return;
        const DvdSoundKind kind = dvdSoundKindOf(id);
        const SoundData sound = soundDataOf(packet, kind);
        auto heard = std::find_if(m_heard.begin(), m_heard.end(), [id](const Heard &h) { return h.soundId == id; });
        if (heard == m_heard.end()) {
            // Its first packet: silence before it is where the stream starts, no stretch of it.
            if (!packet.stamped)
                return;
            m_heard.push_back({id, kind, packet.pts, int64_t(sound.size) - std::max<long>(sound.dated, 0), 0, false});
            heard = m_heard.end() - 1;
        } else if (!packet.stamped) {
            heard->unstampedSince = true;
            heard->carried += int64_t(sound.size);
        } else {
            const int64_t pts = dvdUnwrappedTicks(packet.pts, heard->stamp);
            const int64_t end = heard->end();
            if ((heard->bytesPerSecond > 0 || !heard->unstampedSince) && pts - end >= kLeastSilenceTicks)
                m_found.push_back({id, end, pts});
            if (pts >= heard->stamp) {
                // The stamp dates the first frame (or sample) that starts in the packet; the
                // bytes before it end the sound the stamp before dated.
                heard->stamp = pts;
                heard->carried = int64_t(sound.size) - std::max<long>(sound.dated, 0);
                heard->unstampedSince = false;
            } else {
                // A stamp behind the latest (sound of a stretch that runs past where the next
                // starts) moves nothing back: its data counts on from there.
                heard->carried += int64_t(sound.size);
            }
        }
        if (heard->bytesPerSecond == 0)
            heard->bytesPerSecond = bytesPerSecondIn(packet, kind, sound);
    });
}
