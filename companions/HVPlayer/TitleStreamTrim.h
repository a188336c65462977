#pragma once

#include <optional>
#include <string>
#include <vector>

// A title stream dump of part of a DVD title ("dvd://N -dvd-device D -ss S -dumpstream -dumpfile F
// -endpos E"). mplayer would seek: its dump starts at the nearest VOBU, up to 0.6 s from S, with
// picture and sound from different places. The player reads it as the MEncoder library reads a
// title (companions/dvdtitle): the title's copy, through a FIFO into ffmpeg, which cuts at S on
// the title's clock for E seconds (or to the title's end) into an MPEG program stream at F, the
// picture encoded again from its first picture on, every sound and sub-picture stream as the disc
// has it. A whole title (no -endpos, no start) is still mplayer's dump.
struct TitleStreamTrim
{
    std::string device;
    int title = 0;
    double startSeconds = 0;
    double seconds = 0;   // 0: to the title's end
    std::string dumpPath;
};

// The trim the arguments (without the program word) dump; nothing when they dump no trim of a
// DVD title, or are no dump.
std::optional<TitleStreamTrim> titleStreamTrimOf(const std::vector<std::string> &arguments);

// Runs the dump: its progress goes to standard output as mplayer's ("dump: N bytes written (~P%)"),
// its failure to standard error (the failing engine's own words). The exit status is 0 once ffmpeg
// has cut the whole trim and its sound times are mended (enginekit/ProgramStreamSoundTimes.h);
// it then stands at F (the program checks it as it checks mplayer's dump); until then it is
// written under a hidden name beside F that the program's next start removes should this run be
// killed ("." + F's name + ".part"). A stop (SIGTERM, SIGINT) ends it with 128 + the signal, with
// nothing left.
int runTitleStreamTrim(const TitleStreamTrim &trim);
