#pragma once

// The callbacks every engine bridge reports through. A state callback receives the context it was
// registered with and a state code; EncodeStateStarted means the engine has started the processes
// of the current pass (once a pass): the item runs from then on, though a pass may read for a
// while (a disc's title, a scan) before it writes any output.
using EngineStateCallback = int (*)(void *context, int code);
using EngineLogCallback = void (*)(const char *line);

inline constexpr int EncodeStateStarted = 3298;
