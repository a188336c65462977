/*
 * Gives a test its own copy of a shared fixture to alter. The destination is checked first, then a
 * recursive copy runs that stops at the first failure, leaving in place whatever it had copied by
 * then. The shortened variant makes a full copy and then truncates it.
 */
#include "support/fixturecopy.h"

#include "support/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace testsupport {
namespace {
// Copies from to to, a folder with all it holds; false with why set to the step that failed and
// the system's reason.
bool copyTree(const QString &from, const QString &to, QString &why)
{
    const QFileInfo info(from);
    if (info.isFile()) {
        QFile source(from);
        // QFile::copy does not overwrite, so a file already at the target ends the copy here.
        if (!source.copy(to)) {
            why = QStringLiteral("%1 cannot be copied to %2: %3").arg(from, to, source.errorString());
            return false;
        }
        // The copy takes on the source's permissions; a read-only fixture would otherwise give a
        // file that copyFixtureCutShort cannot open for writing.
        if (!QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner)) {
            why = QStringLiteral("%1 cannot be made writable").arg(to);
            return false;
        }
        return true;
    }
    if (!info.isDir()) {
        why = QStringLiteral("%1 is neither a file nor a folder (%2)")
                  .arg(from, info.exists() ? QStringLiteral("something else") : QStringLiteral("not there"));
        return false;
    }
    if (!QDir().mkpath(to)) {
        why = QStringLiteral("the folder %1 cannot be made").arg(to);
        return false;
    }
    const QDir dir(from);
    // Without Hidden, dot files would be missing from the copy; without NoDotAndDotDot, the
    // recursion would enter the same folder again.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!copyTree(dir.filePath(name), QDir(to).filePath(name), why))
            return false;
    }
    return true;
}
} // namespace

QString copyFixture(const QString &relative, const QString &destinationDir, QString *why)
{
    const QString source = fixturePath(relative);
    QString reason;
    if (destinationDir.isEmpty() || !QFileInfo(destinationDir).isDir()) {
        reason = QStringLiteral("the copy of %1 has no folder to go to (\"%2\")").arg(relative, destinationDir);
    } else {
        // Only the last name is kept: a/b.vob lands as b.vob directly in destinationDir.
        const QString target = QDir(destinationDir).filePath(QFileInfo(source).fileName());
        if (copyTree(source, target, reason))
            return target;
    }
    // Said on the test's output too, for the callers that only look at the empty path.
    std::cerr << "copyFixture: " << reason.toStdString() << std::endl;
    if (why)
        *why = reason;
    return QString();
}

QString copyFixtureCutShort(const QString &relative, const QString &destinationDir, int percentKept)
{
    const QString copy = copyFixture(relative, destinationDir);
    QFile file(copy);
    // ReadWrite keeps the content, where WriteOnly alone would empty the file before its size is
    // read. The division rounds down: 50 percent of 1001 bytes keeps 500.
    if (copy.isEmpty() || !file.open(QIODevice::ReadWrite) || !file.resize(file.size() * percentKept / 100))
        return {};
    return copy;
}
} // namespace testsupport
