#include "SoundSpan.h"

#include "PacketPlace.h"
#include "SourceLook.h"

#include "enginekit/LibAvQuiet.h"

#include <algorithm>

namespace {

// The sound's last packet is looked for from this far before the source's end first.
constexpr double kTailSeconds = 10;

struct SoundReading
{
    AVFormatContext *context = nullptr;
    int stream = -1;
    double origin = 0;   // the source's start, in seconds of its clock
    std::optional<double> first;
    std::optional<double> last;   // where its last packet read ends
};

int audioStreamAt(const AVFormatContext *context, int audioIndex)
{
    for (unsigned i = 0, seen = 0; i < context->nb_streams; ++i)
        if (context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && int(seen++) == audioIndex)
            return int(i);
    return -1;
}

// Reads packets on until stop says so or the source ends, noting where the sound's lie.
template <typename Stop>
void readPackets(SoundReading &r, Stop stop)
{
    AVPacket *packet = av_packet_alloc();
    while (packet && av_read_frame(r.context, packet) >= 0) {
        const AVStream *stream = r.context->streams[packet->stream_index];
        const std::optional<double> seconds = packetSeconds(packet, stream);
        if (packet->stream_index == r.stream && seconds) {
            const double at = *seconds - r.origin;
            const double end = *packetEndSeconds(packet, stream) - r.origin;
            r.first = std::min(r.first.value_or(at), at);
            r.last = std::max(r.last.value_or(end), end);
        }
        const long long end = packetEndByte(r.context, packet);
        av_packet_unref(packet);
        if (stop(end))
            break;
    }
    av_packet_free(&packet);
}

bool seekTo(SoundReading &r, double seconds)
{
    return av_seek_frame(r.context, -1, int64_t((r.origin + std::max(0.0, seconds)) * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD) >= 0;
}

} // namespace

std::optional<SoundSpan> readSoundSpan(const std::string &path, int audioIndex)
{
    quietenLibAv();
    SoundReading r;
    if (avformat_open_input(&r.context, path.c_str(), nullptr, nullptr) < 0)
        return std::nullopt;
    if (avformat_find_stream_info(r.context, nullptr) >= 0)
        r.stream = audioStreamAt(r.context, audioIndex);
    std::optional<SoundSpan> span;
    if (r.stream >= 0) {
        r.origin = r.context->start_time != AV_NOPTS_VALUE ? double(r.context->start_time) / AV_TIME_BASE : 0;
        // Its start: the first of its packets, within a look's reach.
        readPackets(r, [&r](long long end) { return r.first || end > kMostLookBytes; });
        const std::optional<double> first = r.first;
        // Its end: among the last seconds, else on from its start to the source's end.
        const double length = r.context->duration > 0 ? double(r.context->duration) / AV_TIME_BASE : 0;
        r.last.reset();
        if (first && length > kTailSeconds && seekTo(r, length - kTailSeconds))
            readPackets(r, [](long long) { return false; });
        if (first && !r.last && seekTo(r, *first))
            readPackets(r, [](long long) { return false; });
        if (first && r.last)
            span = SoundSpan{*first, *r.last};
    }
    avformat_close_input(&r.context);
    return span;
}
