#pragma once

#include "convert/driver/ConvertFailureReason.h"
#include "convert/driver/PassExpectation.h"

#include <QString>

// A failed pass over a DVD title said in the title's words rather than in those of the programs
// that read it. Where the sound the profile asks for is missing from the part converted (ffmpeg
// refused a map of a sound stream, missingMap, that found nothing there, or the disc leaves the
// chosen sound out of the whole part and the engine failed or wrote no sound), the reason names
// the title and the part; where our own copy of the title is the program a reason names, it is
// named as the copy of the title. Any other reason, and any item that is not a DVD title (its
// number 0), is as given.
ConvertFailureReason inTheTitlesWords(const ConvertFailureReason &reason, const TitlePart &part,
                                      const QString &missingMap);
