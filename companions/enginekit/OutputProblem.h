#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an output check found wrong with a file an engine wrote, as a kind and its facts rather
// than a sentence. The companions' checks and the program's own speak through it: the English
// sentence is made here from the kind (for the companions' log lines and the program's log), and
// the program reads a companion's sentence back into its kind, so that the window says the same
// in the user's language with the same figures, and names the file as the user knows it instead
// of the hidden working name the engines write under.

enum class OutputProblemKind {
    None,
    NotWritten,         // path
    Empty,              // path
    NotMedia,           // path, the reading library's words
    ReadStops,          // path, seconds read, the reading library's words
    NoStream,           // path
    NoPacket,           // path
    NoVideo,            // path
    NoAudio,            // path
    NoStatistics,       // the statistics file's path
    OutOfMemory,        // path
    ShortOfConverted,   // path, seconds it lasts, seconds converted
    VideoEndsEarly,     // seconds its video ends at, seconds converted, seconds missing
    AudioEndsEarly,     // the same of its audio
    AudioShortOfSource, // seconds its audio ends at, seconds its source's sound lasts, seconds missing
    AudioStartsLate,    // seconds its audio starts at, seconds its source's sound starts at, seconds missing
    VideoJumps,         // seconds its video timestamps jump from, seconds they jump to
    AudioJumps,         // the same of its audio
    StatesTooLong,      // seconds its header states, seconds of the title
    SubtitlesTooLong,   // seconds its subtitles last, seconds of the title
    VideoTooLong,       // seconds its video lasts, seconds of the title
    AudioTooLong,       // the same of its audio
    StreamCounts,       // its video streams, its audio streams, the audio streams asked for
    SourceCutShort,     // seconds it lasts, seconds expected, the source: read again, it ends early
    StopsShort,         // seconds it lasts, seconds expected: its source, read again, is whole
    Last = StopsShort
};

// One row of the table of sentences: its facts in order ('P' the path, 'S' seconds to the
// hundredth, 'T' seconds to the tenth, 'N' a count, 'W' the reading library's own words) and the
// English sentence, %1, %2... where they go.
struct OutputProblemText
{
    OutputProblemKind kind;
    std::string_view facts;
    std::string_view english;
};

#define TALVANE_TOO_LONG "the output is longer than its title: the disc's data is damaged "
inline constexpr OutputProblemText kOutputProblemTexts[] = {
    {OutputProblemKind::None, "", ""},
    {OutputProblemKind::NotWritten, "P", "no output was written at %1"},
    {OutputProblemKind::Empty, "P", "the output %1 is empty"},
    {OutputProblemKind::NotMedia, "PW", "%1 is not readable media (%2)"},
    {OutputProblemKind::ReadStops, "PSW", "%1 cannot be read past %2 s (%3)"},
    {OutputProblemKind::NoStream, "P", "%1 holds no readable stream"},
    {OutputProblemKind::NoPacket, "P", "%1 holds no video or audio packet"},
    {OutputProblemKind::NoVideo, "P", "%1 has no video stream"},
    {OutputProblemKind::NoAudio, "P", "%1 has no audio stream"},
    {OutputProblemKind::NoStatistics, "P", "the first pass wrote no statistics to %1"},
    {OutputProblemKind::OutOfMemory, "P", "out of memory reading %1"},
    {OutputProblemKind::ShortOfConverted, "PSS", "%1 is %2 s long where %3 s were converted"},
    {OutputProblemKind::VideoEndsEarly, "SSS", "its video ends at %1 s of the %2 s converted: %3 s are missing"},
    {OutputProblemKind::AudioEndsEarly, "SSS", "its audio ends at %1 s of the %2 s converted: %3 s are missing"},
    {OutputProblemKind::AudioShortOfSource, "SSS",
     "its audio ends at %1 s where its source's sound lasts %2 s: %3 s are missing"},
    {OutputProblemKind::AudioStartsLate, "SSS", "its audio starts at %1 s where its source's sound starts at %2 s: %3 s are missing"},
    {OutputProblemKind::VideoJumps, "SS", TALVANE_TOO_LONG "(its video timestamps jump from %1 s to %2 s)"},
    {OutputProblemKind::AudioJumps, "SS", TALVANE_TOO_LONG "(its audio timestamps jump from %1 s to %2 s)"},
    {OutputProblemKind::StatesTooLong, "SS", TALVANE_TOO_LONG "(it says it lasts %1 s, the title %2 s)"},
    {OutputProblemKind::SubtitlesTooLong, "SS", TALVANE_TOO_LONG "(its subtitles last %1 s, the title %2 s)"},
    {OutputProblemKind::VideoTooLong, "SS", TALVANE_TOO_LONG "(its video lasts %1 s, the title %2 s)"},
    {OutputProblemKind::AudioTooLong, "SS", TALVANE_TOO_LONG "(its audio lasts %1 s, the title %2 s)"},
    {OutputProblemKind::StreamCounts, "NNN",
     "the output holds %1 video and %2 audio streams where 1 and %3 were asked for"},
    // An output that stops early blames its source only where the source, read again to its end,
    // holds less than its header promised when it was probed (a copy or a download that stopped).
    {OutputProblemKind::SourceCutShort, "TTP",
     "the output lasts %1 s where %2 s were expected: the source %3 may be cut short"},
    {OutputProblemKind::StopsShort, "TT", "the output stops at %1 s of %2 s"},
};
#undef TALVANE_TOO_LONG

constexpr bool outputProblemTextsInOrder()
{
    for (size_t i = 0; i < std::size(kOutputProblemTexts); ++i)
        if (kOutputProblemTexts[i].kind != OutputProblemKind(i))
            return false;
    return std::size(kOutputProblemTexts) == size_t(OutputProblemKind::Last) + 1;
}
static_assert(outputProblemTextsInOrder(), "a sentence for every kind, in the kinds' order");

constexpr const OutputProblemText &outputProblemText(OutputProblemKind kind)
{
    return kOutputProblemTexts[size_t(kind)];
}

struct OutputProblem
{
    OutputProblemKind kind = OutputProblemKind::None;
    std::string path;              // the file the sentence names (the source where it is to blame)
    std::vector<double> figures;   // its seconds and counts, in the order the sentence names them
    std::string words;             // the reading library's own words, quoted as they are

    bool found() const { return kind != OutputProblemKind::None; }
};

// The English sentence; empty for no problem. Seconds are written to the hundredth or the tenth,
// as the row says.
std::string outputProblemSentence(const OutputProblem &problem);
// The problem such a sentence tells; nothing for any other text.
std::optional<OutputProblem> parseOutputProblem(std::string_view sentence);

// NotWritten when nothing is at path, Empty when it holds no byte; otherwise no problem.
OutputProblem outputFileProblem(const std::string &path);
