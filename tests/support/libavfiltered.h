#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

extern "C" {
#include <libavformat/avformat.h>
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

// Unanswered: the pictures are where ffmpeg would read them otherwise than here (see below).
enum class FilteredRead { Read, Failed, ShownTurned, Unanswered };

// ffmpeg -i path -map 0:v:0 -fps_mode passthrough -vf <filters> -pix_fmt <format>: every decoded
// picture of the first video stream, in the order they decode, stamped as ffmpeg stamps it (the
// decoder's best effort), through filters and the conversion to format ("gray", "rgb24") that ffmpeg
// appends, handed to picture as it comes out. Failed where ffmpeg fails; where it would turn the
// picture first (a stream shown turned), nothing is read, for the caller to ask ffmpeg itself.
FilteredRead filteredPicturesRead(const QString &path, const QString &filters, const QString &format,
                                  const std::function<void(const AVFrame &, const PictureClock &)> &picture);

// How a stream is read by decodedThrough: which one, the filters a picture goes through (the
// chain built for the first picture and for every one of another size or format; none: the read
// is Unanswered), and whether the packets' times are moved as ffmpeg moves them: by the offset
// from where it starts (microseconds: the file's start, or the time it seeks to, moved to 0) and
// by its mends of a container whose times start again. Where it would mend them by a measure not
// known here, the read is Unanswered. Otherwise the times are the file's own.
struct DecodedThrough
{
    int index = -1;
    std::function<QByteArray(const AVFrame &)> chainFor;
    bool timedAsFfmpeg = false;
    int64_t offset = 0;
};

// The pictures of a stream of input (opened and sought as libavinput.h opens it) decoded and
// stamped as ffmpeg decodes and stamps them, through the filters, handed to picture as they come
// out until it answers false.
FilteredRead decodedThrough(AVFormatContext &input, const DecodedThrough &run,
                            const std::function<bool(const AVFrame &, const PictureClock &)> &picture);
} // namespace testsupport::libav
