#include "enginekit/ImageRoomText.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace {
constexpr std::string_view kHead = "no space for the image on the disk of ";

std::string megabytes(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", value);
    return text;
}
} // namespace

std::string imageRoomSentence(const ImageRoomShortage &shortage)
{
    std::string sentence = std::string(kHead) + shortage.folder + ": it needs " + megabytes(shortage.neededMegabytes);
    if (shortage.freeMegabytes >= 0)
        sentence += " and " + megabytes(shortage.freeMegabytes) + " are free";
    return sentence;
}

std::optional<ImageRoomShortage> parseImageRoomSentence(std::string_view sentence)
{
    // The folder may hold anything, ": it needs" included: the figures are read from the end.
    static const std::regex pattern(R"(^no space for the image on the disk of (.+): it needs ([0-9]+\.[0-9]) MB)"
                                    R"((?: and ([0-9]+\.[0-9]) MB are free)?$)");
    const std::string text(sentence);
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return std::nullopt;
    ImageRoomShortage shortage;
    shortage.folder = match[1].str();
    shortage.neededMegabytes = std::strtod(match[2].str().c_str(), nullptr);
    if (match[3].matched)
        shortage.freeMegabytes = std::strtod(match[3].str().c_str(), nullptr);
    return shortage;
}
