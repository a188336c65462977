#pragma once

#include "hvvideocore/MEncoderWords.h"

// Rules for a DVD title's sound as the disc has it: none at all, or starting after the picture.
namespace mencoder_words {

// A title without sound: the builders write "-nosound" beside the audio encoder the profile
// names, and mencoder refuses faac, which it lacks, even when it encodes no sound, writing
// nothing. With no sound the encoder has nothing to do and goes.
std::string ruleDvdNoSound(Context &c);

// A title whose chosen sound starts after its picture (its first time stamp on the disc says how
// long after). mencoder looks for the sound only in the first packets and, not finding it there,
// writes none; "-ni" has it look on until it does. Where the sound belongs is noted for
// ruleDvdSoundPlace. A trim that starts later in the title finds the sound running.
std::string ruleDvdLateSound(Context &c);

// mencoder encoding the sound itself into a container of its lavf or MPEG muxer (MP3 into FLV,
// WMV or MP4, MP2 into a transport stream) writes it from the picture's start, and its muxer takes
// no later start. For a late sound the encoding goes to ffmpeg instead, the same encoder at the
// same bit rate, which audio-through-ffmpeg sets up and ruleDvdSoundPlace moves.
std::string ruleDvdLateSoundEncoder(Context &c);

// Places that sound: mencoder writes it from its first sample at the picture's start. Into an
// AVI, the sound stream's start field (-audio-delay) holds its place, which ffmpeg reads back when
// the AVI is an intermediate; an intermediate streamed to ffmpeg that encodes the sound gets its
// time stamps moved there.
std::string ruleDvdSoundPlace(Context &c);

} // namespace mencoder_words
