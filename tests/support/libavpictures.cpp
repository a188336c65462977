#include "support/libavpictures.h"

#include "support/libavinput.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
}

namespace testsupport {
using namespace libav;

namespace {
struct GraphFree {
    void operator()(AVFilterGraph *graph) const { avfilter_graph_free(&graph); }
};
using Graph = std::unique_ptr<AVFilterGraph, GraphFree>;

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
} // namespace

std::optional<QByteArray> scaledPicturesRead(const QString &path, int side, const QString &pixelFormat, bool *answered)
{
    return filteredPicturesRead(path, QStringLiteral("scale=%1:%1:flags=area,format=pix_fmts=%2").arg(side).arg(pixelFormat),
                                answered);
}

std::optional<QByteArray> filteredPicturesRead(const QString &path, const QString &words, bool *answered)
{
    *answered = true;
    std::vector<bool> selected;
    const Input input = openAsTheToolsDo(path, QStringLiteral("v:0"), &selected);
    const Packet packet(av_packet_alloc());
    const Frame frame(av_frame_alloc());
    const Frame scaled(av_frame_alloc());
    if (!input || !packet || !frame || !scaled)
        return std::nullopt;
    int index = -1;
    for (size_t i = 0; i < selected.size() && index < 0; ++i)
        if (selected[i])
            index = int(i);
    // -map 0:v:0 matching nothing is ffmpeg's failure.
    if (index < 0)
        return std::nullopt;
    const AVStream &st = *input->streams[index];
    if (shownTurned(st)) {
        *answered = false;
        return std::nullopt;
    }
    const AVCodec *codec = avcodec_find_decoder(st.codecpar->codec_id);
    const Decoder decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), st.codecpar) < 0)
        return std::nullopt;
    decoder->pkt_timebase = st.time_base;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "threads", "auto", 0);
    const int opened = avcodec_open2(decoder.get(), codec, &options);
    av_dict_free(&options);
    if (opened < 0)
        return std::nullopt;
    const QByteArray filters = words.toLatin1();
    PictureFilters graph;
    QByteArray pixels;
    bool broken = false;
    // What the filters give out so far, each picture's bytes packed as the raw video encoder packs them.
    const auto take = [&]() {
        while (av_buffersink_get_frame_flags(graph.sink, scaled.get(), AV_BUFFERSINK_FLAG_NO_REQUEST) >= 0) {
            const auto format = AVPixelFormat(scaled->format);
            const int size = av_image_get_buffer_size(format, scaled->width, scaled->height, 1);
            const qsizetype at = pixels.size();
            pixels.resize(at + size);
            av_image_copy_to_buffer(reinterpret_cast<uint8_t *>(pixels.data() + at), size, scaled->data,
                                    scaled->linesize, format, scaled->width, scaled->height, 1);
            av_frame_unref(scaled.get());
        }
    };
    // The filters' end: what they still hold comes out.
    const auto finish = [&]() {
        if (av_buffersrc_add_frame(graph.source, nullptr) < 0)
            broken = true;
        take();
    };
    // A picture of another size or format builds the filters anew, as ffmpeg does.
    const auto filter = [&](AVFrame *picture) {
        if (!graph.graph || picture->width != graph.source->outputs[0]->w || picture->height != graph.source->outputs[0]->h
            || picture->format != graph.source->outputs[0]->format) {
            if (graph.graph)
                finish();
            graph = pictureFilters(*picture, st.time_base, filters);
            if (!graph.graph) {
                broken = true;
                return;
            }
        }
        if (av_buffersrc_add_frame_flags(graph.source, picture, AV_BUFFERSRC_FLAG_PUSH) < 0)
            broken = true;
        take();
    };
    const auto decode = [&](const AVPacket *sent) {
        if (avcodec_send_packet(decoder.get(), sent) < 0 && sent)
            return;
        while (!broken && avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            filter(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (!broken && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == index)
            decode(packet.get());
        av_packet_unref(packet.get());
    }
    decode(nullptr);
    if (graph.graph)
        finish();
    if (broken)
        return std::nullopt;
    return pixels;
}
} // namespace testsupport
