#include "DvdSubPictureAhead.h"

#include "DvdPackTimes.h"

#include "enginekit/DvdStreamIds.h"

#include <algorithm>

DvdSubPictureAhead::DvdSubPictureAhead(const std::vector<int> &streams, std::size_t heldPacks)
    : m_heldPacks(std::max<std::size_t>(heldPacks, 1))
{
    for (const int stream : streams)
        m_substreams.push_back(dvdSubPictureSubstream(stream));
    m_unitEnd.assign(m_substreams.size(), -1);
}

int DvdSubPictureAhead::movedIndex(int substream) const
{
    const auto found = std::find(m_substreams.begin(), m_substreams.end(), substream);
    return found == m_substreams.end() ? -1 : int(found - m_substreams.begin());
}

std::vector<unsigned char> DvdSubPictureAhead::take(const unsigned char *pack)
{
    Held held{std::vector<unsigned char>(pack, pack + kDvdPackBytes), -1};
    int which = -1;   // the moved stream the pack carries
    bool alone = true;   // nothing but the sub-picture (and padding) in the pack
    bool unitStarts = false;
    int64_t unitTime = 0;
    if (isDvdPack(pack)) {
        forEachDvdPacket(pack, [&](const DvdPacket &packet) {
            if (isDvdPictureStream(packet.streamId) && packet.stamped)
                held.latestPicture = std::max(held.latestPicture, packet.pts);
            const int moved = packet.streamId == kDvdPrivateStream1 && which < 0 ? movedIndex(packet.substream) : -1;
            if (moved >= 0) {
                which = moved;
                unitStarts = packet.stamped;
                unitTime = packet.pts;
            } else if (packet.streamId != kDvdPaddingStream) {
                alone = false;
            }
        });
    }
    // A pack that also carries other streams keeps its place.
    if (!alone)
        which = -1;

    std::ptrdiff_t at = std::ptrdiff_t(m_held.size());
    if (which >= 0) {
        if (unitStarts) {
            const auto shown = std::find_if(m_held.begin(), m_held.end(),
                                            [unitTime](const Held &h) { return h.latestPicture >= unitTime; });
            at = shown - m_held.begin();
        } else if (m_unitEnd[std::size_t(which)] >= 0) {
            // The rest of a unit follows its first packs, wherever they went.
            at = m_unitEnd[std::size_t(which)];
        }
    }
    // Every place after the pack's own moves one on.
    for (std::ptrdiff_t &end : m_unitEnd)
        if (end >= at)
            ++end;
    m_held.insert(m_held.begin() + at, std::move(held));
    if (which >= 0)
        m_unitEnd[std::size_t(which)] = at + 1;

    std::vector<unsigned char> due;
    if (m_held.size() > m_heldPacks)
        release(m_held.size() - m_heldPacks, due);
    return due;
}

std::vector<unsigned char> DvdSubPictureAhead::rest()
{
    std::vector<unsigned char> due;
    release(m_held.size(), due);
    return due;
}

void DvdSubPictureAhead::release(std::size_t count, std::vector<unsigned char> &due)
{
    for (std::size_t i = 0; i < count; ++i) {
        due.insert(due.end(), m_held.front().bytes.begin(), m_held.front().bytes.end());
        m_held.pop_front();
    }
    // A unit whose packs have all gone continues after the last pack written: at the front.
    for (std::ptrdiff_t &end : m_unitEnd)
        if (end >= 0)
            end = std::max<std::ptrdiff_t>(end - std::ptrdiff_t(count), 0);
}
