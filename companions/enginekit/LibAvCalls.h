#pragma once

#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

// The libav calls the program and its companions make, bound from libavformat the first time
// something reads a medium rather than when a process starts: binding libavformat, libavcodec and
// the hundred libraries they need cost every start a fifth of a second of processor time, paid by
// processes that never read one.
struct LibAvCalls
{
    decltype(&::av_malloc) av_malloc;
    decltype(&::av_free) av_free;
    decltype(&::av_freep) av_freep;
    decltype(&::av_rescale_q) av_rescale_q;
    decltype(&::av_strerror) av_strerror;
    decltype(&::avio_alloc_context) avio_alloc_context;
    decltype(&::avio_context_free) avio_context_free;
    decltype(&::avformat_alloc_context) avformat_alloc_context;
    decltype(&::avformat_free_context) avformat_free_context;
    decltype(&::av_find_input_format) av_find_input_format;
    decltype(&::avformat_open_input) avformat_open_input;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info;
    decltype(&::avformat_close_input) avformat_close_input;
    decltype(&::av_read_frame) av_read_frame;
    decltype(&::av_packet_alloc) av_packet_alloc;
    decltype(&::av_packet_unref) av_packet_unref;
    decltype(&::av_packet_free) av_packet_free;
};

// "libavformat.so.<major>", of the version this was built against.
extern const char *const kLibAvLibrary;

// The calls, loaded once per process from the libavformat this was built against (its major
// version); null when it cannot be loaded or lacks one of them, with why in *why (the library's
// name and the loader's words), for the caller to show with what it could not read.
const LibAvCalls *libAv(std::string *why);
