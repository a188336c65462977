/*
 * Gathers the image maker's byte stream in m_pending and writes it out in whole sectors, strictly
 * in order, so m_written is both the count of sectors done and the image sector at which m_pending
 * begins. feed calls drain once a batch has gathered; drain waits until takeDirectory knows where
 * the files lie, then has writeSectors lay the disc's data over the staged VOBs' sectors. finish
 * comes last, for the remainder and the check of the length. After a failure the image is closed
 * and feed and finish return false.
 */
#include "ImageStreamWriter.h"

#include "enginekit/ImageRoomText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
constexpr long long kSector = 2048;
// Pieces are written (and the disc read) a megabyte at a time, not as the pipe hands them over.
constexpr size_t kBatchBytes = 512 * kSector;
// The folders lie in the image's first sectors; an image maker that wrote this much without them
// wrote no DVD.
constexpr size_t kLongestHead = 32768 * kSector;

// A used-up quota counts as a lack of room too, even when the disk itself has blocks left.
bool isRoomError(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Counts the blocks open to ordinary users (f_bavail), not those kept back for root. -1 means that
// the free space is unknown, which must not be taken for a full disk.
long long freeBytes(const std::filesystem::path &folder)
{
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0)
        return -1;
    return (long long)info.f_bavail * (long long)info.f_frsize;
}
} // namespace

std::string imageRoomProblem(const std::filesystem::path &folder, long long neededBytes)
{
    const long long free = freeBytes(folder);
    return imageRoomSentence({folder.string(), double(neededBytes) / 1e6, free >= 0 ? double(free) / 1e6 : -1});
}

ImageStreamWriter::ImageStreamWriter(std::filesystem::path image, std::filesystem::path output, DiscFileReader &disc,
                                     const std::atomic<bool> &cancelled, Progress progress)
    : m_image(std::move(image)), m_output(std::move(output)), m_disc(disc), m_cancelled(cancelled),
      m_progress(std::move(progress))
{
}

ImageStreamWriter::~ImageStreamWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

long long ImageStreamWriter::imageBytes() const
{
    return m_directory.volumeSectors * kSector;
}

// Keeps the first reason only, since later failures tend to follow from it. The result is false so
// that callers can return it directly.
bool ImageStreamWriter::fail(const std::string &why)
{
    if (!m_failed)
        m_why = why;
    m_failed = true;
    m_pending.clear();
    // The unfinished image holds its room until it is closed, and the room free is told after.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    return false;
}

bool ImageStreamWriter::failToWrite(int error)
{
    if (isRoomError(error))
        return failForRoom("the disk ran out of space");
    return fail("cannot write " + m_output.string() + ": " + std::strerror(error));
}

// m_failed has to be looked at before fail sets it: room is named as the cause only when nothing
// had failed earlier.
bool ImageStreamWriter::failForRoom(const std::string &why)
{
    m_lackedRoom = !m_failed;
    return fail(why);
}

bool ImageStreamWriter::feed(std::string_view chunk)
{
    if (m_failed)
        return false;
    m_pending.insert(m_pending.end(), chunk.begin(), chunk.end());
    if (m_pending.size() < kBatchBytes)
        return true;
    return drain(false);
}

bool ImageStreamWriter::finish()
{
    if (m_failed || !drain(true))
        return false;
    if (m_written < m_directory.volumeSectors)
        return fail("the image maker wrote " + std::to_string(m_written) + " of the "
                    + std::to_string(m_directory.volumeSectors) + " sectors of the image");
    // m_fd is given up before the close, so that neither fail nor the destructor closes the same
    // descriptor again. The result counts because some file systems report a failed write only at
    // the close.
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0 || failToWrite(errno);
}

// Reads where the image keeps the disc's files, matches them with the disc's own, and makes sure
// the image's disk has room for it before anything is written.
bool ImageStreamWriter::takeDirectory(bool last)
{
    std::string why;
    const auto sectorAt = [this](long long sector) -> const unsigned char * {
        // The image's sector number serves as an index into m_pending because nothing is erased
        // from it before the directory is known. The descriptor in sector 16 can thus be read once
        // 17 * 2048 = 34816 bytes have come.
        return size_t(sector + 1) * kSector <= m_pending.size() ? m_pending.data() + sector * kSector : nullptr;
    };
    switch (readImageDirectory(sectorAt, m_directory, why)) {
    case ImageDirectoryRead::Broken:
        return fail(why);
    case ImageDirectoryRead::NeedMore:
        if (last || m_pending.size() > kLongestHead)
            return fail("the image maker's output holds no VIDEO_TS folder where an image keeps it");
        return true;
    case ImageDirectoryRead::Found:
        break;
    }
    for (const DiscFileReader::Entry &entry : m_disc.entries()) {
        const auto file = std::find_if(m_directory.files.begin(), m_directory.files.end(),
                                       [&](const ImageDirectory::File &f) { return f.name == entry.name; });
        if (file == m_directory.files.end() || file->bytes != entry.bytes)
            return fail("the image maker did not place " + entry.name + " as the disc holds it");
        // The range keeps the entry's address, so the disc's list of entries must stay as it is
        // while this writer is in use.
        m_files.push_back({file->firstSector, entry.bytes / kSector,
                           DiscFileReader::fillsFromDisc(entry) ? &entry : nullptr});
    }

    const std::filesystem::path folder = m_image.parent_path();
    const long long free = freeBytes(folder);
    // Tested before the open, so a lack of room leaves no file behind. When the free space is
    // unknown the copy goes ahead, and a full disk shows up in the writing.
    if (free >= 0 && free < imageBytes())
        return failForRoom("the image does not fit");
    // As any new file is made: the user's umask says who may read the image.
    m_fd = ::open(m_image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return fail("cannot write " + m_output.string() + ": " + std::strerror(errno));
    m_directoryKnown = true;
    return true;
}

bool ImageStreamWriter::drain(bool last)
{
    if (m_cancelled.load())
        return fail("stopped");
    if (!m_directoryKnown) {
        if (!takeDirectory(last))
            return false;
        // takeDirectory also returns true when it needs more sectors; the flag tells the two cases
        // apart, and m_pending goes on growing meanwhile.
        if (!m_directoryKnown)
            return true;
    }
    // Of 5000 pending bytes two sectors are written and 904 bytes stay for the next batch.
    const long long count = (long long)(m_pending.size() / kSector);
    if (count > 0 && !writeSectors(m_pending.data(), m_written, count))
        return false;
    m_pending.erase(m_pending.begin(), m_pending.begin() + count * kSector);
    if (last && !m_pending.empty())
        return fail("the image maker's output ends within a sector");
    return true;
}

bool ImageStreamWriter::writeSectors(unsigned char *data, long long first, long long count)
{
    const long long end = first + count;
    for (const Range &file : m_files) {
        // The part of the file within this piece, end excluded. For a piece of sectors 1000 to
        // 1512 and a VOB of 400 sectors at 1200, this gives 1200 to 1512: 312 sectors, read from
        // the VOB's sector 0 into data at sector 200.
        const long long from = std::max(first, file.first), to = std::min(end, file.first + file.sectors);
        if (from >= to)
            continue;
        m_discSectors += to - from;
        // The maker read the staged VOB's nothing here: the disc's sectors take its place.
        std::string why;
        if (file.fill
            && !m_disc.readSectors(*file.fill, from - file.first, int(to - from), data + (from - first) * kSector, why))
            return fail(why);
    }
    for (size_t done = 0, bytes = size_t(count * kSector); done < bytes;) {
        const ssize_t put = ::write(m_fd, data + done, bytes - done);
        if (put < 0 && errno == EINTR)
            continue;
        // write may take less than it was given, hence the loop. A result of 0 sets no errno, so
        // it is treated as a full disk.
        if (put <= 0)
            return failToWrite(put < 0 ? errno : ENOSPC);
        done += size_t(put);
    }
    m_written = end;
    m_progress(m_written, m_directory.volumeSectors, m_discSectors);
    return true;
}
