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

} // namespace

std::string setAviSoundByteRate(const std::string &path, long bytesPerSecond)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return path + " cannot be opened (" + std::strerror(errno) + ")";
    std::vector<unsigned char> head(kHeaderBytes);
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    std::string why;
    std::size_t header = 0, format = 0;
    for (std::size_t at = 0; got > 0 && at + 64 < std::size_t(got) && !header; ++at) {
        if (std::memcmp(&head[at], "strh", 4) != 0 || std::memcmp(&head[at + kTypeAt], "auds", 4) != 0)
            continue;
        header = at;
        for (std::size_t f = at + 8; f + kAverageAt + 4 < std::size_t(got); ++f) {
            if (std::memcmp(&head[f], "strf", 4) == 0) {
                format = f;
                break;
            }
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
