#pragma once

// The disc the MEncoder library's rule tests plan passes on, told as the title copy program would
// tell it, and the words of a vector split as the builders' text gives them.

#include "hvvideocore/MEncoderTranslation.h"

#include <sstream>
#include <string>
#include <vector>

namespace fakedvd {

inline std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Title 2 lasts 10 s, the others 6 s, each with an AC-3 track (stream 0x80, 192 kbit/s) and an MPEG
// audio track (MPEG stream 0) and three subtitle tracks (sub-picture streams 0, 2 and 3); title 5
// turns its second subtitle track on itself. Its pictures are PAL's; the span from second S
// starts at 0.54 + S on the copy's clock; the AC-3 track's frames start 5 ms before it and 27 ms
// after, the MPEG track's 20 ms before and 4 ms after. The device "/unreadable" cannot be read;
// "/wide" is 16:9, the others 4:3, and without shape the disc tells no picture shape. On
// "/silentstart" no sound has a frame near the cut (a cell without sound at the span's start); on
// "/latestart" neither, and the title's reading tells that its sound first sounds 35 s in; on
// "/earlyend" the sound stops 5 s before the title's end (a minute long, as those of
// discOfMinuteTitles are); on "/farframe" the first frame after the cut comes 20 s after it.
inline MEncoderDvdTitle title(const std::string &device, int number, double start, bool shape = true)
{
    MEncoderDvdTitle t;
    if (device == "/unreadable") {
        t.unreadable = "its structure is damaged";
        return t;
    }
    t.known = true;
    t.audioStreamIds = {128, 0};
    t.soundRates = {48000, 48000};
    t.soundBitRates = {192000, 192000};
    t.pictureSeconds = 0.04;
    t.cutTime = 0.54 + start;
    t.soundCutTimes = {t.cutTime + 0.027, t.cutTime + 0.004};
    t.soundFramesBefore = {t.cutTime - 0.005, t.cutTime - 0.020};
    if (device == "/silentstart" || (device == "/latestart" && start < 35) || (device == "/earlyend" && start > 55))
        t.soundCutTimes = t.soundFramesBefore = {-1, -1};
    if (device == "/latestart")
        t.soundStartsAfter = {35, 35};
    if (device == "/farframe")
        t.soundCutTimes = {t.cutTime + 20, t.cutTime + 20};
    if (device == "/earlyend")
        t.soundEndsBefore = {5, 5};
    t.subtitleStreams = {0, 2, 3};
    t.subtitleShownByDisc = number == 5 ? 1 : -1;
    t.kbits = 5000;
    t.seconds = number == 2 ? 10 : 6;
    if (shape)
        t.displayAspect = device == "/wide" ? "16:9" : "4:3";
    return t;
}

// Temporary paths /tmp/t/partN, counted in temporaries.
inline std::function<std::string(const std::string &)> temporaryPaths(int *temporaries)
{
    return [temporaries](const std::string &extension) {
        return "/tmp/t/part" + std::to_string(++*temporaries) + extension;
    };
}

} // namespace fakedvd
