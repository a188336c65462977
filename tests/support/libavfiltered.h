#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

// The pictures ffmpeg hands its output of a file after -vf <filters> -pix_fmt <format>, made in the
// test's own process with its own decoders and filters, for the readings of libavpictures.h and
// libavbands.h. Its own file, so that only the tests that read pictures load libavfilter.
namespace testsupport::libav {
// The clock of the pictures handed on: the stream's time base, and the file's start (microseconds,
// AV_NOPTS_VALUE where it has none) that ffmpeg counts a seek's time from.
struct PictureClock
{
    AVRational base{0, 1};
    int64_t fileStart = 0;
};

enum class FilteredRead { Read, Failed, ShownTurned };

// ffmpeg -i path -map 0:v:0 -fps_mode passthrough -vf <filters> -pix_fmt <format>: every decoded
// picture of the first video stream, in the order they decode, stamped as ffmpeg stamps it (the
// decoder's best effort), through filters and the conversion to format ("gray", "rgb24") that ffmpeg
// appends, handed to picture as it comes out. Failed where ffmpeg fails; where it would turn the
// picture first (a stream shown turned), nothing is read, for the caller to ask ffmpeg itself.
FilteredRead filteredPicturesRead(const QString &path, const QString &filters, const QString &format,
                                  const std::function<void(const AVFrame &, const PictureClock &)> &picture);
} // namespace testsupport::libav
