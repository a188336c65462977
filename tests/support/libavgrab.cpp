#include "support/libavgrab.h"

#include "support/libavfiltered.h"
#include "support/libavinput.h"
#include "support/libavturns.h"
#include "support/process.h"
#include "support/readings.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libavutil/parseutils.h>
}

namespace testsupport {
namespace {
// A time word as ffmpeg reads it (microseconds), AV_NOPTS_VALUE for none; false where it refuses it.
bool timeOf(const QString &word, int64_t *microseconds)
{
    *microseconds = AV_NOPTS_VALUE;
    return word.isEmpty() || av_parse_time(microseconds, word.toUtf8().constData(), 1) >= 0;
}

// Microseconds as the seconds a filter's option reads exactly.
QString secondsOf(int64_t microseconds)
{
    const int64_t whole = std::llabs(microseconds);
    return QStringLiteral("%1%2.%3")
        .arg(microseconds < 0 ? QStringLiteral("-") : QString())
        .arg(whole / AV_TIME_BASE)
        .arg(whole % AV_TIME_BASE, 6, 10, QLatin1Char('0'));
}

// ffmpeg's seek before it reads: to the key picture at or before at (microseconds on the file's
// clock), somewhat earlier where a stream holds pictures back and the container seeks by decoding
// times. A seek that fails leaves the file read from its start, as ffmpeg reads it.
void seekAsFfmpeg(AVFormatContext &input, int64_t at)
{
    int64_t target = at;
    if (!(input.iformat->flags & AVFMT_SEEK_TO_PTS)) {
        for (unsigned i = 0; i < input.nb_streams; ++i) {
            if (input.streams[i]->codecpar->video_delay) {
                target -= 3 * AV_TIME_BASE / 23;
                break;
            }
        }
    }
    avformat_seek_file(&input, -1, INT64_MIN, target, target, 0);
}

// Where ffmpeg counts the pictures of st from (microseconds on the file's clock), where it starts
// reading at start: a file whose times may start again, read from its start, is counted from the
// first time of the streams it reads where that is later.
int64_t startOfRead(const AVFormatContext &input, const AVStream &st, int64_t start)
{
    if (!(input.iformat->flags & AVFMT_TS_DISCONT) || input.start_time == AV_NOPTS_VALUE || start != input.start_time
        || st.start_time == AV_NOPTS_VALUE)
        return start;
    return std::max(start, av_rescale_q(st.start_time, st.time_base, AV_TIME_BASE_Q));
}

// The stream ffmpeg decodes for words: the first video stream where they map it, the only one
// where ffmpeg picks it itself; -1 where there is none, -2 where ffmpeg would choose among several.
int pictureStream(AVFormatContext &input, bool mapped)
{
    std::vector<bool> selected;
    if (!libav::keepStreams(input, mapped ? QStringLiteral("v:0") : QStringLiteral("v"), &selected))
        return -1;
    int index = -1, count = 0;
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i] && count++ == 0)
            index = int(i);
    return count > 1 ? -2 : index;
}

// The filters ffmpeg runs the pictures of st through for words: the turn its display matrix asks
// for, the input seek's cut at 0, the user's filters, the output's format and the output seek's
// cut. Empty where a picture carries a turn of its own other than its stream's.
QByteArray chainOf(const AVStream &st, const AVFrame &first, const PictureWords &words, int64_t outputSeek)
{
    const auto *streamTurn = reinterpret_cast<const int32_t *>(av_stream_get_side_data(&st, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    const AVFrameSideData *ownTurn = av_frame_get_side_data(&first, AV_FRAME_DATA_DISPLAYMATRIX);
    if (ownTurn && (!streamTurn || std::memcmp(ownTurn->data, streamTurn, 9 * sizeof(int32_t)) != 0))
        return {};
    QStringList chain;
    if (const QString turn = libav::turnFilters(streamTurn); !turn.isEmpty())
        chain << turn;
    if (!words.inputSeek.isEmpty())
        chain << QStringLiteral("trim=starti=0");
    chain << (words.filters.isEmpty() ? QStringLiteral("null") : words.filters);
    if (!words.pixelFormat.isEmpty())
        chain << QStringLiteral("format=pix_fmts=") + words.pixelFormat;
    if (outputSeek != AV_NOPTS_VALUE)
        chain << QStringLiteral("trim=starti=") + secondsOf(outputSeek);
    return chain.join(QLatin1Char(',')).toLatin1();
}

// A picture's bytes packed as the raw video encoder packs them.
QByteArray packed(const AVFrame &picture)
{
    const auto format = AVPixelFormat(picture.format);
    const int size = av_image_get_buffer_size(format, picture.width, picture.height, 1);
    QByteArray bytes(size, Qt::Uninitialized);
    av_image_copy_to_buffer(reinterpret_cast<uint8_t *>(bytes.data()), size, picture.data, picture.linesize, format,
                            picture.width, picture.height, 1);
    return bytes;
}
} // namespace

QStringList ffmpegGrabWords(const QString &path, const PictureWords &words)
{
    QStringList all{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")};
    if (words.onFilesClock)
        all << QStringLiteral("-seek_timestamp") << QStringLiteral("1");
    if (!words.inputSeek.isEmpty())
        all << QStringLiteral("-ss") << words.inputSeek;
    all << QStringLiteral("-i") << path;
    if (words.mapped)
        all << QStringLiteral("-map") << QStringLiteral("0:v:0");
    if (!words.outputSeek.isEmpty())
        all << QStringLiteral("-ss") << words.outputSeek;
    all << QStringLiteral("-frames:v") << QStringLiteral("1");
    if (!words.filters.isEmpty())
        all << QStringLiteral("-vf") << words.filters;
    all << QStringLiteral("-f") << QStringLiteral("rawvideo");
    if (!words.pixelFormat.isEmpty())
        all << QStringLiteral("-pix_fmt") << words.pixelFormat;
    return all;
}

std::optional<QByteArray> pictureRead(const QString &path, const PictureWords &words, bool *answered)
{
    *answered = true;
    int64_t inputSeek = AV_NOPTS_VALUE, outputSeek = AV_NOPTS_VALUE;
    if (!timeOf(words.inputSeek, &inputSeek) || !timeOf(words.outputSeek, &outputSeek))
        return std::nullopt;
    const libav::Input input = libav::openFound(path);
    if (!input)
        return std::nullopt;
    // ffmpeg counts every time from where it starts: the seek's time, from the file's start
    // unless on its own clock, or the file's start alone.
    int64_t start = inputSeek == AV_NOPTS_VALUE ? 0 : inputSeek;
    if (!words.onFilesClock && input->start_time != AV_NOPTS_VALUE)
        start += input->start_time;
    if (inputSeek != AV_NOPTS_VALUE)
        seekAsFfmpeg(*input, start);
    const int index = pictureStream(*input, words.mapped);
    if (index < 0) {
        *answered = index == -1;
        return std::nullopt;
    }
    const AVStream &st = *input->streams[index];
    std::optional<QByteArray> picture;
    const libav::FilteredRead read = libav::decodedThrough(
        *input, {index, [&](const AVFrame &first) { return chainOf(st, first, words, outputSeek); }, true, -startOfRead(*input, st, start)},
        [&picture](const AVFrame &filtered, const libav::PictureClock &) {
            picture = packed(filtered);
            return false;
        });
    if (read == libav::FilteredRead::Unanswered)
        *answered = false;
    if (read != libav::FilteredRead::Read)
        return std::nullopt;
    return picture.value_or(QByteArray());
}

std::optional<QByteArray> pictureWritten(const QString &path, const PictureWords &words)
{
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("picture.raw"));
    const ProcessResult grab = runProcess(QStringLiteral("ffmpeg"), ffmpegGrabWords(path, words) << raw);
    QFile file(raw);
    if (!grab.finished || grab.exitCode != 0)
        return std::nullopt;
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

StreamPictureSize pictureSizeRead(const QString &path)
{
    std::vector<bool> selected;
    const libav::Input input = libav::openAsTheToolsDo(path, QStringLiteral("v:0"), &selected);
    for (size_t i = 0; input && i < selected.size(); ++i) {
        if (!selected[i])
            continue;
        const AVStream &st = *input->streams[i];
        const auto *turn = reinterpret_cast<const int32_t *>(av_stream_get_side_data(&st, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
        // ffprobe prints the turn's degrees cut to a whole number.
        return {st.codecpar->width, st.codecpar->height, turn ? int(int64_t(av_display_rotation_get(turn))) : 0};
    }
    return {};
}

std::optional<QByteArray> pictureGrabbed(const QString &path, const PictureWords &words)
{
    return readOnce(QStringList{QStringLiteral("picture")} + ffmpegGrabWords(QString(), words), path,
                    [&]() -> std::optional<QByteArray> {
                        bool answered = false;
                        const std::optional<QByteArray> read = pictureRead(path, words, &answered);
                        return answered ? read : pictureWritten(path, words);
                    });
}
} // namespace testsupport
