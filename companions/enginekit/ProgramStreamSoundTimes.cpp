#include "enginekit/ProgramStreamSoundTimes.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/SoundFrameHeaders.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How much of an AC-3 frame ffmpeg's reader holds before it sees the frame start: the frame's
// header (its sync word, size and stream kind).
constexpr std::size_t kFrameSeenBytes = 7;
// Most stuffing bytes a packet header may hold, in its MPEG-2 and MPEG-1 forms.
constexpr std::size_t kMostStuffingMpeg2 = 32;
constexpr std::size_t kMostStuffingMpeg1 = 16;
// Read a block at a time: a main title backup of gigabytes takes no more memory than a block.
constexpr std::size_t kReadBlock = std::size_t(1) << 20;
// The start of a packet that holds sound of private stream 1; the DVD's header in its payload
// names the stream (AC-3 0x80-0x87), the frames that start in it and where the first one does.
constexpr std::size_t kDvdSoundHeaderBytes = 4;

uint16_t bigEndian16(const uint8_t *p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

// The file read forwards, a block at a time.
class ForwardReader
{
public:
    explicit ForwardReader(int fd)
        : m_fd(fd)
    {
    }

    // The bytes [at, at + length) of the file; null when the file ends before them or cannot be
    // read (then error() says why). Only forwards: what lies before at is let go.
    const uint8_t *bytes(uint64_t at, std::size_t length)
    {
        if (at >= m_start && at + length <= m_start + m_held)
            return m_block.data() + (at - m_start);
        std::size_t kept = 0;
        if (at >= m_start && at < m_start + m_held) {
            kept = std::size_t(m_start + m_held - at);
            std::memmove(m_block.data(), m_block.data() + (at - m_start), kept);
        }
        m_start = at;
        m_held = kept;
        m_block.resize(std::max({m_block.size(), length, kReadBlock}));
        while (m_held < length) {
            const ssize_t n = ::pread(m_fd, m_block.data() + m_held, m_block.size() - m_held, off_t(m_start + m_held));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                m_error = std::strerror(errno);
            if (n <= 0)
                return nullptr;
            m_held += std::size_t(n);
        }
        return m_block.data();
    }

    const std::string &error() const { return m_error; }

private:
    int m_fd;
    std::vector<uint8_t> m_block;
    uint64_t m_start = 0;
    std::size_t m_held = 0;
    std::string m_error;
};

// A packet's header: where its payload starts and where its time stamps lie.
struct PacketHeader
{
    bool mpeg2 = false;
    std::size_t payload = 0;     // from the packet's start code
    std::size_t timesAt = 0;     // the PTS (and DTS) from the packet's start code
    std::size_t timesBytes = 0;  // 5 for a PTS, 10 for a PTS and a DTS, 0 for none
    std::size_t stuffing = 0;
};

// The bytes the optional fields after the time stamps take in an MPEG-2 packet header
// (ESCR, ES rate, trick mode, copy information, CRC, extension), from their flags; false when
// they run past the header.
bool mpeg2FieldBytes(const uint8_t *packet, std::size_t headerEnd, std::size_t &fields)
{
    static constexpr std::array<std::pair<uint8_t, std::size_t>, 5> kFixedFields{
        {{0x20, 6}, {0x10, 3}, {0x08, 1}, {0x04, 1}, {0x02, 2}}};
    const uint8_t flags = packet[7];
    for (const auto &[flag, bytes] : kFixedFields)
        if (flags & flag)
            fields += bytes;
    if (!(flags & 0x01))
        return 9 + fields <= headerEnd;
    const auto at = [&](std::size_t offset) { return 9 + offset < headerEnd ? packet[9 + offset] : -1; };
    const int extension = at(fields);
    if (extension < 0)
        return false;
    fields += 1;
    // Each field the extension's flags name: its bytes, and for those that count their own
    // length, the bits of their first byte that do.
    struct ExtensionField
    {
        uint8_t flag;
        std::size_t bytes;
        uint8_t lengthBits;
    };
    static constexpr std::array<ExtensionField, 5> kExtensionFields{
        {{0x80, 16, 0}, {0x40, 1, 0xFF}, {0x20, 2, 0}, {0x10, 2, 0}, {0x01, 1, 0x7F}}};
    for (const ExtensionField &field : kExtensionFields) {
        if (!(extension & field.flag))
            continue;
        if (field.lengthBits) {
            const int length = at(fields);
            if (length < 0)
                return false;
            fields += std::size_t(length & field.lengthBits);
        }
        fields += field.bytes;
    }
    return 9 + fields <= headerEnd;
}

// Reads the header of the packet of size bytes at packet; false when it is not one of either form.
bool readPacketHeader(const uint8_t *packet, std::size_t size, PacketHeader &header)
{
    if (size >= 9 && (packet[6] & 0xC0) == 0x80) {
        header.mpeg2 = true;
        header.payload = 9 + std::size_t(packet[8]);
        const int times = packet[7] >> 6;
        if (times == 1 || header.payload > size)
            return false;
        header.timesAt = 9;
        header.timesBytes = times == 2 ? 5 : times == 3 ? 10 : 0;
        std::size_t fields = header.timesBytes;
        if (!mpeg2FieldBytes(packet, header.payload, fields))
            return false;
        header.stuffing = header.payload - 9 - fields;
        return true;
    }
    // MPEG-1: stuffing, the buffer size, then the time stamps or a byte saying there are none.
    std::size_t at = 6;
    while (at < size && packet[at] == 0xFF)
        ++at;
    header.stuffing = at - 6;
    if (at < size && (packet[at] & 0xC0) == 0x40)
        at += 2;
    if (at >= size)
        return false;
    header.timesAt = at;
    if ((packet[at] & 0xF0) == 0x20)
        header.timesBytes = 5;
    else if ((packet[at] & 0xF0) == 0x30)
        header.timesBytes = 10;
    else if (packet[at] != 0x0F)
        return false;
    header.payload = at + std::max<std::size_t>(header.timesBytes, 1);
    return header.payload <= size;
}

// The packet's header, from after its length to its payload, with its time stamps turned into
// stuffing; empty when the header would then hold more stuffing than it may.
std::vector<uint8_t> headerWithoutTimes(const uint8_t *packet, const PacketHeader &header)
{
    std::vector<uint8_t> bytes(packet + 6, packet + header.payload);
    const auto times = bytes.begin() + std::ptrdiff_t(header.timesAt - 6);
    bytes.erase(times, times + std::ptrdiff_t(header.timesBytes));
    if (header.mpeg2) {
        if (header.stuffing + header.timesBytes > kMostStuffingMpeg2)
            return {};
        bytes[1] &= 0x3F;   // no PTS, no DTS
        bytes.insert(bytes.end(), header.timesBytes, 0xFF);
        return bytes;
    }
    // The byte that says there are none takes one of the stamps' places; stuffing leads.
    if (header.stuffing + header.timesBytes - 1 > kMostStuffingMpeg1)
        return {};
    bytes.insert(bytes.begin() + std::ptrdiff_t(header.timesAt - 6), 0x0F);
    bytes.insert(bytes.begin(), header.timesBytes - 1, 0xFF);
    return bytes;
}

// One AC-3 stream followed frame by frame across its packets.
class FrameWalk
{
public:
    // Follows the frames through the sound of one packet (size bytes at sound), in which the DVD
    // header counts frames starting, the first at pointer (counted from 1). True when a frame
    // that started in an earlier packet is first seen in this one, the frames of this packet
    // agreeing with its header: a reader gives that frame this packet's time.
    bool step(const uint8_t *sound, std::size_t size, int frames, int pointer)
    {
        std::size_t at = 0;
        const bool followed = m_following;
        if (!m_following) {
            // Picks the frames up at the first one a packet points at.
            if (frames == 0 || pointer < 1 || std::size_t(pointer - 1) >= size)
                return false;
            m_following = true;
            m_held = kFrameSeenBytes;
            m_rest = 0;
            at = std::size_t(pointer - 1);
        }
        bool seenLate = false;
        int starts = 0;
        std::size_t firstStart = 0;
        while (at < size) {
            if (m_held < kFrameSeenBytes) {
                const std::size_t take = std::min(kFrameSeenBytes - m_held, size - at);
                std::memcpy(m_head.data() + m_held, sound + at, take);
                m_held += take;
                at += take;
                if (m_held < kFrameSeenBytes)
                    break;
                seenLate = seenLate || m_startedEarlier;
                const std::size_t frameBytes = ac3FrameHeader(m_head.data()).bytes;
                if (frameBytes < kFrameSeenBytes) {
                    m_following = false;
                    return false;
                }
                m_rest = frameBytes - kFrameSeenBytes;
                continue;
            }
            if (m_rest > 0) {
                const std::size_t take = std::min<std::size_t>(m_rest, size - at);
                m_rest -= take;
                at += take;
                continue;
            }
            if (starts++ == 0)
                firstStart = at;
            m_held = 0;
            m_startedEarlier = false;
        }
        m_startedEarlier = m_held < kFrameSeenBytes;
        // A walk that disagrees with the packet's own count has lost the frames: it starts again.
        if (starts != frames || (frames > 0 && firstStart != std::size_t(pointer - 1))) {
            m_following = false;
            return false;
        }
        return followed && seenLate;
    }

private:
    bool m_following = false;
    std::array<uint8_t, kFrameSeenBytes> m_head{};
    std::size_t m_held = kFrameSeenBytes;   // of the frame under way's first bytes
    std::size_t m_rest = 0;                 // of the frame under way after its first bytes
    bool m_startedEarlier = false;          // the frame under way started in an earlier packet
};

struct HeaderMend
{
    uint64_t at;                 // of the header's bytes after the packet length
    std::vector<uint8_t> bytes;
};

// Walks the program stream from its first pack to its end and lists the mends; false with why
// when its layout is not followed to its end. A file that cannot be read ends the walk: the
// reader tells why.
bool findMends(ForwardReader &reader, std::vector<HeaderMend> &mends, std::string &why)
{
    std::array<FrameWalk, kDvdSoundStreamsPerKind> walks;
    uint64_t at = 0;
    const auto stop = [&](const char *what) {
        why = what + (" at byte " + std::to_string(at));
        return false;
    };
    while (true) {
        const uint8_t *code = reader.bytes(at, 4);
        if (!code)
            return true;
        if (code[0] != 0 || code[1] != 0 || code[2] != 1)
            return stop("no start code");
        const uint8_t id = code[3];
        if (id == 0xB9) {   // the end code: a stream may go on after it
            at += 4;
            continue;
        }
        if (id == 0xBA) {
            const uint8_t *pack = reader.bytes(at, 14);
            if (!pack)
                return stop("the file ends within a pack header");
            if ((pack[4] & 0xC0) == 0x40)
                at += 14 + (pack[13] & 7);
            else if ((pack[4] & 0xF0) == 0x20)
                at += 12;
            else
                return stop("a pack header of neither MPEG form");
            continue;
        }
        if (id < 0xBB)
            return stop("an unknown start code");
        const uint8_t *start = reader.bytes(at, 6);
        const std::size_t size = start ? 6 + std::size_t(bigEndian16(start + 4)) : 0;
        const uint8_t *packet = start ? reader.bytes(at, size) : nullptr;
        if (!packet)
            return stop("the file ends within a packet");
        PacketHeader header;
        if (id == kDvdPrivateStream1 && readPacketHeader(packet, size, header)
            && header.payload + kDvdSoundHeaderBytes <= size) {
            const uint8_t *dvd = packet + header.payload;
            const std::size_t stream = std::size_t(dvd[0]) - kDvdFirstAc3;
            if (dvd[0] >= kDvdFirstAc3 && stream < std::size_t(kDvdSoundStreamsPerKind)) {
                const std::size_t soundAt = header.payload + kDvdSoundHeaderBytes;
                const bool late = walks[stream].step(packet + soundAt, size - soundAt, dvd[1], bigEndian16(dvd + 2));
                if (late && header.timesBytes > 0) {
                    std::vector<uint8_t> bytes = headerWithoutTimes(packet, header);
                    if (!bytes.empty())
                        mends.push_back({at + 6, std::move(bytes)});
                }
            }
        }
        at += size;
    }
}

bool writeWhole(int fd, const HeaderMend &mend)
{
    std::size_t done = 0;
    while (done < mend.bytes.size()) {
        const ssize_t n = ::pwrite(fd, mend.bytes.data() + done, mend.bytes.size() - done, off_t(mend.at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// Writes the mends into the file; false with errno when one could not be written whole.
bool writeMends(const std::string &path, const std::vector<HeaderMend> &mends, int &written)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    for (const HeaderMend &mend : mends) {
        if (!writeWhole(fd, mend)) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        ++written;
    }
    return ::close(fd) == 0;
}

} // namespace

SoundTimesMend mendProgramStreamSoundTimes(const std::string &path)
{
    SoundTimesMend result;
    const auto failed = [&](const char *doing, const std::string &why) {
        result.failure = std::string("cannot ") + doing + " " + path + " to mend its sound times (" + why + ")";
        return result;
    };
    // A file that cannot be opened is the output check's to tell, and a device or a FIFO named
    // as the output is no file to mend.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return result;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return result;
    }
    ForwardReader reader(fd);
    const uint8_t *first = reader.bytes(0, 4);
    result.programStream = first && first[0] == 0 && first[1] == 0 && first[2] == 1 && first[3] == 0xBA;
    std::vector<HeaderMend> mends;
    std::string why;
    const bool followed = result.programStream && findMends(reader, mends, why);
    ::close(fd);
    if (!reader.error().empty())
        return failed("read", reader.error());
    if (result.programStream && !followed) {
        result.untouched = why;
        return result;
    }
    if (!mends.empty() && !writeMends(path, mends, result.packets))
        return failed("write", std::strerror(errno));
    return result;
}

std::string soundTimesMendNote(const SoundTimesMend &mend, const std::string &path)
{
    if (!mend.untouched.empty())
        return "sound times left as they are in " + path + ": " + mend.untouched;
    if (mend.packets == 0)
        return {};
    const bool one = mend.packets == 1;
    const std::string packets = one ? " of 1 packet" : "s of " + std::to_string(mend.packets) + " packets";
    return "sound times mended in " + path + ": the time stamp" + packets
        + ", which a reader would give to a frame started in the packet before, became stuffing";
}
