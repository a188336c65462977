#pragma once

#include <QString>

#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

// A medium opened in the test's own process as ffprobe and ffmpeg open it, for the readings of
// libavreadings.h and libavpictures.h.
namespace testsupport::libav {
struct InputClose {
    void operator()(AVFormatContext *input) const { avformat_close_input(&input); }
};
struct DecoderFree {
    void operator()(AVCodecContext *decoder) const { avcodec_free_context(&decoder); }
};
struct PacketFree {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
using Input = std::unique_ptr<AVFormatContext, InputClose>;
using Decoder = std::unique_ptr<AVCodecContext, DecoderFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// The file opened as ffprobe and ffmpeg open it (every program of a transport stream scanned, the
// streams' facts found), with the streams stream matches read and every other one discarded at
// the demuxer, as they discard the streams not asked for (an empty stream asks for them all);
// empty where they fail.
Input openAsTheToolsDo(const QString &path, const QString &stream, std::vector<bool> *selected);

// Its two steps, for a reader that seeks between them as ffmpeg does: the file opened and its
// streams' facts found (empty where that fails), then the streams stream matches kept and the
// others discarded (false where stream is no specifier).
Input openFound(const QString &path);
bool keepStreams(AVFormatContext &input, const QString &stream, std::vector<bool> *selected);
} // namespace testsupport::libav
