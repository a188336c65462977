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
// sound ends short of the next one's start, so that a title of twelve short cells lasted 17.89 s
// of its 18 and its last beep came 0.12 s early. An AC-3 track's frames are copied placed by
// whole frames (dvdtitle/DvdAc3FrameCopy.h, planned with the title's reading); sound of another
// kind is read decoded, placed by its times as every encoded sound is (dvdtitle/DvdTitleRead.h),
// and encoded (ruleDvdAc3File).
bool dvdSoundAloneCopied(const Context &c);

// The AC-3 file of a sound of another kind than AC-3: AC-3 encoded by ffmpeg
// (audio-through-ffmpeg) from the sound decoded in place, in its own channels (up to 5.1, at
// 448 kb/s where it has more than two). It is never copied into the file: MPEG
// audio in a ".ac3", or LPCM that read as 10 s of noise for 3 s of title, is no file a player
// reads as its name says.
std::string ruleDvdAc3File(Context &c);

} // namespace mencoder_words
