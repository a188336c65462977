#include "enginekit/FailureWords.h"

#include <regex>

namespace {

constexpr std::string_view kFailedFirst = " failed first: ";

bool matches(const std::regex &pattern, std::string_view line)
{
    return std::regex_search(line.begin(), line.end(), pattern);
}

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string plainEngineLine(std::string_view line)
{
    static const std::regex prefixes(R"(^(hvvideocore: |HVDVDISOBackup: |dvd2mkv: |(\[[^\]]*\] ?)+))");
    std::string text(trimmed(line));
    // A companion's prefix may stand before a libav tag: each goes in its turn.
    for (int i = 0; i < 3; ++i) {
        const std::string stripped(trimmed(std::regex_replace(text, prefixes, "", std::regex_constants::format_first_only)));
        if (stripped == text)
            break;
        text = stripped;
    }
    return text;
}

bool isClosingEngineLine(std::string_view line)
{
    static const std::regex closing(
        R"(^(Conversion failed!?|(ffmpeg|HandBrakeCLI) failed with status|pass failed: (mencoder|ffmpeg) ended with status|)"
        R"(encoder stopped|Exiting\.\.\.))",
        std::regex::icase);
    return matches(closing, line);
}

bool namesAProblem(std::string_view line)
{
    static const std::regex problem(
        R"(error|no space|invalid|denied|no such|not found|no \w+ found|cannot|can't|could not|unable|)"
        R"(failed|corrupt|truncated|unsupported|not supported)",
        std::regex::icase);
    return matches(problem, line);
}

std::string mostTellingEngineLine(const std::vector<std::string> &lines)
{
    std::string closing;
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (isClosingEngineLine(*it)) {
            if (closing.empty())
                closing = *it;
            continue;
        }
        if (namesAProblem(*it))
            return *it;
    }
    return closing;
}

std::string firstFailureLine(std::string_view program, std::string_view words)
{
    return std::string(program) + std::string(kFailedFirst) + std::string(words);
}

std::optional<FirstFailure> parseFirstFailureLine(std::string_view line)
{
    const size_t at = line.find(kFailedFirst);
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    // The program is the one word before the phrase.
    const std::string_view before = line.substr(0, at);
    const size_t space = before.find_last_of(' ');
    const std::string_view program = space == std::string_view::npos ? before : before.substr(space + 1);
    const std::string_view words = trimmed(line.substr(at + kFailedFirst.size()));
    if (program.empty() || words.empty())
        return std::nullopt;
    return FirstFailure{std::string(program), std::string(words)};
}
