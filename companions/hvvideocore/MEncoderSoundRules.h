#pragma once

#include "hvvideocore/MEncoderWords.h"

// Rules for a DVD title's sound as the disc has it.
namespace mencoder_words {

// A title without sound: the builders write "-nosound" beside the audio encoder the profile
// names, and mencoder refuses faac, which it lacks, even when it encodes no sound, writing
// nothing. With no sound the encoder has nothing to do and goes.
std::string ruleDvdNoSound(Context &c);

} // namespace mencoder_words
