#include "avencoder/ConcatPlacement.h"

#include "enginekit/EncoderPriming.h"
#include "enginekit/FileText.h"
#include "enginekit/JoinSoundLinks.h"
#include "enginekit/LibAvQuiet.h"
#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The path of a "file" line as the list reader reads it: quoted stretches taken as they are, a
// backslash outside them taking the next character as it is. Nothing for another kind of line.
std::optional<std::string> fileLinePath(const std::string &line)
{
    size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (line.compare(i, 4, "file") != 0 || i + 4 >= line.size() || !isBlank(line[i + 4]))
        return std::nullopt;
    i += 4;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    std::string path;
    bool quoted = false, any = false;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\'')
                quoted = false;
            else
                path += c;
        } else if (c == '\'') {
            quoted = any = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            path += line[++i];
            any = true;
        } else if (isBlank(c)) {
            break;
        } else {
            path += c;
            any = true;
        }
    }
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (quoted || !any || i != line.size())
        return std::nullopt;
    return path;
}

struct InputCloser
{
    AVFormatContext *context = nullptr;
    ~InputCloser()
    {
        if (context)
            avformat_close_input(&context);
    }
};

// The part's sound, which starts at first on its clock.
void readSoundOfPart(const AVFormatContext &part, const AVStream *stream, double first, ConcatPartSpan &span)
{
    const AVCodecParameters &codec = *stream->codecpar;
    span.hasSound = true;
    span.soundStart = first;
    span.soundRate = codec.sample_rate;
    span.soundChannels = codec.ch_layout.nb_channels;
    span.soundBitRate = codec.bit_rate;
    // An AVI, a Flash movie (SWF) or a RealMedia file numbers its sound's blocks from its first
    // sample: whatever its encoder put before the sound is read as sound.
    const std::string container = part.iformat ? part.iformat->name : "";
    const AVCodec *encoder = avcodec_find_encoder(codec.codec_id);
    span.soundEncoder = encoder ? encoder->name : "";
    if ((container == "avi" || container == "swf" || container == "rm") && encoder)
        span.soundPriming = encoderPrimingSeconds(encoder->name, codec.sample_rate, codec.ch_layout.nb_channels);
}

constexpr double kNever = std::numeric_limits<double>::infinity();

// The first stream of type, a picture attached to a sound aside, as the join maps it ("v:0",
// "a:0"); -1 when there is none.
int firstStreamOf(const AVFormatContext &part, AVMediaType type)
{
    for (unsigned i = 0; i < part.nb_streams; ++i) {
        const AVStream *stream = part.streams[i];
        if (stream->codecpar->codec_type == type && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return int(i);
    }
    return -1;
}

// What a part's packets tell: its picture's first time and end, its sound's first time.
struct PartPackets
{
    double first = kNever;
    double end = -kNever;
    int sound = -1;
    double soundFirst = kNever;
};

// Reads every packet of the part into packets; the last read's result (AVERROR_EOF at its end).
int readPackets(AVFormatContext &part, int picture, int sound, PartPackets &packets)
{
    const AVStream *stream = part.streams[picture];
    const double base = av_q2d(stream->time_base);
    // A packet that states no length lasts one frame at the stream's rate.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    const double frame = rate.num > 0 && rate.den > 0 ? 1.0 / av_q2d(rate) : 0;
    packets.sound = sound;
    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return AVERROR(ENOMEM);
    size_t pictures = 0;
    bool untimed = false;
    int rc;
    while ((rc = av_read_frame(&part, packet)) >= 0) {
        const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (packet->stream_index == picture) {
            ++pictures;
            untimed = untimed || packet->pts == AV_NOPTS_VALUE;
        }
        if (packet->stream_index == picture && ts != AV_NOPTS_VALUE) {
            const double at = double(ts) * base;
            packets.first = std::min(packets.first, at);
            packets.end = std::max(packets.end, at + (packet->duration > 0 ? double(packet->duration) * base : frame));
        } else if (packet->stream_index == sound && ts != AV_NOPTS_VALUE) {
            packets.soundFirst = std::min(packets.soundFirst, double(ts) * av_q2d(part.streams[sound]->time_base));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // A picture without a time of its own (a program stream's last, which decodes after the
    // others, or one timed by its decoding alone) is shown a picture after another: the part lasts
    // as many pictures as it holds.
    if (untimed && frame > 0 && packets.first < packets.end)
        packets.end = std::max(packets.end, packets.first + double(pictures) * frame);
    return rc;
}

} // namespace

std::optional<std::vector<ConcatListEntry>> parseConcatList(const std::string &text)
{
    std::vector<ConcatListEntry> entries;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (std::all_of(line.begin(), line.end(), isBlank))
            continue;
        const std::optional<std::string> path = fileLinePath(line);
        if (!path)
            return std::nullopt;
        entries.push_back({line, *path});
    }
    return entries;
}

std::optional<std::string> placedConcatList(const std::vector<ConcatListEntry> &entries,
                                            const std::vector<ConcatPartSpan> &spans)
{
    if (entries.size() != spans.size())
        return std::nullopt;
    std::string list;
    for (size_t i = 0; i < entries.size(); ++i) {
        const ConcatPartSpan &span = spans[i];
        // The reader puts the part's fileStart where the part before it ends: its picture comes
        // lead seconds later. The next part's picture must start where this one's ends.
        const double lead = span.pictureStart - span.fileStart;
        const double nextLead = i + 1 < spans.size() ? spans[i + 1].pictureStart - spans[i + 1].fileStart : lead;
        const double length = span.pictureEnd - span.pictureStart + lead - nextLead;
        if (!(length > 0))
            return std::nullopt;
        list += entries[i].line + "\nduration " + fullSeconds(length) + "\n";
    }
    return list;
}

std::optional<ConcatPartSpan> readConcatPartSpan(const std::string &path, std::string &why)
{
    quietenLibAv();
    InputCloser input;
    // Opened as the list reader opens a part, so that it begins where the reader takes it to.
    int rc = avformat_open_input(&input.context, path.c_str(), nullptr, nullptr);
    if (rc >= 0)
        rc = avformat_find_stream_info(input.context, nullptr);
    if (rc < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, text, sizeof text);
        why = path + " does not read (" + text + ")";
        return std::nullopt;
    }
    const int picture = firstStreamOf(*input.context, AVMEDIA_TYPE_VIDEO);
    if (picture < 0) {
        why = path + " holds no picture";
        return std::nullopt;
    }
    PartPackets packets;
    rc = readPackets(*input.context, picture, firstStreamOf(*input.context, AVMEDIA_TYPE_AUDIO), packets);
    if (rc == AVERROR(ENOMEM)) {
        why = "out of memory reading " + path;
        return std::nullopt;
    }
    if (rc != AVERROR_EOF || !(packets.end > packets.first)) {
        why = path + (rc != AVERROR_EOF ? " cannot be read to its end" : " holds no timed picture");
        return std::nullopt;
    }
    const int64_t start = input.context->start_time;
    ConcatPartSpan span;
    span.fileStart = start == AV_NOPTS_VALUE ? 0 : double(start) / AV_TIME_BASE;
    span.pictureStart = packets.first;
    span.pictureEnd = packets.end;
    if (packets.sound >= 0 && packets.soundFirst < kNever)
        readSoundOfPart(*input.context, input.context->streams[packets.sound], packets.soundFirst, span);
    return span;
}

bool placeConcatParts(const std::string &listPath, const std::string &placedPath, std::vector<ConcatPart> &parts,
                      std::string &note)
{
    // A list longer than this is no list of a join's parts that the program writes.
    constexpr std::size_t kLongestList = 16u << 20;
    const std::string text = readFileStart(listPath, kLongestList);
    const std::optional<std::vector<ConcatListEntry>> entries =
        !text.empty() && text.size() < kLongestList ? parseConcatList(text) : std::nullopt;
    if (!entries) {
        note = "the join's list " + listPath + " is read as it is: it holds more than its parts' names";
        return false;
    }
    std::vector<ConcatPartSpan> spans;
    std::string lengths;
    for (const ConcatListEntry &entry : *entries) {
        std::string why;
        const std::optional<ConcatPartSpan> span = readConcatPartSpan(entry.path, why);
        if (!span) {
            note = "the join's parts are placed as the engine places them: " + why;
            return false;
        }
        spans.push_back(*span);
        lengths += (lengths.empty() ? "" : ", ") + fullSeconds(span->pictureEnd - span->pictureStart);
    }
    const std::optional<std::string> placed = placedConcatList(*entries, spans);
    if (!placed) {
        note = "the join's parts are placed as the engine places them: a part would get no length";
        return false;
    }
    if (!writeFileText(placedPath, *placed)) {
        note = "the join's parts are placed as the engine places them: " + placedPath + " cannot be written";
        std::remove(placedPath.c_str());
        return false;
    }
    note = "the join's parts placed by their pictures (" + lengths + " s): " + listPath + " -> " + placedPath;
    parts.clear();
    for (size_t i = 0; i < spans.size(); ++i)
        parts.push_back({(*entries)[i].path, spans[i]});
    return true;
}
