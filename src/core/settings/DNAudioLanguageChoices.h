#pragma once

#include <QString>
#include <QStringList>

// The default audio languages the Preferences offer, row by row in one table: the name shown (in
// the language's own words), the name the settings store, and the name a track of that language
// carries (the English name LanguageNameForCode gives a disc's track and MediaInfo a file's).
// Five stored names ("Deutsch", "Espanol", "Francais", "Italiano", "Portugues") are not their
// tracks' names; they stay as stored so that settings written before keep their meaning.

// The shown names, a new list at each call.
QStringList DNAudioLanguageShownNames();
// The stored names, in the same rows.
const QStringList &DNAudioLanguageStoredNames();
// The language name the tracks of a stored name carry, whatever its case; any other name as it is,
// and a null name stays null.
QString DNTrackLanguageOfStoredAudioLanguage(const QString &stored);
// The preferred audio language of the settings, as tracks name it; null without a settings record.
QString DNPreferredAudioTrackLanguage();
