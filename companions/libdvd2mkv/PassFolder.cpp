/*
 * Makes a temporary folder on construction, removes it with its contents on destruction, and can
 * log that its disk is full.
 */
#include "libdvd2mkv/PassFolder.h"

#include "enginekit/FullDisk.h"
#include "enginekit/ProcessIdentity.h"
#include "libdvd2mkv/BackupChannel.h"

#include <filesystem>

PassFolder::PassFolder() : m_path(ProcessIdentity::makeMarkedTemporaryFolder("dvd2mkv")) {}

PassFolder::~PassFolder()
{
    // With an error code, remove_all does not throw a filesystem error out of the destructor.
    std::error_code error;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, error);
}

bool PassFolder::tellIfFull() const
{
    if (m_path.empty() || !diskIsFull(m_path))
        return false;
    dvd2mkv::logLine(fullTemporaryDiskLine(std::filesystem::path(m_path).parent_path().string()));
    return true;
}
