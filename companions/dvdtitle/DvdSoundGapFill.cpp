#include "DvdSoundGapFill.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/SoundFrameHeaders.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How far the pictures run past the sound before the silence follows them: further than a disc
// lays its sound ahead of or behind its pictures, so that a sound that goes on is never filled.
constexpr int64_t kSilenceBehindTicks = 2 * int64_t(kDvdTicksPerSecond);

// LPCM has no frames: its silence goes in pieces of 5 ms (240 samples at 48 kHz), each a packet
// of its own at every width and up to six channels.
constexpr int kLpcmPiecesASecond = 200;

// The piece of silence of an LPCM stream whose packets' format byte is given: its bytes, samples
// and rate; no bytes for a format LPCM does not have.
SoundFrameHeader dvdLpcmSilenceFrame(unsigned char format)
{
    const DvdLpcmStep step = dvdLpcmStepOf(format);
    if (step.bytes == 0)
        return {};
    const int64_t samples = step.rate / kLpcmPiecesASecond;
    return {std::size_t(samples / step.samples) * step.bytes, int(samples), int(step.rate)};
}

} // namespace

DvdSoundGapFill::DvdSoundGapFill(int soundId, DvdAc3FrameCopy::SilentFrame silent)
    : m_soundId(soundId)
    , m_kind(dvdSoundKindOf(soundId))
    , m_silentFrame(std::move(silent))
{
}

void DvdSoundGapFill::soundedBefore(int64_t ticks, int64_t stepOf)
{
    if (m_end >= 0)
        return;
    m_end = ticks;
    m_stepOf = stepOf;
    keepStep();
}

void DvdSoundGapFill::keepStep()
{
    if (m_stepOf < 0 || m_frameTicks <= 0 || m_firstFrame >= 0 || m_end < 0)
        return;
    const int64_t stepOf = dvdUnwrappedTicks(m_stepOf, m_end);
    if (stepOf >= m_end)
        m_end = stepOf - (stepOf - m_end) / m_frameTicks * m_frameTicks;
    m_stepOf = -1;
}

std::vector<unsigned char> DvdSoundGapFill::aheadOf(int64_t ticks, int64_t from)
{
    // Two at least: a reader's parser hands on a frame once the next one starts.
    constexpr int64_t kAhead = 2;
    if (!layoutKnown())
        return {};
    const int64_t count = from < 0 ? kAhead : ticks > from ? (ticks - from) / m_frameTicks : 0;
    return count > 0 ? silence(ticks - count * m_frameTicks, count) : std::vector<unsigned char>();
}

std::vector<unsigned char> DvdSoundGapFill::through(int64_t ticks)
{
    if (m_end < 0 || !layoutKnown())
        return {};
    const int64_t left = dvdUnwrappedTicks(ticks, m_end) - m_end;
    return left > 0 ? silence(m_end, (left + m_frameTicks - 1) / m_frameTicks) : std::vector<unsigned char>();
}

std::vector<unsigned char> DvdSoundGapFill::after(int64_t pictureTicks)
{
    // A stream the copy never carried, whose layout the caller can tell (it sounds later in the
    // title): silent from the first picture on, where the ends are asked for.
    if (m_end < 0 && m_ends && m_firstPicture >= 0 && m_lastPicture >= 0 && layoutKnown())
        m_end = m_firstPicture;
    if (m_end < 0 || m_lastPicture < 0 || !layoutKnown())
        return {};
    const int64_t last = dvdUnwrappedTicks(m_lastPicture, m_end) + pictureTicks;
    const int64_t count = last > m_end ? (last - m_end) / m_frameTicks : 0;
    std::vector<unsigned char> packs = count > 0 ? silence(m_end, count) : std::vector<unsigned char>();
    m_end += count * m_frameTicks;
    return packs;
}

std::vector<unsigned char> DvdSoundGapFill::before(const unsigned char *pack)
{
    std::vector<unsigned char> packs;
    if (!isDvdPack(pack))
        return packs;
    forEachDvdPacket(pack, [&](const DvdPacket &packet) {
        std::vector<unsigned char> due;
        if (packet.streamId == kDvdFirstPictureStream && packet.stamped)
            due = pictureSeen(packet.pts);
        else if (dvdSoundIdOfPacket(packet.streamId, packet.substream) == m_soundId && packet.payload)
            due = soundSeen(packet);
        packs.insert(packs.end(), due.begin(), due.end());
    });
    return packs;
}

std::vector<unsigned char> DvdSoundGapFill::pictureSeen(int64_t pts)
{
    const int64_t at = m_lastPicture >= 0 ? dvdUnwrappedTicks(pts, m_lastPicture) : pts;
    m_lastPicture = std::max(m_lastPicture, at);
    if (m_end < 0 && (m_firstPicture < 0 || at < m_firstPicture))
        m_firstPicture = at;
    // A silence the pictures have run into, once the stream sounded: filled behind them.
    if (m_ends || m_end < 0 || dvdUnwrappedTicks(at, m_end) - m_end <= kSilenceBehindTicks + m_frameTicks || !layoutKnown())
        return {};
    const int64_t count = (dvdUnwrappedTicks(at, m_end) - kSilenceBehindTicks - m_end) / m_frameTicks;
    std::vector<unsigned char> packs = silence(m_end, count);
    m_end += count * m_frameTicks;
    return packs;
}

std::vector<unsigned char> DvdSoundGapFill::soundSeen(const DvdPacket &packet)
{
    // The packet's frame data, the frames that start in it and where the first does.
    const std::size_t skip = m_kind == DvdSoundKind::Mpeg ? 0
        : m_kind == DvdSoundKind::Lpcm                     ? kDvdLpcmHeaderBytes
                                                           : kDvdPrivateSoundHeaderBytes;
    if (packet.payloadSize < skip)
        return {};
    const unsigned char *data = packet.payload + skip;
    const std::size_t size = packet.payloadSize - skip;
    int frames = 0;
    const std::size_t first = firstFrameIn(packet, data, size, &frames);
    // An LPCM packet's layout is its header's (it has no frames of its own).
    if (m_frameTicks == 0 && m_kind == DvdSoundKind::Lpcm && packet.payloadSize >= kLayoutBytes)
        learnLayout(packet.payload);
    else if (m_frameTicks == 0 && frames > 0 && first + kLayoutBytes <= size)
        learnLayout(data + first);
    if (m_frameTicks == 0)
        return {};
    // How long the packet's bytes from byte from on play: the frames that start in it (AC-3, DTS,
    // MPEG audio), or its bytes at the stream's rate (LPCM, which has no frames).
    const auto ticksFrom = [&](std::size_t from) {
        return countsFrames() ? int64_t(frames) * m_frameTicks
                              : std::llround(double(size - from) * double(m_frameTicks) / double(m_frameBytes));
    };
    // A packet that dates no frame goes on from the sound before it.
    if (!packet.stamped || frames == 0) {
        if (m_end >= 0)
            m_end += ticksFrom(0);
        return {};
    }
    // The clock may wrap past its 33 bits in a gap: the stamp is taken on from where the sound
    // before it ended.
    const int64_t pts = m_end >= 0 ? dvdUnwrappedTicks(packet.pts, m_end) : packet.pts;
    // Silence can go in before the packet only where no frame before it runs on into it.
    const bool frameBoundary = first == 0;
    std::vector<unsigned char> packs;
    if (m_end >= 0)
        packs = silenceUntil(pts, frameBoundary);
    else if (m_ends && m_firstPicture >= 0) {
        // The first frame: silence from the first picture on.
        m_end = dvdUnwrappedTicks(m_firstPicture, pts);
        packs = silenceUntil(pts, frameBoundary);
    }
    if (m_firstFrame < 0)
        m_firstFrame = pts;
    m_end = pts + ticksFrom(first);
    return packs;
}

std::vector<unsigned char> DvdSoundGapFill::silenceUntil(int64_t ticks, bool frameBoundary)
{
    // Whole frames that end where the sound does again: one that ran into it would hold every
    // sound after it late by the overlap, in a reader that lays frames end to end. One that keeps
    // no times loses the hole before them as well: there the nearer of the two is taken.
    const int64_t gap = ticks - m_end;
    int64_t count = gap / m_frameTicks;
    // What leads up to the first frame is the reader's to place: it is told where that frame
    // belongs.
    if (m_nearest && countsFrames() && m_firstFrame >= 0)
        count = laidWholeFrames(ticks, frameBoundary);
    else if (m_nearest && count > 0)
        count = nearestWholeFrameCount(gap);
    return count > 0 ? silence(silenceStart(ticks, count), count) : std::vector<unsigned char>();
}

int64_t DvdSoundGapFill::nearestWholeFrameCount(int64_t ticks) const
{
    const int64_t whole = ticks / m_frameTicks;
    return 2 * (ticks - whole * m_frameTicks) > m_frameTicks ? whole + 1 : whole;
}

int64_t DvdSoundGapFill::silenceStart(int64_t ticks, int64_t count) const
{
    // Ending at ticks, or, where they run further into the sound before than that, dated from
    // just after that sound's last frame starts.
    return std::max(ticks - count * m_frameTicks, m_end - m_frameTicks + 1);
}

int64_t DvdSoundGapFill::laidWholeFrames(int64_t ticks, bool frameBoundary)
{
    const int64_t behind = m_laidBehind + ticks - m_end;
    int64_t count = behind > 0 ? nearestWholeFrameCount(behind) : 0;
    // A hole of less than a frame inside a frame that runs on into the packet waits for a packet
    // that starts one; each silent frame is dated before the sound after it.
    if (!frameBoundary && ticks - m_end < m_frameTicks)
        count = 0;
    while (count > 0 && silenceStart(ticks, count) + (count - 1) * m_frameTicks >= ticks)
        --count;
    m_laidBehind = behind - count * m_frameTicks;
    return count;
}

std::size_t DvdSoundGapFill::firstFrameIn(const DvdPacket &packet, const unsigned char *data, std::size_t size,
                                          int *frames)
{
    if (m_kind == DvdSoundKind::Mpeg)
        return firstMpegFrameIn(data, size, frames);
    // The pointer counts from its own last byte: AC-3's frame data starts there, LPCM's after
    // the three bytes of its format.
    *frames = packet.payload[1];
    const std::size_t pointer = std::size_t(packet.payload[2]) << 8 | packet.payload[3];
    const std::size_t before = m_kind == DvdSoundKind::Lpcm ? std::size_t(kDvdLpcmFirstSamplePointer) : 1;
    return pointer < before ? size : std::min(size, pointer - before);
}

std::size_t DvdSoundGapFill::firstMpegFrameIn(const unsigned char *data, std::size_t size, int *frames)
{
    *frames = 0;
    // A packet inside one frame starts none.
    if (m_mpegCarry >= 0 && std::size_t(m_mpegCarry) >= size) {
        m_mpegCarry -= long(size);
        return size;
    }
    // The frame the one before it ran up to, where its header bears that out; else the first
    // header the next one bears out.
    std::size_t first = size;
    if (m_mpegCarry >= 0) {
        const std::size_t at = std::size_t(m_mpegCarry);
        if (at + kMpegFrameHeaderBytes > size || mpegFrameHeader(data + at).bytes > 0)
            first = at;
    }
    if (first == size)
        first = confirmedMpegFrameAt(data, size);
    m_mpegCarry = -1;
    // The frames followed to the one that runs into the next packet (its header there may be
    // cut: it is as long as the one before it, or, the first in the packet, as the stream's).
    std::size_t bytes = 0;
    for (std::size_t at = first; at < size; at += bytes) {
        const std::size_t own = at + kMpegFrameHeaderBytes <= size ? mpegFrameHeader(data + at).bytes
            : bytes > 0                                         ? bytes
                                                                : m_frameBytes;
        if (own == 0)
            break;
        ++*frames;
        bytes = own;
        if (at + bytes >= size)
            m_mpegCarry = long(at + bytes - size);
    }
    // A frame starts here, whose length is not known yet.
    if (*frames == 0 && first < size)
        *frames = 1;
    return first;
}

void DvdSoundGapFill::learnLayout(const unsigned char *header)
{
    const SoundFrameHeader frame = m_kind == DvdSoundKind::Mpeg ? mpegFrameHeader(header)
        : m_kind == DvdSoundKind::Lpcm                          ? dvdLpcmSilenceFrame(header[kDvdLpcmFormatByte])
        : m_kind == DvdSoundKind::Dts                           ? dtsFrameHeader(header)
                                                                : ac3FrameHeader(header);
    if (frame.bytes == 0 || frame.rate <= 0)
        return;
    m_header.assign(header, header + kLayoutBytes);
    m_frameTicks = std::llround(frame.samples * kDvdTicksPerSecond / frame.rate);
    m_frameBytes = frame.bytes;
    keepStep();
}

bool DvdSoundGapFill::layoutKnown()
{
    if (m_frameTicks == 0 && !m_layoutAsked && m_layoutSource) {
        m_layoutAsked = true;
        const std::vector<unsigned char> header = m_layoutSource();
        if (header.size() >= kLayoutBytes)
            learnLayout(header.data());
    }
    return m_frameTicks > 0;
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
        // A private stream's packet says how many frames start in it and where the first does
        // (LPCM's pointer counts its format's three bytes, which each packet repeats).
        const bool lpcm = m_kind == DvdSoundKind::Lpcm;
        const std::vector<unsigned char> frame = m_kind == DvdSoundKind::Mpeg
            ? dvdStreamPacks(kDvdFirstMpegSoundStream + m_soundId, at, m_silent, [](bool) { return std::vector<unsigned char>(); })
            : dvdPrivateStreamPacks(at, m_silent, [this, lpcm](bool first) {
                  std::vector<unsigned char> head{static_cast<unsigned char>(m_soundId), static_cast<unsigned char>(first ? 1 : 0), 0,
                                                  static_cast<unsigned char>(first ? (lpcm ? kDvdLpcmFirstSamplePointer : 1) : 0)};
                  if (lpcm)
                      head.insert(head.end(), m_header.begin() + kDvdPrivateSoundHeaderBytes, m_header.begin() + kDvdLpcmHeaderBytes);
                  return head;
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

std::vector<unsigned char> dvdSilentLpcmFrame(const unsigned char *header, std::string *why)
{
    const SoundFrameHeader piece = dvdLpcmSilenceFrame(header[kDvdLpcmFormatByte]);
    if (piece.bytes == 0) {
        *why = "the stream's format is no LPCM";
        return {};
    }
    return std::vector<unsigned char>(piece.bytes, 0);
}
