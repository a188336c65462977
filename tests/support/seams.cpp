#include "support/seams.h"

#include "support/decodedsound.h"
#include "support/process.h"
#include "support/tone.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>

namespace testsupport {
namespace {

struct Yuv {
    double y = 0, u = 0, v = 0;
};

// The colour as an encoder stores it (BT.601, limited range).
Yuv stored(const Rgb &colour)
{
    const double r = colour.red / 255.0, g = colour.green / 255.0, b = colour.blue / 255.0;
    return {16 + 65.481 * r + 128.553 * g + 24.966 * b, 128 - 37.797 * r - 74.203 * g + 112.0 * b,
            128 + 112.0 * r - 93.786 * g - 18.214 * b};
}

double distance(const Yuv &a, const Yuv &b)
{
    return std::sqrt((a.y - b.y) * (a.y - b.y) + (a.u - b.u) * (a.u - b.u) + (a.v - b.v) * (a.v - b.v));
}

// How far a picture's middle may stray from its part's colour: compression, scaling and the test
// picture's moving line crossing it move it far less; the other parts' colours lie much further.
constexpr double kColourReach = 48;
constexpr int kPicturesInARow = 3;

constexpr int kSoundRate = 8000;
constexpr int kWindow = kSoundRate / 100;   // 10 ms
constexpr int kWindowsInARow = 5;
// A tone's power in a window below this is silence (a full-scale sine gives some 1e11).
constexpr double kQuiet = 1e8;

// For each candidate, the first index of run marks in a row equal to it; -1 where none.
std::vector<int> runStarts(const std::vector<int> &marks, std::size_t candidates, int run)
{
    std::vector<int> starts(candidates, -1);
    for (std::size_t i = 0; i + run <= marks.size(); ++i) {
        const int mark = marks[i];
        if (mark < 0 || starts[std::size_t(mark)] >= 0)
            continue;
        bool held = true;
        for (int k = 1; k < run && held; ++k)
            held = marks[i + std::size_t(k)] == mark;
        if (held)
            starts[std::size_t(mark)] = int(i);
    }
    return starts;
}

} // namespace

std::vector<double> pictureStarts(const QString &path, const std::vector<Rgb> &colours)
{
    std::vector<double> found(colours.size(), -1);
    // Each picture the decoder gives, with its presentation time and the mean of its middle.
    const ProcessResult decode = runProcess(QStringLiteral("ffmpeg"),
        {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-copyts"), QStringLiteral("-i"),
         path, QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-vf"),
         QStringLiteral("crop=iw/8:ih/8:iw*7/16:ih*7/16,format=yuv444p,showinfo"), QStringLiteral("-f"),
         QStringLiteral("null"), QStringLiteral("-")});
    if (!decode.finished || decode.exitCode != 0)
        return found;
    std::vector<Yuv> targets;
    for (const Rgb &colour : colours)
        targets.push_back(stored(colour));
    const QRegularExpression line(QStringLiteral("pts_time:(\\S+).*mean:\\[(\\d+) (\\d+) (\\d+)\\]"));
    std::vector<double> times;
    std::vector<int> marks;
    for (const QByteArray &text : decode.output.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
        bool timed = false;
        const double time = match.hasMatch() ? match.captured(1).toDouble(&timed) : 0;
        if (!timed)
            continue;
        const Yuv mean{match.captured(2).toDouble(), match.captured(3).toDouble(), match.captured(4).toDouble()};
        int mark = -1;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (distance(mean, targets[i]) < kColourReach)
                mark = int(i);
        times.push_back(time);
        marks.push_back(mark);
    }
    const std::vector<int> starts = runStarts(marks, colours.size(), kPicturesInARow);
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i] >= 0)
            found[i] = times[std::size_t(starts[i])];
    return found;
}

std::vector<double> toneStarts(const QString &path, int audioIndex, const std::vector<double> &tonesHz)
{
    std::vector<double> found(tonesHz.size(), -1);
    const std::optional<QByteArray> bytes = decodedSound(
        path, {.stream = QStringLiteral("a:%1").arg(audioIndex),
               .filters = QStringLiteral("aresample=%1:async=1:min_hard_comp=0.01:first_pts=0").arg(kSoundRate),
               .channels = 1,
               .ownTimes = true});
    if (!bytes)
        return found;
    const std::vector<int16_t> samples = samplesOf(*bytes);

    std::vector<int> marks;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        int mark = -1;
        double loudest = kQuiet;
        for (std::size_t i = 0; i < tonesHz.size(); ++i) {
            const double power = tonePower(samples.data() + at, kWindow, tonesHz[i], kSoundRate);
            if (power > loudest) {
                loudest = power;
                mark = int(i);
            }
        }
        marks.push_back(mark);
    }
    const std::vector<int> starts = runStarts(marks, tonesHz.size(), kWindowsInARow);
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i] >= 0)
            found[i] = double(starts[i]) * kWindow / kSoundRate;
    return found;
}

} // namespace testsupport
