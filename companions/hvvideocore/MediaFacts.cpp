#include "MediaFacts.h"

#include "enginekit/EncoderPriming.h"
#include "hvvideocore/MEncoderWords.h"
#include "enginekit/LibAvQuiet.h"

#include <algorithm>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {
double streamSeconds(const AVStream *stream)
{
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0)
        return 0;
    return double(stream->duration) * av_q2d(stream->time_base);
}

// How long after the file's start stream starts; 0 when either is unknown.
double streamStartsAfter(const AVFormatContext *context, const AVStream *stream)
{
    if (stream->start_time == AV_NOPTS_VALUE || context->start_time == AV_NOPTS_VALUE)
        return 0;
    const double start = double(stream->start_time) * av_q2d(stream->time_base);
    return std::max(0.0, start - double(context->start_time) / AV_TIME_BASE);
}

// Whether the container's header already names every stream's codec and gives the length (MP4,
// Matroska, AVI, NUT with its index): then the streams need not be probed by decoding their first
// packets, which starts decoder threads and costs more than the rest of the reading. A stream-only
// container (MPEG-PS, elementary streams) names its streams only once probed.
bool headerTellsAll(const AVFormatContext *context)
{
    if (context->nb_streams == 0 || (context->ctx_flags & AVFMTCTX_NOHEADER))
        return false;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *stream = context->streams[i];
        if (stream->codecpar->codec_id == AV_CODEC_ID_NONE)
            return false;
        if (context->duration <= 0 && streamSeconds(stream) <= 0)
            return false;
    }
    return true;
}

struct PictureSpan
{
    double start = 0;
    double end = 0;
    double fileStart = 0;
    double delay = 0;
    double soundStart = 0;
    bool zeroAtStreamsRead = false;
    AVRational tick{0, 0};
    long long count = 0;
    // The picture's shape and codec (MEncoderInputFacts).
    int width = 0;
    int height = 0;
    AVRational pixelAspect{0, 0};
    std::string codec;
    std::string tag;
    std::string profile;
    long bitRate = 0;
};

// What the stream's header tells of its picture. A container that gives the picture's rate alone
// (a transport stream) leaves it at the whole file's rate less its sound's.
void readPictureShape(const AVFormatContext *context, const AVStream *stream, PictureSpan *span)
{
    const AVCodecParameters *picture = stream->codecpar;
    span->width = picture->width;
    span->height = picture->height;
    span->pixelAspect = picture->sample_aspect_ratio;
    span->codec = avcodec_get_name(picture->codec_id);
    if (picture->codec_tag != 0) {
        char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
        av_fourcc_make_string(tag, picture->codec_tag);
        span->tag = tag;
    }
    if (const char *profile = avcodec_profile_name(picture->codec_id, picture->profile))
        span->profile = profile;
    span->bitRate = long(picture->bit_rate);
    if (span->bitRate <= 0 && context->bit_rate > 0) {
        long sound = 0;
        for (unsigned i = 0; i < context->nb_streams; ++i)
            if (context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                sound += long(context->streams[i]->codecpar->bit_rate);
        span->bitRate = std::max(0L, long(context->bit_rate) - sound);
    }
}

// Where the first picture of path's first video stream starts and where its last one ends, in
// the file's timestamps (seconds), and where the file's timeline starts. The start is the
// earliest presentation time among the first pictures (reordered pictures come after the key
// picture they lean on); the end is the latest presentation time plus that picture's length,
// read packet by packet from a little before the file's stated end (a part may be an hour-long
// title; no picture is decoded), or from its start where it cannot seek. The sound starts at its
// first packet's time, read among the first packets as well (a stream's stated start is 0 in an
// AVI whose sound starts later). Where the first picture has no presentation time (an AVI's; the
// reader guesses one for some later pictures), a decoder that reorders shows each picture its
// delay in pictures after its packet's time: that is the delay. The stream's time base is the tick
// of its times, and the count of its pictures the one its header gives. All 0 when the file has no
// picture or cannot be read.
PictureSpan readPictureSpan(const std::string &path)
{
    quietenLibAv();
    AVFormatContext *context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) != 0)
        return {};
    PictureSpan span;
    const int index = avformat_find_stream_info(context, nullptr) >= 0
        ? av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
        : -1;
    AVPacket *packet = index >= 0 ? av_packet_alloc() : nullptr;
    if (packet) {
        if (context->start_time != AV_NOPTS_VALUE)
            span.fileStart = double(context->start_time) / AV_TIME_BASE;
        span.zeroAtStreamsRead = (context->iformat->flags & AVFMT_TS_DISCONT) != 0;
        const AVStream *stream = context->streams[index];
        readPictureShape(context, stream, &span);
        span.tick = stream->time_base;
        span.count = stream->nb_frames > 0 ? stream->nb_frames : 0;
        const AVRational rate = av_guess_frame_rate(context, context->streams[index], nullptr);
        const double frameSeconds = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0;
        const auto pictureTime = [&](double *seconds, double *length) {
            const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            if (packet->stream_index != index || time == AV_NOPTS_VALUE)
                return false;
            *seconds = double(time) * av_q2d(stream->time_base);
            *length = packet->duration > 0 ? double(packet->duration) * av_q2d(stream->time_base) : frameSeconds;
            return true;
        };
        // The pictures a key picture's group shows before it lie within its first few packets;
        // a sound that starts late, within a few seconds' packets.
        constexpr int kFirstPictures = 16;
        constexpr int kFirstPackets = 4000;
        const int soundIndex = av_find_best_stream(context, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        bool started = false;
        bool presentationTimed = false; // the first picture has a presentation time
        bool soundSeen = soundIndex < 0;
        for (int seen = 0, packets = 0; (seen < kFirstPictures || !soundSeen) && packets < kFirstPackets
                                        && av_read_frame(context, packet) >= 0;
             ++packets) {
            double seconds = 0, length = 0;
            const int64_t soundTime = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            if (!soundSeen && packet->stream_index == soundIndex && soundTime != AV_NOPTS_VALUE) {
                span.soundStart = double(soundTime) * av_q2d(context->streams[soundIndex]->time_base);
                soundSeen = true;
            }
            if (seen < kFirstPictures && pictureTime(&seconds, &length)) {
                if (!started)
                    presentationTimed = packet->pts != AV_NOPTS_VALUE;
                span.start = started ? std::min(span.start, seconds) : seconds;
                span.end = std::max(span.end, seconds + length);
                started = true;
                ++seen;
            }
            av_packet_unref(packet);
        }
        if (started && !presentationTimed && stream->codecpar->video_delay > 0)
            span.delay = stream->codecpar->video_delay * frameSeconds;
        // Reordered pictures and a late key picture lie well within the last ten seconds.
        constexpr int64_t kTailSeconds = 10;
        if (context->duration > kTailSeconds * AV_TIME_BASE) {
            const int64_t from = (context->start_time != AV_NOPTS_VALUE ? context->start_time : 0)
                + context->duration - kTailSeconds * AV_TIME_BASE;
            if (av_seek_frame(context, -1, from, AVSEEK_FLAG_BACKWARD) < 0)
                av_seek_frame(context, -1, 0, AVSEEK_FLAG_BACKWARD);
        }
        // A program stream need not stamp every picture (ffmpeg's writer leaves some without a
        // presentation time, at times the last). A reference picture with a decoding time alone is
        // shown one picture after the B-frames decoded after it (those whose one time is both),
        // at the earliest one picture after its decoding time. (An AVI gives no picture a
        // presentation time: its decoding times are its pictures' own.)
        const bool presentationTimes = std::string_view(context->iformat->name).find("mpeg") != std::string_view::npos;
        bool untimedShown = false;
        double untimedAt = 0;
        const auto placeUntimed = [&] {
            if (untimedShown)
                span.end = std::max(span.end, untimedAt + frameSeconds);
            untimedShown = false;
        };
        while (av_read_frame(context, packet) >= 0) {
            double seconds = 0, length = 0;
            if (presentationTimes && packet->stream_index == index && packet->pts == AV_NOPTS_VALUE
                && packet->dts != AV_NOPTS_VALUE) {
                placeUntimed();
                untimedShown = true;
                untimedAt = double(packet->dts) * av_q2d(stream->time_base) + frameSeconds;
            } else if (pictureTime(&seconds, &length)) {
                span.end = std::max(span.end, seconds + length);
                if (packet->dts == packet->pts)
                    untimedAt = std::max(untimedAt, seconds + frameSeconds);
                else
                    placeUntimed();
            }
            av_packet_unref(packet);
        }
        placeUntimed();
        av_packet_free(&packet);
    }
    avformat_close_input(&context);
    return span;
}

} // namespace

MediaFacts readMediaFacts(const std::string &path)
{
    quietenLibAv();
    MediaFacts facts;
    facts.problem = outputFileProblem(path);
    if (facts.problem.found())
        return facts;
    AVFormatContext *context = nullptr;
    if (const int rc = avformat_open_input(&context, path.c_str(), nullptr, nullptr); rc != 0) {
        char words[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, words, sizeof words);
        facts.problem = {OutputProblemKind::NotMedia, path, {}, words};
        return facts;
    }
    if ((!headerTellsAll(context) && avformat_find_stream_info(context, nullptr) < 0) || context->nb_streams == 0) {
        facts.problem = {OutputProblemKind::NoStream, path, {}, {}};
        avformat_close_input(&context);
        return facts;
    }
    double longest = 0;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *stream = context->streams[i];
        const AVMediaType type = stream->codecpar->codec_type;
        const double s = streamSeconds(stream);
        longest = std::max(longest, s);
        if (type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
            && stream->codecpar->codec_id != AV_CODEC_ID_NONE)
            facts.hasVideo = true;
        if (type == AVMEDIA_TYPE_AUDIO && !facts.hasAudio) {
            const AVCodecParameters *audio = stream->codecpar;
            facts.hasAudio = true;
            facts.audioSeconds = s > 0 ? s + streamStartsAfter(context, stream) : 0;
            facts.audioCodec = avcodec_get_name(audio->codec_id);
            facts.audioBitRate = long(audio->bit_rate);
            facts.audioSampleRate = audio->sample_rate;
            facts.audioSampleBits = audio->bits_per_raw_sample;
            char layout[128] = {};
            if (av_channel_layout_describe(&audio->ch_layout, layout, sizeof layout) > 0)
                facts.audioLayout = layout;
            facts.audioChannels = audio->ch_layout.nb_channels;
        }
    }
    facts.seconds = context->duration > 0 ? double(context->duration) / AV_TIME_BASE : longest;
    facts.readable = true;
    avformat_close_input(&context);
    return facts;
}

MEncoderInputFacts readInputFacts(const std::string &path)
{
    const MediaFacts facts = readMediaFacts(path);
    MEncoderInputFacts input;
    input.readable = facts.readable;
    input.seconds = facts.seconds;
    input.hasAudio = facts.hasAudio;
    input.hasVideo = facts.hasVideo;
    input.audioCodec = facts.audioCodec;
    input.audioBitRate = facts.audioBitRate;
    input.audioSampleRate = facts.audioSampleRate;
    input.audioLayout = facts.audioLayout;
    input.audioSampleBits = facts.audioSampleBits;
    if (facts.hasAudio) {
        input.soundPriming = encoderPrimingSeconds(mencoder_words::ffmpegAudioEncoder(facts.audioCodec),
                                                   facts.audioSampleRate, facts.audioChannels);
    }
    if (facts.hasVideo) {
        const PictureSpan span = readPictureSpan(path);
        input.pictureStart = span.start;
        input.pictureEnd = span.end;
        input.startTime = span.fileStart;
        input.pictureDelay = span.delay;
        input.soundStart = facts.hasAudio ? span.soundStart : 0;
        input.zeroAtStreamsRead = span.zeroAtStreamsRead;
        input.pictureTickNum = span.tick.num;
        input.pictureTickDen = span.tick.den;
        input.pictureCount = span.count;
        input.pictureWidth = span.width;
        input.pictureHeight = span.height;
        input.pixelAspectNum = span.pixelAspect.num;
        input.pixelAspectDen = span.pixelAspect.den;
        input.videoCodec = span.codec;
        input.videoTag = span.tag;
        input.videoProfile = span.profile;
        input.videoBitRate = span.bitRate;
    }
    return input;
}

OutputProblem checkPassOutput(const MEncoderPlan &plan)
{
    if (plan.output == "/dev/null") {
        // A first pass writes only its statistics.
        if (plan.passLogFile.empty() || !outputFileProblem(plan.passLogFile).found())
            return {};
        return {OutputProblemKind::NoStatistics, plan.passLogFile, {}, {}};
    }
    const MediaFacts facts = readMediaFacts(plan.output);
    if (!facts.readable)
        return facts.problem;
    const auto problem = [&plan](OutputProblemKind kind, std::vector<double> figures = {}) {
        return OutputProblem{kind, plan.output, std::move(figures), {}};
    };
    if (plan.expectVideo && !facts.hasVideo)
        return problem(OutputProblemKind::NoVideo);
    if (plan.expectAudio && !facts.hasAudio)
        return problem(OutputProblemKind::NoAudio);
    if (plan.partSeconds > 0) {
        // Encoders round the ends of a part to whole frames and audio blocks. An output of sound
        // alone lasts as long as the part's sound, which may stop before the part's picture.
        const double soundSeconds = plan.soundSeconds >= 0 ? std::min(plan.soundSeconds, plan.partSeconds) : plan.partSeconds;
        const double lasts = plan.expectVideo ? plan.partSeconds : soundSeconds;
        if (facts.seconds > 0 && facts.seconds < lasts * 0.9 - 1.0)
            return problem(OutputProblemKind::ShortOfConverted, {facts.seconds, lasts});
        if (plan.expectAudio && facts.audioSeconds > 0 && facts.audioSeconds < soundSeconds * 0.9 - 1.0)
            return problem(soundSeconds < plan.partSeconds ? OutputProblemKind::AudioShortOfSource
                                                           : OutputProblemKind::AudioEndsEarly,
                           {facts.audioSeconds, soundSeconds, soundSeconds - facts.audioSeconds});
    }
    return {};
}
