#include "enginekit/FifoRelease.h"

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Room for one and a half raw pictures of a PAL DVD (720x576, 4:2:0: 622,080 bytes) and their
// container's words.
constexpr long kWideFifoBytes = 1L << 20;

long largestPipeBytes()
{
    // Opened close-on-exec, as every descriptor here: an engine started meanwhile must not hold it.
    const int fd = ::open("/proc/sys/fs/pipe-max-size", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[32] = {};
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return got > 0 ? std::strtol(text, nullptr, 10) : 0;
}

} // namespace

void EngineEnd::set()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_ended = true;
    }
    m_changed.notify_all();
}

bool EngineEnd::waitFor(std::chrono::milliseconds most)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, most, [this] { return m_ended; });
}

int openFifoSide(const std::string &path, int side)
{
    return ::open(path.c_str(), side | O_NONBLOCK | O_CLOEXEC);
}

void widenFifo(int fd)
{
    const long bytes = std::min(kWideFifoBytes, largestPipeBytes());
    if (fd >= 0 && bytes > ::fcntl(fd, F_GETPIPE_SZ))
        ::fcntl(fd, F_SETPIPE_SZ, int(bytes));
}

FifoHold::FifoHold(const std::string &path)
    : m_path(path), m_both(openFifoSide(path, O_RDWR))
{
    widenFifo(m_both);
}

FifoHold::~FifoHold()
{
    release();
}

bool FifoHold::isHeld()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_both >= 0;
}

void FifoHold::endWriting()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_both < 0)
        return;
    // The reading side is opened before the other goes, so that the FIFO is never without both.
    m_reading = openFifoSide(m_path, O_RDONLY);
    ::close(m_both);
    m_both = -1;
}

void FifoHold::release()
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (int *fd : {&m_both, &m_reading}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void releaseUntil(const std::string &path, int otherSide, EngineEnd &otherEnd)
{
    do {
        const int fd = openFifoSide(path, otherSide);
        if (fd >= 0)
            ::close(fd);
    } while (!otherEnd.waitFor(std::chrono::milliseconds(50)));
}
