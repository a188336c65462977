#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the companion program HVDVDTitleCopy tells of a DVD title and of the span of it a pass
// reads ("facts"), one fact a line. The program writes the lines and the companions read them
// through the same two functions, so the words cannot drift apart.
//
// Times are on the clock of the title's copy (see DvdTitleSpan.h), in seconds.
//
// Standard library only.
struct DvdTitleFacts
{
    bool known = false;
    std::string unreadable;                // why the title cannot be read at all (damaged), else empty
    double seconds = 0;                    // the title's length, 0 when unknown
    double kbits = 0;                      // what its cells hold a second, 0 when unknown
    std::string displayAspect;             // "4:3" or "16:9", empty when unknown
    double pictureSeconds = 0;             // one picture's time, 0 when unknown
    std::vector<int> audioStreamIds;       // by track position (see DvdSoundKinds.h)
    std::vector<int> soundRates;           // by track position: samples a second
    std::vector<long> soundBitRates;       // by track position: bits a second, 0 when unknown
    std::vector<int> soundSampleBits;      // by track position: an LPCM sample's bits, 0 for a coded sound
    std::vector<int> soundChannels;        // by track position: its channels, 0 when unknown
    std::vector<int> subtitleStreams;      // by track position: the sub-picture stream
    // By track position: the language the disc names (a two-letter code), empty when none.
    std::vector<std::string> audioLanguages;
    std::vector<std::string> subtitleLanguages;
    int subtitleShownByDisc = -1;          // the track the title turns on itself, -1: none
    double cutTime = 0;                    // where the span starts: its first picture's time
    // By track position: where a copy of the sound from the span on starts: its first frame at or
    // after cutTime; -1 when none was found near the cut.
    std::vector<double> soundCutTimes;
    // By track position: where the frame before that starts (the one the span's start falls in),
    // -1 when none was found.
    std::vector<double> soundFramesBefore;
    // By track position: how long before the end of the title's last picture its last sound
    // packet starts (0: it sounds to the end; see dvd_sound_ends.h), -1 when not known.
    std::vector<double> soundEndsBefore;
    // By track position: how long after the title's first picture its first sound packet starts
    // (0: with it, or before it), -1 when not known. A reader of a span that starts before it
    // finds the sound there, and one that ends before it finds none.
    std::vector<double> soundStartsAfter;
    // By track position: where a sound that starts after the span's start, further than the
    // look about the cut reaches, has its first frame; -1 where the look found it, or it starts
    // before the span or was not found. A pass's facts look for it from the cut as far as the
    // title goes: none found there, it has no frame from the cut on.
    std::vector<double> soundLaterFrames;
    // By track position: one frame's length, 0 when not known.
    std::vector<double> soundFrameSeconds;
    // The disc's records tell the title whole, and a reader that follows them reads what its copy
    // holds (DvdTitleStraight.h); false when not known.
    bool straight = false;
};

std::string dvdTitleFactsText(const DvdTitleFacts &facts);
// The facts the text tells; known only when it ends with the line that says they are complete.
DvdTitleFacts parseDvdTitleFacts(std::string_view text);

// The copy's last line: how it ended ("done to-end", "done within", "failed <why>").
std::string dvdCopyEndLine(bool done, bool toTitleEnd, const std::string &why);
// The line before it: how many restarts of the clock and silent stretches of a sound the copy
// found that the title's reading did not hold, and how many silent frames it put where a sound
// had none (a gap of a frame or more, shorter ones at cell joins included).
std::string dvdCopyFoundLine(int restarts, int silences, long silentFrames = 0);
struct DvdCopyEnd
{
    bool done = false;
    bool toTitleEnd = false;
    std::string why;   // when not done
    int restartsFound = -1;   // -1: not told
    int silencesFound = -1;
    long silentFramesPut = -1;
};
// The copy's end as its lines tell it; not done when no end line is among them.
DvdCopyEnd parseDvdCopyEnd(std::string_view text);
