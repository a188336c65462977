#include "SoundCutTimes.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"
#include "DvdTitleSpan.h"
#include "enginekit/LibAvCalls.h"

#include <algorithm>
#include <cmath>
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

// A frame's length and, where the stream's first frames did not tell its rate (a sound that starts
// at the end of what was read), its rate: a DVD's coded sound has frames of one size and length.
void keepFrameOf(const LibAvCalls &av, const AVPacket &frame, const AVStream &stream, SoundAtCut *sound)
{
    if (sound->frameSeconds <= 0 && frame.duration > 0)
        sound->frameSeconds = double(av.av_rescale_q(frame.duration, stream.time_base, AVRational{1, 90000})) / kDvdTicksPerSecond;
    if (sound->bitRate <= 0 && sound->frameSeconds > 0 && frame.size > 0)
        sound->bitRate = std::lround(frame.size * 8 / sound->frameSeconds);
}

} // namespace

std::vector<SoundAtCut> soundAtCut(DvdTitleSpan &title, double cutTime, const std::vector<int> &streamIds,
                                   std::string *why, double reach)
{
    std::vector<SoundAtCut> found(streamIds.size());
    std::vector<unsigned char> bytes;
    const double until = cutTime + (reach > 0 ? reach : kAfterCut);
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
    // The streams, their rates and frames' length, from their first frames.
    if (av->avformat_find_stream_info(context, nullptr) >= 0) {
        for (unsigned s = 0; s < context->nb_streams; ++s)
            for (std::size_t i = 0; i < streamIds.size(); ++i)
                if (dvdSoundFFmpegId(streamIds[i]) == context->streams[s]->id) {
                    const AVCodecParameters *sound = context->streams[s]->codecpar;
                    found[i].bitRate = long(sound->bit_rate);
                    if (sound->frame_size > 0 && sound->sample_rate > 0)
                        found[i].frameSeconds = double(sound->frame_size) / sound->sample_rate;
                }
    }
    const int64_t cut = int64_t(cutTime * kDvdTicksPerSecond + 0.5);
    AVPacket *packet = av->av_packet_alloc();
    while (packet && av->av_read_frame(context, packet) >= 0) {
        const AVStream *stream = context->streams[packet->stream_index];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && packet->pts != AV_NOPTS_VALUE) {
            const int64_t pts = av->av_rescale_q(packet->pts, stream->time_base, AVRational{1, 90000});
            for (std::size_t i = 0; i < streamIds.size(); ++i) {
                if (found[i].first >= 0 || dvdSoundFFmpegId(streamIds[i]) != stream->id)
                    continue;
                // ffmpeg keeps a copied frame whose time is not before the cut.
                if (pts >= cut) {
                    found[i].first = double(pts) / kDvdTicksPerSecond;
                    keepFrameOf(*av, *packet, *stream, &found[i]);
                } else
                    found[i].frameBefore = double(pts) / kDvdTicksPerSecond;
            }
        }
        av->av_packet_unref(packet);
        if (std::none_of(found.begin(), found.end(), [](const SoundAtCut &s) { return s.first < 0; }))
            break;
    }
    av->av_packet_free(&packet);
    av->avformat_close_input(&context);
    av->av_freep(&io->buffer);
    av->avio_context_free(&io);
    return found;
}
