#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The time stamps of the packets of one DVD pack (a 2048-byte MPEG-2 program stream pack), read
// and moved in place. A title made of parts whose clocks start again in each cell is given one
// clock by moving each cell's time stamps (see DvdTitleSpan.h).
//
// Standard library only.

constexpr int kDvdPackBytes = 2048;
// The 90 kHz clock of MPEG time stamps.
constexpr double kDvdTicksPerSecond = 90000.0;

struct DvdPacket
{
    int streamId = 0;        // the PES stream id (0xe0 video, 0xbd private stream 1, 0xc0.. MPEG audio)
    int substream = -1;      // private stream 1: its first payload byte (sound or sub-picture id)
    bool stamped = false;
    int64_t pts = 0;         // 90 kHz, when stamped
    const unsigned char *payload = nullptr;   // after the PES header (a substream's id first)
    std::size_t payloadSize = 0;
    std::size_t offset = 0;                   // where the packet starts in its pack (its start code)
};

// A 33-bit time stamp (pts) as the value nearest near (90 kHz ticks, on a clock that does not
// wrap): the disc's clock wraps to 0 after 2^33 ticks (26.5 hours), and a stream's stamps go on
// by minutes at most from one to the next, so the one of its turns nearest the stamp before it is
// the stamp's own.
int64_t dvdUnwrappedTicks(int64_t pts, int64_t near);
// How many ticks the 33-bit clock counts before it wraps.
constexpr int64_t kDvdClockWrapTicks = int64_t(1) << 33;
// A navigation pack's time as the value nearest near on the packets' clock: a navigation pack
// holds only the low 32 bits of the clock, so its time wraps twice as often as the packets'.
int64_t dvdUnwrappedNavTicks(uint32_t time, int64_t near);

// Whether the pack begins as an MPEG-2 pack does.
bool isDvdPack(const unsigned char *pack);

// Calls see with every PES packet of the pack in order; stops early when the pack is malformed.
void forEachDvdPacket(const unsigned char *pack, const std::function<void(const DvdPacket &)> &see);

// Where the pictures in packs (whole packs, in order: one unit of a title, say) end: after the
// last of them in display order, one picture's time (ticks) after it. A stamped picture gives its
// group of pictures its time; the pictures after it in the group, which MPEG-2 need not stamp,
// take theirs from their place in the group's display order (their temporal reference). -1 when
// no group there has a stamped picture.
int64_t dvdPicturesEnd(const std::vector<unsigned char> &packs, int64_t pictureTicks);

// The time of the first picture packs (whole packs, in order: the start of a title, say) show in
// display order: the first group of pictures' stamped picture's time, less a picture's time
// (ticks) for each picture its group shows before it. -1 when that group has no stamped picture.
int64_t dvdFirstPictureTime(const std::vector<unsigned char> &packs, int64_t pictureTicks);

// Moves every presentation and decoding time stamp of the pack's PES packets by ticks (33-bit
// arithmetic, as the clock wraps: a moved stamp is taken on the clock's turn nearest [earliest,
// latest], which may lie past a wrap). A stamp that then lies outside [earliest, latest] (the span of
// the cell the pack belongs to, with a margin) is damage, a bit flipped on a scratched disc: hours
// away from its neighbours, it would make a reader fill the gap with hours of repeated pictures
// or silence. It is taken out of its packet (its bytes become the header's stuffing), and a reader
// counts that packet on from the one before, as it does for the many packets a disc leaves
// unstamped.
void placeDvdPackTimes(unsigned char *pack, int64_t ticks, int64_t earliest, int64_t latest);

// Packs that carry data in private stream 1 packets dated pts (90 kHz), for a copy to put in: the
// first packet stamped, each beginning with the bytes head gives for it (whether it is the first),
// as much of data as fits after them, each pack filled up with padding. A pack's clock reference
// is 0: readers of a copy go by the packets' own time stamps.
std::vector<unsigned char> dvdPrivateStreamPacks(int64_t pts, const std::vector<unsigned char> &data,
                                                 const std::function<std::vector<unsigned char>(bool first)> &head);
// The same in packets of PES stream streamId (an MPEG audio stream's 0xC0 + n, whose packets hold
// its frames alone: head gives no bytes there).
std::vector<unsigned char> dvdStreamPacks(int streamId, int64_t pts, const std::vector<unsigned char> &data,
                                          const std::function<std::vector<unsigned char>(bool first)> &head);
