#pragma once

#include <optional>
#include <string>
#include <vector>

// A join reads its parts one after another through ffmpeg's concat list. The engine's list
// reader places each part where the one before it ends, by the part's earliest stream, and takes
// the part's length from its first to its last timestamp of any stream. A part's sound, though,
// starts before its picture by its encoder's delay (an MP3, AAC or WMA encoder stamps its first
// block before zero, and the muxer moves every stream later by that much), and its last block of
// sound may run past the picture: the reader then leaves a gap of that much before every part's
// picture, and the joined file's pictures play the delay longer per part (a WMV part two pictures
// longer). Placed by their pictures instead, each part's picture starts where the one before it
// ends; the sound, written afresh by the join at its own times, keeps its place beside it.
//
// The list is the builder's (one "file '...'" line per part); the placed list is a copy of it
// with each part's length ("duration") after its line, the length that puts the next part's
// picture right after this one's.

// Where the streams of one part begin and end, in seconds on the part's own clock.
struct ConcatPartSpan
{
    double fileStart = 0;     // where the list reader takes the part to begin
    double pictureStart = 0;  // its first picture
    double pictureEnd = 0;    // the end of its last picture
};

// The "file" lines of a concat list and the paths they name, in order. Nothing when the list
// holds anything else (a directive, a line that is not one file), which is left as it is.
struct ConcatListEntry
{
    std::string line;
    std::string path;
};
std::optional<std::vector<ConcatListEntry>> parseConcatList(const std::string &text);

// The list with each entry followed by the length that places the next part's picture right
// after this one's: its picture's length, less the next part's lead before its picture and
// plus its own. Nothing when a length would not be above zero.
std::optional<std::string> placedConcatList(const std::vector<ConcatListEntry> &entries,
                                            const std::vector<ConcatPartSpan> &spans);

// Reads the part at path to its end (packets, not decoded); nothing, with why set, when it does
// not read or holds no picture.
std::optional<ConcatPartSpan> readConcatPartSpan(const std::string &path, std::string &why);

// Whether a vector joins parts through a concat list and writes their sound afresh (a join that
// copies the sound too keeps the parts' own placement: its sound packets cannot overlap).
// The list's path, empty otherwise.
std::string concatListWrittenAfresh(const std::vector<std::string> &arguments);

// The placed copy of the list at listPath, written beside it as placedPath: true when written.
// note says what was done or why the list is used as it is.
bool placeConcatParts(const std::string &listPath, const std::string &placedPath, std::string &note);
