#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The packets of a file as ffprobe lists them, read in the test's own process: a test reads the
// times its output's packets carry, and a start of ffprobe costs most of a second of processor
// time on a busy machine.
namespace testsupport {
// ffprobe [-select_streams stream] -show_entries packet=<entries> -of csv=p=0 path: its standard
// output, byte for byte. One line a packet of the streams stream matches (every stream where it
// is empty), in the order they are stored: the entries asked for in ffprobe's own order
// (codec_type, stream_index, pts, pts_time, dts, dts_time, duration, duration_time, size, pos,
// flags), whatever order they are asked in, "N/A" where a packet has none. A packet that carries
// side data ends its line with a comma and an empty line for each piece of it, as ffprobe's
// writer does. Nothing where ffprobe exits with an error.
std::optional<QByteArray> packetsRead(const QString &path, const QString &stream, const QStringList &entries);
} // namespace testsupport
