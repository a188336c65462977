// The memory a DVD title whose sound starts late costs on an encoding road: a PAL title of one
// cell whose sound (AC-3) starts 10, 45 or 90 s after its picture, converted whole to H.264
// (iPod5_H264.plist) through the developer aid's convert command. The peak resident memory of
// each process of the run (the driver, the MEncoder companion, the title's copy, ffmpeg reading
// it, mencoder) is sampled every 50 ms; the largest and the sum of the peaks are printed. A
// reader that held the pictures until their sound came grew by about 18 MB a second of PAL before
// it; one the copy announces the sound to stays flat however late the sound starts.
//
//   talvane-bench-late-sound [MEDIA_DIR] [LATE_SECONDS...]
//   MEDIA_DIR     where the titles are authored (default <build>/bench-media)
//   LATE_SECONDS  where the sound starts (default 10 45 90); each title lasts 10 s past it

#include "common/ProcessTree.h"
#include "common/RunMeasure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr int kSoundSeconds = 10;

bool runQuietly(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool ok = process.waitForStarted() && process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!ok)
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), process.readAll().right(2000).constData());
    return ok;
}

// The title's folder: a white flash at every whole second, a beep beside each from late on.
QString authorTitle(const QString &mediaDir, int late)
{
    const QString folder = mediaDir + QStringLiteral("/dvd/late-sound-%1").arg(late);
    if (QFile::exists(folder + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO")))
        return folder;
    QDir().mkpath(folder);
    const QString mpg = folder + QStringLiteral("/cell.mpg");
    const QString beep = QStringLiteral("if(lt(mod(t\\,1)\\,0.04)\\,0.5*sin(2*PI*1000*t)\\,0)");
    const bool made = runQuietly(QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
         QStringLiteral("color=black:size=720x576:rate=25:duration=%1,drawbox=color=white:t=fill:enable='eq(mod(n\\,25)\\,0)'")
             .arg(late + kSoundSeconds),
         "-itsoffset", QString::number(late), "-f", "lavfi", "-i",
         QStringLiteral("aevalsrc='%1|%1':channel_layout=stereo:sample_rate=48000:duration=%2").arg(beep).arg(kSoundSeconds),
         "-map", "0:v", "-map", "1:a", "-target", "pal-dvd", "-aspect", "16:9", "-b:v", "3000k", "-c:a", "ac3", "-b:a", "192k",
         "-ac", "2", mpg});
    QFile xml(folder + QStringLiteral("/title.xml"));
    if (!made || !xml.open(QIODevice::WriteOnly))
        return {};
    xml.write(QStringLiteral("<dvdauthor><titleset><titles><video format=\"pal\" aspect=\"16:9\"/><audio format=\"ac3\"/>"
                             "<pgc><vob file=\"%1\"/></pgc></titles></titleset></dvdauthor>")
                  .arg(mpg.toHtmlEscaped())
                  .toUtf8());
    xml.close();
    QProcessEnvironment pal = QProcessEnvironment::systemEnvironment();
    pal.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("PAL"));
    if (!runQuietly(QStringLiteral("dvdauthor"), {"-o", folder, "-x", xml.fileName()}, pal)
        || !runQuietly(QStringLiteral("dvdauthor"), {"-o", folder, "-T"}, pal))
        return {};
    QFile::remove(mpg);
    return folder;
}

struct MemoryFigures
{
    bool ok = false;
    double largestMB = 0;   // the largest peak of one process
    QString largestName;
    double sumMB = 0;       // the peaks of every process added
    double wallSeconds = 0;
};

QString nameOf(pid_t pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

// Runs the conversion, sampling each process's peak until it ends.
MemoryFigures convertSampling(const QString &source, const QString &home, const QString &out)
{
    QProcess process;
    process.setProcessEnvironment(benchEnvironment(home));
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(TALVANE_BUILD_DIR "/bin/talvane-devtool"),
                  {QStringLiteral("convert"), source, QStringLiteral("0"), QStringLiteral("iPod5_H264.plist"), out});
    MemoryFigures figures;
    if (!process.waitForStarted())
        return figures;
    std::map<pid_t, std::pair<QString, double>> peaks;
    while (!process.waitForFinished(50)) {
        std::vector<pid_t> pids = processtree::descendants(pid_t(process.processId()));
        pids.push_back(pid_t(process.processId()));
        for (const pid_t pid : pids) {
            const double peak = processtree::peakResidentMB(pid);
            auto &[name, most] = peaks[pid];
            if (name.isEmpty())
                name = nameOf(pid);
            most = std::max(most, peak);
        }
    }
    figures.wallSeconds = clock.elapsed() / 1000.0;
    figures.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!figures.ok)
        std::fprintf(stderr, "%s\n", process.readAll().right(1500).constData());
    for (const auto &[pid, named] : peaks) {
        figures.sumMB += named.second;
        if (named.second > figures.largestMB) {
            figures.largestMB = named.second;
            figures.largestName = named.first;
        }
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mediaDir = arguments.value(0, QStringLiteral(TALVANE_BUILD_DIR "/bench-media"));
    QList<int> lates;
    for (const QString &word : arguments.mid(1))
        lates.push_back(word.toInt());
    if (lates.isEmpty())
        lates = {10, 45, 90};
    std::printf("%8s %9s %-14s %9s %8s %6s\n", "sound at", "largest", "(process)", "sum MB", "wall s", "load");
    for (const int late : lates) {
        const QString source = authorTitle(mediaDir, late);
        if (source.isEmpty())
            return 1;
        QTemporaryDir home, out;
        const double load = loadAverage();
        const MemoryFigures figures = convertSampling(source, home.path(), out.path());
        if (!figures.ok)
            return 1;
        std::printf("%6d s %9.0f %-14s %9.0f %8.2f %6.2f\n", late, figures.largestMB,
                    qPrintable(QLatin1Char('(') + figures.largestName + QLatin1Char(')')), figures.sumMB,
                    figures.wallSeconds, load);
        std::fflush(stdout);
    }
    return 0;
}
