#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The fixtures' audio tracks are sine tones of different pitches; measuring one tells which track
// an engine picked and that it is not silent.
namespace testsupport {
struct Tone {
    double frequencyHz = 0; // 0 for silence
    double rmsDb = -200;    // dBFS
};

// Decodes `seconds` of audio stream `audioIndex` (0 = first audio stream) from `startSeconds` on,
// as ffmpeg decodes it (-ss/-t after the input). Empty when nothing decodes.
std::optional<Tone> measureTone(const QString &path, int audioIndex = 0, double startSeconds = 0.5,
                                double seconds = 2.0);

// The power of the pitch hz in count samples taken at rate per second (Goertzel's filter): some
// 1e11 for a full-scale sine that fills them, far less for another pitch or silence.
double tonePower(const int16_t *samples, int count, double hz, int rate);
} // namespace testsupport
