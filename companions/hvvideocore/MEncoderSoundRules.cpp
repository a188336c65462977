#include "hvvideocore/MEncoderSoundRules.h"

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
    c.words.set("-oac", "lavc");
    c.words.set("-lavcopts", "acodec=ac3");
    return "-oac copy -> -oac lavc -lavcopts acodec=ac3";
}

} // namespace mencoder_words
