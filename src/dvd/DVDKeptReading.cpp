#include "dvd/DVDKeptReading.h"

#include "discrecords/DVDTitleReading.h"

#include <QFile>

#include <cstdlib>

double keptDVDTitleSeconds(const QString &device, int title)
{
    char *path = dvdTitleReadingPath(QFile::encodeName(device).constData(), title);
    if (!path)
        return 0;
    DVDTitleReading reading{};
    const double seconds = dvdTitleReadingLoad(path, &reading) ? reading.seconds : 0;
    dvdTitleReadingFree(&reading);
    std::free(path);
    return seconds;
}
