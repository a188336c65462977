#include "driver/HandRoad.h"

#include "driver/ChildRun.h"
#include "driver/Words.h"

#include "common/RoadClock.h"
#include "core/platform/DNBundle.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <thread>

#include <sys/stat.h>

namespace {

// The stage of a line, as the companion runs it.
struct LineStage
{
    const char *name;
    QStringList PassCommands::*command;
};

const LineStage kLine[] = {
    {"title copy", &PassCommands::copy},
    {"ffmpeg reading", &PassCommands::reader},
    {"mencoder", &PassCommands::mencoder},
    {"ffmpeg beside", &PassCommands::beside},
};

// The FIFOs the companion makes for a pass: the title's copy, what ffmpeg hands mencoder, and
// what mencoder hands the ffmpeg beside it.
QStringList fifosOf(const PassCommands &pass, const QString &workFolder)
{
    QStringList fifos;
    if (pass.copy.size() > 6)
        fifos << pass.copy.at(6);
    if (!pass.mencoder.isEmpty() && !pass.reader.isEmpty() && pass.reader.last().startsWith(workFolder))
        fifos << pass.reader.last();
    if (!pass.beside.isEmpty() && !pass.mencoder.isEmpty())
        fifos << valueAfter(pass.mencoder, QStringLiteral("-o"));
    return fifos;
}

PassCommands rewritten(PassCommands pass, const QString &from, const QString &to)
{
    for (QStringList PassCommands::*command : {&PassCommands::copy, &PassCommands::reader, &PassCommands::mencoder,
                                               &PassCommands::beside, &PassCommands::after})
        for (QString &word : pass.*command)
            word.replace(from, to);
    return pass;
}

// What the pass writes last: the output.
QString outputOf(const PassCommands &pass)
{
    for (const QStringList *command : {&pass.after, &pass.beside})
        if (!command->isEmpty())
            return command->last();
    if (!pass.mencoder.isEmpty())
        return valueAfter(pass.mencoder, QStringLiteral("-o"));
    return pass.reader.isEmpty() ? QString() : pass.reader.last();
}

// Runs the line's engines together; only the last one's end decides (those before it end when
// what they feed has gone, as the companion's line has them).
bool runLine(const PassCommands &pass, const QString &logFolder, std::vector<StageFigures> *figures)
{
    std::vector<SpawnedChild> children;
    children.reserve(std::size(kLine));
    for (const LineStage &stage : kLine) {
        const QStringList &words = pass.*stage.command;
        if (words.isEmpty())
            continue;
        const QString program = stage.command == &PassCommands::copy
            ? DNBundle::pathForCompanion(QStringLiteral("HVDVDTitleCopy"))
            : words.first();
        children.emplace_back();
        const QString log = logFolder + QLatin1Char('/') + QString::fromLatin1(stage.name).replace(QLatin1Char(' '), QLatin1Char('-'))
            + QStringLiteral(".log");
        if (!children.back().start(QString::fromLatin1(stage.name), program, words, log)) {
            children.pop_back();
            break;
        }
    }
    std::vector<std::thread> waits;
    for (SpawnedChild &child : children)
        waits.emplace_back([&child] { child.wait(); });
    for (std::thread &wait : waits)
        wait.join();
    for (const SpawnedChild &child : children)
        figures->push_back(child.figures());
    if (children.empty())
        return true;
    if (!children.back().succeeded()) {
        std::fprintf(stderr, "%s failed by hand:\n%s\n", qPrintable(children.back().figures().name),
                     qPrintable(children.back().lastWords()));
        return false;
    }
    return true;
}

} // namespace

QString companionWorkFolder(const std::vector<PassCommands> &passes)
{
    const QRegularExpression folder(QStringLiteral("^(.*/hvvideocore-[0-9]+-[A-Za-z0-9]{6})(/|$)"));
    for (const PassCommands &pass : passes)
        for (const QStringList *command : {&pass.copy, &pass.reader, &pass.mencoder, &pass.beside, &pass.after})
            for (const QString &word : *command)
                if (const QRegularExpressionMatch m = folder.match(word); m.hasMatch())
                    return m.captured(1);
    return {};
}

Outcome throughHand(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &folder)
{
    Outcome outcome;
    const QString workFolder = companionWorkFolder(passes);
    // The companion's working folder is one of its own in the temporary folder: so is this.
    QTemporaryDir work;
    const QDir logs(folder);
    const RoadClock clock;
    for (const PassCommands &logged : passes) {
        PassCommands pass = rewritten(logged, driverFolder, folder);
        if (!workFolder.isEmpty())
            pass = rewritten(pass, workFolder, work.path());
        for (const QString &fifo : fifosOf(pass, work.path())) {
            if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) {
                std::fprintf(stderr, "cannot make the FIFO %s\n", qPrintable(fifo));
                return outcome;
            }
        }
        if (!runLine(pass, logs.path(), &outcome.stages))
            return outcome;
        if (!pass.after.isEmpty()) {
            SpawnedChild after;
            if (!after.start(QStringLiteral("ffmpeg after"), pass.after.first(), pass.after,
                             logs.filePath(QStringLiteral("ffmpeg-after.log"))))
                return outcome;
            after.wait();
            outcome.stages.push_back(after.figures());
            outcome.secondStep += after.figures().seconds;
            if (!after.succeeded()) {
                std::fprintf(stderr, "ffmpeg after the line failed by hand:\n%s\n", qPrintable(after.lastWords()));
                return outcome;
            }
        }
        outcome.output = outputOf(pass);
    }
    outcome.seconds = clock.wallSeconds();
    outcome.processor = clock.processorSeconds();
    return outcome;
}

StageFigures factsByHand(const PassCommands &pass, int start)
{
    StageFigures figures;
    figures.name = QStringLiteral("title facts");
    if (pass.copy.size() < 4)
        return figures;
    QTemporaryDir work;
    SpawnedChild facts;
    if (!facts.start(figures.name, DNBundle::pathForCompanion(QStringLiteral("HVDVDTitleCopy")),
                     {QStringLiteral("HVDVDTitleCopy"), QStringLiteral("facts"), pass.copy.at(2), pass.copy.at(3),
                      QString::number(start), QStringLiteral("--ifo"), work.filePath(QStringLiteral("part1.ifo"))},
                     work.filePath(QStringLiteral("facts.log"))))
        return figures;
    facts.wait();
    if (!facts.succeeded())
        std::fprintf(stderr, "the title's facts failed by hand:\n%s\n", qPrintable(facts.lastWords()));
    return facts.figures();
}
