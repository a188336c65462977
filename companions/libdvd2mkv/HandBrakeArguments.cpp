/*
 * Rewrites argument vectors for HandBrakeCLI. The translation comes first: it drops the program
 * word, takes out what HandBrakeCLI has no word for, and adds the copy mask, the length and
 * "--json", with a note for each rule except the last. The other functions take such a vector by
 * value and return a changed one, pointing it at the title's copy or at another output file, so
 * the caller's words stay as they were.
 */
#include "libdvd2mkv/HandBrakeArguments.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

HandBrakeTranslation translateHandBrakeArguments(const std::vector<std::string> &argv, int endpos)
{
    HandBrakeTranslation out;
    std::vector<std::string> &a = out.arguments;
    if (argv.size() > 1)
        a.assign(argv.begin() + 1, argv.end());

    // HandBrakeCLI has no word for the sound track shown by default: the library marks it.
    if (const auto shown = std::find(a.begin(), a.end(), "--default-audio"); shown != a.end() && shown + 1 != a.end()) {
        // A negative number or a word that is no number becomes 0, which leaves the choice at the
        // list's first track.
        out.defaultAudio = std::max(0, std::atoi((shown + 1)->c_str()));
        out.notes.push_back(*shown + " " + *(shown + 1) + " -> (the track marked default)");
        // Both words go, and only after the note is written, because shown points into the vector
        // being erased from.
        a.erase(shown, shown + 2);
    }

    for (size_t i = 0; i + 1 < a.size(); ++i) {
        if ((a[i] == "-E" || a[i] == "--aencoder") && a[i + 1].starts_with("copy:")) {
            const std::string before = a[i] + " " + a[i + 1];
            a[i + 1] = "copy";
            // The four new words go right after the option and its value, two places past i. The
            // vector may reallocate here, which is why the loop works with an index and not an
            // iterator.
            a.insert(a.begin() + long(i) + 2,
                     {"--audio-copy-mask", "aac,ac3,eac3,dts,mp2,mp3,flac", "--audio-fallback", "av_aac"});
            out.notes.push_back(before + " -> -E copy --audio-copy-mask aac,ac3,eac3,dts,mp2,mp3,flac "
                                         "--audio-fallback av_aac");
            // The pair and the four inserted words make six; five are skipped here and the loop's
            // own step skips the sixth.
            i += 5;
        }
    }

    const bool bounded = std::find(a.begin(), a.end(), "--stop-at") != a.end();
    if (endpos > 0 && !bounded) {
        const std::string value = "duration:" + std::to_string(endpos);
        // The length goes before "-o"; without that option find returns the end and the words are
        // appended.
        const auto output = std::find(a.begin(), a.end(), "-o");
        a.insert(output, {"--stop-at", value});
        out.notes.push_back("(length " + std::to_string(endpos) + " s) -> --stop-at " + value);
    }

    if (std::find(a.begin(), a.end(), "--json") == a.end())
        a.insert(a.begin(), "--json");
    return out;
}

// With order {33, 32, 33} the list "3,1" becomes "3,2": track 3 comes after the id 32 and after
// track 1, which shares its id, and track 1 comes after the id 32 alone. The order in which the
// list names its tracks is kept.
std::string tracksInStreamOrder(const std::string &discList, const std::vector<int> &order)
{
    std::string list;
    std::size_t at = 0;
    while (at < discList.size()) {
        // The last word has no comma after it, so its end is the list's size; at then moves past
        // the size and ends the loop.
        const std::size_t comma = std::min(discList.find(',', at), discList.size());
        std::string word = discList.substr(at, comma - at);
        const int track = std::atoi(word.c_str());
        if (track >= 1 && std::size_t(track) <= order.size()) {
            // Its place: the tracks listed before it, and those of the same id before it on the disc.
            const int id = order[std::size_t(track) - 1];
            int place = 1;
            for (std::size_t other = 0; other < order.size(); ++other)
                place += order[other] < id || (order[other] == id && other + 1 < std::size_t(track));
            word = std::to_string(place);
        }
        list += (list.empty() ? "" : ",") + word;
        at = comma + 1;
    }
    return list;
}

namespace {

// arguments with no sound track asked of HandBrakeCLI: without a list it would take the first sound
// it lists.
std::vector<std::string> withoutSound(std::vector<std::string> arguments)
{
    bool sound = false;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-a" || arguments[i] == "--audio") {
            // The value is overwritten and stepped over, so it is never taken for an option
            // itself.
            arguments[++i] = "none";
            sound = true;
        }
    }
    if (!sound)
        arguments.insert(std::find(arguments.begin(), arguments.end(), "-o"), {"-a", "none"});
    return arguments;
}

} // namespace

std::vector<std::string> handBrakeArgumentsReadingCopy(std::vector<std::string> arguments, const std::string &copyPath,
                                                       const std::vector<int> &subtitleOrder)
{
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-i") {
            arguments[++i] = copyPath;
        } else if (arguments[i] == "-t") {
            // The copy holds a single title, so the disc's title number would not be found in it.
            arguments[++i] = "1";
        } else if (arguments[i] == "-s" || arguments[i] == "--subtitle") {
            arguments[i + 1] = tracksInStreamOrder(arguments[i + 1], subtitleOrder);
            ++i;
        }
    }
    return withoutSound(std::move(arguments));
}

std::vector<std::string> handBrakeArgumentsWritingTo(std::vector<std::string> arguments, const std::string &output)
{
    const auto o = std::find(arguments.begin(), arguments.end(), "-o");
    // A vector without "-o", or with nothing after it, is returned unchanged.
    if (o != arguments.end() && o + 1 != arguments.end())
        *(o + 1) = output;
    return arguments;
}
