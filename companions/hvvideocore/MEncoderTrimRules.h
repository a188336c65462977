#pragma once

#include "hvvideocore/MEncoderWords.h"

namespace mencoder_words {

// A pass that trims a DVD title reads the trim's cut instead of the title (see MEncoderDvdTrim):
// its -ss and -endpos go, since the cut starts and ends where they say, and the title's stream ids
// become the cut's, so that the rules after it give -aid and -sid for the cut.
std::string ruleDvdTrim(Context &c);

} // namespace mencoder_words
