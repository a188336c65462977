#pragma once

#include <optional>
#include <string>
#include <string_view>

// A disk with no room left to speak of, and the line a companion logs when the disk of its own
// temporary folder was full as its pass failed: the program reads it back to name that disk
// rather than the output's (an engine that ran out of room there names a working file, or only
// the output it was making), and by then the companion's working files are gone, and their room
// with them.

// Whether the disk that holds folder has less room left than a write needs.
bool diskIsFull(const std::string &folder);

// "the disk of the temporary folder /tmp is full".
std::string fullTemporaryDiskLine(std::string_view folder);
// The folder of such a line, found anywhere in line (after the companion's prefix); nothing for
// any other line.
std::optional<std::string> parseFullTemporaryDiskLine(std::string_view line);
