#include "enginekit/StageFailure.h"

#include "enginekit/FailureWords.h"
#include "enginekit/SignalEnd.h"
#include "enginekit/WholeName.h"

namespace {
// The last lines of an engine kept for its account of a failure.
constexpr std::size_t kKeptLines = 24;
} // namespace

void keepEngineLine(std::vector<std::string> &lines, std::string_view line)
{
    // As written: whether a library's tag opens a line tells a warning from the engine's word.
    if (plainEngineLine(line).empty())
        return;
    lines.emplace_back(line);
    if (lines.size() > kKeptLines)
        lines.erase(lines.begin());
}

std::string stageFailureLine(const std::string &program, int status, const std::vector<std::string> &lines,
                             const std::vector<std::pair<std::string, std::string>> &shownAs,
                             const std::string &doing)
{
    std::string words = signalEndLine(program, status);
    int shownStatus = -1;
    if (words.empty()) {
        const EngineAccount account = engineAccount(lines);
        words = account.words;
        if (!account.namesProblem && status > 0)
            shownStatus = status;
    }
    if (words.empty()) {
        words = childEndText(program, status, "failed");
        shownStatus = -1;
    }
    for (const auto &[name, shown] : shownAs)
        replaceWholeName(words, name, shown);
    if (!doing.empty())
        words = doing + ": " + words;
    return firstFailureLine(program, words, shownStatus);
}
