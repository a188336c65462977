#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How an engine's own lines say why it failed, read the same way by the program (from the log
// lines of a pass) and by a companion that runs two engines at once and must say which of them
// failed first and in what words (the other's lines only follow from it).
//
// Standard library only: the companions build it too.

// The line without what stands before an engine's words: the companions' own prefixes and the
// "[mp4 @ 0x55d...] " tags of libav ("[out#0/mp4 @ 0x55d...] Error ..." reads "Error ...").
std::string plainEngineLine(std::string_view line);

// The lines every failing run ends with, which name no cause ("Conversion failed!", "Exiting...",
// "HandBrake has exited.").
bool isClosingEngineLine(std::string_view line);

// Whether the line names a problem ("error", "cannot", "invalid", "not found" ...).
bool namesAProblem(std::string_view line);

// Whether the line is a library's report inside the engine ("[mpeg2video @ 0x7f..] ...",
// "libdvdread: ...", after a companion's prefix), not the engine's own word. Such reports are often warnings the engine
// goes on after (mencoder's libavcodec says "... is not supported anymore" in every run).
bool isLibraryLine(std::string_view line);

// Whether the (plain) line only reports progress or the figures of what was written ("frame=...",
// "Pos: ...", "video:12kB audio:3kB ...", "Video stream: ..."): it never says why an engine stopped.
bool isProgressLine(std::string_view line);

// Whether the (plain) line is an engine's advice to its own user on how to make it do otherwise
// ("To ignore this, add a trailing '?' to the map."): it follows the line that says what is wrong,
// and never says why the engine stopped.
bool isEngineAdvice(std::string_view line);

// The line a companion logs where the file ffmpeg wrote of a DVD title's part from a sound map
// (map, as "0:i:0x88") holds no sound: the part has none of it, as ffmpeg's own refusal of such a
// map says ("ffmpeg's sound map '0:i:0x88' found no sound in the title's part").
std::string soundMapFoundNothingLine(std::string_view map);

// The stream map of ffmpeg's refusal of a map that finds no stream in its input ("Stream map
// '0:a:0' matches no streams."), or of a companion's line as above: "0:a:0"; empty for any other
// line.
std::string missingStreamMap(std::string_view line);

// A line that gives how a program ended: "ffmpeg failed with status 1", "pass failed: mencoder
// ended with status 1" (the companions' closing lines).
struct ExitStatusLine
{
    std::string program;
    int status = 0;
};
std::optional<ExitStatusLine> parseExitStatusLine(std::string_view line);

// What an engine's last lines (oldest first, as the engine and its companion wrote them) say of
// why it failed.
struct EngineAccount
{
    // The line that says why it stopped, plain (never a warning the engine goes on past in every
    // run, such as ffmpeg's "Error while decoding stream #0:2: ..."): the last one that names a problem, unless it was a
    // library's report and the engine said more of its own after it (then that, as below);
    // else the engine's own last line (not a progress line, a closing line or a library's
    // report where it has a line of its own); empty when it wrote none.
    std::string words;
    // The words name a problem in so many words; otherwise they are only its last line, which is
    // given beside its exit status.
    bool namesProblem = false;
    // The last closing line (plain) and, where it gives one, the program and its exit status.
    std::string closing;
    std::string program;
    int status = -1;
};
EngineAccount engineAccount(const std::vector<std::string> &lines);

// The most telling of an engine's last lines (as written): the words of its account when they name
// a problem, else its closing line; empty when it has neither.
std::string mostTellingEngineLine(const std::vector<std::string> &lines);

// The line a companion logs when of the engines of one pass one failed first: "mencoder failed
// first: Cannot open demuxer." The words are that engine's own (or the line that tells that a
// signal ended it), which the program gives as the pass's reason over whatever the other engine
// said after it. Where the words are only its last line and name no problem, its exit status
// goes with them: "mencoder failed first with status 1: Audio format 0x10001 is incompatible ...".
std::string firstFailureLine(std::string_view program, std::string_view words, int status = -1);

struct FirstFailure
{
    std::string program;
    std::string words;
    int status = -1;   // where the line gives it
};
// The program and words of such a line, found anywhere in line (after the companion's own
// prefix); nothing for any other line.
std::optional<FirstFailure> parseFirstFailureLine(std::string_view line);
