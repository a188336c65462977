// A title's sub-picture units moved ahead of the pictures shown at or after their time, so that
// an engine that draws them as it reads has read each unit before the first picture it shows on:
// the rest of a unit follows its first pack, packs of other streams keep their order, and a unit
// goes no further back than the packs held.

#include "dvdtitle/DvdPackTimes.h"
#include "dvdtitle/DvdSubPictureAhead.h"
#include "dvdtitle/DvdSubPictureCarry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int64_t kPicture = 3600;   // a PAL picture, 90 kHz

// A pack of one video packet, stamped with pts, or not stamped (pts < 0).
Bytes picturePack(int64_t pts)
{
    Bytes pack{0, 0, 1, 0xba, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x89, 0xc3, 0xf8};
    const std::size_t length = kDvdPackBytes - pack.size() - 6;
    pack.insert(pack.end(), {0, 0, 1, 0xe0, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)});
    if (pts >= 0) {
        pack.insert(pack.end(), {0x81, 0x80, 5});
        pack.push_back(static_cast<unsigned char>(0x21 | ((pts >> 29) & 0x0e)));
        pack.push_back(static_cast<unsigned char>(pts >> 22));
        pack.push_back(static_cast<unsigned char>(0x01 | ((pts >> 14) & 0xfe)));
        pack.push_back(static_cast<unsigned char>(pts >> 7));
        pack.push_back(static_cast<unsigned char>(0x01 | ((pts << 1) & 0xfe)));
    } else {
        pack.insert(pack.end(), {0x81, 0x00, 0});
    }
    pack.resize(kDvdPackBytes, 0xaa);
    return pack;
}

// A unit of sub-picture stream (0-31) dated pts, in as many packs as its size takes.
Bytes unitPacks(int stream, int64_t pts, std::size_t size)
{
    Bytes unit(size, 0x11);
    unit[0] = static_cast<unsigned char>(size >> 8);
    unit[1] = static_cast<unsigned char>(size & 0xff);
    return dvdSubPicturePacks(stream, pts, unit);
}

// Each pack named as it reads: "P<picture>" for a stamped picture, "p" for one not stamped,
// "S<stream>" for the first pack of a sub-picture unit, "s<stream>" for the rest of one.
std::string named(const Bytes &packs)
{
    std::string names;
    for (std::size_t at = 0; at + kDvdPackBytes <= packs.size(); at += kDvdPackBytes) {
        forEachDvdPacket(packs.data() + at, [&names](const DvdPacket &packet) {
            if (packet.streamId == 0xe0)
                names += packet.stamped ? "P" + std::to_string(packet.pts / kPicture) + " " : "p ";
            else if (packet.streamId == 0xbd)
                names += (packet.stamped ? "S" : "s") + std::to_string(packet.substream - 0x20) + " ";
        });
    }
    return names;
}

struct Piece
{
    char kind;      // 'P' a picture pack, 'p' one not stamped, 'S' a unit
    int64_t at;     // the picture's or the unit's time, in pictures
    int stream = 0;
    std::size_t size = 100;   // a unit's bytes (more than a pack's take two)
    int64_t between = -1;     // a picture multiplexed between a unit's first two packs
};

struct AheadCase
{
    const char *name;
    std::vector<int> moved;          // the streams moved ahead
    std::size_t held;                // the packs held back
    std::vector<Piece> copy;         // the copy's packs in order
    const char *written;
};

class DvdSubPictureAheadTable : public ::testing::TestWithParam<AheadCase>
{
};

} // namespace

TEST_P(DvdSubPictureAheadTable, PutsEachUnitBeforeThePicturesShownFromItsTime)
{
    const AheadCase &c = GetParam();
    DvdSubPictureAhead ahead(c.moved, c.held);
    Bytes written;
    std::size_t packs = 0;
    for (const Piece &piece : c.copy) {
        Bytes bytes = piece.kind == 'S' ? unitPacks(piece.stream, piece.at * kPicture, piece.size)
                                        : picturePack(piece.kind == 'P' ? piece.at * kPicture : -1);
        if (piece.between >= 0) {
            const Bytes picture = picturePack(piece.between * kPicture);
            bytes.insert(bytes.begin() + kDvdPackBytes, picture.begin(), picture.end());
        }
        for (std::size_t at = 0; at < bytes.size(); at += kDvdPackBytes, ++packs) {
            const Bytes due = ahead.take(bytes.data() + at);
            written.insert(written.end(), due.begin(), due.end());
        }
    }
    const Bytes rest = ahead.rest();
    written.insert(written.end(), rest.begin(), rest.end());
    ASSERT_EQ(written.size(), packs * kDvdPackBytes);
    EXPECT_EQ(named(written), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DvdSubPictureAheadTable,
    ::testing::Values(
        // Pictures of 3-5 multiplexed before the unit of 3: the unit goes before picture 3's pack,
        // a picture shown before it (B-frames of 2 after 4's) staying ahead of it.
        AheadCase{"before the first picture shown from its time", {0}, 16,
                  {{'P', 1}, {'P', 4}, {'P', 2}, {'p', 0}, {'P', 3}, {'P', 5}, {'S', 3}},
                  "P1 S0 P4 P2 p P3 P5 "},
        // A unit in two packs with a picture between them: the second follows the first.
        AheadCase{"the rest of a unit after its first pack", {0}, 16,
                  {{'P', 1}, {'P', 2}, {'P', 3}, {'S', 2, 0, 3000, 6}},
                  "P1 S0 s0 P2 P3 P6 "},
        // Every picture read so far is shown before the unit: it keeps its place.
        AheadCase{"after the pictures shown before it", {0}, 16, {{'P', 1}, {'P', 2}, {'S', 5}, {'P', 5}},
                  "P1 P2 S0 P5 "},
        // Only the streams carried move; another keeps its place.
        AheadCase{"another stream kept in place", {1}, 16, {{'P', 1}, {'P', 4}, {'S', 3, 0}, {'S', 3, 1}},
                  "P1 S1 P4 S0 "},
        // Held back two packs, the unit goes back no further than those.
        AheadCase{"no further back than the packs held", {0}, 2, {{'P', 3}, {'P', 4}, {'P', 5}, {'S', 3}},
                  "P3 S0 P4 P5 "}),
    [](const ::testing::TestParamInfo<AheadCase> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
