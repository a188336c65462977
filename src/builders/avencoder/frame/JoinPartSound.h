#pragma once

#include <QStringList>

// The sound of a part of a file group's join runs exactly as long as the part's picture.
//
// The join copies the parts one after another, each part's streams starting where the one before
// it ends; but a container keeps no hole inside a stream, so the sound of the parts is laid end to
// end. A part whose sound stops before its picture brings every later part's sound in that much
// early (a second early after a member whose sound stops a second before its picture), one whose
// sound runs on brings it late, and a member without sound takes no room in the joined sound at
// all, or, first in the group, leaves the join with no sound. A member whose sound starts after
// its picture (as some recordings' does) would bring its own sound in early by that much in a
// container that cannot hold the gap, and leave its part starting with its picture alone, which
// the Flash reader then numbers its streams by (picture first, where every other part has its
// sound first), so that a join laid the next parts' pictures into the sound. So each part's own
// conversion starts its sound with silence where the picture starts, pads it with silence and
// cuts it where its picture ends, and a member without sound gets silence for its part.
//
// words is a builder's vector for one member (the program word first, the output path last):
// its sound, or silence when hasSound is false, is made to span the picture, bounded by the
// output's own length where a trim gives one, else by pictureSeconds (the picture's length as
// probed), and by the picture's end as the engine writes it. A container that deals the sound out
// to its frames (DV, soundDealtToFrames) takes from it what each frame holds: there the bound
// lies a little past the picture's length, so that the picture's own end cuts the part, since a
// bound short of the last frame's end (the picture's length rounded to the frame rate) would
// leave that frame without its share, and the muxer would drop it. A vector without an input or
// without anything after it but the output is given back as it is.
QStringList withSoundThroughPicture(QStringList words, bool hasSound, double pictureSeconds, bool soundDealtToFrames);
