/*
 * Opens the named encoder just long enough to read the padding it reports, and turns those samples
 * into seconds.
 */
#include "enginekit/EncoderPriming.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

double encoderPrimingSeconds(const std::string &encoder, int sampleRate, int channels)
{
    const AVCodec *codec = avcodec_find_encoder_by_name(encoder.c_str());
    if (!codec || sampleRate <= 0 || channels <= 0)
        return 0;
    AVCodecContext *context = avcodec_alloc_context3(codec);
    if (!context)
        return 0;
    context->sample_rate = sampleRate;
    av_channel_layout_default(&context->ch_layout, channels);
    // The encoder's first sample format; the delay does not depend on it.
    if (codec->sample_fmts)
        context->sample_fmt = codec->sample_fmts[0];
    double seconds = 0;
    // The encoder sets initial_padding while it is opened, in samples per channel: 1105 at 44100
    // Hz give about 0.025 s. A failed opening leaves 0.
    if (avcodec_open2(context, codec, nullptr) == 0 && context->initial_padding > 0)
        seconds = double(context->initial_padding) / sampleRate;
    avcodec_free_context(&context);
    return seconds;
}
