#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"

#include <array>

namespace {

struct KindRow
{
    DvdSoundKind kind;
    int firstId;        // the player's id of physical stream 0
    int ffmpegFirstId;  // ffmpeg's id of physical stream 0
    int frameSamples;
};

// ffmpeg's program stream reader names an MPEG audio stream by its PES stream id above 0x100.
constexpr int kFFmpegFirstMpegSound = 0x100 + kDvdFirstMpegSoundStream;

constexpr std::array<KindRow, 4> kKinds{{
    {DvdSoundKind::Ac3, kDvdFirstAc3, kDvdFirstAc3, 1536},
    {DvdSoundKind::Mpeg, 0x00, kFFmpegFirstMpegSound, 1152},
    {DvdSoundKind::Lpcm, kDvdFirstLpcm, kDvdFirstLpcm, 0},
    {DvdSoundKind::Dts, kDvdFirstDts, kDvdFirstDts, 0},
}};

const KindRow *rowOfId(int streamId)
{
    for (const KindRow &row : kKinds)
        if (streamId >= row.firstId && streamId < row.firstId + kDvdSoundStreamsPerKind)
            return &row;
    return nullptr;
}

} // namespace

DvdSoundKind dvdSoundKindOf(int streamId)
{
    const KindRow *row = rowOfId(streamId);
    return row ? row->kind : DvdSoundKind::None;
}

int dvdSoundStreamId(int ifoAudioFormat, int physicalStream)
{
    return dvdSoundIdOfFormat(ifoAudioFormat, physicalStream);
}

int dvdSoundFFmpegId(int streamId)
{
    const KindRow *row = rowOfId(streamId);
    return row ? row->ffmpegFirstId + (streamId - row->firstId) : streamId;
}

int dvdSoundStreamIdOfPacket(int pesStreamId, int substream)
{
    return dvdSoundIdOfPacket(pesStreamId, substream);
}

int dvdSoundFrameSamples(DvdSoundKind kind)
{
    for (const KindRow &row : kKinds)
        if (row.kind == kind)
            return row.frameSamples;
    return 0;
}

DvdLpcmStep dvdLpcmStepOf(unsigned char format)
{
    const int width = format >> 6, rate = (format >> 4) & 3, channels = (format & 7) + 1;
    if (width == 3 || rate > 1)
        return {};
    // 20-bit and 24-bit samples come two at a time: 5 or 6 bytes a channel for the pair.
    const std::size_t bytes = width == 0 ? std::size_t(2 * channels) : std::size_t((width == 1 ? 5 : 6) * channels);
    return {bytes, width == 0 ? 1 : 2, rate == 0 ? 48000 : 96000};
}
