// Where a copy's sound falls silent, found as its packs go by: a stretch of a second or more
// between two stamped packets of one stream is named, from the one before to the one after; a
// shorter one, the time before a stream's first packet, and a stretch with a packet of the stream
// that carries no time stamp inside it are not. Each stream goes by its own packets.

#include "DvdPackMaking.h"

#include "dvdtitle/DvdSoundSilences.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using dvdpacks::Bytes;

constexpr int64_t kSecond = 90000;

// A packet of sound id (AC-3 0x80.., LPCM 0xA0.. in private stream 1; MPEG audio n in stream
// 0xC0 + n) at pts, or unstamped; a picture packet for id -1.
struct Packet
{
    int id;
    std::optional<int64_t> pts;
};

Bytes packOf(const Packet &packet)
{
    if (packet.id < 0)
        return dvdpacks::packOf(0xe0, Bytes(100, 0), packet.pts);
    if (packet.id < 8)
        return dvdpacks::packOf(static_cast<unsigned char>(0xc0 + packet.id), Bytes(100, 0), packet.pts);
    Bytes payload{static_cast<unsigned char>(packet.id), 0x01, 0x00, 0x01};
    payload.resize(200, 0);
    return dvdpacks::packOf(0xbd, payload, packet.pts);
}

struct Case
{
    const char *what;
    std::vector<Packet> packets;
    std::vector<std::tuple<int, int64_t, int64_t>> silences;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.what;
}

const Case kCases[] = {
    {"sound that goes on", {{0x80, 0}, {0x80, kSecond / 2}, {0x80, kSecond}, {0x80, 3 * kSecond / 2}}, {}},
    {"a cell without sound", {{0x80, 9 * kSecond / 2}, {0x80, 5 * kSecond}, {-1, 8 * kSecond}, {0x80, 11 * kSecond}},
     {{0x80, 5 * kSecond, 11 * kSecond}}},
    {"a second to the tick", {{0xa0, 0}, {0xa0, kSecond}, {0xa0, 2 * kSecond - 1}}, {{0xa0, 0, kSecond}}},
    {"before the first packet", {{-1, 0}, {0x80, 6 * kSecond}, {0x80, 6 * kSecond + 100}}, {}},
    {"a packet without a stamp inside", {{0x80, 0}, {0x80, std::nullopt}, {0x80, 4 * kSecond}, {0x80, 6 * kSecond}},
     {{0x80, 4 * kSecond, 6 * kSecond}}},
    {"a stamp behind the latest", {{0x80, 0}, {0x80, kSecond / 2}, {0x80, kSecond / 4}, {0x80, 14 * kSecond / 10}}, {}},
    {"each stream by its own packets",
     {{0x80, 0}, {1, 0}, {1, kSecond / 2}, {1, 2 * kSecond}, {0x80, 2 * kSecond}, {0x89, 2 * kSecond}},
     {{1, kSecond / 2, 2 * kSecond}, {0x80, 0, 2 * kSecond}}},
    {"a sub-picture is no sound", {{0x80, 0}, {0x20, kSecond}, {0x80, 3 * kSecond}}, {{0x80, 0, 3 * kSecond}}},
};

class DvdSoundSilencesTest : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(DvdSoundSilencesTest, NamesAStretchOfASecondOrMoreBetweenTwoPacketsOfAStream)
{
    const Case &c = GetParam();
    DvdSoundSilences silences;
    for (const Packet &packet : c.packets)
        silences.see(packOf(packet).data());
    std::vector<std::tuple<int, int64_t, int64_t>> found;
    for (const DvdSoundSilences::Silence &silence : silences.found())
        found.emplace_back(silence.soundId, silence.from, silence.to);
    EXPECT_EQ(found, c.silences);
}

INSTANTIATE_TEST_SUITE_P(Packets, DvdSoundSilencesTest, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string name;
    for (const char *c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});
