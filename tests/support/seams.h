#pragma once

#include "support/frames.h"

#include <QString>

#include <vector>

// Where each part of a joined file begins, in its picture and in its sound, for media whose parts
// each fill the middle of their picture with a colour of their own and sound a tone of their own
// (the "joins" test disc). Times are on the file's own clock, as a player places each stream.
namespace testsupport {

// For each colour, when the first of three pictures in a row whose middle shows it is presented;
// -1 where none does. A colour counts within a distance that survives encoding and scaling.
std::vector<double> pictureStarts(const QString &path, const std::vector<Rgb> &colours);

// For each tone (Hz), from when audio stream audioIndex carries it louder than the other tones
// for 50 ms on end; -1 where it never does. The sound is placed by its timestamps, with silence
// where it has none, so a sound that starts late or leaves a gap is found late.
std::vector<double> toneStarts(const QString &path, int audioIndex, const std::vector<double> &tonesHz);

} // namespace testsupport
