/*
 * Builds the text of the filter links for each part's sound in a join. Every link ends in its
 * part's label and a semicolon, so the links can be strung together as they are.
 */
#include "enginekit/JoinSoundLinks.h"

#include "enginekit/SecondsWord.h"

#include <cmath>

namespace {

std::string label(std::size_t index)
{
    return "[a" + std::to_string(index) + "]";
}

} // namespace

std::string soundMove(double later)
{
    const std::string magnitude = shortSeconds(std::fabs(later));
    // Tested on the written form, so a move too small to show in it adds no filter.
    if (magnitude == "0")
        return {};
    return std::string("asetpts=PTS") + (later < 0 ? "-" : "+") + magnitude + "/TB";
}

std::string partSoundLink(std::size_t index, int input, const std::string &moves, const std::string &resample,
                          double span)
{
    const std::string length = fullSeconds(span);
    return "[" + std::to_string(input) + ":a:0]" + (moves.empty() ? moves : moves + ",") + "aresample=" + resample
        + ",atrim=end=" + length + ",apad=whole_dur=" + length + label(index) + ";";
}

std::string partSilenceLink(std::size_t index, int rate, const std::string &layout, double span)
{
    // anullsrc never ends by itself; atrim gives the silence its length.
    return "anullsrc=r=" + std::to_string(rate) + ":cl=" + layout + ",atrim=end=" + fullSeconds(span) + label(index)
        + ";";
}
