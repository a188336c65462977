#include "hvvideocore/MEncoderJoinParts.h"
#include "hvvideocore/MEncoderJoinRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

namespace mencoder_words {

namespace {

// The encoder that writes a picture of a part's codec again, and the words it needs beside it.
struct PictureEncoder
{
    std::string_view codec;   // libavcodec's name of the parts' codec
    std::string_view encoder;
    std::string_view words;   // more words, separated by spaces; empty: none
};

// The codecs the builders encode a title's picture with.
constexpr std::array<PictureEncoder, 6> kPictureEncoders{{
    {"mpeg4", "mpeg4", ""},
    {"h264", "libx264", "-pix_fmt yuv420p"},
    {"mpeg2video", "mpeg2video", ""},
    {"mpeg1video", "mpeg1video", ""},
    {"wmv2", "wmv2", ""},
    {"flv1", "flv", ""},
}};

const PictureEncoder *pictureEncoderOf(const std::string &codec)
{
    for (const PictureEncoder &encoder : kPictureEncoders)
        if (encoder.codec == codec)
            return &encoder;
    return nullptr;
}

// The profile libx264 takes for libavcodec's name of an H.264 profile ("Constrained Baseline"),
// empty for one it has no word for.
std::string x264Profile(const std::string &name)
{
    for (const char *profile : {"baseline", "main", "high"}) {
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        if (lower == profile || lower == std::string("constrained ") + profile)
            return profile;
    }
    return {};
}

double pixelAspect(const MEncoderInputFacts &part)
{
    return part.pixelAspectNum > 0 && part.pixelAspectDen > 0 ? double(part.pixelAspectNum) / part.pixelAspectDen : 1.0;
}

// Shapes closer than this are one (a 16:9 picture's pixels given as 40:33 or as 32:27).
constexpr double kAspectSlack = 0.02;

// The shape the picture is shown in, width by height.
double shownAspect(const MEncoderInputFacts &part)
{
    return part.pictureHeight > 0 ? part.pictureWidth * pixelAspect(part) / part.pictureHeight : 0;
}

int nearestEven(double side)
{
    return std::max(2, int(std::lround(side / 2)) * 2);
}

// The filters that fit part's pictures into the first part's size as they are shown, the rest of
// the frame black around them, from 0 on.
std::string fittedPicture(const MEncoderInputFacts &part, const MEncoderInputFacts &first)
{
    const int width = first.pictureWidth, height = first.pictureHeight;
    // How wide the part's picture is in the first part's pixels.
    const double shownWidth = part.pictureWidth * pixelAspect(part) / pixelAspect(first);
    const double scale = std::min(width / shownWidth, double(height) / part.pictureHeight);
    const int fittedWidth = std::min(width, nearestEven(shownWidth * scale));
    const int fittedHeight = std::min(height, nearestEven(part.pictureHeight * scale));
    const std::string aspect = first.pixelAspectNum > 0 && first.pixelAspectDen > 0
        ? std::to_string(first.pixelAspectNum) + "/" + std::to_string(first.pixelAspectDen)
        : std::string("1");
    return "setpts=PTS-STARTPTS,scale=" + std::to_string(fittedWidth) + ":" + std::to_string(fittedHeight) + ",pad="
        + std::to_string(width) + ":" + std::to_string(height) + ":" + std::to_string((width - fittedWidth) / 4 * 2) + ":"
        + std::to_string((height - fittedHeight) / 4 * 2) + ",setsar=" + aspect;
}

} // namespace

std::string ruleJoinPicturesOfOneShape(Context &c)
{
    const std::size_t parts = c.fileInputs.size();
    if (c.dvdInput || parts < 2 || c.words.value("-ovc") != "copy" || c.fileFacts.size() < parts)
        return {};
    // Parts whose size is not known are taken as they come.
    const MEncoderInputFacts &first = c.fileFacts.front();
    const auto sized = [](const MEncoderInputFacts &part) { return part.pictureWidth > 0 && part.pictureHeight > 0; };
    const auto likeFirst = [&first](const MEncoderInputFacts &part) {
        return part.pictureWidth == first.pictureWidth && part.pictureHeight == first.pictureHeight
            && std::abs(shownAspect(part) / shownAspect(first) - 1) < kAspectSlack;
    };
    if (!std::all_of(c.fileFacts.begin(), c.fileFacts.end(), sized)
        || std::all_of(c.fileFacts.begin(), c.fileFacts.end(), likeFirst) || !partsHavePictureSpans(c))
        return {};
    const PictureEncoder *encoder = pictureEncoderOf(first.videoCodec);
    if (!encoder) {
        c.plan.error = "the parts' pictures differ in shape, and their codec (" + first.videoCodec
            + ") cannot be encoded again to join them";
        return {};
    }
    const std::string muxer = joinMuxer(c);
    const JoinSound sound = joinSoundOf(c, muxer);

    std::vector<std::string> args = ffmpegHead();
    std::string graph, segments;
    for (std::size_t part = 0; part < parts; ++part) {
        args.emplace_back("-i");
        args.push_back(c.fileInputs[part]);
        const MEncoderInputFacts &facts = c.fileFacts[part];
        const std::string index = std::to_string(part);
        graph += "[" + index + ":v:0]" + fittedPicture(facts, first) + "[v" + index + "];";
        segments += "[v" + index + "]";
        if (sound.withSound) {
            graph += partSoundChain(facts, part, int(part), sound, false);
            segments += "[a" + index + "]";
        }
    }
    graph += segments + "concat=n=" + std::to_string(parts) + ":v=1:a=" + (sound.withSound ? "1" : "0") + "[v]"
        + (sound.withSound ? "[a]" : "");
    for (const std::string &w : {std::string("-filter_complex"), graph, std::string("-map"), std::string("[v]")})
        args.push_back(w);
    if (sound.withSound) {
        args.emplace_back("-map");
        args.emplace_back("[a]");
    }
    args.emplace_back("-c:v");
    args.emplace_back(encoder->encoder);
    for (const std::string &word : splitOn(std::string(encoder->words), ' '))
        args.push_back(word);
    if (const std::string profile = x264Profile(first.videoProfile); first.videoCodec == "h264" && !profile.empty()) {
        args.emplace_back("-profile:v");
        args.push_back(profile);
    }
    // An AVI names the codec by its tag, which players go by.
    if (muxer == "avi" && !first.videoTag.empty()) {
        args.emplace_back("-vtag");
        args.push_back(first.videoTag);
    }
    if (first.videoBitRate >= 1000) {
        args.emplace_back("-b:v");
        args.push_back(std::to_string(first.videoBitRate / 1000) + "k");
    }
    if (sound.withSound)
        appendJoinedSoundEncoder(args, c, sound);
    appendAviSoundStart(args, muxer);
    return handJoinToFFmpeg(c, std::move(args), muxer);
}

} // namespace mencoder_words
