#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// What ffprobe tells of a file's container, streams and chapters, made in the test's own process:
// every converted output is probed, often several times, and a start of ffprobe costs most of a
// second of processor time on a busy machine.
namespace testsupport {
// ffprobe -print_format json -show_format -show_streams -show_chapters path: the object it prints,
// with the same keys and the same types of value (a time or a rate a string, a size in pixels a
// number), the keys it leaves out ("N/A" in other formats) left out too. Nothing where ffprobe
// exits with an error.
std::optional<QJsonObject> probeRead(const QString &path);
} // namespace testsupport
