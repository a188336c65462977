/*
 * Writes the sentence about missing room for an image and reads it back into its figures. Both
 * directions fill the same two templates: the writer with a folder and numbers, the reader with
 * regular expression groups. A reworded template therefore stays readable without a change here.
 */
#include "enginekit/ImageRoomText.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace {
std::string tenths(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The sentence with its facts where %1, %2, %3 stand; as a pattern, its own words escaped.
std::string filled(std::string_view sentence, const std::string (&facts)[3], bool pattern = false)
{
    static const std::string_view special = R"(\^$.|?*+()[]{})";
    std::string text;
    for (size_t i = 0; i < sentence.size(); ++i) {
        if (sentence[i] == '%' && i + 1 < sentence.size() && sentence[i + 1] >= '1' && sentence[i + 1] <= '3') {
            // The increment steps onto the digit and the loop's own one past it: "%2" puts in
            // facts[1]. Facts go in unescaped, which lets a group work as a group.
            text += facts[sentence[++i] - '1'];
            continue;
        }
        if (pattern && special.find(sentence[i]) != std::string_view::npos)
            text += '\\';
        text += sentence[i];
    }
    return text;
}
} // namespace

std::string imageRoomSentence(const ImageRoomShortage &shortage)
{
    const std::string facts[3] = {shortage.folder, tenths(shortage.neededMegabytes), tenths(shortage.freeMegabytes)};
    // A negative free figure selects the sentence without one, and the reader's untouched default
    // of -1 brings it back the same.
    return filled(shortage.freeMegabytes >= 0 ? kImageRoomSentence : kImageRoomSentenceFreeUnknown, facts);
}

std::optional<ImageRoomShortage> parseImageRoomSentence(std::string_view sentence)
{
    // The sentences as patterns: the folder may hold anything (": it needs" included); the
    // figures, to the tenth, end the sentence.
    static const std::regex patterns[] = {
        std::regex(filled(kImageRoomSentence, {"(.+)", "([0-9]+\\.[0-9])", "([0-9]+\\.[0-9])"}, true)),
        std::regex(filled(kImageRoomSentenceFreeUnknown, {"(.+)", "([0-9]+\\.[0-9])", ""}, true)),
    };
    const std::string text(sentence);
    for (const std::regex &pattern : patterns) {
        std::smatch match;
        if (!std::regex_match(text, match, pattern))
            continue;
        ImageRoomShortage shortage;
        shortage.folder = match[1].str();
        shortage.neededMegabytes = std::strtod(match[2].str().c_str(), nullptr);
        // The second pattern has two groups, so its match has size 3 and this is skipped.
        if (match.size() > 3 && match[3].matched)
            shortage.freeMegabytes = std::strtod(match[3].str().c_str(), nullptr);
        return shortage;
    }
    return std::nullopt;
}
