#include "support/libavsound.h"

#include "support/libavclock.h"
#include "support/libavinput.h"
#include "support/libavsoundfilters.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libavutil/parseutils.h>
}

namespace testsupport {
QStringList inputWordsOf(const SoundWords &words)
{
    return words.ownTimes ? QStringList{QStringLiteral("-copyts")} : QStringList{};
}

QStringList outputWordsOf(const SoundWords &words)
{
    QStringList out;
    if (!words.start.isEmpty())
        out << QStringLiteral("-ss") << words.start;
    if (!words.length.isEmpty())
        out << QStringLiteral("-t") << words.length;
    out << QStringLiteral("-map") << QStringLiteral("0:") + words.stream;
    if (!words.filters.isEmpty())
        out << QStringLiteral("-af") << words.filters;
    if (words.channels > 0)
        out << QStringLiteral("-ac") << QString::number(words.channels);
    if (words.rate > 0)
        out << QStringLiteral("-ar") << QString::number(words.rate);
    out << QStringLiteral("-f") << words.sampleFormat + QStringLiteral("le");
    return out;
}

namespace {
using namespace libav;

// A time ffmpeg reads from its words (AV_TIME_BASE units); none for no words.
bool timeOf(const QString &text, int64_t *time)
{
    if (text.isEmpty())
        return true;
    return av_parse_time(time, text.toUtf8().constData(), 1) >= 0;
}

// What ffmpeg's output asks of the samples: the encoder's sample format (pcm_<format>le takes
// only that), and the rate and the channels' default layout where the words name them.
QByteArray outputFormatOf(const SoundWords &words)
{
    QByteArray format = "sample_fmts=" + words.sampleFormat.toLatin1() + ':';
    if (words.rate > 0)
        format += "sample_rates=" + QByteArray::number(words.rate) + ':';
    if (words.channels > 0) {
        AVChannelLayout layout{};
        av_channel_layout_default(&layout, words.channels);
        format += "channel_layouts=" + channelLayoutName(layout) + ':';
        av_channel_layout_uninit(&layout);
    }
    return format;
}

// ffmpeg's output of the samples the filters give: each frame's time moved to the encoder's clock
// (the output's rate, counted from -ss), whole frames cut once the samples written reach -t, each
// packed as the PCM encoder packs it.
struct Written {
    QByteArray bytes;
    AVRational base{0, 1};
    int64_t start = 0;
    int64_t length = INT64_MAX;
    int64_t synced = 0;
    bool finished = false;

    void take(AVFrame &frame, AVRational sinkBase)
    {
        if (finished)
            return;
        if (frame.pts != AV_NOPTS_VALUE)
            frame.pts = av_rescale_q(frame.pts, sinkBase, base) - av_rescale_q(start, AV_TIME_BASE_Q, base);
        if (length != INT64_MAX && av_compare_ts(synced, base, length, AV_TIME_BASE_Q) >= 0) {
            finished = true;
            return;
        }
        if (frame.pts == AV_NOPTS_VALUE)
            frame.pts = synced;
        synced = frame.pts + frame.nb_samples;
        const int size = frame.nb_samples * frame.ch_layout.nb_channels * av_get_bytes_per_sample(AVSampleFormat(frame.format));
        bytes.append(reinterpret_cast<const char *>(frame.data[0]), size);
    }
};

// One reading: ffmpeg's steps for a single input stream decoded through a simple filter graph
// into raw samples, with the state ffmpeg keeps for them.
class SoundReading
{
public:
    SoundReading(const SoundWords &words, int64_t start, int64_t length) : m_words(words)
    {
        m_written.start = start == AV_NOPTS_VALUE ? 0 : start;
        m_written.length = length;
        m_start = start;
    }
    ~SoundReading() { av_channel_layout_uninit(&m_layout); }
    SoundReading(const SoundReading &) = delete;
    SoundReading &operator=(const SoundReading &) = delete;

    // The bytes, nothing where ffmpeg fails; answered false where this cannot say.
    std::optional<QByteArray> read(const QString &path, bool *answered)
    {
        *answered = true;
        if (!open(path, answered))
            return std::nullopt;
        const Packet packet(av_packet_alloc());
        if (!packet || !m_sent || !m_frame || !m_filtered)
            return std::nullopt;
        const unsigned knownStreams = m_input->nb_streams;
        // ffmpeg takes a read's failure for the file's end.
        while (!stopped() && av_read_frame(m_input.get(), packet.get()) >= 0) {
            if (packet->stream_index == m_index && unsigned(packet->stream_index) < knownStreams) {
                if (!placePacket(m_clock, m_stream, *m_input, *m_st, *packet))
                    m_broken = true;
                else
                    process(packet.get());
            }
            av_packet_unref(packet.get());
        }
        while (!stopped() && process(nullptr)) {
        }
        finish();
        *answered = !m_changed;
        if (m_changed || m_broken || tooManyFailedDecodes())
            return std::nullopt;
        return m_written.bytes;
    }

private:
    bool stopped() const { return m_broken || m_changed || m_written.finished || m_sinkEnded; }

    bool open(const QString &path, bool *answered)
    {
        std::vector<bool> selected;
        m_input = openAsTheToolsDo(path, m_words.stream, &selected);
        if (!m_input)
            return false;
        int matches = 0;
        for (size_t i = 0; i < selected.size(); ++i)
            if (selected[i] && matches++ == 0)
                m_index = int(i);
        if (matches == 0)
            return false;
        m_st = m_input->streams[m_index];
        if (matches > 1 || m_st->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) {
            *answered = false;
            return false;
        }
        // A stream ffmpeg maps is read whole, its empty packets too.
        m_st->discard = AVDISCARD_NONE;
        const AVCodec *codec = avcodec_find_decoder(m_st->codecpar->codec_id);
        m_decoder.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (!m_decoder || avcodec_parameters_to_context(m_decoder.get(), m_st->codecpar) < 0)
            return false;
        // ffmpeg names the layout of channels the stream leaves unnamed by their count.
        if (m_decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&m_decoder->ch_layout, m_decoder->ch_layout.nb_channels);
        if (avcodec_parameters_from_context(m_st->codecpar, m_decoder.get()) < 0)
            return false;
        m_decoder->pkt_timebase = m_st->time_base;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "threads", "auto", 0);
        const int opened = avcodec_open2(m_decoder.get(), codec, &options);
        av_dict_free(&options);
        if (opened < 0)
            return false;
        m_clock = inputClockOf(*m_input, m_words.ownTimes);
        return true;
    }

    // ffmpeg's handling of one packet of the stream (nullptr: the end, one frame a call): the
    // clock met, each frame the packet decodes to sent on; true while the decoder has more.
    bool process(const AVPacket *packet)
    {
        meetPacket(m_stream, *m_st, packet, true);
        if (packet && av_packet_ref(m_sent.get(), packet) < 0) {
            m_broken = true;
            return false;
        }
        bool repeating = false;
        bool ended = false;
        for (;;) {
            m_stream.pts = m_stream.nextPts;
            m_stream.dts = m_stream.nextDts;
            bool got = false;
            bool decodeFailed = false;
            const int status = decodeOnce(repeating ? nullptr : m_sent.get(), &got, &decodeFailed);
            av_packet_unref(m_sent.get());
            if (status == AVERROR_EOF) {
                ended = true;
                break;
            }
            if (status < 0) {
                // A packet that does not decode is passed over; any other failure ends ffmpeg.
                m_broken = m_broken || !decodeFailed;
                break;
            }
            if (!got || !packet || stopped())
                break;
            repeating = true;
        }
        if (!packet && ended)
            closeFilters();
        return !ended;
    }

    int decode(const AVPacket *packet, bool *got)
    {
        *got = false;
        if (packet) {
            const int sent = avcodec_send_packet(m_decoder.get(), packet);
            if (sent < 0 && sent != AVERROR_EOF)
                return sent;
        }
        const int received = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (received < 0 && received != AVERROR(EAGAIN))
            return received;
        *got = received >= 0;
        return 0;
    }

    int decodeOnce(const AVPacket *packet, bool *got, bool *decodeFailed)
    {
        int status = decode(packet, got);
        *decodeFailed = status < 0;
        if (status >= 0 && m_decoder->sample_rate <= 0)
            status = AVERROR_INVALIDDATA;
        if (status != AVERROR_EOF && (*got || status < 0))
            ++m_decodes[status < 0 ? 1 : 0];
        if (!*got || status < 0)
            return status;
        AVFrame &frame = *m_frame;
        const int rate = m_decoder->sample_rate;
        m_stream.nextPts += int64_t(AV_TIME_BASE) * frame.nb_samples / rate;
        m_stream.nextDts += int64_t(AV_TIME_BASE) * frame.nb_samples / rate;
        // The frame's time: the decoder's, else its packet's, else where the stream stands.
        AVRational base = m_st->time_base;
        if (frame.pts == AV_NOPTS_VALUE) {
            if (packet && packet->pts != AV_NOPTS_VALUE) {
                frame.pts = packet->pts;
            } else {
                frame.pts = m_stream.dts;
                base = AV_TIME_BASE_Q;
            }
        }
        // A packet that follows a gap longer than itself starts the count of samples again.
        if (packet && packet->duration && m_lastPacketPts != AV_NOPTS_VALUE && packet->pts != AV_NOPTS_VALUE
            && packet->pts - m_lastPacketPts > packet->duration)
            m_rescaleLast = AV_NOPTS_VALUE;
        if (packet)
            m_lastPacketPts = packet->pts;
        if (frame.pts != AV_NOPTS_VALUE)
            frame.pts = av_rescale_delta(base, frame.pts, AVRational{1, rate}, frame.nb_samples, &m_rescaleLast,
                                         AVRational{1, rate});
        const int filtered = filter(frame);
        av_frame_unref(&frame);
        return filtered < 0 ? filtered : status;
    }

    // The frame into the filters, built at the first frame; a frame of another kind is not read here.
    int filter(AVFrame &frame)
    {
        if (!m_filters.graph) {
            m_filters = soundFilters(frame, m_index, m_words.filters.toUtf8(), outputFormatOf(m_words), m_start, m_written.length);
            if (!m_filters.graph)
                return AVERROR(EINVAL);
            m_format = frame.format;
            m_rate = frame.sample_rate;
            if (av_channel_layout_copy(&m_layout, &frame.ch_layout) < 0)
                return AVERROR(ENOMEM);
            m_written.base = AVRational{1, av_buffersink_get_sample_rate(m_filters.sink)};
        } else if (frame.format != m_format || frame.sample_rate != m_rate
                   || av_channel_layout_compare(&frame.ch_layout, &m_layout) != 0) {
            m_changed = true;
            return 0;
        }
        const int added = av_buffersrc_add_frame_flags(m_filters.source, &frame, AV_BUFFERSRC_FLAG_PUSH);
        if (added < 0 && added != AVERROR_EOF)
            return added;
        take(AV_BUFFERSINK_FLAG_NO_REQUEST);
        return 0;
    }

    // What the filters give out, asked for (flags 0) or as it stands.
    void take(int flags)
    {
        int status = 0;
        while (!m_written.finished
               && (status = av_buffersink_get_frame_flags(m_filters.sink, m_filtered.get(), flags)) >= 0) {
            m_written.take(*m_filtered, av_buffersink_get_time_base(m_filters.sink));
            av_frame_unref(m_filtered.get());
        }
        if (status == AVERROR_EOF)
            m_sinkEnded = true;
    }

    // The decoder's end: the filters are told where the stream stands, or, never built, ffmpeg
    // fails where the stream gives no sample format to build them from.
    void closeFilters()
    {
        if (!m_filters.graph) {
            m_broken = m_broken || m_st->codecpar->format < 0;
            return;
        }
        const int64_t at = av_rescale_q_rnd(m_stream.pts, AV_TIME_BASE_Q, m_st->time_base,
                                            AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
        if (av_buffersrc_close(m_filters.source, at, AV_BUFFERSRC_FLAG_PUSH) < 0)
            m_broken = true;
    }

    void finish()
    {
        if (m_filters.graph && !m_broken && !m_changed && !m_sinkEnded)
            take(0);
    }

    // ffmpeg fails where more than two of every three decodes failed.
    bool tooManyFailedDecodes() const { return double(m_decodes[0] + m_decodes[1]) * 2.0 / 3.0 < double(m_decodes[1]); }

    const SoundWords &m_words;
    int64_t m_start = AV_NOPTS_VALUE;
    Input m_input;
    int m_index = -1;
    AVStream *m_st = nullptr;
    Decoder m_decoder;
    const Packet m_sent{av_packet_alloc()};
    const Frame m_frame{av_frame_alloc()};
    const Frame m_filtered{av_frame_alloc()};
    InputClock m_clock;
    StreamClock m_stream;
    int64_t m_rescaleLast = AV_NOPTS_VALUE;
    int64_t m_lastPacketPts = AV_NOPTS_VALUE;
    int64_t m_decodes[2] = {0, 0};
    SoundFilters m_filters;
    int m_format = -1;
    int m_rate = 0;
    AVChannelLayout m_layout{};
    Written m_written;
    bool m_broken = false;
    bool m_changed = false;
    bool m_sinkEnded = false;

};
} // namespace

std::optional<QByteArray> decodedSoundRead(const QString &path, const SoundWords &words, bool *answered)
{
    *answered = true;
    int64_t start = AV_NOPTS_VALUE;
    int64_t length = INT64_MAX;
    if (!timeOf(words.start, &start) || !timeOf(words.length, &length))
        return std::nullopt;
    SoundReading reading(words, start, length);
    return reading.read(path, answered);
}
} // namespace testsupport
