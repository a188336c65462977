#include "AviSoundRate.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The header lists lie in the file's first bytes.
constexpr std::size_t kHeaderBytes = 64 * 1024;
// Within a stream header ('strh'): its type, scale, rate, start, length and sample size; within a
// sound format ('strf'): the average bytes a second.
constexpr std::size_t kTypeAt = 8, kScaleAt = 8 + 20, kRateAt = 8 + 24, kStartAt = 8 + 28, kLengthAt = 8 + 32,
                      kSampleSizeAt = 8 + 44;
constexpr std::size_t kAverageAt = 8 + 8;

uint32_t read32(const unsigned char *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void write32(unsigned char *p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

constexpr char kMovi[] = "movi";
// The sound is the second stream: its chunks are "01wb".
constexpr char kSoundChunk[] = "01wb";
// How many chunks are looked through for the sound's first (the picture's come first).
constexpr int kMostChunks = 4096;

// The size of the first sound chunk of the stream list whose chunks start at offset; 0 when none.
uint32_t firstSoundChunkBytes(int fd, std::size_t offset)
{
    unsigned char chunk[8];
    for (int i = 0; i < kMostChunks && ::pread(fd, chunk, sizeof chunk, off_t(offset)) == ssize_t(sizeof chunk); ++i) {
        const uint32_t size = read32(chunk + 4);
        if (std::memcmp(chunk, kSoundChunk, 4) == 0)
            return size;
        // A list inside the stream list (a record) is entered; any other chunk is passed, padded
        // to an even size.
        offset += std::memcmp(chunk, "LIST", 4) == 0 ? 12 : 8 + size + (size & 1);
    }
    return 0;
}

// Where the sound's stream header ('strh' of "auds") lies in head, 0 when it has none.
std::size_t soundHeaderAt(const std::vector<unsigned char> &head, ssize_t got)
{
    for (std::size_t at = 0; got > 0 && at + 64 < std::size_t(got); ++at) {
        if (std::memcmp(&head[at], "strh", 4) == 0 && std::memcmp(&head[at + kTypeAt], "auds", 4) == 0)
            return at;
    }
    return 0;
}

// The sound's start in seconds, from the header at header of head; -1 when its units are none.
double soundStartSeconds(const std::vector<unsigned char> &head, std::size_t header)
{
    const uint32_t scale = read32(&head[header + kScaleAt]), rate = read32(&head[header + kRateAt]);
    return scale == 0 || rate == 0 ? -1 : double(read32(&head[header + kStartAt])) * scale / rate;
}

} // namespace

std::string copyAviSoundStart(const std::string &from, const std::string &to)
{
    std::vector<unsigned char> source(kHeaderBytes), head(kHeaderBytes);
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return from + " cannot be opened (" + std::strerror(errno) + ")";
    const ssize_t sourceGot = ::pread(in, source.data(), source.size(), 0);
    ::close(in);
    const std::size_t sourceHeader = soundHeaderAt(source, sourceGot);
    const double start = sourceHeader ? soundStartSeconds(source, sourceHeader) : -1;
    if (start < 0)
        return from + " has no sound header";
    const int fd = ::open(to.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return to + " cannot be opened (" + std::strerror(errno) + ")";
    const std::size_t header = soundHeaderAt(head, ::pread(fd, head.data(), head.size(), 0));
    std::string why;
    if (!header) {
        why = to + " has no sound header";
    } else {
        const uint32_t scale = read32(&head[header + kScaleAt]), rate = read32(&head[header + kRateAt]);
        write32(&head[header + kStartAt], scale == 0 ? 0 : uint32_t(std::lround(start * rate / scale)));
        if (::pwrite(fd, &head[header + kStartAt], 4, off_t(header + kStartAt)) != 4)
            why = to + " cannot be written (" + std::strerror(errno) + ")";
    }
    if (::close(fd) != 0 && why.empty())
        why = to + " cannot be written (" + std::strerror(errno) + ")";
    return why;
}

std::string setAviSoundByteRate(const std::string &path, long bytesPerSecond)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return path + " cannot be opened (" + std::strerror(errno) + ")";
    std::vector<unsigned char> head(kHeaderBytes);
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    std::string why;
    const std::size_t header = soundHeaderAt(head, got);
    std::size_t format = 0;
    for (std::size_t f = header + 8; header && f + kAverageAt + 4 < std::size_t(got); ++f) {
        if (std::memcmp(&head[f], "strf", 4) == 0) {
            format = f;
            break;
        }
    }
    // The sound's first chunk, in the stream list after the headers: the size of every frame.
    const auto movi = std::search(head.begin(), head.begin() + std::max<ssize_t>(got, 0), std::begin(kMovi),
                                  std::end(kMovi) - 1);
    uint32_t frameBytes = 0;
    if (movi != head.begin() + std::max<ssize_t>(got, 0))
        frameBytes = firstSoundChunkBytes(fd, std::size_t(movi - head.begin()) + 4);
    if (!header || !format) {
        why = "its sound header is not the one mencoder writes";
    } else if (read32(&head[header + kScaleAt]) != 1 || read32(&head[header + kSampleSizeAt]) != 0) {
        // Timed by its frames (MPEG audio: a frame's samples at the sound's rate): right as it is.
    } else if (frameBytes == 0) {
        why = "its sound holds no frame";
    } else {
        const double wrong = read32(&head[header + kRateAt]);
        const uint32_t start = uint32_t(std::lround(read32(&head[header + kStartAt]) * double(bytesPerSecond) / wrong));
        write32(&head[header + kRateAt], uint32_t(bytesPerSecond));
        write32(&head[header + kStartAt], start);
        write32(&head[header + kLengthAt], read32(&head[header + kLengthAt]) * frameBytes);
        write32(&head[header + kSampleSizeAt], 1);
        write32(&head[format + kAverageAt], uint32_t(bytesPerSecond));
        if (::pwrite(fd, &head[header], 64, off_t(header)) != 64
            || ::pwrite(fd, &head[format], kAverageAt + 4, off_t(format)) != ssize_t(kAverageAt + 4))
            why = path + " cannot be written (" + std::strerror(errno) + ")";
    }
    if (::close(fd) != 0 && why.empty())
        why = path + " cannot be written (" + std::strerror(errno) + ")";
    return why;
}
