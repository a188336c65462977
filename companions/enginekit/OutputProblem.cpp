/*
 * Words an output problem as an English sentence and reads such a sentence back, both from the
 * same table of rows. A row holds a sentence with numbered slots and one letter per slot for the
 * kind of fact: P the path, W the words, and S, T or N a figure. The figures are kept in slot
 * order, whatever order the sentence names them in, and both directions must hold to that. A last
 * function checks a file on disk for the two simplest problems.
 */
#include "enginekit/OutputProblem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include <sys/stat.h>

namespace {

// N drops the fraction (3.9 becomes "3"), T keeps one decimal and S two, so a figure read back is
// only as exact as its sentence.
std::string figureText(char slot, double value)
{
    char text[48];
    if (slot == 'N')
        std::snprintf(text, sizeof text, "%lld", (long long)value);
    else if (slot == 'T')
        std::snprintf(text, sizeof text, "%.1f", value);
    else
        std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The sentence of row as a pattern: its words as they are, a slot as a group that takes what the
// slot holds (a path or the library's words anything, a figure a number).
std::regex patternOf(const OutputProblemText &row)
{
    static const std::string special = R"(\^$.|?*+()[]{}/)";
    std::string pattern = "^";
    for (size_t i = 0; i < row.english.size(); ++i) {
        const char c = row.english[i];
        if (c == '%' && i + 1 < row.english.size() && row.english[i + 1] >= '1' && row.english[i + 1] <= '9') {
            // Slot numbers start at 1 and letters at 0. Each slot a sentence names needs its
            // letter in the row, as the index is not tested here.
            const char slot = row.facts[size_t(row.english[++i] - '1')];
            pattern += slot == 'S' || slot == 'T' ? "([0-9]+(?:\\.[0-9]+)?)" : slot == 'N' ? "([0-9]+)" : "(.+)";
            continue;
        }
        if (special.find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return std::regex(pattern + "$");
}

} // namespace

std::string outputProblemSentence(const OutputProblem &problem)
{
    const OutputProblemText &row = outputProblemText(problem.kind);
    std::string text;
    for (size_t i = 0; i < row.english.size(); ++i) {
        const char c = row.english[i];
        // A '%' without a digit from 1 to 9 after it is ordinary text.
        if (c != '%' || i + 1 >= row.english.size() || row.english[i + 1] < '1' || row.english[i + 1] > '9') {
            text += c;
            continue;
        }
        const size_t slotIndex = size_t(row.english[++i] - '1');
        const char slot = slotIndex < row.facts.size() ? row.facts[slotIndex] : 'W';
        if (slot == 'P') {
            text += problem.path;
        } else if (slot == 'W') {
            text += problem.words;
        } else {
            // Figures come in slot order, the path and the words left out.
            size_t figure = 0;
            // With the letters P, S, N, slot %3 has one figure letter before it, the S, and so
            // takes figures[1].
            for (size_t s = 0; s < slotIndex; ++s)
                figure += row.facts[s] == 'S' || row.facts[s] == 'T' || row.facts[s] == 'N';
            // A problem that carries too few figures shows 0 for the missing ones.
            text += figureText(slot, figure < problem.figures.size() ? problem.figures[figure] : 0);
        }
    }
    return text;
}

std::optional<OutputProblem> parseOutputProblem(std::string_view sentence)
{
    // Compiled once, on the first call, with one pattern per row so that a row and its pattern
    // share an index.
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> made;
        for (const OutputProblemText &row : kOutputProblemTexts)
            made.push_back(patternOf(row));
        return made;
    }();
    const std::string text(sentence);
    // Row 0 is left out of the search, though it has a pattern to keep the indexes equal. The
    // first row that matches wins, so the order of the rows counts where two sentences could fit
    // the same text.
    for (size_t k = 1; k < std::size(kOutputProblemTexts); ++k) {
        std::smatch match;
        if (!std::regex_match(text, match, patterns[k]))
            continue;
        const OutputProblemText &row = kOutputProblemTexts[k];
        OutputProblem problem;
        problem.kind = row.kind;
        // The groups come in the order the sentence names the facts.
        size_t group = 1;
        std::vector<std::pair<size_t, double>> figures;
        for (size_t i = 0; i + 1 < row.english.size(); ++i) {
            if (row.english[i] != '%' || row.english[i + 1] < '1' || row.english[i + 1] > '9')
                continue;
            const size_t slotIndex = size_t(row.english[++i] - '1');
            const std::string value = match[int(group++)].str();
            switch (row.facts[slotIndex]) {
            case 'P': problem.path = value; break;
            case 'W': problem.words = value; break;
            default: figures.emplace_back(slotIndex, std::strtod(value.c_str(), nullptr)); break;
            }
        }
        // A sentence naming %3 before %2 collects slot index 2, then 1; sorting by slot restores
        // the order in which the writer counts figures.
        std::sort(figures.begin(), figures.end());
        for (const auto &[slot, value] : figures)
            problem.figures.push_back(value);
        return problem;
    }
    return std::nullopt;
}

OutputProblem outputFileProblem(const std::string &path)
{
    OutputProblem problem;
    problem.path = path;
    struct stat info {};
    // Any failure of stat counts as not written, an unreachable folder included. A file with
    // content keeps the kind a new OutputProblem starts with.
    if (::stat(path.c_str(), &info) != 0)
        problem.kind = OutputProblemKind::NotWritten;
    else if (info.st_size == 0)
        problem.kind = OutputProblemKind::Empty;
    return problem;
}
