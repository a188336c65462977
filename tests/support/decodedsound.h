#pragma once

#include "support/libavsound.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The sound of a file as ffmpeg decodes it, for the tests that measure it: read in the test's own
// process (libavsound.h), or by ffmpeg itself where that cannot answer exactly.
namespace testsupport {
// The bytes ffmpeg writes for words of path; nothing where ffmpeg fails.
std::optional<QByteArray> decodedSound(const QString &path, const SoundWords &words);

// The same, written by ffmpeg started for it.
std::optional<QByteArray> decodedSoundByFfmpeg(const QString &path, const SoundWords &words);

// 16-bit samples as the bytes hold them in the machine's order.
std::vector<int16_t> samplesOf(const QByteArray &bytes);

// The mean loudness ffmpeg's volumedetect prints of the 16-bit samples it measured (the bytes of
// words whose filters are "volumedetect"), in dB to a tenth as it prints it; nothing for no samples.
std::optional<double> meanVolumeOf(const QByteArray &bytes);
} // namespace testsupport
