#pragma once

#include "DvdSubPictureAhead.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Where the copy goes: whole packs through the sub-pictures moved ahead of their pictures
// (DvdSubPictureAhead.h), and what the copy finds to put before each pack (the sub-pictures carried
// to where the span starts, the silence of a gap that ends there).
class CopyOutput
{
public:
    CopyOutput(int fd, const std::vector<int> &announced);
    std::vector<std::function<std::vector<unsigned char>(const unsigned char *)>> befores;

    // Bytes that go as they are, past the sub-pictures held.
    bool writeAll(const unsigned char *data, std::size_t size) const;
    // Whole packs (and at the end, what is left of one).
    bool put(const unsigned char *data, std::size_t size);
    // The copy's packs as they go, each after what goes before it.
    bool write(const unsigned char *data, std::size_t size);
    // The sub-pictures still held, after the copy's last pack.
    bool finish();

private:
    int m_fd;
    std::optional<DvdSubPictureAhead> m_ahead;
};
