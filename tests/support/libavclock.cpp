#include "support/libavclock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace testsupport::libav {
namespace {
// ffmpeg's thresholds: a jump of more than this many seconds in a stream of a file whose times
// may jump (a program stream) is closed up; in any other file a time this far off is dropped.
constexpr int64_t kJumpSeconds = 10;
constexpr int64_t kWrongSeconds = 3600 * 30;

bool discontinuous(const AVFormatContext &input)
{
    return (input.iformat->flags & AVFMT_TS_DISCONT) != 0;
}

// ffmpeg's first look at a stream's packets: a file whose times may jump starts where its first
// stream read starts; a time stamp past half its range has wrapped round from before the start.
void mendWrap(InputClock &file, StreamClock &stream, const AVFormatContext &input, const AVStream &st, AVPacket &packet)
{
    if (stream.wrapMended || input.start_time == AV_NOPTS_VALUE || st.pts_wrap_bits >= 64)
        return;
    if (stream.nextDts == AV_NOPTS_VALUE && file.offset == -input.start_time && discontinuous(input)) {
        int64_t start = INT64_MAX;
        for (unsigned i = 0; i < input.nb_streams; ++i) {
            const AVStream &other = *input.streams[i];
            if (other.discard == AVDISCARD_ALL || other.start_time == AV_NOPTS_VALUE)
                continue;
            start = std::min(start, av_rescale_q(other.start_time, other.time_base, AV_TIME_BASE_Q));
        }
        if (start > input.start_time)
            file.offset = -start;
    }
    const int64_t first = av_rescale_q(input.start_time, AV_TIME_BASE_Q, st.time_base);
    const uint64_t range = 1ULL << st.pts_wrap_bits;
    const auto beyond = int64_t(uint64_t(first) + range);
    const int64_t half = first + (int64_t(1) << (st.pts_wrap_bits - 1));
    stream.wrapMended = true;
    for (int64_t *time : {&packet.dts, &packet.pts}) {
        if (beyond > first && *time != AV_NOPTS_VALUE && *time > half) {
            *time = int64_t(uint64_t(*time) - range);
            stream.wrapMended = false;
        }
    }
}

// The stream's own side data (but its picture's turn) on its first packet, where the packet has
// none of that kind.
bool addStreamSideData(const AVStream &st, AVPacket &packet)
{
    for (int i = 0; i < st.nb_side_data; ++i) {
        const AVPacketSideData &data = st.side_data[i];
        if (data.type == AV_PKT_DATA_DISPLAYMATRIX || av_packet_get_side_data(&packet, data.type, nullptr))
            continue;
        uint8_t *copy = av_packet_new_side_data(&packet, data.type, data.size);
        if (!copy)
            return false;
        std::memcpy(copy, data.data, data.size);
    }
    return true;
}

void shift(AVPacket &packet, const AVStream &st, int64_t by)
{
    packet.dts -= av_rescale_q(by, AV_TIME_BASE_Q, st.time_base);
    if (packet.pts != AV_NOPTS_VALUE)
        packet.pts -= av_rescale_q(by, AV_TIME_BASE_Q, st.time_base);
}

int64_t packetDts(const AVPacket &packet, const AVStream &st)
{
    return av_rescale_q_rnd(packet.dts, st.time_base, AV_TIME_BASE_Q,
                            AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

// A stream's time that jumps away from where the stream stood: closed up in a file whose times may
// jump, dropped in any other where it is far off.
void mendJump(InputClock &file, const StreamClock &stream, const AVFormatContext &input, const AVStream &st,
              AVPacket &packet)
{
    const int64_t dts = packetDts(packet, st);
    bool mend = !file.ownTimes;
    // With its own times kept, a time that wrapped round is still brought back.
    if (file.ownTimes && dts != AV_NOPTS_VALUE && stream.nextDts != AV_NOPTS_VALUE && discontinuous(input)
        && st.pts_wrap_bits < 60) {
        const int64_t wrapped = av_rescale_q_rnd(packet.dts + (int64_t(1) << st.pts_wrap_bits), st.time_base,
                                                 AV_TIME_BASE_Q, AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
        if (std::abs(wrapped - stream.nextDts) < std::abs(dts - stream.nextDts) / 10)
            mend = true;
    }
    if (!mend || dts == AV_NOPTS_VALUE || stream.nextDts == AV_NOPTS_VALUE)
        return;
    const int64_t delta = dts - stream.nextDts;
    if (discontinuous(input)) {
        if (delta < -kJumpSeconds * AV_TIME_BASE || delta > kJumpSeconds * AV_TIME_BASE
            || dts + AV_TIME_BASE / 10 < std::max(stream.pts, stream.dts)) {
            file.offset -= delta;
            shift(packet, st, delta);
        }
        return;
    }
    if (delta < -kWrongSeconds * AV_TIME_BASE || delta > kWrongSeconds * AV_TIME_BASE)
        packet.dts = AV_NOPTS_VALUE;
    if (packet.pts != AV_NOPTS_VALUE) {
        const int64_t off = av_rescale_q(packet.pts, st.time_base, AV_TIME_BASE_Q) - stream.nextDts;
        if (off < -kWrongSeconds * AV_TIME_BASE || off > kWrongSeconds * AV_TIME_BASE)
            packet.pts = AV_NOPTS_VALUE;
    }
}
} // namespace

InputClock inputClockOf(const AVFormatContext &input, bool ownTimes)
{
    InputClock clock;
    clock.ownTimes = ownTimes;
    if (!ownTimes && input.start_time != AV_NOPTS_VALUE)
        clock.offset = -input.start_time;
    return clock;
}

bool placePacket(InputClock &file, StreamClock &stream, const AVFormatContext &input, const AVStream &st,
                 AVPacket &packet)
{
    ++stream.packets;
    mendWrap(file, stream, input, st, packet);
    if (stream.packets == 1 && !addStreamSideData(st, packet))
        return false;
    for (int64_t *time : {&packet.dts, &packet.pts})
        if (*time != AV_NOPTS_VALUE)
            *time += av_rescale_q(file.offset, AV_TIME_BASE_Q, st.time_base);
    // A stream's first packet far from the file's last one moves the whole file.
    const int64_t dts = packetDts(packet, st);
    if (dts != AV_NOPTS_VALUE && stream.nextDts == AV_NOPTS_VALUE && !file.ownTimes && discontinuous(input)
        && file.lastTime != AV_NOPTS_VALUE) {
        const int64_t delta = dts - file.lastTime;
        if (delta < -kJumpSeconds * AV_TIME_BASE || delta > kJumpSeconds * AV_TIME_BASE) {
            file.offset -= delta;
            shift(packet, st, delta);
        }
    }
    mendJump(file, stream, input, st, packet);
    if (packet.dts != AV_NOPTS_VALUE)
        file.lastTime = av_rescale_q(packet.dts, st.time_base, AV_TIME_BASE_Q);
    return true;
}

void meetPacket(StreamClock &stream, const AVStream &st, const AVPacket *packet, bool decoding)
{
    if (!stream.sawFirst) {
        // A sound has no pictures held back: its clock starts at 0, or a copied one at its first time.
        stream.dts = 0;
        stream.pts = 0;
        if (packet && packet->pts != AV_NOPTS_VALUE && !decoding) {
            stream.dts += av_rescale_q(packet->pts, st.time_base, AV_TIME_BASE_Q);
            stream.pts = stream.dts;
        }
        stream.sawFirst = true;
    }
    if (stream.nextDts == AV_NOPTS_VALUE)
        stream.nextDts = stream.dts;
    if (stream.nextPts == AV_NOPTS_VALUE)
        stream.nextPts = stream.pts;
    if (packet && packet->dts != AV_NOPTS_VALUE) {
        stream.nextDts = stream.dts = av_rescale_q(packet->dts, st.time_base, AV_TIME_BASE_Q);
        stream.nextPts = stream.pts = stream.dts;
    }
}
} // namespace testsupport::libav
