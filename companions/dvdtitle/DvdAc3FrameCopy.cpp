#include "DvdAc3FrameCopy.h"

#include "DvdPackTimes.h"
#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/SecondsWord.h"
#include "enginekit/SoundFrameHeaders.h"

#include <algorithm>
#include <cmath>

namespace {

// A private stream 1 sound packet's header: its substream, how many frames start in it, and
// where the first of them starts, counted from the pointer's last byte.
constexpr std::size_t kSoundHeaderBytes = 4;
// The bytes of an AC-3 frame that tell its layout (its sync, size and rate, and its stream info
// up to its LFE bit).
constexpr std::size_t kLayoutBytes = 8;
// What a span's length may be short by in its last place's middle (its seconds are written to
// the microsecond).
constexpr double kSecondsSlack = 1e-6;
// How much of the file is held back for the next cell's sound to take the places of the older
// cell's frames that run on into it: longer than any cell's sound runs past its picture.
constexpr double kHeldSeconds = 2.0;

// The bits of an AC-3 frame's header that tell its channels: its coding mode and LFE.
struct Ac3Channels
{
    int mode = -1;   // acmod
    bool lfe = false;
};

Ac3Channels ac3Channels(const unsigned char *header)
{
    if (ac3FrameHeader(header).bytes == 0)
        return {};
    // From bit 48 on (after the sync info, the stream id and its mode): acmod, then the mixing
    // levels and surround mode its mode has, then the LFE bit.
    std::size_t bit = 48;
    const auto take = [&](int count) {
        int value = 0;
        for (int i = 0; i < count; ++i, ++bit)
            value = value << 1 | ((header[bit / 8] >> (7 - bit % 8)) & 1);
        return value;
    };
    Ac3Channels channels;
    channels.mode = take(3);
    if ((channels.mode & 1) && channels.mode != 1)
        take(2);
    if (channels.mode & 4)
        take(2);
    if (channels.mode == 2)
        take(2);
    channels.lfe = take(1) != 0;
    return channels;
}

} // namespace

std::string dvdAc3ChannelNames(const unsigned char *header)
{
    const Ac3Channels channels = ac3Channels(header);
    if (channels.mode < 0)
        return {};
    // Front, centre and surrounds of each coding mode (two mono channels, 1+1, as a pair), in
    // ffmpeg's order, the LFE after the centre.
    const int mode = channels.mode;
    std::string names = mode == 1 ? "FC" : "FL+FR";
    if (mode == 3 || mode == 5 || mode == 7)
        names += "+FC";
    if (channels.lfe)
        names += "+LFE";
    if (mode == 4 || mode == 5)
        names += "+BC";
    if (mode == 6 || mode == 7)
        names += "+BL+BR";
    return names;
}

std::vector<std::string> dvdAc3FrameCopyArgs(const std::string &copyPath, int soundId, double cutTime, double seconds,
                                             const std::string &output)
{
    return {"ac3", copyPath, std::to_string(dvdSoundFFmpegId(soundId)), fullSeconds(cutTime), fullSeconds(seconds), output};
}

DvdAc3FrameCopy::DvdAc3FrameCopy(int substream, double cutTime, double seconds, SilentFrame silent, Write write)
    : m_substream(substream)
    , m_cutTime(cutTime)
    , m_seconds(seconds)
    , m_silentFrame(std::move(silent))
    , m_write(std::move(write))
{
}

bool DvdAc3FrameCopy::feed(const unsigned char *pack)
{
    if (!m_why.empty())
        return false;
    if (m_ended || !isDvdPack(pack))
        return true;
    forEachDvdPacket(pack, [this](const DvdPacket &packet) {
        if (packet.streamId != kDvdPrivateStream1 || packet.substream != m_substream
            || packet.payloadSize < kSoundHeaderBytes)
            return;
        const unsigned char *data = packet.payload + kSoundHeaderBytes;
        const std::size_t size = packet.payloadSize - kSoundHeaderBytes;
        const std::size_t first = std::size_t(packet.payload[2]) << 8 | packet.payload[3];
        const uint64_t at = m_base + m_bytes.size();
        if (packet.stamped && first >= 1 && first - 1 < size)
            m_stamps[at + first - 1] = unwrappedSeconds(packet.pts);
        m_bytes.insert(m_bytes.end(), data, data + size);
    });
    return takeFrames(false);
}

bool DvdAc3FrameCopy::finish()
{
    return m_why.empty() && takeFrames(true) && writeHeld(0);
}

double DvdAc3FrameCopy::unwrappedSeconds(int64_t pts)
{
    // The copy's clock goes on by minutes at most from one stamp to the next: the stamp is the
    // one of its turns of the clock nearest the one before.
    const int64_t ticks = dvdUnwrappedTicks(pts, m_stamped ? m_lastTicks : std::llround(m_cutTime * kDvdTicksPerSecond));
    m_stamped = true;
    m_lastTicks = ticks;
    return double(ticks) / kDvdTicksPerSecond;
}

bool DvdAc3FrameCopy::takeFrames(bool last)
{
    std::size_t at = 0;
    while (!m_ended && m_why.empty() && at + kLayoutBytes <= m_bytes.size()) {
        const uint64_t start = m_base + at;
        const SoundFrameHeader header = ac3FrameHeader(&m_bytes[at]);
        // A frame that a stamp says another starts inside is broken (a damaged disc, a packet
        // lost): the file goes on from that stamp's frame. So does a byte that starts no frame.
        const auto inside = m_stamps.upper_bound(start);
        const uint64_t nextStamp = inside == m_stamps.end() ? UINT64_MAX : inside->first;
        if (header.bytes == 0 || nextStamp < start + header.bytes) {
            const unsigned char sync[] = {0x0B, 0x77};
            const auto from = m_bytes.begin() + std::ptrdiff_t(at);
            const auto found = std::search(from + 1, m_bytes.end(), sync, sync + 2);
            // Without a sync word, the last byte may be the first of one.
            const uint64_t nextSync = start
                + uint64_t(found != m_bytes.end() ? found - from : std::max<std::ptrdiff_t>(1, m_bytes.end() - from - 1));
            at += std::size_t(std::min(nextStamp, header.bytes == 0 ? nextSync : nextStamp) - start);
            continue;
        }
        if (at + header.bytes > m_bytes.size())
            break;
        const double frameSeconds = double(header.samples) / header.rate;
        double time = m_nextTime;
        if (const auto stamp = m_stamps.find(start); stamp != m_stamps.end()) {
            time = stamp->second;
            m_timed = true;
        }
        // Frames before the copy's first stamp have no time: they lie before the span's start.
        if (m_timed && !place(&m_bytes[at], header.bytes, time, frameSeconds))
            return false;
        m_nextTime = time + frameSeconds;
        at += header.bytes;
        m_stamps.erase(m_stamps.begin(), m_stamps.upper_bound(start));
    }
    if (last || m_ended)
        at = m_bytes.size();
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(at));
    m_base += at;
    m_stamps.erase(m_stamps.begin(), m_stamps.lower_bound(m_base));
    return m_why.empty();
}

bool DvdAc3FrameCopy::place(const unsigned char *frame, std::size_t size, double time, double frameSeconds)
{
    m_frameSeconds = frameSeconds;
    if (m_ended)
        return true;
    const double half = frameSeconds / 2;
    double drift = time - (m_cutTime + double(m_placed + long(m_held.size())) * frameSeconds);
    if (drift < -half) {
        // The frame starts more than half a frame before the next place: the older frames from
        // its place on run on past its start (the end of a cell's sound, mostly past its
        // picture), and give their places to it, so that the sound after it starts whole.
        const long back = std::lround(std::ceil((-drift - half) / frameSeconds));
        if (back > long(m_held.size())) {
            // Sound before the span, or an overlap longer than what is held: the file has
            // reached past it.
            ++m_leftOut;
            return writeHeld(0);
        }
        for (long step = 0; step < back; ++step) {
            m_leftOut += m_held.back().silent ? 0 : 1;
            m_held.pop_back();
        }
        drift += double(back) * frameSeconds;
    }
    for (; drift > half && !m_ended; drift -= frameSeconds) {
        if (!putSilence(frame))
            return false;
    }
    return full() || hold(std::vector<unsigned char>(frame, frame + size), false);
}

bool DvdAc3FrameCopy::putSilence(const unsigned char *like)
{
    if (full())
        return true;
    const std::vector<unsigned char> layout(like, like + kLayoutBytes);
    auto made = m_silentFrames.find(layout);
    if (made == m_silentFrames.end()) {
        std::string why;
        std::vector<unsigned char> silent = m_silentFrame(like, &why);
        if (silent.empty()) {
            // The file keeps the sound up to the gap.
            writeHeld(0);
            m_why = why.empty() ? "no silent AC-3 frame could be made for a gap in the sound" : why;
            return false;
        }
        made = m_silentFrames.emplace(layout, std::move(silent)).first;
    }
    return hold(made->second, true);
}

bool DvdAc3FrameCopy::full()
{
    // A place is in the span while the middle of its frame is.
    const double next = double(m_placed + long(m_held.size()));
    m_ended = m_ended || (m_seconds > 0 && (next + 0.5) * m_frameSeconds > m_seconds + kSecondsSlack);
    return m_ended;
}

bool DvdAc3FrameCopy::hold(const std::vector<unsigned char> &data, bool silent)
{
    m_held.push_back({data, silent});
    return writeHeld(std::size_t(std::ceil(kHeldSeconds / m_frameSeconds)));
}

bool DvdAc3FrameCopy::writeHeld(std::size_t keep)
{
    for (; m_held.size() > keep; m_held.pop_front()) {
        const Held &held = m_held.front();
        if (!put(held.data.data(), held.data.size()))
            return false;
        ++(held.silent ? m_silent : m_copied);
    }
    return true;
}

bool DvdAc3FrameCopy::put(const unsigned char *data, std::size_t size)
{
    if (!m_write(data, size)) {
        m_why = "the sound's file cannot be written";
        return false;
    }
    ++m_placed;
    return true;
}
