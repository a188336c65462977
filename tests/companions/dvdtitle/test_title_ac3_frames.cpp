// The AC-3 file of a title's sound as the program that reads DVD titles writes it (HVDVDTitleCopy
// ac3), from AC-3 that ffmpeg encodes into 2048-byte packs: two cells on one clock, the first
// cell's sound 100 ms longer than its picture, so that it runs some four frames into the second
// cell's, which starts with a beep. The file holds every beep, each where the clock puts it
// within half a frame, the second cell's first beep too; also where the 33-bit clock wraps to 0
// in the first cell or in the overlap.

#include "dvdtitle/DvdPackTimes.h"
#include "dvdtitle/DvdTitleCopyRun.h"

#include "support/onsets.h"
#include "support/paths.h"
#include "support/process.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

using namespace testsupport;

namespace {

using Bytes = std::vector<unsigned char>;

constexpr double kBeepHz = 1000;
constexpr double kBeepEvery = 0.5;
// The second cell's picture starts where the first's ends; the first's sound runs on past it.
constexpr double kCellPicture = 1.0;
constexpr double kFirstSoundPast = 0.1;
// Half an AC-3 frame (1536 samples at 48 kHz), and how far a beep's start may be read apart.
constexpr double kHalfFrame = 0.016;
constexpr double kReadSlack = 0.005;
constexpr int64_t kWrapTicks = int64_t(1) << 33;

struct Row
{
    const char *name;
    double start;   // the first cell's first stamp, in seconds of the clock before it wraps
};

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    return out << row.name;
}

const double kWrap = double(kWrapTicks) / kDvdTicksPerSecond;
const Row kRows[] = {
    {"cells of one clock", 10.0},
    {"the clock wraps to 0 in the overlap", kWrap - 1.05},
    {"the clock wraps to 0 in the first cell", kWrap - 0.3},
};

// A cell's sound: stereo AC-3 that beeps every half second until beepsUntil, seconds long, in
// ffmpeg's 2048-byte packs; empty when ffmpeg fails.
Bytes cellPacks(const QString &path, double beepsUntil, double seconds)
{
    const QString beeps = QStringLiteral("aevalsrc='if(lt(mod(t\\,%1)\\,0.04)*lt(t\\,%2)\\,0.5*sin(2*PI*%3*t)\\,0)'"
                                         ":channel_layout=stereo:sample_rate=48000:duration=%4")
                              .arg(kBeepEvery)
                              .arg(beepsUntil)
                              .arg(kBeepHz)
                              .arg(seconds);
    const ProcessResult made = runProcess(QStringLiteral("ffmpeg"),
        {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), beeps, QStringLiteral("-c:a"),
         QStringLiteral("ac3"), QStringLiteral("-b:a"), QStringLiteral("192k"), QStringLiteral("-f"),
         QStringLiteral("dvd"), path});
    QFile file(path);
    if (made.exitCode != 0 || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (data.isEmpty() || data.size() % kDvdPackBytes != 0)
        return {};
    return Bytes(data.begin(), data.end());
}

// The first stamp of the sound in packs (90 kHz, 33 bits); -1 without one.
int64_t firstSoundStamp(const Bytes &packs)
{
    int64_t first = -1;
    for (std::size_t at = 0; at < packs.size() && first < 0; at += kDvdPackBytes) {
        forEachDvdPacket(&packs[at], [&first](const DvdPacket &packet) {
            if (first < 0 && packet.streamId == 0xbd && packet.stamped)
                first = packet.pts;
        });
    }
    return first;
}

// Moves every stamp of packs by ticks, on the 33-bit clock.
void moveStamps(Bytes &packs, int64_t ticks)
{
    for (std::size_t at = 0; at < packs.size(); at += kDvdPackBytes)
        placeDvdPackTimes(&packs[at], ticks, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

class TitleAc3Frames : public ::testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(TitleAc3Frames, TheNextCellsSoundStartsWholeAtItsTime)
{
    const Row &row = GetParam();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    Bytes first = cellPacks(work.filePath(QStringLiteral("first.vob")), kBeepEvery + 0.1, kCellPicture + kFirstSoundPast);
    Bytes second = cellPacks(work.filePath(QStringLiteral("second.vob")), kCellPicture, kCellPicture);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Each cell's sound starts at the same place in its own encoding: the first moved to start at
    // row.start, the second a picture's length after it.
    const int64_t encoded = firstSoundStamp(first);
    ASSERT_GE(encoded, 0);
    const int64_t start = std::llround(row.start * kDvdTicksPerSecond);
    moveStamps(first, start - encoded);
    moveStamps(second, start - encoded + std::llround(kCellPicture * kDvdTicksPerSecond));
    const QString copyPath = work.filePath(QStringLiteral("copy.vob"));
    QFile copy(copyPath);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(reinterpret_cast<const char *>(first.data()), qint64(first.size()));
    copy.write(reinterpret_cast<const char *>(second.data()), qint64(second.size()));
    copy.close();

    // The file starts where the first cell's sound does: its first frame lies at its own time.
    const QString output = work.filePath(QStringLiteral("sound.ac3"));
    const std::string program = dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
    const ProcessResult copied = runProcess(QString::fromStdString(program),
        {QStringLiteral("ac3"), copyPath, QStringLiteral("128"), QString::number(row.start, 'f', 6), QStringLiteral("0"),
         output, QStringLiteral("/usr/bin/ffmpeg")});
    ASSERT_EQ(copied.exitCode, 0) << copied.output.toStdString();

    // Two beeps a cell, the second cell's first at its first picture.
    const std::vector<double> beeps = pitchStarts(output, kBeepHz);
    ASSERT_EQ(beeps.size(), 4u) << copied.output.toStdString();
    for (std::size_t beep = 1; beep < beeps.size(); ++beep) {
        EXPECT_NEAR(beeps[beep] - beeps[0], double(beep) * kBeepEvery, kHalfFrame + kReadSlack)
            << "beep " << beep << " at " << beeps[beep] << " s, the first at " << beeps[0] << " s";
    }
    // Through the second cell's sound to its end.
    const std::optional<double> end = soundEndOf(output);
    ASSERT_TRUE(end);
    EXPECT_NEAR(*end, 2 * kCellPicture, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Cells, TitleAc3Frames, ::testing::ValuesIn(kRows));
