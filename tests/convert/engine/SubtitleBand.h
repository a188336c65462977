#pragma once

// Where a converted DVD title shows a drawn disc subtitle: the bottom (or top) band of a picture,
// and the subtitle's white (or yellow) letters in it.

#include "support/readings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace enginerunstest {

// A band, RGB, of the first picture of path that ffmpeg gives after the seek words and the pick
// filter (empty, or filters ending in a comma); crop is ffmpeg's crop filter that cuts it out.
// A trim's checks and the whole title's ask for the same picture more than once: read once each.
inline QByteArray bandOf(const QString &path, const QStringList &seek, const QString &pick, const QString &crop)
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

// The bottom eighth of the picture.
inline QByteArray bottomBandOf(const QString &path, const QStringList &seek, const QString &pick)
{
    return bandOf(path, seek, pick, QStringLiteral("crop=iw:ih/8:0:ih*7/8"));
}

inline QStringList seekTo(double seconds)
{
    return seconds > 0 ? QStringList{QStringLiteral("-ss"), QString::number(seconds, 'f', 3)} : QStringList();
}

// The bottom band of the picture shown at seconds of path, RGB, where a DVD subtitle is drawn.
// At 0, the first picture as a player starts with it: ffmpeg's seek to 0 of an AVI whose pictures
// have B-frames between them gives a grey picture the file does not hold.
inline QByteArray bottomBandAt(const QString &path, double seconds)
{
    return bottomBandOf(path, seekTo(seconds), QString());
}

// The top eighth of the picture shown at seconds of path, RGB, as bottomBandAt.
inline QByteArray topBandAt(const QString &path, double seconds)
{
    return bandOf(path, seekTo(seconds), QString(), QStringLiteral("crop=iw:ih/8:0:0"));
}

// The bottom band of picture index (0 on) of path, counted as a player shows them: an AVI holds no
// times, and ffmpeg's for one whose pictures have B-frames start a picture in (its sound's too).
inline QByteArray bottomBandOfPicture(const QString &path, int index)
{
    return bottomBandOf(path, {}, QStringLiteral("select=eq(n\\,%1),").arg(index));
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
