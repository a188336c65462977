#include "support/libavsoundpackets.h"

#include "support/libavclock.h"
#include "support/libavinput.h"

extern "C" {
#include <libavutil/intreadwrite.h>
#include <libavutil/mathematics.h>
#include <libavutil/parseutils.h>
}

namespace testsupport {
namespace {
using namespace libav;

// The one stream of input stream matches, as ffmpeg's -map takes it; -1 for none or several.
int onlyMatch(const std::vector<bool> &selected)
{
    int index = -1;
    for (size_t i = 0; i < selected.size(); ++i) {
        if (!selected[i])
            continue;
        if (index >= 0)
            return -1;
        index = int(i);
    }
    return index;
}
} // namespace

std::optional<QByteArray> soundPacketsRead(const QString &path, const QString &stream, const QString &length)
{
    int64_t recording = INT64_MAX;
    if (!length.isEmpty() && av_parse_time(&recording, length.toUtf8().constData(), 1) < 0)
        return std::nullopt;
    std::vector<bool> selected;
    const Input input = openAsTheToolsDo(path, stream, &selected);
    const Packet packet(av_packet_alloc());
    const int index = onlyMatch(selected);
    if (!input || !packet || index < 0)
        return std::nullopt;
    AVStream &st = *input->streams[index];
    // A writer will not start a sound of no known rate.
    if (st.codecpar->codec_type == AVMEDIA_TYPE_AUDIO && st.codecpar->sample_rate <= 0)
        return std::nullopt;
    st.discard = AVDISCARD_NONE;
    // The copy moves the stream's clock on by a frame's samples where the stream tells its rate.
    const int rate = st.codecpar->sample_rate;
    const int frameSize = st.codecpar->frame_size;
    InputClock clock = inputClockOf(*input, false);
    StreamClock times;
    const unsigned knownStreams = input->nb_streams;
    QByteArray data;
    bool started = false;
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index != index || unsigned(packet->stream_index) >= knownStreams) {
            av_packet_unref(packet.get());
            continue;
        }
        if (!placePacket(clock, times, *input, st, *packet))
            return std::nullopt;
        meetPacket(times, st, packet.get(), false);
        times.dts = times.nextDts;
        times.nextDts += rate ? int64_t(AV_TIME_BASE) * frameSize / rate
                              : av_rescale_q(packet->duration, st.time_base, AV_TIME_BASE_Q);
        times.pts = times.dts;
        times.nextPts = times.nextDts;
        // The copy starts at the first whole packet (ffmpeg copies those before the file's start
        // too, unless told not to), and ends at -t.
        const bool skipped = !started && !(packet->flags & AV_PKT_FLAG_KEY);
        if (!skipped && recording != INT64_MAX && times.pts >= recording)
            break;
        if (!skipped) {
            data.append(reinterpret_cast<const char *>(packet->data), packet->size);
            started = true;
        }
        av_packet_unref(packet.get());
    }
    return data;
}

std::optional<quint32> firstSoundPacketSkip(const QString &path)
{
    std::vector<bool> selected;
    const Input input = openAsTheToolsDo(path, QStringLiteral("a:0"), &selected);
    const Packet packet(av_packet_alloc());
    const int index = onlyMatch(selected);
    if (!input || !packet || index < 0)
        return std::nullopt;
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index != index) {
            av_packet_unref(packet.get());
            continue;
        }
        size_t size = 0;
        const uint8_t *skip = av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &size);
        const std::optional<quint32> told = skip && size >= 4 ? std::optional<quint32>(AV_RL32(skip)) : std::nullopt;
        av_packet_unref(packet.get());
        return told;
    }
    return std::nullopt;
}
} // namespace testsupport
