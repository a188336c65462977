#pragma once

// The signals that stop a preview run (SIGTERM, SIGINT, SIGHUP, and SIGTERM on the death of the
// program that started the player), each written as a byte into a pipe, so that the run's poll
// loop wakes for them. SIGPIPE is ignored: a reader that went is seen as a failed write.
namespace StopSignals {

void install();
// The pipe's reading end (non-blocking): readable once a stop signal came.
int descriptor();
// The number of the stop signal that came since the last call, 0 when none; the pipe is read empty.
int take();

} // namespace StopSignals
