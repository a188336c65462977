#include "hvvideocore/MEncoderRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace mencoder_words {

namespace {

// eq2's parameters in order (gamma, contrast, brightness, saturation, red, green and blue gamma,
// weight) and the value of each that leaves a picture as it is; weight only scales the gamma
// correction, so it matters to nothing once the gammas are neutral.
constexpr std::array<double, 7> kNeutralEq2{1, 1, 0, 1, 1, 1, 1};

bool isNeutralEq2(const std::string &filter)
{
    if (filter == "eq2")
        return true;
    if (filter.rfind("eq2=", 0) != 0)
        return false;
    const std::vector<std::string> values = splitColons(filter.substr(4));
    if (values.size() > kNeutralEq2.size() + 1)
        return false;
    for (size_t i = 0; i < values.size() && i < kNeutralEq2.size(); ++i) {
        char *end = nullptr;
        const double v = std::strtod(values[i].c_str(), &end);
        if (end == values[i].c_str() || *end != '\0' || v != kNeutralEq2[i])
            return false;
    }
    return true;
}

// An encoder the builders thread, and the count past which more threads cost more than they give.
// Xvid writes the same file whatever its count. lavc's MPEG-4 and MPEG-2 cut each picture into a
// slice a thread, so their bits follow the count, but not their pictures' number, times or
// quality. x264 is not here: no smaller count beats its own choice.
struct ThreadedEncoder
{
    const char *option;
    const char *codec;   // the option's "vcodec" item; null: any
    unsigned mostThreads;
};

constexpr ThreadedEncoder kThreadedEncoders[] = {
    {"-xvidencopts", nullptr, 4},
    {"-lavcopts", "mpeg4", 1},
    {"-lavcopts", "mpeg2video", 1},
};

} // namespace

std::string ruleEncoderThreads(Context &c)
{
    std::string note;
    for (const ThreadedEncoder &encoder : kThreadedEncoders) {
        if (!c.words.has(encoder.option))
            continue;
        const std::string before = c.words.value(encoder.option);
        std::vector<std::string> items = splitColons(before);
        if (encoder.codec && itemValue(items, "vcodec") != encoder.codec)
            continue;
        bool lowered = false;
        for (std::string &item : items) {
            if (itemKey(item) != "threads")
                continue;
            char *end = nullptr;
            const std::string count = item.substr(item.find('=') + 1);
            const unsigned long threads = std::strtoul(count.c_str(), &end, 10);
            if (end == count.c_str() || *end != '\0' || threads <= encoder.mostThreads)
                continue;
            item = "threads=" + std::to_string(encoder.mostThreads);
            lowered = true;
        }
        if (!lowered)
            continue;
        c.words.set(encoder.option, joinColons(items));
        note += (note.empty() ? "" : "; ") + std::string(encoder.option) + " " + before + " -> "
            + c.words.value(encoder.option);
    }
    return note;
}

std::string ruleIdentityEq2(Context &c)
{
    std::string note;
    for (size_t i = 0; i + 1 < c.words.list.size(); ++i) {
        if (c.words.list[i] != "-vf")
            continue;
        std::vector<std::string> filters = splitOn(c.words.list[i + 1], ',');
        const auto kept = std::remove_if(filters.begin(), filters.end(), isNeutralEq2);
        if (kept == filters.end())
            continue;
        filters.erase(kept, filters.end());
        const std::string before = c.words.list[i + 1];
        if (filters.empty()) {
            c.words.list.erase(c.words.list.begin() + long(i), c.words.list.begin() + long(i) + 2);
            note = "-vf " + before + " -> (no -vf)";
            --i;
        } else {
            c.words.list[i + 1] = joinWith(filters, ',');
            note = "-vf " + before + " -> -vf " + c.words.list[i + 1];
        }
    }
    return note;
}

} // namespace mencoder_words
