#include "convert/driver/PassOutput.h"

#include "builders/common/Argument.h"
#include "convert/driver/DiscImageCheck.h"
#include "convert/driver/OutputProblemReason.h"
#include "core/log/DNLogger.h"
#include "core/platform/DNPartialOutput.h"
#include "core/platform/DNTemporaryFolder.h"
#include "core/util/DNPaths.h"
#include "enginekit/FullDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

int wordIndex(const Argument *argument, const QByteArray &word)
{
    for (int i = 0; i < argument->argc; ++i)
        if (argument->argv[i] && word == argument->argv[i])
            return i;
    return -1;
}

// A free name for the working output at path within what its folder's file system takes: as much
// of its name as fits (without the " (n)" that made it unique), then " (n)" where that is taken,
// then its extension; empty when none fits.
QString shortenedWorkingPath(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.path();
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    static const QRegularExpression numbered(QStringLiteral(" \\(\\d+\\)$"));
    QString base = dot > 0 ? name.left(dot) : name;
    base.remove(numbered);
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int number = 0; number < 1000; ++number) {
        const QString tail = (number > 0 ? QStringLiteral(" (%1)").arg(number) : QString()) + extension;
        const QString fitted = DNFitFileName(folder, QString(), base, tail, 0);
        if (fitted.isEmpty())
            return {};
        const QString candidate = folder + QLatin1Char('/') + fitted;
        if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return {};
}

} // namespace

PassOutput::PassOutput(Argument *argument, const QString &finalPath)
    : m_finalPath(finalPath)
{
    if (!argument || finalPath.isEmpty())
        return;
    const int index = wordIndex(argument, finalPath.toUtf8());
    if (index < 0)
        return;
    m_writes = true;
    const QByteArray fileName = QFileInfo(finalPath).fileName().toUtf8();
    // A group's part in the run's own temporary folder goes under a working name the user never
    // sees: one made too long by a long member name (and the " (1)" of a second part) is shortened
    // rather than failing an output whose own name fits.
    if (fileName.size() > DNPartialOutput::kLongestFileName && DNTemporaryFolder::holds(finalPath)) {
        const QString shortened = shortenedWorkingPath(finalPath);
        if (!shortened.isEmpty()) {
            DNRoughLog(QStringLiteral("The working name %@ is too long; the part is written as %@."),
                       QFileInfo(finalPath).fileName(), shortened);
            m_finalPath = shortened;
        }
    }
    if (QFileInfo(m_finalPath).fileName().toUtf8().size() > DNPartialOutput::kLongestFileName) {
        m_problem = ConvertFailureReason(ConvertFailureKind::OutputNameTooLong,
                                         {QFileInfo(finalPath).fileName(), ConvertFailureDetail::number(fileName.size()),
                                          ConvertFailureDetail::number(DNPartialOutput::kLongestFileName)});
        return;
    }
    const QString hidden = DNPartialOutput::hiddenPathFor(m_finalPath);
    if (hidden.isEmpty() || !ReplaceArgument(argument, index, hidden)) {
        m_problem = ConvertFailureReason(ConvertFailureKind::OutputPathTooLong, {m_finalPath});
        return;
    }
    m_hiddenPath = hidden;
}

PassOutput::~PassOutput()
{
    if (!m_settled)
        discard();
}

ConvertFailureReason PassOutput::verify(const PassCheck &check) const
{
    if (m_hiddenPath.isEmpty())
        return {};
    if (check.discImage) {
        return discImageProblem(m_hiddenPath, m_finalPath, check.discTitles);
    }
    OutputExpectation media = check.media;
    media.mayOutlast = check.titleBytes > 0 && QFileInfo(m_hiddenPath).size() <= check.titleBytes;
    OutputProblem problem = findOutputProblem(readOutputToEnd(QFile::encodeName(m_hiddenPath).toStdString()), media);
    problem.path = QFile::encodeName(m_finalPath).toStdString();
    return outputProblemReason(problem);
}

QString PassOutput::publish()
{
    if (m_hiddenPath.isEmpty())
        return {};
    const QString given = DNPartialOutput::publish(m_hiddenPath, m_finalPath);
    if (given.isEmpty()) {
        discard();
        return {};
    }
    m_settled = true;
    return given;
}

void PassOutput::discard()
{
    m_settled = true;
    if (DNPartialOutput::discard(m_hiddenPath))
        DNRoughLog(QStringLiteral("The unfinished output %@ was removed."), m_hiddenPath);
}

qint64 PassOutput::bytesWritten() const
{
    return DNPartialOutput::bytesWritten(m_hiddenPath);
}

bool outputDiskIsFull(const QString &path)
{
    return diskIsFull(QFile::encodeName(QFileInfo(path).path()).toStdString());
}
