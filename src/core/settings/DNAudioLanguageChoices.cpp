/*
 * Translates the preferred audio language between the three spellings held in one table. Both name
 * lists follow the table's row order, so a row picked among the shown names finds its stored name
 * at the same index. The stored name is turned into the tracks' name only when the preference is
 * read.
 */
#include "DNAudioLanguageChoices.h"

#include "DNSetting.h"

namespace {

struct AudioLanguageChoice
{
    const char *shown;
    const char *stored;
    const char *trackLanguage;
};

const AudioLanguageChoice kChoices[] = {
    {"中文", "Chinese", "Chinese"},
    {"Deutsch", "Deutsch", "German"},
    {"English", "English", "English"},
    {"Espanol", "Espanol", "Spanish"},
    {"française", "Francais", "French"},
    {"italiana", "Italiano", "Italian"},
    {"한국어", "Korean", "Korean"},
    {"Latin", "Latin", "Latin"},
    {"Português", "Portugues", "Portuguese"},
    {"Русский", "Russian", "Russian"},
    {"ภาษาไทย", "Thai", "Thai"},
    {"日本語", "Japanese", "Japanese"},
};

} // namespace

QStringList DNAudioLanguageShownNames()
{
    QStringList names;
    // The shown names hold non-Latin characters and need fromUtf8; the other two columns are plain
    // ASCII.
    for (const AudioLanguageChoice &choice : kChoices)
        names << QString::fromUtf8(choice.shown);
    return names;
}

const QStringList &DNAudioLanguageStoredNames()
{
    // Built once, at the first call, so the returned reference stays valid.
    static const QStringList names = [] {
        QStringList stored;
        for (const AudioLanguageChoice &choice : kChoices)
            stored << QString::fromLatin1(choice.stored);
        return stored;
    }();
    return names;
}

QString DNTrackLanguageOfStoredAudioLanguage(const QString &stored)
{
    for (const AudioLanguageChoice &choice : kChoices) {
        // For example, "francais" matches the stored "Francais" and gives "French".
        if (stored.compare(QLatin1String(choice.stored), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(choice.trackLanguage);
    }
    return stored;
}

QString DNPreferredAudioTrackLanguage()
{
    const auto app = DNSetting::shareSetting().appSetting();
    return app ? DNTrackLanguageOfStoredAudioLanguage(app->audioLanguage()) : QString();
}
