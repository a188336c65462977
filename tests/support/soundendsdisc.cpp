#include "support/soundendsdisc.h"

#include "support/process.h"

namespace testsupport {
namespace {
QString failureOf(const QString &engine, const ProcessResult &result)
{
    const QString said = QString::fromUtf8(result.output).trimmed();
    return engine + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("ended with %1").arg(result.exitCode) : said);
}
} // namespace

QString authorSoundEndsDisc(const QString &folder, const std::vector<SoundEndsTitle> &titles)
{
    int n = 0;
    for (const SoundEndsTitle &title : titles) {
        // The sound's own time t is the title's t + soundStart.
        const QString beep = QStringLiteral("if(lt(mod(t+%1\\,1)\\,0.04)\\,0.5*sin(2*PI*1000*t)\\,0)").arg(title.soundStart);
        const QString mpg = folder + QStringLiteral("/t%1.mpg").arg(++n);
        const ProcessResult encoded = runProcess(QStringLiteral("ffmpeg"),
            {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
             QStringLiteral("color=black:size=720x576:rate=25:duration=%1,"
                            "drawbox=color=white:t=fill:enable='eq(mod(n\\,25)\\,0)'").arg(title.seconds),
             "-itsoffset", QString::number(title.soundStart), "-f", "lavfi", "-i",
             QStringLiteral("aevalsrc='%1|%1':channel_layout=stereo:sample_rate=48000:duration=%2")
                 .arg(beep)
                 .arg(title.soundEnd - title.soundStart),
             "-map", "0:v", "-map", "1:a", "-target", "pal-dvd", "-aspect", "16:9", "-b:v", "3000k", "-c:a", "ac3",
             "-b:a", "192k", "-ac", "2", mpg});
        if (!encoded.finished || encoded.exitCode != 0)
            return failureOf(QStringLiteral("ffmpeg"), encoded);
        // Each run of -t makes a title set of its own.
        const ProcessResult set = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-t", mpg});
        if (!set.finished || set.exitCode != 0)
            return failureOf(QStringLiteral("dvdauthor"), set);
    }
    const ProcessResult table = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-T"});
    if (!table.finished || table.exitCode != 0)
        return failureOf(QStringLiteral("dvdauthor"), table);
    return {};
}
} // namespace testsupport
