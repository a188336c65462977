/*
 * Reads, moves and strips the time stamps inside 2048-byte packs, and builds new packs around a
 * caller's data. Reading and moving share one walk over a pack, which hands on the packets of
 * stamp-bearing streams whose header fits. A pack holds 33 bits of time while callers count in
 * ticks that do not wrap: taking the turn nearest a reference leads from one to the other, and
 * writing masks back. Nothing is remembered between calls, so the caller brings the reference.
 */
#include "DvdPackTimes.h"

#include "common/dvd_pictures.h"
#include "enginekit/DvdStreamIds.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int64_t kClockMask = kDvdClockWrapTicks - 1;

int64_t readStamp(const unsigned char *p)
{
    // The 33 bits lie as 3, 8, 7, 8 and 7 bits; the shifts drop the marker bit that ends the
    // first, third and fifth bytes.
    return (int64_t((p[0] >> 1) & 0x07) << 30) | (int64_t(p[1]) << 22) | (int64_t(p[2] >> 1) << 15)
        | (int64_t(p[3]) << 7) | int64_t(p[4] >> 1);
}

// Writes value into a stamp's five bytes, keeping its four-bit prefix and marker bits.
void writeStamp(unsigned char *p, int64_t value)
{
    // An unwrapped time may lie past 2^33 or below 0; the mask brings it back to what five bytes
    // hold.
    value &= kClockMask;
    p[0] = static_cast<unsigned char>((p[0] & 0xf0) | ((value >> 29) & 0x0e) | 0x01);
    p[1] = static_cast<unsigned char>((value >> 22) & 0xff);
    p[2] = static_cast<unsigned char>(((value >> 14) & 0xfe) | 0x01);
    p[3] = static_cast<unsigned char>((value >> 7) & 0xff);
    p[4] = static_cast<unsigned char>(((value << 1) & 0xfe) | 0x01);
}

// PES streams whose MPEG-2 header carries time stamps: video, private stream 1, MPEG audio.
bool carriesStamps(int streamId)
{
    return streamId == kDvdPrivateStream1 || (streamId >= kDvdFirstMpegSoundStream && streamId <= kDvdLastPictureStream);
}

// A view into the pack's own bytes, so writing through header changes the pack. payload equals
// length when the packet has a header and no data.
struct PesView
{
    int streamId;
    unsigned char *header;   // the byte after the packet length
    unsigned payload;        // offset of the payload from header
    unsigned length;         // bytes after the packet length
};

// Stops at the first thing that is no start code or runs past the pack's end; packets seen before
// that have already been handed on.
template <typename See>
void walkPes(unsigned char *pack, See &&see)
{
    if (!isDvdPack(pack))
        return;
    // The low three bits of byte 13 count the stuffing bytes after the 14-byte pack header.
    unsigned at = 14 + (pack[13] & 0x07);
    while (at + 6 <= unsigned(kDvdPackBytes)) {
        unsigned char *p = pack + at;
        if (p[0] != 0 || p[1] != 0 || p[2] != 1)
            return;
        const int stream = p[3];
        const unsigned length = (unsigned(p[4]) << 8) | p[5];
        if (at + 6 + length > unsigned(kDvdPackBytes))
            return;
        // An MPEG-2 PES header: '10' flags, the flags of what follows, its length.
        if (carriesStamps(stream) && length >= 3 && (p[6] & 0xc0) == 0x80 && 3u + p[8] <= length)
            see(PesView{stream, p + 6, 3u + p[8], length});
        at += 6 + length;
    }
}

} // namespace

namespace {

// value + k * wrap nearest near.
int64_t nearestTurn(int64_t value, int64_t near, int64_t wrap)
{
    // The division truncates, which leaves ticks less than one wrap from near, so a single step
    // either way is enough. With value 100 and near 2^33 + 50 the quotient is 0, ticks stays 100,
    // and the second test lifts it to 2^33 + 100.
    int64_t ticks = value + (near - value) / wrap * wrap;
    if (ticks - near > wrap / 2)
        ticks -= wrap;
    else if (near - ticks > wrap / 2)
        ticks += wrap;
    return ticks;
}

} // namespace

int64_t dvdUnwrappedTicks(int64_t pts, int64_t near)
{
    return nearestTurn(pts, near, kDvdClockWrapTicks);
}

int64_t dvdUnwrappedNavTicks(uint32_t time, int64_t near)
{
    return nearestTurn(int64_t(time), near, int64_t(1) << 32);
}

bool isDvdPack(const unsigned char *pack)
{
    // An MPEG-2 pack header: its start code, then '01' opening the clock reference.
    return pack[0] == 0 && pack[1] == 0 && pack[2] == 1 && pack[3] == 0xBA && (pack[4] & 0xc0) == 0x40;
}

void forEachDvdPacket(const unsigned char *pack, const std::function<void(const DvdPacket &)> &see)
{
    // The cast only lets reading share the walk with moving; this callback writes nothing.
    walkPes(const_cast<unsigned char *>(pack), [&see, pack](const PesView &pes) {
        DvdPacket packet;
        packet.streamId = pes.streamId;
        packet.offset = std::size_t(pes.header - 6 - pack);
        const unsigned char flags = pes.header[1] >> 6;
        // The flag alone is not enough: the header must also have room for the stamp's five bytes.
        packet.stamped = (flags & 0x02) && pes.header[2] >= 5;
        if (packet.stamped)
            packet.pts = readStamp(pes.header + 3);
        if (pes.streamId == kDvdPrivateStream1 && pes.payload < pes.length)
            packet.substream = pes.header[pes.payload];
        if (pes.payload < pes.length) {
            packet.payload = pes.header + pes.payload;
            packet.payloadSize = pes.length - pes.payload;
        }
        // payload points into the caller's pack, so it is good only as long as that buffer is.
        see(packet);
    });
}

int64_t dvdPicturesEnd(const std::vector<unsigned char> &packs, int64_t pictureTicks)
{
    // The division leaves out an incomplete pack at the end.
    return dvdPacksPicturesEnd(packs.data(), packs.size() / kDvdPackBytes, pictureTicks);
}

int64_t dvdFirstPictureTime(const std::vector<unsigned char> &packs, int64_t pictureTicks)
{
    return dvdPacksFirstPictureTime(packs.data(), packs.size() / kDvdPackBytes, pictureTicks);
}

void placeDvdPackTimes(unsigned char *pack, int64_t ticks, int64_t earliest, int64_t latest)
{
    walkPes(pack, [ticks, earliest, latest](const PesView &pes) {
        unsigned char *header = pes.header;
        const unsigned char flags = header[1] >> 6;
        const unsigned length = header[2];
        const unsigned stampBytes = flags == 0x03 ? 10 : flags == 0x02 ? 5 : 0;
        if (stampBytes == 0 || length < stampBytes)
            return;
        const auto inPlace = [&](int64_t moved) { return moved >= earliest && moved <= latest; };
        // The middle of the range picks the turn, so a range lying past a wrap still matches its
        // stamps. Halving before adding keeps the sum from overflowing.
        const int64_t middle = earliest / 2 + latest / 2;
        const int64_t pts = dvdUnwrappedTicks(readStamp(header + 3) + ticks, middle);
        // With no decoding stamp, pts stands in, so the test below needs no second case.
        const int64_t dts = stampBytes == 10 ? dvdUnwrappedTicks(readStamp(header + 8) + ticks, middle) : pts;
        // One stamp out of range takes both out. The header keeps its length, so the payload stays
        // where it is: with length 8 and one stamp, three bytes move up and five become 0xFF.
        if (!inPlace(pts) || !inPlace(dts)) {
            // The fields after the stamps move up; stuffing (0xFF) ends the header.
            std::memmove(header + 3, header + 3 + stampBytes, length - stampBytes);
            std::memset(header + 3 + length - stampBytes, 0xFF, stampBytes);
            // Clears both stamp flags, or a reader would take the moved bytes for a stamp.
            header[1] &= 0x3F;
            return;
        }
        // Comes after the range test, so a shift of 0 still strips stamps that are out of range.
        if (ticks == 0)
            return;
        writeStamp(header + 3, pts);
        if (stampBytes == 10)
            writeStamp(header + 8, dts);
    });
}

std::vector<unsigned char> dvdPrivateStreamPacks(int64_t pts, const std::vector<unsigned char> &data,
                                                 const std::function<std::vector<unsigned char>(bool first)> &head)
{
    return dvdStreamPacks(kDvdPrivateStream1, pts, data, head);
}

std::vector<unsigned char> dvdStreamPacks(int streamId, int64_t pts, const std::vector<unsigned char> &data,
                                          const std::function<std::vector<unsigned char>(bool first)> &head)
{
    // The pack header (a clock reference of 0, the DVD's multiplex rate, no stuffing), what a
    // packet with a time stamp adds before its data, and the padding packet's header.
    constexpr unsigned char kPackHeader[] = {0, 0, 1, 0xBA, 0x44, 0, 0x04, 0, 0x04, 0x01, 0x01, 0x89, 0xC3, 0xF8};
    constexpr unsigned kStampedPesHeaderBytes = 6 + 3 + 5;
    constexpr unsigned kPaddingHeaderBytes = 6;
    std::vector<unsigned char> packs;
    std::size_t sent = 0;
    // The body runs once even for empty data, giving one stamped pack with head's bytes alone.
    do {
        const bool stamped = sent == 0;
        const std::vector<unsigned char> lead = head(stamped);
        // 2014 bytes less the lead. head must return fewer than that, or no data would fit and the
        // loop could not advance. The stamp's five bytes are reserved in unstamped packs too,
        // where they end up as padding.
        const std::size_t room = kDvdPackBytes - sizeof kPackHeader - kStampedPesHeaderBytes - lead.size() - kPaddingHeaderBytes;
        const std::size_t chunk = std::min(data.size() - sent, room);
        const std::size_t start = packs.size();
        packs.resize(start + kDvdPackBytes, 0);
        unsigned char *p = packs.data() + start;
        std::memcpy(p, kPackHeader, sizeof kPackHeader);
        unsigned at = sizeof kPackHeader;
        // Counts what follows the length field: three header bytes, the stamp if there is one, the
        // lead and the data.
        const unsigned pesLength = 3 + (stamped ? 5 : 0) + unsigned(lead.size() + chunk);
        const unsigned char pes[] = {0, 0, 1, static_cast<unsigned char>(streamId),
                                     static_cast<unsigned char>(pesLength >> 8), static_cast<unsigned char>(pesLength & 0xff),
                                     0x81, static_cast<unsigned char>(stamped ? 0x80 : 0x00),
                                     static_cast<unsigned char>(stamped ? 5 : 0)};
        std::memcpy(p + at, pes, sizeof pes);
        at += sizeof pes;
        if (stamped) {
            // The prefix for a presentation stamp alone; it is set first because writeStamp keeps
            // the upper four bits it finds.
            p[at] = 0x21;
            writeStamp(p + at, pts);
            at += 5;
        }
        std::memcpy(p + at, lead.data(), lead.size());
        at += unsigned(lead.size());
        if (chunk > 0)
            std::memcpy(p + at, data.data() + sent, chunk);
        at += unsigned(chunk);
        sent += chunk;
        // The rest of the pack is a padding packet.
        const unsigned rest = kDvdPackBytes - at - kPaddingHeaderBytes;
        // rest may be 0, as in a full first pack; the padding header is written all the same, and
        // the pack ends at exactly 2048 bytes.
        const unsigned char padding[] = {0, 0, 1, static_cast<unsigned char>(kDvdPaddingStream),
                                         static_cast<unsigned char>(rest >> 8), static_cast<unsigned char>(rest & 0xff)};
        std::memcpy(p + at, padding, sizeof padding);
        std::memset(p + at + kPaddingHeaderBytes, 0xFF, rest);
    } while (sent < data.size());
    return packs;
}
