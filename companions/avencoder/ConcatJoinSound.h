#pragma once

#include "avencoder/ConcatPlacement.h"

#include <string>
#include <vector>

// A join that writes its parts' sound afresh, read through the concat list, decodes the parts'
// sound one after another on the placed parts' times. A part's last block of sound runs past its
// picture's end (an encoder fills its last block), and where the next part's sound then overlaps
// it, the resampler that keeps the sound on its times drops the next part's first samples: the
// first beep after each join came 10 to 16 ms late, cut. An MP3 in an AVI brings its encoder's
// silence into every part as well, 25 ms more per part.
//
// Instead each part's sound is read from the part itself: from where its picture is shown, for as
// long as its picture lasts, cut there or padded with silence (silence where the part has no sound,
// up to where it starts where it starts late), less the encoder's silence its container keeps in
// it. The parts' sounds are joined end to end beside the joined pictures, and the vector's own
// sound filter runs on the joined sound.

// Whether a vector joins parts through a concat list and writes their sound afresh: it encodes
// the sound, or copies it into a program stream, whose blocks of sound cannot overlap, so that each
// part's sound would follow the last block of the one before it (an AC-3 part's first beep came
// 20 ms late, cut), and is written afresh in the parts' own codec and rate instead. The list's
// path; empty otherwise (a join that copies the sound keeps the parts' own placement).
std::string concatListWrittenAfresh(const std::vector<std::string> &arguments);

// The vector with the parts added as inputs after the placed list, their sound's graph and the
// maps of the joined picture and sound, and where it copies the sound, the parts' encoder and rate:
// true when rewritten. Not rewritten (note says why) when the vector maps or filters its streams
// itself or no part has sound.
bool joinSoundBesidePictures(std::vector<std::string> &arguments, const std::string &placedList,
                             const std::vector<ConcatPart> &parts, std::string &note);

// How long after the joined timeline's zero the first part's picture is shown: the list reader
// starts it at the first part's earliest packet, which may be a sound's (an AAC's first block,
// stamped before its picture in an MP4 that says to skip it).
double concatLead(const ConcatPartSpan &first);

// The graph's chain that makes the sound of the part at index, from ffmpeg's input number input
// (unused for a part without sound), into [a<index>]: from lead seconds before its picture is shown
// to its picture's end. rate and layout are those of the silence it gives where the part has no
// sound. Ends with ";".
std::string concatPartSoundChain(const ConcatPartSpan &part, std::size_t index, int input, int rate,
                                 const std::string &layout, double lead);
