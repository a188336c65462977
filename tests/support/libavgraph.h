#pragma once

#include <memory>

extern "C" {
#include <libavfilter/avfilter.h>
}

// A graph of ffmpeg's filters built in the test's own process, freed with its filters.
namespace testsupport::libav {
struct GraphFree {
    void operator()(AVFilterGraph *graph) const { avfilter_graph_free(&graph); }
};
using Graph = std::unique_ptr<AVFilterGraph, GraphFree>;
} // namespace testsupport::libav
