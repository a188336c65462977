#include "enginekit/OutputCheckLine.h"

namespace {
constexpr std::string_view kReported = " reported success but ";
} // namespace

std::string outputCheckLine(std::string_view engine, std::string_view problem)
{
    return std::string(engine) + std::string(kReported) + std::string(problem);
}

std::string_view outputCheckProblem(std::string_view line)
{
    const size_t at = line.find(kReported);
    // The engine is one word: "ffmpeg", "HandBrakeCLI".
    if (at == std::string_view::npos || at == 0 || line.substr(0, at).find(' ') != std::string_view::npos)
        return {};
    return line.substr(at + kReported.size());
}
