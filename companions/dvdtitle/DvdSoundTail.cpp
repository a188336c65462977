#include "DvdSoundTail.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/SoundFrameHeaders.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// An LPCM frame lasts a 600th of a second.
constexpr int64_t kLpcmFrameTicks = 150;

struct Frame
{
    std::size_t bytes = 0;   // 0: no frame header there
    int64_t ticks = 0;       // how long it plays, 90 kHz
};

int64_t ticksOf(int64_t samples, int rate)
{
    return rate > 0 ? samples * 90000 / rate : 0;
}

Frame frameOf(const SoundFrameHeader &header)
{
    return {header.bytes, ticksOf(header.samples, header.rate)};
}

// One packet of the stream: where its frame bytes lie in the packs, and where they stand in the
// stream.
struct Piece
{
    std::size_t packet = 0;    // its start code, in packs
    std::size_t header = 0;    // private stream 1: its substream's byte, in packs
    std::size_t data = 0;      // its first frame byte, in packs
    std::size_t length = 0;    // its frame bytes
    std::size_t at = 0;        // its first frame byte, in the stream
    long pointer = -1;         // private stream 1: where its first frame starts (from 1), 0: none
    bool stamped = false;
    int64_t pts = 0;
};

struct Stream
{
    DvdSoundKind kind = DvdSoundKind::None;
    std::vector<Piece> pieces;
    std::size_t bytes = 0;

    // The piece that holds byte at of the stream; pieces.size() past its end.
    std::size_t pieceOf(std::size_t at) const
    {
        std::size_t i = 0;
        while (i < pieces.size() && at >= pieces[i].at + pieces[i].length)
            ++i;
        return i;
    }
};

Stream streamIn(const std::vector<unsigned char> &packs, int soundId)
{
    Stream stream;
    stream.kind = dvdSoundKindOf(soundId);
    for (std::size_t at = 0; at + kDvdPackBytes <= packs.size(); at += kDvdPackBytes) {
        forEachDvdPacket(packs.data() + at, [&](const DvdPacket &packet) {
            if (dvdSoundStreamIdOfPacket(packet.streamId, packet.substream) != soundId || !packet.payload)
                return;
            Piece piece;
            piece.packet = at + packet.offset;
            std::size_t skip = 0;
            if (packet.streamId == kDvdPrivateStream1) {
                skip = stream.kind == DvdSoundKind::Lpcm ? kDvdLpcmHeaderBytes : kDvdPrivateSoundHeaderBytes;
                if (packet.payloadSize < skip)
                    return;
                piece.header = std::size_t(packet.payload - packs.data());
                piece.pointer = long(packet.payload[2]) << 8 | packet.payload[3];
            }
            piece.data = std::size_t(packet.payload - packs.data()) + skip;
            piece.length = packet.payloadSize - skip;
            piece.at = stream.bytes;
            piece.stamped = packet.stamped;
            piece.pts = packet.pts;
            stream.bytes += piece.length;
            stream.pieces.push_back(piece);
        });
    }
    return stream;
}

// The frame whose header starts at byte at of the stream.
Frame frameAt(const std::vector<unsigned char> &packs, const Stream &stream, std::size_t at)
{
    std::array<unsigned char, kSoundFrameHeaderBytes> header{};
    std::size_t got = 0;
    for (std::size_t i = stream.pieceOf(at); i < stream.pieces.size() && got < header.size(); ++i) {
        const Piece &piece = stream.pieces[i];
        for (std::size_t b = at + got - piece.at; b < piece.length && got < header.size(); ++b)
            header[got++] = packs[piece.data + b];
    }
    if (got < header.size())
        return {};
    switch (stream.kind) {
    case DvdSoundKind::Ac3: return frameOf(ac3FrameHeader(header.data()));
    case DvdSoundKind::Dts: return frameOf(dtsFrameHeader(header.data()));
    case DvdSoundKind::Mpeg: return frameOf(mpegFrameHeader(header.data()));
    default: return {};
    }
}

// Where the first frame of the stream starts in packs: its first packet's first frame (private
// stream 1 says where), or the first frame header an MPEG audio packet holds that the next one
// bears out. The stream's size when none is found.
std::size_t firstFrame(const std::vector<unsigned char> &packs, const Stream &stream)
{
    for (const Piece &piece : stream.pieces) {
        if (piece.pointer > 0)
            return piece.at + std::size_t(piece.pointer) - 1;
        if (piece.pointer == 0)
            continue;
        for (std::size_t at = piece.at; at < piece.at + piece.length; ++at) {
            const Frame frame = frameAt(packs, stream, at);
            if (frame.bytes > 0 && (at + frame.bytes >= stream.bytes || frameAt(packs, stream, at + frame.bytes).bytes > 0))
                return at;
        }
    }
    return stream.bytes;
}

// Makes the packet at packet padding: a reader skips its bytes.
void makePadding(std::vector<unsigned char> &packs, std::size_t packet)
{
    packs[packet + 3] = static_cast<unsigned char>(kDvdPaddingStream);
}

// Keeps the first keep frame bytes of the piece and takes the rest out of its packet: the packet
// ends sooner and padding fills the pack after it, or (too few bytes for a padding packet) its
// header takes them as stuffing. frames: how many frames now start in it.
void cutPiece(std::vector<unsigned char> &packs, const Piece &piece, std::size_t keep, int frames)
{
    unsigned char *packet = packs.data() + piece.packet;
    const std::size_t removed = piece.length - keep;
    const std::size_t length = std::size_t(packet[4]) << 8 | packet[5];
    if (piece.pointer >= 0) {
        unsigned char *privateHeader = packs.data() + piece.header;
        privateHeader[1] = static_cast<unsigned char>(frames);
        if (frames == 0)
            privateHeader[2] = privateHeader[3] = 0;
    }
    if (removed >= 6) {
        const std::size_t kept = length - removed;
        packet[4] = static_cast<unsigned char>(kept >> 8);
        packet[5] = static_cast<unsigned char>(kept & 0xff);
        unsigned char *padding = packet + 6 + kept;
        const std::size_t paddingLength = removed - 6;
        padding[0] = 0;
        padding[1] = 0;
        padding[2] = 1;
        padding[3] = static_cast<unsigned char>(kDvdPaddingStream);
        padding[4] = static_cast<unsigned char>(paddingLength >> 8);
        padding[5] = static_cast<unsigned char>(paddingLength & 0xff);
        std::memset(padding + 6, 0xFF, paddingLength);
        return;
    }
    // The header's stuffing (0xFF after its fields) grows by what is removed; what follows it
    // moves up.
    const std::size_t headerEnd = piece.packet + 9 + packs[piece.packet + 8];
    const std::size_t end = piece.data + keep;
    std::memmove(packs.data() + headerEnd + removed, packs.data() + headerEnd, end - headerEnd);
    std::memset(packs.data() + headerEnd, 0xFF, removed);
    packs[piece.packet + 8] = static_cast<unsigned char>(packs[piece.packet + 8] + removed);
}

// LPCM has no frames to keep whole: its samples follow one another at a fixed rate, so it is cut
// exactly where the next stretch's sound starts. A stamped packet dates the frame its pointer
// names, or (some multiplexers) a later one: the earliest time the stamps give the stream's first
// sample is its own.
bool takeOutLpcmAfter(std::vector<unsigned char> &packs, const Stream &stream, int64_t cut)
{
    const DvdLpcmStep step = dvdLpcmStepOf(packs[stream.pieces.front().header + kDvdLpcmFormatByte]);
    if (step.bytes == 0)
        return false;
    const auto firstSampleAt = [](const Piece &piece) {
        return piece.pointer >= kDvdLpcmFirstSamplePointer
            ? std::min(std::size_t(piece.pointer - kDvdLpcmFirstSamplePointer), piece.length)
            : std::size_t(0);
    };
    int64_t start = -1;
    for (const Piece &piece : stream.pieces) {
        const int64_t dated = piece.pts - step.ticksOf(piece.at + firstSampleAt(piece));
        if (piece.stamped && (start < 0 || dated < start))
            start = dated;
    }
    const std::size_t keep = start >= 0 && cut > start ? step.bytesBefore(cut - start) : 0;
    if (start < 0 || keep >= stream.bytes)
        return false;
    const std::size_t index = stream.pieceOf(keep);
    const Piece &cutIn = stream.pieces[index];
    if (keep == cutIn.at) {
        makePadding(packs, cutIn.packet);
    } else {
        // The frames of a 600th of a second that start in what stays.
        const std::size_t kept = keep - cutIn.at, first = firstSampleAt(cutIn);
        const std::size_t frameBytes = step.bytesBefore(kLpcmFrameTicks);
        cutPiece(packs, cutIn, kept, kept > first ? int((kept - first + frameBytes - 1) / frameBytes) : 0);
    }
    for (std::size_t later = index + 1; later < stream.pieces.size(); ++later)
        makePadding(packs, stream.pieces[later].packet);
    return true;
}

} // namespace

std::vector<int64_t> dvdFirstSoundTimes(const std::vector<unsigned char> &packs, const std::vector<int> &soundIds)
{
    std::vector<int64_t> first(soundIds.size(), -1);
    for (std::size_t at = 0; at + kDvdPackBytes <= packs.size(); at += kDvdPackBytes) {
        forEachDvdPacket(packs.data() + at, [&](const DvdPacket &packet) {
            const int id = dvdSoundStreamIdOfPacket(packet.streamId, packet.substream);
            for (std::size_t i = 0; i < soundIds.size(); ++i)
                if (soundIds[i] == id && packet.stamped && (first[i] < 0 || packet.pts < first[i]))
                    first[i] = packet.pts;
        });
    }
    return first;
}

bool dvdTakeOutSoundAfter(std::vector<unsigned char> &packs, int soundId, int64_t cut, DvdSoundSeam seam)
{
    const Stream stream = streamIn(packs, soundId);
    if (stream.kind == DvdSoundKind::None || stream.pieces.empty())
        return false;
    if (stream.kind == DvdSoundKind::Lpcm)
        return takeOutLpcmAfter(packs, stream, cut);
    // Each frame in turn: its time is its packet's where it is the first to start in a stamped
    // packet, else the one before it ends there.
    std::size_t at = firstFrame(packs, stream);
    std::size_t piece = stream.pieces.size();   // where the frame before started
    int framesInPiece = 0;
    int64_t time = -1;
    while (at < stream.bytes) {
        const Frame frame = frameAt(packs, stream, at);
        if (frame.bytes == 0)
            return false;   // no frame where one should start: the stream is left as it is
        const std::size_t index = stream.pieceOf(at);
        if (index != piece) {
            piece = index;
            framesInPiece = 0;
            if (stream.pieces[index].stamped)
                time = stream.pieces[index].pts;
        }
        const int64_t overlap = time + frame.ticks - cut;
        const bool runsIn = overlap > kDvdSoundOverlapSlackTicks
            && (seam == DvdSoundSeam::Timed || 2 * overlap >= frame.ticks);
        if (time >= 0 && runsIn) {
            const Piece &cutIn = stream.pieces[index];
            if (at == cutIn.at)
                makePadding(packs, cutIn.packet);
            else
                cutPiece(packs, cutIn, at - cutIn.at, framesInPiece);
            for (std::size_t later = index + 1; later < stream.pieces.size(); ++later)
                makePadding(packs, stream.pieces[later].packet);
            return true;
        }
        ++framesInPiece;
        if (time >= 0)
            time += frame.ticks;
        at += frame.bytes;
    }
    return false;
}
