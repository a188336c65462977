#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// What ffprobe sees in a file: {"format": {...}, "streams": [...], "chapters": [...]}, or an empty
// object when ffprobe cannot read it. Read in this process (libavprobe.h), once per file.
namespace testsupport {
QJsonObject ffprobe(const QString &path);

// What ffprobe [-select_streams stream] -show_entries packet=<entries> -of csv=p=0 path prints: a
// line a packet (libavpackets.h says how), read in this process once per file and question;
// nothing where ffprobe fails.
std::optional<QByteArray> packetEntries(const QString &path, const QString &stream, const QStringList &entries);

// What ffprobe -select_streams stream -show_frames -show_entries subtitle=end_display_time -of
// csv=p=0 path prints of subtitle streams: a line a decoded subtitle (libavsubtitles.h), read in
// this process once per file; nothing where ffprobe fails.
std::optional<QByteArray> subtitleEnds(const QString &path, const QString &stream);

// A tag of a format or stream object, whatever case the container spells its key in.
QString tagValue(const QJsonObject &formatOrStream, const QString &key);

// Readings of that answer: the first stream of a type ("video", "audio", "subtitle"; an empty
// object when there is none), the codec names of the streams of a type in file order, the
// length in seconds, and the format name (a comma-separated list of the names it goes by).
QJsonObject firstStream(const QJsonObject &probe, const QString &type);
QStringList codecsOf(const QJsonObject &probe, const QString &type);
double durationOf(const QJsonObject &probe);
QString formatNameOf(const QJsonObject &probe);

// The length a stream's header states (ffprobe's stream object): its duration, or where the
// container counts the stream in units of its time base instead (an AVI's sound, in bytes or in
// blocks) that count times the time base; 0 when it states none.
double statedSeconds(const QJsonObject &stream);

// The length of path as its packets tell it (the end of the last one), for containers whose
// header holds none; 0 when nothing can be read.
double packetEndOf(const QString &path);

// What decoding the first stream of a type ("v" or "a") gives: the frames that decode, the time
// from the start of the first to the end of the last on the file's clock, whatever the
// container's header claims, when the last one starts (a container may state the last frame's
// length short, where it ends its stream with another), the frames that decode without a time
// (a program stream's last picture), and the longest step from one frame's start to the next (a
// frame missing inside the stream makes a step of two). frames 0 when none decodes.
// The frames the first stream of a type ("v" or "a") decodes to, in the order they decode, each
// with its start on the file's clock ("best_effort_timestamp_time", "N/A" or missing where it has
// none), its length ("pkt_duration_time") and a picture's "width" and "height"; empty when ffprobe
// cannot read it.
QJsonArray decodedFrames(const QString &path, const QString &streamType);

struct DecodedSpan {
    int frames = 0;
    double start = 0;
    double end = 0;
    double lastStart = 0;
    int untimed = 0;
    double longestStep = 0;
    double seconds() const { return end - start; }
};
DecodedSpan decodedSpan(const QString &path, const QString &streamType);

// How many pictures the first video stream of path decodes to, with a time or without (a
// program stream's last picture has none); -1 when none decodes or ffprobe cannot read it.
int pictureCount(const QString &path);

// How many pictures of each size ("1280x720") the first video stream of path decodes to; empty
// when ffprobe cannot read it.
QMap<QString, int> pictureSizeCounts(const QString &path);

// When each decoded frame of the first stream of a type ("v" or "a") starts on the file's clock,
// in the order they decode; a frame decoded without a time is left out.
QList<double> frameStarts(const QString &path, const QString &streamType);

// The times ffprobe's reader gives the packets (for sound parsed from the container: its frames)
// of the first stream of a type ("v" or "a"), in file order, in the stream's own ticks (a program
// stream's 90 kHz clock). A packet the reader gives no time is left out.
QList<qint64> packetTimes(const QString &path, const QString &streamType);

// Whether the packets of stream (ffprobe's stream specifier: "v:0", "a:0") of path carry time
// stamps that only increase in the order they are stored: each its decoding time (its
// presentation time where it has none), later than the one before. A packet without either is
// passed over. When they do not, where says which packet goes back and to what ("packet 151 at
// 0.500 s after 6.460 s"); nothing decoded also answers false ("no packet").
bool timestampsOnlyIncrease(const QString &path, const QString &stream, QString *where = nullptr);

// How many of times do not follow the one before by step: a frame read at another frame's time
// (two at one time, one time missing) makes two.
int timesOutOfStep(const QList<qint64> &times, qint64 step);
} // namespace testsupport
