#include "convert/engine/DNMPlayer.h"

#include "enginekit/EngineFigures.h"
#include "enginekit/OutputCheckLine.h"
#include "enginekit/OutputFolderCheck.h"
#include "enginekit/OutputProblem.h"
#include "core/platform/PlayerProcessRegistry.h"
#include "core/log/DNLogger.h"
#include "core/platform/DNBundle.h"

#include <QFile>

#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>

DNMPlayer &DNMPlayer::shareMPlayer()
{
    static DNMPlayer player;
    return player;
}

void DNMPlayer::setCallback(EngineStateCallback callback, void *context)
{
    m_run.setCallback(callback, context);
}

void DNMPlayer::setLogCallback(EngineLogCallback log)
{
    m_log = log;
}

void DNMPlayer::clearCallback()
{
    setCallback(nullptr, nullptr);
    setLogCallback(nullptr);
}

int DNMPlayer::dumpTime() const
{
    return int(float(m_dumpEndPos.load()) * m_progress.load() / 100.0f);
}

void DNMPlayer::resetForPass(int endPos)
{
    m_progress = 0;
    m_dumpbytes = 0;
    m_dumpEndPos = endPos;
    m_run.resetForPass();
}

namespace {
void skipSpace(std::string_view &text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
}

// The words of the line, blanks between them as the player puts them, or fewer.
bool takeWords(std::string_view &text, std::initializer_list<std::string_view> words)
{
    for (const std::string_view word : words) {
        skipSpace(text);
        if (text.substr(0, word.size()) != word)
            return false;
        text.remove_prefix(word.size());
    }
    return true;
}
} // namespace

int parsePlayerDumpLine(std::string_view line, int64_t &bytes, float &percent)
{
    // "dump: %lld bytes written (~%f%%)", the numbers read within what they can mean.
    std::string_view text = line;
    long long written = 0;
    if (text.substr(0, 5) != "dump:")
        return 0;
    text.remove_prefix(5);
    skipSpace(text);
    if (!engineWholeNumber(text, std::numeric_limits<int64_t>::max(), written))
        return 0;
    bytes = written;
    if (!takeWords(text, {"bytes", "written", "(~"}))
        return 1;
    skipSpace(text);
    const std::string rest(text.substr(0, 32));
    char *end = nullptr;
    const double read = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str() || !std::isfinite(read) || std::fabs(read) > 1e6)
        return 1;
    percent = float(read);
    return 2;
}

void DNMPlayer::onMPlayerOutputChanged(std::string_view chunk)
{
    m_run.feed(chunk, [this](std::string_view line) { onLine(line); });
}

void DNMPlayer::onLine(std::string_view line)
{
    int64_t bytes = m_dumpbytes.load();
    float percent = m_progress.load();
    if (parsePlayerDumpLine(line, bytes, percent) == 0)
        return;
    m_dumpbytes = bytes;
    if (percent >= 0 && percent <= 100)
        m_progress = percent;
}

namespace {
// The file the arguments dump into; empty when they name none.
QString dumpPathOf(const QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("-dumpfile"));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// The program that writes the dump the arguments ask for, as the player makes it: the title's copy
// program for the whole title, ffmpeg for a trim (a start past 0 or an end), which it cuts from
// that copy.
const char *dumpWriterOf(const QStringList &arguments)
{
    const int start = arguments.indexOf(QStringLiteral("-ss"));
    const bool late = start >= 0 && start + 1 < arguments.size() && arguments.at(start + 1).toDouble() > 0;
    return late || arguments.contains(QStringLiteral("-endpos")) ? "ffmpeg" : "HVDVDTitleCopy";
}

// The title a "dvdnav://N" input names, and the same title read by the disc's records instead
// ("dvd://N"): empty when arguments read no title through the navigation.
QStringList readByRecords(const QStringList &arguments, QString *input)
{
    QStringList again = arguments;
    for (QString &word : again) {
        if (word.startsWith(QLatin1String("dvdnav://"))) {
            word = QLatin1String("dvd://") + word.mid(9);
            *input = word;
            return again;
        }
    }
    return {};
}
} // namespace

DNMPlayer::RunEnd DNMPlayer::runOnce(const QString &player, const QStringList &arguments)
{
    RunEnd end;
    if (!m_run.start(player, "HVPlayer", arguments)) {
        end.errorText = m_run.errorText();
        return end;
    }
    end.started = true;
    // The player is ended at the program's termination like any player it started.
    const PlayerProcessRegistration playerRegistration(m_run.pid());
    end.ending = m_run.wait([this](std::string_view line) { onLine(line); });
    end.errorText = m_run.errorText();
    end.dump = dumpPathOf(arguments);
    end.titleStream = end.ending.status == 0 && isMPEGProgramStreamFile(end.dump);
    return end;
}

int DNMPlayer::startMplayer(const QStringList &arguments, int endPos)
{
    resetForPass(endPos);
    const QString player = DNBundle::pathForCompanion(QStringLiteral("HVPlayer"));
    DNRoughLog(QStringLiteral("player dump: %@ %@"), player, arguments.join(QLatin1Char(' ')));

    // A folder that takes no file is told as such before the player runs: the player would read
    // the disc first (a trim, for seconds), then say only that it cannot open its dump file.
    const QString dump = dumpPathOf(arguments);
    if (const std::string problem = outputFolderProblem(QFile::encodeName(dump).toStdString());
        !dump.isEmpty() && !problem.empty()) {
        DNRoughLog(QStringLiteral("player dump cannot start: %s"), problem.c_str());
        ChildToolRun::tell(m_log.load(), QByteArray::fromStdString(problem));
        return -1;
    }

    RunEnd end = runOnce(player, arguments);
    // A title the player copies itself (its times plain seconds) is read by the disc's records
    // whatever the input's words; one it leaves to mplayer (a time mplayer reads its own way)
    // follows dvdnav://'s navigation from the disc's first play through the title sets before the
    // title, and damage in one of them leaves it without the title (it writes nothing and exits 0)
    // even when the title's own title set is sound. dvd:// reads the title by the disc's records,
    // from its own cells to its last, as the other engines read it. A player that failed or was
    // ended is not run again.
    QString byRecords;
    const QStringList again = readByRecords(arguments, &byRecords);
    if (end.started && !end.ending.stopped && !m_run.stopRequested() && end.ending.status == 0 && !end.titleStream
        && !again.isEmpty()) {
        DNRoughLog(QStringLiteral("player dump: the disc's navigation gave no stream of the title (%@); reading "
                                  "the disc's records instead (%@)"),
                   arguments.filter(QStringLiteral("dvdnav://")).join(QLatin1Char(' ')), byRecords);
        m_progress = 0;
        m_dumpbytes = 0;
        end = runOnce(player, again);
    }

    if (!end.started) {
        DNRoughLog(QStringLiteral("player dump cannot start: %s"), end.errorText.c_str());
        ChildToolRun::tell(m_log.load(), QByteArray::fromStdString(end.errorText));
        return -1;
    }
    const ChildToolRun::Ending &ending = end.ending;
    if (ending.stopped) {
        DNRoughLog(QStringLiteral("player dump stopped"));
        return ending.status != 0 ? ending.status : 1;
    }
    if (ending.status != 0) {
        for (const QByteArray &line : ending.errors.split('\n'))
            if (!line.trimmed().isEmpty())
                ChildToolRun::tell(m_log.load(), line);
        if (!end.errorText.empty())
            ChildToolRun::tell(m_log.load(), QByteArray::fromStdString(end.errorText));
        // The player's own end: the copy program or ffmpeg that failed under it has said so in
        // its name among the lines above.
        ChildToolRun::tellSignalEnd(m_log.load(), "HVPlayer", ending);
        DNRoughLog(QStringLiteral("player dump failed with status %d"), ending.status);
        return ending.status;
    }
    if (!end.titleStream) {
        DNRoughLog(QStringLiteral("player dump reported success but %@ is no title stream"), end.dump);
        // Told as an output check's finding, which the program gives as the pass's reason, in the
        // name of the program that was to write the dump.
        const std::string path = QFile::encodeName(end.dump).toStdString();
        const OutputProblem missing = outputFileProblem(path);
        ChildToolRun::tell(m_log.load(),
                           QByteArray::fromStdString(outputCheckLine(
                               dumpWriterOf(arguments), outputProblemSentence(missing.found() ? missing
                                                                                : OutputProblem{OutputProblemKind::NotMedia, path, {},
                                                                                                "no MPEG program stream"}))));
        return 1;
    }
    m_progress = 100;
    return 0;
}

void DNMPlayer::stopMPlayerDump()
{
    // The player ends its title copy on SIGTERM and leaves no part of the dump (mplayer, in the
    // player's place, closes its dump file); SIGINT and SIGKILL follow if it lingers.
    m_run.requestStop({"", SIGTERM, 800});
}

bool isMPEGProgramStreamFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() < 2048)
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("\x00\x00\x01\xba", 4);
}

void MPlayerDump_SetCallback(EngineStateCallback callback, void *context)
{
    DNMPlayer::shareMPlayer().setCallback(callback, context);
}

void MPlayerDump_SetLogCallback(EngineLogCallback log)
{
    DNMPlayer::shareMPlayer().setLogCallback(log);
}

void MPlayerDump_ClearCallback()
{
    DNMPlayer::shareMPlayer().clearCallback();
}

int MPlayerDump_Start(int argc, char *argv[], int endPos)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i] ? argv[i] : "");
    return DNMPlayer::shareMPlayer().startMplayer(arguments, endPos);
}

int MPlayerDump_Progress()
{
    return int(DNMPlayer::shareMPlayer().progress());
}

int MPlayerDump_Time()
{
    return DNMPlayer::shareMPlayer().dumpTime();
}

void MPlayerDump_Stop()
{
    DNMPlayer::shareMPlayer().stopMPlayerDump();
}
