#include "support/libavbands.h"

#include "support/libavfiltered.h"
#include "support/readings.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
}

namespace testsupport {
namespace {
// Every picture of path cut by crop, kept as one reading: the clock (time base, file start), then
// each picture's time and its packed bytes.
struct Header
{
    int num;
    int den;
    int64_t fileStart;
};
struct PictureHead
{
    int64_t pts;
    int64_t size;
};

std::optional<QByteArray> everyPictureRead(const QString &path, const QString &crop)
{
    QByteArray kept(sizeof(Header), '\0');
    bool clocked = false;
    const libav::FilteredRead read = libav::filteredPicturesRead(
        path, crop, QStringLiteral("rgb24"), [&](const AVFrame &picture, const libav::PictureClock &clock) {
            if (!clocked) {
                const Header header{clock.base.num, clock.base.den, clock.fileStart};
                std::memcpy(kept.data(), &header, sizeof header);
                clocked = true;
            }
            const auto format = AVPixelFormat(picture.format);
            const int size = av_image_get_buffer_size(format, picture.width, picture.height, 1);
            const PictureHead head{picture.pts, size};
            const qsizetype at = kept.size();
            // Grown by half again each time, not by a picture: a title's pictures are copied a few times, not once each.
            if (kept.capacity() < at + qsizetype(sizeof head) + size)
                kept.reserve(std::max(kept.capacity() * 3 / 2, at + qsizetype(sizeof head) + size));
            kept.resize(at + qsizetype(sizeof head) + size);
            std::memcpy(kept.data() + at, &head, sizeof head);
            av_image_copy_to_buffer(reinterpret_cast<uint8_t *>(kept.data() + at + sizeof head), size, picture.data,
                                    picture.linesize, format, picture.width, picture.height, 1);
        });
    if (read != libav::FilteredRead::Read)
        return std::nullopt;
    return kept;
}

// The first kept picture that pass accepts, empty when none does.
template <typename Pass>
QByteArray firstPicture(const QByteArray &kept, Pass pass)
{
    Header header{};
    std::memcpy(&header, kept.constData(), sizeof header);
    int number = 0;
    for (qsizetype at = sizeof header; at + qsizetype(sizeof(PictureHead)) <= kept.size(); ++number) {
        PictureHead head{};
        std::memcpy(&head, kept.constData() + at, sizeof head);
        at += sizeof head;
        if (pass(header, head.pts, number))
            return kept.mid(at, head.size);
        at += head.size;
    }
    return {};
}

std::optional<QByteArray> everyPicture(const QString &path, const QString &crop)
{
    return readOnce({QStringLiteral("libav pictures"), crop}, path, [&]() { return everyPictureRead(path, crop); });
}
} // namespace

std::optional<QByteArray> croppedPictureAt(const QString &path, const QString &crop, double seconds)
{
    const std::optional<QByteArray> kept = everyPicture(path, crop);
    if (!kept)
        return std::nullopt;
    // Without a seek the first picture out, stamped or not.
    if (!(seconds > 0))
        return firstPicture(*kept, [](const Header &, int64_t, int) { return true; });
    // ffmpeg moves every time of the file back by the seek's time from the file's start, and keeps
    // the pictures whose time is then not below 0 (a picture without one is dropped).
    const int64_t seek = std::llround(seconds * 1000) * 1000;
    return firstPicture(*kept, [seek](const Header &header, int64_t pts, int) {
        const int64_t from = seek + (header.fileStart == AV_NOPTS_VALUE ? 0 : header.fileStart);
        return pts != AV_NOPTS_VALUE && pts + av_rescale_q(-from, AV_TIME_BASE_Q, AVRational{header.num, header.den}) >= 0;
    });
}

std::optional<QByteArray> croppedPictureOf(const QString &path, const QString &crop, int index)
{
    const std::optional<QByteArray> kept = everyPicture(path, crop);
    if (!kept)
        return std::nullopt;
    return firstPicture(*kept, [index](const Header &, int64_t, int number) { return number == index; });
}
} // namespace testsupport
