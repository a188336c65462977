#pragma once

/* The ids a DVD's program stream names its streams by: one table for every reader and writer of
 * the companions' packs, every rule that picks a stream and the C reader of the disc's records,
 * so that a range is written once. Here, the lowest of the companions' libraries, because the
 * mend of an engine's program stream reads them too.
 *
 * Plain C, for the C companions too. */

enum {
    /* PES stream ids. */
    kDvdPrivateStream1 = 0xBD,        /* sub-pictures and every sound but MPEG audio */
    kDvdPaddingStream = 0xBE,
    kDvdFirstMpegSoundStream = 0xC0,  /* MPEG audio, each stream a PES stream of its own */
    kDvdFirstPictureStream = 0xE0,
    kDvdLastPictureStream = 0xEF,

    /* Substream ids of private stream 1, its packets' first payload byte: sub-picture stream n is
     * kDvdFirstSubPicture + n, and each kind of sound has its streams from its first id on. */
    kDvdFirstSubPicture = 0x20,
    kDvdSubPictureStreams = 32,
    kDvdFirstAc3 = 0x80,
    kDvdFirstDts = 0x88,
    kDvdFirstLpcm = 0xA0,
    kDvdSoundStreamsPerKind = 8
};

static inline int isDvdPictureStream(int pesStreamId)
{
    return pesStreamId >= kDvdFirstPictureStream && pesStreamId <= kDvdLastPictureStream;
}

/* The substream of sub-picture stream number stream (the programme chain's 0-31). */
static inline int dvdSubPictureSubstream(int stream)
{
    return kDvdFirstSubPicture + (stream & (kDvdSubPictureStreams - 1));
}

/* The id a title's sound stream goes by (the players', the disc reader's and the engines'
 * audio-track option's) from its title set's audio format code and its physical stream number. */
static inline int dvdSoundIdOfFormat(int ifoAudioFormat, int physicalStream)
{
    const int stream = physicalStream & (kDvdSoundStreamsPerKind - 1);
    switch (ifoAudioFormat) {
    case 6: return kDvdFirstDts + stream;
    case 4: return kDvdFirstLpcm + stream;
    case 2:
    case 3: return stream;         /* MPEG audio, as the players number it */
    default: return kDvdFirstAc3 + stream;
    }
}

/* The id (as above) of the sound a PES packet carries: its stream id and, in private stream 1,
 * its substream; -1 for a packet of anything else (in private stream 1 the ids 0-7 of MPEG
 * audio stand for sub-pictures and others). */
static inline int dvdSoundIdOfPacket(int pesStreamId, int substream)
{
    if (pesStreamId >= kDvdFirstMpegSoundStream && pesStreamId < kDvdFirstMpegSoundStream + kDvdSoundStreamsPerKind)
        return pesStreamId - kDvdFirstMpegSoundStream;
    if (pesStreamId != kDvdPrivateStream1)
        return -1;
    if ((substream >= kDvdFirstAc3 && substream < kDvdFirstDts + kDvdSoundStreamsPerKind)
        || (substream >= kDvdFirstLpcm && substream < kDvdFirstLpcm + kDvdSoundStreamsPerKind))
        return substream;
    return -1;
}
