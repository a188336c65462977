#include "support/readings.h"

#include "support/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <mutex>

#include <sys/stat.h>

namespace testsupport {
namespace {
// The words and the source as it stands; empty when the source is no regular file.
QString keyOf(const QStringList &words, const QString &source)
{
    struct stat status {};
    if (::stat(QFile::encodeName(source).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return (words + QStringList{QFileInfo(source).absoluteFilePath()}).join(QChar(0))
        + QStringLiteral("|%1|%2.%3|%4")
              .arg(qint64(status.st_size))
              .arg(qint64(status.st_mtim.tv_sec))
              .arg(qint64(status.st_mtim.tv_nsec))
              .arg(quint64(status.st_ino));
}

// Where a reading of an authored medium is kept, or nothing for any other source.
QString keptPathOf(const QString &key, const QString &source)
{
    const QString fixtures = QDir(fixturesDir()).canonicalPath();
    const QString file = QFileInfo(source).canonicalFilePath();
    if (fixtures.isEmpty() || !file.startsWith(fixtures + QLatin1Char('/')))
        return {};
    const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(fixtures).filePath(QStringLiteral(".readings/") + QString::fromLatin1(name));
}
} // namespace

std::optional<QByteArray> readOnce(const QStringList &words, const QString &source,
                                   const std::function<std::optional<QByteArray>()> &read)
{
    const QString key = keyOf(words, source);
    if (key.isEmpty())
        return read();
    static std::mutex guard;
    static QHash<QString, QByteArray> known;
    {
        const std::lock_guard<std::mutex> lock(guard);
        const auto found = known.constFind(key);
        if (found != known.constEnd())
            return *found;
    }
    const QString kept = keptPathOf(key, source);
    QFile keptFile(kept);
    std::optional<QByteArray> reading;
    if (!kept.isEmpty() && keptFile.open(QIODevice::ReadOnly))
        reading = keptFile.readAll();
    else if ((reading = read()) && !kept.isEmpty() && QDir().mkpath(QFileInfo(kept).path())) {
        // Written whole under its final name, or not at all: tests beside this one read it too.
        QSaveFile save(kept);
        if (save.open(QIODevice::WriteOnly) && save.write(*reading) == reading->size())
            save.commit();
    }
    if (reading) {
        const std::lock_guard<std::mutex> lock(guard);
        known.insert(key, *reading);
    }
    return reading;
}
} // namespace testsupport
