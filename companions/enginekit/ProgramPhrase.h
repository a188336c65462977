#pragma once

#include <optional>
#include <string_view>

// A line that names a program by the one word before a phrase of its own ("mencoder was ended by
// SIGSEGV", "ffmpeg failed first: ..."), wherever the phrase stands in it (a companion may put its
// own words first). Standard library only: the companions build it too.
struct ProgramPhrase
{
    std::string_view program;
    std::string_view rest;   // what follows the phrase
};

// The program and the rest of line; nothing when the phrase is not there or no word stands before it.
inline std::optional<ProgramPhrase> findProgramPhrase(std::string_view line, std::string_view phrase)
{
    const size_t at = line.find(phrase);
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    const std::string_view before = line.substr(0, at);
    const size_t space = before.find_last_of(' ');
    const std::string_view program = space == std::string_view::npos ? before : before.substr(space + 1);
    if (program.empty())
        return std::nullopt;
    return ProgramPhrase{program, line.substr(at + phrase.size())};
}
