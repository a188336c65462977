#include "convert/driver/DVDEngineChoice.h"

#include "convert/driver/ConvertState.h"
#include "profiles/DNProfile.h"

#include <QStringList>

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

bool hasNoWholeJoinedForm(const DNProfile &profile)
{
    static const QStringList unjoinable = {QStringLiteral("avi"), QStringLiteral("mpg"), QStringLiteral("mpeg"),
                                           QStringLiteral("vob"), QStringLiteral("ts"), QStringLiteral("mts"),
                                           QStringLiteral("m2ts")};
    return unjoinable.contains(profile.fileNameSuffix().toLower());
}

bool cannotJoinTitles(const DNProfile &profile)
{
    const int engine = engineKindForDVDProfile(profile);
    return engine == ConvertEngineMPlayerDump || engine == ConvertEngineMKV || isDVDAudioOnlyProfile(profile)
        || (engine == ConvertEngineMEncoder && hasNoWholeJoinedForm(profile));
}
