/*
 * Frees a process blocked opening one side of a FIFO by briefly opening the other, repeatedly,
 * until an EngineEnd is set; a FifoHold instead keeps both sides open until released.
 */
#include "hvvideocore/FifoRelease.h"

#include <fcntl.h>
#include <unistd.h>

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
    // Without a reader, a non-blocking write-side open fails at once (-1) instead of waiting.
    return ::open(path.c_str(), side | O_NONBLOCK | O_CLOEXEC);
}

FifoHold::FifoHold(const std::string &path)
    : m_fd(openFifoSide(path, O_RDWR))
{
}

FifoHold::~FifoHold()
{
    release();
}

bool FifoHold::isHeld()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_fd >= 0;
}

void FifoHold::release()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_fd >= 0)
        ::close(m_fd);
    // The destructor releases again: -1 keeps it from closing a reused descriptor number.
    m_fd = -1;
}

void releaseUntil(const std::string &path, int otherSide, EngineEnd &otherEnd)
{
    // Opens once even when the end is already set.
    do {
        const int fd = openFifoSide(path, otherSide);
        if (fd >= 0)
            ::close(fd);
    } while (!otherEnd.waitFor(std::chrono::milliseconds(50)));
}
