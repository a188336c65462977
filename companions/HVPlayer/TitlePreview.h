#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A preview of a DVD title ("dvd://N" with "-dvd-device D" among a preview run's arguments, once
// translated for the installed mplayer) is not left to mplayer's own DVD input. On a title whose
// cells each start their clock again, that input shows each cell's own clock (the time goes back
// to 0 at every cell and never passes the longest cell), decodes the pictures at each join as
// damaged, and seeks on the cells' stated times. The player reads the title as the conversions
// read it instead: the title's data on one clock (companions/dvdtitle, the copying program), from
// a second of the title on, through a pipe that mplayer plays as a program stream, in the picture
// shape the disc gives. So the preview shows the seconds a trim cuts at.
//
// A pipe cannot be sought in: a seek, and a loop's return to its start, start the copy and mplayer
// again from the second asked for (a segment). The program still sees one run of one player: one
// length (the title's), status times in seconds of the title (0 at its first picture), the lines
// of mplayer's start only once.
//
// Plain standard library; what the relay does with processes is in TitlePreviewRelay.

// What the arguments ask of a title preview.
struct TitlePreviewPlan
{
    std::string device;
    int title = 0;
    double startSeconds = 0;   // -ss: where playback starts, and where a loop comes back to
    int plays = 1;             // -loop: how many times the title plays; 0 for ever
    // mplayer's arguments for each segment; the copy's pipe goes in at inputAt.
    std::vector<std::string> arguments;
    std::size_t inputAt = 0;
    // Each word taken from mplayer as (given, what stands for it), for the log.
    std::vector<std::pair<std::string, std::string>> changes;
};

// The plan for a preview's translated arguments (without the program word); nothing when they
// play no DVD title, or ask for what the title's copy cannot give (a start mplayer reads its own
// way, a chapter, an angle): mplayer then reads the disc itself.
std::optional<TitlePreviewPlan> titlePreviewPlanOf(const std::vector<std::string> &arguments);

// mplayer's arguments for a segment reading the copy at inputPath, the picture shown in the
// disc's displayAspect ("4:3", "16:9"; empty: as the pictures say).
std::vector<std::string> segmentArguments(const TitlePreviewPlan &plan, const std::string &inputPath,
                                          const std::string &displayAspect);

// The run as the program sees it, across segments: what becomes of its slave commands and of
// mplayer's output, and where the next segment starts.
class TitlePreviewSession
{
public:
    // titleSeconds: the title's length; firstPicture: the presentation time of its first picture
    // on the copy's clock (second 0 of the title).
    TitlePreviewSession(const TitlePreviewPlan &plan, double titleSeconds, double firstPicture);

    struct Command
    {
        enum class Kind { Forward, Seek };
        Kind kind = Kind::Forward;
        double seconds = 0;        // Seek: the second of the title to play from
        bool pauseAfter = false;   // Seek: the new segment is to stand paused (a "pausing" prefix)
    };
    // One line the program wrote (without its line break). A seek (of any of mplayer's three
    // kinds) is a new segment; everything else goes to mplayer as it is.
    Command command(std::string_view line);

    // A segment starts at second seconds of the title.
    void segmentStarted(double seconds);
    // A line of mplayer's output, as the program reads it; nothing when it is left out.
    std::optional<std::string> outputLine(std::string_view line);
    // The segment's mplayer ended by itself, having read the copy to its end: the second the next
    // segment starts at, or nothing when the run ends there (the last play, a quit the program
    // asked for, or a segment from the loop's start that showed nothing).
    std::optional<double> nextAfterEnd();

    double position() const { return m_position; }

private:
    TitlePreviewPlan m_plan;
    double m_titleSeconds = 0;
    double m_firstPicture = 0;
    double m_position = 0;
    double m_segmentStart = 0;
    int m_segments = 0;
    int m_playsDone = 0;
    bool m_segmentShown = false;
    bool m_paused = false;
    bool m_quitAsked = false;
};

// A status line of mplayer with its sound and picture times less by seconds, in mplayer's own
// widths; any other line as it is.
std::string shiftedStatusLine(std::string_view line, double seconds);
