#pragma once

#include "convert/driver/ConvertFailureReason.h"

#include <QString>

// No reason (empty) when path holds a whole DVD image: an ISO 9660 volume no shorter than its own descriptor
// says (a cut image is shorter), whose DVD structure reads (in the isolated reader) with titles
// titles when that is above 0, and whose files hold everything its IFO files give. Otherwise why
// not, naming the image shownPath: the engines write under a hidden working name the user never
// sees, so the reason names the output by the name it was to take.
ConvertFailureReason discImageProblem(const QString &path, const QString &shownPath, int titles);
