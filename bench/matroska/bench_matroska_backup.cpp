// What the Matroska backup costs beside HandBrakeCLI run by hand on the disc with the same words:
// the 60 s PAL title of tests/fixtures/make-long-title.sh (AC-3 and MPEG audio, a subtitle)
// through the developer aid's convert command (the driver, the Matroska companion: HandBrakeCLI
// reading the disc for its pictures and subtitles while the title's facts and copy are read beside
// it, ffmpeg adding the copy's sound, the chapters and the languages) and through HandBrakeCLI
// alone, given the words the companion translates the builder's vector into, in alternating
// rounds. Prints each run's wall and processor seconds with the machine's load average, the
// conversion's own wall time (from the press of Convert, without the program's start and the
// disc's load), and the ratios round by round. HandBrakeCLI by hand makes AAC of the MPEG track,
// which the backup keeps as it is.
//
// With TITLE "ntsc" the title is instead the 60 s NTSC title of bench/matroska/make-ntsc-title.sh,
// whose two sound tracks are AC-3: straight by its records, its backup is HandBrakeCLI's file of
// the disc as it stands, with nothing added by ffmpeg.
//
//   talvane-bench-matroska [MEDIA_DIR] [RUNS] [TITLE]
//   MEDIA_DIR  where the title is authored (default <build>/bench-media)
//   RUNS       rounds, each running both roads (default 5)
//   TITLE      pal (default) or ntsc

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

// The backup's run from the press of Convert on, as the developer aid tells it ("conversion took
// 3.12 s"): the program's own start and the disc's load, which a user of the window waits for
// once, are left out. Its processor time is the whole run's, which cannot be parted.
RunFigures conversionOf(const RunFigures &run)
{
    RunFigures conversion = run;
    const QByteArray mark("conversion took ");
    const qsizetype at = run.errors.lastIndexOf(mark);
    conversion.wallSeconds = at < 0 ? -1 : run.errors.mid(at + mark.size()).split(' ').value(0).toDouble();
    return conversion;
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
    const bool ntsc = arguments.value(2) == QLatin1String("ntsc");
    const RunFigures authored = measureRun(
        QStringLiteral("bash"),
        {ntsc ? QStringLiteral(TALVANE_SOURCE_DIR "/bench/matroska/make-ntsc-title.sh")
              : QStringLiteral(TALVANE_SOURCE_DIR "/tests/fixtures/make-long-title.sh"),
         mediaDir},
        QProcessEnvironment::systemEnvironment());
    if (!authored.ok) {
        std::fprintf(stderr, "authoring failed:\n%s\n", authored.errors.right(2000).constData());
        return 1;
    }
    const QString source = mediaDir + (ntsc ? QStringLiteral("/dvd/ntsc-long") : QStringLiteral("/dvd/long"));
    QTemporaryDir handFolder;
    const QStringList words = handBrakeWords(source, handFolder.path());
    if (words.isEmpty())
        return 1;
    std::printf("source %s, title 1, %d rounds\nby hand: HandBrakeCLI %s\n", qPrintable(source), runs,
                qPrintable(words.join(QLatin1Char(' '))));
    std::printf("%-12s %5s %9s %9s %6s %6s\n", "road", "round", "wall s", "cpu s", "load<", "load>");
    std::vector<RunFigures> backups, conversions, byHand;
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
        conversions.push_back(conversionOf(backup));
        printRun("conversion", round, conversions.back());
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
    printPairedSummary("conversion", conversions, "by hand", byHand);
    return 0;
}
