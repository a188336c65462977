/*
 * Writes buffers out whole despite partial writes, and reads a clock that changes of the system
 * time do not move.
 */
#include "RelayIO.h"

#include <cerrno>
#include <chrono>

#include <unistd.h>

void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= std::size_t(n);
    }
}

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
