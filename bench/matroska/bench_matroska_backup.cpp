// What the Matroska backup costs beside HandBrakeCLI run by hand on the disc with the same words:
// the 60 s PAL title of tests/fixtures/make-long-title.sh (AC-3 and MPEG audio, a subtitle)
// through the developer aid's convert command (the driver, the Matroska companion: the title's
// facts, its copy, HandBrakeCLI reading the copy for its pictures and subtitles, ffmpeg adding the
// copy's sound, the chapters and the languages) and through HandBrakeCLI alone, given the words the
// companion translates the builder's vector into, in alternating rounds. Prints each run's wall and
// processor seconds with the machine's load average, and the two roads' ratio round by round.
//
//   talvane-bench-matroska [MEDIA_DIR] [RUNS]
//   MEDIA_DIR  where the title is authored (default <build>/bench-media)
//   RUNS       rounds, each running both roads (default 5)

#include "common/RunMeasure.h"

#include "libdvd2mkv/HandBrakeArguments.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const QString kDevtool = QStringLiteral(TALVANE_BUILD_DIR "/bin/talvane-devtool");
const QString kProfile = QStringLiteral("DVDBackupMKV.plist");

// HandBrakeCLI's words for the builder's vector of the title (the developer aid prints it), as the
// companion translates them, writing into folder; empty when the vector cannot be had.
QStringList handBrakeWords(const QString &source, const QString &folder)
{
    // The developer aid loads the disc and logs it: in a home of its own, not the developer's.
    QTemporaryDir home;
    QProcess argv;
    argv.setProcessEnvironment(benchEnvironment(home.path()));
    argv.setWorkingDirectory(folder);
    argv.start(kDevtool, {QStringLiteral("argv"), source, QStringLiteral("0"), kProfile});
    if (!argv.waitForFinished(-1) || argv.exitCode() != 0) {
        std::fprintf(stderr, "the builder's vector cannot be had:\n%s\n", argv.readAllStandardError().constData());
        return {};
    }
    std::vector<std::string> vector;
    for (const QByteArray &line : argv.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            vector.push_back(line.toStdString());
    QStringList words;
    for (const std::string &word : translateHandBrakeArguments(vector, 0).arguments)
        words << QString::fromStdString(word);
    const qsizetype output = words.indexOf(QStringLiteral("-o"));
    if (output < 0 || output + 1 >= words.size())
        return {};
    words[output + 1] = folder + QStringLiteral("/by-hand.mkv");
    return words;
}

void printRun(const char *road, int round, const RunFigures &figures)
{
    std::printf("%-12s %5d %9.2f %9.2f %6.2f %6.2f\n", road, round, figures.wallSeconds, figures.cpuSeconds,
                figures.loadBefore, figures.loadAfter);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mediaDir = arguments.value(0, QStringLiteral(TALVANE_BUILD_DIR "/bench-media"));
    const int runs = std::max(1, arguments.value(1, QStringLiteral("5")).toInt());
    const RunFigures authored = measureRun(
        QStringLiteral("bash"), {QStringLiteral(TALVANE_SOURCE_DIR "/tests/fixtures/make-long-title.sh"), mediaDir},
        QProcessEnvironment::systemEnvironment());
    if (!authored.ok) {
        std::fprintf(stderr, "authoring failed:\n%s\n", authored.errors.right(2000).constData());
        return 1;
    }
    const QString source = mediaDir + QStringLiteral("/dvd/long");
    QTemporaryDir handFolder;
    const QStringList words = handBrakeWords(source, handFolder.path());
    if (words.isEmpty())
        return 1;
    std::printf("source %s, title 1, %d rounds\nby hand: HandBrakeCLI %s\n", qPrintable(source), runs,
                qPrintable(words.join(QLatin1Char(' '))));
    std::printf("%-12s %5s %9s %9s %6s %6s\n", "road", "round", "wall s", "cpu s", "load<", "load>");
    std::vector<RunFigures> backups, byHand;
    for (int round = 1; round <= runs; ++round) {
        QTemporaryDir home, out;
        const RunFigures backup =
            measureRun(kDevtool, {QStringLiteral("convert"), source, QStringLiteral("0"), kProfile, out.path()},
                       benchEnvironment(home.path()));
        if (!backup.ok) {
            std::fprintf(stderr, "the backup failed:\n%s\n", backup.errors.right(1500).constData());
            return 1;
        }
        printRun("backup", round, backup);
        backups.push_back(backup);
        QTemporaryDir handHome;
        const RunFigures hand = measureRun(QStringLiteral("HandBrakeCLI"), words, benchEnvironment(handHome.path()));
        if (!hand.ok) {
            std::fprintf(stderr, "HandBrakeCLI failed:\n%s\n", hand.errors.right(1500).constData());
            return 1;
        }
        printRun("HandBrakeCLI", round, hand);
        byHand.push_back(hand);
    }
    printPairedSummary("backup", backups, "by hand", byHand);
    return 0;
}
