/*
 * Lists a file's packets as comma-separated text. packetsRead opens the file through
 * openAsFfprobeDoes, takes the packets in stored order and hands those of the selected streams to
 * packetLine, which walks the table of packetEntries and keeps the entries asked for. The table's
 * order, not the request's, sets the order of the fields.
 */
#include "support/libavpackets.h"

#include "support/libavprober.h"

#include <array>
#include <cstdio>
#include <functional>
#include <utility>

namespace testsupport {
using namespace libav;

namespace {
// format must fit the type of value, since it is no literal at the snprintf call; ticksText casts
// to long long for that reason. Text beyond 63 characters is cut.
QByteArray printed(const char *format, auto value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return QByteArray(text.data());
}

// length picks the value that means none: a duration of 0 is missing, while a time of 0 is a real
// time and only AV_NOPTS_VALUE is missing. So 0 gives "0" as a pts and "N/A" as a duration.
QByteArray ticksText(int64_t ticks, bool length)
{
    if (length ? ticks == 0 : ticks == AV_NOPTS_VALUE)
        return QByteArrayLiteral("N/A");
    return printed("%lld", static_cast<long long>(ticks));
}

QByteArray secondsText(int64_t ticks, AVRational base, bool length)
{
    if (length ? ticks == 0 : ticks == AV_NOPTS_VALUE)
        return QByteArrayLiteral("N/A");
    // 3600 ticks at a base of 1/90000 give "0.040000".
    return printed("%f", double(ticks) * av_q2d(base));
}

using Entry = std::pair<const char *, std::function<QByteArray(const AVPacket &, const AVStream &)>>;

// Every entry of a packet, in the order ffprobe prints them.
const std::array<Entry, 11> &packetEntries()
{
    static const std::array<Entry, 11> entries{{
        {"codec_type", [](const AVPacket &, const AVStream &st) {
             const char *type = av_get_media_type_string(st.codecpar->codec_type);
             return QByteArray(type ? type : "unknown");
         }},
        {"stream_index", [](const AVPacket &p, const AVStream &) { return QByteArray::number(p.stream_index); }},
        {"pts", [](const AVPacket &p, const AVStream &) { return ticksText(p.pts, false); }},
        {"pts_time", [](const AVPacket &p, const AVStream &st) { return secondsText(p.pts, st.time_base, false); }},
        {"dts", [](const AVPacket &p, const AVStream &) { return ticksText(p.dts, false); }},
        {"dts_time", [](const AVPacket &p, const AVStream &st) { return secondsText(p.dts, st.time_base, false); }},
        {"duration", [](const AVPacket &p, const AVStream &) { return ticksText(p.duration, true); }},
        {"duration_time", [](const AVPacket &p, const AVStream &st) { return secondsText(p.duration, st.time_base, true); }},
        {"size", [](const AVPacket &p, const AVStream &) { return QByteArray::number(p.size); }},
        {"pos", [](const AVPacket &p, const AVStream &) { return p.pos == -1 ? QByteArrayLiteral("N/A") : QByteArray::number(qint64(p.pos)); }},
        {"flags", [](const AVPacket &p, const AVStream &) {
             return QByteArray(1, (p.flags & AV_PKT_FLAG_KEY) ? 'K' : '_') + QByteArray(1, (p.flags & AV_PKT_FLAG_DISCARD) ? 'D' : '_');
         }},
    }};
    return entries;
}

// One packet's line: the entries asked for, then for each piece of side data ffprobe opens a
// section of its own, printing none of its fields, which its CSV writer closes with a line's end.
QByteArray packetLine(const AVPacket &packet, const AVStream &stream, const QStringList &entries)
{
    QList<QByteArray> fields;
    for (const auto &[name, value] : packetEntries())
        if (entries.contains(QLatin1String(name)))
            fields << value(packet, stream);
    QByteArray line = fields.join(',');
    // With pts alone asked for, a packet at 42 with two pieces of side data gives "42," and three
    // line ends: one a piece and the line's own.
    if (packet.side_data_elems > 0) {
        if (!fields.isEmpty())
            line += ',';
        line += QByteArray(packet.side_data_elems, '\n');
    }
    return line + '\n';
}
} // namespace

std::optional<QByteArray> packetsRead(const QString &path, const QString &stream, const QStringList &entries)
{
    const Probed probed = openAsFfprobeDoes(path, stream);
    const Packet packet(av_packet_alloc());
    if (!probed.input || !packet)
        return std::nullopt;
    QByteArray lines;
    // Streams the reader finds only while it reads were not asked for.
    while (av_read_frame(probed.input.get(), packet.get()) == 0) {
        const auto index = size_t(packet->stream_index);
        if (index < probed.selected.size() && probed.selected[index])
            lines += packetLine(*packet, *probed.input->streams[index], entries);
        // One packet serves all the reads, so its data is released before the next one fills it.
        av_packet_unref(packet.get());
    }
    // Any failing read ends the loop, an error midway like the end of the file, and the lines
    // gathered so far are returned.
    return lines;
}
} // namespace testsupport
