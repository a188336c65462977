#include "avencoder/ConcatPlacement.h"

#include "enginekit/FileText.h"
#include "enginekit/LibAvQuiet.h"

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

std::string seconds(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

bool isAudioCodecOption(const std::string &word)
{
    return word == "-acodec" || word == "-c:a" || word == "-codec:a";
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
        list += entries[i].line + "\nduration " + seconds(length) + "\n";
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
    int picture = -1;
    for (unsigned i = 0; i < input.context->nb_streams && picture < 0; ++i) {
        const AVStream *stream = input.context->streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            picture = int(i);
    }
    if (picture < 0) {
        why = path + " holds no picture";
        return std::nullopt;
    }
    const AVStream *stream = input.context->streams[picture];
    const double base = av_q2d(stream->time_base);
    // A packet that states no length lasts one frame at the stream's rate.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    const double frame = rate.num > 0 && rate.den > 0 ? 1.0 / av_q2d(rate) : 0;
    double first = std::numeric_limits<double>::infinity(), end = -first;
    AVPacket *packet = av_packet_alloc();
    if (!packet) {
        why = "out of memory reading " + path;
        return std::nullopt;
    }
    while ((rc = av_read_frame(input.context, packet)) >= 0) {
        const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (packet->stream_index == picture && ts != AV_NOPTS_VALUE) {
            const double at = double(ts) * base;
            first = std::min(first, at);
            end = std::max(end, at + (packet->duration > 0 ? double(packet->duration) * base : frame));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    if (rc != AVERROR_EOF || !(end > first)) {
        why = path + (rc != AVERROR_EOF ? " cannot be read to its end" : " holds no timed picture");
        return std::nullopt;
    }
    const int64_t start = input.context->start_time;
    return ConcatPartSpan{start == AV_NOPTS_VALUE ? 0 : double(start) / AV_TIME_BASE, first, end};
}

std::string concatListWrittenAfresh(const std::vector<std::string> &arguments)
{
    std::string list;
    bool soundWritten = false;
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-f" && arguments[i + 1] == "concat" && i + 3 < arguments.size() && arguments[i + 2] == "-i")
            list = arguments[i + 3];
        if (isAudioCodecOption(arguments[i]) && arguments[i + 1] != "copy")
            soundWritten = true;
    }
    return soundWritten ? list : std::string();
}

bool placeConcatParts(const std::string &listPath, const std::string &placedPath, std::string &note)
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
        lengths += (lengths.empty() ? "" : ", ") + seconds(span->pictureEnd - span->pictureStart);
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
    return true;
}
