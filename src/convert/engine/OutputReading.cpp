#include "convert/engine/OutputReading.h"

#include "enginekit/LibAvCalls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

std::string errorText(const LibAvCalls &av, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof text);
    return text;
}

// How far before the latest time of its run a packet may lie in stored (decoding) order: a
// picture shown before the ones stored ahead of it comes a few pictures early. Further back, the
// timestamps have started again (a DVD title's cells, each on its own clock, in a title stream),
// however short the run before was.
constexpr double kReorderSeconds = 0.5;

// A stretch of one stream's timestamps without a break.
struct Run
{
    double start = 0;
    double end = 0;

    bool holds(double at) const { return at >= end - kReorderSeconds && at <= end + kTimestampJumpSeconds; }
    void take(double at, double until)
    {
        start = std::min(start, at);
        end = std::max(end, until);
    }
};

// Timing of one stream over the packets read so far: its whole span, and the runs its timestamps
// make between breaks. Packets come in decoding order, so a frame shown just before a break may
// come just after it: it belongs to the run before.
struct StreamSpan
{
    double start = std::numeric_limits<double>::infinity();
    double end = -std::numeric_limits<double>::infinity();
    double lastStart = -std::numeric_limits<double>::infinity();
    long long packets = 0;
    long long timed = 0;       // packets with a timestamp
    int runs = 0;
    Run current;
    Run previous;
    double olderRuns = 0;      // the seconds of the runs before those two
    double firstRunStart = 0;  // later runs may begin before the first one
    OutputReading::Jump worst;

    void add(double at, double until)
    {
        start = std::min(start, at);
        end = std::max(end, until);
        lastStart = std::max(lastStart, at);
        if (timed++ == 0) {
            current = {at, until};
            runs = 1;
        } else if (current.holds(at)) {
            current.take(at, until);
        } else if (runs > 1 && previous.holds(at)) {
            previous.take(at, until);
        } else {
            if (const OutputReading::Jump seen{current.end, at}; seen.worseThan(worst))
                worst = seen;
            if (runs > 1)
                olderRuns += previous.end - previous.start;
            previous = current;
            current = {at, until};
            ++runs;
        }
        if (runs <= 2)
            firstRunStart = runs == 1 ? current.start : previous.start;
    }

    // From origin to the end of its last packet.
    double seconds(double origin) const { return end > start ? end - origin : 0; }
    // What its runs cover, after the gap between origin and the first.
    double playedSeconds(double origin) const
    {
        if (end <= start)
            return 0;
        return firstRunStart - origin + olderRuns + (runs > 1 ? previous.end - previous.start : 0) + current.end - current.start;
    }
};

enum class Kind { Other, Video, Audio, Subtitle };

Kind kindOf(const AVStream *stream)
{
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
        return Kind::Other;   // a cover picture is one still packet, not a stream that plays
    switch (stream->codecpar->codec_type) {
    case AVMEDIA_TYPE_VIDEO: return Kind::Video;
    case AVMEDIA_TYPE_AUDIO: return Kind::Audio;
    case AVMEDIA_TYPE_SUBTITLE: return Kind::Subtitle;
    default: return Kind::Other;
    }
}

bool plays(Kind kind)
{
    return kind == Kind::Video || kind == Kind::Audio;
}

struct InputCloser
{
    const LibAvCalls &av;
    AVFormatContext *context = nullptr;
    ~InputCloser()
    {
        if (context)
            av.avformat_close_input(&context);
    }
};

} // namespace

OutputReading readOutputToEnd(const std::string &path)
{
    OutputReading reading;
    reading.path = path;
    const auto fail = [&reading](OutputProblemKind kind, std::vector<double> figures = {}, std::string words = {}) {
        reading.problem = {kind, reading.path, std::move(figures), std::move(words)};
        return reading;
    };
    if (OutputProblem missing = outputFileProblem(path); missing.found()) {
        reading.problem = std::move(missing);
        return reading;
    }

    // The check is the one reader of media in most runs: libav is loaded here, not at the start.
    std::string unloaded;
    const LibAvCalls *av = libAv(&unloaded);
    if (!av)
        return fail(OutputProblemKind::NotMedia, {}, unloaded);
    InputCloser input{*av};
    int rc = av->avformat_open_input(&input.context, path.c_str(), nullptr, nullptr);
    if (rc < 0)
        return fail(OutputProblemKind::NotMedia, {}, errorText(*av, rc));

    std::vector<StreamSpan> spans;
    AVPacket *packet = av->av_packet_alloc();
    if (!packet)
        return fail(OutputProblemKind::OutOfMemory);
    double lastGood = 0;
    for (;;) {
        rc = av->av_read_frame(input.context, packet);
        if (rc < 0)
            break;
        const unsigned index = unsigned(packet->stream_index);
        if (index < input.context->nb_streams) {
            if (spans.size() <= index)
                spans.resize(index + 1);
            const AVStream *stream = input.context->streams[index];
            StreamSpan &span = spans[index];
            ++span.packets;
            const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            if (ts != AV_NOPTS_VALUE) {
                const double base = av_q2d(stream->time_base);
                const double at = double(ts) * base;
                const double duration = packet->duration > 0 ? double(packet->duration) * base : 0;
                span.add(at, at + duration);
                lastGood = std::max(lastGood, at + duration);
            }
        }
        av->av_packet_unref(packet);
    }
    av->av_packet_free(&packet);
    if (rc != AVERROR_EOF)
        return fail(OutputProblemKind::ReadStops, {lastGood}, errorText(*av, rc));

    reading.timestampsMayRestart = (input.context->iformat->flags & AVFMT_TS_DISCONT) != 0;
    // Opened without a look at the streams, a container's duration is the one its header states.
    if (input.context->duration != AV_NOPTS_VALUE && input.context->duration > 0)
        reading.statedSeconds = double(input.context->duration) / AV_TIME_BASE;
    double origin = std::numeric_limits<double>::infinity(), playedOrigin = origin;
    for (unsigned i = 0; i < spans.size(); ++i) {
        if (plays(kindOf(input.context->streams[i])) && spans[i].timed > 0) {
            origin = std::min(origin, spans[i].start);
            playedOrigin = std::min(playedOrigin, spans[i].firstRunStart);
        }
    }
    const auto keepWorst = [&origin](OutputReading::Jump &kept, const OutputReading::Jump &seen) {
        const OutputReading::Jump fromOrigin{seen.from - origin, seen.to - origin};
        if (seen.found() && fromOrigin.worseThan(kept))
            kept = fromOrigin;
    };
    for (unsigned i = 0; i < spans.size(); ++i) {
        const Kind kind = kindOf(input.context->streams[i]);
        const StreamSpan &span = spans[i];
        if (kind == Kind::Other || span.packets == 0)
            continue;
        const double seconds = span.seconds(origin), played = span.playedSeconds(playedOrigin);
        if (kind == Kind::Subtitle) {
            if (span.timed > 0) {
                reading.subtitleSeconds = std::max(reading.subtitleSeconds, seconds);
                reading.subtitleStartSeconds = std::max(reading.subtitleStartSeconds, span.lastStart - origin);
            }
        } else if (kind == Kind::Video) {
            reading.videoPackets += span.packets;
            reading.videoSeconds = std::max(reading.videoSeconds, seconds);
            reading.videoPlayedSeconds = std::max(reading.videoPlayedSeconds, played);
            keepWorst(reading.videoJump, span.worst);
        } else {
            reading.audioPackets += span.packets;
            reading.audioSeconds = std::max(reading.audioSeconds, seconds);
            // Where timestamps may start again, a later run may lie before the first one.
            const double start = reading.timestampsMayRestart ? span.firstRunStart - playedOrigin : span.start - origin;
            if (span.timed > 0)
                reading.audioStartSeconds =
                    reading.audioStartSeconds < 0 ? start : std::min(reading.audioStartSeconds, start);
            reading.audioPlayedSeconds = std::max(reading.audioPlayedSeconds, played);
            keepWorst(reading.audioJump, span.worst);
        }
    }
    if (reading.videoPackets + reading.audioPackets == 0)
        return fail(OutputProblemKind::NoPacket);
    reading.readable = true;
    return reading;
}

OutputProblem findOutputProblem(const OutputReading &reading, const OutputExpectation &expected)
{
    if (!reading.readable)
        return reading.problem;
    const auto problem = [&reading](OutputProblemKind kind, std::vector<double> figures = {}) {
        return OutputProblem{kind, reading.path, std::move(figures), {}};
    };
    if (expected.video && reading.videoPackets == 0)
        return problem(OutputProblemKind::NoVideo);
    if (expected.audio && reading.audioPackets == 0)
        return problem(OutputProblemKind::NoAudio);
    // Whether running past seconds is the engine running past the title.
    const bool capped = expected.bounded && !expected.mayOutlast;
    if (expected.bounded && !reading.timestampsMayRestart) {
        // A step back is damage; a step ahead may be a still picture, unless it lands past the end.
        const auto broken = [&](const OutputReading::Jump &jump) {
            return jump.back() || (capped && expected.seconds > 0 && jump.to > expected.seconds + kOutputLengthMarginSeconds);
        };
        for (const auto &[kind, jump] : {std::pair{OutputProblemKind::VideoJumps, reading.videoJump},
                                         std::pair{OutputProblemKind::AudioJumps, reading.audioJump}})
            if (jump.found() && broken(jump))
                return problem(kind, {jump.from, jump.to});
    }
    if (expected.seconds <= 0)
        return {};
    if (capped && !reading.timestampsMayRestart) {
        // What players show as the length, and subtitles shown past the end, count as well; a
        // subtitle that starts before the end may finish its showing (the stated length with it).
        const double longest = expected.seconds + kOutputLengthMarginSeconds;
        const bool subtitleOverhangs = reading.subtitleStartSeconds >= 0 && reading.subtitleStartSeconds <= longest;
        const double shownLongest = subtitleOverhangs ? std::max(longest, std::min(reading.subtitleSeconds + kOutputLengthMarginSeconds,
                                                                                   longest + kSubtitleOverhangSeconds))
                                                      : longest;
        if (reading.statedSeconds > shownLongest)
            return problem(OutputProblemKind::StatesTooLong, {reading.statedSeconds, expected.seconds});
        if (reading.subtitleSeconds > shownLongest)
            return problem(OutputProblemKind::SubtitlesTooLong, {reading.subtitleSeconds, expected.seconds});
    }
    const auto measure = [&](bool video, long long packets, double seconds, double wanted) -> OutputProblem {
        if (packets == 0)
            return {};
        // Short of a sound that ends before the part does, the sentence names how long that lasts.
        const OutputProblemKind short_ = video ? OutputProblemKind::VideoEndsEarly
            : wanted < expected.seconds        ? OutputProblemKind::AudioShortOfSource
                                               : OutputProblemKind::AudioEndsEarly;
        if (seconds < wanted - kOutputLengthMarginSeconds)
            return problem(short_, {seconds, wanted, wanted - seconds});
        if (capped && seconds > expected.seconds + kOutputLengthMarginSeconds)
            return problem(video ? OutputProblemKind::VideoTooLong : OutputProblemKind::AudioTooLong,
                           {seconds, expected.seconds});
        return {};
    };
    // A title's output whose timestamps may start again is as long as what its runs play.
    const bool byRuns = expected.bounded && reading.timestampsMayRestart;
    const double audioWanted = expected.audioSeconds >= 0 ? std::min(expected.audioSeconds, expected.seconds) : expected.seconds;
    OutputProblem found = measure(true, reading.videoPackets, byRuns ? reading.videoPlayedSeconds : reading.videoSeconds,
                                  expected.seconds);
    if (!found.found())
        found = measure(false, reading.audioPackets, byRuns ? reading.audioPlayedSeconds : reading.audioSeconds,
                        byRuns ? audioWanted - expected.audioSilentSeconds : audioWanted);
    // Sound that starts later than its source's lost its start, however long it lasts.
    const double startsLateBy = reading.audioStartSeconds - expected.audioStart;
    if (!found.found() && expected.audioStart >= 0 && startsLateBy > kSoundStartSlackSeconds)
        found = problem(OutputProblemKind::AudioStartsLate,
                        {reading.audioStartSeconds, expected.audioStart, startsLateBy});
    return found;
}

std::string wholeOutputProblem(const OutputReading &reading, const OutputExpectation &expected)
{
    return outputProblemSentence(findOutputProblem(reading, expected));
}
