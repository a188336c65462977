#include "support/soundendsdisc.h"

#include "support/process.h"

#include <QFile>
#include <QStringList>

namespace testsupport {
namespace {
QString failureOf(const QString &engine, const ProcessResult &result)
{
    const QString said = QString::fromUtf8(result.output).trimmed();
    return engine + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("ended with %1").arg(result.exitCode) : said);
}
// Encodes mpg: seconds of a black picture with a white flash at every whole second, and, where
// soundEnd is above soundStart, a beep beside each flash from soundStart to soundEnd in AC-3 (the
// sound's own time t is the title's t + soundStart); none, not even a silent stream, otherwise.
QString encodeFlashes(const QString &mpg, double seconds, double soundStart, double soundEnd)
{
    QStringList words{"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                      QStringLiteral("color=black:size=720x576:rate=25:duration=%1,"
                                     "drawbox=color=white:t=fill:enable='eq(mod(n\\,25)\\,0)'")
                          .arg(seconds)};
    const bool sound = soundEnd > soundStart;
    if (sound) {
        const QString beep = QStringLiteral("if(lt(mod(t+%1\\,1)\\,0.04)\\,0.5*sin(2*PI*1000*t)\\,0)").arg(soundStart);
        words << "-itsoffset" << QString::number(soundStart) << "-f" << "lavfi" << "-i"
              << QStringLiteral("aevalsrc='%1|%1':channel_layout=stereo:sample_rate=48000:duration=%2")
                     .arg(beep)
                     .arg(soundEnd - soundStart);
    }
    words << "-map" << "0:v";
    if (sound)
        words << "-map" << "1:a";
    words << "-target" << "pal-dvd" << "-aspect" << "16:9" << "-b:v" << "3000k";
    if (sound)
        words << "-c:a" << "ac3" << "-b:a" << "192k" << "-ac" << "2";
    words << mpg;
    const ProcessResult encoded = runProcess(QStringLiteral("ffmpeg"), words);
    return encoded.finished && encoded.exitCode == 0 ? QString() : failureOf(QStringLiteral("ffmpeg"), encoded);
}

QString tableOfTitles(const QString &folder)
{
    const ProcessResult table = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-T"});
    return table.finished && table.exitCode == 0 ? QString() : failureOf(QStringLiteral("dvdauthor"), table);
}
} // namespace

QString authorSoundEndsDisc(const QString &folder, const std::vector<SoundEndsTitle> &titles)
{
    int n = 0;
    for (const SoundEndsTitle &title : titles) {
        const QString mpg = folder + QStringLiteral("/t%1.mpg").arg(++n);
        if (const QString failed = encodeFlashes(mpg, title.seconds, title.soundStart, title.soundEnd); !failed.isEmpty())
            return failed;
        // Each run of -t makes a title set of its own.
        const ProcessResult set = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-t", mpg});
        if (!set.finished || set.exitCode != 0)
            return failureOf(QStringLiteral("dvdauthor"), set);
    }
    return tableOfTitles(folder);
}

QString authorSilentCellsDisc(const QString &folder, double cellSeconds, const std::vector<std::vector<bool>> &titles)
{
    std::vector<std::vector<SilentCellsCell>> cellsOfTitles;
    for (const std::vector<bool> &cells : titles) {
        cellsOfTitles.emplace_back();
        for (const bool sounded : cells)
            cellsOfTitles.back().push_back({cellSeconds, sounded});
    }
    return authorSilentCellsDisc(folder, cellsOfTitles);
}

QString authorSilentCellsDisc(const QString &folder, const std::vector<std::vector<SilentCellsCell>> &titles)
{
    int n = 0;
    for (const std::vector<SilentCellsCell> &cells : titles) {
        QString vobs;
        for (const SilentCellsCell &cell : cells) {
            const QString mpg = folder + QStringLiteral("/c%1.mpg").arg(++n);
            if (const QString failed = encodeFlashes(mpg, cell.seconds, 0, cell.sounded ? cell.seconds : 0); !failed.isEmpty())
                return failed;
            vobs += QStringLiteral("<vob file=\"%1\"/>").arg(mpg.toHtmlEscaped());
        }
        // One program chain of the segments, each a cell; each run makes a title set of its own.
        const QString xml = folder + QStringLiteral("/t%1.xml").arg(n);
        QFile file(xml);
        if (!file.open(QIODevice::WriteOnly))
            return xml + QStringLiteral(": ") + file.errorString();
        file.write(QStringLiteral("<dvdauthor><titleset><titles><video format=\"pal\" aspect=\"16:9\"/>"
                                  "<audio format=\"ac3\"/><pgc>%1</pgc></titles></titleset></dvdauthor>")
                       .arg(vobs)
                       .toUtf8());
        file.close();
        const ProcessResult set = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-x", xml});
        if (!set.finished || set.exitCode != 0)
            return failureOf(QStringLiteral("dvdauthor"), set);
    }
    return tableOfTitles(folder);
}
} // namespace testsupport
