/*
 * Answers questions about a media file's streams, packets and decoded frames, in the shape ffprobe
 * gives them. ffprobe(), packetEntries(), subtitleEnds() and decodedFrames() fetch the raw answers
 * through readOnce(), under a key that names the question; the other functions pick values out of
 * those answers and keep no state. Failed reads mostly turn into empty objects, empty lists or 0
 * on the way, so a caller that must tell failure from absence needs the functions that return an
 * optional.
 */
#include "support/ffprobe.h"

#include "support/libavpackets.h"
#include "support/libavprobe.h"
#include "support/libavreadings.h"
#include "support/libavsubtitles.h"
#include "support/readings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <optional>
#include <vector>

namespace testsupport {
QJsonObject ffprobe(const QString &path)
{
    // Read once per file, in this process (the words of the key say so: an answer ffprobe kept
    // is not taken for it).
    const std::optional<QByteArray> probe = readOnce({QStringLiteral("libav"), QStringLiteral("probe")}, path,
                                                     [&]() -> std::optional<QByteArray> {
                                                         const std::optional<QJsonObject> read = probeRead(path);
                                                         if (!read)
                                                             return std::nullopt;
                                                         return QJsonDocument(*read).toJson(QJsonDocument::Compact);
                                                     });
    // An unreadable file gives an empty object, from which durationOf() makes 0, codecsOf() an
    // empty list and tagValue() an empty string.
    return probe ? QJsonDocument::fromJson(*probe).object() : QJsonObject();
}

std::optional<QByteArray> packetEntries(const QString &path, const QString &stream, const QStringList &entries)
{
    // The key carries the stream and the joined entries, because two questions about one file must
    // not share an answer. Whatever else comes to shape the reading belongs in the key as well.
    return readOnce({QStringLiteral("libav"), QStringLiteral("packets"), stream, entries.join(QLatin1Char(','))}, path,
                    [&]() { return packetsRead(path, stream, entries); });
}

QString tagValue(const QJsonObject &formatOrStream, const QString &key)
{
    // Keys are compared without regard to case, since containers differ in how they spell them:
    // "title" also finds "TITLE". The first match in the object's key order wins.
    const QJsonObject tags = formatOrStream.value(QStringLiteral("tags")).toObject();
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return {};
}

// Goes by codec_type alone, in the order of the streams array; an empty object means that no
// stream has the type.
QJsonObject firstStream(const QJsonObject &probe, const QString &type)
{
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray())
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return stream.toObject();
    return {};
}

// Keeps stream order and repeats, so two AC-3 tracks give "ac3" twice and the list's size is the
// number of streams of that type.
QStringList codecsOf(const QJsonObject &probe, const QString &type)
{
    QStringList codecs;
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray())
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            codecs << stream.toObject().value(QStringLiteral("codec_name")).toString();
    return codecs;
}

double durationOf(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
}

QString formatNameOf(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("format_name")).toString();
}

// Prefers the stream's own duration and otherwise multiplies its frame count by the time base: 250
// frames at 1/25 give 250 * 1 / 25 = 10 s. The product is a length in seconds only where one frame
// lasts one unit of the time base. With neither statement usable the result is 0.
double statedSeconds(const QJsonObject &stream)
{
    bool stated = false;
    const double duration = stream.value(QStringLiteral("duration")).toString().toDouble(&stated);
    if (stated)
        return duration;
    const QStringList timeBase = stream.value(QStringLiteral("time_base")).toString().split(QLatin1Char('/'));
    const double units = stream.value(QStringLiteral("nb_frames")).toString().toDouble(&stated);
    if (!stated || timeBase.size() != 2 || timeBase[1].toDouble() <= 0)
        return 0;
    return units * timeBase[0].toDouble() / timeBase[1].toDouble();
}

std::optional<QByteArray> subtitleEnds(const QString &path, const QString &stream)
{
    return readOnce({QStringLiteral("libav"), QStringLiteral("subtitle ends"), stream}, path,
                    [&]() { return subtitleEndsRead(path, stream); });
}

double packetEndOf(const QString &path)
{
    const std::optional<QByteArray> packets =
        packetEntries(path, QString(), {QStringLiteral("pts_time"), QStringLiteral("duration_time")});
    if (!packets)
        return 0;
    // The largest end is kept, because packets stored out of display order need not finish with
    // the latest one. A line "9.96,0.04" ends at 10 s; a field that is not a number counts as 0,
    // so a packet without a duration ends where it starts.
    double end = 0;
    for (const QByteArray &line : packets->split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() == 2)
            end = std::max(end, fields[0].toDouble() + fields[1].toDouble());
    }
    return end;
}

QJsonArray decodedFrames(const QString &path, const QString &streamType)
{
    // One question for every reading of the frames, so that the answer is read once per file. It is
    // read in this process (the words of the key say so: an answer ffprobe kept is not taken for it).
    const QString stream = streamType + QStringLiteral(":0");
    const std::optional<QByteArray> frames =
        readOnce({QStringLiteral("libav"), QStringLiteral("frames"), stream}, path, [&]() -> std::optional<QByteArray> {
            const std::optional<QJsonArray> read = decodedFramesRead(path, stream);
            if (!read)
                return std::nullopt;
            return QJsonDocument(*read).toJson(QJsonDocument::Compact);
        });
    return frames ? QJsonDocument::fromJson(*frames).array() : QJsonArray();
}

// Gathers start, end and gaps from the frames that have a timestamp, and counts the others in
// untimed. Frames starting at 0, 0.04 and 0.12 s give lastStart 0.12 and longestStep 0.08.
DecodedSpan decodedSpan(const QString &path, const QString &streamType)
{
    DecodedSpan span;
    std::vector<double> starts;
    for (const QJsonValue &value : decodedFrames(path, streamType)) {
        const QJsonObject frame = value.toObject();
        bool timed = false;
        const double start = frame.value(QStringLiteral("best_effort_timestamp_time")).toString().toDouble(&timed);
        if (!timed) {
            ++span.untimed;
            continue;
        }
        const double end = start + frame.value(QStringLiteral("pkt_duration_time")).toString().toDouble();
        // The first timed frame sets both bounds outright, so starts must still be empty here; the
        // push_back comes after.
        span.start = starts.empty() ? start : std::min(span.start, start);
        span.end = starts.empty() ? end : std::max(span.end, end);
        starts.push_back(start);
    }
    span.frames = int(starts.size());
    // Steps are measured between neighbours in time, so frames listed out of order must not
    // produce false gaps or negative steps.
    std::sort(starts.begin(), starts.end());
    span.lastStart = starts.empty() ? 0 : starts.back();
    for (size_t i = 1; i < starts.size(); ++i)
        span.longestStep = std::max(span.longestStep, starts[i] - starts[i - 1]);
    return span;
}

int pictureCount(const QString &path)
{
    const QJsonArray frames = decodedFrames(path, QStringLiteral("v"));
    // A failed reading and a stream without frames both arrive as an empty array, so -1 stands for
    // either.
    return frames.isEmpty() ? -1 : int(frames.size());
}

// Keyed by text such as "720x576"; more than one key means that the picture size changes within
// the stream. Frames without a width are left out.
QMap<QString, int> pictureSizeCounts(const QString &path)
{
    QMap<QString, int> counts;
    for (const QJsonValue &value : decodedFrames(path, QStringLiteral("v"))) {
        const QJsonObject frame = value.toObject();
        if (frame.contains(QStringLiteral("width")))
            ++counts[QStringLiteral("%1x%2").arg(frame.value(QStringLiteral("width")).toInt())
                         .arg(frame.value(QStringLiteral("height")).toInt())];
    }
    return counts;
}

// Keeps the order of the decoded frames, unlike the sorted starts in decodedSpan(). Untimed frames
// are dropped, so an index here need not be the frame's number.
QList<double> frameStarts(const QString &path, const QString &streamType)
{
    QList<double> starts;
    for (const QJsonValue &frame : decodedFrames(path, streamType)) {
        bool timed = false;
        const double start = frame.toObject().value(QStringLiteral("best_effort_timestamp_time")).toString().toDouble(&timed);
        if (timed)
            starts.append(start);
    }
    return starts;
}

// Gives whole time base units, not seconds, in the order the packets are listed. "N/A" and empty
// lines fail the conversion and are skipped, and a failed read gives an empty list.
QList<qint64> packetTimes(const QString &path, const QString &streamType)
{
    const QByteArray packets =
        packetEntries(path, streamType + QStringLiteral(":0"), {QStringLiteral("pts")}).value_or(QByteArray());
    QList<qint64> times;
    for (const QByteArray &line : packets.split('\n')) {
        bool timed = false;
        const qint64 time = line.trimmed().toLongLong(&timed);
        if (timed)
            times.append(time);
    }
    return times;
}

// Compares decoding times, falling back on the presentation time where a packet has none. Equal
// times fail as well: 0, 0.04, 0.04 returns false with "packet 3 at 0.040 s after 0.040 s" in
// where, which may be null.
bool timestampsOnlyIncrease(const QString &path, const QString &stream, QString *where)
{
    const std::optional<QByteArray> packets =
        packetEntries(path, stream, {QStringLiteral("dts_time"), QStringLiteral("pts_time")});
    int packet = 0;
    std::optional<double> before;
    for (const QByteArray &line : packets.value_or(QByteArray()).split('\n')) {
        // "pts_time,dts_time", either N/A.
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() < 2)
            continue;
        // Counted before the time is looked at, so the number reported is the packet's place among
        // those listed, untimed ones included.
        ++packet;
        bool timed = false;
        double time = fields[1].toDouble(&timed);
        if (!timed)
            time = fields[0].toDouble(&timed);
        if (!timed)
            continue;
        if (before && time <= *before) {
            if (where)
                *where = QStringLiteral("packet %1 at %2 s after %3 s").arg(packet).arg(time, 0, 'f', 3).arg(*before, 0, 'f', 3);
            return false;
        }
        before = time;
    }
    // A stream without a single timed packet fails, so that an empty or unreadable one does not
    // pass for well ordered.
    if (!before && where)
        *where = QStringLiteral("no packet");
    return before.has_value() && packets.has_value();
}

// Counts differences, not misplaced times: with step 3600, the list 0, 3600, 7300, 10800 gives 2,
// as one shifted time spoils the step on either side. Fewer than two times give 0, so a caller
// should check the list's size too.
int timesOutOfStep(const QList<qint64> &times, qint64 step)
{
    int out = 0;
    for (qsizetype i = 1; i < times.size(); ++i)
        out += times.at(i) - times.at(i - 1) != step;
    return out;
}
} // namespace testsupport
