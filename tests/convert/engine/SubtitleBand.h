#pragma once

// Where a converted DVD title shows a drawn disc subtitle: the bottom band of a picture, and the
// subtitle's white letters in it.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace enginerunstest {

// The bottom band of the picture shown at seconds of path, RGB, where a DVD subtitle is drawn.
inline QByteArray bottomBandAt(const QString &path, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"), QString::number(seconds, 'f', 3),
                  QStringLiteral("-i"), path, QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-vf"),
                  QStringLiteral("crop=iw:ih/8:0:ih*7/8"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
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

} // namespace enginerunstest
