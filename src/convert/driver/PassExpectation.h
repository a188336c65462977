#pragma once

#include "convert/driver/PassOutput.h"
#include "convert/driver/PassSource.h"

#include <QString>

#include <memory>

class DNFileGroupNode;
class DNProfile;
class NXBasicMediaNode;

// What a pass of an item must write, read from the item itself. Every kind of item the driver
// converts is named here once: a DVD title (node and index), a DVD group title, a file item or
// a file group.

// The item's output profile (a DVD node's or group's, a file item's); null for other items.
std::shared_ptr<DNProfile> profileOfItem(NXBasicMediaNode *node);

// The output path the builder chose and stored on the item (the title's, for a DVD node).
QString passOutputName(NXBasicMediaNode *node, int titleIndex);
void setPassOutputName(NXBasicMediaNode *node, int titleIndex, const QString &path);

// The seconds the item's output lasts: its trimmed part or its whole length (a group: the sum of
// its members'); 0 when unknown.
double expectedOutputSeconds(const NXBasicMediaNode *node, int titleIndex);

// Whether the parts of a file group's join carry sound: its profile writes sound (beside a
// picture or alone), and a member has sound chosen. Each part's sound then spans its picture,
// silence where its member has none, and the joined file has sound from its start to its end.
bool fileJoinPartsCarrySound(const DNFileGroupNode &group);

// Whether profile writes sound and no picture (the audio-only profiles).
bool profileWritesSoundAlone(const DNProfile &profile);
// Whether the item has sound chosen to convert: a file's selected audio track, a DVD title's (of
// a DVD node, titleIndex) or a DVD group title's every title's. An item without it gives such a
// profile nothing to write: the driver refuses it before any engine runs.
bool itemHasChosenSound(const NXBasicMediaNode *node, int titleIndex);

// The DVD title a pass converts and the part of it, as a reason names them to the user.
struct TitlePart
{
    int number = 0;            // the title's number on the disc; 0 where the pass converts no DVD title
    double from = 0, to = 0;   // the part, in seconds of the title (the whole title: 0 to its length)
    // The title's chosen sound is silent on the disc throughout the part, as its copy found it
    // (read): the disc holds nothing of that sound there.
    bool withoutSound = false;
};
TitlePart titlePartOf(const NXBasicMediaNode *node, int titleIndex, const TitleRead &read);

// How the output of a pass of the item on engineKind is found whole. titleRead is what the DVD
// title's data holds when the pass runs (checkPassSource): its length, when above 0, and where its
// sound starts and ends (a group's join: where its last title's ends).
PassCheck passCheckFor(NXBasicMediaNode *node, int titleIndex, int engineKind, const TitleRead &titleRead = {});
