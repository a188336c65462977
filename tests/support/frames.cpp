#include "support/frames.h"

#include "support/decodedsound.h"
#include "support/libavgrab.h"
#include "support/process.h"

#include <QRegularExpression>

#include <algorithm>

namespace testsupport {

Rgb Frame::pixel(int x, int y) const
{
    const qsizetype at = (qsizetype(y) * width + x) * 3;
    if (x < 0 || y < 0 || x >= width || y >= height || at + 2 >= rgb.size())
        return {};
    return {quint8(rgb.at(at)), quint8(rgb.at(at + 1)), quint8(rgb.at(at + 2))};
}

Rgb Frame::mean(int x, int y, int w, int h) const
{
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    long long r = 0, g = 0, b = 0, n = 0;
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            const Rgb p = pixel(xx, yy);
            r += p.red, g += p.green, b += p.blue, ++n;
        }
    if (n == 0)
        return {};
    return {int(r / n), int(g / n), int(b / n)};
}

namespace {
// The raw bytes of the frame shown at seconds, in pixelFormat, as ffmpeg -ss <seconds> -i path
// -frames:v 1 -f rawvideo -pix_fmt <pixelFormat> writes them; empty when it does not decode.
QByteArray rawFrame(const QString &path, double seconds, const QString &pixelFormat)
{
    PictureWords words;
    words.inputSeek = QString::number(seconds);
    words.pixelFormat = pixelFormat;
    return pictureGrabbed(path, words).value_or(QByteArray());
}
} // namespace

std::optional<Frame> grabFrame(const QString &path, double seconds)
{
    const StreamPictureSize size = pictureSizeRead(path);
    Frame frame;
    frame.width = size.width;
    frame.height = size.height;
    if (size.rotation % 180 != 0)
        std::swap(frame.width, frame.height);
    if (frame.width <= 0)
        return std::nullopt;
    frame.rgb = rawFrame(path, seconds, QStringLiteral("rgb24"));
    if (frame.rgb.size() != qsizetype(frame.width) * frame.height * 3)
        return std::nullopt;
    return frame;
}

std::optional<Planes> grabPlanes(const QString &path, double seconds)
{
    const StreamPictureSize size = pictureSizeRead(path);
    if (size.width <= 0 || size.rotation % 180 != 0)
        return std::nullopt;
    const QByteArray raw = rawFrame(path, seconds, QStringLiteral("yuv420p"));
    const qsizetype luma = qsizetype(size.width) * size.height;
    const qsizetype chroma = qsizetype((size.width + 1) / 2) * ((size.height + 1) / 2);
    if (raw.size() != luma + 2 * chroma)
        return std::nullopt;
    return Planes{size.width, size.height, raw.left(luma), raw.mid(luma, chroma), raw.mid(luma + chroma, chroma)};
}

namespace {
// ffmpeg decodes every stream of path to nothing, with timing words before the output; true when
// it ends well and says nothing.
bool decodesWithoutError(const QString &path, const QStringList &timing, QString *errors)
{
    const ProcessResult decode = runProcess(QStringLiteral("ffmpeg"),
        QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path}
            + timing + QStringList{QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (errors)
        *errors = QString::fromUtf8(decode.output);
    return decode.finished && decode.exitCode == 0 && decode.output.trimmed().isEmpty();
}
} // namespace

bool decodesToEnd(const QString &path, QString *errors)
{
    // Frames keep the file's own time base, so a rate that changes is no error.
    return decodesWithoutError(path, {QStringLiteral("-enc_time_base"), QStringLiteral("-1")}, errors);
}

bool decodesAtItsRate(const QString &path, QString *errors)
{
    return decodesWithoutError(path, {}, errors);
}

std::optional<double> meanVolumeDb(const QString &path, int audioIndex)
{
    // What volumedetect measures (read in this process) and prints of it.
    const std::optional<QByteArray> measured =
        decodedSound(path, {.stream = QStringLiteral("a:%1").arg(audioIndex), .filters = QStringLiteral("volumedetect")});
    return measured ? meanVolumeOf(*measured) : std::nullopt;
}

} // namespace testsupport
