#include "support/decodedsound.h"

#include "support/process.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

namespace testsupport {
std::optional<QByteArray> decodedSound(const QString &path, const SoundWords &words)
{
    bool answered = true;
    std::optional<QByteArray> read = decodedSoundRead(path, words, &answered);
    if (answered)
        return read;
    return decodedSoundByFfmpeg(path, words);
}

std::optional<QByteArray> decodedSoundByFfmpeg(const QString &path, const SoundWords &words)
{
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("sound.raw"));
    const ProcessResult decode = runProcess(QStringLiteral("ffmpeg"),
        QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")}
            + inputWordsOf(words) + QStringList{QStringLiteral("-i"), path} + outputWordsOf(words) + QStringList{raw});
    QFile file(raw);
    if (!decode.finished || decode.exitCode != 0 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::vector<int16_t> samplesOf(const QByteArray &bytes)
{
    std::vector<int16_t> samples(size_t(bytes.size()) / sizeof(int16_t));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(int16_t));
    return samples;
}

std::optional<double> meanVolumeOf(const QByteArray &bytes)
{
    // volumedetect counts the samples of each value and takes the mean of their squares, rounded
    // to a whole number, against a full-scale square; its log is printed to a tenth of a dB.
    std::vector<uint64_t> counts(0x10000, 0);
    for (const int16_t sample : samplesOf(bytes))
        ++counts[size_t(sample + 0x8000)];
    uint64_t total = 0;
    for (const uint64_t count : counts)
        total += count;
    if (total == 0)
        return std::nullopt;
    // Counts beyond 2^34 are scaled down first, lest the sum of squares overflow.
    int shift = 0;
    for (uint64_t rest = total >> 33; rest > 1; rest >>= 1)
        ++shift;
    uint64_t scaled = 0;
    uint64_t power = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        const auto value = uint64_t(std::llabs(int64_t(i) - 0x8000));
        scaled += counts[i] >> shift;
        power += value * value * (counts[i] >> shift);
    }
    if (scaled == 0)
        return std::nullopt;
    power = (power + scaled / 2) / scaled;
    constexpr double kSilentDb = 91;
    constexpr double kDbPerNeper = 4.3429448190325182765; // 10 / ln 10
    const double db = power == 0 ? kSilentDb : std::log(double(power) / double(0x8000 * 0x8000)) * -kDbPerNeper;
    return QString::asprintf("%.1f", -db).toDouble();
}
} // namespace testsupport
