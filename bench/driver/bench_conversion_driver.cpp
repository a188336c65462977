// Converts a 60 s title (the long fixture's PAL one, or with "ntsc" the NTSC one) by two roads, whole and its first 45 s (a trim), each
// five ways in alternating rounds: through the conversion driver (Talvane); through the engine
// commands the MEncoder companion logged for the driver's run, run by hand (the title's copy by
// HVDVDTitleCopy, ffmpeg reading it, mencoder, ffmpeg beside or after it); through HandBrakeCLI
// given the same x264 options, frame size and audio bitrate; by hand with mencoder reading the
// disc itself; and by hand with mencoder reading the pictures the line's ffmpeg decodes, made into
// a plain file before the rounds. Prints each run's wall and processor seconds with the machine's
// load average, the medians, what the driver costs beyond its engines (its time less the hand
// run's, round by round), where that goes, what each engine of the hand run costs, and each road's
// SSIM against the source title.
//
// usage: talvane-bench-driver [MEDIA_DIR] [PROFILE] [RUNS] [TITLE]
//   MEDIA_DIR  where the titles are authored (default <build>/bench-media)
//   PROFILE    a shipped DVD profile file name (default iPod5_H264.plist, H.264 + AAC in MP4)
//   RUNS       rounds (default 5)
//   TITLE      pal (default: tests/fixtures/make-long-title.sh) or ntsc (bench/matroska/make-ntsc-title.sh)

#include "driver/AlignedSsim.h"
#include "driver/ChildRun.h"
#include "driver/DriverRoad.h"
#include "driver/HandBrakeRoad.h"
#include "driver/HandRoad.h"
#include "driver/Report.h"

#include "common/ProcessorTime.h"
#include "core/platform/DNBundle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

const RoadSpec kRoads[] = {
    {"whole", 0},
    {"trim 0-45 s", 45},
};

// What a road needs before its rounds, from one driver run that is not counted (it also warms the
// caches for every way alike): the companion's commands and the output's frame size.
struct RoadSetup
{
    std::vector<PassCommands> passes;
    QString driverFolder;
    QSize size;
    std::unique_ptr<QTemporaryDir> decoded;   // the decoded pictures' files
};

bool setUp(const QString &source, const QString &profilePath, const RoadSpec &road, RoadSetup *setup)
{
    QTemporaryDir folder;
    const Outcome first = throughDriver(source, profilePath, road, folder.path(), &setup->passes);
    setup->driverFolder = folder.path();
    setup->size = first.seconds < 0 ? QSize() : videoSize(first.output);
    if (setup->size.isEmpty() || setup->passes.empty() || setup->passes.front().vector.isEmpty()) {
        std::printf("%s: the driver's first run failed\n", road.name);
        return false;
    }
    setup->decoded = std::make_unique<QTemporaryDir>();
    if (!decodeForMencoder(setup->passes, setup->driverFolder, setup->decoded->path())) {
        std::printf("%s: the pictures could not be decoded beforehand\n", road.name);
        return false;
    }
    std::printf("\n%s: vector %s\n", road.name, qPrintable(setup->passes.front().vector.join(QLatin1Char(' '))));
    for (const PassCommands &pass : setup->passes)
        for (const QStringList *command : {&pass.copy, &pass.reader, &pass.mencoder, &pass.beside, &pass.after})
            if (!command->isEmpty())
                std::printf("  by hand: %s\n", qPrintable(command->join(QLatin1Char(' '))));
    return true;
}

// The benchmark's title: the PAL one of the tests' long fixture, or an NTSC one (29.97 pictures a
// second, whose picture pipe and frame rate differ) authored the same way.
struct BenchTitle
{
    const char *word;
    const char *script;
    const char *folder;
    const char *description;
};

const BenchTitle kTitles[] = {
    {"pal", TALVANE_SOURCE_DIR "/tests/fixtures/make-long-title.sh", "/dvd/long", "60 s PAL title"},
    {"ntsc", TALVANE_SOURCE_DIR "/bench/matroska/make-ntsc-title.sh", "/dvd/ntsc-long", "60 s NTSC title"},
};

const BenchTitle *benchTitleOf(const QString &word)
{
    for (const BenchTitle &title : kTitles)
        if (word == QLatin1String(title.word))
            return &title;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // The driver reads and stores the settings: a home of the benchmark's own keeps the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mediaDir = arguments.value(0, QStringLiteral(TALVANE_BUILD_DIR "/bench-media"));
    const QString profileFile = arguments.value(1, QStringLiteral("iPod5_H264.plist"));
    const int runs = std::max(1, arguments.value(2, QStringLiteral("5")).toInt());
    const BenchTitle *benchTitle = benchTitleOf(arguments.value(3, QStringLiteral("pal")));
    if (!benchTitle) {
        std::fprintf(stderr, "no title %s: pal or ntsc\n", qPrintable(arguments.value(3)));
        return 1;
    }
    const QString profilePath = QFileInfo(profileFile).isFile()
                                    ? profileFile
                                    : DNBundle::pathForResource(QStringLiteral("profiles/DVD/") + profileFile);
    if (!QFileInfo(profilePath).isFile()) {
        std::fprintf(stderr, "no profile %s\n", qPrintable(profileFile));
        return 1;
    }
    if (!runToEnd(QStringLiteral("bash"), {QString::fromUtf8(benchTitle->script), mediaDir}))
        return 1;
    const QString source = mediaDir + QString::fromUtf8(benchTitle->folder);
    const QString sourceVob = source + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    std::printf("profile %s, source %s: its %s whole and its first 45 s, %d rounds\n", qPrintable(profileFile),
                qPrintable(source), benchTitle->description, runs);

    constexpr size_t kRoadCount = std::size(kRoads);
    RoadSetup setups[kRoadCount];
    for (size_t r = 0; r < kRoadCount; ++r)
        if (!setUp(source, profilePath, kRoads[r], &setups[r]))
            return 1;
    for (size_t r = 0; r < kRoadCount; ++r) {
        const QStringList words = handBrakeArguments(source, setups[r].passes.front().vector, kRoads[r].trimSeconds,
                                                     setups[r].size, QStringLiteral("OUTPUT"));
        std::printf("%s: HandBrakeCLI %s\n", kRoads[r].name, qPrintable(words.join(QLatin1Char(' '))));
    }

    RoadFigures figures[kRoadCount];
    printRunHeader();
    for (int round = 0; round < runs; ++round) {
        for (size_t r = 0; r < kRoadCount; ++r) {
            const RoadSpec &road = kRoads[r];
            // Each round begins with another way, so that none always runs on a cold or warm cache.
            for (int i = 0; i < kWayCount; ++i) {
                const Way way = Way((round + i) % kWayCount);
                QTemporaryDir folder;
                Outcome outcome;
                if (way == Way::Driver)
                    outcome = throughDriver(source, profilePath, road, folder.path());
                else if (way == Way::Hand)
                    outcome = throughHand(setups[r].passes, setups[r].driverFolder, folder.path());
                else if (way == Way::Disc)
                    outcome = throughDisc(setups[r].passes, setups[r].driverFolder, folder.path());
                else if (way == Way::Decoded)
                    outcome = throughDecoded(setups[r].passes, setups[r].driverFolder, setups[r].decoded->path(),
                                             folder.path());
                else
                    outcome = throughHandBrake(source, setups[r].passes.front().vector, road.trimSeconds,
                                               setups[r].size, folder.path());
                if (outcome.seconds < 0) {
                    std::printf("%-12s %-14s %4d %9s\n", road.name, wayName(way), round + 1, "failed");
                    return 1;
                }
                outcome.load = loadAverage();
                printRun(road.name, way, round + 1, outcome);
                if (figures[r].ssim[int(way)].ssim < 0)
                    figures[r].ssim[int(way)] = alignedSsim(outcome.output, sourceVob);
                figures[r].outcomes[int(way)].push_back(outcome);
            }
            // What the companion reads before it plans the pass, alone.
            StageFigures facts = factsByHand(setups[r].passes.front(), 0);
            figures[r].facts.push_back(facts);
            std::printf("%-12s %-14s %4d %9.3f %11.3f %9.2f\n", road.name, "title facts", round + 1, facts.seconds,
                        facts.processor, loadAverage());
            std::fflush(stdout);
        }
    }
    for (size_t r = 0; r < kRoadCount; ++r)
        printRoadSummary(kRoads[r].name, figures[r]);
    return 0;
}
