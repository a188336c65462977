#pragma once

#include "DvdTitleFacts.h"

class DvdTitleSpan;

// A sound the look about the span's cut did not find: one the title's reading says starts later
// than the span's start, or one that started before it and is silent there (the span starts in a
// silence, or lies wholly in one). Its first frame from the cut, rate and frames are read where
// the reading says it starts (a few seconds of the title), or, with lookAhead, from the cut on as
// far as the title goes. An AVI writer, which keeps no sound times, places the sound by them, and
// makes a span where they find none of it silent; a preview reads no more of the disc than it
// shows. The sounds silent from the cut on are looked for in one reading of the title: a silence
// that silences every track is read once, not once a track. A look that cannot read the title
// makes the facts say so: a sound not found there may lie beyond (a part made silent for it would
// lose it).
void findLaterSounds(DvdTitleSpan &title, double startSeconds, bool lookAhead, DvdTitleFacts *facts);
