#pragma once

#include "hvvideocore/MEncoderWords.h"

// Rules for a DVD title's sound as the disc has it.
namespace mencoder_words {

// A title without sound: the builders write "-nosound" beside the audio encoder the profile
// names, and mencoder refuses faac, which it lacks, even when it encodes no sound, writing
// nothing. With no sound the encoder has nothing to do and goes.
std::string ruleDvdNoSound(Context &c);

// The words of a file of a DVD title's sound alone that copies the disc's sound (the AC-3 file).
// Such a file keeps no times: its frames laid end to end lose the title's time where a cell's
// sound ends short of the next one's start (an AC-3 frame of a cell's end that runs into the next
// cell's sound is taken out of the copy, leaving a hole of up to a frame), so that a title of
// twelve short cells lasted 17.89 s of its 18 and its last beep came 0.12 s early. Its sound is
// read decoded instead, placed by its times as every encoded sound is (dvdtitle/DvdTitleRead.h),
// and encoded afresh (ruleDvdAc3File).
bool dvdSoundAloneCopied(const Context &c);

// The AC-3 file of such a sound: AC-3 encoded by ffmpeg (audio-through-ffmpeg) from the sound
// decoded in place, at the disc's own rate where its sound is AC-3 (192 kb/s otherwise). Sound of
// another kind is never copied into it either: MPEG audio in a ".ac3", or LPCM that read as 10 s
// of noise for 3 s of title, is no file a player reads as its name says.
std::string ruleDvdAc3File(Context &c);

} // namespace mencoder_words
