#include "support/libavreadings.h"

#include "support/libavinput.h"

#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cstdio>

namespace testsupport {
using namespace libav;

namespace {
// A time in seconds as ffprobe prints it ("%f" of the ticks times the time base), or nothing where
// it prints "N/A" (its JSON leaves those out): no time, or a length of 0.
std::optional<QByteArray> secondsText(int64_t ticks, AVRational base, bool length)
{
    if (length ? ticks == 0 : ticks == AV_NOPTS_VALUE)
        return std::nullopt;
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%f", double(ticks) * av_q2d(base));
    return QByteArray(text.data());
}

// One decoded frame as ffprobe's JSON gives it with those entries asked for.
QJsonObject frameObject(const AVFrame &frame, AVRational base, AVMediaType type)
{
    QJsonObject object;
    if (const auto start = secondsText(frame.best_effort_timestamp, base, false))
        object.insert(QStringLiteral("best_effort_timestamp_time"), QString::fromLatin1(*start));
    if (const auto length = secondsText(frame.pkt_duration, base, true))
        object.insert(QStringLiteral("pkt_duration_time"), QString::fromLatin1(*length));
    if (type == AVMEDIA_TYPE_VIDEO) {
        object.insert(QStringLiteral("width"), frame.width);
        object.insert(QStringLiteral("height"), frame.height);
    }
    // The side data's section is shown, its entries not asked for.
    if (frame.nb_side_data > 0) {
        QJsonArray sideData;
        for (int i = 0; i < frame.nb_side_data; ++i) {
            QJsonObject entry;
            const AVFrameSideData &data = *frame.side_data[i];
            if (data.type == AV_FRAME_DATA_S12M_TIMECODE && data.size == 16) {
                const auto count = qsizetype(std::min<uint32_t>(reinterpret_cast<const uint32_t *>(data.data)[0], 3));
                QJsonArray codes;
                for (qsizetype c = 0; c < count; ++c)
                    codes.append(QJsonObject());
                entry.insert(QStringLiteral("timecodes"), codes);
            }
            sideData.append(entry);
        }
        object.insert(QStringLiteral("side_data_list"), sideData);
    }
    return object;
}
} // namespace

std::optional<QJsonArray> decodedFramesRead(const QString &path, const QString &stream)
{
    std::vector<bool> selected;
    const Input input = openAsTheToolsDo(path, stream, &selected);
    const Packet packet(av_packet_alloc());
    const Frame frame(av_frame_alloc());
    if (!input || !packet || !frame)
        return std::nullopt;
    // The decoders of the streams asked for, opened as ffprobe opens them.
    std::vector<Decoder> decoders(input->nb_streams);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (!selected[i])
            continue;
        const AVStream &st = *input->streams[i];
        const AVCodec *codec = avcodec_find_decoder(st.codecpar->codec_id);
        if (!codec)
            continue;
        Decoder decoder(avcodec_alloc_context3(codec));
        if (!decoder || avcodec_parameters_to_context(decoder.get(), st.codecpar) < 0)
            continue;
        decoder->pkt_timebase = st.time_base;
        decoder->framerate = st.avg_frame_rate;
        // A decoder that does not open decodes nothing; ffprobe carries on without it.
        if (avcodec_open2(decoder.get(), codec, nullptr) >= 0)
            decoders[i] = std::move(decoder);
    }
    QJsonArray frames;
    // A packet goes in once; then every frame it frees comes out. A packet the decoder refuses
    // (its data broken) frees nothing, and the next one goes in.
    const auto decode = [&](unsigned index, const AVPacket *sent) {
        AVCodecContext *decoder = decoders[index].get();
        bool fresh = true;
        for (;;) {
            int status = 0;
            if (fresh) {
                status = avcodec_send_packet(decoder, sent);
                if (status == AVERROR(EAGAIN))
                    status = 0;
                else if (status >= 0 || status == AVERROR_EOF)
                    status = 0, fresh = false;
            }
            if (status < 0)
                return;
            status = avcodec_receive_frame(decoder, frame.get());
            if (status >= 0) {
                const AVStream &st = *input->streams[index];
                frames.append(frameObject(*frame, st.time_base, st.codecpar->codec_type));
                av_frame_unref(frame.get());
                continue;
            }
            // It holds nothing more for now: the packet it would not take yet goes in again; a
            // decoder that fails leaves the packet there, as ffprobe does.
            if (!fresh || (status != AVERROR(EAGAIN) && status != AVERROR_EOF))
                return;
        }
    };
    const auto decodable = [&](size_t index) {
        if (index >= selected.size() || !selected[index] || !decoders[index])
            return false;
        const AVMediaType type = input->streams[index]->codecpar->codec_type;
        return type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO;
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (decodable(size_t(packet->stream_index)))
            decode(unsigned(packet->stream_index), packet.get());
        av_packet_unref(packet.get());
    }
    // The frames the decoders still hold at the end.
    for (unsigned i = 0; i < selected.size(); ++i)
        if (decodable(i))
            decode(i, nullptr);
    return frames;
}

} // namespace testsupport
