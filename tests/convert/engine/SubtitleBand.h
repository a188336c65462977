#pragma once

// Where a converted DVD title shows a drawn disc subtitle: the bottom (or top) band of a picture,
// and the subtitle's white (or yellow) letters in it.

#include "support/libavbands.h"
#include "support/readings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace enginerunstest {

// A band, RGB, of the first picture of path that ffmpeg itself gives after the seek words and the
// pick filter (empty, or filters ending in a comma); crop is ffmpeg's crop filter that cuts it out.
// What the readings in the test's own process below are held to; read once each.
inline QByteArray ffmpegBandOf(const QString &path, const QStringList &seek, const QString &pick, const QString &crop)
{
    const QStringList after{QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-fps_mode"),
                            QStringLiteral("passthrough"), QStringLiteral("-vf"), pick + crop, QStringLiteral("-f"),
                            QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24")};
    return testsupport::readOnce(QStringList{QStringLiteral("ffmpeg band")} + seek + after, path,
                                 [&]() -> std::optional<QByteArray> {
                                     QProcess ffmpeg;
                                     ffmpeg.start(QStringLiteral("ffmpeg"),
                                                  QStringList{QStringLiteral("-v"), QStringLiteral("error")} + seek
                                                      + QStringList{QStringLiteral("-i"), path} + after
                                                      + QStringList{QStringLiteral("-")});
                                     if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit
                                         || ffmpeg.exitCode() != 0)
                                         return std::nullopt;
                                     return ffmpeg.readAllStandardOutput();
                                 })
        .value_or(QByteArray());
}

inline QStringList seekTo(double seconds)
{
    return seconds > 0 ? QStringList{QStringLiteral("-ss"), QString::number(seconds, 'f', 3)} : QStringList();
}

// The bottom eighth of the picture, and the top one.
inline QString bottomEighth()
{
    return QStringLiteral("crop=iw:ih/8:0:ih*7/8");
}
inline QString topEighth()
{
    return QStringLiteral("crop=iw:ih/8:0:0");
}

// The band crop cuts of the picture shown at seconds of path, RGB, as ffmpeg's seek to seconds
// gives it: read in this process from one decoding of the file (ffmpeg asked only where it would
// turn the picture). At 0, the first picture as a player starts with it: ffmpeg's seek to 0 of an
// AVI whose pictures have B-frames between them gives a grey picture the file does not hold.
inline QByteArray bandAt(const QString &path, const QString &crop, double seconds)
{
    if (const std::optional<QByteArray> read = testsupport::croppedPictureAt(path, crop, seconds))
        return *read;
    return ffmpegBandOf(path, seekTo(seconds), QString(), crop);
}

// The bottom band of the picture shown at seconds of path, where a DVD subtitle is drawn.
inline QByteArray bottomBandAt(const QString &path, double seconds)
{
    return bandAt(path, bottomEighth(), seconds);
}

// The top band of the picture shown at seconds of path, as bottomBandAt.
inline QByteArray topBandAt(const QString &path, double seconds)
{
    return bandAt(path, topEighth(), seconds);
}

// The bottom band of picture index (0 on) of path, counted as a player shows them (ffmpeg's
// select=eq(n,index)): an AVI holds no times, and ffmpeg's for one whose pictures have B-frames
// start a picture in (its sound's too).
inline QByteArray bottomBandOfPicture(const QString &path, int index)
{
    if (const std::optional<QByteArray> read = testsupport::croppedPictureOf(path, bottomEighth(), index))
        return *read;
    return ffmpegBandOf(path, {}, QStringLiteral("select=eq(n\\,%1),").arg(index), bottomEighth());
}

// White pixels of an RGB picture: a DVD subtitle's letters in the disc's own colours (the test
// picture's bars are each short of white in one colour at least).
inline int whitePixels(const QByteArray &rgb)
{
    int count = 0;
    for (qsizetype i = 0; i + 2 < rgb.size(); i += 3)
        if (uchar(rgb.at(i)) >= 200 && uchar(rgb.at(i + 1)) >= 200 && uchar(rgb.at(i + 2)) >= 200)
            ++count;
    return count;
}

// Yellow pixels of an RGB picture: red and green bright, blue dark.
inline int yellowPixels(const QByteArray &rgb)
{
    int count = 0;
    for (qsizetype i = 0; i + 2 < rgb.size(); i += 3)
        if (uchar(rgb.at(i)) >= 180 && uchar(rgb.at(i + 1)) >= 180 && uchar(rgb.at(i + 2)) <= 100)
            ++count;
    return count;
}

} // namespace enginerunstest
