/*
 * Runs ffprobe as a child process and hands back its raw standard output, and makes the two paths
 * on which a test can watch a tool fail.
 */
#include "support/toolanswers.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace testsupport {
std::optional<QByteArray> ffprobeSays(const QStringList &words, const QString &path)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.start(QStringLiteral("ffprobe"), QStringList{QStringLiteral("-v"), QStringLiteral("quiet")} + words + QStringList{path});
    // Five minutes at most; a probe that could not be started ends here too, as waitForFinished
    // gives false for it.
    if (!probe.waitForFinished(300000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    return probe.readAllStandardOutput();
}

QStringList unopenablePaths(const QString &dir)
{
    const QString text = QDir(dir).filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    if (file.open(QIODevice::WriteOnly))
        file.write("not a medium\n");
    return {QDir(dir).filePath(QStringLiteral("missing.mp4")), text};
}
} // namespace testsupport
