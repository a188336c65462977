#include "support/libavfiltered.h"

#include "support/libavgraph.h"
#include "support/libavinput.h"

#include <algorithm>
#include <deque>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/dict.h>
}

namespace testsupport::libav {
namespace {
// The filters ffmpeg runs a picture through for -vf <filters> -pix_fmt <format>: the buffer the
// decoded pictures enter, the user's filters, the format the output asks for, and scalers it
// inserts itself set as its own (bicubic); empty where they do not build.
struct PictureFilters {
    Graph graph;
    AVFilterContext *source = nullptr;
    AVFilterContext *sink = nullptr;
};

PictureFilters pictureFilters(const AVFrame &first, AVRational base, const QByteArray &filters)
{
    PictureFilters built{Graph(avfilter_graph_alloc())};
    if (!built.graph)
        return {};
    built.graph->scale_sws_opts = av_strdup("flags=bicubic");
    const AVRational aspect = first.sample_aspect_ratio;
    const QByteArray entry = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=%6/%7")
                                 .arg(first.width).arg(first.height).arg(first.format).arg(base.num).arg(base.den)
                                 .arg(aspect.num).arg(aspect.den).toLatin1();
    if (avfilter_graph_create_filter(&built.source, avfilter_get_by_name("buffer"), "in", entry.constData(), nullptr,
                                     built.graph.get()) < 0
        || avfilter_graph_create_filter(&built.sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                        built.graph.get()) < 0)
        return {};
    AVFilterInOut *outputs = avfilter_inout_alloc();
    AVFilterInOut *inputs = avfilter_inout_alloc();
    bool linked = outputs && inputs;
    if (linked) {
        *outputs = {av_strdup("in"), built.source, 0, nullptr};
        *inputs = {av_strdup("out"), built.sink, 0, nullptr};
        linked = avfilter_graph_parse_ptr(built.graph.get(), filters.constData(), &inputs, &outputs, nullptr) >= 0
            && avfilter_graph_config(built.graph.get(), nullptr) >= 0;
    }
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    return linked ? std::move(built) : PictureFilters{};
}

// Whether ffmpeg would turn the pictures of st before the user's filters (its display matrix).
bool shownTurned(const AVStream &st)
{
    return av_stream_get_side_data(&st, AV_PKT_DATA_DISPLAYMATRIX, nullptr) != nullptr;
}

// How ffmpeg moves the times of the packets it reads: all by the offset from where it starts;
// in a container whose times may start again, every one from a packet on further by how far
// that packet is from where the clock expected it, where it is ten seconds off or a tenth of a
// second behind the last picture decoded or packet read.
class TimesMoved
{
public:
    TimesMoved(const AVFormatContext &input, const AVStream &st, int64_t offset)
        : restarting_(input.iformat->flags & AVFMT_TS_DISCONT), base_(st.time_base), offset_(offset)
    {
        // A time past half the stream's count is unwrapped, by a reckoning not followed here.
        if (st.pts_wrap_bits < 64 && input.start_time != AV_NOPTS_VALUE)
            wrapsAbove_ = av_rescale_q(input.start_time, AV_TIME_BASE_Q, base_) + (int64_t(1) << (st.pts_wrap_bits - 1));
    }

    // Moves packet's times, expected being the clock's time for it (microseconds; AV_NOPTS_VALUE
    // before the first packet), known where the packet before gave its own length; false where
    // ffmpeg would move them by a measure not known here.
    bool move(AVPacket &packet, int64_t expected, bool known)
    {
        if ((packet.dts != AV_NOPTS_VALUE && packet.dts > wrapsAbove_) || (packet.pts != AV_NOPTS_VALUE && packet.pts > wrapsAbove_))
            return false;
        shift(packet, av_rescale_q(offset_, AV_TIME_BASE_Q, base_));
        if (packet.dts == AV_NOPTS_VALUE)
            return true;
        const int64_t at = av_rescale_q_rnd(packet.dts, base_, AV_TIME_BASE_Q, AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
        if (restarting_ && expected != AV_NOPTS_VALUE) {
            const int64_t off = at - expected;
            if (off < -10 * AV_TIME_BASE || off > 10 * AV_TIME_BASE || at + AV_TIME_BASE / 10 < std::max(shown_, read_)) {
                if (off != 0 && !known)
                    return false;
                offset_ -= off;
                shift(packet, -av_rescale_q(off, AV_TIME_BASE_Q, base_));
            }
        }
        read_ = av_rescale_q(packet.dts, base_, AV_TIME_BASE_Q);
        return true;
    }

    // A picture decoded at time (in the stream's time base).
    void decoded(int64_t time)
    {
        if (time != AV_NOPTS_VALUE)
            shown_ = av_rescale_q(time, base_, AV_TIME_BASE_Q);
    }

private:
    static void shift(AVPacket &packet, int64_t by)
    {
        if (packet.dts != AV_NOPTS_VALUE)
            packet.dts += by;
        if (packet.pts != AV_NOPTS_VALUE)
            packet.pts += by;
    }

    bool restarting_;
    AVRational base_;
    int64_t offset_;
    int64_t wrapsAbove_ = INT64_MAX;
    int64_t shown_ = 0;  // ffmpeg's count of the pictures decoded starts at 0
    int64_t read_ = INT64_MIN;
};
} // namespace

FilteredRead decodedThrough(AVFormatContext &input, const DecodedThrough &run,
                            const std::function<bool(const AVFrame &, const PictureClock &)> &picture)
{
    const Packet packet(av_packet_alloc());
    const Frame frame(av_frame_alloc());
    const Frame filtered(av_frame_alloc());
    if (!packet || !frame || !filtered)
        return FilteredRead::Failed;
    const AVStream &st = *input.streams[run.index];
    const PictureClock clock{st.time_base, input.start_time};
    const AVCodec *codec = avcodec_find_decoder(st.codecpar->codec_id);
    const Decoder decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), st.codecpar) < 0)
        return FilteredRead::Failed;
    decoder->pkt_timebase = st.time_base;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "threads", "auto", 0);
    const int opened = avcodec_open2(decoder.get(), codec, &options);
    av_dict_free(&options);
    if (opened < 0)
        return FilteredRead::Failed;
    PictureFilters graph;
    bool broken = false, enough = false, unanswered = false;
    // What the filters give out so far.
    const auto take = [&]() {
        while (!enough && av_buffersink_get_frame_flags(graph.sink, filtered.get(), AV_BUFFERSINK_FLAG_NO_REQUEST) >= 0) {
            enough = !picture(*filtered, clock);
            av_frame_unref(filtered.get());
        }
    };
    // The filters' end: what they still hold comes out.
    const auto finish = [&]() {
        if (av_buffersrc_add_frame(graph.source, nullptr) < 0)
            broken = true;
        take();
    };
    // A picture of another size or format builds the filters anew, as ffmpeg does.
    const auto filter = [&](AVFrame *decoded) {
        if (!graph.graph || decoded->width != graph.source->outputs[0]->w || decoded->height != graph.source->outputs[0]->h
            || decoded->format != graph.source->outputs[0]->format) {
            if (graph.graph)
                finish();
            const QByteArray chain = run.chainFor(*decoded);
            if (chain.isEmpty()) {
                unanswered = true;
                return;
            }
            graph = pictureFilters(*decoded, st.time_base, chain);
            if (!graph.graph) {
                broken = true;
                return;
            }
        }
        // ffmpeg stamps each decoded picture with the decoder's best guess of its time.
        decoded->pts = decoded->best_effort_timestamp;
        if (av_buffersrc_add_frame_flags(graph.source, decoded, AV_BUFFERSRC_FLAG_PUSH) < 0)
            broken = true;
        take();
    };
    const auto done = [&]() { return broken || enough || unanswered; };
    // ffmpeg's clock of the packets (microseconds): each moves it to its own time, then on by its
    // length, or a picture at the decoder's rate where it gives none.
    int64_t next = AV_NOPTS_VALUE;
    bool nextOwn = false;
    TimesMoved times(input, st, run.offset);
    const auto pictureLength = [&]() -> int64_t {
        const AVRational rate = decoder->framerate;
        if (rate.num <= 0 || rate.den <= 0 || decoder->ticks_per_frame <= 0)
            return 0;
        return int64_t(AV_TIME_BASE) * rate.den / rate.num / decoder->ticks_per_frame;
    };
    const auto decode = [&](const AVPacket *sent) {
        if (sent && sent->dts != AV_NOPTS_VALUE)
            next = av_rescale_q(sent->dts, st.time_base, AV_TIME_BASE_Q);
        if (avcodec_send_packet(decoder.get(), sent) < 0 && sent)
            return;
        if (sent && next != AV_NOPTS_VALUE) {
            const int64_t length = sent->duration ? av_rescale_q(sent->duration, st.time_base, AV_TIME_BASE_Q) : pictureLength();
            next = length ? next + length : AV_NOPTS_VALUE;
            nextOwn = sent->duration != 0;
        }
        // At the end ffmpeg asks the decoder for one picture at a time, noting the clock's time
        // before each ask and moving it on by a picture after; a picture the decoder gives out
        // without a time of its own takes the first time noted and not yet taken.
        std::deque<int64_t> noted;
        for (;;) {
            if (!sent && next != AV_NOPTS_VALUE) {
                noted.push_back(av_rescale_q(next, AV_TIME_BASE_Q, st.time_base));
                const int64_t length = pictureLength();
                next = length ? next + length : AV_NOPTS_VALUE;
            }
            if (done() || avcodec_receive_frame(decoder.get(), frame.get()) < 0)
                break;
            if (!sent && frame->best_effort_timestamp == AV_NOPTS_VALUE && !noted.empty()) {
                frame->best_effort_timestamp = noted.front();
                noted.pop_front();
            }
            if (run.timedAsFfmpeg)
                times.decoded(frame->best_effort_timestamp);
            filter(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (!done() && av_read_frame(&input, packet.get()) >= 0) {
        if (packet->stream_index == run.index) {
            if (!run.timedAsFfmpeg || times.move(*packet, next, nextOwn))
                decode(packet.get());
            else
                unanswered = true;
        }
        av_packet_unref(packet.get());
    }
    if (!done()) {
        decode(nullptr);
        if (graph.graph && !done())
            finish();
    }
    if (unanswered)
        return FilteredRead::Unanswered;
    return broken ? FilteredRead::Failed : FilteredRead::Read;
}

FilteredRead filteredPicturesRead(const QString &path, const QString &filters, const QString &format,
                                  const std::function<void(const AVFrame &, const PictureClock &)> &picture)
{
    std::vector<bool> selected;
    const Input input = openAsTheToolsDo(path, QStringLiteral("v:0"), &selected);
    if (!input)
        return FilteredRead::Failed;
    int index = -1;
    for (size_t i = 0; i < selected.size() && index < 0; ++i)
        if (selected[i])
            index = int(i);
    // -map 0:v:0 matching nothing is ffmpeg's failure.
    if (index < 0)
        return FilteredRead::Failed;
    if (shownTurned(*input->streams[index]))
        return FilteredRead::ShownTurned;
    const QByteArray chain = (filters + QStringLiteral(",format=pix_fmts=") + format).toLatin1();
    return decodedThrough(*input, {index, [&chain](const AVFrame &) { return chain; }},
                          [&picture](const AVFrame &filtered, const PictureClock &clock) {
                              picture(filtered, clock);
                              return true;
                          });
}
} // namespace testsupport::libav
