#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The raw samples ffmpeg writes of a file's sound, made in the test's own process with ffmpeg's
// own demuxers, decoders and filters, in the order and with the times ffmpeg gives them: a start
// of ffmpeg costs most of a second of processor time on a busy machine, and the tests read sound
// a great many times.
namespace testsupport {
// The words of one reading of sound, as ffmpeg is given them:
//   ffmpeg [-copyts] -i <path> [-ss <start>] [-t <length>] -map 0:<stream> [-af <filters>]
//          [-ac <channels>] [-ar <rate>] -f <sampleFormat>le <out>
struct SoundWords
{
    QString stream = QStringLiteral("a:0");
    QString filters;
    int channels = 0;
    int rate = 0;
    QString sampleFormat = QStringLiteral("s16"); // s16 or s32, native order
    bool ownTimes = false;                        // -copyts
    QString start;                                // -ss after the input, as ffmpeg reads a time
    QString length;                               // -t
};

// The words before the input (-copyts) and after it, the output's name left for the caller.
QStringList inputWordsOf(const SoundWords &words);
QStringList outputWordsOf(const SoundWords &words);

// The bytes ffmpeg writes for words of path: the same samples, as many, with the same silence put
// before a sound that starts late where the filters ask for it. Nothing where ffmpeg fails (no
// such stream, no decoder, nothing it can open). Where this process cannot answer exactly
// (answered false, nothing read) the caller asks ffmpeg itself: a sound whose rate, sample
// format or channels change midway (ffmpeg builds its filters anew there, losing what the old
// ones held) and a stream specifier that matches more than one stream.
std::optional<QByteArray> decodedSoundRead(const QString &path, const SoundWords &words, bool *answered);
} // namespace testsupport
