#pragma once

#include <QString>

#include <vector>

// A small disc that flashes and beeps as the fixtures' "beeps" discs do, authored by a test that
// needs a kind of title no fixture set holds, with the fixtures' own scripts
// (tests/fixtures/sets/beeps.sh): a white picture and a 1 kHz beep at every whole period.
namespace testsupport {
struct BeepsTitle
{
    int seconds;
    // Samples (48 kHz) by which the title's whole sound, its first time stamp and every beep,
    // follows the picture; 0: the beeps on the flashes.
    int soundBehind = 0;
    // Samples (48 kHz) by which the sound's first time stamp follows the picture, the beeps on
    // the flashes (the sound lacks the start it skips); 0: none. Not with soundBehind.
    int soundLate = 0;
    // The AC-3 sound's bit rate, kb/s.
    int ac3Kbits = 192;
};

// Authors folder/VIDEO_TS, a disc of standard ("pal" or "ntsc") whose titles each lie in a title
// set of their own (VTS_0N_1.VOB holds title N alone). Empty when it is there; else what the
// authoring said.
QString authorBeepsDisc(const QString &folder, const QString &standard, const std::vector<BeepsTitle> &titles);
} // namespace testsupport
