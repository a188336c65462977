#include "SourceLook.h"

#include "PacketPlace.h"

#include "enginekit/LibAvQuiet.h"
#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <sys/stat.h>

namespace {

// ffmpeg's own look: 5 s of each stream, 5 MB of the source.
constexpr long long kOwnLookBytes = 5000000;
constexpr double kOwnLookSeconds = 5;
// Past a late stream's first packet the look reads on this far: room for the frames its decoder
// takes to tell the stream's figures, and for a clock that does not start every stream together.
constexpr long long kBytesPast = 4LL << 20;
constexpr double kSecondsPast = 5;

// A picture or sound stream whose figures the look left unknown (a cover picture has its own).
bool lacksFigures(const AVStream *stream)
{
    const AVCodecParameters *p = stream->codecpar;
    if (p->codec_type == AVMEDIA_TYPE_AUDIO)
        return p->sample_rate <= 0 || p->ch_layout.nb_channels <= 0;
    if (p->codec_type == AVMEDIA_TYPE_VIDEO)
        return !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) && (p->width <= 0 || p->height <= 0);
    return false;
}

// Where the streams left unknown first carry data, read packet by packet from the source's start.
struct LateData
{
    std::vector<int> unknown;           // the streams left unknown
    std::vector<int> found;             // those whose first packet was read
    long long lastByte = 0;             // the furthest of their first packets' ends
    double lastSeconds = 0;             // the latest of their first packets' times
    std::optional<double> firstSeconds; // the earliest time of any packet read
};

// Reads on until every unknown stream has shown a packet, the look's reach is passed, or the
// source ends. The packets ffmpeg's look already read come first.
void readUntilFound(AVFormatContext *context, LateData &late)
{
    AVPacket *packet = av_packet_alloc();
    while (packet && late.found.size() < late.unknown.size() && av_read_frame(context, packet) >= 0) {
        const AVStream *stream = context->streams[packet->stream_index];
        const std::optional<double> seconds = packetSeconds(packet, stream);
        if (seconds)
            late.firstSeconds = std::min(late.firstSeconds.value_or(*seconds), *seconds);
        const long long end = packetEndByte(context, packet);
        const bool unknown = std::count(late.unknown.begin(), late.unknown.end(), packet->stream_index) > 0;
        const bool seen = std::count(late.found.begin(), late.found.end(), packet->stream_index) > 0;
        if (unknown && !seen && seconds) {
            late.found.push_back(packet->stream_index);
            late.lastByte = std::max(late.lastByte, end);
            late.lastSeconds = std::max(late.lastSeconds, *seconds);
        }
        av_packet_unref(packet);
        if (end > kMostLookBytes)
            break;
    }
    av_packet_free(&packet);
}

std::string streamsText(const std::vector<int> &streams)
{
    std::string text;
    for (const int index : streams)
        text += (text.empty() ? "" : ", ") + std::to_string(index);
    return text;
}

// The unknown streams that showed no packet within the look's reach, said for the log.
std::string unfoundText(const LateData &late)
{
    std::vector<int> unfound;
    for (const int index : late.unknown)
        if (std::count(late.found.begin(), late.found.end(), index) == 0)
            unfound.push_back(index);
    return unfound.empty() ? std::string()
                           : "; stream " + streamsText(unfound) + " carries no data within the first "
            + std::to_string(kMostLookBytes >> 20) + " MiB";
}

SourceLook lookOf(const std::string &path, const LateData &late)
{
    SourceLook look;
    look.note = "source look: " + path + ": ";
    if (late.found.empty()) {
        look.note += "ffmpeg's look leaves stream " + streamsText(late.unknown) + " unknown" + unfoundText(late);
        return look;
    }
    const double seconds = late.lastSeconds - late.firstSeconds.value_or(late.lastSeconds);
    const long long bytes = std::max(kOwnLookBytes, late.lastByte + kBytesPast);
    const long long micro = std::llround(std::max(kOwnLookSeconds, seconds + kSecondsPast) * 1e6);
    look.options = {"-probesize", std::to_string(bytes), "-analyzeduration", std::to_string(micro)};
    look.note += "stream " + streamsText(late.found) + " first carries data " + decimalWord(seconds, 2)
        + " s in, past ffmpeg's own look: -probesize " + look.options[1] + " -analyzeduration " + look.options[3]
        + unfoundText(late);
    return look;
}

// The words that set up the input whose "-i" is at index at: those after the input before it.
std::vector<std::string> inputWordsOf(const std::vector<std::string> &a, std::size_t at)
{
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < at; ++i)
        if (a[i] == "-i")
            from = i + 2;
    return {a.begin() + std::ptrdiff_t(from), a.begin() + std::ptrdiff_t(at)};
}

// A source read from a file, whose look the vector leaves to ffmpeg: not generated ("-f lavfi"),
// not a join's list of parts, each of which the concat reader opens with a look of its own.
bool looksAtItself(const std::vector<std::string> &a, std::size_t at)
{
    const std::vector<std::string> words = inputWordsOf(a, at);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-probesize" || words[i] == "-analyzeduration")
            return false;
        if (words[i] == "-f" && i + 1 < words.size() && (words[i + 1] == "lavfi" || words[i + 1] == "concat"))
            return false;
    }
    struct stat about {};
    return ::stat(a[at + 1].c_str(), &about) == 0 && S_ISREG(about.st_mode);
}

} // namespace

SourceLook sourceLookFor(const std::string &path)
{
    quietenLibAv();
    AVFormatContext *context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0)
        return {};
    LateData late;
    if (avformat_find_stream_info(context, nullptr) >= 0)
        for (unsigned i = 0; i < context->nb_streams; ++i)
            if (lacksFigures(context->streams[i]))
                late.unknown.push_back(int(i));
    if (!late.unknown.empty())
        readUntilFound(context, late);
    avformat_close_input(&context);
    return late.unknown.empty() ? SourceLook() : lookOf(path, late);
}

void addSourceLooks(std::vector<std::string> &arguments, std::vector<std::string> &notes)
{
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != "-i" || !looksAtItself(arguments, i))
            continue;
        const SourceLook look = sourceLookFor(arguments[i + 1]);
        if (!look.note.empty())
            notes.push_back(look.note);
        arguments.insert(arguments.begin() + std::ptrdiff_t(i), look.options.begin(), look.options.end());
        i += look.options.size() + 1;
    }
}
