#pragma once

#include "DvdSoundGapFill.h"
#include "DvdSoundKinds.h"
#include "DvdTitleSpan.h"

#include <functional>
#include <string>
#include <vector>

// The silence a copy puts where the title's AC-3, DTS, MPEG audio and LPCM streams have none
// (DvdSoundGapFill.h), for an engine that writes the copied sound into a stream of its own. What
// the title's reading says of each stream decides where, against the copy's span:
//  - a sound that started before the copy, or starts only after it, is silence from the copy's
//    start wherever the copy carries none of it: the part of a title that lies wholly in a silence
//    (a silent first, middle or last cell) has its pictures and a sound of silence, that of the
//    stream asked for (aheadId) in the step of its first frame from the span's start (aheadFirst);
//  - a sound that starts a second or more into the copy keeps that start, as a DVD player plays
//    it: two silent frames ending where it starts go ahead of the copy's first pack, so that an
//    engine that looks for the streams only in the first seconds of its input finds it (one that
//    starts half a minute into a title was left out, and the output refused); for the stream
//    asked for (aheadId), however little into the copy it starts, silent frames from the copy's
//    start to it instead, in its frames' step, for an engine that lays the frames end to end
//    from the first it reads (AVI: two frames there put the whole sound seconds early);
//  - once sounding, a stream that falls silent gets silence as the pictures go on (a silent cell,
//    a part that ends in one), and at the copy's end up to its last picture's end (a copy to the
//    title's end: a whole title's sound runs to its picture's end) or to the copy's end (a part).
// Where the copy holds no frame of a stream yet when silence is due, the stream's layout is read
// where the title's reading says the stream starts. A copy asked for silence at its ends
// (ends) has it from the copy's first picture to its last one's end instead, and no more, in its
// AC-3, MPEG audio and DTS (its engine pads LPCM, which it encodes, itself), a stream it holds none
// of too where the title sounds it later (a part that lies wholly before a late sound). A copy
// asked for silence within it has none after a stream's last frame at its end (its reader pads
// there itself).
class CopySilence
{
public:
    // What the copy is asked of its silence.
    struct Asked
    {
        std::string maker;             // the ffmpeg that makes silent AC-3 and DTS frames
        bool ends = false;             // at the streams' ends instead (see above)
        bool within = false;           // none after a stream's last frame at the copy's end
        // Where sound streams start as the title's facts found them, taken where the title's
        // reading does not tell (it walks only the title's first units for them).
        std::vector<DvdSoundStart> known;
        int aheadId = -1;              // the stream led by silence from the copy's start on
        // Where that stream's first frame from the span's start lies (seconds of the copy's clock),
        // -1: not known. Silence from the copy's start keeps its step.
        double aheadFirst = -1;
        // Its reader keeps no times of the sound (AVI): a gap is filled to the nearer whole frame
        // (DvdSoundGapFill::nearestWholeFrames).
        bool untimed = false;
    };

    // from and until: the copy's span (seconds of the title; until 0: to its end).
    CopySilence(DvdTitleSpan &title, const std::string &device, int titleNumber, const Asked &asked, double from,
                double until);

    // The packs to put before the copy's first one.
    std::vector<unsigned char> atStart() const { return m_atStart; }
    // The packs to put before pack.
    std::vector<unsigned char> before(const unsigned char *pack);
    // The packs to put after the copy's last one, which ended as end says.
    std::vector<unsigned char> atEnd(const DvdTitleSpan::CopyEnd &end);

    long framesPut() const;
    // Why a stream's silence could not be made, one line each (a gap then stays as the disc has it).
    std::vector<std::string> unfilled() const;

private:
    // Where each of the reading's sound streams starts against the span: its fill set for it.
    void placeStarts(const std::string &device, int titleNumber, const std::vector<DvdSoundStart> &known);
    DvdSoundGapFill *fillOf(int soundId);
    // Silence of stream fill's layout, read where the title sounds it (starts, seconds of the
    // title), once asked.
    void layoutFromItsStart(DvdSoundGapFill &fill, const std::string &device, int titleNumber, double starts);
    // Whether a sound that starts at second seconds of the title has none of itself in the copy.
    bool startsAfterCopy(double seconds) const;
    // With silence at the ends: each stream the title's reading (or known) says starts somewhere
    // gets its layout from there, for a copy that holds none of it (a part wholly before it).
    void layoutsOfLaterSounds(const std::string &device, int titleNumber, const std::vector<DvdSoundStart> &known);

    DvdTitleSpan &m_title;
    bool m_ends;
    bool m_within;
    int m_aheadId;
    int64_t m_aheadFirst;
    double m_from;
    double m_until;
    std::vector<DvdSoundGapFill> m_fills;
    std::vector<unsigned char> m_atStart;
};
