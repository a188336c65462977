/*
 * Finds how long after its picture each requested sound of a DVD title begins. Packs are read from
 * the title's first sector in blocks, and each is picked apart for the time stamps in its packet
 * headers, which gather in one shared record. Reading ends once that record is complete, the disc
 * gives no more, or the limit is reached. Only then are the stamps turned into seconds, so a sound
 * that was never met comes out as 0.
 */
#include "DvdSoundStart.h"

#include <dvdread/dvd_reader.h>

#include <cstdint>
#include <optional>

namespace {

constexpr unsigned kPackBytes = DVD_VIDEO_LB_LEN;
// How far into the title the first packets are looked for: 4 MB is several seconds of the
// densest picture a DVD holds.
constexpr unsigned kPacksToRead = 2048;
constexpr unsigned kPacksPerRead = 64;
constexpr double kTicksPerSecond = 90000.0;

// Joins the 33 bits spread over five bytes, dropping the marker bits between them: 21 00 05 BF 21
// (hex) gives 65536 + 24448 + 16 = 90000, one second.
int64_t timeStamp(const unsigned char *p)
{
    return (int64_t((p[0] >> 1) & 0x07) << 30) | (int64_t(p[1]) << 22) | (int64_t(p[2] >> 1) << 15)
        | (int64_t(p[3]) << 7) | int64_t(p[4] >> 1);
}

uint32_t bigEndian32(const unsigned char *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

struct Starts
{
    std::optional<int64_t> navigation;   // the first navigation pack's start time
    std::optional<int64_t> picture;      // the earliest picture time stamp seen
    std::vector<std::optional<int64_t>> sounds;
    // The caller's list, not owned; entry i here belongs to sounds[i], so both must have the same
    // length.
    const std::vector<int> *ids = nullptr;

    bool complete() const
    {
        if (!navigation && !picture)
            return false;
        for (const auto &sound : sounds)
            if (!sound)
                return false;
        return true;
    }

    // Keeps the first stamp of a sound. The loop runs on after a match, so an id listed twice
    // fills both entries.
    void noteSound(int id, int64_t stamp)
    {
        for (size_t i = 0; i < ids->size(); ++i)
            if ((*ids)[i] == id && !sounds[i])
                sounds[i] = stamp;
    }
};

// The packets of one MPEG-2 program stream pack.
void readPack(const unsigned char *pack, Starts &starts)
{
    if (pack[0] != 0 || pack[1] != 0 || pack[2] != 1 || pack[3] != 0xBA)
        return;
    // The pack header is 14 bytes plus up to 7 stuffing bytes, counted in the low three bits of
    // its last fixed byte.
    unsigned at = 14 + (pack[13] & 0x07);
    while (at + 6 <= kPackBytes) {
        const unsigned char *p = pack + at;
        if (p[0] != 0 || p[1] != 0 || p[2] != 1)
            return;
        const int stream = p[3];
        const unsigned length = (unsigned(p[4]) << 8) | p[5];
        const unsigned end = at + 6 + length;
        if (end > kPackBytes)
            return;
        if (stream == 0xBF && length >= 1 + 16 && p[6] == 0x00) {
            // Presentation control information: its general part holds the unit's start time.
            if (!starts.navigation)
                starts.navigation = bigEndian32(p + 6 + 1 + 12);
        } else if ((stream == 0xE0 || stream == 0xBD || (stream >= 0xC0 && stream <= 0xC7)) && length >= 3) {
            const unsigned headerLength = p[8];
            // The stamp takes five header bytes, and the header must end within its packet.
            const bool stamped = (p[7] & 0x80) != 0 && headerLength >= 5 && 9 + headerLength <= 6 + length;
            if (stamped) {
                const int64_t stamp = timeStamp(p + 9);
                if (stream == 0xE0) {
                    // Pictures are stored in decoding order, so a later packet may carry an
                    // earlier stamp.
                    if (!starts.picture || stamp < *starts.picture)
                        starts.picture = stamp;
                } else if (stream == 0xBD) {
                    // The first payload byte names the sub-stream; the strict comparison makes
                    // sure there is one.
                    if (9 + headerLength < 6 + length)
                        starts.noteSound(p[9 + headerLength], stamp);
                } else {
                    starts.noteSound(stream - 0xC0, stamp);
                }
            }
        }
        at = end;
    }
}

std::vector<double> secondsAfterPicture(const Starts &starts)
{
    std::vector<double> result(starts.sounds.size(), 0.0);
    const std::optional<int64_t> picture = starts.navigation ? starts.navigation : starts.picture;
    if (!picture)
        return result;
    // A sound at 135000 against a picture at 90000 gives 0.5.
    for (size_t i = 0; i < starts.sounds.size(); ++i)
        if (starts.sounds[i] && *starts.sounds[i] > *picture)
            result[i] = double(*starts.sounds[i] - *picture) / kTicksPerSecond;
    return result;
}

} // namespace

std::vector<double> readDvdSoundStarts(dvd_reader_s *dvd, int titleSet, unsigned firstSector,
                                       const std::vector<int> &streamIds)
{
    Starts starts;
    starts.ids = &streamIds;
    starts.sounds.resize(streamIds.size());
    if (streamIds.empty())
        return {};
    dvd_file_t *file = DVDOpenFile(dvd, titleSet, DVD_READ_TITLE_VOBS);
    if (!file)
        return std::vector<double>(streamIds.size(), 0.0);
    std::vector<unsigned char> block(size_t(kPacksPerRead) * kPackBytes);
    for (unsigned done = 0; done < kPacksToRead && !starts.complete(); done += kPacksPerRead) {
        const ssize_t read = DVDReadBlocks(file, int(firstSector + done), kPacksPerRead, block.data());
        if (read <= 0)
            break;
        for (ssize_t i = 0; i < read && !starts.complete(); ++i)
            readPack(block.data() + size_t(i) * kPackBytes, starts);
        if (read < ssize_t(kPacksPerRead))
            break;
    }
    DVDCloseFile(file);
    return secondsAfterPicture(starts);
}
