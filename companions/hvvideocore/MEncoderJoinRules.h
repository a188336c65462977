#pragma once

#include "hvvideocore/MEncoderWords.h"

// Rules for the joining pass of merged titles: a vector that names the converted parts as its
// inputs and copies their picture into one file. mencoder can no longer write these joins whole;
// ffmpeg's concat reader joins the parts in its place.
namespace mencoder_words {

// Parts whose pictures differ in shape (titles of 16:9 and 4:3, each scaled to the profile's
// height as its shape makes it, or copied from the disc with its own shape): copied one after the
// other, the file's pictures would change size where one part gives way to the next while its
// header states the first part's (a player that trusts it shows the next part skewed, or refuses
// it), and a decoder that meets another shape starts afresh and drops the picture it held back (a
// main title backup of two such titles lost the first one's last picture). The pictures are
// encoded again with the first part's codec, at its bit rate, each part's fitted into the first
// part's size as it is shown (its own shape kept, black beside or above it); each part's sound
// beside its picture (MEncoderJoinParts.h), encoded again with the parts' codec.
std::string ruleJoinPicturesOfOneShape(Context &c);

// Joins into MP4, FLV and ASF whose vector copies the sound (or whose parts have none): the streams
// copied, each part cut where its picture ends.
std::string ruleCopyJoin(Context &c);

// Joins into AVI, MPEG program and transport streams, and joins whose vector encodes the sound
// again: the pictures copied one after the other, each part's sound cut or padded to its picture
// and encoded once more.
std::string ruleJoinSoundInStep(Context &c);

} // namespace mencoder_words
