// Silence put into a copy where an AC-3 stream has a gap: silent frames of the stream's own
// shape, each dated, as many whole frames as fit the gap, the last ending where the sound starts
// again (none running into it, and the sound after it following on from it at its own time; for a
// reader that keeps no sound times, one more where the gap's rest is over half a frame); a
// gap shorter than a frame, as at a join of cells, gets none, also where the disc's 33-bit clock
// wraps to 0 in the gap; without a silent frame the gap stays, saying why. MPEG audio, whose
// packets do not say where their frames are, likewise, its frames found by a header the next one
// bears out. A long silence is filled behind the pictures as they go, in the layout of the
// title's sound elsewhere where the copy holds none of it. DTS is filled as AC-3 is, in frames of
// its own header's length; its silent frame comes from ffmpeg's DTS encoder in the stream's
// channels and rate, where that encoder makes them.

#include "DvdPackMaking.h"

#include "dvdtitle/DvdPackTimes.h"
#include "dvdtitle/DvdSilentDtsFrame.h"
#include "dvdtitle/DvdSoundGapFill.h"
#include "enginekit/SoundFrameHeaders.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using dvdpacks::Bytes;

constexpr int64_t kFrameTicks = 2880;       // 1536 samples at 48 kHz
constexpr std::size_t kFrameBytes = dvdpacks::kAc3FrameBytes;
constexpr unsigned char kSilentMark = 0xee;
constexpr int64_t kStart = 90000;
// Where the 33-bit clock wraps to 0.
constexpr int64_t kWrap = int64_t(1) << 33;

// A pack holding one frame of sound stream 0x80, stamped.
Bytes framePackAt(int64_t stamp)
{
    Bytes payload{0x80, 0x01, 0x00, 0x01};
    const Bytes frame = dvdpacks::ac3FrameOf(0x11);
    payload.insert(payload.end(), frame.begin(), frame.end());
    return dvdpacks::packOf(0xbd, payload, stamp);
}

// The stamps of the frames in packs (whole packs), each checked to be the silent frame.
std::vector<int64_t> silentStamps(const std::vector<unsigned char> &packs)
{
    std::vector<int64_t> stamps;
    for (std::size_t at = 0; at + kDvdPackBytes <= packs.size(); at += kDvdPackBytes)
        forEachDvdPacket(packs.data() + at, [&](const DvdPacket &packet) {
            if (packet.substream != 0x80)
                return;
            EXPECT_TRUE(packet.stamped);
            EXPECT_EQ(packet.payloadSize, 4 + kFrameBytes);
            EXPECT_EQ(packet.payload[4], kSilentMark);
            stamps.push_back(packet.pts);
        });
    return stamps;
}

DvdAc3FrameCopy::SilentFrame silentFrame()
{
    return [](const unsigned char *header, std::string *) {
        EXPECT_EQ(header[0], 0x0b);
        EXPECT_EQ(header[4], 0x08);
        return std::vector<unsigned char>(kFrameBytes, kSilentMark);
    };
}

struct GapCase
{
    const char *what;
    int64_t gapTicks;   // from the end of the frame before to the next frame's stamp
    int silentFrames;
    int64_t start = kStart;   // the first frame's time, unwrapped (the packs hold it on 33 bits)
    bool untimed = false;     // for a reader that keeps no times of the sound (nearestWholeFrames)
};

class DvdSoundGapFillTest : public ::testing::TestWithParam<GapCase>
{
};

} // namespace

TEST_P(DvdSoundGapFillTest, WholeSilentFramesEndingWhereTheSoundStartsAgain)
{
    const GapCase c = GetParam();
    DvdSoundGapFill fill(0x80, silentFrame());
    if (c.untimed)
        fill.nearestWholeFrames();
    EXPECT_TRUE(fill.before(framePackAt(c.start).data()).empty());
    const int64_t again = c.start + kFrameTicks + c.gapTicks;
    const std::vector<int64_t> stamps = silentStamps(fill.before(framePackAt(again % kWrap).data()));
    ASSERT_EQ(stamps.size(), std::size_t(c.silentFrames)) << c.what;
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], (again - kFrameTicks * int64_t(stamps.size() - i)) % kWrap) << c.what;
    EXPECT_TRUE(fill.why().empty());
}

INSTANTIATE_TEST_SUITE_P(Gaps, DvdSoundGapFillTest,
                         ::testing::Values(GapCase{"frames end to end", 0, 0},
                                           GapCase{"a join's half a frame", kFrameTicks / 2, 0},
                                           GapCase{"a frame and a half", kFrameTicks * 3 / 2, 1},
                                           GapCase{"a silent cell of 6 s", 540000, 187},
                                           // The last frame before the gap ends just before the wrap,
                                           // or the gap's silence goes on past it.
                                           GapCase{"a frame and a half over the clock's wrap", kFrameTicks * 3 / 2, 1,
                                                   kWrap - 2 * kFrameTicks},
                                           GapCase{"a silent cell of 6 s over the clock's wrap", 540000, 187,
                                                   kWrap - 270000},
                                           // A reader that keeps no times loses the hole before the
                                           // frames: more than half a frame of it is a frame more,
                                           // which runs into the sound before.
                                           GapCase{"a frame and three quarters", kFrameTicks * 7 / 4, 1},
                                           GapCase{"a frame and three quarters, kept untimed", kFrameTicks * 7 / 4, 2,
                                                   kStart, true},
                                           GapCase{"a frame and a quarter, kept untimed", kFrameTicks * 5 / 4, 1,
                                                   kStart, true},
                                           // Left as it is, the gap would be lost whole: the
                                           // sound after it three quarters of a frame early.
                                           GapCase{"three quarters of a join, kept untimed", kFrameTicks * 3 / 4, 1,
                                                   kStart, true},
                                           GapCase{"a quarter of a join, kept untimed", kFrameTicks / 4, 0,
                                                   kStart, true}),
                         [](const ::testing::TestParamInfo<GapCase> &info) {
                             std::string name = info.param.what;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A reader that keeps no sound times loses every hole between frames, and the joins of a title's
// cells leave a few milliseconds each: what no frame filled is carried on, and a frame goes in
// wherever the sound would otherwise be laid more than half a frame before its time. Holes of a
// fifth, a third and half a frame, forty of them: each frame as the reader lays it lies within
// half a frame of its time. A reader that keeps the times gets no silence for any of them.
TEST(DvdSoundGapFill, HolesAReaderLosesAddUpToAFrameNoFurther)
{
    for (const bool untimed : {true, false}) {
        for (const int64_t hole : {kFrameTicks / 5, kFrameTicks / 3, kFrameTicks / 2}) {
            SCOPED_TRACE(std::string(untimed ? "kept untimed" : "kept timed") + ", holes of " + std::to_string(hole));
            DvdSoundGapFill fill(0x80, silentFrame());
            if (untimed)
                fill.nearestWholeFrames();
            int64_t time = kStart;
            int64_t laid = kStart;
            long silent = 0;
            for (int frame = 0; frame < 40; ++frame) {
                const std::vector<int64_t> stamps = silentStamps(fill.before(framePackAt(time).data()));
                for (const int64_t stamp : stamps)
                    EXPECT_GT(stamp, time - hole - kFrameTicks) << "a silent frame dated before the frame ahead of it";
                silent += long(stamps.size());
                laid += int64_t(stamps.size()) * kFrameTicks;
                if (untimed) {
                    EXPECT_LE(std::abs(laid - time), kFrameTicks / 2) << "frame " << frame;
                }
                laid += kFrameTicks;
                time += kFrameTicks + hole;
            }
            if (!untimed) {
                EXPECT_EQ(silent, 0);
            }
        }
    }
}

// A hole of less than a frame before a packet that starts with the rest of a frame from the packet
// before it waits: silence there would cut that frame in two. It goes in before the next packet
// that starts with a frame, dated after the frame ahead of it (a reader takes frames dated in
// order).
TEST(DvdSoundGapFill, AHoleWaitsForAPacketThatStartsWithAFrame)
{
    DvdSoundGapFill fill(0x80, silentFrame());
    fill.nearestWholeFrames();
    EXPECT_TRUE(fill.before(framePackAt(kStart).data()).empty());
    // The rest of a frame, then a frame that starts three quarters of a frame after the one before
    // ended.
    constexpr std::size_t kRest = 100;
    Bytes payload{0x80, 0x01, 0x00, 0x01 + kRest};
    payload.insert(payload.end(), kRest, 0x22);
    const Bytes frame = dvdpacks::ac3FrameOf(0x11);
    payload.insert(payload.end(), frame.begin(), frame.end());
    const int64_t late = kStart + kFrameTicks + kFrameTicks * 3 / 4;
    EXPECT_TRUE(silentStamps(fill.before(dvdpacks::packOf(0xbd, payload, late).data())).empty());
    // The silent frame, dated between the two frames it lies between.
    const int64_t next = late + kFrameTicks;
    const std::vector<int64_t> stamps = silentStamps(fill.before(framePackAt(next).data()));
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_GT(stamps.front(), late);
    EXPECT_LT(stamps.front(), next);
}

// A copy that starts inside the sound: the stretch from its start to the first frame it holds is
// no hole the reader loses (it is told where that frame belongs), and the frames after it, end to
// end, get no silence.
TEST(DvdSoundGapFill, TheCopysStartIsNoHoleToMakeUp)
{
    DvdSoundGapFill fill(0x80, silentFrame());
    fill.nearestWholeFrames();
    fill.soundedBefore(kStart);
    int64_t time = kStart + kFrameTicks * 3 / 4;
    for (int frame = 0; frame < 10; ++frame, time += kFrameTicks)
        EXPECT_TRUE(silentStamps(fill.before(framePackAt(time).data())).empty()) << "frame " << frame;
}

TEST(DvdSoundGapFill, WithoutASilentFrameTheGapStaysAndSaysWhy)
{
    DvdSoundGapFill fill(0x80, [](const unsigned char *, std::string *why) {
        *why = "ffmpeg made another frame";
        return std::vector<unsigned char>();
    });
    fill.before(framePackAt(kStart).data());
    EXPECT_TRUE(fill.before(framePackAt(kStart + 10 * kFrameTicks).data()).empty());
    EXPECT_EQ(fill.why(), "ffmpeg made another frame");
}

// An MPEG audio stream (PES stream 0xC0, layer II of 192 kb/s at 48 kHz: 576 bytes, 24 ms a
// frame), whose packets say neither how many frames start in them nor where: its frames are
// followed from header to header, the unstamped packet's too, and the gap is filled with silent
// layer II frames of its layout, each in a stamped packet of its own stream.
TEST(DvdSoundGapFill, MpegAudioIsFilledFromWhereItsFramesEnd)
{
    constexpr int64_t kMpegFrameTicks = 2160;
    constexpr std::size_t kMpegFrameBytes = 576;
    const auto framesPack = [](int frames, std::optional<int64_t> pts) {
        Bytes payload;
        for (int i = 0; i < frames; ++i) {
            Bytes frame(kMpegFrameBytes, 0x55);
            // With a checksum (bit clear) and the padding bit set: the silence has neither.
            frame[0] = 0xff, frame[1] = 0xfc, frame[2] = 0xa4, frame[3] = 0x00;
            payload.insert(payload.end(), frame.begin(), frame.end());
        }
        return dvdpacks::packOf(0xc0, payload, pts);
    };
    DvdSoundGapFill fill(0, dvdSilentMpegAudioFrame);
    EXPECT_TRUE(fill.before(framesPack(2, kStart).data()).empty());
    EXPECT_TRUE(fill.before(framesPack(1, std::nullopt).data()).empty());
    const int64_t end = kStart + 3 * kMpegFrameTicks;
    const Bytes after = fill.before(framesPack(1, end + 10 * kMpegFrameTicks + kMpegFrameTicks / 2).data());
    std::vector<int64_t> stamps;
    for (std::size_t at = 0; at + kDvdPackBytes <= after.size(); at += kDvdPackBytes)
        forEachDvdPacket(after.data() + at, [&](const DvdPacket &packet) {
            if (packet.streamId != 0xc0)
                return;
            EXPECT_TRUE(packet.stamped);
            ASSERT_EQ(packet.payloadSize, kMpegFrameBytes);
            EXPECT_EQ(Bytes(packet.payload, packet.payload + 4), (Bytes{0xff, 0xfd, 0xa4, 0x00}));
            EXPECT_EQ(Bytes(packet.payload + 4, packet.payload + kMpegFrameBytes), Bytes(kMpegFrameBytes - 4, 0));
            stamps.push_back(packet.pts);
        });
    ASSERT_EQ(stamps.size(), 10u);
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], end + kMpegFrameTicks / 2 + int64_t(i) * kMpegFrameTicks);
    EXPECT_TRUE(fill.why().empty());
}

// Where pictures show before a stream's first frame (a first cell without sound) and after its
// last (a part that ends in a silent cell), a copy for an engine that takes the stream as the
// whole of the picture's sound gets silence there too: whole frames from the first picture on,
// the last of them ending where the sound starts, and from where the sound ends to where the last
// picture does. A copy for any other engine keeps the sound's start as the disc has it.
TEST(DvdSoundGapFill, TheEndsAreSilenceOnlyWhereAsked)
{
    constexpr int64_t kPictureTicks = 3600;
    const auto picturePack = [](int64_t stamp) { return dvdpacks::packOf(0xe0, Bytes(100, 0x00), stamp); };
    // Sound from a little over 6 s after the first picture, for two frames; pictures for 4 s
    // after them.
    const int64_t soundAt = kStart + 540000 + kFrameTicks / 4;
    const int64_t soundEnd = soundAt + 2 * kFrameTicks;
    const int64_t lastPicture = soundEnd + 360000 - kPictureTicks;
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "ends asked" : "ends not asked");
        DvdSoundGapFill fill(0x80, silentFrame());
        if (ends)
            fill.fillEnds();
        EXPECT_TRUE(fill.before(picturePack(kStart + kPictureTicks).data()).empty());
        EXPECT_TRUE(fill.before(picturePack(kStart).data()).empty());
        const std::vector<int64_t> lead = silentStamps(fill.before(framePackAt(soundAt).data()));
        EXPECT_TRUE(fill.before(framePackAt(soundAt + kFrameTicks).data()).empty());
        if (!ends) {
            EXPECT_TRUE(lead.empty());
            continue;
        }
        EXPECT_TRUE(fill.before(picturePack(lastPicture).data()).empty());
        const std::vector<int64_t> tail = silentStamps(fill.after(kPictureTicks));
        ASSERT_EQ(lead.size(), 187u);
        for (std::size_t i = 0; i < lead.size(); ++i)
            EXPECT_EQ(lead[i], soundAt - int64_t(lead.size() - i) * kFrameTicks);
        ASSERT_EQ(tail.size(), std::size_t(360000 / kFrameTicks));
        for (std::size_t i = 0; i < tail.size(); ++i)
            EXPECT_EQ(tail[i], soundEnd + int64_t(i) * kFrameTicks);
        EXPECT_EQ(fill.framesPut(), long(lead.size() + tail.size()));
    }
}

// A copy that starts in a cell without sound, of a title whose sound started before it: the
// stretch from the copy's start to the first frame is filled as a gap is; without that word the
// first frame is where the sound starts. The copy's start lies before the wrap, the frame after it.
TEST(DvdSoundGapFill, ACopyStartingAfterTheSoundStartedIsSilentFromItsStart)
{
    for (const int64_t copyStart : {kStart, kWrap - 5 * kFrameTicks}) {
        DvdSoundGapFill fill(0x80, silentFrame());
        fill.soundedBefore(copyStart);
        const std::vector<int64_t> stamps =
            silentStamps(fill.before(framePackAt((copyStart + 10 * kFrameTicks + kFrameTicks / 2) % kWrap).data()));
        ASSERT_EQ(stamps.size(), 10u);
        for (std::size_t i = 0; i < stamps.size(); ++i)
            EXPECT_EQ(stamps[i], (copyStart + kFrameTicks / 2 + kFrameTicks * int64_t(i)) % kWrap);
    }
    DvdSoundGapFill late(0x80, silentFrame());
    EXPECT_TRUE(late.before(framePackAt(kStart + 10 * kFrameTicks).data()).empty());
}

// A copy that ends in a cell without sound: silent frames from the last frame's end until they
// reach the copy's end (its reader cuts what passes it); none for a stream the copy never
// carried, or one that sounds to the end.
TEST(DvdSoundGapFill, ACopyEndingInASilenceIsSilentToItsEnd)
{
    DvdSoundGapFill fill(0x80, silentFrame());
    fill.before(framePackAt(kStart).data());
    const std::vector<int64_t> stamps = silentStamps(fill.through(kStart + kFrameTicks + 4 * kFrameTicks + 1));
    ASSERT_EQ(stamps.size(), 5u);
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], kStart + kFrameTicks * int64_t(i + 1));
    EXPECT_TRUE(fill.through(kStart + kFrameTicks).empty());
    EXPECT_TRUE(DvdSoundGapFill(0x80, silentFrame()).through(kStart).empty());
}

namespace {

constexpr int64_t kMpegTicks = 2160;           // layer II, 1152 samples at 48 kHz
constexpr std::size_t kMpegBytes = 576;        // at 192 kb/s
const Bytes kMpegHeader{0xff, 0xfd, 0xa4, 0x00};

Bytes mpegFrame()
{
    Bytes frame(kMpegBytes, 0x55);
    std::copy(kMpegHeader.begin(), kMpegHeader.end(), frame.begin());
    return frame;
}

// The first bytes of the stream's frames, which tell its layout.
Bytes ac3Layout()
{
    const Bytes frame = dvdpacks::ac3FrameOf(0x11);
    return Bytes(frame.begin(), frame.begin() + DvdSoundGapFill::kLayoutBytes);
}

// The silent MPEG audio frames in packs: each of the layout of kMpegHeader, stamped; their stamps.
std::vector<int64_t> silentMpegStamps(const Bytes &packs)
{
    std::vector<int64_t> stamps;
    for (std::size_t at = 0; at + kDvdPackBytes <= packs.size(); at += kDvdPackBytes)
        forEachDvdPacket(packs.data() + at, [&](const DvdPacket &packet) {
            if (packet.streamId != 0xc0)
                return;
            EXPECT_TRUE(packet.stamped);
            EXPECT_EQ(packet.payloadSize, kMpegBytes);
            EXPECT_EQ(Bytes(packet.payload, packet.payload + 4), kMpegHeader);
            stamps.push_back(packet.pts);
        });
    return stamps;
}

} // namespace

// A frame's bytes may hold what reads as a header (here one of 384 kb/s, whose next frame would
// lie past the packet): taken for the first frame, it gave the silence its layout (frames of 1152
// bytes) and the packet's sound the wrong length (one frame). The first frame is the one the next
// one bears out, and the packets after it follow on from it.
TEST(DvdSoundGapFill, AnMpegHeaderTheNextOneDoesNotBearOutIsNoFrame)
{
    Bytes payload{0xff, 0xfd, 0xe4, 0x00};
    payload.resize(64, 0x55);
    const Bytes frame = mpegFrame();
    payload.insert(payload.end(), frame.begin(), frame.end());
    payload.insert(payload.end(), frame.begin(), frame.begin() + 100);
    DvdSoundGapFill fill(0, dvdSilentMpegAudioFrame);
    EXPECT_TRUE(fill.before(dvdpacks::packOf(0xc0, payload, kStart).data()).empty());
    // The packet's sound: the two frames that start in it (the second runs on past it), from
    // its first one's start.
    const int64_t end = kStart + 2 * kMpegTicks;
    Bytes two = frame;
    two.insert(two.end(), frame.begin(), frame.end());
    const int64_t again = end + 10 * kMpegTicks + 1000;
    const std::vector<int64_t> stamps = silentMpegStamps(fill.before(dvdpacks::packOf(0xc0, two, again).data()));
    ASSERT_EQ(stamps.size(), 10u);
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], again - int64_t(10 - i) * kMpegTicks);
}

// A packet may end two bytes into a frame's header, that frame the first to start in it (the
// packet before held the frame ahead of it but for its tail): the frame starts there all the same,
// as long as the stream's, and the packet after it follows on from it without a hole.
TEST(DvdSoundGapFill, AnMpegFrameWhoseHeaderThePacketCutsStartsThere)
{
    const Bytes frame = mpegFrame();
    Bytes first = frame, second(frame.begin() + 400, frame.end()), third(frame.begin() + 2, frame.end());
    first.insert(first.end(), frame.begin(), frame.begin() + 400);
    second.insert(second.end(), frame.begin(), frame.begin() + 2);
    third.insert(third.end(), frame.begin(), frame.end());
    third.insert(third.end(), frame.begin(), frame.end());
    for (const bool untimed : {true, false}) {
        SCOPED_TRACE(untimed ? "kept untimed" : "kept timed");
        DvdSoundGapFill fill(0, dvdSilentMpegAudioFrame);
        if (untimed)
            fill.nearestWholeFrames();
        EXPECT_TRUE(fill.before(dvdpacks::packOf(0xc0, first, kStart).data()).empty());
        EXPECT_TRUE(fill.before(dvdpacks::packOf(0xc0, second, kStart + 2 * kMpegTicks).data()).empty());
        EXPECT_TRUE(silentMpegStamps(fill.before(dvdpacks::packOf(0xc0, third, kStart + 3 * kMpegTicks).data())).empty());
        // And the sound ends with the frames that started: a gap after it is filled from there.
        const std::vector<int64_t> stamps = silentMpegStamps(fill.before(dvdpacks::packOf(0xc0, frame, kStart + 7 * kMpegTicks).data()));
        EXPECT_EQ(stamps, (std::vector<int64_t>{kStart + 5 * kMpegTicks, kStart + 6 * kMpegTicks}));
    }
}

// A part that lies wholly in a silence (after the sound started, or before a sound that starts
// after it) holds no frame of the stream: its silence takes the layout of the title's sound
// elsewhere, asked once, and follows the pictures two seconds behind them, the rest put at the
// copy's end. Without a layout to ask, nothing is put.
TEST(DvdSoundGapFill, APartWhollyInASilenceIsSilentAsItsPicturesGo)
{
    const auto picturePack = [](int64_t stamp) { return dvdpacks::packOf(0xe0, Bytes(100, 0x00), stamp); };
    int asked = 0;
    DvdSoundGapFill fill(0x80, silentFrame());
    fill.layoutFrom([&asked] {
        ++asked;
        return ac3Layout();
    });
    fill.soundedBefore(kStart);
    EXPECT_TRUE(fill.before(picturePack(kStart + 90000).data()).empty());
    std::vector<int64_t> stamps = silentStamps(fill.before(picturePack(kStart + 4 * 90000).data()));
    // Whole frames from the copy's start to two seconds behind the picture.
    ASSERT_EQ(stamps.size(), std::size_t(2 * 90000 / kFrameTicks));
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], kStart + int64_t(i) * kFrameTicks);
    const std::vector<int64_t> rest = silentStamps(fill.through(kStart + 6 * 90000));
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.front(), kStart + int64_t(stamps.size()) * kFrameTicks);
    EXPECT_GE(rest.back() + kFrameTicks, kStart + 6 * 90000);
    EXPECT_EQ(asked, 1);

    DvdSoundGapFill unknown(0x80, silentFrame());
    unknown.soundedBefore(kStart);
    EXPECT_TRUE(unknown.before(picturePack(kStart + 4 * 90000).data()).empty());
    EXPECT_TRUE(unknown.through(kStart + 6 * 90000).empty());
}

// A sound that starts late in a copy keeps its start, silent frames ending there put ahead of the
// copy; and a whole title's sound runs to its last picture's end.
TEST(DvdSoundGapFill, ALateSoundIsAnnouncedAndATitlesSoundRunsToItsPicturesEnd)
{
    constexpr int64_t kPictureTicks = 3600;
    const auto picturePack = [](int64_t stamp) { return dvdpacks::packOf(0xe0, Bytes(100, 0x00), stamp); };
    DvdSoundGapFill fill(0x80, silentFrame());
    fill.layoutFrom([] { return ac3Layout(); });
    const int64_t soundAt = kStart + 35 * 90000;
    EXPECT_EQ(silentStamps(fill.aheadOf(soundAt)), (std::vector<int64_t>{soundAt - 2 * kFrameTicks, soundAt - kFrameTicks}));
    // No silence before the sound: the pictures before it are the disc's without it.
    EXPECT_TRUE(fill.before(picturePack(kStart + 30 * 90000).data()).empty());
    EXPECT_TRUE(fill.before(framePackAt(soundAt).data()).empty());
    EXPECT_TRUE(fill.before(picturePack(soundAt + 90000).data()).empty());
    const std::vector<int64_t> tail = silentStamps(fill.after(kPictureTicks));
    ASSERT_EQ(tail.size(), std::size_t((90000 + kPictureTicks - kFrameTicks) / kFrameTicks));
    EXPECT_EQ(tail.front(), soundAt + kFrameTicks);
}

// A copy that starts in a long silence, for a reader that lays frames end to end: the silence
// that follows its pictures and the one that ends where the sound comes back keep the step of
// that sound's first frame, one unbroken run of frames from the copy's start (without the step,
// the run followed the copy's start and left a hole of part of a frame before the sound).
TEST(DvdSoundGapFill, SilenceInTheStepOfTheFirstFrameRunsUnbrokenIntoIt)
{
    const auto picturePack = [](int64_t stamp) { return dvdpacks::packOf(0xe0, Bytes(100, 0x00), stamp); };
    DvdSoundGapFill fill(0x80, silentFrame());
    fill.layoutFrom([] { return ac3Layout(); });
    const int64_t soundAt = kStart + 5 * 90000 + 1000;
    fill.soundedBefore(kStart, soundAt);
    std::vector<int64_t> stamps;
    for (int64_t picture = kStart; picture < soundAt; picture += 3600) {
        const std::vector<int64_t> due = silentStamps(fill.before(picturePack(picture).data()));
        stamps.insert(stamps.end(), due.begin(), due.end());
    }
    const std::vector<int64_t> last = silentStamps(fill.before(framePackAt(soundAt).data()));
    stamps.insert(stamps.end(), last.begin(), last.end());
    ASSERT_EQ(stamps.size(), std::size_t((soundAt - kStart) / kFrameTicks));
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], soundAt - int64_t(stamps.size() - i) * kFrameTicks) << "frame " << i;
}

// A sound led by silence from the copy's start (for an AVI, which lays frames end to end) has
// whole silent frames ending where it starts, the first at or after the copy's start: none where
// it starts within a frame of it.
TEST(DvdSoundGapFill, ASoundLedFromTheCopysStartHasFramesOnItsOwnStep)
{
    DvdSoundGapFill fill(0x80, silentFrame());
    fill.layoutFrom([] { return ac3Layout(); });
    const int64_t soundAt = kStart + 90000 + 1000;
    const std::vector<int64_t> lead = silentStamps(fill.aheadOf(soundAt, kStart));
    ASSERT_EQ(lead.size(), std::size_t((soundAt - kStart) / kFrameTicks));
    EXPECT_GE(lead.front(), kStart);
    EXPECT_LT(lead.front(), kStart + kFrameTicks);
    for (std::size_t i = 0; i < lead.size(); ++i)
        EXPECT_EQ(lead[i], soundAt - int64_t(lead.size() - i) * kFrameTicks);
    EXPECT_TRUE(fill.aheadOf(kStart + kFrameTicks - 1, kStart).empty());
}

// LPCM has no frames: it is counted by its bytes at its format's rate (from the sample its
// packet's pointer names, which the stamp dates), and its silence goes in pieces of 5 ms of zero
// samples, each packet with the stream's format.
TEST(DvdSoundGapFill, LpcmIsFilledInPiecesOfItsFormat)
{
    // 16-bit stereo at 48 kHz (format 0x01): 4 bytes a sample, 192000 bytes a second.
    const auto lpcmPack = [](std::size_t samples, std::size_t pointer, std::optional<int64_t> pts) {
        Bytes payload{0xa0, 0x01, static_cast<unsigned char>(pointer >> 8), static_cast<unsigned char>(pointer), 0x00, 0x01, 0x80};
        payload.resize(payload.size() + samples * 4, 0x33);
        return dvdpacks::packOf(0xbd, payload, pts);
    };
    DvdSoundGapFill fill(0xa0, dvdSilentLpcmFrame);
    // 480 samples, the stamp dating the 80th (its byte 320, the pointer 324): 400 samples, 750
    // ticks, to its end.
    EXPECT_TRUE(fill.before(lpcmPack(480, 4 + 320, kStart).data()).empty());
    const int64_t end = kStart + 750;
    const int64_t again = end + 20 * 450 + 100;
    const Bytes packs = fill.before(lpcmPack(480, 4, again).data());
    std::vector<int64_t> stamps;
    for (std::size_t at = 0; at + kDvdPackBytes <= packs.size(); at += kDvdPackBytes)
        forEachDvdPacket(packs.data() + at, [&](const DvdPacket &packet) {
            if (packet.substream != 0xa0)
                return;
            EXPECT_TRUE(packet.stamped);
            ASSERT_EQ(packet.payloadSize, 7u + 960u);
            EXPECT_EQ(Bytes(packet.payload, packet.payload + 7), (Bytes{0xa0, 0x01, 0x00, 0x04, 0x00, 0x01, 0x80}));
            EXPECT_EQ(Bytes(packet.payload + 7, packet.payload + packet.payloadSize), Bytes(960, 0));
            stamps.push_back(packet.pts);
        });
    ASSERT_EQ(stamps.size(), 20u);
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], again - int64_t(20 - i) * 450);
}

namespace {

// The first bytes of a DTS core frame: 16 blocks of 32 samples (512), bytes long, in the channel
// arrangement (AMODE) at the rate code (13: 48 kHz), with or without LFE; the bit rate code is
// 754.5 kb/s's, as a DVD's.
Bytes dtsHeaderOf(std::size_t bytes, int arrangement, bool lfe, int rateCode = 13)
{
    constexpr int kBlocks = 16, kRateCode = 15;
    const std::size_t size = bytes - 1;
    return {0x7f, 0xfe, 0x80, 0x01, static_cast<unsigned char>(0xfc | ((kBlocks - 1) >> 6)),
            static_cast<unsigned char>(((kBlocks - 1) & 0x3f) << 2 | (size >> 12)), static_cast<unsigned char>(size >> 4),
            static_cast<unsigned char>((size & 0x0f) << 4 | arrangement >> 2),
            static_cast<unsigned char>((arrangement & 3) << 6 | rateCode << 2 | kRateCode >> 3),
            static_cast<unsigned char>((kRateCode & 7) << 5), static_cast<unsigned char>(lfe ? 0x02 : 0x00), 0x00};
}

} // namespace

// DTS, whose packets say how many frames start in them as AC-3's do, is filled in frames of its
// own header's length (512 samples at 48 kHz: 960 ticks), the silent frame made in its layout.
TEST(DvdSoundGapFill, DtsIsFilledInFramesOfItsOwnLength)
{
    constexpr int64_t kDtsFrameTicks = 960;
    constexpr std::size_t kDtsFrameBytes = 256;
    const auto dtsPackAt = [](int64_t stamp) {
        Bytes payload{0x88, 0x01, 0x00, 0x01};
        Bytes frame = dtsHeaderOf(kDtsFrameBytes, 2, false);
        frame.resize(kDtsFrameBytes, 0x11);
        payload.insert(payload.end(), frame.begin(), frame.end());
        return dvdpacks::packOf(0xbd, payload, stamp);
    };
    DvdSoundGapFill fill(0x88, [](const unsigned char *header, std::string *) {
        EXPECT_EQ(Bytes(header, header + DvdSoundGapFill::kLayoutBytes), dtsHeaderOf(kDtsFrameBytes, 2, false));
        return Bytes(300, kSilentMark);
    });
    EXPECT_TRUE(fill.before(dtsPackAt(kStart).data()).empty());
    // A gap of ten frames and a half: ten silent frames, the last ending where the sound starts.
    const int64_t again = kStart + kDtsFrameTicks + 10 * kDtsFrameTicks + kDtsFrameTicks / 2;
    const Bytes packs = fill.before(dtsPackAt(again).data());
    std::vector<int64_t> stamps;
    for (std::size_t at = 0; at + kDvdPackBytes <= packs.size(); at += kDvdPackBytes)
        forEachDvdPacket(packs.data() + at, [&](const DvdPacket &packet) {
            ASSERT_EQ(packet.substream, 0x88);
            EXPECT_EQ(Bytes(packet.payload, packet.payload + 4), (Bytes{0x88, 0x01, 0x00, 0x01}));
            EXPECT_EQ(packet.payloadSize, 4u + 300u);
            stamps.push_back(packet.pts);
        });
    ASSERT_EQ(stamps.size(), 10u);
    for (std::size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(stamps[i], again - int64_t(10 - i) * kDtsFrameTicks);
}

// A stream's packets end inside a frame that runs on into the next packet, as a disc's do: the
// sound a packet holds ends where the frames that start in it end, not where its bytes do. Sound
// without a hole gets no silence, also for a reader that keeps no times (which makes up every
// hole it would lose, and so took the part of a frame that each packet's bytes leave for a hole:
// a title of twelve cells drifted late). DTS packets say how many frames start in them; MPEG
// audio's are followed from frame to frame.
TEST(DvdSoundGapFill, PacketsEndingInsideAFrameLeaveNoHole)
{
    struct Kind
    {
        const char *name;
        int soundId;
        Bytes frame;
        int64_t frameTicks;
    };
    Bytes dtsFrame = dtsHeaderOf(256, 2, false);
    dtsFrame.resize(256, 0x11);
    for (const Kind &kind : {Kind{"DTS", 0x88, dtsFrame, 960}, Kind{"MPEG audio", 0, mpegFrame(), kMpegTicks}}) {
        const std::size_t frameBytes = kind.frame.size();
        const std::size_t packetBytes = frameBytes * 3 / 2;
        Bytes stream;
        for (int frame = 0; frame < 60; ++frame)
            stream.insert(stream.end(), kind.frame.begin(), kind.frame.end());
        for (const bool untimed : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (untimed ? ", kept untimed" : ", kept timed"));
            DvdSoundGapFill fill(kind.soundId, [&](const unsigned char *, std::string *) { return Bytes(frameBytes, kSilentMark); });
            if (untimed)
                fill.nearestWholeFrames();
            long silent = 0;
            for (std::size_t at = 0; at + packetBytes <= stream.size(); at += packetBytes) {
                // The frames that start in the packet, the first where its stamp dates it.
                const std::size_t first = (at + frameBytes - 1) / frameBytes * frameBytes;
                const std::size_t starts = (at + packetBytes - 1 - first) / frameBytes + 1;
                const std::size_t pointer = first - at + 1;
                Bytes payload;
                if (kind.soundId != 0)
                    payload = {static_cast<unsigned char>(kind.soundId), static_cast<unsigned char>(starts),
                               static_cast<unsigned char>(pointer >> 8), static_cast<unsigned char>(pointer & 0xff)};
                payload.insert(payload.end(), stream.begin() + std::ptrdiff_t(at), stream.begin() + std::ptrdiff_t(at + packetBytes));
                const int64_t stamp = kStart + int64_t(first / frameBytes) * kind.frameTicks;
                const Bytes pack = dvdpacks::packOf(kind.soundId != 0 ? 0xbd : 0xc0, payload, stamp);
                silent += long(fill.before(pack.data()).size() / kDvdPackBytes);
            }
            EXPECT_EQ(silent, 0);
        }
    }
}

namespace {

struct DtsLayoutCase
{
    const char *what;
    int arrangement;
    bool lfe;
    const char *channels;   // ffmpeg's name; empty: no frame its encoder makes
};

void PrintTo(const DtsLayoutCase &c, std::ostream *out)
{
    *out << c.what;
}

class SilentDtsFrame : public ::testing::TestWithParam<DtsLayoutCase>
{
};

} // namespace

// ffmpeg's DTS encoder makes the silent frame in the channels and at the rate of the disc's frame
// (a DVD's 754.5 kb/s frame of 1006 bytes; the encoder's are 1008), its header telling the same;
// a layout the encoder does not make (three channels; stereo with LFE) is refused, saying why.
TEST_P(SilentDtsFrame, HasTheFramesChannelsRateAndSamples)
{
    const DtsLayoutCase &c = GetParam();
    const Bytes header = dtsHeaderOf(1006, c.arrangement, c.lfe);
    EXPECT_EQ(dvdDtsChannelNames(header.data()), c.channels);
    std::string why;
    const Bytes silent = dvdSilentDtsFrame("/usr/bin/ffmpeg", header.data(), &why);
    if (std::string_view(c.channels).empty()) {
        EXPECT_TRUE(silent.empty());
        EXPECT_NE(why.find("DTS"), std::string::npos) << why;
        return;
    }
    ASSERT_GE(silent.size(), kDvdDtsLayoutBytes) << why;
    const SoundFrameHeader made = dtsFrameHeader(silent.data());
    EXPECT_EQ(made.bytes, silent.size());
    EXPECT_EQ(made.rate, 48000);
    EXPECT_EQ(made.samples, 512);
    EXPECT_NEAR(double(made.bytes), 1006, 4);
    EXPECT_EQ(dvdDtsChannelNames(silent.data()), c.channels);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SilentDtsFrame,
                         ::testing::Values(DtsLayoutCase{"Mono", 0, false, "mono"},
                                           DtsLayoutCase{"Stereo", 2, false, "stereo"},
                                           DtsLayoutCase{"LtRt", 4, false, "stereo"},
                                           DtsLayoutCase{"Four", 8, false, "quad(side)"},
                                           DtsLayoutCase{"Five", 9, false, "5.0(side)"},
                                           DtsLayoutCase{"FiveWithLfe", 9, true, "5.1(side)"},
                                           DtsLayoutCase{"Three", 5, false, ""},
                                           DtsLayoutCase{"StereoWithLfe", 2, true, ""}),
                         [](const ::testing::TestParamInfo<DtsLayoutCase> &info) { return std::string(info.param.what); });

TEST(SilentDtsFrameMaker, SaysWhyWithoutFFmpegOrAFrame)
{
    const Bytes header = dtsHeaderOf(1006, 2, false);
    std::string why;
    EXPECT_TRUE(dvdSilentDtsFrame("/nonexistent/ffmpeg", header.data(), &why).empty());
    EXPECT_NE(why.find("ffmpeg cannot make a silent DTS frame"), std::string::npos) << why;
    const Bytes ac3 = dvdpacks::ac3FrameOf(0x11);
    EXPECT_TRUE(dvdSilentDtsFrame("/usr/bin/ffmpeg", ac3.data(), &why).empty());
    EXPECT_EQ(why, "the sound is no DTS");
}
