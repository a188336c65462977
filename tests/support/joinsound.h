#pragma once

#include "support/frames.h"

#include <QString>

#include <vector>

// The members of the joins fixture (fixtures/joins): each shows a colour of its own and sounds a
// pitch of its own, so that where each one's part begins in a joined file can be measured, by
// its picture and by its sound.
namespace testsupport {

struct JoinMember
{
    const char *file;   // below the fixtures folder
    Rgb colour;
    double pitch;       // Hz; 0 for a member without sound
    double seconds;     // its picture's length
};

// Picture and sound of one length (3 s, and 2.5 s in Matroska).
extern const JoinMember kJoinWhole600;
extern const JoinMember kJoinWhole1200;
// Sound that stops a second before the picture (3.08 s), and sound that runs a second past it (2.52 s).
extern const JoinMember kJoinShortSound;
extern const JoinMember kJoinLongSound;
// No sound at all (2.04 s).
extern const JoinMember kJoinSilent;

// Expects the file joined of members, in their order, to play each member's part in step: its
// picture lasts as long as the member's, its sound (or, for a member without sound, silence)
// starts where its picture starts, within a tenth of a second, and the sound runs from the
// picture's start to its end.
void expectPartsInStep(const QString &joined, const std::vector<JoinMember> &members);

} // namespace testsupport
