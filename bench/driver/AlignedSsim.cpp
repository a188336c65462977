#include "driver/AlignedSsim.h"

#include "driver/ChildRun.h"

#include "common/SsimStats.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>

namespace {

// The SSIM of each of the output's frames against the source, both scaled to the output's picture
// size and compared from their first frames (the VOB's clock does not start at 0), with the
// output's frames moved by offset: frame n of the output against frame n - offset of the source.
std::vector<double> ssimPerFrame(const QString &output, const QString &sourceVob, int offset)
{
    const QSize size = videoSize(output);
    QTemporaryDir folder;
    const QString stats = folder.filePath(QStringLiteral("ssim.txt"));
    if (size.isEmpty())
        return {};
    const QString shift = offset > 0 ? QStringLiteral("trim=start_frame=%1,").arg(offset) : QString();
    const QString sourceShift = offset < 0 ? QStringLiteral("trim=start_frame=%1,").arg(-offset) : QString();
    const QString filter = QStringLiteral("[0:v]%3setpts=PTS-STARTPTS,scale=%1:%2,setsar=1[a];"
                                          "[1:v]%4setpts=PTS-STARTPTS,scale=%1:%2,setsar=1[b];"
                                          "[a][b]ssim=shortest=1:stats_file='%5'")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(shift, sourceShift, stats);
    if (!runToEnd(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-i"), output, QStringLiteral("-i"),
                                        sourceVob, QStringLiteral("-lavfi"), filter, QStringLiteral("-f"),
                                        QStringLiteral("null"), QStringLiteral("-")}))
        return {};
    return readSsimStats(stats);
}

} // namespace

QSize videoSize(const QString &file)
{
    QString text;
    if (!runToEnd(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                         QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                         QStringLiteral("stream=width,height"), QStringLiteral("-of"),
                                         QStringLiteral("csv=p=0"), file},
             &text))
        return {};
    const QStringList size = text.trimmed().split(QLatin1Char(','));
    return size.size() == 2 ? QSize(size.at(0).toInt(), size.at(1).toInt()) : QSize();
}

// The mean SSIM when each window of a second of pictures is compared at the frame offset that
// matches it best: a road that repeats or drops a frame somewhere (mencoder's NTSC output drifts
// by one now and then) is scored on its pictures, not on where its frames fall.
AlignedSsim alignedSsim(const QString &output, const QString &sourceVob)
{
    constexpr int kMostOffset = 3;
    constexpr size_t kWindow = 25;
    std::vector<std::vector<double>> byOffset;
    for (int offset = -kMostOffset; offset <= kMostOffset; ++offset)
        byOffset.push_back(ssimPerFrame(output, sourceVob, offset));
    size_t frames = SIZE_MAX;
    for (const std::vector<double> &values : byOffset)
        frames = std::min(frames, values.size());
    AlignedSsim result;
    if (frames == 0 || frames == SIZE_MAX)
        return result;
    double sum = 0;
    result.fewestExtra = kMostOffset;
    result.mostExtra = -kMostOffset;
    for (size_t start = 0; start < frames; start += kWindow) {
        const size_t end = std::min(frames, start + kWindow);
        double best = -1;
        int bestOffset = 0;
        for (size_t i = 0; i < byOffset.size(); ++i) {
            double windowSum = 0;
            for (size_t f = start; f < end; ++f)
                windowSum += byOffset[i][f];
            if (windowSum > best) {
                best = windowSum;
                bestOffset = int(i) - kMostOffset;
            }
        }
        sum += best;
        result.fewestExtra = std::min(result.fewestExtra, bestOffset);
        result.mostExtra = std::max(result.mostExtra, bestOffset);
    }
    result.ssim = sum / double(frames);
    return result;
}

