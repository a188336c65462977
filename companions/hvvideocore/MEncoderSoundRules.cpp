#include "hvvideocore/MEncoderSoundRules.h"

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
    // AC-3 holds up to 5.1; a sound of more channels than stereo gets a DVD's rate for them.
    constexpr int kMostChannels = 6;
    constexpr int kStereo = 2;
    constexpr const char *kSurroundKbits = "448";
    if (!dvdSoundAloneCopied(c) || c.dvdSoundId < 0)
        return {};
    const auto at = std::find(c.dvd.audioStreamIds.begin(), c.dvd.audioStreamIds.end(), c.dvdSoundId);
    const std::size_t position = std::size_t(at - c.dvd.audioStreamIds.begin());
    const int channels = position < c.dvd.soundChannels.size() ? std::min(c.dvd.soundChannels[position], kMostChannels) : 0;
    std::string options = "acodec=ac3";
    std::string note = "-oac copy -> -oac lavc";
    // mencoder mixes every sound down to its own default of stereo unless told the channels.
    if (channels > kStereo) {
        options += std::string(":abitrate=") + kSurroundKbits;
        c.words.set("-channels", std::to_string(channels));
        note += " -channels " + std::to_string(channels);
    }
    c.words.set("-oac", "lavc");
    c.words.set("-lavcopts", options);
    return note + " -lavcopts " + options;
}

} // namespace mencoder_words
