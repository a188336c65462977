#include "TitlePreview.h"

#include "ArgumentWords.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace {

// Options only mplayer's DVD input reads, for what the title's copy does not give.
constexpr const char *kDiscOnlyOptions[] = {"-chapter", "-dvdangle"};
// mplayer's prefixes of a slave command that say whether the player stands paused after it.
constexpr std::string_view kPausing = "pausing";
constexpr std::string_view kPausingKeep = "pausing_keep";
constexpr std::string_view kPausingKeepForce = "pausing_keep_force";
constexpr std::string_view kPausingToggle = "pausing_toggle";
// mplayer's seek kinds.
enum SeekKind { Relative = 0, Percent = 1, Absolute = 2 };

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool isStatusLine(std::string_view line)
{
    return startsWith(line, "A:") || startsWith(line, "V:");
}

std::string number(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Where the label of a time stands in a status line: the sound's leads the line, the picture's
// follows a blank (the "V:" of "A-V:" is neither); npos when the line has none.
std::size_t timeLabelAt(std::string_view line, std::string_view label)
{
    if (label == "A:")
        return startsWith(line, label) ? 0 : std::string_view::npos;
    for (std::size_t at = line.find(label); at != std::string_view::npos; at = line.find(label, at + 1))
        if (at == 0 || line[at - 1] == ' ')
            return at;
    return std::string_view::npos;
}

bool isDiscOnlyOption(const std::string &word)
{
    return std::any_of(std::begin(kDiscOnlyOptions), std::end(kDiscOnlyOptions),
                       [&word](const char *option) { return word == option; });
}

} // namespace

std::optional<TitlePreviewPlan> titlePreviewPlanOf(const std::vector<std::string> &arguments)
{
    TitlePreviewPlan plan;
    std::string input;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (const auto title = titleOfDvdInput(word)) {
            if (!input.empty())
                return std::nullopt;   // a list of inputs: mplayer plays it as given
            input = word;
            plan.title = *title;
            plan.inputAt = plan.arguments.size();
        } else if (word == "-dvd-device" && hasValue) {
            plan.device = arguments[++i];
        } else if (word == "-ss" && hasValue) {
            const auto seconds = plainSeconds(arguments[++i]);
            if (!seconds)
                return std::nullopt;
            plan.startSeconds = *seconds;
            plan.changes.emplace_back(word + " " + arguments[i],
                                      "(the title's data from second " + number("%g", *seconds) + ")");
        } else if (word == "-loop" && hasValue) {
            const std::string &count = arguments[++i];
            char *end = nullptr;
            const long plays = std::strtol(count.c_str(), &end, 10);
            if (end == count.c_str() || *end != '\0')
                return std::nullopt;
            // mplayer's count: 0 for ever, a negative one no loop.
            plan.plays = plays < 0 ? 1 : int(std::min(plays, 1000000L));
            plan.changes.emplace_back(word + " " + count, "(the title's data read again at its end)");
        } else if (isDiscOnlyOption(word)) {
            return std::nullopt;
        } else {
            plan.arguments.push_back(word);
        }
    }
    if (input.empty() || plan.title < 1 || plan.device.empty())
        return std::nullopt;
    // mplayer's own reader of program streams, told that the sound may run far ahead of the
    // picture: reading from a pipe, it otherwise stops the picture after a few frames of a title
    // whose first packs hold much sound ("Possibly bad interleaving detected") while the sound
    // plays on. (ffmpeg's reader plays such a title too, but writes a dozen damaged-frame lines
    // into the log at every seek.)
    plan.arguments.insert(plan.arguments.begin() + std::ptrdiff_t(plan.inputAt), {"-demuxer", "mpegps", "-ni"});
    plan.inputAt += 3;
    plan.changes.insert(plan.changes.begin(),
                        {input + " -dvd-device " + plan.device,
                         "-demuxer mpegps -ni (title " + std::to_string(plan.title) +
                             " read on one clock by HVDVDTitleCopy, through a pipe)"});
    return plan;
}

std::vector<std::string> segmentArguments(const TitlePreviewPlan &plan, const std::string &inputPath,
                                          const std::string &displayAspect)
{
    std::vector<std::string> arguments = plan.arguments;
    arguments.insert(arguments.begin() + std::ptrdiff_t(plan.inputAt), inputPath);
    // The disc's picture shape is in its information file, which a program stream lacks; many a
    // disc's pictures leave it to that file.
    if (!displayAspect.empty() && std::find(arguments.begin(), arguments.end(), "-aspect") == arguments.end())
        arguments.insert(arguments.begin() + std::ptrdiff_t(plan.inputAt), {"-aspect", displayAspect});
    return arguments;
}

std::string shiftedStatusLine(std::string_view line, double seconds)
{
    if (!isStatusLine(line))
        return std::string(line);
    std::string shifted;
    std::size_t copied = 0;
    for (const std::string_view label : {std::string_view("A:"), std::string_view("V:")}) {
        const std::size_t at = timeLabelAt(line, label);
        if (at == std::string_view::npos || at < copied)
            continue;
        // strtod reads the blanks before the number too: the whole field is written again.
        const std::string field(line.substr(at + label.size()));
        char *end = nullptr;
        const double value = std::strtod(field.c_str(), &end);
        if (end == field.c_str())
            continue;
        shifted.append(line.substr(copied, at + label.size() - copied));
        shifted.append(number("%6.1f", value - seconds));
        copied = at + label.size() + std::size_t(end - field.c_str());
    }
    shifted.append(line.substr(copied));
    return shifted;
}

TitlePreviewSession::TitlePreviewSession(const TitlePreviewPlan &plan, double titleSeconds, double firstPicture)
    : m_plan(plan), m_titleSeconds(titleSeconds), m_firstPicture(firstPicture), m_position(plan.startSeconds)
{
}

TitlePreviewSession::Command TitlePreviewSession::command(std::string_view line)
{
    std::istringstream words{std::string(line)};
    std::string verb;
    words >> verb;
    std::string prefix;
    if (startsWith(verb, kPausing)) {
        prefix = verb;
        words >> verb;
    }
    if (verb == "quit")
        m_quitAsked = true;
    double value = 0;
    if (verb != "seek" || !(words >> value))
        return {};
    int kind = Relative;
    if (!(words >> kind))
        kind = Relative;
    double target = kind == Absolute ? value
        : kind == Percent            ? m_titleSeconds * value / 100.0
                                     : m_position + value;
    if (m_titleSeconds > 0)
        target = std::min(target, m_titleSeconds);
    Command seek;
    seek.kind = Command::Kind::Seek;
    seek.seconds = std::max(0.0, target);
    seek.pauseAfter = prefix == kPausing || (prefix == kPausingToggle && !m_paused)
        || ((prefix == kPausingKeep || prefix == kPausingKeepForce) && m_paused);
    return seek;
}

void TitlePreviewSession::segmentStarted(double seconds)
{
    ++m_segments;
    m_position = m_segmentStart = seconds;
    m_segmentShown = false;
}

std::optional<std::string> TitlePreviewSession::outputLine(std::string_view line)
{
    if (isStatusLine(line)) {
        // The program reads the picture's time of every status line: one of the sound alone,
        // which mplayer writes while the picture has not started yet, would read as second 0.
        const std::size_t picture = timeLabelAt(line, "V:");
        if (picture == std::string_view::npos)
            return std::nullopt;
        std::string shifted = shiftedStatusLine(line, m_firstPicture);
        m_position = std::max(0.0, std::strtod(shifted.c_str() + timeLabelAt(shifted, "V:") + 2, nullptr));
        m_segmentShown = true;
        m_paused = false;
        return shifted;
    }
    if (startsWith(line, "ID_PAUSED")) {
        m_paused = true;
        return std::string(line);
    }
    // mplayer knows no length of a pipe: the title's stands for it.
    if (startsWith(line, "ID_LENGTH="))
        return m_segments <= 1 ? std::optional<std::string>("ID_LENGTH=" + number("%.2f", m_titleSeconds))
                               : std::nullopt;
    // A later segment is mplayer starting again, which the program has heard: of it, only what
    // a playback says as it goes (its answers) reaches the program. Its start-up lines would
    // tell the program of a new start, and some of them ("VO: ...", "AUDIO: ...") begin as a
    // status line does, which the program would read as second 0.
    if (m_segments > 1 && !startsWith(line, "ANS_"))
        return std::nullopt;
    return std::string(line);
}

std::optional<double> TitlePreviewSession::nextAfterEnd()
{
    if (m_quitAsked)
        return std::nullopt;
    // A segment from the loop's start that showed nothing would only show nothing again.
    if (!m_segmentShown && m_segmentStart == m_plan.startSeconds)
        return std::nullopt;
    ++m_playsDone;
    if (m_plan.plays != 0 && m_playsDone >= m_plan.plays)
        return std::nullopt;
    return m_plan.startSeconds;
}
