#include "core/platform/DNTitleReadingsFolder.h"

#include "core/platform/DNTemporaryFolder.h"
#include "discrecords/DVDTitleReading.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

bool DNSetTitleReadingsFolder()
{
    const QString run = DNTemporaryFolder::path();
    const QByteArray folder = QFile::encodeName(run + QStringLiteral("/title-readings"));
    // Inherited from a run that started this one, the variable names that run's folder: never kept.
    if (run.isEmpty() || (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)) {
        ::unsetenv(DVD_TITLE_READINGS_ENV);
        return false;
    }
    return ::setenv(DVD_TITLE_READINGS_ENV, folder.constData(), 1) == 0;
}
