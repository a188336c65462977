/*
 * Reads and rewrites the words of one mencoder vector and derives ffmpeg's words from them. An
 * option's value is split at its separator into items, the items are looked up or changed, and the
 * result is joined back; setLavcopts and editVideoFilters write it into the Words they are given.
 * For ffmpeg, a codec name goes through ffmpegAudioEncoder first, because the muxer choice, the
 * default bit rate and the encoder words compare against ffmpeg's own encoder names. No state is
 * kept between calls.
 */
#include "hvvideocore/MEncoderWords.h"

#include "enginekit/FFmpegProgress.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace mencoder_words {

// mencoder options that take no value; every other "-word" takes the word after it.
constexpr std::array<std::string_view, 17> kFlagOptions{
    "-nosound", "-ni", "-novideo", "-forcedsubsonly", "-dumpstream", "-noskip", "-quiet", "-really-quiet",
    "-noautosub", "-nocache", "-idx", "-forceidx", "-noidx", "-nosub", "-noodml", "-utf8", "-unicode",
};

// Words::inputs relies on this: a valueless option missing from the table would take the word
// after it as its value, and an input file standing there would be lost.
bool isFlag(std::string_view word)
{
    return std::find(kFlagOptions.begin(), kFlagOptions.end(), word) != kFlagOptions.end();
}

std::vector<std::string> splitOn(const std::string &text, char separator)
{
    std::vector<std::string> items;
    size_t start = 0;
    // After a trailing separator start equals the size, which substr still accepts: "a:" gives
    // "a", then an empty item that is dropped.
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!item.empty())
            items.push_back(item);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return items;
}

std::string joinWith(const std::vector<std::string> &items, char separator)
{
    std::string text;
    for (const std::string &i : items) {
        // Tests the text built so far, not the position, so leading empty items add no separator.
        if (!text.empty())
            text += separator;
        text += i;
    }
    return text;
}

std::string joined(const std::vector<std::string> &words)
{
    return joinWith(words, ' ');
}

// ---- sub-option lists ("key=value:flag:key=value") -------------------------------------------

std::vector<std::string> splitColons(const std::string &text)
{
    return splitOn(text, ':');
}

std::string joinColons(const std::vector<std::string> &items)
{
    return joinWith(items, ':');
}

std::string itemKey(const std::string &item)
{
    // Without a "=" find gives npos and the whole item is the key, so a bare flag can be looked up
    // and removed by its name.
    return item.substr(0, item.find('='));
}

std::string itemValue(const std::vector<std::string> &items, const std::string &key)
{
    for (const std::string &i : items) {
        const size_t eq = i.find('=');
        // Compares the whole part before "=" with key, so "vb" does not match "vbitrate=800". The
        // first match wins, and a bare flag gives the same empty result as an absent key.
        if (eq != std::string::npos && i.compare(0, eq, key) == 0)
            return i.substr(eq + 1);
    }
    return {};
}

// Removes the items whose key is one of keys; true when one was there.
bool removeItems(std::vector<std::string> &items, std::initializer_list<std::string_view> keys)
{
    const auto before = items.size();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const std::string &i) {
                                   const std::string k = itemKey(i);
                                   return std::find(keys.begin(), keys.end(), k) != keys.end();
                               }),
                items.end());
    return items.size() != before;
}

// Writes a -lavcopts list back; an emptied list leaves the option out (mencoder refuses "").
void setLavcopts(Words &words, const std::vector<std::string> &items)
{
    // Words::set would append the option where the vector had none.
    if (!words.has("-lavcopts"))
        return;
    if (items.empty())
        words.remove("-lavcopts");
    else
        words.set("-lavcopts", joinColons(items));
}

bool isDvdUrl(const std::string &word)
{
    return word.rfind("dvd://", 0) == 0 || word.rfind("dvdnav://", 0) == 0;
}

std::string lowerExtension(const std::string &path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/film" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // which is undefined.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

std::string editVideoFilters(Words &words, const std::function<bool(std::vector<std::string> &)> &edit)
{
    const int at = words.last("-vf");
    if (at < 0 || std::size_t(at) + 1 >= words.list.size())
        return {};
    // A reference into the word list, so assigning it below changes the vector itself; the old
    // text must be copied first for the note.
    std::string &chain = words.list[std::size_t(at) + 1];
    std::vector<std::string> filters = splitOn(chain, ',');
    // edit works on a copy: when it returns false, the chain stays as it was, whatever edit did to
    // the items.
    if (!edit(filters))
        return {};
    const std::string before = chain;
    chain = joinWith(filters, ',');
    return "-vf " + before + " -> -vf " + chain;
}

std::string ffmpegAudioEncoder(const std::string &lavcName)
{
    if (lavcName == "aac" || lavcName == "libfaac" || lavcName == "libfdk_aac" || lavcName == "libvo_aacenc"
        || lavcName == "libaacplus" || lavcName == "faac")
        return "aac";
    if (lavcName == "ac3" || lavcName == "ac3_fixed")
        return "ac3";
    if (lavcName == "mp3" || lavcName == "libmp3lame")
        return "libmp3lame";
    if (lavcName == "vorbis")
        return "libvorbis";
    if (lavcName == "dts")
        return "dca";
    // A DVD's LPCM, as the program stream muxer writes it.
    if (lavcName == "pcm_dvd")
        return "pcm_s16be";
    // A name without a rule above passes through unchanged.
    return lavcName;
}

std::string ffmpegMuxer(const Words &w, const std::string &output, const std::string &audioEncoder)
{
    const std::string of = w.value("-of");
    if (of == "lavf") {
        const std::string format = itemValue(splitColons(w.value("-lavfopts")), "format");
        return format == "wmv" ? "asf" : format;   // empty: ffmpeg goes by the file name
    }
    if (of == "mpeg") {
        const std::string format = itemValue(splitColons(w.value("-mpegopts")), "format");
        if (format == "dvd")
            return "dvd";
        if (format == "svcd" || format == "xsvcd")
            return "svcd";
        if (format == "vcd" || format == "xvcd")
            return "vcd";
        if (format == "mpeg1")
            return "mpeg";
        // Any other format, or none given, ends here.
        return "vob";
    }
    if (of == "avi")
        return "avi";
    if (of == "rawaudio") {
        // The extension decides before the encoder does: AC-3 into "x.m4a" gets "ipod", into
        // "x.ac3" gets "ac3". What is neither AC-3 nor MP3 falls to "adts".
        const std::string ext = lowerExtension(output);
        if (ext == "m4a" || ext == "mp4" || ext == "m4b" || ext == "m4r")
            return "ipod";
        if (audioEncoder == "ac3")
            return "ac3";
        if (audioEncoder == "libmp3lame")
            return "mp3";
        return "adts";
    }
    return {};
}

std::vector<std::string> ffmpegHead()
{
    return ffmpegProgressHead();
}

std::string encodedSoundKbits(const std::string &named, const std::string &encoder)
{
    // strtol gives 0 for text that does not start with a number, so "0" and "abc" both get the
    // default.
    if (!named.empty() && std::strtol(named.c_str(), nullptr, 10) > 0)
        return named;
    return encoder == "ac3" ? "192" : "128";
}

void appendAudioEncoder(std::vector<std::string> &args, const std::string &encoder, const std::string &kbits)
{
    args.emplace_back("-c:a");
    args.push_back(encoder);
    if (!kbits.empty()) {
        args.emplace_back("-b:a");
        // kbits must be a bare number, as the unit is added here: "192" becomes "192k".
        args.push_back(kbits + "k");
    }
    // Both names are tested, so a caller that passes the untranslated "dts" gets the words too.
    // ffmpeg applies them to the output named after them, so they must precede its file name.
    if (encoder == "dca" || encoder == "dts") {
        args.emplace_back("-strict");
        args.emplace_back("-2");
    }
}

} // namespace mencoder_words
