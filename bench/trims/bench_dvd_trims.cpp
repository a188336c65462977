// What a DVD trim costs by where it starts: a minute of a 10-minute PAL title
// (tests/fixtures/make-long-beeps-title.sh, a white picture and a beep at every whole second),
// taken from the start (0-60 s) and from near the end (540-600 s), through the developer aid's
// convert command (the driver, the MEncoder companion, the engines) on a mencoder road and on the
// main title backup. A trim starts by copying the title's data from just before its start and
// cutting there, so a late start should cost little more than an early one.
//
//   talvane-bench-trims [MEDIA_DIR] [RUNS]
//   MEDIA_DIR  where the title is authored (default <build>/bench-media)
//   RUNS       rounds, each running every road and start once (default 3)

#include "common/Median.h"
#include "common/RunMeasure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int kTrimSeconds = 60;
constexpr int kLateStart = 540;

struct Road
{
    const char *name;
    const char *profile;
};

const Road kRoads[] = {
    {"avi", "PCGen_AVI_MP3_Audio.plist"},   // mencoder alone, encoding
    {"backup", "DVDMainBackup.plist"},      // the copying road
};

bool author(const QString &mediaDir)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"),
                  {QStringLiteral(TALVANE_SOURCE_DIR "/tests/fixtures/make-long-beeps-title.sh"), mediaDir});
    const bool ok = process.waitForStarted() && process.waitForFinished(-1)
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        std::fprintf(stderr, "authoring failed:\n%s\n", process.readAll().right(2000).constData());
    return ok;
}

// The output's length by its container, -1 when it cannot be read.
double lengthOf(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                            QStringLiteral("format=duration"), QStringLiteral("-of"),
                                            QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(-1) || probe.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = probe.readAll().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mediaDir = arguments.value(0, QStringLiteral(TALVANE_BUILD_DIR "/bench-media"));
    const int runs = std::max(1, arguments.value(1, QStringLiteral("3")).toInt());
    if (!author(mediaDir))
        return 1;
    const QString source = mediaDir + QStringLiteral("/dvd/long-beeps.iso");
    const QString devtool = QStringLiteral(TALVANE_BUILD_DIR "/bin/talvane-devtool");
    std::printf("source %s: 60 s trims of its 600 s PAL title, %d rounds\n", qPrintable(source), runs);
    std::printf("%-7s %5s %5s %9s %9s %6s %6s %8s\n", "road", "start", "round", "wall s", "cpu s", "load<", "load>",
                "length");

    std::map<std::pair<int, int>, std::vector<double>> walls;   // (road, start) -> wall seconds
    for (int round = 1; round <= runs; ++round) {
        for (int r = 0; r < int(std::size(kRoads)); ++r) {
            for (int start : {0, kLateStart}) {
                QTemporaryDir home, out;
                const RunFigures figures = measureRun(
                    devtool,
                    {QStringLiteral("convert"), source, QStringLiteral("0"), QString::fromLatin1(kRoads[r].profile),
                     out.path(), QStringLiteral("--trim"), QString::number(start), QString::number(start + kTrimSeconds)},
                    benchEnvironment(home.path()));
                const QStringList written = QDir(out.path()).entryList(QDir::Files);
                const double length = written.isEmpty() ? -1 : lengthOf(out.filePath(written.first()));
                if (!figures.ok) {
                    std::fprintf(stderr, "%s from %d s failed:\n%s\n", kRoads[r].name, start,
                                 figures.output.right(1500).constData());
                    return 1;
                }
                walls[{r, start}].push_back(figures.wallSeconds);
                std::printf("%-7s %5d %5d %9.2f %9.2f %6.2f %6.2f %8.2f\n", kRoads[r].name, start, round,
                            figures.wallSeconds, figures.cpuSeconds, figures.loadBefore, figures.loadAfter, length);
                std::fflush(stdout);
            }
        }
    }
    std::printf("medians (wall s): road, from 0 s, from %d s, difference\n", kLateStart);
    for (int r = 0; r < int(std::size(kRoads)); ++r) {
        const double early = median(walls[{r, 0}]), late = median(walls[{r, kLateStart}]);
        std::printf("%-7s %9.2f %9.2f %9.2f\n", kRoads[r].name, early, late, late - early);
    }
    return 0;
}
