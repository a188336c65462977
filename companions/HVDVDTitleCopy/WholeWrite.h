#pragma once

#include <cstddef>

// Writes size bytes of data to the file descriptor fd, however many calls it takes (a FIFO takes
// what its reader has room for); false when it cannot (errno says why).
bool writeWhole(int fd, const unsigned char *data, std::size_t size);
