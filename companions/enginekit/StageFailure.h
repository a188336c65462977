#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a companion tells, in the engine's own words, why the engine of a line (StageLine.h) that
// failed first did: the line "<program> failed first: <words>" that the program gives as the
// pass's reason (FailureWords.h), with each working name the engine used (a FIFO, a copy in the
// temporary folder) shown as what the user knows it by.
//
// Standard library only: the companions build it.

// Keeps line among an engine's last lines (as written, a bounded number, oldest first).
void keepEngineLine(std::vector<std::string> &lines, std::string_view line);

// The line for program, which ended with status (as EngineProcess::wait gives it) after writing
// lines: a signal says more than the lines before it; an engine that said nothing is told by its
// status, and one whose words name no problem has its status beside them. Given, doing (what the
// engine was doing, naming the item: "putting title 2's sound into the backup") comes before its
// words, which alone may name only the engine's own streams.
std::string stageFailureLine(const std::string &program, int status, const std::vector<std::string> &lines,
                             const std::vector<std::pair<std::string, std::string>> &shownAs,
                             const std::string &doing = {});
