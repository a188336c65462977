#pragma once

#include "hvvideocore/MEncoderWords.h"

// Rules for the frame mencoder's filters build around a picture.
namespace mencoder_words {

// mencoder's expand, handed a picture as tall as the frame it puts it in ("scale=960:720,
// expand=1280:720": a 4:3 title in a 16:9 merge), leaves the colour of the frame's first two lines
// unset from its left edge to twice the border's width: every picture carried a dark green strip,
// 320x2, at its top left. With the frame taken two lines taller on each side and those lines
// cropped off again, the border is cleared whole, and the frame is the same, byte for byte, as
// one whose picture expand copies in.
std::string ruleExpandFullHeight(Context &c);

} // namespace mencoder_words
