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

// A pack of one packet of PES stream streamId (0xe0 video, 0xbd private stream 1) holding payload,
// stamped with pts when given.
inline Bytes packOf(unsigned char streamId, const Bytes &payload, std::optional<int64_t> pts)
{
    Bytes pack{0, 0, 1, 0xba, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x89, 0xc3, 0xf8};
    Bytes header{0x81, static_cast<unsigned char>(pts ? 0x80 : 0x00), static_cast<unsigned char>(pts ? 5 : 0)};
    if (pts)
        appendStamp(header, *pts);
    const std::size_t length = header.size() + payload.size();
    pack.insert(pack.end(), {0, 0, 1, streamId, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)});
    pack.insert(pack.end(), header.begin(), header.end());
    pack.insert(pack.end(), payload.begin(), payload.end());
    const std::size_t padding = kDvdPackBytes - pack.size() - 6;
    pack.insert(pack.end(), {0, 0, 1, 0xbe, static_cast<unsigned char>(padding >> 8), static_cast<unsigned char>(padding)});
    pack.insert(pack.end(), padding, 0xff);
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
