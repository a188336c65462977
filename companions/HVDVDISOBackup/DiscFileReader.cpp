/*
 * Opens a DVD-Video source through libdvdread, lists its files as entries, and gives out their
 * contents in two ways. stageTo writes the IFO and BUP files in full but only sizes the VOBs,
 * whose sectors readSectors fetches by entry and block range. A successful open has to come first,
 * since the other methods use the disc handle and the entry list it sets up. readSectors keeps one
 * disc file open between calls and takes no lock around it.
 */
#include "DiscFileReader.h"

#include "dvd_layout.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

namespace {
constexpr long long kBlock = DVD_VIDEO_LB_LEN;

// A CSS-scrambled pack: an image of it would not play without the disc's keys, so the backup stops.
bool isScrambled(const unsigned char *pack)
{
    // Pack start code, then the PES header's scrambling-control bits.
    return pack[0] == 0 && pack[1] == 0 && pack[2] == 1 && pack[3] == 0xBA && (pack[0x14] & 0x30) != 0;
}

// The tail carries everything after the set number: 0 with "IFO" gives VIDEO_TS.IFO, while 1 with
// "0.IFO" gives VTS_01_0.IFO.
std::string fileName(int titleSet, const char *tail)
{
    char name[32];
    if (titleSet == 0)
        std::snprintf(name, sizeof name, "VIDEO_TS.%s", tail);
    else
        std::snprintf(name, sizeof name, "VTS_%02d_%s", titleSet, tail);
    return name;
}

// libdvdread would print its notices on standard output, the progress channel; they go to
// standard error with the tool's name, where the bridge logs them.
void dvdreadMessage(void *, dvd_logger_level_t level, const char *format, va_list arguments)
{
    if (level == DVD_LOGGER_LEVEL_DEBUG)
        return;
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::fprintf(stderr, "HVDVDISOBackup: libdvdread: %s\n", text);
}
const dvd_logger_cb dvdreadLogger{dvdreadMessage};
} // namespace

DiscFileReader::DiscFileReader() : m_openFile(nullptr, DVDCloseFile) {}

DiscFileReader::~DiscFileReader()
{
    // The open file belongs to the disc handle, so it is closed first. Left to the member's own
    // destructor, it would be closed after DVDClose.
    m_openFile.reset();
    if (m_dvd)
        DVDClose(m_dvd);
}

bool DiscFileReader::open(const std::string &source, std::string &why)
{
    m_dvd = DVDOpen2(nullptr, &dvdreadLogger, source.c_str());
    if (!m_dvd) {
        why = "cannot open " + source + " as a DVD";
        return false;
    }
    // Whatever the IFO files give must be there before anything is copied: an image maker fills
    // a VOB that is cut short with bytes that were never on the disc.
    DVDLayoutReport layout;
    dvdLayoutCheck(m_dvd, 0, DVDWalkNone, &layout);
    if (!layout.whole) {
        why = std::string("the DVD's data is damaged: ") + layout.problem;
        return false;
    }
    return listFiles(why);
}

bool DiscFileReader::listFiles(std::string &why)
{
    ifo_handle_t *vmg = ifoOpen(m_dvd, 0);
    if (!vmg || !vmg->vmgi_mat) {
        why = "the disc has no readable video manager (VIDEO_TS.IFO)";
        if (vmg)
            ifoClose(vmg);
        return false;
    }
    // The count is copied out because ifoClose frees the structure that holds it.
    const int titleSets = vmg->vmgi_mat->vmg_nr_of_title_sets;
    ifoClose(vmg);

    // Set 0 is the video manager, so a disc with two title sets takes three passes. Each pass
    // lists the IFO, menu VOB, title VOBs and BUP in that order. A missing IFO ends the listing,
    // while a missing menu or title VOB is just left out.
    for (int ts = 0; ts <= titleSets; ++ts) {
        dvd_stat_t st {};
        if (DVDFileStat(m_dvd, ts, DVD_READ_INFO_FILE, &st) != 0) {
            why = "missing " + fileName(ts, ts == 0 ? "IFO" : "0.IFO");
            return false;
        }
        // Kept aside because the calls below reuse st, and the BUP entry needs this size when the
        // disc has no backup file.
        const long long ifoBytes = (long long)st.size;
        m_entries.push_back({fileName(ts, ts == 0 ? "IFO" : "0.IFO"), ts, DVD_READ_INFO_FILE, 0, 0, ifoBytes});
        if (DVDFileStat(m_dvd, ts, DVD_READ_MENU_VOBS, &st) == 0 && st.size > 0)
            m_entries.push_back({fileName(ts, ts == 0 ? "VOB" : "0.VOB"), ts, DVD_READ_MENU_VOBS, 0, 0, st.size});
        if (ts > 0 && DVDFileStat(m_dvd, ts, DVD_READ_TITLE_VOBS, &st) == 0) {
            long long offset = 0;
            for (int p = 0; p < st.nr_parts; ++p) {
                const std::string tail = std::to_string(p + 1) + ".VOB";
                m_entries.push_back({fileName(ts, tail.c_str()), ts, DVD_READ_TITLE_VOBS, p, offset,
                                     (long long)st.parts_size[p]});
                // libdvdread addresses a set's title VOBs as one run of blocks, so each part
                // starts where the one before it ended: parts of 20480 and 8192 bytes start at
                // blocks 0 and 10.
                offset += (long long)st.parts_size[p] / kBlock;
            }
        }
        // A disc without backup files still copies; the image then carries the IFO twice.
        if (DVDFileStat(m_dvd, ts, DVD_READ_INFO_BACKUP_FILE, &st) == 0)
            m_entries.push_back({fileName(ts, ts == 0 ? "BUP" : "0.BUP"), ts, DVD_READ_INFO_BACKUP_FILE, 0, 0, st.size});
        else
            m_entries.push_back({fileName(ts, ts == 0 ? "BUP" : "0.BUP"), ts, DVD_READ_INFO_FILE, 0, 0, ifoBytes});
    }
    return true;
}

long long DiscFileReader::totalSectors() const
{
    long long bytes = 0;
    for (const Entry &e : m_entries)
        bytes += e.bytes;
    // Bytes are summed before the division, so remainders add up: two files of 3072 bytes count as
    // 3 sectors, not 2.
    return bytes / kBlock;
}

std::string DiscFileReader::volumeLabel(const std::string &source) const
{
    char volid[33] = {};
    unsigned char setid[128] = {};
    // The ISO 9660 name is asked for only when the UDF one cannot be read or is empty.
    if (DVDUDFVolumeInfo(m_dvd, volid, sizeof volid, setid, sizeof setid) != 0 || !volid[0])
        DVDISOVolumeInfo(m_dvd, volid, sizeof volid, setid, sizeof setid);
    std::string name = volid;
    std::error_code ec;
    if (name.empty() && std::filesystem::is_directory(source, ec)) {
        std::filesystem::path folder = std::filesystem::path(source).lexically_normal();
        // A trailing slash survives normalising and leaves an empty last component.
        // "/a/Film/VIDEO_TS/" becomes "/a/Film/VIDEO_TS" here, then "/a/Film" below, and ends as
        // the label "FILM".
        if (folder.filename().empty())
            folder = folder.parent_path();
        if (folder.filename() == "VIDEO_TS")
            folder = folder.parent_path();
        name = folder.filename().string();
    }
    std::string label;
    // Works byte by byte, up to 32 characters: "My Film (1999)" becomes "MY_FILM__1999_", and a
    // letter of two UTF-8 bytes becomes two underscores.
    for (const char *c = name.c_str(); *c && label.size() < 32; ++c) {
        const char u = (*c >= 'a' && *c <= 'z') ? char(*c - 32) : *c;
        label += ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_') ? u : '_';
    }
    return label.empty() ? "DVD_VIDEO" : label;
}

bool DiscFileReader::fillsFromDisc(const Entry &entry)
{
    return entry.domain == DVD_READ_MENU_VOBS || entry.domain == DVD_READ_TITLE_VOBS;
}

bool DiscFileReader::stageTo(const std::filesystem::path &folder, std::string &why)
{
    std::error_code ec;
    std::filesystem::create_directories(folder / "VIDEO_TS", ec);
    if (!ec)
        std::filesystem::create_directories(folder / "AUDIO_TS", ec);
    if (ec) {
        why = "cannot make " + (folder / "VIDEO_TS").string() + ": " + ec.message();
        return false;
    }
    for (const Entry &e : m_entries) {
        const std::filesystem::path target = folder / "VIDEO_TS" / e.name;
        if (!fillsFromDisc(e)) {
            if (!copyEntry(e, target, why))
                return false;
            continue;
        }
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Growing the emptied file gives it its full length without writing data; it reads as
        // zeros until its sectors are filled in.
        const bool sized = fd >= 0 && ::ftruncate(fd, off_t(e.bytes)) == 0;
        // Saved at once, because close may change errno before the message is built.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!sized) {
            why = "cannot lay out " + target.string() + ": " + std::strerror(error);
            return false;
        }
    }
    return true;
}

// first counts from the start of the entry, and buffer must have room for count blocks. The range
// must stay inside the entry, as blocks past the end of a title VOB belong to the next part.
bool DiscFileReader::readSectors(const Entry &entry, long long first, int count, unsigned char *buffer,
                                 std::string &why)
{
    // Entries are told apart by address, so successive reads reuse the open file only when given
    // the same Entry object, not a copy.
    if (m_openEntry != &entry) {
        m_openFile.reset(DVDOpenFile(m_dvd, entry.titleSet, dvd_read_domain_t(entry.domain)));
        // After a failed open this is null, so the next call tries again.
        m_openEntry = m_openFile ? &entry : nullptr;
        if (!m_openFile) {
            why = "cannot open " + entry.name + " on the disc";
            return false;
        }
    }
    for (int done = 0; done < count;) {
        const ssize_t got = DVDReadBlocks(m_openFile.get(), int(entry.blockOffset + first + done),
                                          size_t(count - done), buffer + done * kBlock);
        // A read may return fewer blocks than asked, and the loop then goes on from there. Zero
        // counts as an error, since it would otherwise repeat forever.
        if (got <= 0) {
            why = "read error in " + entry.name + " at block " + std::to_string(first + done);
            return false;
        }
        done += int(got);
    }
    for (int b = 0; b < count; ++b) {
        if (isScrambled(buffer + b * kBlock)) {
            why = entry.name + " holds a scrambled pack at sector " + std::to_string(first + b)
                + ": the disc is encrypted (CSS), which this system cannot decrypt, or its data is damaged";
            return false;
        }
    }
    return true;
}

bool DiscFileReader::copyEntry(const Entry &entry, const std::filesystem::path &target, std::string &why)
{
    // Uses a handle of its own, leaving the one readSectors keeps open untouched.
    dvd_file_t *file = DVDOpenFile(m_dvd, entry.titleSet, dvd_read_domain_t(entry.domain));
    if (!file) {
        why = "cannot open " + entry.name + " on the disc";
        return false;
    }
    std::unique_ptr<dvd_file_t, void (*)(dvd_file_t *)> guard(file, DVDCloseFile);
    std::unique_ptr<FILE, int (*)(FILE *)> out(std::fopen(target.c_str(), "wbe"), std::fclose);
    if (!out) {
        why = "cannot write " + target.string();
        return false;
    }
    // An IFO file is read whole (a few sectors; libdvdread keeps it in memory anyway).
    std::vector<unsigned char> buffer(size_t(entry.bytes));
    if (DVDFileSeek(file, 0) != 0 || DVDReadBytes(file, buffer.data(), buffer.size()) != ssize_t(buffer.size())) {
        why = "read error in " + entry.name;
        return false;
    }
    // Buffered data may reach the disk only at fclose, so its result counts too. release() gives
    // up ownership first, which keeps the file from being closed twice.
    if (std::fwrite(buffer.data(), 1, buffer.size(), out.get()) != buffer.size() || std::fclose(out.release()) != 0) {
        why = "cannot write " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
