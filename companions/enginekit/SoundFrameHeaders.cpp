/*
 * Reads the size, sample count and rate of AC-3, DTS and MPEG audio frames out of their header
 * bits. Each reader rejects bytes that lack its sync word or hold codes it has no value for by
 * returning a size of 0, and the search for an MPEG frame relies on that zero.
 */
#include "enginekit/SoundFrameHeaders.h"

SoundFrameHeader ac3FrameHeader(const unsigned char *head)
{
    static const int kKbits[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 576, 640};
    static const int kRates[] = {48000, 44100, 32000};
    const int rateCode = head[4] >> 6, sizeCode = head[4] & 0x3f, bitstreamId = head[5] >> 3;
    if (head[0] != 0x0B || head[1] != 0x77 || rateCode == 3 || sizeCode >= 38 || bitstreamId > 10)
        return {};
    // Codes come in pairs with one bit rate, and the bound of 38 keeps the index within the 19
    // entries. Code 28 at 48 kHz gives 384 kbit/s, 768 words and 1536 bytes.
    const int kbits = kKbits[sizeCode / 2];
    // 16-bit words a frame: a rate's share of its 1536 samples; at 44.1 kHz odd codes add one.
    const int words = rateCode == 0 ? 2 * kbits : rateCode == 2 ? 3 * kbits : kbits * 320 / 147 + (sizeCode & 1);
    return {std::size_t(words) * 2, 1536, kRates[rateCode]};
}

SoundFrameHeader dtsFrameHeader(const unsigned char *head)
{
    static const int kRates[] = {0, 8000, 16000, 32000, 0, 0, 11025, 22050, 44100, 0, 0, 12000, 24000, 48000, 0, 0};
    if (head[0] != 0x7F || head[1] != 0xFE || head[2] != 0x80 || head[3] != 0x01)
        return {};
    // Blocks and size are stored less one and straddle bytes: a stored 15 means 16 blocks, or 512
    // samples.
    const int blocks = ((head[4] & 1) << 6 | head[5] >> 2) + 1;
    const int size = ((head[5] & 3) << 12 | head[6] << 4 | head[7] >> 4) + 1;
    const int rate = kRates[(head[8] >> 2) & 0x0f];
    if (size < 96 || rate == 0)
        return {};
    return {std::size_t(size), blocks * 32, rate};
}

SoundFrameHeader mpegFrameHeader(const unsigned char *head)
{
    if (head[0] != 0xFF || (head[1] & 0xE0) != 0xE0)
        return {};
    const int version = (head[1] >> 3) & 3, layer = (head[1] >> 1) & 3;
    const int kbitsCode = head[2] >> 4, rateCode = (head[2] >> 2) & 3, padding = (head[2] >> 1) & 1;
    // Code 15 would index past the bit rate tables and rate code 3 past the rates; code 0 gives no
    // bit rate to work a size from.
    if (kbitsCode == 0 || kbitsCode == 15 || rateCode == 3)
        return {};
    static const int kRates[] = {44100, 48000, 32000};
    static const int kLayer1[] = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
    static const int kLayer2[] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    static const int kLayer2Half[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    if (version == 3 && layer == 3) {
        const int rate = kRates[rateCode];
        return {std::size_t((12 * kLayer1[kbitsCode] * 1000 / rate + padding) * 4), 384, rate};
    }
    if (layer == 2 && (version == 3 || version == 2)) {
        const int rate = version == 3 ? kRates[rateCode] : kRates[rateCode] / 2;
        const int kbits = version == 3 ? kLayer2[kbitsCode] : kLayer2Half[kbitsCode];
        return {std::size_t(144 * kbits * 1000 / rate + padding), 1152, rate};
    }
    return {};
}

std::size_t confirmedMpegFrameAt(const unsigned char *data, std::size_t size)
{
    for (std::size_t at = 0; at + kMpegFrameHeaderBytes <= size; ++at) {
        const std::size_t bytes = mpegFrameHeader(data + at).bytes;
        // The next header must fit too: a 576-byte frame at 0 needs 580 bytes of data.
        if (bytes > 0 && at + bytes + kMpegFrameHeaderBytes <= size && mpegFrameHeader(data + at + bytes).bytes > 0)
            return at;
    }
    return size;
}
