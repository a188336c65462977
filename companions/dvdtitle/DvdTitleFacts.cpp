/*
 * Turns the facts of a title and the outcome of a copy into lines of text, each a key and mostly a
 * value after a blank, and reads such lines back into structs. The writers build their text with
 * line() and number(); both parsers walk it with forEachLine(), which hands them one key and value
 * at a time, and lines with a key they don't know are passed over. A list by track travels by
 * position, so the order of the tracks must be the same in every line that tells of them. No state
 * is kept between calls.
 */
#include "DvdTitleFacts.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The words of the lines, one place for both sides.
constexpr std::string_view kSeconds = "seconds";
constexpr std::string_view kKbits = "kbits";
constexpr std::string_view kAspect = "aspect";
constexpr std::string_view kPicture = "picture";
constexpr std::string_view kAudio = "audio";
constexpr std::string_view kAudioStarts = "audio-starts";
constexpr std::string_view kAudioLater = "audio-later";
constexpr std::string_view kAudioFrame = "audio-frame";
constexpr std::string_view kSubtitle = "subtitle";
constexpr std::string_view kShownSubtitle = "subtitle-shown";
constexpr std::string_view kCut = "cut";
constexpr std::string_view kUnreadable = "unreadable";
// This word and the next stand alone on their line: that the line is there is the whole message.
constexpr std::string_view kStraight = "straight";
constexpr std::string_view kKnown = "known";
constexpr std::string_view kDone = "done";
constexpr std::string_view kFailed = "failed";
constexpr std::string_view kToEnd = "to-end";
constexpr std::string_view kWithin = "within";
constexpr std::string_view kFound = "found";

// Plain formatting only: the program may write these from a process that must not take locks.
std::string number(double value)
{
    // 17 significant digits are enough for strtod to give back the very same double, so times
    // compare equal on both sides.
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The value runs to the line's end: blanks in it survive, but a line break would split it into a
// second line with a key of its own.
std::string line(std::string_view key, const std::string &value)
{
    return std::string(key) + " " + value + "\n";
}

// Calls see with each line's key and value.
template <typename See>
void forEachLine(std::string_view text, See &&see)
{
    while (!text.empty()) {
        // A last line without its line break is still handed on: end is npos then, and substr
        // takes all that is left. A line without a blank is all key, with an empty value.
        const std::size_t end = text.find('\n');
        const std::string_view one = text.substr(0, end);
        const std::size_t blank = one.find(' ');
        see(one.substr(0, blank), blank == std::string_view::npos ? std::string_view() : one.substr(blank + 1));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

double toDouble(std::string_view value)
{
    // strtod needs a terminated string, which a view into the text is not; a value that is no
    // number gives 0.
    return std::strtod(std::string(value).c_str(), nullptr);
}

// A track's language as one word: "-" for none.
std::string languageWord(const std::vector<std::string> &languages, std::size_t track)
{
    return track < languages.size() && !languages[track].empty() ? languages[track] : "-";
}

// One number a track, in the audio lines' order.
std::string numbers(const std::vector<double> &values)
{
    std::string text;
    for (const double value : values)
        text += (text.empty() ? "" : " ") + number(value);
    return text;
}

// Stops at the first word that is no number and keeps those before it: "0 0.5 x 2" gives 0 and
// 0.5. Trailing blanks end it the same way.
std::vector<double> numbersOf(std::string_view value)
{
    std::vector<double> values;
    const std::string words(value);
    for (const char *at = words.c_str(); *at;) {
        char *end = nullptr;
        const double one = std::strtod(at, &end);
        if (end == at)
            break;
        values.push_back(one);
        at = end;
    }
    return values;
}

// Takes the first word after any blanks, and turns "-" back into no language. The text may be
// null, as it is when an audio line ended before its language.
std::string languageOfWord(const char *text)
{
    std::string word;
    for (; text && *text; ++text)
        if (*text != ' ')
            word.push_back(*text);
        else if (!word.empty())
            break;
    return word == "-" ? std::string() : word;
}

} // namespace

std::string dvdTitleFactsText(const DvdTitleFacts &facts)
{
    // An unknown title is told by its reason alone; with no closing line after it, the reader
    // leaves known false.
    if (!facts.known)
        return line(kUnreadable, facts.unreadable);
    std::string text = line(kSeconds, number(facts.seconds)) + line(kKbits, number(facts.kbits))
        + line(kAspect, facts.displayAspect) + line(kPicture, number(facts.pictureSeconds));
    for (std::size_t i = 0; i < facts.audioStreamIds.size(); ++i) {
        // A list shorter than the stream ids is filled up with the value for "not known", so that
        // each audio line carries all its fields: the reader tells them apart by their place only.
        const double cut = i < facts.soundCutTimes.size() ? facts.soundCutTimes[i] : -1;
        const int rate = i < facts.soundRates.size() ? facts.soundRates[i] : 0;
        const long bits = i < facts.soundBitRates.size() ? facts.soundBitRates[i] : 0;
        const double before = i < facts.soundFramesBefore.size() ? facts.soundFramesBefore[i] : -1;
        const int sampleBits = i < facts.soundSampleBits.size() ? facts.soundSampleBits[i] : 0;
        const double endsBefore = i < facts.soundEndsBefore.size() ? facts.soundEndsBefore[i] : -1;
        const int channels = i < facts.soundChannels.size() ? facts.soundChannels[i] : 0;
        // The order here must match the reader's chain of pointers. A track may read "audio 128
        // 48000 448000 12.5 12.46875 0 0 6 en". The language comes last, as the one field that is
        // no number.
        text += line(kAudio, std::to_string(facts.audioStreamIds[i]) + " " + std::to_string(rate) + " "
                                 + std::to_string(bits) + " " + number(cut) + " " + number(before) + " "
                                 + std::to_string(sampleBits) + " " + number(endsBefore) + " "
                                 + std::to_string(channels) + " " + languageWord(facts.audioLanguages, i));
    }
    // Where each track's sound starts, in the audio lines' order.
    if (!facts.soundStartsAfter.empty())
        text += line(kAudioStarts, numbers(facts.soundStartsAfter));
    // An empty list writes no line and so comes back empty, where the audio lines would fill it
    // up.
    if (!facts.soundLaterFrames.empty())
        text += line(kAudioLater, numbers(facts.soundLaterFrames));
    if (!facts.soundFrameSeconds.empty())
        text += line(kAudioFrame, numbers(facts.soundFrameSeconds));
    for (std::size_t i = 0; i < facts.subtitleStreams.size(); ++i)
        text += line(kSubtitle,
                     std::to_string(facts.subtitleStreams[i]) + " " + languageWord(facts.subtitleLanguages, i));
    text += line(kShownSubtitle, std::to_string(facts.subtitleShownByDisc));
    text += line(kCut, number(facts.cutTime));
    if (facts.straight)
        text += std::string(kStraight) + "\n";
    // Written last, so that a text broken off earlier lacks it and is not taken for complete
    // facts.
    return text + std::string(kKnown) + "\n";
}

DvdTitleFacts parseDvdTitleFacts(std::string_view text)
{
    DvdTitleFacts facts;
    forEachLine(text, [&facts](std::string_view key, std::string_view value) {
        if (key == kSeconds) {
            facts.seconds = toDouble(value);
        } else if (key == kKbits) {
            facts.kbits = toDouble(value);
        } else if (key == kAspect) {
            facts.displayAspect = std::string(value);
        } else if (key == kPicture) {
            facts.pictureSeconds = toDouble(value);
        } else if (key == kAudio) {
            // "<stream id> <samples a second> <bits a second> <where a copy from the cut starts>
            // <where the frame before it starts> <bits an LPCM sample> <how long before the title's end
            // its sound ends> <channels> <language>"
            const std::string words(value);
            // Each conversion leaves its pointer where the next field begins. A pointer stays null
            // when the field before it was not converted, hence the tests for null as well as for
            // the text's end.
            char *rate = nullptr, *bits = nullptr, *cut = nullptr, *before = nullptr, *sampleBits = nullptr,
                 *endsBefore = nullptr, *channels = nullptr, *language = nullptr;
            facts.audioStreamIds.push_back(int(std::strtol(words.c_str(), &rate, 10)));
            facts.soundRates.push_back(int(std::strtol(rate, &bits, 10)));
            facts.soundBitRates.push_back(std::strtol(bits, &cut, 10));
            // A line that stops early still adds one entry to every list, which keeps them in
            // step. After "128 48000 448000" cut points at the end: the cut time becomes -1,
            // before stays null, and the remaining fields take their "not known" values in turn.
            facts.soundCutTimes.push_back(*cut ? std::strtod(cut, &before) : -1);
            facts.soundFramesBefore.push_back(before && *before ? std::strtod(before, &sampleBits) : -1);
            facts.soundSampleBits.push_back(sampleBits && *sampleBits ? int(std::strtol(sampleBits, &endsBefore, 10)) : 0);
            facts.soundEndsBefore.push_back(endsBefore && *endsBefore ? std::strtod(endsBefore, &channels) : -1);
            facts.soundChannels.push_back(channels && *channels ? int(std::strtol(channels, &language, 10)) : 0);
            facts.audioLanguages.push_back(languageOfWord(language));
        } else if (key == kAudioStarts) {
            facts.soundStartsAfter = numbersOf(value);
        } else if (key == kAudioLater) {
            facts.soundLaterFrames = numbersOf(value);
        } else if (key == kAudioFrame) {
            facts.soundFrameSeconds = numbersOf(value);
        } else if (key == kSubtitle) {
            // "<sub-picture stream> <language>"
            const std::string words(value);
            char *language = nullptr;
            facts.subtitleStreams.push_back(int(std::strtol(words.c_str(), &language, 10)));
            facts.subtitleLanguages.push_back(languageOfWord(language));
        } else if (key == kShownSubtitle) {
            facts.subtitleShownByDisc = std::atoi(std::string(value).c_str());
        } else if (key == kCut) {
            facts.cutTime = toDouble(value);
        } else if (key == kUnreadable) {
            facts.unreadable = std::string(value);
        } else if (key == kStraight) {
            facts.straight = true;
        } else if (key == kKnown) {
            facts.known = true;
        }
    });
    // Without the closing line the lists by track may be cut short, so none of them is handed on.
    // The single values, the reason among them, stay as read.
    if (!facts.known) {
        facts.straight = false;
        facts.audioStreamIds.clear();
        facts.soundRates.clear();
        facts.soundBitRates.clear();
        facts.soundSampleBits.clear();
        facts.soundChannels.clear();
        facts.soundCutTimes.clear();
        facts.soundFramesBefore.clear();
        facts.soundEndsBefore.clear();
        facts.soundStartsAfter.clear();
        facts.soundLaterFrames.clear();
        facts.soundFrameSeconds.clear();
        facts.subtitleStreams.clear();
        facts.audioLanguages.clear();
        facts.subtitleLanguages.clear();
    }
    return facts;
}

std::string dvdCopyEndLine(bool done, bool toTitleEnd, const std::string &why)
{
    // toTitleEnd counts only for a copy that is done; a failed one gives its reason instead.
    if (!done)
        return line(kFailed, why);
    return line(kDone, std::string(toTitleEnd ? kToEnd : kWithin));
}

std::string dvdCopyFoundLine(int restarts, int silences, long silentFrames)
{
    return line(kFound, std::to_string(restarts) + " " + std::to_string(silences) + " " + std::to_string(silentFrames));
}

DvdCopyEnd parseDvdCopyEnd(std::string_view text)
{
    DvdCopyEnd end;
    // Kept outside the struct until the end, because a done or failed line replaces it whole:
    // counts stored there by an earlier found line would be lost.
    int restarts = -1, silences = -1;
    long silentFrames = -1;
    forEachLine(text, [&](std::string_view key, std::string_view value) {
        if (key == kDone) {
            // Any value but "to-end" counts as a copy that ended within the title.
            end = {true, value == kToEnd, {}};
        } else if (key == kFailed) {
            end = {false, false, std::string(value)};
        } else if (key == kFound) {
            const std::string words(value);
            // Two numbers are enough: "2 1" tells the restarts and silences, and leaves the silent
            // frames at -1.
            const int told = std::sscanf(words.c_str(), "%d %d %ld", &restarts, &silences, &silentFrames);
            // One negative count discredits the whole line: "2 1 -5" sets the first two to -1
            // here, and the next test then does the same to the third.
            if (told < 2 || restarts < 0 || silences < 0 || (told == 3 && silentFrames < 0))
                restarts = silences = -1;
            if (told != 3 || restarts < 0)
                silentFrames = -1;
        }
    });
    end.restartsFound = restarts;
    end.silencesFound = silences;
    end.silentFramesPut = silentFrames;
    return end;
}
