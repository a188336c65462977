#include "SoundCutTimes.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"
#include "DvdTitleSpan.h"
#include "enginekit/LibAvCalls.h"

#include <algorithm>
#include <cstring>

namespace {

// The data read about the cut: from the unit before it (a sound frame may begin in it) to well
// after it, where every stream has had a frame.
constexpr double kBeforeCut = 1.0;
constexpr double kAfterCut = 1.5;
constexpr int kReadBuffer = 64 * 1024;

struct Memory
{
    const std::vector<unsigned char> *bytes;
    std::size_t at = 0;
};

int readMemory(void *opaque, uint8_t *buffer, int size)
{
    auto *memory = static_cast<Memory *>(opaque);
    const std::size_t left = memory->bytes->size() - memory->at;
    if (left == 0)
        return AVERROR_EOF;
    const std::size_t count = std::min(left, std::size_t(size));
    std::memcpy(buffer, memory->bytes->data() + memory->at, count);
    memory->at += count;
    return int(count);
}

} // namespace

std::vector<double> soundCutTimes(DvdTitleSpan &title, double cutTime, const std::vector<int> &streamIds,
                                  std::vector<long> *bitRates, std::vector<double> *framesBefore, std::string *why)
{
    std::vector<double> found(streamIds.size(), -1);
    bitRates->assign(streamIds.size(), 0);
    framesBefore->assign(streamIds.size(), -1);
    std::vector<unsigned char> bytes;
    const double until = cutTime + kAfterCut;
    DvdTitleSpan::CopyEnd end;
    std::string unread;
    if (!title.copy(std::max(title.startTime(), cutTime - kBeforeCut), until, {},
                    [&bytes](const unsigned char *data, std::size_t size) {
                        bytes.insert(bytes.end(), data, data + size);
                        return true;
                    },
                    &end, &unread)
        || bytes.empty())
        return found;

    if (streamIds.empty())
        return found;
    // libavformat is loaded only now: a copy never reads a cut.
    const LibAvCalls *av = libAv(why);
    if (!av)
        return found;

    Memory memory{&bytes};
    auto *buffer = static_cast<unsigned char *>(av->av_malloc(kReadBuffer));
    AVIOContext *io = buffer ? av->avio_alloc_context(buffer, kReadBuffer, 0, &memory, readMemory, nullptr, nullptr) : nullptr;
    AVFormatContext *context = av->avformat_alloc_context();
    if (!io || !context) {
        if (io)
            av->avio_context_free(&io);
        else
            av->av_free(buffer);
        av->avformat_free_context(context);
        return found;
    }
    context->pb = io;
    if (av->avformat_open_input(&context, nullptr, av->av_find_input_format("mpeg"), nullptr) < 0) {
        av->av_freep(&io->buffer);
        av->avio_context_free(&io);
        return found;
    }
    // The streams and their rates, from their first frames.
    if (av->avformat_find_stream_info(context, nullptr) >= 0) {
        for (unsigned s = 0; s < context->nb_streams; ++s)
            for (std::size_t i = 0; i < streamIds.size(); ++i)
                if (dvdSoundFFmpegId(streamIds[i]) == context->streams[s]->id)
                    (*bitRates)[i] = long(context->streams[s]->codecpar->bit_rate);
    }
    const int64_t cut = int64_t(cutTime * kDvdTicksPerSecond + 0.5);
    AVPacket *packet = av->av_packet_alloc();
    while (packet && av->av_read_frame(context, packet) >= 0) {
        const AVStream *stream = context->streams[packet->stream_index];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && packet->pts != AV_NOPTS_VALUE) {
            const int64_t pts = av->av_rescale_q(packet->pts, stream->time_base, AVRational{1, 90000});
            for (std::size_t i = 0; i < streamIds.size(); ++i) {
                if (found[i] >= 0 || dvdSoundFFmpegId(streamIds[i]) != stream->id)
                    continue;
                // ffmpeg keeps a copied frame whose time is not before the cut.
                if (pts >= cut)
                    found[i] = double(pts) / kDvdTicksPerSecond;
                else
                    (*framesBefore)[i] = double(pts) / kDvdTicksPerSecond;
            }
        }
        av->av_packet_unref(packet);
        if (std::none_of(found.begin(), found.end(), [](double t) { return t < 0; }))
            break;
    }
    av->av_packet_free(&packet);
    av->avformat_close_input(&context);
    av->av_freep(&io->buffer);
    av->avio_context_free(&io);
    return found;
}
