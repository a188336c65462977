#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Single pictures as ffmpeg writes them with -frames:v 1 -f rawvideo, read in the test's own
// process: the tests grab a picture at a time tens of times a program, and each start of ffmpeg
// costs most of a second of processor time on a busy machine. The reading seeks, decodes, turns
// and filters as ffmpeg does, with its own libraries.
namespace testsupport {
// The words of one grab: ffmpeg [-seek_timestamp 1] [-ss <inputSeek>] -i <path> [-map 0:v:0]
// [-ss <outputSeek>] -frames:v 1 [-vf <filters>] -f rawvideo [-pix_fmt <pixelFormat>].
struct PictureWords
{
    QString inputSeek;          // before -i: a seek to a key picture before it, the pictures before it dropped
    bool onFilesClock = false;  // -seek_timestamp 1: inputSeek on the file's own clock, not from its start
    bool mapped = false;        // -map 0:v:0; without it ffmpeg picks the video stream itself
    QString outputSeek;         // after -i: every picture decoded, those before it dropped
    QString filters;
    QString pixelFormat;
};

// ffmpeg's words for a grab of path, its output left to the caller.
QStringList ffmpegGrabWords(const QString &path, const PictureWords &words);

// The bytes ffmpeg writes for words, read in this process: empty where it writes no picture,
// nothing where it fails. Where this process cannot tell what ffmpeg would pick (a choice of video
// streams, times the container restarts, a picture turned otherwise than its stream), answered is
// false and nothing read, for the caller to ask ffmpeg.
std::optional<QByteArray> pictureRead(const QString &path, const PictureWords &words, bool *answered);

// What ffmpeg itself writes for words: empty where no picture, nothing where it fails.
std::optional<QByteArray> pictureWritten(const QString &path, const PictureWords &words);

// ffprobe -select_streams v:0 -show_entries stream=width,height:stream_side_data=rotation: the
// first video stream's size and the turn its display matrix states (degrees, counter-clockwise,
// as ffprobe prints it), read in this process; 0 each where there is none.
struct StreamPictureSize
{
    int width = 0;
    int height = 0;
    int rotation = 0;
};
StreamPictureSize pictureSizeRead(const QString &path);

// The picture of words: read in this process, or by ffmpeg where it cannot answer; made once per
// file as it stands.
std::optional<QByteArray> pictureGrabbed(const QString &path, const PictureWords &words);
} // namespace testsupport
