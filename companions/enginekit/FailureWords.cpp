#include "enginekit/FailureWords.h"

#include "enginekit/ProgramPhrase.h"

#include <cstdlib>
#include <regex>

namespace {

constexpr std::string_view kFailedFirst = " failed first: ";
constexpr std::string_view kFailedFirstWithStatus = " failed first with status ";
// The lines every failing run ends with, and the words that name a problem.
constexpr const char *kClosingLines =
    R"(^(Conversion failed!?|(ffmpeg|HandBrakeCLI) failed with status|pass failed: (mencoder|ffmpeg) ended with status|)"
    R"(encoder stopped|Exiting\.\.\.|HandBrake has exited))";
constexpr const char *kProblemWords = R"(error|no space|invalid|denied|no such|not found|no \w+ found|cannot|can't|)"
                                      R"(could not|unable|failed|corrupt|truncated|unsupported|not supported|matches no streams)";

// ffmpeg's advice to its own user, each a line of its own after the line that says what is wrong
// (as ffmpeg 5.1 writes them): how to make it ignore a map that finds nothing, or unknown streams,
// where to read more of its options, where to send a sample. Matched at the start of the plain line.
constexpr const char *kEngineAdvice[] = {
    R"(To ignore this, add a trailing '\?' to the map)",
    R"(If you want unsupported types ignored instead of failing, please use the -ignore_unknown option)",
    R"(If you want them copied, please use -copy_unknown)",
    R"(Use -h to get full help or, even better, run 'man )",
    R"(If you want to help, upload a sample of this file to )",
    R"(Consider increasing the value for the 'analyzeduration')",
};

// ffmpeg's word that it could not decode a packet, which it goes on past (it prints it on every
// read of some discs' titles): never why it stopped.
bool isDecodeWarning(std::string_view plain)
{
    static const std::regex warning(R"(^Error while decoding stream #\d+:\d+)");
    return std::regex_search(plain.begin(), plain.end(), warning);
}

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

bool isLibraryLine(std::string_view line)
{
    // The companions' prefixes go first; a libav tag then opens the line, or libdvdread's or
    // libdvdnav's name.
    static const std::regex tagged(
        R"(^(hvvideocore: |HVDVDISOBackup: |dvd2mkv: )*(\[[^\]]* @ 0x[0-9a-fA-F]+\]|libdvd(read|nav): ))");
    return matches(tagged, trimmed(line));
}

bool isEngineAdvice(std::string_view line)
{
    static const std::vector<std::regex> advice = [] {
        std::vector<std::regex> patterns;
        for (const char *text : kEngineAdvice)
            patterns.emplace_back(std::string("^(") + text + ")", std::regex::icase);
        return patterns;
    }();
    const std::string_view plain = trimmed(line);
    for (const std::regex &pattern : advice)
        if (matches(pattern, plain))
            return true;
    return false;
}

std::string soundMapFoundNothingLine(std::string_view map)
{
    return "ffmpeg's sound map '" + std::string(map) + "' found no sound in the title's part";
}

std::string missingStreamMap(std::string_view line)
{
    static const std::regex refusal(
        R"((?:Stream map '([^']*)' matches no streams|ffmpeg's sound map '([^']*)' found no sound in the title's part))");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_search(line.begin(), line.end(), found, refusal))
        return {};
    return found[1].matched ? found[1].str() : found[2].str();
}

bool isProgressLine(std::string_view line)
{
    // ffmpeg's report lines and final figures, mencoder's status line, separators and closing
    // figures, HandBrakeCLI's progress, the player dump's count, and the boxed notice libdvdread
    // prints in every run ("** No css library available ... **").
    static const std::regex progress(
        R"(^(frame=|size=|video:\s*\d+\S* audio:|Pos:|Video stream:|Audio stream:|\d+ duplicate frame|)"
        R"(Flushing video frames|Writing (index|header)|={8,}$|-{8,}$|\*\*|Encoding: task|Progress: \{|Muxing: |dump: ))");
    return matches(progress, trimmed(line));
}

std::optional<ExitStatusLine> parseExitStatusLine(std::string_view line)
{
    for (const std::string_view phrase : {std::string_view(" failed with status "), std::string_view(" ended with status ")}) {
        const std::optional<ProgramPhrase> found = findProgramPhrase(line, phrase);
        if (!found || found->rest.empty())
            continue;
        const std::string digits(found->rest.substr(0, found->rest.find_first_not_of("-0123456789")));
        if (digits.empty() || digits == "-")
            continue;
        return ExitStatusLine{std::string(found->program), std::atoi(digits.c_str())};
    }
    return std::nullopt;
}

EngineAccount engineAccount(const std::vector<std::string> &lines)
{
    EngineAccount account;
    // Newest first: the last line naming a problem, the engine's own last line, its last line of
    // any kind, and whether the engine's own last line comes after that problem line.
    const std::string *problem = nullptr, *own = nullptr, *any = nullptr;
    bool ownAfterProblem = false;
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const std::string plain = plainEngineLine(*it);
        if (plain.empty() || isProgressLine(plain) || isDecodeWarning(plain) || isEngineAdvice(plain))
            continue;
        if (isClosingEngineLine(plain)) {
            // The last closing line closes the run; an earlier one closed a step before it.
            if (account.closing.empty()) {
                account.closing = plain;
                if (const std::optional<ExitStatusLine> status = parseExitStatusLine(plain)) {
                    account.program = status->program;
                    account.status = status->status;
                }
            }
            continue;
        }
        if (!any)
            any = &*it;
        if (!own && !isLibraryLine(*it)) {
            own = &*it;
            ownAfterProblem = problem == nullptr;
        }
        if (!problem && namesAProblem(plain))
            problem = &*it;
        if (problem && own)
            break;
    }
    // A library's report that the engine said more of its own after was a warning it went on
    // past: what it said last tells why it stopped.
    if (problem && !(isLibraryLine(*problem) && own && own != problem && ownAfterProblem)) {
        account.words = plainEngineLine(*problem);
        account.namesProblem = true;
    } else if (own || any) {
        account.words = plainEngineLine(own ? *own : *any);
    }
    return account;
}

std::string mostTellingEngineLine(const std::vector<std::string> &lines)
{
    const EngineAccount account = engineAccount(lines);
    return account.namesProblem ? account.words : account.closing;
}

std::string firstFailureLine(std::string_view program, std::string_view words, int status)
{
    if (status < 0)
        return std::string(program) + std::string(kFailedFirst) + std::string(words);
    return std::string(program) + std::string(kFailedFirstWithStatus) + std::to_string(status) + ": " + std::string(words);
}

std::optional<FirstFailure> parseFirstFailureLine(std::string_view line)
{
    std::optional<ProgramPhrase> found = findProgramPhrase(line, kFailedFirst);
    int status = -1;
    if (!found) {
        // "<program> failed first with status N: words"
        found = findProgramPhrase(line, kFailedFirstWithStatus);
        if (!found)
            return std::nullopt;
        const size_t colon = found->rest.find(": ");
        const std::string digits(found->rest.substr(0, colon));
        if (colon == std::string_view::npos || digits.empty()
            || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        status = std::atoi(digits.c_str());
        found->rest = found->rest.substr(colon + 2);
    }
    const std::string_view words = trimmed(found->rest);
    if (words.empty())
        return std::nullopt;
    return FirstFailure{std::string(found->program), std::string(words), status};
}
