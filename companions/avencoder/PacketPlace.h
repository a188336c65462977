#pragma once

#include <algorithm>
#include <optional>

extern "C" {
#include <libavformat/avformat.h>
}

// Where a packet read from a source lies: the readers that look through a source packet by packet
// without decoding (SourceLook.h, SoundSpan.h, MediaProbe.h) place what they find by these.

// The packet's time in its stream's ticks: its pts, else its dts; none without either.
inline std::optional<int64_t> packetTicks(const AVPacket *packet)
{
    const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    if (time == AV_NOPTS_VALUE)
        return std::nullopt;
    return time;
}

// The packet's time in seconds of its stream's clock; none without a time.
inline std::optional<double> packetSeconds(const AVPacket *packet, const AVStream *stream)
{
    const std::optional<int64_t> time = packetTicks(packet);
    if (!time)
        return std::nullopt;
    return double(*time) * av_q2d(stream->time_base);
}

// Where the packet's data ends in seconds of its stream's clock: its time and its length (none
// where it tells none); none without a time.
inline std::optional<double> packetEndSeconds(const AVPacket *packet, const AVStream *stream)
{
    const std::optional<int64_t> time = packetTicks(packet);
    if (!time)
        return std::nullopt;
    return double(*time + std::max<int64_t>(packet->duration, 0)) * av_q2d(stream->time_base);
}

// The byte of the source just past the packet.
inline long long packetEndByte(AVFormatContext *context, const AVPacket *packet)
{
    return (packet->pos >= 0 ? packet->pos : avio_tell(context->pb)) + packet->size;
}
