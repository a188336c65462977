/*
 * Turns a status above 128 into a signal's name and meaning, builds log lines from them, and reads
 * such lines back. One table of signals serves both directions: building looks a number up, while
 * parsing makes the name of each number in turn and compares it. The phrase between program and
 * signal is shared too, so a change of wording reaches writer and reader together.
 */
#include "enginekit/SignalEnd.h"

#include "enginekit/ProgramPhrase.h"

#include <csignal>

namespace {

struct SignalRow
{
    int signal;
    const char *name;
    SignalEndKind kind;
};

// A signal without a row still counts as one: its name falls back to its number and its kind to
// Other.
const SignalRow kSignals[] = {
    {SIGXFSZ, "SIGXFSZ", SignalEndKind::FileSizeLimit}, {SIGSEGV, "SIGSEGV", SignalEndKind::Crash},
    {SIGABRT, "SIGABRT", SignalEndKind::Crash},         {SIGBUS, "SIGBUS", SignalEndKind::Crash},
    {SIGILL, "SIGILL", SignalEndKind::Crash},           {SIGFPE, "SIGFPE", SignalEndKind::Crash},
    {SIGKILL, "SIGKILL", SignalEndKind::Kill},          {SIGTERM, "SIGTERM", SignalEndKind::Other},
    {SIGINT, "SIGINT", SignalEndKind::Other},           {SIGHUP, "SIGHUP", SignalEndKind::Other},
    {SIGQUIT, "SIGQUIT", SignalEndKind::Other},         {SIGPIPE, "SIGPIPE", SignalEndKind::Other},
    {SIGALRM, "SIGALRM", SignalEndKind::Other},         {SIGUSR1, "SIGUSR1", SignalEndKind::Other},
    {SIGUSR2, "SIGUSR2", SignalEndKind::Other},         {SIGTRAP, "SIGTRAP", SignalEndKind::Other},
    {SIGSYS, "SIGSYS", SignalEndKind::Other},           {SIGXCPU, "SIGXCPU", SignalEndKind::Other},
};

// Bounds both the statuses taken for signals, 129 to 192, and the numbers tried in parsing. Status
// 255 gives 127, beyond it, and so stays an exit status.
constexpr int kHighestSignal = 64;
constexpr std::string_view kEndedBy = " was ended by ";

const SignalRow *rowOf(int signal)
{
    for (const SignalRow &row : kSignals)
        if (row.signal == signal)
            return &row;
    return nullptr;
}

const char *meaningOf(SignalEndKind kind)
{
    switch (kind) {
    case SignalEndKind::FileSizeLimit: return "the file-size limit was reached";
    case SignalEndKind::Crash: return "it crashed";
    case SignalEndKind::Kill: return "it was killed";
    // Other has no words, so its line ends at the signal's name.
    default: return "";
    }
}

} // namespace

SignalEnd signalEndOfStatus(int status)
{
    const int signal = status - 128;
    if (signal < 1 || signal > kHighestSignal)
        return {};
    const SignalRow *row = rowOf(signal);
    return {signal, row ? row->kind : SignalEndKind::Other};
}

std::string signalName(int signal)
{
    const SignalRow *row = rowOf(signal);
    return row ? row->name : "signal " + std::to_string(signal);
}

std::string signalEndLine(std::string_view program, int status)
{
    const SignalEnd end = signalEndOfStatus(status);
    if (end.kind == SignalEndKind::None)
        return {};
    std::string line = std::string(program) + std::string(kEndedBy) + signalName(end.signal);
    if (const std::string_view meaning = meaningOf(end.kind); !meaning.empty())
        line += ": " + std::string(meaning);
    return line;
}

std::string childEndText(std::string_view program, int status, std::string_view exitVerb)
{
    const std::string line = signalEndLine(program, status);
    return line.empty() ? std::string(program) + " " + std::string(exitVerb) + " with status " + std::to_string(status)
                        : line;
}

std::optional<SignalEndFact> parseSignalEndLine(std::string_view line)
{
    const std::optional<ProgramPhrase> found = findProgramPhrase(line, kEndedBy);
    if (!found)
        return std::nullopt;
    const std::string_view program = found->program;
    // The meaning after the colon is dropped, as the kind is worked out again from the number;
    // without a colon the rest is kept whole.
    const std::string_view rest = found->rest.substr(0, found->rest.find(':'));
    for (int signal = 1; signal <= kHighestSignal; ++signal) {
        // The match is exact, so more words after the name without a colon give nothing.
        if (signalName(signal) == rest) {
            const SignalEnd end = signalEndOfStatus(128 + signal);
            return SignalEndFact{std::string(program), end};
        }
    }
    return std::nullopt;
}
