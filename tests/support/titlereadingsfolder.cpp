/*
 * Swaps the environment variable that names the title readings folder and puts it back in the
 * destructor, telling a variable that was unset from one set to an empty string.
 */
#include "titlereadingsfolder.h"

#include "discrecords/DVDTitleReading.h"

#include <cstdlib>

namespace testsupport {
TitleReadingsFolder::TitleReadingsFolder(const QString &folder)
{
    if (const char *was = std::getenv(DVD_TITLE_READINGS_ENV))
        m_was = was;
    if (folder.isEmpty())
        unsetenv(DVD_TITLE_READINGS_ENV);
    else
        setenv(DVD_TITLE_READINGS_ENV, folder.toLocal8Bit().constData(), 1);
}

TitleReadingsFolder::~TitleReadingsFolder()
{
    if (m_was)
        setenv(DVD_TITLE_READINGS_ENV, m_was->c_str(), 1);
    else
        unsetenv(DVD_TITLE_READINGS_ENV);
}
} // namespace testsupport
