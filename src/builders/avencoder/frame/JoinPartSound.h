#pragma once

#include <QStringList>

// The sound of a part of a file group's join runs exactly as long as the part's picture.
//
// The join copies the parts one after another, each part's streams starting where the one before
// it ends; but a container keeps no hole inside a stream, so the sound of the parts is laid end to
// end. A part whose sound stops before its picture brings every later part's sound in that much
// early (a second early after a member whose sound stops a second before its picture), one whose
// sound runs on brings it late, and a member without sound takes no room in the joined sound at
// all, or, first in the group, leaves the join with no sound. So each part's own conversion pads
// its sound with silence and cuts it where its picture ends, and a member without sound gets
// silence for its part.
//
// words is a builder's vector for one member (the program word first, the output path last):
// its sound, or silence when hasSound is false, is made to last the picture, bounded by the
// output's own length where a trim gives one, else by pictureSeconds (the picture's length as
// probed) and by the picture's end as the engine writes it. A vector without an input or without
// anything after it but the output is given back as it is.
QStringList withSoundThroughPicture(QStringList words, bool hasSound, double pictureSeconds);
