#include "DvdSubPictureCarry.h"

#include "DvdPackTimes.h"

#include "enginekit/DvdStreamIds.h"

#include <cstring>

namespace {

// A sub-picture display control sequence counts its delay in units of 1024 ticks.
constexpr int64_t kDelayTicks = 1024;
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
    return dvdPrivateStreamPacks(pts, unit, [stream](bool) {
        return std::vector<unsigned char>{static_cast<unsigned char>(dvdSubPictureSubstream(stream))};
    });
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
