#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"

#include <array>

namespace {

struct KindRow
{
    DvdSoundKind kind;
    int ifoFormat;      // the title set's audio format code
    int firstId;        // the player's id of physical stream 0
    int ffmpegFirstId;  // ffmpeg's id of physical stream 0
    int frameSamples;
};

// ffmpeg's program stream reader names an MPEG audio stream by its PES stream id above 0x100.
constexpr int kFFmpegFirstMpegSound = 0x100 + kDvdFirstMpegSoundStream;

constexpr std::array<KindRow, 5> kKinds{{
    {DvdSoundKind::Ac3, 0, kDvdFirstAc3, kDvdFirstAc3, 1536},
    {DvdSoundKind::Mpeg, 2, 0x00, kFFmpegFirstMpegSound, 1152},
    {DvdSoundKind::Mpeg, 3, 0x00, kFFmpegFirstMpegSound, 1152},
    {DvdSoundKind::Lpcm, 4, kDvdFirstLpcm, kDvdFirstLpcm, 0},
    {DvdSoundKind::Dts, 6, kDvdFirstDts, kDvdFirstDts, 0},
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
    const int stream = physicalStream & (kDvdSoundStreamsPerKind - 1);
    for (const KindRow &row : kKinds)
        if (row.ifoFormat == ifoAudioFormat)
            return row.firstId + stream;
    return kKinds.front().firstId + stream;
}

int dvdSoundFFmpegId(int streamId)
{
    const KindRow *row = rowOfId(streamId);
    return row ? row->ffmpegFirstId + (streamId - row->firstId) : streamId;
}

int dvdSoundStreamIdOfPacket(int pesStreamId, int substream)
{
    if (pesStreamId >= kDvdFirstMpegSoundStream && pesStreamId < kDvdFirstMpegSoundStream + kDvdSoundStreamsPerKind)
        return pesStreamId - kDvdFirstMpegSoundStream;
    if (pesStreamId != kDvdPrivateStream1)
        return -1;
    // In private stream 1 the MPEG audio ids 0-7 stand for sub-pictures (0x20..) and others.
    const KindRow *row = rowOfId(substream);
    return row && row->kind != DvdSoundKind::Mpeg ? substream : -1;
}

int dvdSoundFrameSamples(DvdSoundKind kind)
{
    for (const KindRow &row : kKinds)
        if (row.kind == kind)
            return row.frameSamples;
    return 0;
}
