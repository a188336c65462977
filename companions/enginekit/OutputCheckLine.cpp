/*
 * Joins an engine's name and a problem with a fixed phrase, and splits such a line at that phrase
 * again. Both readers return views into the line they are given, so its text must outlive them.
 */
#include "enginekit/OutputCheckLine.h"

namespace {
constexpr std::string_view kReported = " reported success but ";
} // namespace

std::string outputCheckLine(std::string_view engine, std::string_view problem)
{
    return std::string(engine) + std::string(kReported) + std::string(problem);
}

namespace {
// Where the phrase stands after the engine's one word ("ffmpeg", "HandBrakeCLI"); npos otherwise.
size_t phraseAt(std::string_view line)
{
    const size_t at = line.find(kReported);
    // "ffmpeg reported success but ..." is found at 6; a line with nothing, or more than one word,
    // before the phrase is refused.
    if (at == std::string_view::npos || at == 0 || line.substr(0, at).find(' ') != std::string_view::npos)
        return std::string_view::npos;
    return at;
}
} // namespace

std::string_view outputCheckProblem(std::string_view line)
{
    const size_t at = phraseAt(line);
    return at == std::string_view::npos ? std::string_view() : line.substr(at + kReported.size());
}

std::string_view outputCheckEngine(std::string_view line)
{
    const size_t at = phraseAt(line);
    return at == std::string_view::npos ? std::string_view() : line.substr(0, at);
}
