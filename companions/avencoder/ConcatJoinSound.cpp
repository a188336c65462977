#include "avencoder/ConcatJoinSound.h"

#include "avencoder/FFmpegArgumentTranslation.h"
#include "enginekit/JoinSoundLinks.h"

#include <algorithm>
#include <cstdlib>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// The vector's sound encoder, empty when it names none ("-c copy" copies it).
std::string soundEncoderOf(const std::vector<std::string> &arguments)
{
    std::string encoder;
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (isAudioCodecOption(arguments[i]))
            encoder = arguments[i + 1];
    }
    return encoder == "copy" ? std::string() : encoder;
}

// Whether the vector writes a program stream (MPEG-1 or -2, a DVD's VOB), by its -f or else its
// output's name.
bool writesProgramStream(const std::vector<std::string> &arguments)
{
    // The output's -f is the last (the first names the list reader).
    std::string muxer;
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-f")
            muxer = arguments[i + 1];
    }
    if (muxer.empty() || muxer == "concat") {
        const std::string output = ffmpegOutputPath(arguments);
        const AVOutputFormat *format = av_guess_format(nullptr, output.c_str(), nullptr);
        muxer = format ? format->name : "";
    }
    return muxer == "mpeg" || muxer == "vob" || muxer == "dvd" || muxer == "vcd" || muxer == "svcd";
}

bool isSoundFilterOption(const std::string &word)
{
    return word == "-filter:a" || word == "-af" || word == "-filter:a:0";
}

// Words by which a vector chooses or makes its streams itself: its join is left as it reads.
bool choosesItsStreams(const std::vector<std::string> &arguments)
{
    static const char *const kWords[] = {"-map", "-filter_complex", "-lavfi", "-filter_complex_script", "-vn", "-an"};
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string &word) {
        return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
    });
}

// The layout anullsrc reads for a count of channels.
std::string layoutOf(int channels)
{
    return channels == 1 ? "mono" : channels == 2 ? "stereo" : std::to_string(channels) + "c";
}

// The vector's value of option as a count, else fallback.
int countOption(const std::vector<std::string> &arguments, const char *option, int fallback)
{
    const auto at = std::find(arguments.begin(), arguments.end(), option);
    if (at == arguments.end() || at + 1 == arguments.end())
        return fallback;
    const int value = std::atoi(at[1].c_str());
    return value > 0 ? value : fallback;
}

// Where a list line's path is read from: the list reader takes a relative one from the list's
// folder.
std::string pathBesideList(const std::string &path, const std::string &list)
{
    if (path.starts_with('/'))
        return path;
    const size_t slash = list.rfind('/');
    return slash == std::string::npos ? path : list.substr(0, slash + 1) + path;
}

// The vector's own sound filter, taken out of it (empty when it has none).
std::string takeSoundFilter(std::vector<std::string> &arguments)
{
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (isSoundFilterOption(arguments[i])) {
            std::string filter = arguments[i + 1];
            arguments.erase(arguments.begin() + long(i), arguments.begin() + long(i) + 2);
            return filter;
        }
    }
    return {};
}

// Where the vector copies the sound, the encoder of the parts' own codec at their rate, last
// before its output (after the "-c copy" it would otherwise take back).
void encodeCopiedSound(std::vector<std::string> &arguments, const ConcatPartSpan &sound)
{
    if (!soundEncoderOf(arguments).empty() || sound.soundEncoder.empty() || arguments.empty())
        return;
    std::vector<std::string> words{"-c:a", sound.soundEncoder};
    if (sound.soundBitRate >= 1000)
        words.insert(words.end(), {"-b:a", std::to_string(sound.soundBitRate / 1000) + "k"});
    arguments.insert(arguments.end() - 1, words.begin(), words.end());
}

} // namespace

std::string concatListWrittenAfresh(const std::vector<std::string> &arguments)
{
    std::string list;
    for (size_t i = 0; i + 3 < arguments.size(); ++i) {
        if (arguments[i] == "-f" && arguments[i + 1] == "concat" && arguments[i + 2] == "-i")
            list = arguments[i + 3];
    }
    return !soundEncoderOf(arguments).empty() || writesProgramStream(arguments) ? list : std::string();
}

double concatLead(const ConcatPartSpan &first)
{
    const double earliest =
        std::min({first.fileStart, first.pictureStart, first.hasSound ? first.soundStart : first.pictureStart});
    return first.pictureStart - earliest;
}

std::string concatPartSoundChain(const ConcatPartSpan &part, std::size_t index, int input, int rate,
                                 const std::string &layout, double lead)
{
    const double span = part.pictureEnd - part.pictureStart + lead;
    if (!part.hasSound)
        return partSilenceLink(index, rate, layout, span);
    // ffmpeg reads the part from its earliest stream on: its picture is shown that much later,
    // and its sound proper starts after its encoder's silence where the container keeps that.
    const double moveBy = part.pictureStart - lead - part.fileStart + part.soundPriming;
    // From the picture on, silence before a sound that starts later, for the picture's length.
    return partSoundLink(index, input, soundMove(-moveBy), "async=1:min_hard_comp=0.001:first_pts=0", span);
}

bool joinSoundBesidePictures(std::vector<std::string> &arguments, const std::string &placedList,
                             const std::vector<ConcatPart> &parts, std::string &note)
{
    const auto firstSound = std::find_if(parts.begin(), parts.end(), [](const ConcatPart &p) { return p.span.hasSound; });
    if (firstSound == parts.end()) {
        note = "the join's parts have no sound to place";
        return false;
    }
    if (choosesItsStreams(arguments)) {
        note = "the join's sound is read through its list: the vector chooses its streams itself";
        return false;
    }
    auto listInput = std::find(arguments.begin(), arguments.end(), placedList);
    if (listInput == arguments.begin() || listInput[-1] != "-i") {
        note = "the join's sound is read through its list: the list is no input of the vector";
        return false;
    }
    const int rate = countOption(arguments, "-ar", firstSound->span.soundRate);
    const std::string layout = layoutOf(countOption(arguments, "-ac", firstSound->span.soundChannels));
    std::vector<std::string> inputs;
    std::string graph, joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        const ConcatPart &part = parts[i];
        if (part.span.hasSound) {
            inputs.emplace_back("-i");
            inputs.push_back(pathBesideList(part.path, placedList));
        }
        graph += concatPartSoundChain(part.span, i, int(inputs.size() / 2), rate, layout,
                                      i == 0 ? concatLead(part.span) : 0);
        joined += "[a" + std::to_string(i) + "]";
    }
    const std::string filter = takeSoundFilter(arguments);
    graph += joined + "concat=n=" + std::to_string(parts.size()) + ":v=0:a=1" + (filter.empty() ? "" : "," + filter)
        + "[joined]";
    inputs.insert(inputs.end(), {"-filter_complex", graph, "-map", "0:v:0", "-map", "[joined]"});
    listInput = std::find(arguments.begin(), arguments.end(), placedList);
    arguments.insert(listInput + 1, inputs.begin(), inputs.end());
    encodeCopiedSound(arguments, firstSound->span);
    note = "the join's sound read from each part beside its picture: " + graph;
    return true;
}
