#pragma once

#include "ReceiverLink.h"

#include "playerchannel/Y4MStreamReader.h"

#include <cstdint>
#include <string>
#include <vector>

// mplayer's video on its way to the receiver: the pipe mplayer writes yuv4mpeg into (through
// /dev/fd), read as it comes and handed frame by frame to the receiver's shared buffer. The
// player keeps the writing end too, so mplayer may close and open its output again (and another
// mplayer take its place) without the reader ever seeing an end of stream.
class VideoRelay
{
public:
    VideoRelay(std::string channelDirectory, std::string bufferName);
    ~VideoRelay();
    VideoRelay(const VideoRelay &) = delete;
    VideoRelay &operator=(const VideoRelay &) = delete;

    // False, with why, when the pipe cannot be made.
    static bool makePipe(int ends[2], std::string &why);
    void setReadEnd(int readEnd) { m_readEnd = readEnd; }
    int readEnd() const { return m_readEnd; }

    // Hands what the pipe holds to the receiver.
    void drain();
    // Reads away what an mplayer that was ended left in the pipe (a frame it was cut off in), so
    // that the next mplayer's stream is read from its header.
    void discard();
    void stop() { m_link.stopStream(); }

private:
    Y4MStreamReader freshReader();

    int m_readEnd = -1;
    ReceiverLink m_link;
    Y4MStreamReader m_reader;
    bool m_failureTold = false;
    std::vector<std::uint8_t> m_chunk;
};
