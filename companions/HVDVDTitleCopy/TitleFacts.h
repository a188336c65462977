#pragma once

#include "DvdTitleFacts.h"

#include <functional>
#include <string>

// The facts of a title, and of the span of it from startSeconds (whole seconds of the title, as a
// trim gives them) that a pass reads (see DvdTitleFacts.h). When ifoCopy is given, the title
// set's information file is written there as the disc has it (mencoder takes a sub-picture
// palette from it). message gets libdvdread's lines. With lookAhead (a pass's), a sound silent
// where the span starts (a silence after it started) is looked for as far as the title goes.
DvdTitleFacts readTitleFacts(const std::string &device, int titleNumber, double startSeconds,
                             const std::string &ifoCopy, const std::function<void(const std::string &)> &message,
                             bool lookAhead = false);
