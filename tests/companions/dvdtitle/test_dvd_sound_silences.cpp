// Where a copy's sound falls silent, found as its packs go by: a stretch of a second or more
// without sound of one stream is named, from where the sound it carried so far ends (the last
// stamp and as long as the data after it plays, in AC-3, MPEG audio and LPCM, whether the packets
// that carried it were stamped or not) to its next stamp; a shorter one and the time before a
// stream's first packet are not. While a stream's rate is not known (no frame header read), a
// stretch with a packet of the stream that carries no time stamp inside it is not named either.
// Each stream goes by its own packets, on its own clock taken on past the 33-bit wrap. Nothing is
// read past a pack's end: each pack is seen where an unreadable page follows its last byte.

#include "DvdPackMaking.h"

#include "dvdtitle/DvdSoundSilences.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using dvdpacks::Bytes;

constexpr int64_t kSecond = 90000;
constexpr int64_t kWrap = int64_t(1) << 33;

// A packet of sound id (AC-3 0x80.., DTS 0x88.., LPCM 0xA0.. in private stream 1; MPEG audio n
// in stream 0xC0 + n) at pts, or unstamped; a picture packet for id -1. With frames, it carries
// that many whole frames of the kind, each starting with its header, so that the stream's rate is
// told: AC-3 of 64 kb/s (256 bytes, 32 ms a frame), DTS of 768 kb/s at 48 kHz (1024 bytes of 512
// samples, 10.7 ms), MPEG audio layer II of 192 kb/s at 48 kHz (576 bytes, 24 ms), 16-bit stereo
// LPCM at 48 kHz (a "frame" here: 10 ms, 1920 bytes); without, bytes no rate can be told from.
// With shortBytes, a private stream 1 packet holds only that many bytes of its header and ends
// its pack (a damaged disc's).
struct Packet
{
    int id;
    std::optional<int64_t> pts;
    int frames = 0;
    std::size_t shortBytes = 0;
};

constexpr int64_t kAc3Frame = 2880, kDtsFrame = 960, kMpegFrame = 2160, kLpcmFrame = 900;

// A DTS core frame as ffmpeg's encoder writes one at 768 kb/s: 16 blocks of 32 samples at 48 kHz,
// stereo, 1024 bytes; then fill.
Bytes dtsFrameOf(unsigned char fill)
{
    Bytes frame(1024, fill);
    const Bytes header{0x7f, 0xfe, 0x80, 0x01, 0xfc, 0x3c, 0x3f, 0xf0, 0xb5, 0xe0};
    std::copy(header.begin(), header.end(), frame.begin());
    return frame;
}

Bytes mpegFrames(int count)
{
    Bytes frames;
    for (int i = 0; i < count; ++i) {
        Bytes frame(576, 0x55);
        frame[0] = 0xff, frame[1] = 0xfd, frame[2] = 0xa4, frame[3] = 0x00;
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

Bytes packOf(const Packet &packet)
{
    if (packet.id < 0)
        return dvdpacks::packOf(0xe0, Bytes(100, 0), packet.pts);
    if (packet.id < 8)
        return dvdpacks::packOf(static_cast<unsigned char>(0xc0 + packet.id),
                                packet.frames > 0 ? mpegFrames(packet.frames) : Bytes(100, 0), packet.pts);
    const bool lpcm = packet.id >= 0xa0, dts = packet.id >= 0x88 && packet.id < 0x90;
    // The substream, the frames that start here, where the first does (AC-3: from 1 after these
    // bytes; LPCM: its first sample, counted from the pointer's first byte); LPCM's frame number,
    // format (16 bits, 48 kHz, two channels) and dynamic range.
    Bytes payload{static_cast<unsigned char>(packet.id), static_cast<unsigned char>(packet.frames > 0 ? packet.frames : 1), 0x00,
                  static_cast<unsigned char>(lpcm ? 4 : 1)};
    if (lpcm)
        payload.insert(payload.end(), {0x00, 0x01, 0x80});
    if (packet.shortBytes > 0) {
        payload.resize(packet.shortBytes);
        return dvdpacks::packEndingWith(0xbd, payload, packet.pts);
    }
    if (packet.frames == 0)
        payload.resize(200, 0);
    for (int i = 0; i < packet.frames; ++i) {
        const Bytes frame = lpcm ? Bytes(1920, 0x11) : dts ? dtsFrameOf(0x33) : dvdpacks::ac3FrameOf(0x22);
        payload.insert(payload.end(), frame.begin(), frame.end());
    }
    return dvdpacks::packOf(0xbd, payload, packet.pts);
}

// A pack's 2048 bytes placed so that the page after its last byte cannot be read: a read past the
// pack's end faults, as it would go into whatever the copy holds after the pack.
class PackBeforeAGuardPage
{
public:
    PackBeforeAGuardPage()
        : m_page(std::size_t(sysconf(_SC_PAGESIZE)))
        , m_size((kDvdPackBytes + m_page - 1) / m_page * m_page + m_page)
    {
        void *mapped = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        m_base = static_cast<unsigned char *>(mapped);
        if (mprotect(m_base + m_size - m_page, m_page, PROT_NONE) != 0) {
            munmap(m_base, m_size);
            m_base = nullptr;
        }
    }
    ~PackBeforeAGuardPage()
    {
        if (m_base)
            munmap(m_base, m_size);
    }
    PackBeforeAGuardPage(const PackBeforeAGuardPage &) = delete;
    PackBeforeAGuardPage &operator=(const PackBeforeAGuardPage &) = delete;

    bool made() const { return m_base != nullptr; }
    // The pack, copied to end where the unreadable page starts.
    const unsigned char *holding(const Bytes &pack)
    {
        unsigned char *at = m_base + m_size - m_page - pack.size();
        std::memcpy(at, pack.data(), pack.size());
        return at;
    }

private:
    std::size_t m_page;
    std::size_t m_size;
    unsigned char *m_base = nullptr;
};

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
    {"a second to the tick",
     {{0xa0, 0, 1}, {0xa0, kLpcmFrame + kSecond, 1}, {0xa0, 2 * kLpcmFrame + 2 * kSecond - 1, 1}},
     {{0xa0, kLpcmFrame, kLpcmFrame + kSecond}}},
    {"before the first packet", {{-1, 0}, {0x80, 6 * kSecond}, {0x80, 6 * kSecond + 100}}, {}},
    {"a packet without a stamp inside", {{0x80, 0}, {0x80, std::nullopt}, {0x80, 4 * kSecond}, {0x80, 6 * kSecond}},
     {{0x80, 4 * kSecond, 6 * kSecond}}},
    {"a stamp behind the latest", {{0x80, 0}, {0x80, kSecond / 2}, {0x80, kSecond / 4}, {0x80, 14 * kSecond / 10}}, {}},
    {"each stream by its own packets",
     {{0x80, 0}, {1, 0}, {1, kSecond / 2}, {1, 2 * kSecond}, {0x80, 2 * kSecond}, {0x89, 2 * kSecond}},
     {{1, kSecond / 2, 2 * kSecond}, {0x80, 0, 2 * kSecond}}},
    {"a sub-picture is no sound", {{0x80, 0}, {0x20, kSecond}, {0x80, 3 * kSecond}}, {{0x80, 0, 3 * kSecond}}},
    // The last packets before a cell without sound carry no stamp, as a disc's often do: the
    // silence starts where the frames they carry end.
    {"AC-3 ending in unstamped packets",
     {{0x80, kSecond, 4}, {0x80, std::nullopt, 4}, {0x80, std::nullopt, 2}, {-1, 3 * kSecond}, {0x80, 7 * kSecond, 4}},
     {{0x80, kSecond + 10 * kAc3Frame, 7 * kSecond}}},
    {"MPEG audio ending in an unstamped packet", {{2, 0, 3}, {2, std::nullopt, 3}, {2, 6 * kSecond, 3}},
     {{2, 6 * kMpegFrame, 6 * kSecond}}},
    {"LPCM ending in an unstamped packet", {{0xa0, 0, 1}, {0xa0, std::nullopt, 1}, {0xa0, 6 * kSecond, 1}},
     {{0xa0, 2 * kLpcmFrame, 6 * kSecond}}},
    // DTS tells its rate by its frame's samples (blocks of 32), rate and size; a frame fills more
    // than half a packet, so that each packet carries one.
    {"DTS ending in unstamped packets",
     {{0x88, kSecond, 1}, {0x88, std::nullopt, 1}, {0x88, std::nullopt, 1}, {-1, 3 * kSecond}, {0x88, 7 * kSecond, 1}},
     {{0x88, kSecond + 3 * kDtsFrame, 7 * kSecond}}},
    // A stamped LPCM packet that holds three bytes of its header and ends its pack (a damaged
    // disc's) carries no sound and tells no format: the stream's rate comes from the next packet,
    // whose sound the silence starts after.
    {"a stamped LPCM packet cut short at the pack's end",
     {{0xa0, 0, 0, 3}, {0xa0, std::nullopt, 1}, {0xa0, 3 * kSecond, 1}}, {{0xa0, kLpcmFrame, 3 * kSecond}}},
    // Sound carried by unstamped packets up to the next stamp is no silence, however long the
    // stamps lie apart.
    {"unstamped sound up to the next stamp",
     {{0xa0, 0, 1}, {0xa0, std::nullopt, 1}, {0xa0, std::nullopt, 1}, {0xa0, 3 * kLpcmFrame, 1}}, {}},
    {"sound that goes on over the clock's wrap",
     {{0x80, kWrap - kAc3Frame, 1}, {0x80, 0, 1}, {0x80, std::nullopt, 1}, {0x80, 2 * kAc3Frame, 1}}, {}},
    {"silence after the clock wraps",
     {{0x80, kWrap - 4 * kAc3Frame, 4}, {0x80, 0, 4}, {0x80, 3 * kSecond, 4}, {0x80, std::nullopt, 4}, {0x80, 8 * kSecond, 4}},
     {{0x80, kWrap + 4 * kAc3Frame, kWrap + 3 * kSecond}, {0x80, kWrap + 3 * kSecond + 8 * kAc3Frame, kWrap + 8 * kSecond}}},
    {"silence over the clock's wrap", {{0x80, kWrap - kSecond, 4}, {0x80, std::nullopt, 4}, {0x80, 2 * kSecond, 4}},
     {{0x80, kWrap - kSecond + 8 * kAc3Frame, kWrap + 2 * kSecond}}},
};

class DvdSoundSilencesTest : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(DvdSoundSilencesTest, NamesAStretchOfASecondOrMoreBetweenTwoPacketsOfAStream)
{
    const Case &c = GetParam();
    PackBeforeAGuardPage place;
    ASSERT_TRUE(place.made());
    DvdSoundSilences silences;
    for (const Packet &packet : c.packets)
        silences.see(place.holding(packOf(packet)));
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
