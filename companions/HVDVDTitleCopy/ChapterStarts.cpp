/*
 * Writes the starts through a uniquely named temporary in the target's own directory, so that the
 * final rename stays on one file system and replaces path in one step.
 */
#include "ChapterStarts.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

bool writeChapterStarts(const std::string &path, const std::vector<double> &starts)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    std::FILE *file = ::fdopen(fd, "w");
    if (!file) {
        const int why = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = why;
        return false;
    }
    for (const double start : starts)
        std::fprintf(file, "%.6f\n", start);
    bool whole = !std::ferror(file);
    int why = errno;
    // Buffered lines may reach the disk only in this flush, so a full disk can first show here.
    if (std::fclose(file) != 0 && whole) {
        whole = false;
        why = errno;
    }
    if (whole && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    if (whole)
        why = errno;
    ::unlink(temporary.c_str());
    errno = why;
    return false;
}
