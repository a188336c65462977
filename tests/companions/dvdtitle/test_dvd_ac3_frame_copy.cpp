// A title's AC-3 frames copied into a file of AC-3 alone, placed by whole frames: every frame of
// the file is one of the disc's, byte for byte, or a silent frame put in a gap; each lies within
// half a frame of its time on the copy's clock, however the cells' gaps and overlaps add up, and
// where a cell's sound runs on into the next cell's, the next cell's sound starts whole (the older
// cell's frames past its start give way); the clock may wrap past its 33 bits within the title; a
// stamp is the time of the first frame that starts in its packet, not of the frame its packet's
// first bytes end. The silent frame is ffmpeg's, of the stream's own shape; without one, the copy
// ends saying why.

#include "DvdPackMaking.h"

#include "dvdtitle/DvdAc3FrameCopy.h"
#include "dvdtitle/DvdSilentAc3Frame.h"
#include "dvdtitle/DvdPackTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using dvdpacks::Bytes;

constexpr double kFrame = 0.032;            // 1536 samples at 48 kHz
constexpr std::size_t kFrameBytes = dvdpacks::kAc3FrameBytes;
constexpr unsigned char kSilentMark = 0xee;
constexpr double kCut = 1.0;
// Where the 33-bit 90 kHz clock wraps to 0.
constexpr double kWrap = double(int64_t(1) << 33) / kDvdTicksPerSecond;

// A frame of the stream: its header (48 kHz, 64 kb/s, 3/2 with LFE), its number in the two bytes
// after it, and then bytes of its own.
Bytes frameOf(int number)
{
    Bytes frame = dvdpacks::ac3FrameOf(static_cast<unsigned char>(number * 7));
    frame[8] = static_cast<unsigned char>(number >> 8);
    frame[9] = static_cast<unsigned char>(number);
    return frame;
}

// A frame's number; kSilent for the silent frame.
constexpr int kSilent = kSilentMark << 8 | kSilentMark;
int numberOf(const unsigned char *frame)
{
    return frame[8] << 8 | frame[9];
}

// A pack holding one packet of sound stream 0x80 with data, stamped (when stamp >= 0) for the
// frame that starts first bytes into it.
Bytes packOf(const Bytes &data, int64_t stamp, std::size_t first)
{
    const std::size_t pointer = stamp >= 0 ? first + 1 : 0;
    Bytes payload{0x80, 0x01, static_cast<unsigned char>(pointer >> 8), static_cast<unsigned char>(pointer)};
    payload.insert(payload.end(), data.begin(), data.end());
    return dvdpacks::packOf(0xbd, payload, stamp >= 0 ? std::optional<int64_t>(stamp) : std::nullopt);
}

using Cells = std::vector<std::vector<double>>;

// The disc's frames (numbered from 1) at their times (seconds), each cell's in packets of
// packetBytes from a packet of its own, as a disc's cells start with a unit of their own: each
// packet stamped with the time of the first frame that starts in it, as a disc stamps them.
std::vector<Bytes> packsOf(const Cells &cells, std::size_t packetBytes)
{
    std::vector<Bytes> packs;
    int number = 0;
    for (const std::vector<double> &times : cells) {
        Bytes stream;
        for (std::size_t i = 0; i < times.size(); ++i) {
            const Bytes frame = frameOf(++number);
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        for (std::size_t at = 0; at < stream.size(); at += packetBytes) {
            const std::size_t size = std::min(packetBytes, stream.size() - at);
            const std::size_t firstFrame = (at + kFrameBytes - 1) / kFrameBytes;
            const std::size_t first = firstFrame * kFrameBytes - at;
            const bool stamped = first < size;
            packs.push_back(packOf(Bytes(stream.begin() + std::ptrdiff_t(at), stream.begin() + std::ptrdiff_t(at + size)),
                                   stamped ? std::llround(times[firstFrame] * kDvdTicksPerSecond) : -1, first));
        }
    }
    return packs;
}

std::vector<double> timesOf(const Cells &cells)
{
    std::vector<double> times;
    for (const std::vector<double> &cell : cells)
        times.insert(times.end(), cell.begin(), cell.end());
    return times;
}

// Cells of frames end to end, each cell's first frame `join` seconds after the end of the one
// before (negative: an overlap), the first starting at start.
Cells cellsOf(int cells, int framesEach, double join, double start)
{
    Cells made;
    double at = start;
    for (int cell = 0; cell < cells; ++cell) {
        if (cell > 0)
            at += join;
        made.emplace_back();
        for (int i = 0; i < framesEach; ++i, at += kFrame)
            made.back().push_back(at);
    }
    return made;
}

struct Row
{
    const char *name;
    Cells cells;                 // the disc's frames' times
    std::size_t packetBytes;
    double seconds;              // the span's length, 0: to the end
    long silent, leftOut;        // frames put in, left out
    double cut = kCut;           // where the span starts
    bool startsKept = true;      // every cell's first frame in the span is in the file
};

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    return out << row.name;
}

const Row kRows[] = {
    {"frames end to end from the cut: all copied", cellsOf(1, 40, 0, kCut), 700, 0, 0, 0},
    {"twelve cells, each leaving a gap of 11 ms: a silent frame where the gaps pass half a frame",
     cellsOf(12, 30, 0.011, kCut), 700, 0, 4, 0},
    {"twelve cells, each overlapping the one before by 11 ms: a frame left out where the overlaps pass half a "
     "frame",
     cellsOf(12, 30, -0.011, kCut), 700, 0, 0, 4},
    {"twelve cells with gaps of 17 ms, in packets of many frames", cellsOf(12, 30, 0.017, kCut), 2000, 0, 6, 0},
    {"a sound 100 ms after the span's start: silent frames before it", cellsOf(1, 20, 0, kCut + 0.1), 700, 0, 3, 0},
    {"a sound 5 ms before the span's start keeps its first frame", cellsOf(1, 20, 0, kCut - 0.005), 700, 0, 0, 0},
    {"a trim: frames before the span's start are left out, none after its end is written",
     cellsOf(1, 100, 0, kCut - 0.5), 700, 1.0, 0, 16},
    {"a silent stretch of a second between cells is filled", cellsOf(2, 20, 1.0, kCut), 700, 0, 31, 0},
    // A cell's sound that runs on past its picture into the next cell's: the older cell's frames
    // from the newer one's start on are left out.
    {"cells overlapping by a frame", cellsOf(4, 20, -kFrame, kCut), 700, 0, 0, 3},
    {"cells overlapping by two frames", cellsOf(4, 20, -2 * kFrame, kCut), 700, 0, 0, 6},
    {"cells overlapping by three frames (a sound 100 ms past its picture)", cellsOf(4, 20, -3 * kFrame, kCut), 2000,
     0, 0, 9},
    {"cells overlapping by ten frames", cellsOf(4, 20, -10 * kFrame, kCut), 700, 0, 0, 30},
    {"cells overlapping by 2.4 frames, then a gap of 40 ms",
     {{kCut, kCut + kFrame, kCut + 2 * kFrame, kCut + 3 * kFrame},
      {kCut + 1.6 * kFrame, kCut + 2.6 * kFrame, kCut + 3.6 * kFrame},
      {kCut + 4.6 * kFrame + 0.04, kCut + 5.6 * kFrame + 0.04}},
     700, 0, 1, 2},
    {"an overlap longer than what is held leaves out the newer cell's frames up to the file's time",
     cellsOf(2, 100, -80 * kFrame, kCut), 700, 0, 0, 80, kCut, false},
    // The 33-bit clock wraps to 0 within the title: the stamps after it go on from those before.
    {"the clock wraps to 0 within a cell", cellsOf(3, 30, 0.011, kWrap - 0.5), 700, 0, 1, 0, kWrap - 0.5},
    {"the clock wraps to 0 in an overlap of cells", cellsOf(2, 30, -3 * kFrame, kWrap - 0.9), 700, 0, 0, 3,
     kWrap - 0.9},
    {"a trim that starts after the clock wrapped", cellsOf(1, 60, 0, kWrap - 0.5), 700, 1.0, 0, 25, kWrap + 0.3},
    {"a copy that starts after the clock wrapped", cellsOf(2, 20, 0.011, kWrap + 0.1), 700, 0, 0, 0, kWrap + 0.1},
    {"a trim that starts just before the clock wraps", cellsOf(1, 60, 0, kWrap - 0.5), 700, 1.0, 0, 6, kWrap - 0.3},
};

// What the copy wrote of the packs of cells, and its figures.
struct Copied
{
    bool done = false;
    std::string why;
    Bytes file;
    long silent = 0, leftOut = 0;
    int silentMade = 0;   // silent frames asked for
};

Copied copyOf(const Cells &cells, std::size_t packetBytes, double seconds, double cut = kCut)
{
    Copied copied;
    DvdAc3FrameCopy copy(
        0x80, cut, seconds,
        [&copied](const unsigned char *header, std::string *) {
            ++copied.silentMade;
            Bytes silent(header, header + 8);
            silent.resize(kFrameBytes, kSilentMark);
            return silent;
        },
        [&copied](const unsigned char *data, std::size_t size) {
            copied.file.insert(copied.file.end(), data, data + size);
            return true;
        });
    copied.done = true;
    for (const Bytes &pack : packsOf(cells, packetBytes))
        copied.done = copied.done && copy.feed(pack.data());
    copied.done = copied.done && copy.finish();
    copied.why = copy.why();
    copied.silent = copy.framesSilent();
    copied.leftOut = copy.framesLeftOut();
    return copied;
}

class DvdAc3FrameCopyTable : public ::testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(DvdAc3FrameCopyTable, EveryFrameIsTheDiscsWithinHalfAFrameOfItsTime)
{
    const Row &row = GetParam();
    const Copied copied = copyOf(row.cells, row.packetBytes, row.seconds, row.cut);
    ASSERT_TRUE(copied.done) << copied.why;
    const Bytes &file = copied.file;
    const std::vector<double> times = timesOf(row.cells);

    ASSERT_EQ(file.size() % kFrameBytes, 0u);
    const std::size_t frames = file.size() / kFrameBytes;
    EXPECT_EQ(copied.silent, row.silent);
    EXPECT_EQ(copied.leftOut, row.leftOut);
    EXPECT_LE(copied.silentMade, 1) << "one silent frame is made for the stream's one layout";
    int lastNumber = 0;
    std::vector<bool> written(times.size() + 1);
    for (std::size_t place = 0; place < frames; ++place) {
        const unsigned char *frame = &file[place * kFrameBytes];
        if (numberOf(frame) == kSilent)
            continue;
        const int number = numberOf(frame);
        ASSERT_GE(number, 1);
        EXPECT_GT(number, lastNumber) << "the disc's frames in their order";
        lastNumber = number;
        written[std::size_t(number)] = true;
        EXPECT_EQ(Bytes(frame, frame + kFrameBytes), frameOf(number)) << "frame " << number << " as the disc has it";
        ASSERT_LE(number, int(times.size()));
        const double late = times[std::size_t(number - 1)] - (row.cut + double(place) * kFrame);
        EXPECT_LE(std::abs(late), kFrame / 2 + 1e-4) << "frame " << number << " at place " << place;
    }
    // Each cell's sound starts with its own first frame (its first beep), where it lies in the span.
    std::size_t first = 1;
    for (const std::vector<double> &cell : row.cells) {
        const double at = cell.front() - row.cut;
        if (row.startsKept && at > -kFrame / 2 && (row.seconds == 0 || at < row.seconds - kFrame / 2)) {
            EXPECT_TRUE(written[first]) << "the first frame of the cell at " << at << " s, frame " << first;
        }
        first += cell.size();
    }
    // The file lasts the sound (to its last frame) or the span, within half a frame.
    const double lasts = double(frames) * kFrame;
    const double expected = row.seconds > 0 ? row.seconds : times.back() + kFrame - row.cut;
    EXPECT_NEAR(lasts, expected, kFrame / 2 + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Joins, DvdAc3FrameCopyTable, ::testing::ValuesIn(kRows));

TEST(DvdAc3FrameCopy, AStampBelongsToTheFirstFrameThatStartsInItsPacket)
{
    // Packets of 200 bytes: the second starts with the last 56 bytes of frame 1, and its stamp is
    // frame 2's, which lies 100 ms after frame 1 ends: three silent frames go between.
    const Cells cells{{kCut, kCut + kFrame + 0.1, kCut + 2 * kFrame + 0.1}};
    const Copied copied = copyOf(cells, 200, 0);
    ASSERT_TRUE(copied.done);
    const Bytes &file = copied.file;
    std::vector<int> numbers;
    for (std::size_t at = 0; at < file.size(); at += kFrameBytes)
        numbers.push_back(numberOf(&file[at]));
    EXPECT_EQ(numbers, (std::vector<int>{1, kSilent, kSilent, kSilent, 2, 3}));
}

TEST(DvdAc3FrameCopy, TheChannelsOfAFrameAreNamedAsFFmpegTakesThem)
{
    const struct
    {
        Bytes header;
        const char *names;
    } rows[] = {
        {{0x0b, 0x77, 0, 0, 0x08, 0x40, 0xe1, 0x00}, "FL+FR+FC+LFE+BL+BR"},   // 3/2, LFE
        {{0x0b, 0x77, 0, 0, 0x08, 0x40, 0x40, 0x00}, "FL+FR"},                // 2/0, no LFE
        {{0x0b, 0x77, 0, 0, 0x08, 0x40, 0x30, 0x00}, "FC+LFE"},               // 1/0, LFE
        {{0x0b, 0x77, 0, 0, 0x08, 0x40, 0x80, 0x00}, "FL+FR+BC"},             // 2/1
        {{0x0b, 0x77, 0, 0, 0x08, 0x40, 0xc0, 0x00}, "FL+FR+BL+BR"},          // 2/2
        {{0x00, 0x77, 0, 0, 0x08, 0x40, 0xe1, 0x00}, ""},                     // no frame
    };
    for (const auto &row : rows)
        EXPECT_EQ(dvdAc3ChannelNames(row.header.data()), row.names) << row.names;
}

TEST(DvdAc3FrameCopy, AGapWithoutASilentFrameEndsTheCopySayingWhy)
{
    Bytes file;
    DvdAc3FrameCopy copy(
        0x80, kCut, 0,
        [](const unsigned char *, std::string *why) {
            *why = "ffmpeg made no silent AC-3 frame";
            return Bytes();
        },
        [&file](const unsigned char *data, std::size_t size) {
            file.insert(file.end(), data, data + size);
            return true;
        });
    bool going = true;
    for (const Bytes &pack : packsOf(cellsOf(2, 5, 0.1, kCut), 700))
        going = going && copy.feed(pack.data());
    going = going && copy.finish();
    EXPECT_FALSE(going);
    EXPECT_EQ(copy.why(), "ffmpeg made no silent AC-3 frame");
    EXPECT_EQ(file.size(), 5 * kFrameBytes) << "the first cell's frames, up to the gap";
}

TEST(DvdAc3FrameCopy, ASilentFrameIsMadeInTheFramesOwnLayoutRateAndSize)
{
    // 48 kHz, 448 kb/s (1792 bytes), 3/2 with LFE, as a DVD's 5.1.
    const unsigned char header[] = {0x0b, 0x77, 0x00, 0x00, 0x1e, 0x40, 0xe1, 0x00};
    std::string why;
    const Bytes silent = dvdSilentAc3Frame("/usr/bin/ffmpeg", header, &why);
    ASSERT_EQ(silent.size(), 1792u) << why;
    EXPECT_EQ(dvdAc3ChannelNames(silent.data()), "FL+FR+FC+LFE+BL+BR");
    EXPECT_EQ(silent[4], header[4]) << "its rate and size code";

    const Bytes none = dvdSilentAc3Frame("/nonexistent/ffmpeg", header, &why);
    EXPECT_TRUE(none.empty());
    EXPECT_NE(why.find("ffmpeg"), std::string::npos) << why;
}
