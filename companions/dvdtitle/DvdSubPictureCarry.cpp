#include "DvdSubPictureCarry.h"

#include "DvdPackTimes.h"

#include "enginekit/DvdStreamIds.h"

#include <cstring>

namespace {

// A sub-picture display control sequence counts its delay in units of 1024 ticks.
constexpr int64_t kDelayTicks = 1024;
// The pack header (a clock reference of 0: readers of a copy go by the packets' own time stamps,
// the DVD's multiplex rate, no stuffing) and what a packet with a time stamp adds before the unit.
constexpr unsigned kPackHeaderBytes = 14;
constexpr unsigned kPaddingHeaderBytes = 6;
constexpr unsigned kStampedPesHeaderBytes = 6 + 3 + 5 + 1;
constexpr unsigned kUnitBytesPerPack = kDvdPackBytes - kPackHeaderBytes - kStampedPesHeaderBytes - kPaddingHeaderBytes;

unsigned word(const std::vector<unsigned char> &unit, std::size_t at)
{
    return at + 1 < unit.size() ? (unsigned(unit[at]) << 8) | unit[at + 1] : 0;
}

// Bytes each command of a display control sequence takes after its code; -1 for the end or one
// not known.
int commandArguments(const std::vector<unsigned char> &unit, std::size_t at)
{
    switch (unit[at]) {
    case 0x00: case 0x01: case 0x02: return 0;
    case 0x03: case 0x04: return 2;
    case 0x05: return 6;
    case 0x06: return 4;
    case 0x07: return int(word(unit, at + 1));
    default: return -1;
    }
}

// When a delay of units takes effect, as a decoder reads it: to the millisecond below.
int64_t effectTicks(int64_t units)
{
    return units * kDelayTicks / 90 * 90;
}

// The delay that moves a change of the screen due units after the unit's time to shift ticks
// sooner. The nearest whole unit at or after its new time may fall a picture later (a line that
// left the screen before the picture of 9.00 s in the whole title stayed on it in a trim): the
// change stays on the picture it falls on, the first one at or after its time as a decoder reads
// it.
int64_t movedDelay(int64_t units, int64_t shift, int64_t pictureTicks)
{
    const int64_t left = units * kDelayTicks - shift;
    if (left <= 0)
        return 0;
    int64_t moved = (left + kDelayTicks - 1) / kDelayTicks;
    const int64_t due = effectTicks(units) - shift;
    if (pictureTicks <= 0 || due <= 0)
        return moved;
    // The last picture before the change.
    const int64_t before = (due + pictureTicks - 1) / pictureTicks * pictureTicks - pictureTicks;
    while (moved > 0 && effectTicks(moved) > before + pictureTicks)
        --moved;
    while (effectTicks(moved) <= before)
        ++moved;
    return moved;
}

} // namespace

std::vector<unsigned char> dvdSubPicturePacks(int stream, int64_t pts, const std::vector<unsigned char> &unit)
{
    std::vector<unsigned char> packs;
    std::size_t sent = 0;
    do {
        const std::size_t start = packs.size();
        packs.resize(start + kDvdPackBytes, 0);
        unsigned char *p = packs.data() + start;
        const unsigned char header[] = {0, 0, 1, 0xBA, 0x44, 0, 0x04, 0, 0x04, 0x01, 0x01, 0x89, 0xC3, 0xF8};
        std::memcpy(p, header, sizeof header);
        unsigned at = sizeof header;
        const bool stamped = sent == 0;
        const std::size_t chunk = std::min<std::size_t>(unit.size() - sent, kUnitBytesPerPack);
        const unsigned pesLength = 3 + (stamped ? 5 : 0) + 1 + unsigned(chunk);
        const unsigned char pes[] = {0, 0, 1, static_cast<unsigned char>(kDvdPrivateStream1), static_cast<unsigned char>(pesLength >> 8),
                                     static_cast<unsigned char>(pesLength & 0xff), 0x81,
                                     static_cast<unsigned char>(stamped ? 0x80 : 0x00),
                                     static_cast<unsigned char>(stamped ? 5 : 0)};
        std::memcpy(p + at, pes, sizeof pes);
        at += sizeof pes;
        if (stamped) {
            const int64_t value = pts & ((int64_t(1) << 33) - 1);
            const unsigned char stamp[] = {static_cast<unsigned char>(0x21 | ((value >> 29) & 0x0e)),
                                           static_cast<unsigned char>((value >> 22) & 0xff),
                                           static_cast<unsigned char>(((value >> 14) & 0xfe) | 0x01),
                                           static_cast<unsigned char>((value >> 7) & 0xff),
                                           static_cast<unsigned char>(((value << 1) & 0xfe) | 0x01)};
            std::memcpy(p + at, stamp, sizeof stamp);
            at += sizeof stamp;
        }
        p[at++] = static_cast<unsigned char>(dvdSubPictureSubstream(stream));
        if (chunk > 0)
            std::memcpy(p + at, unit.data() + sent, chunk);
        at += unsigned(chunk);
        sent += chunk;
        // The rest of the pack is a padding packet.
        const unsigned rest = kDvdPackBytes - at - kPaddingHeaderBytes;
        const unsigned char padding[] = {0, 0, 1, static_cast<unsigned char>(kDvdPaddingStream), static_cast<unsigned char>(rest >> 8),
                                         static_cast<unsigned char>(rest & 0xff)};
        std::memcpy(p + at, padding, sizeof padding);
        std::memset(p + at + kPaddingHeaderBytes, 0xFF, rest);
    } while (sent < unit.size());
    return packs;
}

std::vector<unsigned char> dvdSubPictureFrom(const std::vector<unsigned char> &unit, int64_t ticks,
                                             int64_t pictureTicks)
{
    std::vector<unsigned char> moved = unit;
    std::size_t sequence = word(unit, 2);
    // A unit holds a few sequences; a chain that loops or leaves the unit is not followed further.
    for (int count = 0; count < 64 && sequence + 4 <= unit.size(); ++count) {
        const int64_t delay = int64_t(word(unit, sequence)) * kDelayTicks;
        const std::size_t next = word(unit, sequence + 2);
        bool stops = false;
        for (std::size_t at = sequence + 4; at < unit.size();) {
            const int arguments = commandArguments(unit, at);
            if (arguments < 0)
                break;
            stops = stops || unit[at] == 0x02;
            at += 1 + std::size_t(arguments);
        }
        if (stops && delay <= ticks)
            return {};
        const int64_t left = movedDelay(int64_t(word(unit, sequence)), ticks, pictureTicks);
        moved[sequence] = static_cast<unsigned char>(left >> 8);
        moved[sequence + 1] = static_cast<unsigned char>(left & 0xff);
        if (next == sequence)
            break;
        sequence = next;
    }
    return moved;
}

std::vector<unsigned char> DvdSubPictureCarry::before(const unsigned char *pack)
{
    if (m_done || !isDvdPack(pack))
        return {};
    bool spanStarts = false;
    forEachDvdPacket(pack, [&](const DvdPacket &packet) {
        if (isDvdPictureStream(packet.streamId) && packet.stamped && packet.pts >= m_at)
            spanStarts = true;
        if (spanStarts || packet.streamId != kDvdPrivateStream1 || packet.substream != m_substream || packet.payloadSize < 1)
            return;
        if (packet.stamped) {
            m_unit.clear();
            m_unitPts = packet.pts;
        }
        if (m_unitPts < 0)
            return;
        m_unit.insert(m_unit.end(), packet.payload + 1, packet.payload + packet.payloadSize);
        const std::size_t size = word(m_unit, 0);
        if (size > 0 && m_unit.size() >= size) {
            if (m_unitPts < m_at) {
                m_shown.assign(m_unit.begin(), m_unit.begin() + std::ptrdiff_t(size));
                m_shownPts = m_unitPts;
            }
            m_unit.clear();
            m_unitPts = -1;
        }
    });
    if (!spanStarts)
        return {};
    m_done = true;
    if (m_shown.empty())
        return {};
    const std::vector<unsigned char> unit = dvdSubPictureFrom(m_shown, m_at - m_shownPts, m_pictureTicks);
    return unit.empty() ? std::vector<unsigned char>{} : dvdSubPicturePacks(m_substream - kDvdFirstSubPicture, m_at, unit);
}
