#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Pictures ffmpeg would write of a file, made in the test's own process with ffmpeg's own
// decoders and filters: starting ffmpeg costs most of a second of processor time on a busy
// machine. Its own file, so that only the tests that read pictures load libavfilter.

namespace testsupport {
// ffmpeg -i path -map 0:v:0 -fps_mode passthrough -vf scale=<side>:<side>:flags=area -pix_fmt
// <pixelFormat> -f rawvideo: every decoded picture of the first video stream, in the order they
// decode, shrunk by ffmpeg's own filters to side x side pixels of pixelFormat ("gray", "rgb24").
// Empty where ffmpeg fails; where it would turn the picture first (a stream shown turned),
// answered is false and nothing read, for the caller to ask ffmpeg itself.
std::optional<QByteArray> scaledPicturesRead(const QString &path, int side, const QString &pixelFormat, bool *answered);

// The same with -vf filters of the caller's ("crop=16:ih:0:0") and -pix_fmt pixelFormat: every
// decoded picture, as ffmpeg's raw video packs it.
std::optional<QByteArray> filteredPicturesRead(const QString &path, const QString &filters, const QString &pixelFormat,
                                               bool *answered);
} // namespace testsupport
