#pragma once

#include "hvvideocore/MEncoderWords.h"

// Rules that change how mencoder does its work, not what it writes: the output's pictures stay the
// ones the builder's words make, the same number at the same times and quality, and the pass takes
// less time.
namespace mencoder_words {

// eq2 at its neutral settings still runs over every pixel of every frame on mencoder's one filter
// thread, which the encoder's threads wait on; it changes nothing, so it goes.
std::string ruleIdentityEq2(Context &c);

// The builders give an encoder one thread a processor. Xvid's threads, and lavc's on MPEG-4 and
// MPEG-2, work on each picture together and wait for each other at every one: past a few (for
// lavc, past one) they cost more processor time than they save, and beside other work each waits
// for a processor of its own, picture after picture. Xvid's file is the same whatever their
// count; lavc's slices change its bits, not its pictures' number, times or quality. Such an
// encoder gets at most the count that costs least (talvane-bench-threads; the README's benchmark
// section says what was measured).
std::string ruleEncoderThreads(Context &c);

} // namespace mencoder_words
