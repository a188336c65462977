// The sub-picture on screen where a trim starts, put again there by the title's copy: its display
// times counted from the trim's start, none when it has gone by then, and its packs read back as
// the unit they carry, dated where it is put.

#include "dvdtitle/DvdPackTimes.h"
#include "dvdtitle/DvdSubPictureCarry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int64_t kPal = 3600, kNtsc = 3003;   // a picture's time, 90 kHz

// A unit of filler data of size bytes in all whose two sequences show it after start units of 1024
// ticks and stop showing it after stop units, as spumux writes one line.
Bytes unitOf(std::size_t size, unsigned start, unsigned stop)
{
    Bytes unit(size, 0x11);
    const std::size_t first = size - 16, second = first + 6;
    unit[0] = static_cast<unsigned char>(size >> 8);
    unit[1] = static_cast<unsigned char>(size & 0xff);
    unit[2] = static_cast<unsigned char>(first >> 8);
    unit[3] = static_cast<unsigned char>(first & 0xff);
    const unsigned char showing[] = {static_cast<unsigned char>(start >> 8), static_cast<unsigned char>(start & 0xff),
                                     static_cast<unsigned char>(second >> 8), static_cast<unsigned char>(second & 0xff),
                                     0x01, 0xFF};
    const unsigned char stopping[] = {static_cast<unsigned char>(stop >> 8), static_cast<unsigned char>(stop & 0xff),
                                      static_cast<unsigned char>(second >> 8), static_cast<unsigned char>(second & 0xff),
                                      0x02, 0xFF};
    std::copy(std::begin(showing), std::end(showing), unit.begin() + std::ptrdiff_t(first));
    std::copy(std::begin(stopping), std::end(stopping), unit.begin() + std::ptrdiff_t(second));
    return unit;
}

unsigned delayAt(const Bytes &unit, std::size_t at)
{
    return (unsigned(unit[at]) << 8) | unit[at + 1];
}

struct FromCase
{
    unsigned start, stop;   // the unit's own delays
    int64_t ticks;          // how far after the unit's time it is put again
    int64_t picture;        // the pictures' pace from there, 0: not known
    bool kept;
    unsigned movedStart, movedStop;
};

class DvdSubPictureFrom : public ::testing::TestWithParam<FromCase>
{
};

} // namespace

TEST_P(DvdSubPictureFrom, CountsItsDisplayFromWhereItIsPutAgain)
{
    const FromCase &c = GetParam();
    const Bytes unit = unitOf(64, c.start, c.stop);
    const Bytes moved = dvdSubPictureFrom(unit, c.ticks, c.picture);
    ASSERT_EQ(!moved.empty(), c.kept);
    if (!c.kept)
        return;
    ASSERT_EQ(moved.size(), unit.size());
    EXPECT_EQ(delayAt(moved, 64 - 16), c.movedStart);
    EXPECT_EQ(delayAt(moved, 64 - 10), c.movedStop);
}

// Shown 6.997 s (615 units) from its time, which a decoder reads as ending 3 ms before the PAL
// picture of 7 s: put again a second later it stops 527 units on, before that picture too (528
// units end 7 ms after it, which would show the line on it); put again 30 NTSC pictures later,
// 527 units again (528 end 1 ms after the NTSC picture that follows its end). Without the
// pictures' pace it stops at the nearest unit after its time. A change whose unit stays on its
// picture keeps it (1001 ms of 88 units, 45 units half a second sooner); put again when or after
// it stops, it is not put.
INSTANTIATE_TEST_SUITE_P(Table, DvdSubPictureFrom,
                         ::testing::Values(FromCase{0, 615, 90000, kPal, true, 0, 527},
                                           FromCase{0, 615, 90090, kNtsc, true, 0, 527},
                                           FromCase{0, 615, 90000, 0, true, 0, 528},
                                           FromCase{0, 615, 0, kPal, true, 0, 615},
                                           FromCase{88, 615, 45000, kPal, true, 45, 572},
                                           FromCase{0, 615, 615 * 1024, kPal, false, 0, 0},
                                           FromCase{0, 615, 700 * 1024, 0, false, 0, 0}));

// A unit longer than a pack goes in packs of their own: the first dated, the unit whole in them.
TEST(DvdSubPicturePacks, CarryTheUnitWholeDatedInItsFirstPacket)
{
    const Bytes unit = unitOf(3000, 0, 100);
    const Bytes packs = dvdSubPicturePacks(3, 318600, unit);
    ASSERT_EQ(packs.size(), 2u * kDvdPackBytes);
    Bytes carried;
    std::vector<int64_t> stamps;
    for (std::size_t at = 0; at < packs.size(); at += kDvdPackBytes) {
        ASSERT_TRUE(isDvdPack(packs.data() + at));
        forEachDvdPacket(packs.data() + at, [&](const DvdPacket &packet) {
            if (packet.streamId != 0xBD)
                return;
            EXPECT_EQ(packet.substream, 0x23);
            stamps.push_back(packet.stamped ? packet.pts : -1);
            carried.insert(carried.end(), packet.payload + 1, packet.payload + packet.payloadSize);
        });
    }
    EXPECT_EQ(stamps, (std::vector<int64_t>{318600, -1}));
    EXPECT_EQ(carried, unit);
}
