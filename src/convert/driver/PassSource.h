#pragma once

#include "convert/driver/ConvertFailureReason.h"
#include "dvd/DVDKeptReading.h"

#include <QHash>
#include <QString>

class DNDVDTitle;
class NXBasicMediaNode;

// What a DVD title's data holds, as a pass found it: what its output is measured against.
struct TitleRead
{
    // The whole title's length to expect; 0 when not known.
    double seconds = 0;
    // By sound stream id (DNDVDTAudio::audioID): how long before the end of the title's last
    // picture the stream's last sound packet starts (0: it sounds to the end). A stream not named
    // sounds to the end, as far as is known.
    QHash<int, double> soundEndsBefore;
    // By the same ids: how long after the title's first picture the stream's first sound packet
    // starts (0: with the picture). A stream not named starts with it, as far as is known.
    QHash<int, double> soundStartsAfter;
    // By the same ids: where the stream is silent between its start and its end, in seconds of
    // the title, as the title's copy found it (titleReadAfterPass). A stream not named sounds
    // throughout, as far as is known.
    QHash<int, QList<DVDSilentStretch>> soundSilences;
};

// What the disc under a DVD pass holds when the pass starts. Read before the engine runs, so that
// a pass over data that is gone or cut fails with what is missing instead of writing a short
// file, and so that its output is measured against the length the title's data really has.
struct PassSource
{
    // Empty when everything the pass reads is there; otherwise what is missing (for the log).
    QString problem;
    // The same for the user: what is missing, or, where the IFO's own records are damaged, which
    // records (their figures mean nothing then).
    ConvertFailureReason reason;
    // The title's length and sound; nothing known when the pass reads no DVD title.
    TitleRead title;
    // Records of the disc that are damaged although the engines may get past them (an IFO that
    // disagrees with its backup, a figure players skip): the IFO's name, else empty. The title
    // they concern: its number, 0 for the whole disc.
    QString suspectRecords;
    int titleNumber = 0;
    // The drive, folder or image the engines are given; empty when the pass reads no disc.
    QString device;
    // The title's length as it was loaded and as its program chain states it now (-1: unknown),
    // by which a length found after the check (the title's kept reading) is taken as the title's
    // (titleSecondsToExpect).
    double loadedSeconds = 0;
    double ifoSeconds = -1;
};

// What the title under a pass over source holds once the pass is done, which its output is
// measured against: what the check before the pass read, with what the title's readers found of
// it meanwhile and kept in its reading (keptDVDTitle): the facts walking every unit, a copy on a
// drive a clock that starts again inside a cell (the title is that much longer; taken as the
// check's data are, so records changed since the load keep the loaded length), and the copy,
// which reads every pack, where its sound falls silent. A pass that reads no DVD title: as read.
TitleRead titleReadAfterPass(const PassSource &source);

// The ISO backup reads the whole disc, every other engine one title; items that are not a title
// of a DVD node (a group's joining pass, files) read no disc.
PassSource checkPassSource(NXBasicMediaNode *node, int titleIndex, int engineKind);

// Why a pass over source failed, when failure is how it ended: where the disc's records the
// pass read are damaged, that comes first (an engine led astray by them blames the output, its
// input or itself), then how the pass failed; on a sound disc, failure alone.
ConvertFailureReason failureOverSource(const PassSource &source, const ConvertFailureReason &failure);

// The length to expect of a title that was loadedSeconds long when the disc was loaded, whose
// program chain now states ifoSeconds and whose cells' own data span dataSeconds (-1: unknown).
// The IFO's time holds unless the data disagree with it; a title the IFO now gives another
// length than when it was loaded keeps its loaded one, so that an engine led to other data by a
// damaged IFO is found out by its output's length.
double titleSecondsToExpect(double loadedSeconds, double ifoSeconds, double dataSeconds);
