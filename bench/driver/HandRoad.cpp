#include "driver/HandRoad.h"

#include "driver/ChildRun.h"
#include "driver/Words.h"

#include "common/RoadClock.h"
#include "core/platform/DNBundle.h"
#include "enginekit/FifoRelease.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The line's FIFOs, each widened as the companion's line widens those it holds (widenFifo) and held
// open until the first of the two engines that name it ends: its room lasts only while a side is
// open, and the engines open theirs only once they have started. Let go then, it lets its reader
// read the end of the stream, or its writer fail writing to a reader that went.
class FifoHolds
{
public:
    explicit FifoHolds(const QStringList &fifos)
    {
        for (const QString &fifo : fifos) {
            const int fd = openFifoSide(QFile::encodeName(fifo).toStdString(), O_RDWR);
            widenFifo(fd);
            m_held.push_back({fifo, fd});
        }
    }
    ~FifoHolds()
    {
        for (const Held &held : m_held)
            if (held.fd >= 0)
                ::close(held.fd);
    }
    // Those the engine with these words reads or writes.
    void letGo(const QStringList &words)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (Held &held : m_held) {
            if (held.fd >= 0 && words.contains(held.path)) {
                ::close(held.fd);
                held.fd = -1;
            }
        }
    }

private:
    struct Held
    {
        QString path;
        int fd;
    };
    std::mutex m_lock;
    std::vector<Held> m_held;
};

// Runs the line's engines together; only the last one's end decides (those before it end when
// what they feed has gone, as the companion's line has them).
bool runLine(const PassCommands &pass, const QStringList &fifos, const QString &logFolder,
             std::vector<StageFigures> *figures)
{
    FifoHolds holds(fifos);
    std::vector<SpawnedChild> children;
    std::vector<const QStringList *> childWords;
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
        childWords.push_back(&words);
    }
    std::vector<std::thread> waits;
    for (std::size_t i = 0; i < children.size(); ++i)
        waits.emplace_back([&, i] {
            children[i].wait();
            holds.letGo(*childWords[i]);
        });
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

// The DVD stream id mplayer takes for ffmpeg's id of a title's sound (its MPEG audio counts from 0).
int mplayerSoundId(int ffmpegId)
{
    constexpr int kFirstMpegAudio = 0x1c0;
    return ffmpegId >= kFirstMpegAudio ? ffmpegId - kFirstMpegAudio : ffmpegId;
}

// The pass with mencoder reading the title from the disc (throughDisc).
PassCommands discReadingPass(PassCommands pass)
{
    // HVDVDTitleCopy copy DEVICE TITLE FROM UNTIL OUTPUT ...
    if (pass.copy.size() < 7 || pass.reader.isEmpty() || pass.mencoder.isEmpty())
        return pass;
    const QString stream = pass.reader.last();
    QString url;
    for (const QString &word : pass.vector)
        if (word.startsWith(QLatin1String("dvd")) && word.contains(QLatin1String("://")))
            url = word;
    if (url.isEmpty())
        url = QStringLiteral("dvd://") + pass.copy.at(3);
    QStringList words;
    for (qsizetype i = 0; i < pass.mencoder.size(); ++i) {
        const QString &word = pass.mencoder.at(i);
        if (word == stream)
            words << url << QStringLiteral("-dvd-device") << pass.copy.at(2);
        else if (word == QLatin1String("-demuxer"))
            ++i;
        else if (word != QLatin1String("-noskip"))
            words << word;
    }
    const double from = pass.copy.at(4).toDouble(), until = pass.copy.at(5).toDouble();
    if (from > 0)
        words << QStringLiteral("-ss") << QString::number(from, 'f', 3);
    if (until > from)
        words << QStringLiteral("-endpos") << QString::number(until - from, 'f', 3);
    // The sound the reader maps ("0:i:0x80?"); sub-pictures are 0x20 to 0x3f.
    const QRegularExpression mapped(QStringLiteral("^0:i:0x([0-9a-f]+)\\?$"));
    for (const QString &word : pass.reader) {
        const QRegularExpressionMatch m = mapped.match(word);
        const int id = m.hasMatch() ? m.captured(1).toInt(nullptr, 16) : -1;
        if (id >= 0x80) {
            words << QStringLiteral("-aid") << QString::number(mplayerSoundId(id));
            break;
        }
    }
    // What the companion gave mencoder's own MPEG-2 decoder then.
    words << QStringLiteral("-lavdopts") << QStringLiteral("threads=4");
    pass.mencoder = words;
    pass.copy.clear();
    pass.reader.clear();
    return pass;
}

// The file of pass `index`'s decoded pictures in `folder` (decodeForMencoder).
QString decodedFile(const QString &folder, std::size_t index)
{
    return QStringLiteral("%1/pass-%2.nut").arg(folder).arg(index + 1);
}

// The pass's copy and reader alone, the reader writing into `file` rather than a FIFO.
PassCommands decodingPass(PassCommands pass, const QString &file)
{
    if (pass.reader.isEmpty() || pass.mencoder.isEmpty())
        return {};
    pass.reader.last() = file;
    pass.mencoder.clear();
    pass.beside.clear();
    pass.after.clear();
    return pass;
}

// The pass with mencoder reading `file` where it read the reader's FIFO.
PassCommands decodedReadingPass(PassCommands pass, const QString &file)
{
    if (pass.reader.isEmpty())
        return pass;
    pass.mencoder.replaceInStrings(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(pass.reader.last())
                                                      + QStringLiteral("$")),
                                   file);
    pass.copy.clear();
    pass.reader.clear();
    return pass;
}

} // namespace

bool decodeForMencoder(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &folder)
{
    std::vector<PassCommands> decoding;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        decoding.push_back(decodingPass(passes[i], decodedFile(folder, i)));
        if (decoding.back().reader.isEmpty()) {
            std::fprintf(stderr, "pass %zu hands mencoder no decoded pictures\n", i + 1);
            return false;
        }
    }
    QTemporaryDir logs;
    return throughHand(decoding, driverFolder, logs.path()).seconds >= 0;
}

Outcome throughDecoded(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &decoded,
                       const QString &folder)
{
    std::vector<PassCommands> reading;
    for (std::size_t i = 0; i < passes.size(); ++i)
        reading.push_back(decodedReadingPass(passes[i], decodedFile(decoded, i)));
    return throughHand(reading, driverFolder, folder);
}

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

Outcome throughDisc(const std::vector<PassCommands> &passes, const QString &driverFolder, const QString &folder)
{
    std::vector<PassCommands> reading;
    for (const PassCommands &pass : passes)
        reading.push_back(discReadingPass(pass));
    return throughHand(reading, driverFolder, folder);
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
        const QStringList fifos = fifosOf(pass, work.path());
        for (const QString &fifo : fifos) {
            if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) {
                std::fprintf(stderr, "cannot make the FIFO %s\n", qPrintable(fifo));
                return outcome;
            }
        }
        if (!runLine(pass, fifos, logs.path(), &outcome.stages))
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
