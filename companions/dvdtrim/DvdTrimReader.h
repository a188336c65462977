#pragma once

#include <functional>
#include <string>
#include <vector>

// Copies the part of a DVD title a trim needs into a file, as the disc has it (a program stream
// of the title's cells in play order), so that the cut can be made on the title's own clock
// instead of by mencoder's seek: from the start of the VOBU at or a little before the trim's
// start, which the decoder can start from, to a VOBU a little after its end, or to the title's
// end. The navigation pack at each VOBU's start says where it lies on the title's clock and which
// presentation time its picture starts at.
//
// The copy runs in a child process, as every libdvdread reading of the companion does; written
// into a FIFO, it ends (with the signal SIGPIPE) when its reader has gone.
struct DvdTrimCopy
{
    bool done = false;
    std::string failure;          // why nothing usable was copied, when not done
    double copyStartSeconds = 0;  // where the copy starts on the title's clock
    double copyStartTime = 0;     // the presentation time (seconds) of the picture there
    bool toTitleEnd = false;      // the copy holds the title's data to its end
    bool readerLeft = false;      // written into a FIFO, it ended because its reader had gone
    std::vector<int> soundStreamIds;   // the title's sound streams (see dvdSoundStreamIds)
    double titleKbits = 0;        // what the title's cells hold over its stated length, 0 unknown

    // After a cut that ended well: the copy held all it needed, whole or running on past the
    // trim's end until its reader, done with it, went.
    bool holdsTheTrim() const { return done || readerLeft; }
};

// endSeconds 0: to the title's end. path may be a FIFO, which the copy is written into as its reader
// reads it; empty: the copy's start is found and nothing is copied.
DvdTrimCopy copyDvdTitleSpan(const std::string &device, int titleNumber, double startSeconds, double endSeconds,
                             const std::string &path, const std::function<void(const std::string &)> &log);

// The same into the FIFO at fifo while cut, its reader (an ffmpeg run to its end), runs on a
// thread of its own. Nothing else holds the FIFO open, so the end of either side reaches the other
// (see FifoRelease.h): the copy's writes fail once the cut has gone, and the cut reads the copy's
// end. Returns once both have ended.
DvdTrimCopy copyDvdTitleSpanToCut(const std::function<void()> &cut, const std::string &device, int titleNumber,
                                  double startSeconds, double endSeconds, const std::string &fifo,
                                  const std::function<void(const std::string &)> &log);

// Writes the information file of the title's title set (VTS_nn_0.IFO, as the disc has it) to path,
// for mencoder to take the sub-pictures' palette from when it reads a cut of the title (a program
// stream holds no palette). Empty when done, else why not.
std::string copyDvdTitleSetInfo(const std::string &device, int titleNumber, const std::string &path);
