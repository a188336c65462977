/*
 * Reads media files through libavformat to describe them and to judge whether an output was
 * written to its full length. probeMedia collects stream counts, sizes and times from the headers
 * and the first look at the streams, while readMediaDataEnd reads packets to find where the data
 * really stops. outputIsCompleteMedia joins the two: it probes the output, compares lengths, and
 * goes back to the source only when the output is too short. Each function opens and closes its
 * own context, so none depends on an earlier call.
 */
#include "MediaProbe.h"

#include "PacketPlace.h"

#include "enginekit/OutputProblem.h"
#include "enginekit/LibAvQuiet.h"

#include <algorithm>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

bool probeMedia(const std::string &path, MediaProbeResult &result, std::string &why)
{
    quietenLibAv();
    AVFormatContext *context = nullptr;
    int rc = avformat_open_input(&context, path.c_str(), nullptr, nullptr);
    // A failed open leaves no context behind, so there is nothing to close here, unlike the
    // failure after it.
    if (rc < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, text, sizeof text);
        why = outputProblemSentence({OutputProblemKind::NotMedia, path, {}, text});
        return false;
    }
    rc = avformat_find_stream_info(context, nullptr);
    if (rc < 0) {
        why = outputProblemSentence({OutputProblemKind::NoStream, path, {}, {}});
        avformat_close_input(&context);
        return false;
    }
    // Cleared only once the file has been read, so a failed probe leaves the caller's result as it
    // was.
    result = {};
    result.formatName = context->iformat && context->iformat->name ? context->iformat->name : "";
    if (context->duration > 0 && context->duration != AV_NOPTS_VALUE)
        result.durationSeconds = double(context->duration) / AV_TIME_BASE;
    result.bitRate = context->bit_rate > 0 ? context->bit_rate : 0;
    result.startKnown = context->start_time != AV_NOPTS_VALUE;
    result.startMicroseconds = result.startKnown ? context->start_time : 0;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVCodecParameters *p = context->streams[i]->codecpar;
        switch (p->codec_type) {
        case AVMEDIA_TYPE_VIDEO:
            // A cover picture in an audio file is not a video stream.
            if (context->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC)
                break;
            // Every video stream is counted, but size and start come from the first alone.
            if (result.videoStreams++ == 0) {
                const AVStream *stream = context->streams[i];
                result.width = p->width;
                result.height = p->height;
                // A stream's start is in its own ticks, not microseconds: 126000 ticks of 1/90000
                // s give 1.4 s.
                if (stream->start_time != AV_NOPTS_VALUE)
                    result.videoStartSeconds = double(stream->start_time) * av_q2d(stream->time_base);
            }
            break;
        case AVMEDIA_TYPE_AUDIO:
            ++result.audioStreams;
            break;
        case AVMEDIA_TYPE_SUBTITLE:
            ++result.subtitleStreams;
            result.subtitleDispositions.push_back(context->streams[i]->disposition);
            break;
        default:
            break;
        }
    }
    avformat_close_input(&context);
    return true;
}

double readMediaDataEnd(const std::string &path, double from, double seconds)
{
    quietenLibAv();
    AVFormatContext *context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) != 0)
        return 0;
    double end = 0;
    AVPacket *packet = avformat_find_stream_info(context, nullptr) >= 0 ? av_packet_alloc() : nullptr;
    if (packet) {
        // Packet times follow the file's own clock, which need not begin at 0. Subtracting this
        // start makes the result count from the beginning of the file.
        const double start = context->start_time != AV_NOPTS_VALUE ? double(context->start_time) / AV_TIME_BASE : 0;
        // Where the data should still be: pictures that lean on others lie well within ten seconds.
        constexpr double kLeadSeconds = 10;
        // With from 60 and seconds 300, reading begins near 350 s. A result of 0 or less means the
        // part ends within the lead, and the file is read from its beginning.
        const double near = from + seconds - kLeadSeconds;
        if (near > 0 && av_seek_frame(context, -1, int64_t((start + near) * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(context, -1, 0, AVSEEK_FLAG_BACKWARD);
        while (av_read_frame(context, packet) >= 0) {
            const AVStream *stream = context->streams[packet->stream_index];
            const AVMediaType type = stream->codecpar->codec_type;
            const std::optional<double> packetEnd = packetEndSeconds(packet, stream);
            // The furthest end is kept rather than the last one, since streams are interleaved and
            // pictures can be stored out of display order.
            if ((type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) && packetEnd)
                end = std::max(end, *packetEnd - start);
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&context);
    return end;
}

bool outputIsCompleteMedia(const std::string &path, double expectedSeconds, std::string &why, const MediaSource &source)
{
    if (const OutputProblem missing = outputFileProblem(path); missing.found()) {
        why = outputProblemSentence(missing);
        return false;
    }
    MediaProbeResult probe;
    if (!probeMedia(path, probe, why))
        return false;
    if (probe.videoStreams + probe.audioStreams + probe.subtitleStreams == 0) {
        why = outputProblemSentence({OutputProblemKind::NoStream, path, {}, {}});
        return false;
    }
    // Without an expected length, or with a file that tells none, having a stream is enough to
    // pass.
    if (expectedSeconds > 0 && probe.durationSeconds > 0) {
        // One second or 5 percent, whichever is more: 10 s expected allows 1 s, 600 s allows 30 s.
        // Only a shortfall counts; a longer output passes.
        const double tolerance = std::max(1.0, expectedSeconds * 0.05);
        if (probe.durationSeconds + tolerance < expectedSeconds) {
            // The source is read again only after the output has failed, as this can take many
            // packets. For 600 s taken from second 60, data ending before 630 s puts the blame on
            // the source.
            const bool sourceEndsEarly = !source.path.empty()
                && readMediaDataEnd(source.path, source.from, expectedSeconds) + tolerance < source.from + expectedSeconds;
            // A source to blame is named: in a join, the member cut short.
            why = outputProblemSentence({sourceEndsEarly ? OutputProblemKind::SourceCutShort : OutputProblemKind::StopsShort,
                                         sourceEndsEarly ? source.path : path,
                                         {probe.durationSeconds, expectedSeconds},
                                         {}});
            return false;
        }
    }
    return true;
}
