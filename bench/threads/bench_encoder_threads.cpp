// What an encoder's thread count costs: the first SECONDS of the long fixture's PAL title, decoded
// once into a raw NUT file, encoded by mencoder with each encoder the DVD builders thread (Xvid as
// the AVI profiles have it, lavc's MPEG-4 and MPEG-2, x264) at the count the builders write (one
// thread a processor; x264's threads=auto) and at smaller ones, on the machine as it is and beside
// four busy processes per processor (started by this program, ended by it by their ids). Rounds
// alternate: each begins with another count, so that every count meets the same load. Prints each
// run's wall and processor seconds (the encoder's alone) with the load average, then per encoder
// and load the medians, each count's wall and processor seconds over the builder's count's within
// a round (the median of those ratios), its pictures and its SSIM against the raw pictures.
//
//   talvane-bench-threads [MEDIA_DIR] [SECONDS] [RUNS] [LOADS] [ENCODERS]
//   MEDIA_DIR  where tests/fixtures/make-long-title.sh writes (default <build>/bench-media)
//   SECONDS    of the title encoded (default 20)
//   RUNS       rounds (default 3)
//   LOADS      "idle", "busy" or "idle,busy" (default)
//   ENCODERS   only the encoders whose name holds this text, e.g. "lavc" (default: all)

#include "common/Median.h"
#include "common/RunMeasure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <map>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The encoders' words as the DVD builders write them (%1: the thread count), reading the raw
// pictures, without sound.
struct Encoder
{
    const char *name;
    const char *words;
    const char *builderCount;   // empty: one thread a processor
};

const Encoder kEncoders[] = {
    {"xvid avi", "-ovc xvid -xvidencopts bitrate=3000:autoaspect:threads=%1 -vf scale=-2:720 -of avi -ffourcc XVID", ""},
    {"lavc mpeg4",
     "-ovc lavc -lavcopts vcodec=mpeg4:level=30:vmax_b_frames=0:autoaspect:vbitrate=1200:threads=%1 -vf scale=480:-2 "
     "-of lavf -lavfopts format=mp4",
     ""},
    {"lavc mpeg2",
     "-ovc lavc -lavcopts vcodec=mpeg2video:vrc_buf_size=1835:vrc_maxrate=5800:vbitrate=5000:keyint=15:vstrict=0:"
     "autoaspect:vmax_b_frames=2:vb_strategy=1:threads=%1 -of mpeg -mpegopts format=dvd:tsaf",
     ""},
    {"x264",
     "-ovc x264 -x264encopts crf=22:sar=1/1:threads=%1:bitrate=1800:level_idc=30:bframes=0:no8x8dct:frameref=6:"
     "global_header:partitions=all:keyint=60:nocabac:me=umh:subq=9:weightp=0:profile=baseline:level=30 "
     "-vf scale=1136:-2 -of lavf -lavfopts format=mp4",
     "auto"},
};

const char *const kExtension[] = {"avi", "mp4", "mpg", "mp4"};

// Processes that keep a processor busy each, until this ends them.
class BusyProcesses
{
public:
    explicit BusyProcesses(int count)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                volatile unsigned long spins = 0;
                for (;;)
                    spins = spins + 1;
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    ~BusyProcesses()
    {
        for (const pid_t pid : m_pids)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : m_pids)
            ::waitpid(pid, nullptr, 0);
    }

private:
    std::vector<pid_t> m_pids;
};

long long pictureCount(const QString &file)
{
    const RunFigures probe = measureRun(
        QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"), QStringLiteral("-select_streams"),
         QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_packets"),
         QStringLiteral("-of"), QStringLiteral("csv=p=0"), file},
        QProcessEnvironment::systemEnvironment());
    // A program stream's count comes with a comma after it.
    return probe.ok ? QString::fromLatin1(probe.output).trimmed().section(QLatin1Char(','), 0, 0).toLongLong() : -1;
}

// The output's pictures against the raw ones, scaled back to their size.
double ssimAgainst(const QString &output, const QString &raw)
{
    const RunFigures run = measureRun(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("info"), QStringLiteral("-i"), output,
         QStringLiteral("-i"), raw, QStringLiteral("-lavfi"),
         QStringLiteral("[0:v]scale=720:576,setsar=1[a];[1:v]setsar=1[b];[a][b]ssim"), QStringLiteral("-f"),
         QStringLiteral("null"), QStringLiteral("-")},
        QProcessEnvironment::systemEnvironment());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("All:([0-9.]+)")).match(QString::fromLatin1(run.errors));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

struct Runs
{
    std::vector<RunFigures> runs;
    long long pictures = -1;
    double ssim = -1;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mediaDir = arguments.value(0, QStringLiteral(TALVANE_BUILD_DIR "/bench-media"));
    const int seconds = std::max(1, arguments.value(1, QStringLiteral("20")).toInt());
    const int runs = std::max(1, arguments.value(2, QStringLiteral("3")).toInt());
    const QStringList loads = arguments.value(3, QStringLiteral("idle,busy")).split(QLatin1Char(','));
    const QString encoders = arguments.value(4);
    const int processors = QThread::idealThreadCount();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!measureRun(QStringLiteral("bash"), {QStringLiteral(TALVANE_SOURCE_DIR "/tests/fixtures/make-long-title.sh"), mediaDir},
                    environment)
             .ok)
        return 1;
    QTemporaryDir work;
    const QString raw = work.filePath(QStringLiteral("pictures.nut"));
    if (!measureRun(QStringLiteral("ffmpeg"),
                    {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                     mediaDir + QStringLiteral("/dvd/long/VIDEO_TS/VTS_01_1.VOB"), QStringLiteral("-t"),
                     QString::number(seconds), QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-c:v"),
                     QStringLiteral("rawvideo"), QStringLiteral("-f"), QStringLiteral("nut"), raw},
                    environment)
             .ok) {
        std::fprintf(stderr, "cannot decode the title's pictures\n");
        return 1;
    }
    std::printf("%d s of %s, %d processors, %d rounds\n\n%-11s %-5s %-8s %5s %9s %11s %9s\n", seconds,
                qPrintable(mediaDir), processors, runs, "encoder", "load", "threads", "round", "seconds", "processor s",
                "load avg");
    std::map<std::tuple<int, QString, QString>, Runs> figures;
    for (const QString &load : loads) {
        const BusyProcesses busy(load == QLatin1String("busy") ? 4 * processors : 0);
        for (int e = 0; e < int(std::size(kEncoders)); ++e) {
            const Encoder &encoder = kEncoders[e];
            if (!QString::fromLatin1(encoder.name).contains(encoders))
                continue;
            const QString builderCount = *encoder.builderCount ? QString::fromLatin1(encoder.builderCount)
                                                                 : QString::number(processors);
            std::vector<QString> tried = {builderCount};
            for (const char *smaller : {"4", "2", "1"})
                if (builderCount != QLatin1String(smaller))
                    tried.push_back(QLatin1String(smaller));
            for (int round = 0; round < runs; ++round) {
                for (size_t i = 0; i < tried.size(); ++i) {
                    const QString &count = tried[(size_t(round) + i) % tried.size()];
                    const QString output = work.filePath(QStringLiteral("out.") + QLatin1String(kExtension[e]));
                    QStringList words = {raw, QStringLiteral("-demuxer"), QStringLiteral("lavf"), QStringLiteral("-nosound"),
                                         QStringLiteral("-noskip")};
                    words << QString::fromLatin1(encoder.words).arg(count).split(QLatin1Char(' '))
                          << QStringLiteral("-o") << output;
                    const RunFigures run = measureRun(QStringLiteral("mencoder"), words, environment);
                    if (!run.ok) {
                        std::fprintf(stderr, "mencoder failed: %s\n", run.errors.right(2000).constData());
                        return 1;
                    }
                    std::printf("%-11s %-5s %-8s %5d %9.2f %11.2f %9.2f\n", encoder.name, qPrintable(load),
                                qPrintable(count), round + 1, run.wallSeconds, run.cpuSeconds, run.loadAfter);
                    std::fflush(stdout);
                    Runs &those = figures[{e, load, count}];
                    those.runs.push_back(run);
                    if (those.pictures < 0) {
                        those.pictures = pictureCount(output);
                        those.ssim = ssimAgainst(output, raw);
                    }
                }
            }
            // Each count against the builder's, round by round.
            const Runs &builder = figures[{e, load, builderCount}];
            std::printf("\n%s, %s: medians of %d rounds (ratios to threads=%s: the median of each round's)\n"
                        "%-8s %9s %11s %9s %9s %11s %9s %8s\n",
                        encoder.name, qPrintable(load), runs, qPrintable(builderCount), "threads", "seconds",
                        "processor s", "load avg", "wall x", "processor x", "pictures", "SSIM");
            for (const QString &count : tried) {
                const Runs &those = figures[{e, load, count}];
                std::vector<double> wall, processor, loadAvg, wallRatio, processorRatio;
                for (size_t r = 0; r < those.runs.size(); ++r) {
                    wall.push_back(those.runs[r].wallSeconds);
                    processor.push_back(those.runs[r].cpuSeconds);
                    loadAvg.push_back(those.runs[r].loadAfter);
                    if (r < builder.runs.size()) {
                        wallRatio.push_back(those.runs[r].wallSeconds / builder.runs[r].wallSeconds);
                        processorRatio.push_back(those.runs[r].cpuSeconds / builder.runs[r].cpuSeconds);
                    }
                }
                std::printf("%-8s %9.2f %11.2f %9.2f %9.3f %11.3f %9lld %8.4f\n", qPrintable(count), median(wall),
                            median(processor), median(loadAvg), median(wallRatio), median(processorRatio),
                            those.pictures, those.ssim);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
