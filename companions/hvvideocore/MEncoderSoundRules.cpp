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

} // namespace mencoder_words
