#pragma once

#include <memory>

class DNProfile;

// What a DVD profile asks of the driver: which engine converts its titles and how many passes
// each title takes.

// The backup profiles (major class 1) copy streams: a second pass would only repeat the copy,
// so they run once whatever the two-pass switch says.
bool isDVDBackupProfile(const DNProfile &profile);

// ConvertEngineMPlayerDump for the title-stream dump (1000003), ConvertEngineISOBackup for the
// ISO backup (1000002), ConvertEngineMKV for the Matroska backup (1000005), else
// ConvertEngineMEncoder.
int engineKindForDVDProfile(const DNProfile &profile);

// 2 when the user asked for two passes and the profile encodes, else 1.
int passesForDVDProfile(const DNProfile &profile);

// The image backup copies the whole disc, menus and every title: one pass per disc, whatever
// titles are selected or joined.
bool copiesWholeDisc(const DNProfile &profile);

// The audio-only files (major class 13: MP3, AAC, AC-3).
bool isDVDAudioOnlyProfile(const DNProfile &profile);

// Why a profile writes each title of a merged row to its own file, if it does: the title
// backups that run outside MEncoder (the stream dump, the Matroska backup) copy each title on its
// own, and the audio-only builders join no titles. A merge under them is refused before anything
// is written, and the row's Merge switch is off and says why.
enum class TitleJoinRefusal
{
    None,
    AudioOnly,
    TitleStreamBackup,
    MatroskaBackup,
};
TitleJoinRefusal titleJoinRefusal(const DNProfile &profile);

// The profile refuses a merge (titleJoinRefusal says why).
bool cannotJoinTitles(const DNProfile &profile);
