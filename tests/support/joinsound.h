#pragma once

#include "support/frames.h"

#include <QString>

#include <vector>

// The members of the joins fixture (fixtures/filejoins): each shows a colour of its own and sounds
// a pitch of its own, so that where each one's part begins in a joined file can be measured, by
// its picture and by its sound.
namespace testsupport {

struct JoinMember
{
    const char *file;     // below the fixtures folder
    Rgb colour;
    double pitch;         // Hz; 0 for a member without sound
    double seconds;       // its picture's length
    double soundDelay;    // how long after its picture starts its sound starts
    double soundSeconds;  // how long its sound lasts from there (it may run past the picture)
};

// Picture and sound of one length (3 s, and 2.52 s in Matroska).
extern const JoinMember kJoinWhole600;
extern const JoinMember kJoinWhole1200;
// Sound that stops a second before the picture (3.08 s), and sound that runs a second past it (2.52 s).
extern const JoinMember kJoinShortSound;
extern const JoinMember kJoinLongSound;
// No sound at all (2.04 s).
extern const JoinMember kJoinSilent;
// Sound that starts half a second after the picture and lasts to its end (4 s).
extern const JoinMember kJoinLateSound;
// Sound that starts 10 s after the picture, in a program stream, and lasts to its end (14 s).
extern const JoinMember kJoinFarLateSound;

// Expects the file joined of members, in their order, to play each member's part in step,
// everything read on the file's own clock: its picture lasts as the member's does (within half a
// picture, or one where the output takes another picture rate); its sound starts where its
// picture starts plus the member's delay, within a tenth of a second, with silence before it,
// after a sound that stops early and for a member without sound; no steady tone falls silent
// inside its part; the sound runs from the picture's start to its end; and the file decodes to
// its end without an error.
void expectPartsInStep(const QString &joined, const std::vector<JoinMember> &members);

// The sound of member's file converted alone, as expectPartsInStep expects a part's (its
// picture's length aside, which a new picture rate may round).
void expectSoundInStep(const QString &output, const JoinMember &member);

// The same as expectPartsInStep for a join without a picture (an audio-only profile's): each
// member's part starts where the parts before it end (the first where the file starts), and
// lasts its member's picture.
void expectSoundPartsInStep(const QString &joined, const std::vector<JoinMember> &members);

} // namespace testsupport
