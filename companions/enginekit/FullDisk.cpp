/*
 * Tells whether a folder's disk is out of room, and writes and reads back the log line that names
 * the folder. Writer and reader share the same two phrases, so a change of wording reaches both.
 */
#include "enginekit/FullDisk.h"

#include <sys/statvfs.h>

namespace {
// Less room than this is none: an engine's next write fails.
constexpr unsigned long long kFullDiskBytes = 64 * 1024;
constexpr std::string_view kFullTemporaryDisk = "the disk of the temporary folder ";
constexpr std::string_view kIsFull = " is full";
} // namespace

bool diskIsFull(const std::string &folder)
{
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0)
        return false;
    // Blocks open to ordinary users, in units of f_frsize: 15 of 4096 bytes make 61440, below
    // 65536, so full.
    return (unsigned long long)info.f_bavail * info.f_frsize < kFullDiskBytes;
}

std::string fullTemporaryDiskLine(std::string_view folder)
{
    return std::string(kFullTemporaryDisk) + std::string(folder) + std::string(kIsFull);
}

std::optional<std::string> parseFullTemporaryDiskLine(std::string_view line)
{
    const size_t at = line.find(kFullTemporaryDisk);
    // The length test keeps the phrases from overlapping, so the length taken below cannot wrap.
    if (at == std::string_view::npos || line.size() < at + kFullTemporaryDisk.size() + kIsFull.size()
        || line.substr(line.size() - kIsFull.size()) != kIsFull)
        return std::nullopt;
    const size_t from = at + kFullTemporaryDisk.size();
    return std::string(line.substr(from, line.size() - kIsFull.size() - from));
}
