/*
 * Repeats write(2) over the unsent rest until none is left.
 */
#include "WholeWrite.h"

#include <cerrno>

#include <unistd.h>

bool writeWhole(int fd, const unsigned char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // Interrupted before any byte went: the same bytes are offered again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}
