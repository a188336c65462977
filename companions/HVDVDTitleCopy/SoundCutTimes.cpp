#include "SoundCutTimes.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"
#include "DvdTitleSpan.h"

#include <algorithm>
#include <cstring>

#include <dlfcn.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// libavformat is loaded the first time a cut is read, not when the program starts: a copy never
// reads one, and binding libavformat with the hundred libraries it needs cost every start of this
// program a third of a second of processor time.
struct AvFormatCalls
{
    decltype(&::av_malloc) av_malloc;
    decltype(&::av_free) av_free;
    decltype(&::av_freep) av_freep;
    decltype(&::av_rescale_q) av_rescale_q;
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

#define TALVANE_STRING(x) #x
#define TALVANE_SONAME(major) "libavformat.so." TALVANE_STRING(major)

// The calls, or null with why: the library this program was built against (its major version).
const AvFormatCalls *avFormat(std::string *why)
{
    static std::string failure;
    static const AvFormatCalls *const calls = []() -> const AvFormatCalls * {
        const char *const library = TALVANE_SONAME(LIBAVFORMAT_VERSION_MAJOR);
        void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *error = dlerror();
            failure = std::string(library) + " cannot be loaded: " + (error ? error : "no reason given");
            return nullptr;
        }
        static AvFormatCalls found;
        bool whole = true;
        // dlsym on the handle also searches what libavformat needs: libavcodec and libavutil.
        const auto bind = [&](auto &call, const char *name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
            if (!call && whole) {
                whole = false;
                failure = std::string(library) + " has no " + name;
            }
        };
        bind(found.av_malloc, "av_malloc");
        bind(found.av_free, "av_free");
        bind(found.av_freep, "av_freep");
        bind(found.av_rescale_q, "av_rescale_q");
        bind(found.avio_alloc_context, "avio_alloc_context");
        bind(found.avio_context_free, "avio_context_free");
        bind(found.avformat_alloc_context, "avformat_alloc_context");
        bind(found.avformat_free_context, "avformat_free_context");
        bind(found.av_find_input_format, "av_find_input_format");
        bind(found.avformat_open_input, "avformat_open_input");
        bind(found.avformat_find_stream_info, "avformat_find_stream_info");
        bind(found.avformat_close_input, "avformat_close_input");
        bind(found.av_read_frame, "av_read_frame");
        bind(found.av_packet_alloc, "av_packet_alloc");
        bind(found.av_packet_unref, "av_packet_unref");
        bind(found.av_packet_free, "av_packet_free");
        return whole ? &found : nullptr;
    }();
    if (!calls && why)
        *why = failure;
    return calls;
}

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
    const AvFormatCalls *av = avFormat(why);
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
