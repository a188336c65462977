#pragma once

#include <cstddef>

// What the preview relays share of their plumbing.

// Writes the whole of data, going on after interruptions; gives up quietly when nobody reads
// (the relay's own engines still go on).
void writeAll(int fd, const char *data, std::size_t size);

// How long a stopped mplayer (SIGTERM) is given to end before it is killed.
constexpr int kMPlayerStopGraceMs = 1500;

// A steady clock in milliseconds, for the grace a stopped mplayer is given.
long long nowMs();
