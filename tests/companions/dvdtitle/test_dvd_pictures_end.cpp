// Where the pictures of a unit of a DVD title end, read from its packs: the point the next cell's
// pictures are placed after when a title's cells are put on one clock. A picture too few there
// puts every later cell one picture early, on top of the last picture of the cell before. And
// where they begin: the time a title's pictures count from, whatever its first unit states.

#include "DvdPackMaking.h"

#include "dvdtitle/DvdPackTimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int64_t kPal = 3600;   // a PAL picture's ticks

using dvdpacks::Bytes;

// One picture of the video stream: its temporal reference, whether a group begins with it, and
// the time stamp of the packet it begins in.
struct Picture
{
    int place;
    bool opensGroup = false;
    std::optional<int64_t> pts;
};

// One 2048-byte pack holding one video packet: the pictures' headers with some data after each.
Bytes packOf(const std::vector<Picture> &pictures, std::optional<int64_t> pts)
{
    Bytes payload;
    for (const Picture &picture : pictures) {
        if (picture.opensGroup)
            payload.insert(payload.end(), {0, 0, 1, 0xb8, 0x00, 0x08, 0x00, 0x00});
        const int type = picture.opensGroup ? 1 : 2;
        payload.insert(payload.end(), {0, 0, 1, 0x00, static_cast<unsigned char>(picture.place >> 2),
                                       static_cast<unsigned char>(((picture.place & 3) << 6) | (type << 3)), 0xff, 0xf8});
        payload.insert(payload.end(), 40, 0xaa);
    }
    return dvdpacks::packOf(0xe0, payload, pts);
}

// Each pack's pictures and the stamp of its packet.
struct Pack
{
    std::vector<Picture> pictures;
    std::optional<int64_t> pts;
};

Bytes bytesOf(const std::vector<Pack> &packs)
{
    Bytes all;
    for (const Pack &pack : packs) {
        const Bytes bytes = packOf(pack.pictures, pack.pts);
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
}

int64_t endOf(const std::vector<Pack> &packs)
{
    return dvdPicturesEnd(bytesOf(packs), kPal);
}

struct Case
{
    const char *what;
    std::vector<Pack> packs;
    int64_t end;
};

} // namespace

TEST(DvdPicturesEnd, EndsAfterTheLastPictureInDisplayOrder)
{
    const int64_t t = 90000;
    const Case cases[] = {
        {"one closed group, stamped at its key picture",
         {{{{0, true}, {1}, {2}}, t}, {{{3}, {4}}, std::nullopt}},
         t + 5 * kPal},
        {"an open group: its key picture shown third, two pictures shown before it",
         {{{{2, true}, {0}, {1}, {5}, {3}, {4}}, t}},
         t + 4 * kPal},
        {"later packets stamped too",
         {{{{0, true}, {1}}, t}, {{{2}, {3}}, t + 2 * kPal}},
         t + 4 * kPal},
        // The unit closes with a group of one key picture that shares its packet with the
        // group before it and carries no stamp of its own.
        {"a last group without a stamp of its own",
         {{{{0, true}, {1}, {2}}, t}, {{{3}, {4}, {0, true}}, t + 3 * kPal}},
         t + 6 * kPal},
        {"no stamp at all", {{{{0, true}, {1}}, std::nullopt}}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(endOf(c.packs), c.end);
    }
}

TEST(DvdFirstPictureTime, IsThePictureItsGroupShowsFirst)
{
    const int64_t t = 90000;
    const Case cases[] = {
        {"a closed group, its key picture shown first", {{{{0, true}, {1}, {2}}, t}}, t},
        {"two pictures shown before the key picture that carries the stamp", {{{{2, true}, {0}, {1}, {5}}, t}},
         t - 2 * kPal},
        {"the first group without a stamp", {{{{0, true}, {1}}, std::nullopt}, {{{0, true}}, t}}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dvdFirstPictureTime(bytesOf(c.packs), kPal), c.end);
    }
}
