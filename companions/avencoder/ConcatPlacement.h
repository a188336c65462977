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
// ends; the sound, read from each part beside its picture (ConcatJoinSound.h) and written afresh,
// keeps its place beside it.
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
    // Its sound, when it has one: where its first block is, and how much of its encoder's silence
    // before it lies in the sound itself, where the container times no sound before its first
    // sample (an MP3 in an AVI, whose decode keeps lame's delay in front of the sound).
    bool hasSound = false;
    double soundStart = 0;
    double soundPriming = 0;
    int soundRate = 0;
    int soundChannels = 0;
    long long soundBitRate = 0;   // bits a second; 0 when the part does not tell
    std::string soundEncoder = {};  // libavcodec's encoder of its sound's codec, where it has one
};

// A part of a join: the path its list line names, and its streams' span.
struct ConcatPart
{
    std::string path;
    ConcatPartSpan span;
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

// The placed copy of the list at listPath, written beside it as placedPath: true when written,
// with parts read from it. note says what was done or why the list is used as it is.
bool placeConcatParts(const std::string &listPath, const std::string &placedPath, std::vector<ConcatPart> &parts,
                      std::string &note);
