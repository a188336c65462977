#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What ffmpeg and ffprobe tell of a file's sound packets without decoding them, read in the
// test's own process (see libavsound.h for why).
namespace testsupport {
// ffmpeg -i path -map 0:<stream> -c copy [-t <length>] -f data: the data of the stream's packets
// as ffmpeg copies them (from its first packet at or after the start, up to the first whose time
// reaches -t). Nothing where ffmpeg fails (no such stream, a sound of no known rate, nothing it
// can open).
std::optional<QByteArray> soundPacketsRead(const QString &path, const QString &stream, const QString &length = {});

// ffprobe -select_streams a:0 -read_intervals %+#1 -show_entries packet_side_data=skip_samples:
// how many samples the first packet of the first audio stream tells a decoder to skip; nothing
// where it tells none or ffprobe cannot open path.
std::optional<quint32> firstSoundPacketSkip(const QString &path);
} // namespace testsupport
