#include "hvvideocore/MEncoderSoundRules.h"

#include "dvdtitle/DvdSoundKinds.h"

#include <algorithm>

namespace mencoder_words {

std::string ruleDvdNoSound(Context &c)
{
    if (!c.dvdInput || !c.words.has("-nosound") || c.words.value("-oac") != "faac")
        return {};
    const std::string before = "-nosound -oac faac"
        + (c.words.has("-faacopts") ? " -faacopts " + c.words.value("-faacopts") : std::string());
    c.words.remove("-oac");
    c.words.remove("-faacopts");
    return before + " -> -nosound";
}

bool dvdSoundAloneCopied(const Context &c)
{
    return c.dvdInput && !c.words.has("-nosound") && c.words.value("-oac") == "copy"
        && c.words.value("-of") == "rawaudio";
}

std::string ruleDvdAc3File(Context &c)
{
    if (!dvdSoundAloneCopied(c) || c.dvdSoundId < 0)
        return {};
    std::string options = "acodec=ac3";
    const auto at = std::find(c.dvd.audioStreamIds.begin(), c.dvd.audioStreamIds.end(), c.dvdSoundId);
    const std::size_t position = std::size_t(at - c.dvd.audioStreamIds.begin());
    if (dvdSoundKindOf(c.dvdSoundId) == DvdSoundKind::Ac3 && position < c.dvd.soundBitRates.size()
        && c.dvd.soundBitRates[position] > 0)
        options += ":abitrate=" + std::to_string(c.dvd.soundBitRates[position] / 1000);
    c.words.set("-oac", "lavc");
    c.words.set("-lavcopts", options);
    return "-oac copy -> -oac lavc -lavcopts " + options;
}

} // namespace mencoder_words
