#pragma once

// Packs of a DVD's program stream made for the tests of its readers: one PES packet each, stamped
// or not, the rest of the 2048 bytes a padding packet, as a DVD pack's is.

#include "dvdtitle/DvdPackTimes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace dvdpacks {

using Bytes = std::vector<unsigned char>;

// A presentation time stamp alone, as a PES header holds it.
inline void appendStamp(Bytes &out, int64_t pts)
{
    out.push_back(static_cast<unsigned char>(0x21 | ((pts >> 29) & 0x0e)));
    out.push_back(static_cast<unsigned char>(pts >> 22));
    out.push_back(static_cast<unsigned char>(0x01 | ((pts >> 14) & 0xfe)));
    out.push_back(static_cast<unsigned char>(pts >> 7));
    out.push_back(static_cast<unsigned char>(0x01 | ((pts << 1) & 0xfe)));
}

// A PES packet of stream streamId holding payload, stamped with pts when given.
inline Bytes pesPacketOf(unsigned char streamId, const Bytes &payload, std::optional<int64_t> pts)
{
    Bytes header{0x81, static_cast<unsigned char>(pts ? 0x80 : 0x00), static_cast<unsigned char>(pts ? 5 : 0)};
    if (pts)
        appendStamp(header, *pts);
    const std::size_t length = header.size() + payload.size();
    Bytes packet{0, 0, 1, streamId, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    packet.insert(packet.end(), header.begin(), header.end());
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}

// A pack's header, with a clock reference of 0.
inline Bytes packHeader()
{
    return {0, 0, 1, 0xba, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x89, 0xc3, 0xf8};
}

// A padding packet that fills a pack holding used bytes up to its 2048.
inline Bytes paddingAfter(std::size_t used)
{
    const std::size_t padding = kDvdPackBytes - used - 6;
    Bytes packet{0, 0, 1, 0xbe, static_cast<unsigned char>(padding >> 8), static_cast<unsigned char>(padding)};
    packet.insert(packet.end(), padding, 0xff);
    return packet;
}

// A pack of one packet of PES stream streamId (0xe0 video, 0xbd private stream 1) holding payload,
// stamped with pts when given.
inline Bytes packOf(unsigned char streamId, const Bytes &payload, std::optional<int64_t> pts)
{
    Bytes pack = packHeader();
    const Bytes packet = pesPacketOf(streamId, payload, pts);
    pack.insert(pack.end(), packet.begin(), packet.end());
    const Bytes padding = paddingAfter(pack.size());
    pack.insert(pack.end(), padding.begin(), padding.end());
    return pack;
}

// The same with the packet last, its final byte the pack's: padding first.
inline Bytes packEndingWith(unsigned char streamId, const Bytes &payload, std::optional<int64_t> pts)
{
    Bytes pack = packHeader();
    const Bytes packet = pesPacketOf(streamId, payload, pts);
    const Bytes padding = paddingAfter(pack.size() + packet.size());
    pack.insert(pack.end(), padding.begin(), padding.end());
    pack.insert(pack.end(), packet.begin(), packet.end());
    return pack;
}

// An AC-3 frame of 48 kHz, 64 kb/s, 3/2 with LFE (1536 samples in 256 bytes): its header, and
// then fill.
constexpr std::size_t kAc3FrameBytes = 256;
inline Bytes ac3FrameOf(unsigned char fill)
{
    Bytes frame(kAc3FrameBytes, fill);
    const Bytes header{0x0b, 0x77, 0x00, 0x00, 0x08, 0x40, 0xe1, 0x00};
    std::copy(header.begin(), header.end(), frame.begin());
    return frame;
}

} // namespace dvdpacks
