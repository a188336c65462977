#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// A title's sub-pictures moved ahead of the pictures they are shown on. A DVD multiplexes each
// picture up to a second before it is shown, a sub-picture unit about when it is: the unit that
// comes up at 2.54 s lies after the pictures of 2.54-2.84 s. An engine that draws sub-pictures as
// it reads (ffmpeg's overlay of a sub-picture stream, which it times by the packets it has read
// so far) then draws the unit only from the first picture read after it, a third of a second
// late. The copy therefore puts each unit of the streams it carries before the first pack of a
// picture shown at or after the unit's time, as long as that pack is among the last packs it
// holds back; the packets keep their own time stamps.
//
// Standard library only.
class DvdSubPictureAhead
{
public:
    // The packs held back: about a second and a half of a DVD at its highest rate, more than
    // a multiplexer puts a picture ahead of its time.
    static constexpr std::size_t kHeldPacks = 1024;

    // Moves the units of sub-picture streams (0-31) ahead.
    explicit DvdSubPictureAhead(const std::vector<int> &streams, std::size_t heldPacks = kHeldPacks);

    // Takes the next pack of the copy (kDvdPackBytes); the packs now due, in their order.
    std::vector<unsigned char> take(const unsigned char *pack);

    // The packs still held, at the copy's end.
    std::vector<unsigned char> rest();

private:
    struct Held
    {
        std::vector<unsigned char> bytes;
        int64_t latestPicture = -1;   // the latest picture time stamped in the pack, -1: none
    };

    // The place of substream among those moved, -1 when it is not moved.
    int movedIndex(int substream) const;
    void release(std::size_t count, std::vector<unsigned char> &due);

    std::vector<int> m_substreams;
    std::size_t m_heldPacks;
    std::deque<Held> m_held;
    // Where the next pack of the unit being moved goes (an index into m_held), for each stream.
    std::vector<std::ptrdiff_t> m_unitEnd;
};
