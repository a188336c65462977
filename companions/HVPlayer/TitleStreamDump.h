#pragma once

#include <optional>
#include <string>
#include <vector>

// A title stream dump of a DVD title ("dvd://N -dvd-device D [-ss S] -dumpstream -dumpfile F
// [-endpos E]"). The player reads it as the MEncoder library reads a title (companions/dvdtitle):
// through the title's copy, the title's cells in the order its program chain plays them, each
// stretch of a clock going on where the one before it ended. mplayer's own dump follows the disc's
// navigation or its records, which stop where a clock starts again inside a cell: half a title,
// written as if whole.
//  - The whole title (no start, no -endpos) is the copy itself: every pack of the title, its sound
//    and sub-pictures as the disc has them.
//  - A trim would be a seek for mplayer: its dump starts at the nearest VOBU, up to 0.6 s from S,
//    with picture and sound from different places. The copy goes through a FIFO into ffmpeg, which
//    cuts at S on the title's clock for E seconds (or to the title's end) into an MPEG program
//    stream at F, the picture encoded again from its first picture on, every sound and sub-picture
//    stream as the disc has it.
struct TitleStreamDump
{
    std::string device;
    int title = 0;
    double startSeconds = 0;
    double seconds = 0;   // 0: to the title's end
    bool whole = false;   // the whole title: neither a start nor an end was asked for
    std::string dumpPath;
};

// The dump the arguments (without the program word) ask for; nothing when they dump no DVD title
// or name a time mplayer reads its own way (mplayer then runs as asked).
std::optional<TitleStreamDump> titleStreamDumpOf(const std::vector<std::string> &arguments);

// Runs the dump: its progress goes to standard output in the player's dump lines, which the program
// reads ("dump: N bytes written (~P%)"), its failure to standard error in the name and the own
// words of the engine that failed, the copy program or ffmpeg (enginekit/FailureWords.h). The exit status is 0 once the whole title, or the whole trim, is written (a trim's sound
// times mended as every program stream an engine writes is: enginekit/ProgramStreamSoundTimes.h);
// it then stands at F (the program checks it as a title stream), made as any new file is, under the
// user's umask. Until then it is written under a hidden name beside F that the program's next start
// removes should this run be killed ("." + F's name + ".part"). A stop (SIGTERM, SIGINT) ends it
// with 128 + the signal, with nothing left.
int runTitleStreamDump(const TitleStreamDump &dump);
