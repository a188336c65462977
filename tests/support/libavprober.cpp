/*
 * Opens a medium and binds a decoder to each stream whose codec has one, whether or not the
 * specifier asked for that stream: the choice only travels along in selected. A decoder that
 * cannot be set up or opened empties the whole result.
 */
#include "support/libavprober.h"

namespace testsupport::libav {
Probed openAsFfprobeDoes(const QString &path, const QString &stream)
{
    Probed probed;
    probed.input = openAsTheToolsDo(path, stream, &probed.selected);
    if (!probed.input)
        return {};
    // One slot per stream keeps decoders in step with the streams' indexes; a skipped stream
    // leaves its slot null.
    probed.decoders.resize(probed.input->nb_streams);
    for (unsigned i = 0; i < probed.input->nb_streams; ++i) {
        const AVStream &st = *probed.input->streams[i];
        // A codec left unknown, or one no decoder reads: the stream is shown without one.
        if (st.codecpar->codec_id == AV_CODEC_ID_PROBE)
            continue;
        const AVCodec *codec = avcodec_find_decoder(st.codecpar->codec_id);
        if (!codec)
            continue;
        Decoder decoder(avcodec_alloc_context3(codec));
        if (!decoder || avcodec_parameters_to_context(decoder.get(), st.codecpar) < 0)
            return {};
        decoder->pkt_timebase = st.time_base;
        if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
            return {};
        probed.decoders[i] = std::move(decoder);
    }
    return probed;
}
} // namespace testsupport::libav
