#include "convert/driver/ConvertFailureNote.h"

#include "convert/driver/OutputProblemReason.h"
#include "enginekit/FailureWords.h"
#include "enginekit/FullDisk.h"
#include "enginekit/ImageRoomText.h"
#include "enginekit/OutputCheckLine.h"
#include "enginekit/SignalEnd.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int kKeptEngineLines = 24;

std::mutex noteLock;
ConvertFailureReason firstReason;
QStringList engineLines;   // as the engine and its companion wrote them
// The last line a backup tool wrote in its own name in the pass (see isToolStatement).
QString toolStatement;
// The working names of the run's outputs and the names they would have had.
QList<std::pair<QString, QString>> outputNames;
// The output of the join whose parts are being made; empty outside a join.
QString joinPath;
// The road of the passes under way; empty for an item's own.
ConvertFailureReason passRoad;

// The vectors and commands the engines log before they run.
bool isCommandLine(const QString &line)
{
    static const QRegularExpression command(
        QStringLiteral("^(encoder vector|engine command|pass vector|backup vector|translated |mencoder: |ffmpeg: |"
                       "ffmpeg, reading)"));
    return command.match(line).hasMatch();
}

// The ISO backup tool speaks in its own name only to say why it failed, in its last line (the
// image maker's lines it quotes go under "image maker:"): that line is its whole account, even
// where it names no error in so many words ("the image maker wrote no ISO 9660 volume
// descriptor").
bool isToolStatement(const QString &line)
{
    static const QLatin1String tool("HVDVDISOBackup: ");
    return line.startsWith(tool) && !line.mid(tool.size()).startsWith(QLatin1String("image maker:"));
}

QString plainLine(const QString &line)
{
    return QString::fromStdString(plainEngineLine(line.toStdString()));
}

// Puts value in held and the value it had in value, under the note's lock: a scope that sets what
// the passes inside it run under keeps the outer value to give back at its end.
template <typename T>
void exchangeHeld(T &held, T &value)
{
    std::lock_guard<std::mutex> guard(noteLock);
    std::swap(held, value);
}
} // namespace

void beginConvertFailureNote()
{
    std::lock_guard<std::mutex> guard(noteLock);
    firstReason = {};
    engineLines.clear();
    toolStatement.clear();
    outputNames.clear();
}

void noteOutputNames(const QString &hiddenPath, const QString &finalPath)
{
    if (hiddenPath.isEmpty() || hiddenPath == finalPath)
        return;
    std::lock_guard<std::mutex> guard(noteLock);
    if (joinPath.isEmpty()) {
        outputNames.append({hiddenPath, finalPath});
        return;
    }
    outputNames.append({hiddenPath, joinPath});
    outputNames.append({finalPath, joinPath});
}

JoinedOutputName::JoinedOutputName(const QString &path) : m_outer(path)
{
    exchangeHeld(joinPath, m_outer);
}

JoinedOutputName::~JoinedOutputName()
{
    exchangeHeld(joinPath, m_outer);
}

PassRoad::PassRoad(const ConvertFailureReason &road) : m_outer(road)
{
    exchangeHeld(passRoad, m_outer);
}

PassRoad::~PassRoad()
{
    exchangeHeld(passRoad, m_outer);
}

ConvertFailureReason outputCheckFailure(const QString &engineName, const QString &program,
                                        const ConvertFailureReason &finding)
{
    if (finding.kind() != ConvertFailureKind::OutputNotWritten && finding.kind() != ConvertFailureKind::OutputEmpty)
        return ConvertFailureReason(ConvertFailureKind::OutputNotWhole, {finding});
    ConvertFailureReason road;
    {
        std::lock_guard<std::mutex> guard(noteLock);
        road = passRoad;
    }
    if (road.isEmpty())
        return ConvertFailureReason(ConvertFailureKind::ProgramWroteNothing, {engineName, program, finding});
    return ConvertFailureReason(ConvertFailureKind::ProgramWroteNothingOnRoad, {engineName, program, road, finding});
}

void noteConvertFailure(const ConvertFailureReason &reason)
{
    // A text of its own that says nothing is no reason.
    if (reason.kind() == ConvertFailureKind::Unexplained && reason.text().trimmed().isEmpty())
        return;
    std::lock_guard<std::mutex> guard(noteLock);
    if (!firstReason.isEmpty())
        return;
    firstReason = reason;
    // The whole path first; then the working name alone, as an engine that was given it in its
    // folder, or quotes only the file's name, writes it.
    for (const auto &[hidden, shown] : std::as_const(outputNames))
        firstReason = firstReason.replacing(hidden, shown)
                          .replacing(QFileInfo(hidden).fileName(), QFileInfo(shown).fileName());
}

void noteConvertFailure(ConvertFailureKind kind, QList<ConvertFailureDetail> details)
{
    noteConvertFailure(ConvertFailureReason(kind, std::move(details)));
}

ConvertFailureReason convertFailureNote()
{
    std::lock_guard<std::mutex> guard(noteLock);
    return firstReason;
}

void noteEngineLine(const QString &line)
{
    const QString text = plainLine(line);
    if (text.isEmpty() || isCommandLine(text))
        return;
    std::lock_guard<std::mutex> guard(noteLock);
    if (isToolStatement(line.trimmed()))
        toolStatement = text;
    // As written: a library's tag before a line tells its warning from the engine's own word.
    engineLines.append(line.trimmed());
    if (engineLines.size() > kKeptEngineLines)
        engineLines.removeFirst();
}

void beginEnginePass()
{
    std::lock_guard<std::mutex> guard(noteLock);
    engineLines.clear();
    toolStatement.clear();
}

namespace {
// The output check's finding among the pass's lines, the last one, and the program it names;
// empty when there is none.
struct OutputCheckFinding
{
    QString program;
    QString problem;
};

OutputCheckFinding outputCheckFinding()
{
    std::lock_guard<std::mutex> guard(noteLock);
    for (auto it = engineLines.crbegin(); it != engineLines.crend(); ++it) {
        const std::string line = plainEngineLine(it->toStdString());
        const std::string_view problem = outputCheckProblem(line);
        if (!problem.empty()) {
            const std::string_view program = outputCheckEngine(line);
            return {QString::fromUtf8(program.data(), qsizetype(program.size())),
                    QString::fromUtf8(problem.data(), qsizetype(problem.size()))};
        }
    }
    return {};
}

// What it means that a signal ended program.
ConvertFailureReason signalEndFactReason(const QString &engineName, const SignalEndFact &fact)
{
    const QString program = QString::fromStdString(fact.program);
    const QString signal = QString::fromStdString(signalName(fact.end.signal));
    switch (fact.end.kind) {
    case SignalEndKind::FileSizeLimit:
        return ConvertFailureReason(ConvertFailureKind::EngineFileSizeLimit, {engineName, program});
    case SignalEndKind::Crash:
        return ConvertFailureReason(ConvertFailureKind::EngineCrashed, {engineName, program, signal});
    case SignalEndKind::Kill:
        return ConvertFailureReason(ConvertFailureKind::EngineKilled, {engineName, program});
    default:
        return ConvertFailureReason(ConvertFailureKind::EngineEndedBySignal, {engineName, program, signal});
    }
}

// What it means that a signal ended one of the engine's processes, from the first line of the
// pass that tells it (a process that fails after it, such as its reader, only follows from it);
// empty when no signal ended one.
ConvertFailureReason signalEndReason(const QString &engineName)
{
    std::lock_guard<std::mutex> guard(noteLock);
    for (const QString &line : std::as_const(engineLines)) {
        const QByteArray text = line.toUtf8();
        if (const auto fact = parseSignalEndLine(std::string_view(text.constData(), size_t(text.size()))))
            return signalEndFactReason(engineName, *fact);
    }
    return {};
}

// The words of the engine that failed first, where a companion ran two and told which; empty
// otherwise. The last such line of the pass is its account.
std::optional<FirstFailure> firstFailureFinding()
{
    std::lock_guard<std::mutex> guard(noteLock);
    for (auto it = engineLines.crbegin(); it != engineLines.crend(); ++it) {
        if (auto first = parseFirstFailureLine(it->toStdString()))
            return first;
    }
    return std::nullopt;
}

// The lines of the pass, as written.
std::vector<std::string> passLines()
{
    std::lock_guard<std::mutex> guard(noteLock);
    std::vector<std::string> lines;
    lines.reserve(size_t(engineLines.size()));
    for (const QString &line : std::as_const(engineLines))
        lines.push_back(line.toStdString());
    return lines;
}

// The last line of the pass, when it is the backup tool's own statement of why it failed.
QString lastToolStatement()
{
    std::lock_guard<std::mutex> guard(noteLock);
    if (!toolStatement.isEmpty() && !engineLines.isEmpty() && plainLine(engineLines.last()) == toolStatement)
        return toolStatement;
    return {};
}

// A program's words as the reason: naming the program where it is known, with its exit status
// beside words that name no problem (they are then only its last line).
ConvertFailureReason programFailure(const QString &engineName, const QString &program, const QString &words,
                                    bool namesProblem, int status)
{
    if (program.isEmpty())
        return ConvertFailureReason(ConvertFailureKind::EngineFailed, {engineName, words});
    if (!namesProblem && status >= 0)
        return ConvertFailureReason(ConvertFailureKind::ProgramFailedWithLastLine,
                                    {engineName, program, ConvertFailureDetail::number(status), words});
    return ConvertFailureReason(ConvertFailureKind::ProgramFailed, {engineName, program, words});
}

// The backup tool's statement, in the user's words where it is one of its sentences the program
// knows.
ConvertFailureReason toolStatementFailure(const QString &engineName, const QString &statement)
{
    if (const auto room = parseImageRoomSentence(statement.toStdString())) {
        const QString folder = QString::fromStdString(room->folder);
        if (room->freeMegabytes < 0)
            return ConvertFailureReason(ConvertFailureKind::ImageNoRoomFreeUnknown,
                                        {folder, ConvertFailureDetail::decimal(room->neededMegabytes, 1)});
        return ConvertFailureReason(ConvertFailureKind::ImageNoRoom,
                                    {folder, ConvertFailureDetail::decimal(room->neededMegabytes, 1),
                                     ConvertFailureDetail::decimal(room->freeMegabytes, 1)});
    }
    return ConvertFailureReason(ConvertFailureKind::EngineFailed, {engineName, statement});
}
} // namespace

QString missingStreamMapOfPass()
{
    std::lock_guard<std::mutex> guard(noteLock);
    for (auto it = engineLines.crbegin(); it != engineLines.crend(); ++it) {
        if (const std::string map = missingStreamMap(plainEngineLine(it->toStdString())); !map.empty())
            return QString::fromStdString(map);
    }
    return {};
}

QString fullTemporaryDiskFolder()
{
    std::lock_guard<std::mutex> guard(noteLock);
    for (auto it = engineLines.crbegin(); it != engineLines.crend(); ++it) {
        if (const auto folder = parseFullTemporaryDiskLine(it->toStdString()))
            return QString::fromStdString(*folder);
    }
    return {};
}

ConvertFailureReason engineFailure(const QString &engineName, int result)
{
    if (const OutputCheckFinding finding = outputCheckFinding(); !finding.problem.isEmpty()) {
        const QByteArray text = finding.problem.toUtf8();
        if (const auto problem = parseOutputProblem(std::string_view(text.constData(), size_t(text.size())))) {
            // An output that stops early says so itself, and whether its source is to blame.
            if (problem->kind == OutputProblemKind::SourceCutShort || problem->kind == OutputProblemKind::StopsShort)
                return outputProblemReason(*problem);
            return outputCheckFailure(engineName, finding.program, outputProblemReason(*problem));
        }
        return ConvertFailureReason(ConvertFailureKind::OutputNotWhole, {finding.problem});
    }
    // Of two engines the first that failed is the cause; what the other said after it only follows.
    if (const std::optional<FirstFailure> first = firstFailureFinding()) {
        if (const auto fact = parseSignalEndLine(first->words))
            return signalEndFactReason(engineName, *fact);
        const QString words = QString::fromStdString(first->words);
        return programFailure(engineName, QString::fromStdString(first->program), words, first->status < 0, first->status);
    }
    if (ConvertFailureReason bySignal = signalEndReason(engineName); !bySignal.isEmpty())
        return bySignal;
    if (const QString statement = lastToolStatement(); !statement.isEmpty())
        return toolStatementFailure(engineName, statement);
    const EngineAccount account = engineAccount(passLines());
    const QString program = QString::fromStdString(account.program);
    // Words that name no problem are only its last line: worth giving beside the status a closing
    // line gives, not alone.
    if (!account.words.empty() && (account.namesProblem || (!program.isEmpty() && account.status >= 0)))
        return programFailure(engineName, program, QString::fromStdString(account.words), account.namesProblem,
                              account.status);
    if (!program.isEmpty() && account.status >= 0)
        return ConvertFailureReason(ConvertFailureKind::ProgramFailedWithStatus,
                                    {engineName, program, ConvertFailureDetail::number(account.status)});
    if (!account.closing.empty())
        return ConvertFailureReason(ConvertFailureKind::EngineFailed, {engineName, QString::fromStdString(account.closing)});
    return ConvertFailureReason(ConvertFailureKind::EngineFailedWithResult, {engineName, ConvertFailureDetail::number(result)});
}

QString engineFailureReason()
{
    if (const QString statement = lastToolStatement(); !statement.isEmpty())
        return statement;
    return QString::fromStdString(mostTellingEngineLine(passLines()));
}
