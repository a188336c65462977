// The time stamps of a DVD pack moved onto the title's one clock: a stamp in its cell's span is
// moved; one far outside it (a scratched disc's flipped bit put a picture at 3 h 18 min of a 10 s
// title, and the reader then repeated one picture for hours) is taken out, the packet and the
// header's other fields left as they were.

#include "dvdtitle/DvdPackTimes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void appendStamp(Bytes &out, unsigned char prefix, int64_t value)
{
    out.push_back(static_cast<unsigned char>(prefix | ((value >> 29) & 0x0e) | 0x01));
    out.push_back(static_cast<unsigned char>(value >> 22));
    out.push_back(static_cast<unsigned char>(0x01 | ((value >> 14) & 0xfe)));
    out.push_back(static_cast<unsigned char>(value >> 7));
    out.push_back(static_cast<unsigned char>(0x01 | ((value << 1) & 0xfe)));
}

// The P-STD buffer field a DVD puts in the first packet of each stream of a unit: a PES
// extension after the stamps.
const Bytes kExtension{0x1e, 0x60, 0xe8};

// A pack of a video packet (PTS and DTS, or PTS alone, with the extension) and an AC-3 packet
// (sound 0x80, PTS), each with a payload of its own bytes.
Bytes packOf(int64_t videoPts, std::optional<int64_t> videoDts, int64_t soundPts)
{
    Bytes pack{0, 0, 1, 0xba, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x89, 0xc3, 0xf8};
    const auto addPacket = [&pack](unsigned char stream, const Bytes &header, const Bytes &payload) {
        const std::size_t length = header.size() + payload.size();
        pack.insert(pack.end(), {0, 0, 1, stream, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)});
        pack.insert(pack.end(), header.begin(), header.end());
        pack.insert(pack.end(), payload.begin(), payload.end());
    };
    Bytes video{0x81, static_cast<unsigned char>((videoDts ? 0xc0 : 0x80) | 0x01), 0};
    appendStamp(video, videoDts ? 0x30 : 0x20, videoPts);
    if (videoDts)
        appendStamp(video, 0x10, *videoDts);
    video.insert(video.end(), kExtension.begin(), kExtension.end());
    video[2] = static_cast<unsigned char>(video.size() - 3);
    addPacket(0xe0, video, Bytes(100, 0xaa));
    Bytes sound{0x81, 0x80, 5};
    appendStamp(sound, 0x20, soundPts);
    addPacket(0xbd, sound, Bytes{0x80, 0x01, 0x00, 0x01, 0x0b, 0x77, 0xbb});
    const std::size_t padding = kDvdPackBytes - pack.size() - 6;
    pack.insert(pack.end(), {0, 0, 1, 0xbe, static_cast<unsigned char>(padding >> 8), static_cast<unsigned char>(padding)});
    pack.insert(pack.end(), padding, 0xff);
    return pack;
}

struct Seen
{
    std::optional<int64_t> videoPts, soundPts;
    Bytes videoPayload, soundPayload;
    Bytes videoFieldsAfterStamps;   // what the header holds after its stamps
};

Seen seenIn(const Bytes &pack)
{
    Seen seen;
    forEachDvdPacket(pack.data(), [&seen](const DvdPacket &packet) {
        const Bytes payload(packet.payload, packet.payload + packet.payloadSize);
        if (packet.streamId == 0xe0) {
            seen.videoPts = packet.stamped ? std::optional<int64_t>(packet.pts) : std::nullopt;
            seen.videoPayload = payload;
        } else if (packet.streamId == 0xbd) {
            seen.soundPts = packet.stamped ? std::optional<int64_t>(packet.pts) : std::nullopt;
            seen.soundPayload = payload;
        }
    });
    // The video packet's header: its fields after the flags, less the stamps the flags announce.
    const unsigned char *header = pack.data() + 14 + 6;
    const unsigned stamps = (header[1] >> 6) == 3 ? 10 : (header[1] >> 6) == 2 ? 5 : 0;
    seen.videoFieldsAfterStamps.assign(header + 3 + stamps, header + 3 + stamps + kExtension.size());
    return seen;
}

constexpr int64_t kSecond = 90000;

struct Case
{
    const char *name;
    int64_t videoPts;
    std::optional<int64_t> videoDts;
    int64_t soundPts;
    int64_t ticks;
    bool videoKept, soundKept;
};

// The cell's span on the one clock: 100 s to 110 s.
constexpr int64_t kEarliest = 100 * kSecond, kLatest = 110 * kSecond;

const Case kCases[] = {
    {"in place, moved", 2 * kSecond, 2 * kSecond - 3600, 2 * kSecond + 100, 100 * kSecond, true, true},
    {"in place, not moved", 105 * kSecond, std::nullopt, 104 * kSecond, 0, true, true},
    {"a picture hours away", 11888 * kSecond, std::nullopt, 103 * kSecond, 0, false, true},
    {"a picture whose decoding time is damaged", 105 * kSecond, 3 * kSecond, 105 * kSecond, 0, false, true},
    {"a sound before the cell", 105 * kSecond, std::nullopt, 10 * kSecond, 0, true, false},
    // The 33-bit clock wraps between the two: moved, both lie in the cell on the turn after it.
    {"a picture before the clock's wrap, a sound after it", kDvdClockWrapTicks - 2 * kSecond, std::nullopt, 3 * kSecond,
     105 * kSecond, true, true},
};

} // namespace

TEST(DvdPackTimes, StampsInTheCellAreMovedAndDamagedOnesTakenOut)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Bytes pack = packOf(c.videoPts, c.videoDts, c.soundPts);
        const Seen before = seenIn(pack);
        placeDvdPackTimes(pack.data(), c.ticks, kEarliest, kLatest);
        const Seen after = seenIn(pack);
        ASSERT_EQ(pack.size(), std::size_t(kDvdPackBytes));
        const auto moved = [&c](int64_t pts) { return std::optional<int64_t>((pts + c.ticks) % kDvdClockWrapTicks); };
        EXPECT_EQ(after.videoPts, c.videoKept ? moved(c.videoPts) : std::nullopt);
        EXPECT_EQ(after.soundPts, c.soundKept ? moved(c.soundPts) : std::nullopt);
        // The packets' data, the sound's stream id first, and the header's other fields stay.
        EXPECT_EQ(after.videoPayload, before.videoPayload);
        EXPECT_EQ(after.soundPayload, before.soundPayload);
        EXPECT_EQ(after.videoFieldsAfterStamps, kExtension);
    }
}
