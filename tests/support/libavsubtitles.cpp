/*
 * Turns the subtitle packets of a file into text, one line of milliseconds for each subtitle
 * decoded. Packets are read in file order, matched to the decoder of their stream, decoded and
 * released; at the end of the file the same decoders are asked once more for what they kept back.
 */
#include "support/libavsubtitles.h"

#include "support/libavprober.h"

namespace testsupport {
using namespace libav;

std::optional<QByteArray> subtitleEndsRead(const QString &path, const QString &stream)
{
    const Probed probed = openAsFfprobeDoes(path, stream);
    const Packet packet(av_packet_alloc());
    if (!probed.input || !packet)
        return std::nullopt;
    // A negative index turns into a huge size_t and fails the bounds check, so it gets no decoder.
    const auto decoderOf = [&](int index) -> AVCodecContext * {
        const auto at = size_t(index);
        if (at >= probed.selected.size() || !probed.selected[at]
            || probed.input->streams[at]->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE)
            return nullptr;
        return probed.decoders[at].get();
    };
    QByteArray lines;
    // Each packet is decoded once; a packet the decoder refuses shows nothing.
    const auto decode = [&lines](AVCodecContext *decoder, AVPacket *sent) {
        AVSubtitle subtitle{};
        int decoded = 0;
        if (avcodec_decode_subtitle2(decoder, &subtitle, &decoded, sent) < 0 || !decoded)
            return;
        lines += QByteArray::number(qint64(subtitle.end_display_time)) + '\n';
        avsubtitle_free(&subtitle);
    };
    while (av_read_frame(probed.input.get(), packet.get()) == 0) {
        if (AVCodecContext *decoder = decoderOf(packet->stream_index))
            decode(decoder, packet.get());
        av_packet_unref(packet.get());
    }
    // What a decoder still holds at the end, asked with an empty packet.
    for (unsigned i = 0; i < probed.input->nb_streams; ++i) {
        if (AVCodecContext *decoder = decoderOf(int(i))) {
            // The packet is blank after the last read, with no data and size 0, which is what asks
            // a decoder to drain.
            packet->stream_index = int(i);
            decode(decoder, packet.get());
        }
    }
    return lines;
}
} // namespace testsupport
