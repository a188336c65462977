#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How an engine's own lines say why it failed, read the same way by the program (from the log
// lines of a pass) and by a companion that runs two engines at once and must say which of them
// failed first and in what words (the other's lines only follow from it).
//
// Standard library only: the companions build it too.

// The line without what stands before an engine's words: the companions' own prefixes and the
// "[mp4 @ 0x55d...] " tags of libav ("[out#0/mp4 @ 0x55d...] Error ..." reads "Error ...").
std::string plainEngineLine(std::string_view line);

// The lines every failing run ends with, which name no cause ("Conversion failed!", "Exiting...").
bool isClosingEngineLine(std::string_view line);

// Whether the line names a problem ("error", "cannot", "invalid", "not found" ...).
bool namesAProblem(std::string_view line);

// The most telling of an engine's last lines (oldest first, each plain): the last one that names a
// problem and is no closing line, else the last closing line; empty when neither is there.
std::string mostTellingEngineLine(const std::vector<std::string> &lines);

// The line a companion logs when of the engines of one pass one failed first: "mencoder failed
// first: Cannot open demuxer." The words are that engine's own (or the line that tells that a
// signal ended it), which the program gives as the pass's reason over whatever the other engine
// said after it.
std::string firstFailureLine(std::string_view program, std::string_view words);

struct FirstFailure
{
    std::string program;
    std::string words;
};
// The program and words of such a line, found anywhere in line (after the companion's own
// prefix); nothing for any other line.
std::optional<FirstFailure> parseFirstFailureLine(std::string_view line);
