#pragma once

#include <QString>

#include <vector>

// A small PAL disc of one title whose sound tracks come in the order and of the kinds a test
// asks, as concert discs put an LPCM track before an AC-3 one: each track its own language, its
// channels and a beep of its own pitch (100 ms at every whole second from its offset on), and track n on the
// disc's stream n of its kind, as the disc's records say (dvdauthor names streams by that number).
// ffmpeg numbers each kind's streams from 0 as it writes them, so a track whose stream number is
// taken by none before it follows stand-in streams of its kind, whose packets are then made
// padding: the disc holds only the tracks asked for.
namespace testsupport {
enum class DiscSoundKind { Ac3, MpegAudio, Lpcm };

struct DiscSoundTrack
{
    DiscSoundKind kind;
    const char *language;   // two letters
    double pitch;           // Hz
    double beepsFrom;       // seconds after the first picture
    // Where the track's first packet comes, seconds after the first picture: a sound that starts
    // late, without the beeps before it (0: with the picture).
    double soundFrom = 0;
    int channels = 2;   // 6: a 5.1 track, its beep in the centre
};

// ffmpeg's name of the kind's codec: its encoder's, and what ffprobe calls such a stream.
const char *discSoundCodec(DiscSoundKind kind);

// Authors folder/VIDEO_TS: one title of seconds with tracks in that order, and, where
// silentFrom < silentTo, no sound packet at all from silentFrom to silentTo (a cell of its own:
// the title is then three cells, the middle one without sound). Empty when it is there; else what
// the authoring said.
QString authorTracksDisc(const QString &folder, const std::vector<DiscSoundTrack> &tracks, double seconds,
                         double silentFrom = 0, double silentTo = 0);
} // namespace testsupport
