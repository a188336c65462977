/*
 * Finds the running executable's folder through its /proc link, or gives "." on failure.
 */
#include "OwnFolder.h"

#include <filesystem>

std::string ownFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}
