#include "hvvideocore/MEncoderFrameRules.h"

#include <cstdlib>

namespace mencoder_words {

namespace {

// The lines added above and below the picture, and cropped off again: two keep the crop on the
// colour's own lines.
constexpr long kExtraLines = 2;

// The width and height of a filter's "W:H" (nothing more); false when it is not that.
bool sizeOf(const std::string &filter, const std::string &name, long *width, long *height)
{
    if (filter.rfind(name + "=", 0) != 0)
        return false;
    const std::vector<std::string> sides = splitColons(filter.substr(name.size() + 1));
    if (sides.size() != 2)
        return false;
    char *end = nullptr;
    *width = std::strtol(sides[0].c_str(), &end, 10);
    if (end == sides[0].c_str() || *end != '\0')
        return false;
    *height = std::strtol(sides[1].c_str(), &end, 10);
    return end != sides[1].c_str() && *end == '\0' && *width > 0 && *height > 0;
}

} // namespace

std::string ruleExpandFullHeight(Context &c)
{
    return editVideoFilters(c.words, [](std::vector<std::string> &filters) {
        bool changed = false;
        for (std::size_t i = 1; i < filters.size(); ++i) {
            long pictureWidth = 0, pictureHeight = 0, frameWidth = 0, frameHeight = 0;
            if (!sizeOf(filters[i - 1], "scale", &pictureWidth, &pictureHeight)
                || !sizeOf(filters[i], "expand", &frameWidth, &frameHeight) || pictureHeight != frameHeight
                || pictureWidth >= frameWidth)
                continue;
            filters[i] = "expand=" + std::to_string(frameWidth) + ":" + std::to_string(frameHeight + 2 * kExtraLines);
            filters.insert(filters.begin() + std::ptrdiff_t(i) + 1,
                           "crop=" + std::to_string(frameWidth) + ":" + std::to_string(frameHeight) + ":0:"
                               + std::to_string(kExtraLines));
            changed = true;
        }
        return changed;
    });
}

} // namespace mencoder_words
