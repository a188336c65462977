/*
 * Adds artwork to a finished output by running an external tool and waiting for it, so the calling
 * thread blocks meanwhile. The cover goes to a temporary PNG, and the tool combines it with the
 * output into a second file. When the tool succeeds, that copy is measured and read to its end
 * before a rename puts it in place. The caller learns only true or false; details of a failed tool
 * run go to the log.
 */
#include "convert/driver/DVDCoverStep.h"

#include "core/log/DNLogger.h"
#include "core/platform/DNBundle.h"
#include "core/platform/DNChildProcess.h"
#include "core/platform/DNPartialOutput.h"
#include "core/platform/DNTemporaryFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {
// In milliseconds, 600000 in all. It bounds the wait for the tool to finish, while the wait for
// its start keeps Qt's own default.
const int toolTimeoutMs = 10 * 60 * 1000;

bool takesCover(const QString &outputPath)
{
    // Only the part after the last dot counts, in any case: "film.part.M4V" gives "m4v" and
    // passes.
    const QString extension = QFileInfo(outputPath).suffix().toLower();
    return extension == QLatin1String("mp4") || extension == QLatin1String("m4v") || extension == QLatin1String("3gp");
}
} // namespace

QString atomicParsleyPath()
{
    const QString companion = DNBundle::pathForCompanion(QStringLiteral("AtomicParsley"));
    // A companion that is missing or lacks execute permission falls through to the search of the
    // system's path.
    if (QFileInfo(companion).isExecutable())
        return companion;
    return QStandardPaths::findExecutable(QStringLiteral("AtomicParsley"));
}

bool addCoverToDVDOutput(const QString &outputPath, const QImage &cover, const OutputExpectation &expected)
{
    if (!takesCover(outputPath) || cover.isNull() || !QFileInfo(outputPath).isFile())
        return false;

    // The tool reads PNG and JPEG artwork only.
    const QString imagePath = DNTemporaryFolder::uniqueFilePath(QStringLiteral("dt_"), QStringLiteral(".png"));
    if (imagePath.isEmpty())
        return false;
    QFile::remove(imagePath);
    bool tagged = false;
    const QString tool = atomicParsleyPath();
    // Taken before the checks below, so every branch that fails reaches the same clean-up at the
    // end.
    const QString taggedPath = DNPartialOutput::hiddenPathFor(outputPath);
    if (!cover.save(imagePath, "PNG")) {
        DNRoughLog(QStringLiteral("The cover image cannot be written to %@."), imagePath);
    } else if (tool.isEmpty()) {
        DNRoughLog(QStringLiteral("No AtomicParsley: the output keeps no cover."));
    } else if (taggedPath.isEmpty()) {
        DNRoughLog(QStringLiteral("No name beside %@ for its tagged copy: the output keeps no cover."), outputPath);
    } else {
        QProcess process;
        // With both channels merged, readAll below also picks up what the tool wrote to its error
        // stream.
        process.setProcessChannelMode(QProcess::MergedChannels);
        DNKeepOnlyStandardDescriptors(process);
        process.start(tool, {outputPath, QStringLiteral("--artwork"), imagePath, QStringLiteral("-o"), taggedPath});
        const bool started = process.waitForStarted();
        const bool finished = started && process.waitForFinished(toolTimeoutMs);
        // A tool still running after the timeout could go on writing the hidden copy while it is
        // being discarded, so it is killed first.
        if (!finished && process.state() != QProcess::NotRunning) {
            DNKillChildGroup(process);
        }
        QString problem;
        if (!started)
            problem = process.errorString();
        else if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            problem = QString::fromUtf8(process.readAll()).trimmed();
        else if (QFileInfo(taggedPath).size() < QFileInfo(outputPath).size())
            problem = QStringLiteral("the tagged copy is shorter than the output");
        else
            problem = QString::fromStdString(
                wholeOutputProblem(readOutputToEnd(QFile::encodeName(taggedPath).toStdString()), expected));
        // Both names lie in one folder, so the rename swaps the file in one step without copying
        // data.
        if (problem.isEmpty() && ::rename(QFile::encodeName(taggedPath).constData(), QFile::encodeName(outputPath).constData()) != 0)
            problem = QStringLiteral("the tagged copy cannot replace the output");
        tagged = problem.isEmpty();
        if (!tagged)
            DNRoughLog(QStringLiteral("AtomicParsley failed (%@): the output is kept without a cover."), problem);
    }
    // After the rename no file bears the hidden name, so there is nothing to discard; an empty
    // name needs neither call.
    if (tagged)
        DNPartialOutput::forget(taggedPath);
    else if (!taggedPath.isEmpty())
        DNPartialOutput::discard(taggedPath);
    QFile::remove(imagePath);
    return tagged;
}
