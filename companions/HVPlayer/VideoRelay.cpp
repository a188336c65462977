/*
 * Moves a yuv4mpeg stream from a pipe through a parser into the receiver's link, whose callbacks
 * run inside feed. The read end must be set first; drain then passes on what the pipe holds now,
 * while discard belongs between two streams.
 */
#include "VideoRelay.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Large pipe reads: a 1080p frame is 3 MB.
constexpr std::size_t kVideoReadSize = 1 << 20;
constexpr int kPipeSize = 1 << 20;
} // namespace

VideoRelay::VideoRelay(std::string channelDirectory, std::string bufferName)
    : m_link(std::move(channelDirectory), std::move(bufferName)), m_reader(freshReader()), m_chunk(kVideoReadSize)
{
}

VideoRelay::~VideoRelay() = default;

bool VideoRelay::makePipe(int ends[2], std::string &why)
{
    if (pipe2(ends, O_CLOEXEC) != 0) {
        why = std::strerror(errno);
        return false;
    }
    fcntl(ends[0], F_SETPIPE_SZ, kPipeSize);
    // Non-blocking on the read end only: the loops in drain and discard end at an empty pipe
    // instead of waiting, while a writer still waits on a full one.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    return true;
}

Y4MStreamReader VideoRelay::freshReader()
{
    return Y4MStreamReader([this](const Y4MStreamReader::Format &f) { m_link.onHeader(f); },
                           [this](const Y4MStreamReader::Format &f, const std::uint8_t *planes) {
                               m_link.onFrame(f, planes);
                           });
}

void VideoRelay::drain()
{
    for (;;) {
        const ssize_t n = read(m_readEnd, m_chunk.data(), m_chunk.size());
        if (n <= 0)
            return;
        m_reader.feed(m_chunk.data(), std::size_t(n));
        if (m_reader.failed() && !m_failureTold) {
            std::fprintf(stderr, "[HVPlayer]: video stream unreadable: %s\n", m_reader.error().c_str());
            // One message per stream: later chunks of a broken stream stay quiet until discard
            // resets this.
            m_failureTold = true;
        }
    }
}

void VideoRelay::discard()
{
    while (read(m_readEnd, m_chunk.data(), m_chunk.size()) > 0) {
    }
    m_reader = freshReader();
    m_failureTold = false;
}
