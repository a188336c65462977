/*
 * Finds the folder part of an output path and words the first reason, if there is one, why files
 * cannot be made there.
 */
#include "enginekit/OutputFolderCheck.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

std::string outputFolderProblem(const std::string &outputPath)
{
    const std::size_t slash = outputPath.rfind('/');
    // "out.iso" gives ".", "/out.iso" gives "/", and "/media/disc/out.iso" gives "/media/disc".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : outputPath.substr(0, slash));
    struct stat info {};
    const char *why = nullptr;
    if (::stat(folder.c_str(), &info) != 0)
        why = std::strerror(errno);
    else if (!S_ISDIR(info.st_mode))
        why = "not a folder";
    else if (::access(folder.c_str(), W_OK) != 0)
        why = std::strerror(errno);
    return why ? "the output folder " + folder + " cannot be written (" + why + ")" : std::string();
}
