#pragma once

#include "hvvideocore/MEncoderWords.h"

// Rules for the joining pass of merged titles: a vector that names the converted parts as its
// inputs and copies their picture into one file. mencoder can no longer write these joins whole;
// ffmpeg's concat reader joins the parts in its place.
namespace mencoder_words {

// Joins into MP4, FLV and ASF: the streams copied, each part cut where its picture ends.
std::string ruleCopyJoin(Context &c);

// Joins into AVI, MPEG program and transport streams: the pictures copied one after the other,
// each part's sound cut or padded to its picture and encoded once more.
std::string ruleJoinSoundInStep(Context &c);

} // namespace mencoder_words
