#pragma once

#include <optional>
#include <string>
#include <vector>

// A title stream dump of part of a DVD title ("dvd://N -dvd-device D -ss S -dumpstream -dumpfile F
// -endpos E"). mplayer would seek: its dump starts at the nearest VOBU, up to 0.6 s from S, with
// picture and sound from different places. The player cuts it instead, as the MEncoder library
// cuts a trim (companions/dvdtrim): the title's data from a VOBU before S, copied through a FIFO
// into ffmpeg, which cuts at S on the disc's clock for E seconds (or to the title's end) into an
// MPEG program stream at F. A whole title (no -endpos, no start) is still mplayer's dump.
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
// its failure to standard error. The exit status is 0 once ffmpeg has cut the whole trim, which
// then stands at F (the program checks it as it checks mplayer's dump); a stop (SIGTERM, SIGINT)
// ends it with 128 + the signal, with nothing left at F.
int runTitleStreamTrim(const TitleStreamTrim &trim);
