#pragma once

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
}

// The times ffmpeg gives the packets of one input stream before it decodes or copies them, for
// the readings of libavsound.h and libavsoundpackets.h: the file's start taken off (not with
// -copyts), a time stamp that wrapped round brought back, and a jump in a stream's times (a DVD's
// cells, each starting its clock again) closed up as ffmpeg closes it. Each reading holds one
// InputClock for its file and one StreamClock for the stream it reads.
namespace testsupport::libav {
// The file's own: what ffmpeg adds to every time stamp of it (AV_TIME_BASE units), and the time
// of the last packet placed.
struct InputClock
{
    int64_t offset = 0;
    int64_t lastTime = AV_NOPTS_VALUE;
    bool ownTimes = false; // -copyts
};

// The stream's: where ffmpeg holds it to be (AV_TIME_BASE units), as it moves them on packet by
// packet and frame by frame; the readings move them as ffmpeg's decoding or copying does.
struct StreamClock
{
    int64_t dts = 0;
    int64_t pts = 0;
    int64_t nextDts = AV_NOPTS_VALUE;
    int64_t nextPts = AV_NOPTS_VALUE;
    bool sawFirst = false;
    bool wrapMended = false;
    int64_t packets = 0;
};

// The clock of input as ffmpeg starts it, with -copyts (ownTimes) or without.
InputClock inputClockOf(const AVFormatContext &input, bool ownTimes);

// Gives packet of stream st the times ffmpeg gives it, and the stream's own side data on its first
// packet as ffmpeg adds it; false where that fails (no memory).
bool placePacket(InputClock &file, StreamClock &stream, const AVFormatContext &input, const AVStream &st,
                 AVPacket &packet);

// The stream clock on a packet's arrival, before it is decoded or copied (ffmpeg's first time
// stamp and its move to the packet's own time). decoding: the packet is decoded, not copied.
void meetPacket(StreamClock &stream, const AVStream &st, const AVPacket *packet, bool decoding);
} // namespace testsupport::libav
