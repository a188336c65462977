#pragma once

#include <string>
#include <string_view>

// The line an engine companion logs when its engine ended well but the output its own check read
// is not what the pass asked for: "ffmpeg reported success but the output stops at 1.0 s of
// 10.0 s". The program takes such a line as the pass's reason, over whatever the engine printed on
// its way (a cut source makes ffmpeg complain of the input, and still end well), and reads the
// sentence back into its kind and facts (OutputProblem.h) to give it in the reader's own words.

// "<engine> reported success but <problem>".
std::string outputCheckLine(std::string_view engine, std::string_view problem);
// The problem of such a line; empty for any other line.
std::string_view outputCheckProblem(std::string_view line);
// The engine of such a line ("ffmpeg"); empty for any other line.
std::string_view outputCheckEngine(std::string_view line);
