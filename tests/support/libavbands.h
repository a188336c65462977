#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Single pictures of a file cut to a band, as ffmpeg writes them with -frames:v 1, read in the
// test's own process: a test that looks at tens of moments of an output started ffmpeg for each
// (and one that picks a picture by its number decoded the file up to it each time). The file is
// decoded once, every picture cut and kept; each answer is then a look-up.
namespace testsupport {
// ffmpeg [-ss <seconds, to the millisecond>] -i path -frames:v 1 -fps_mode passthrough -vf <crop>
// -f rawvideo -pix_fmt rgb24: the first picture shown at or after seconds (ffmpeg's exact seek: the
// first whose time, counted from the file's start, is not before it), or with seconds 0 and no seek
// the first picture of the file. Empty where no picture lies there; nothing where ffmpeg fails or
// would turn the picture (ask it then).
std::optional<QByteArray> croppedPictureAt(const QString &path, const QString &crop, double seconds);

// ffmpeg -i path -frames:v 1 -fps_mode passthrough -vf select=eq(n\,index),<crop> -f rawvideo
// -pix_fmt rgb24: picture index (0 on) in the order the file decodes to, as above.
std::optional<QByteArray> croppedPictureOf(const QString &path, const QString &crop, int index);
} // namespace testsupport
