/*
 * Sorts DVD profiles by two keys: the global ID picks the engine, and the major class tells
 * backups and sound-only profiles apart. The pass count and the merge refusal are derived from
 * these answers, so a change to the table reaches them too.
 */
#include "convert/driver/DVDEngineChoice.h"

#include "convert/driver/ConvertState.h"
#include "profiles/DNProfile.h"

namespace {
struct BackupEngineRow
{
    int globalID;
    int engineKind;
};
const BackupEngineRow backupEngines[] = {
    {1000003, ConvertEngineMPlayerDump},
    {1000002, ConvertEngineISOBackup},
    {1000005, ConvertEngineMKV},
};
} // namespace

bool isDVDBackupProfile(const DNProfile &profile)
{
    return profile.majorClassID() == 1;
}

int engineKindForDVDProfile(const DNProfile &profile)
{
    // An ID without a row falls through to MEncoder, even for a profile of the backup class.
    for (const BackupEngineRow &row : backupEngines)
        if (row.globalID == profile.GlobalID())
            return row.engineKind;
    return ConvertEngineMEncoder;
}

int passesForDVDProfile(const DNProfile &profile)
{
    return profile.userEnableTwopassCode() && !isDVDBackupProfile(profile) ? 2 : 1;
}

bool copiesWholeDisc(const DNProfile &profile)
{
    return engineKindForDVDProfile(profile) == ConvertEngineISOBackup;
}

bool isDVDAudioOnlyProfile(const DNProfile &profile)
{
    return profile.majorClassID() == 13;
}

TitleJoinRefusal titleJoinRefusal(const DNProfile &profile)
{
    // Asked before the engine, because a sound-only profile without a table row maps to MEncoder
    // and would pass as joinable below.
    if (isDVDAudioOnlyProfile(profile))
        return TitleJoinRefusal::AudioOnly;
    switch (engineKindForDVDProfile(profile)) {
    case ConvertEngineMPlayerDump:
        return TitleJoinRefusal::TitleStreamBackup;
    case ConvertEngineMKV:
        return TitleJoinRefusal::MatroskaBackup;
    // The ISO backup lands here too: it copies the whole disc, so a merge changes nothing for it.
    default:
        return TitleJoinRefusal::None;
    }
}

bool cannotJoinTitles(const DNProfile &profile)
{
    return titleJoinRefusal(profile) != TitleJoinRefusal::None;
}
