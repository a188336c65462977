#include "support/tone.h"

#include "support/decodedsound.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace testsupport {
namespace {
constexpr int kRate = 48000;
// Crossings count only once the signal has swung past this level both ways, so decoder noise on a
// silent track does not read as a pitch.
constexpr int kHysteresis = 200;
} // namespace

std::optional<Tone> measureTone(const QString &path, int audioIndex, double startSeconds, double seconds)
{
    // The start is sought by decoding, as some containers (SWF) cannot seek at all.
    const std::vector<int16_t> samples = samplesOf(decodedSound(path, {.stream = QStringLiteral("a:%1").arg(audioIndex),
                                                                        .channels = 1,
                                                                        .rate = kRate,
                                                                        .start = QString::number(startSeconds),
                                                                        .length = QString::number(seconds)})
                                                       .value_or(QByteArray()));
    if (samples.empty())
        return std::nullopt;

    double sumSquares = 0;
    int crossings = 0;
    int side = 0; // -1 below -kHysteresis, +1 above +kHysteresis, 0 not yet seen
    for (const int16_t s : samples) {
        sumSquares += double(s) * s;
        const int now = s > kHysteresis ? 1 : s < -kHysteresis ? -1 : side;
        if (side != 0 && now != side)
            ++crossings;
        side = now;
    }
    Tone tone;
    const double rms = std::sqrt(sumSquares / samples.size()) / 32768.0;
    tone.rmsDb = rms > 0 ? 20 * std::log10(rms) : -200;
    tone.frequencyHz = crossings / 2.0 / (double(samples.size()) / kRate);
    return tone;
}
double tonePower(const int16_t *samples, int count, double hz, int rate)
{
    const double coefficient = 2 * std::cos(2 * M_PI * hz / rate);
    double previous = 0, beforeThat = 0;
    for (int i = 0; i < count; ++i) {
        const double now = samples[i] + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = now;
    }
    return previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
}

} // namespace testsupport
