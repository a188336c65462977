#include "enginekit/FailureWords.h"

#include "enginekit/ProgramPhrase.h"

#include <regex>

namespace {

constexpr std::string_view kFailedFirst = " failed first: ";
// The lines every failing run ends with, and the words that name a problem.
constexpr const char *kClosingLines =
    R"(^(Conversion failed!?|(ffmpeg|HandBrakeCLI) failed with status|pass failed: (mencoder|ffmpeg) ended with status|)"
    R"(encoder stopped|Exiting\.\.\.))";
constexpr const char *kProblemWords = R"(error|no space|invalid|denied|no such|not found|no \w+ found|cannot|can't|)"
                                      R"(could not|unable|failed|corrupt|truncated|unsupported|not supported)";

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
    static const std::regex closing(kClosingLines, std::regex::icase);
    return matches(closing, line);
}

bool namesAProblem(std::string_view line)
{
    static const std::regex problem(kProblemWords, std::regex::icase);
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
    const std::optional<ProgramPhrase> found = findProgramPhrase(line, kFailedFirst);
    const std::string_view words = found ? trimmed(found->rest) : std::string_view();
    if (words.empty())
        return std::nullopt;
    return FirstFailure{std::string(found->program), std::string(words)};
}
