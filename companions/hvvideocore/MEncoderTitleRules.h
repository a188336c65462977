#pragma once

#include "hvvideocore/MEncoderWords.h"

namespace mencoder_words {

// A pass that reads a DVD title reads it through ffmpeg from the title's copy (MEncoderTitleRead):
// mencoder gets the span the vector asks for (-ss, -endpos; the whole title without them), the
// picture decoded (or copied, where it is not decoded), the chosen sound (-aid) decoded from the
// span's first picture on (or copied, placed by -audio-delay) and the chosen subtitle (-sid, else
// the one the disc turns on itself), in a NUT stream through a FIFO. A vector that only copies
// picture and sound has ffmpeg write the output itself.
std::string ruleDvdTitleRead(Context &c);

} // namespace mencoder_words
