/*
 * Builds the graph decoded sound runs through: abuffer, the caller's filter chain, aformat, atrim
 * where a cut is asked for, abuffersink. The first frame fixes what the source accepts, so later
 * frames must keep its sample format, rate and layout. Frames are pushed at source and pulled from
 * sink once the graph is configured. A step that fails returns an empty SoundFilters, which the
 * caller tells by its null graph.
 */
#include "support/libavsoundfilters.h"

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
}

namespace testsupport::libav {
QByteArray channelLayoutName(const AVChannelLayout &layout)
{
    char name[256] = {};
    av_channel_layout_describe(&layout, name, sizeof name);
    return QByteArray(name);
}

namespace {
struct InOutFree {
    void operator()(AVFilterInOut *ends) const { avfilter_inout_free(&ends); }
};
using Ends = std::unique_ptr<AVFilterInOut, InOutFree>;

// ffmpeg's cut of -ss/-t: atrim with its times (AV_TIME_BASE units), where it has either.
bool linkCut(AVFilterGraph *graph, AVFilterContext **last, int *pad, int64_t start, int64_t length)
{
    // Both sentinels together mean no cut: last and pad stay as they were, and the caller links
    // aformat straight to the sink.
    if (start == AV_NOPTS_VALUE && length == INT64_MAX)
        return true;
    AVFilterContext *cut = avfilter_graph_alloc_filter(graph, avfilter_get_by_name("atrim"), "trim for output stream 0:0");
    // The times go in before the filter is initialised, in microseconds: a length of 1.5 s is
    // durationi 1500000. Only on success do last and pad move on to the cut.
    if (!cut || (length != INT64_MAX && av_opt_set_int(cut, "durationi", length, AV_OPT_SEARCH_CHILDREN) < 0)
        || (start != AV_NOPTS_VALUE && av_opt_set_int(cut, "starti", start, AV_OPT_SEARCH_CHILDREN) < 0)
        || avfilter_init_str(cut, nullptr) < 0 || avfilter_link(*last, unsigned(*pad), cut, 0) < 0)
        return false;
    *last = cut;
    *pad = 0;
    return true;
}
} // namespace

SoundFilters soundFilters(const AVFrame &first, int streamIndex, const QByteArray &filters, const QByteArray &outputFormat,
                          int64_t start, int64_t length)
{
    SoundFilters built{Graph(avfilter_graph_alloc())};
    if (!built.graph || av_opt_set(built.graph.get(), "aresample_swr_opts", "", 0) < 0)
        return {};
    const QByteArray chain = filters.isEmpty() ? QByteArray("anull") : filters;
    AVFilterInOut *openInputs = nullptr;
    AVFilterInOut *openOutputs = nullptr;
    const int parsed = avfilter_graph_parse2(built.graph.get(), chain.constData(), &openInputs, &openOutputs);
    // Parsing hands over the lists of pads left unlinked; owning them here frees them on every
    // return below.
    const Ends inputs(openInputs);
    const Ends outputs(openOutputs);
    // The chain must leave exactly one pad open at each end: anull does, while a bare amix, with
    // its two inputs, is turned down.
    if (parsed < 0 || !inputs || inputs->next || !outputs || outputs->next)
        return {};
    // Times are counted in samples, as the caller has already rescaled them: at 48000 Hz the time
    // base is 1/48000.
    QByteArray entry = "time_base=1/" + QByteArray::number(first.sample_rate) + ":sample_rate="
        + QByteArray::number(first.sample_rate) + ":sample_fmt=" + av_get_sample_fmt_name(AVSampleFormat(first.format));
    // A layout without named channels is passed as a bare count.
    if (av_channel_layout_check(&first.ch_layout) && first.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        entry += ":channel_layout=" + channelLayoutName(first.ch_layout);
    else
        entry += ":channels=" + QByteArray::number(first.ch_layout.nb_channels);
    const QByteArray sourceName = "graph_0_in_0_" + QByteArray::number(streamIndex);
    AVFilterContext *format = nullptr;
    if (avfilter_graph_create_filter(&built.source, avfilter_get_by_name("abuffer"), sourceName.constData(),
                                     entry.constData(), nullptr, built.graph.get()) < 0
        || avfilter_link(built.source, 0, inputs->filter_ctx, unsigned(inputs->pad_idx)) < 0
        || avfilter_graph_create_filter(&built.sink, avfilter_get_by_name("abuffersink"), "out_0_0", nullptr, nullptr,
                                        built.graph.get()) < 0
        || av_opt_set_int(built.sink, "all_channel_counts", 1, AV_OPT_SEARCH_CHILDREN) < 0
        || avfilter_graph_create_filter(&format, avfilter_get_by_name("aformat"), "format_out_0_0",
                                        outputFormat.constData(), nullptr, built.graph.get()) < 0
        || avfilter_link(outputs->filter_ctx, unsigned(outputs->pad_idx), format, 0) < 0)
        return {};
    AVFilterContext *last = format;
    int pad = 0;
    // Configuring comes last, since it checks the links and settles the formats between filters.
    if (!linkCut(built.graph.get(), &last, &pad, start, length) || avfilter_link(last, unsigned(pad), built.sink, 0) < 0
        || avfilter_graph_config(built.graph.get(), nullptr) < 0)
        return {};
    return built;
}
} // namespace testsupport::libav
