// The kinds of a DVD's sound by the ids players name them by: each kind's eight streams, where the
// ranges meet (AC-3 0x80-0x87, DTS 0x88-0x8f), MPEG audio by its own PES stream, and the packets of
// private stream 1 that carry no sound.
#include "DvdSoundKinds.h"

#include <gtest/gtest.h>

TEST(DvdSoundKinds, AnIdNamesItsKind)
{
    const struct
    {
        int id;
        DvdSoundKind kind;
    } cases[] = {
        {0x80, DvdSoundKind::Ac3}, {0x87, DvdSoundKind::Ac3}, {0x88, DvdSoundKind::Dts}, {0x8F, DvdSoundKind::Dts},
        {0x00, DvdSoundKind::Mpeg}, {0x07, DvdSoundKind::Mpeg}, {0xA0, DvdSoundKind::Lpcm}, {0xA7, DvdSoundKind::Lpcm},
        {0x08, DvdSoundKind::None}, {0x20, DvdSoundKind::None}, {0x90, DvdSoundKind::None}, {0xA8, DvdSoundKind::None},
        {-1, DvdSoundKind::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dvdSoundKindOf(c.id), c.kind) << std::hex << c.id;
}

// The title set's format codes (0 AC-3, 2 MPEG-1, 3 MPEG-2, 4 LPCM, 6 DTS) with the physical
// stream the program chain maps a track to; the ids ffmpeg's program stream reader gives the same.
TEST(DvdSoundKinds, ATracksFormatAndStreamGiveThePlayersAndFFmpegsIds)
{
    const struct
    {
        int format, physical, id, ffmpegId;
    } cases[] = {
        {0, 0, 0x80, 0x80}, {0, 1, 0x81, 0x81}, {6, 0, 0x88, 0x88}, {6, 2, 0x8A, 0x8A},
        {2, 0, 0x00, 0x1C0}, {3, 1, 0x01, 0x1C1}, {4, 0, 0xA0, 0xA0}, {4, 3, 0xA3, 0xA3},
        // A format the table does not know (SDDS) is taken for AC-3.
        {7, 1, 0x81, 0x81},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dvdSoundStreamId(c.format, c.physical), c.id) << c.format << "/" << c.physical;
        EXPECT_EQ(dvdSoundFFmpegId(c.id), c.ffmpegId) << std::hex << c.id;
    }
}

TEST(DvdSoundKinds, APacketsIdIsItsSoundsOrNone)
{
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xC0, -1), 0);
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xC3, -1), 3);
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xBD, 0x80), 0x80);
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xBD, 0x88), 0x88);
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xBD, 0xA1), 0xA1);
    // Sub-pictures and the low substream bytes of private stream 1 are no sound.
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xBD, 0x20), -1);
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xBD, 0x01), -1);
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xE0, -1), -1);
    EXPECT_EQ(dvdSoundStreamIdOfPacket(0xBE, -1), -1);
}
