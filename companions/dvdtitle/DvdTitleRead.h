#pragma once

#include <string>
#include <vector>

// ffmpeg's reading of a span of a DVD title from its copy (see DvdTitleSpan.h), for every pass
// that reads a title: the MEncoder library's, which hands mencoder the title as it needs it, and
// the player's title stream backup of a trim, which is this output itself.
//
// ffmpeg cuts on the copy's own clock (-copyts): the span starts at the picture the title shows at
// its start, not at the unit up to half a second away where a seek lands, and lasts exactly as
// long; every picture is handed on once, at its own time, the last one included. Picture and
// sound are handed on as the pass needs them:
//  - a picture to encode decoded (no decoder's delay then stands between a picture and its time,
//    which held every picture mencoder decoded itself one place late), one to keep as the disc has
//    it copied, and one to keep that must start between key pictures encoded again as MPEG-2;
//  - sound to encode decoded, from the span's first picture on: a sound that starts later begins
//    with silence, one that started earlier is cut there, so that it starts with the picture
//    whatever the encoder after it makes of time stamps; sound to keep copied (DVD LPCM handed
//    to mencoder, which copies it into no container, as the same samples in PCM, placed as decoded
//    sound is).
// Sub-picture streams go as they are, with the unit that is already on screen at the span's
// start, or, with a picture to encode, ffmpeg draws the first of them onto the picture itself. The
// engine after it would draw a unit from the picture after the one it is due on (mencoder reads
// sub-pictures only once it has encoded a picture), and a span that starts while a subtitle shows
// would lack it on its first picture. Drawn in the title set's colours, at the unit's own place,
// as mencoder draws it at the disc's own size. A whole title written into a file is not
// cut at all: a copy starts at a packet, and the title's first picture, or its first sound frame a
// few milliseconds before it, would be left out. (Handed to mencoder, a copied sound starts with
// its first frame after the picture's start, the place mencoder can give it.)
//
// Standard library only.
struct DvdTitleRead
{
    enum class Picture { Decoded, Copied, Encoded };
    enum class Sound { Decoded, Copied };

    std::string copyPath;                 // the copy ffmpeg reads (a FIFO)
    double cutTime = 0;                   // the span's start on the copy's clock
    double seconds = 0;                   // its length, 0: to the copy's end
    bool whole = false;                   // the span is the whole title
    // How long before cutTime the copy of the sound may start (its frame the span's start falls
    // in): ffmpeg then cuts there, and the first picture is still the one at cutTime.
    double soundLead = 0;
    double pictureSeconds = 0;            // one picture's time, 0: unknown
    Picture picture = Picture::Decoded;
    double titleKbits = 0;                // the title's rate, for Picture::Encoded (0: unknown)
    Sound sound = Sound::Decoded;
    std::vector<int> soundIds;            // the player's ids of the streams taken, in their order
    std::vector<int> soundRates;          // their samples a second, in the same order
    std::vector<int> soundSampleBits;     // their LPCM samples' bits (0: a coded sound), in the same order
    std::vector<int> subPictureStreams;   // the sub-picture streams taken, in their order
    // The first sub-picture stream is drawn onto the picture, not handed on, in the colours of the
    // title set's information file (empty: ffmpeg's own), and of its units only those the disc
    // forces on screen when asked. The reader's rule decides it, for a Picture::Decoded with a
    // sub-picture stream, and the words follow it as it is.
    bool drawsSubPicture = false;
    std::string subPictureColours;
    bool forcedSubPicturesOnly = false;
    // Picture::Decoded: ffmpeg's words of the filter that deinterlaces the picture as it is decoded
    // ("yadif=0"), empty: none. (mencoder's own holds each picture back for the next one, and
    // the title's last picture, which has none, never came out of it.)
    std::string deinterlace;
    bool startsAtZero = false;            // the output's times start at 0 (a file), not at the cut
    // The span's length where it is known (the rest of the title for a span to its end), 0: not.
    // Where the span's length is given (seconds), a decoded sound lasts it: silence after a sound
    // that stops within it (a cell without sound, credits).
    double spanSeconds = 0;
    // How far after cutTime the chosen sound may first sound, where it has no frame near the cut
    // (a cell without sound at a span's start): ffmpeg looks that far into the copy for the streams
    // before it starts (it finds a stream only among what it reads first, 7 s of a program stream,
    // and leaves out one that appears later). 0: as far as ffmpeg's own.
    double soundSearchSeconds = 0;
    // Where more than soundSearchSeconds: how long a time of the copy that look spans. A copy may
    // start further back than the span's margin (on a title of a few sectors a second, from the
    // title's start): the look is timed to reach the sound's start from there, and read no more
    // than soundSearchSeconds of the disc's highest rate.
    double soundSearchReach = 0;
    // That look reaches the span's end: a sound not found is not in the span, and a decoded sound
    // handed on is followed in the output by a stream of silence of the span's length, which an
    // engine that takes the first sound stream reads instead (ffmpeg's "?" leaves out a stream it
    // does not find, and the engine wrote pictures only). A look that stops short leaves a sound
    // found later missing, and the output without sound is refused, not silent.
    bool silenceWhereNoSound = false;
    // With silenceWhereNoSound: the span holds none of the chosen sound (the title's facts say it
    // starts after the span or ended before it). The copy is not looked into for it: the stream of
    // silence alone is handed on.
    bool soundAbsent = false;
    // A span to the title's end (seconds 0) whose decoded sound handed on stops before the
    // picture: it lasts spanSeconds all the same, silence after it.
    bool soundToSpanEnd = false;
    // Not 0: output's copied sound ends with this many frames, the last that ends by the span's
    // end (ffmpeg keeps every frame that starts before it: the one that ran past the last picture
    // held the start of the sound after the part). A writer that keeps no sound times (AVI) asks.
    long soundFramesMost = 0;
    std::string muxer;
    std::string output;
    // Not empty: the sound streams go into this NUT file of their own instead of output, as the
    // disc has them (LPCM as the same samples in PCM of its depth: 24 bits where the disc's are
    // 20 or 24), timed from soundLead before the span's first picture.
    std::string soundOutput;
    // Not empty: the sound handed on decoded (LPCM to mencoder, as 16-bit PCM) is also written into
    // this NUT file at the disc's depth (24 bits where it has 20 or 24), decoded and placed as the
    // sound handed on is, sample for sample: mencoder writes 16-bit PCM only.
    std::string soundAtDepthOutput;
};

// ffmpeg's words after its program word.
std::vector<std::string> dvdTitleReadArgs(const DvdTitleRead &read);

// The words of the picture of Picture::Encoded: MPEG-2 at the title's own rate (what its cells
// hold a second, less the sound streams beside it, within what a DVD carries), so that a copy of
// a part of the title is about the size of that part of the disc, as the program reckons before it
// starts.
std::vector<std::string> dvdTitlePictureWords(double titleKbits, std::size_t soundStreams);
