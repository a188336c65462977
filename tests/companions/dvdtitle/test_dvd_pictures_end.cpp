// Where the pictures of a unit of a DVD title end, read from its packs: the point the next cell's
// pictures are placed after when a title's cells are put on one clock. A picture too few there
// puts every later cell one picture early, on top of the last picture of the cell before. And
// where they begin: the time a title's pictures count from, whatever its first unit states.

#include "dvdtitle/DvdPackTimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int64_t kPal = 3600;   // a PAL picture's ticks

using Bytes = std::vector<unsigned char>;

// One picture of the video stream: its temporal reference, whether a group begins with it, and
// the time stamp of the packet it begins in.
struct Picture
{
    int place;
    bool opensGroup = false;
    std::optional<int64_t> pts;
};

void appendStamp(Bytes &out, int64_t pts)
{
    out.push_back(static_cast<unsigned char>(0x21 | ((pts >> 29) & 0x0e)));
    out.push_back(static_cast<unsigned char>(pts >> 22));
    out.push_back(static_cast<unsigned char>(0x01 | ((pts >> 14) & 0xfe)));
    out.push_back(static_cast<unsigned char>(pts >> 7));
    out.push_back(static_cast<unsigned char>(0x01 | ((pts << 1) & 0xfe)));
}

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
    Bytes pack{0, 0, 1, 0xba, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x89, 0xc3, 0xf8};
    Bytes header{0x81, static_cast<unsigned char>(pts ? 0x80 : 0x00), static_cast<unsigned char>(pts ? 5 : 0)};
    if (pts)
        appendStamp(header, *pts);
    const std::size_t length = header.size() + payload.size();
    pack.insert(pack.end(), {0, 0, 1, 0xe0, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)});
    pack.insert(pack.end(), header.begin(), header.end());
    pack.insert(pack.end(), payload.begin(), payload.end());
    // The rest is a padding packet, as a DVD pack's is.
    const std::size_t padding = kDvdPackBytes - pack.size() - 6;
    pack.insert(pack.end(), {0, 0, 1, 0xbe, static_cast<unsigned char>(padding >> 8), static_cast<unsigned char>(padding)});
    pack.insert(pack.end(), padding, 0xff);
    return pack;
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
