/*
 * Writes the copy's packs to the descriptor, each behind whatever the befores return for it; where
 * streams are announced, whole packs pass through m_ahead, which may hold some back, so finish()
 * has to follow the last write().
 */
#include "CopyOutput.h"

#include "DvdPackTimes.h"
#include "WholeWrite.h"

CopyOutput::CopyOutput(int fd, const std::vector<int> &announced)
    : m_fd(fd)
{
    if (!announced.empty())
        m_ahead.emplace(announced);
}

bool CopyOutput::writeAll(const unsigned char *data, std::size_t size) const
{
    return writeWhole(m_fd, data, size);
}

bool CopyOutput::put(const unsigned char *data, std::size_t size)
{
    if (!m_ahead)
        return writeAll(data, size);
    std::size_t at = 0;
    for (; at + kDvdPackBytes <= size; at += kDvdPackBytes) {
        const std::vector<unsigned char> due = m_ahead->take(data + at);
        if (!writeAll(due.data(), due.size()))
            return false;
    }
    if (at == size)
        return true;
    // A tail shorter than a pack cannot go through m_ahead, so what is held goes out first to keep
    // the order.
    const std::vector<unsigned char> held = m_ahead->rest();
    return writeAll(held.data(), held.size()) && writeAll(data + at, size - at);
}

bool CopyOutput::write(const unsigned char *data, std::size_t size)
{
    std::size_t written = 0;
    for (std::size_t at = 0; !befores.empty() && at + kDvdPackBytes <= size; at += kDvdPackBytes) {
        for (const auto &before : befores) {
            const std::vector<unsigned char> packs = before(data + at);
            if (packs.empty())
                continue;
            if (!put(data + written, at - written) || !put(packs.data(), packs.size()))
                return false;
            // The pack itself is still to be put: a second before answering for it puts an empty
            // run, then its packs behind the first one's.
            written = at;
        }
    }
    return put(data + written, size - written);
}

bool CopyOutput::finish()
{
    if (!m_ahead)
        return true;
    const std::vector<unsigned char> held = m_ahead->rest();
    return writeAll(held.data(), held.size());
}
