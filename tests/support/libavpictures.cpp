/*
 * Gathers a video's pictures into one run of raw pixels. scaledPicturesRead only words a scale
 * filter for filteredPicturesRead, whose callback appends each picture that
 * libav::filteredPicturesRead hands it.
 */
#include "support/libavpictures.h"

#include "support/libavfiltered.h"

extern "C" {
#include <libavutil/imgutils.h>
}

namespace testsupport {
std::optional<QByteArray> scaledPicturesRead(const QString &path, int side, const QString &pixelFormat, bool *answered)
{
    return filteredPicturesRead(path, QStringLiteral("scale=%1:%1:flags=area").arg(side), pixelFormat, answered);
}

std::optional<QByteArray> filteredPicturesRead(const QString &path, const QString &filters, const QString &pixelFormat,
                                               bool *answered)
{
    QByteArray pixels;
    // Each picture's bytes packed as the raw video encoder packs them.
    const libav::FilteredRead read = libav::filteredPicturesRead(
        path, filters, pixelFormat, [&pixels](const AVFrame &picture, const libav::PictureClock &) {
            const auto format = AVPixelFormat(picture.format);
            // Alignment 1 leaves no padding between rows: a 16x16 picture takes 256 bytes in gray,
            // 768 in rgb24.
            const int size = av_image_get_buffer_size(format, picture.width, picture.height, 1);
            const qsizetype at = pixels.size();
            // Resizing may move the buffer, so the write position is kept as an offset.
            pixels.resize(at + size);
            av_image_copy_to_buffer(reinterpret_cast<uint8_t *>(pixels.data() + at), size, picture.data,
                                    picture.linesize, format, picture.width, picture.height, 1);
        });
    *answered = read != libav::FilteredRead::ShownTurned;
    // A failure midway drops the pictures already gathered; answered stays true for it.
    if (read != libav::FilteredRead::Read)
        return std::nullopt;
    return pixels;
}
} // namespace testsupport
