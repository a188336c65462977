#include "hvvideocore/MEncoderSoundRules.h"

#include <algorithm>
#include <cstdlib>

namespace mencoder_words {

namespace {

// Less than a picture's time (PAL) is where mencoder puts the sound anyway.
constexpr double kSoundStartSlack = 0.04;

// Position of the stream -aid chooses among the title's streams, else the first; -1 when none.
int chosenSoundPosition(const Context &c)
{
    if (!c.dvd.known || c.dvd.audioStreamIds.empty())
        return -1;
    const std::string aid = c.words.value("-aid");
    if (aid.empty())
        return 0;
    char *end = nullptr;
    const long id = std::strtol(aid.c_str(), &end, 10);
    if (end == aid.c_str() || *end != '\0')
        return -1;
    const auto found = std::find(c.dvd.audioStreamIds.begin(), c.dvd.audioStreamIds.end(), int(id));
    return found == c.dvd.audioStreamIds.end() ? -1 : int(found - c.dvd.audioStreamIds.begin());
}

} // namespace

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

std::string ruleDvdLateSound(Context &c)
{
    // A trim's cut starts at the trim: a sound later than that is that much later in the cut. A
    // seek by mencoder (a trim it keeps) hands on the sound as it finds it.
    const bool cut = !c.plan.trim.cutPath.empty();
    if (!c.dvdInput || c.words.has("-nosound") || c.words.value("-oac").empty() || (c.plan.startSeconds > 0 && !cut))
        return {};
    const int position = chosenSoundPosition(c);
    if (position < 0 || size_t(position) >= c.dvd.soundStartSeconds.size())
        return {};
    const double start = c.dvd.soundStartSeconds[size_t(position)] - (cut ? c.plan.trim.startSeconds : 0);
    if (start < kSoundStartSlack)
        return {};
    c.soundStartSeconds = start;
    if (c.words.has("-ni"))
        return {};
    c.words.list.emplace_back("-ni");
    return "(no -ni) -> -ni: the sound starts " + decimalWord(start, 3) + " s after the picture";
}

std::string ruleDvdLateSoundEncoder(Context &c)
{
    const std::string of = c.words.value("-of");
    const std::string oac = c.words.value("-oac");
    if (c.soundStartSeconds <= 0 || c.words.has("-nosound") || of.empty() || of == "avi" || of == "rawaudio")
        return {};
    std::vector<std::string> lavc = splitColons(c.words.value("-lavcopts"));
    const std::string lavcCodec = itemValue(lavc, "acodec");
    std::string encoder, options;
    if (oac == "mp3lame") {
        encoder = "libmp3lame";
        options = "-lameopts";
    } else if (oac == "twolame") {
        encoder = "mp2";
        options = "-twolameopts";
    } else if (oac == "lavc" && of != "mpeg" && (lavcCodec == "mp2" || lavcCodec == "libtwolame")) {
        // lavc's MP2 would otherwise go to twolame (lavc-audio-mp2), which mencoder runs itself;
        // into an MPEG program stream ffmpeg encodes it anyway.
        c.soundByFFmpeg = true;
        return "-oac lavc -lavcopts acodec=" + lavcCodec + " -> kept for ffmpeg to encode";
    } else {
        return {};
    }
    const std::string bitrate = itemValue(splitColons(c.words.value(options)), "br");
    const std::string before =
        "-oac " + oac + (c.words.has(options) ? " " + options + " " + c.words.value(options) : std::string());
    c.words.remove(options);
    removeItems(lavc, {"acodec", "abitrate"});
    lavc.push_back("acodec=" + encoder);
    if (!bitrate.empty())
        lavc.push_back("abitrate=" + bitrate);
    setLavcopts(c.words, lavc);
    c.words.set("-oac", "lavc");
    c.soundByFFmpeg = true;
    return before + " -> -oac lavc -lavcopts acodec=" + encoder
        + (bitrate.empty() ? std::string() : ":abitrate=" + bitrate) + ", for ffmpeg to encode";
}

std::string ruleDvdSoundPlace(Context &c)
{
    if (c.soundStartSeconds <= 0 || c.words.list.empty() || c.words.has("-nosound") || c.words.value("-oac").empty()
        || c.words.value("-of") == "rawaudio")
        return {};
    const std::string start = decimalWord(c.soundStartSeconds, 6);
    if (c.words.value("-of") == "avi") {
        c.words.set("-audio-delay", start);
        return "(sound at the picture's start) -> -audio-delay " + start;
    }
    std::vector<std::string> &ffmpeg = c.plan.ffmpeg;
    const auto encoder = std::find(ffmpeg.begin(), ffmpeg.end(), "-c:a");
    if (!c.plan.streamPath.empty() && encoder != ffmpeg.end()) {
        const std::string filter = "asetpts=PTS+" + start + "/TB";
        ffmpeg.insert(encoder, {"-af", filter});
        return "(sound at the picture's start) -> ffmpeg -af " + filter;
    }
    return "(sound at the picture's start) -> kept there: this output has no place for a later start";
}

} // namespace mencoder_words
