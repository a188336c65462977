// How the player words a DVD title's preview that it plays from the title's copy: which runs it
// takes, what mplayer is given instead of the disc, where each seek starts the next segment, what
// the program reads of mplayer's output (the title's length, times in seconds of the title, the
// start-up lines once) and where a segment that ends is followed.
#include "HVPlayer/TitlePreview.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// The editor's arguments for title 2 of a disc, trimmed to start at 3 s, as the player has
// translated them for the installed mplayer.
Words editorRun(const Words &changed = {}, const Words &added = {})
{
    Words words{"-noconfig", "all", "dvd://2", "-dvd-device", "/discs/A DISC", "-identify", "-slave", "-nosub",
                "-vf", "yadif=0,scale=480:270", "-osdlevel", "0", "-ao", "pulse,alsa,null,", "-ss", "3",
                "-vo", "yuv4mpeg:file=/dev/fd/5", "-volume", "50.00", "-loop", "0"};
    for (std::size_t i = 0; i + 1 < changed.size(); i += 2)
        for (std::size_t at = 0; at + 1 < words.size(); ++at)
            if (words[at] == changed[i])
                words[at + 1] = changed[i + 1];
    words.insert(words.end(), added.begin(), added.end());
    return words;
}

TitlePreviewPlan editorPlan()
{
    const std::optional<TitlePreviewPlan> plan = titlePreviewPlanOf(editorRun());
    EXPECT_TRUE(plan);
    return plan.value_or(TitlePreviewPlan{});
}

TEST(TitlePreview, ATitleIsPlayedFromItsCopyAndMPlayerNoLongerReadsTheDisc)
{
    const TitlePreviewPlan plan = editorPlan();
    EXPECT_EQ(plan.device, "/discs/A DISC");
    EXPECT_EQ(plan.title, 2);
    EXPECT_EQ(plan.startSeconds, 3);
    EXPECT_EQ(plan.plays, 0);
    EXPECT_EQ(segmentArguments(plan, "/dev/fd/9", "16:9"),
              (Words{"-noconfig", "all", "-demuxer", "mpegps", "-ni", "-aspect", "16:9", "/dev/fd/9", "-identify", "-slave", "-nosub", "-vf",
                     "yadif=0,scale=480:270", "-osdlevel", "0", "-ao", "pulse,alsa,null,", "-vo",
                     "yuv4mpeg:file=/dev/fd/5", "-volume", "50.00"}));
    ASSERT_FALSE(plan.changes.empty());
    EXPECT_EQ(plan.changes.front().first, "dvd://2 -dvd-device /discs/A DISC");
}

// A run the copy cannot stand for is left to mplayer's own reading of the disc.
TEST(TitlePreview, RunsTheCopyCannotStandForAreLeftToMPlayer)
{
    const struct
    {
        const char *why;
        Words words;
    } rows[] = {
        {"a file", {"-noconfig", "all", "/media/clip.mp4", "-vo", "yuv4mpeg:file=/dev/fd/5"}},
        {"no disc named", {"-noconfig", "all", "dvd://2", "-vo", "yuv4mpeg:file=/dev/fd/5"}},
        {"a start mplayer reads its own way", editorRun({"-ss", "00:01:10"})},
        {"a chapter", editorRun({}, {"-chapter", "2"})},
        {"an angle", editorRun({}, {"-dvdangle", "2"})},
        {"two titles", editorRun({}, {"dvd://3"})},
        {"a loop count that is no number", editorRun({"-loop", "often"})},
    };
    for (const auto &row : rows)
        EXPECT_FALSE(titlePreviewPlanOf(row.words)) << row.why;
}

// Each of mplayer's seeks starts the next segment at a second of the title, within the title;
// other commands go to mplayer as they are.
TEST(TitlePreview, SeeksAreSecondsOfTheTitle)
{
    const struct
    {
        const char *line;
        std::optional<double> seconds;   // nothing: passed on to mplayer
        bool pauseAfter = false;
    } rows[] = {
        {"seek 14.0 2", 14.0},
        {"seek 5.0 0", 12.5},   // from the picture shown, 7.5 s
        {"seek -10.0 0", 0.0},
        {"seek 5", 12.5},       // no kind: relative
        {"seek 25 1", 5.0},
        {"seek 40.0 2", 20.0},
        {"pausing_keep seek 1 2", 1.0, true},
        {"pausing_toggle seek 1 2", 1.0, false},
        {"pause", std::nullopt},
        {" pause", std::nullopt},
        {"frame_step", std::nullopt},
        {"set_property volume 40.00", std::nullopt},
        {"seek", std::nullopt},
    };
    for (const auto &row : rows) {
        TitlePreviewSession session(editorPlan(), 20.0, 0.54);
        session.segmentStarted(3);
        session.outputLine("A:   8.0 V:   8.0 A-V:  0.002 ct:  0.019 161/161 15%  0%  0.4% 3 0 \x1b[J");
        session.outputLine("ID_PAUSED");
        const TitlePreviewSession::Command command = session.command(row.line);
        if (!row.seconds) {
            EXPECT_EQ(command.kind, TitlePreviewSession::Command::Kind::Forward) << row.line;
            continue;
        }
        ASSERT_EQ(command.kind, TitlePreviewSession::Command::Kind::Seek) << row.line;
        EXPECT_NEAR(command.seconds, *row.seconds, 1e-9) << row.line;
        EXPECT_EQ(command.pauseAfter, row.pauseAfter) << row.line;
    }
}

// The program reads times in seconds of the title, the title's length, and the lines that
// announce a start once, however many segments the run takes.
TEST(TitlePreview, TheProgramReadsOneRunInSecondsOfTheTitle)
{
    TitlePreviewSession session(editorPlan(), 20.0, 0.54);
    session.segmentStarted(3);
    const struct
    {
        const char *given;
        std::optional<std::string> read;
    } first[] = {
        {"ID_LENGTH=0.00", "ID_LENGTH=20.00"},
        {"ID_VIDEO_WIDTH=720", "ID_VIDEO_WIDTH=720"},
        {"Starting playback...", "Starting playback..."},
        {"A:   3.5 V:   3.6 A-V: -0.098 ct:  0.000   3/  3 ??% ??% ??,?% 2 0 \x1b[J",
         "A:   3.0 V:   3.1 A-V: -0.098 ct:  0.000   3/  3 ??% ??% ??,?% 2 0 \x1b[J"},
        {"V:  20.5   4/  4 ??% ??% ??,?% 0 0", "V:  20.0   4/  4 ??% ??% ??,?% 0 0"},
        {"A:   0.5 (00.5) of 20.0 (20.0) ??,?%", std::nullopt},
    };
    for (const auto &row : first)
        EXPECT_EQ(session.outputLine(row.given), row.read) << row.given;
    EXPECT_NEAR(session.position(), 20.0, 1e-9);

    session.segmentStarted(14);
    const struct
    {
        const char *given;
        std::optional<std::string> read;
    } later[] = {
        {"ID_LENGTH=0.00", std::nullopt},
        {"ID_VIDEO_WIDTH=720", std::nullopt},
        {"Starting playback...", std::nullopt},
        {"VO: [yuv4mpeg] 480x270 => 480x270 Planar YV12", std::nullopt},
        {"AUDIO: 48000 Hz, 2 ch, floatle, 192.0 kbit/6.25% (ratio: 24000->384000)", std::nullopt},
        {"A:  14.5 V:  14.6 A-V: -0.098", "A:  14.0 V:  14.1 A-V: -0.098"},
        {"ID_PAUSED", "ID_PAUSED"},
        {"ANS_volume=40.000000", "ANS_volume=40.000000"},
    };
    for (const auto &row : later)
        EXPECT_EQ(session.outputLine(row.given), row.read) << row.given;
}

// A segment that ends by itself is followed by the loop's next from the loop's start, unless
// the run is over.
TEST(TitlePreview, AnEndIsFollowedByTheLoopsNextPlay)
{
    const auto plan = [](const char *loop) {
        return titlePreviewPlanOf(editorRun({"-loop", loop})).value_or(TitlePreviewPlan{});
    };
    const char *shown = "A:   9.5 V:   9.6 A-V: -0.098";

    TitlePreviewSession looping(plan("0"), 20.0, 0.54);
    for (int play = 0; play < 3; ++play) {
        looping.segmentStarted(3);
        looping.outputLine(shown);
        EXPECT_EQ(looping.nextAfterEnd(), 3.0) << play;
    }

    TitlePreviewSession twice(plan("2"), 20.0, 0.54);
    twice.segmentStarted(3);
    twice.outputLine(shown);
    EXPECT_EQ(twice.nextAfterEnd(), 3.0);
    twice.segmentStarted(3);
    twice.outputLine(shown);
    EXPECT_EQ(twice.nextAfterEnd(), std::nullopt);

    TitlePreviewSession quit(plan("0"), 20.0, 0.54);
    quit.segmentStarted(3);
    quit.outputLine(shown);
    EXPECT_EQ(quit.command("quit").kind, TitlePreviewSession::Command::Kind::Forward);
    EXPECT_EQ(quit.nextAfterEnd(), std::nullopt);

    // A seek to the very end showed nothing: the loop goes on from its start; the loop's start
    // that shows nothing would only show nothing again.
    TitlePreviewSession empty(plan("0"), 20.0, 0.54);
    empty.segmentStarted(20);
    EXPECT_EQ(empty.nextAfterEnd(), 3.0);
    empty.segmentStarted(3);
    EXPECT_EQ(empty.nextAfterEnd(), std::nullopt);
}

} // namespace
