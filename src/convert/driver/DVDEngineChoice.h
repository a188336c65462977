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

// The containers whose parts the joining pass cannot make one whole file of: parts copied into
// an AVI lose their pictures' times (the join drops pictures, or its sound drifts from its
// picture by what each part's sound runs on); a transport stream carries its sound ahead of its
// picture, so a part cut at its last picture loses pictures; an MPEG program stream of copied
// MPEG-2 drops the pictures about each join that lean on the part before, and the main title
// backup's parts already hold damaged sound.
bool hasNoWholeJoinedForm(const DNProfile &profile);

// The title backups that run outside MEncoder (the stream dump, the Matroska backup) write each
// title on its own, the audio-only builders join no titles, and the containers above have no
// whole joined form: a merge under them is refused before anything is written, and the row's
// Merge switch is off.
bool cannotJoinTitles(const DNProfile &profile);
