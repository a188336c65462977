#pragma once

#include <optional>
#include <string>

// The words of mplayer's arguments that the player reads itself, the same way for a dump and a
// preview.

// The title number of a DVD input ("dvd://N" or "dvdnav://N", N of one to three digits); nothing
// for any other word.
std::optional<int> titleOfDvdInput(const std::string &word);

// Seconds written as one plain, finite number of at least 0; nothing for a time mplayer reads its own
// way ("01:10", "5e", ...).
std::optional<double> plainSeconds(const std::string &word);
