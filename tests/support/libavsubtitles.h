#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// How long each subtitle of a file stays up, as ffprobe's decoders tell it, read in the test's own
// process: a start of ffprobe costs most of a second of processor time on a busy machine.
namespace testsupport {
// ffprobe -select_streams <stream> -show_frames -show_entries subtitle=end_display_time -of csv=p=0
// path, for a stream specifier that names subtitle streams ("s:0"): its standard output, a line a
// decoded subtitle with the milliseconds after its start it is taken down. Nothing where ffprobe
// exits with an error.
std::optional<QByteArray> subtitleEndsRead(const QString &path, const QString &stream);
} // namespace testsupport
