#pragma once

#include "support/libavgraph.h"

#include <QByteArray>

#include <cstdint>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

// The filters ffmpeg builds for a sound it decodes into raw samples, for libavsound.h.
namespace testsupport::libav {
// The filters ffmpeg runs a sound through: the buffer its decoded frames enter, the words'
// filters (anull for none), the format its output asks for and the cut of -ss/-t, built in the
// order ffmpeg builds them; empty where they do not build.
struct SoundFilters {
    Graph graph;
    AVFilterContext *source = nullptr;
    AVFilterContext *sink = nullptr;
};

// The name ffmpeg gives a layout of channels ("stereo", "5.1(side)").
QByteArray channelLayoutName(const AVChannelLayout &layout);

// The filters for frames like first, of stream streamIndex: ffmpeg's -af filters (anull for none), the
// output's aformat (its words: "sample_fmts=s16:..."), the cut of -ss/-t where it has either
// (start AV_NOPTS_VALUE, length INT64_MAX for none).
SoundFilters soundFilters(const AVFrame &first, int streamIndex, const QByteArray &filters, const QByteArray &outputFormat,
                          int64_t start, int64_t length);
} // namespace testsupport::libav
