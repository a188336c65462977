#pragma once

#include <string>
#include <string_view>

// Where a file name or a path stands whole in a sentence (an engine's line, a failure's reason):
// not the end of a longer name or of a path (in "/x/part1.mpg" or "apart1.mpg" it is another
// file), not the start of a longer one ("part1.mpg.part"; a full stop after it only ends the
// sentence). A letter, a digit or a mark of any script continues a name, and so do "_", "-", "~"
// and "+"; a space, a punctuation mark, a quote, a bracket or a symbol of any script stands
// beside it ("«part1.mpg»", "「part1.mpg」"). One rule for the companions, which read their engines'
// lines as bytes, and for the program, which shows them as text: both name a working file the
// same way as the user knows it. Text and names are UTF-8.
//
// Standard library only: the companions build it too.

// Replaces every whole name in text by by.
void replaceWholeName(std::string &text, std::string_view name, std::string_view by);
