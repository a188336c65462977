/*
 * Loads, copies and archives one output profile. Files and archives meet in
 * loadValueFromDictionary(), which clears the object, reads the keys, repairs the result and
 * refreshes the copy flags; archive2Dictionary() writes a dictionary that the same reader accepts.
 * profilePath_ survives the clearing, because resetValue() and archives of another version load
 * from it again. The fields sit behind shared pointers, so copyFrom() and the setters clone them,
 * while the getters hand out the stored object itself: changing that changes the profile. After a
 * codec change updateFlag() has to run before the copy flags are read.
 */
#include "profiles/NXProfileParser.h"

#include "core/platform/DNBundle.h"
#include "core/plist/DNPropertyList.h"
#include "core/util/DNFormat.h"
#include "core/util/DNSystemInfo.h"
#include "profiles/DNProfileKeepOrigin.h"
#include "profiles/NXProfileValue.h"
#include "profiles/NXProfileValueCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace {

// Passes null through, so a field the source lacks is also missing in the copy.
template <class T>
std::shared_ptr<T> copied(const std::shared_ptr<T> &field)
{
    return field ? field->copy() : nullptr;
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// The lookup takes a run-time pointer, so callers mark their literals with QT_TRANSLATE_NOOP in
// the same "DNProfile" context; otherwise lupdate would not collect them.
QString localized(const char *text)
{
    return QCoreApplication::translate("DNProfile", text);
}

// A field value shown in the summary: "keep origin" has a translation, codec names and sizes
// stay as they are.
QString localizedValue(const QString &value)
{
    // The value reaches translate() at run time, where lupdate cannot see its text, so this marker
    // puts it in the translation files. Nothing reads the variable, hence maybe_unused.
    [[maybe_unused]] static const char *const translatedValue = QT_TRANSLATE_NOOP("DNProfile", "keep origin");
    return value.isNull() ? value : QCoreApplication::translate("DNProfile", value.toUtf8().constData());
}

// A field's values as the summary lists them: each shown as the user reads it, joined by "/".
QString localizedValues(const QStringList &values)
{
    QStringList shown;
    for (const QString &value : values)
        shown.append(localizedValue(value));
    return shown.join(QLatin1Char('/'));
}

// A null field leaves its key out, and readField() turns a missing key back into null, so absence
// survives a round trip.
template <class T>
void insertField(QVariantMap &dictionary, const std::shared_ptr<T> &field)
{
    if (field)
        dictionary.insert(QString::fromLatin1(T::kProfileKey), field->valuesIntoDictionary());
}

template <class T>
std::shared_ptr<T> readField(const QVariantMap &dictionary)
{
    return NXProfileInfoBase::objectWithDictonary<T>(dictionary.value(QString::fromLatin1(T::kProfileKey)));
}

} // namespace

// The result of the load is not reported. After a failure the object holds the path and the
// members' initial values: default subtitle options and both copy flags true.
NXProfileParser::NXProfileParser(const QString &path)
{
    profilePath_ = path;
    loadValueFromFile(path);
}

NXProfileParser::NXProfileParser(const NXProfileParser &other)
{
    copyFrom(other);
}

NXProfileParser &NXProfileParser::operator=(const NXProfileParser &other)
{
    // copyFrom() resets videoQuality_ before it reads the other object's, so without this check a
    // self-assignment would lose the bitrate field.
    if (this != &other)
        copyFrom(other);
    return *this;
}

// The members are copied by hand, so a new one must be added here as well. clearValues() also
// works through this method: a member left out would keep its old value when another dictionary is
// loaded.
void NXProfileParser::copyFrom(const NXProfileParser &other)
{
    profilePath_ = other.profilePath_;
    id_ = other.id_;
    titles_ = other.titles_;
    descriptions_ = other.descriptions_;
    iconID_ = other.iconID_;
    customFormat_ = other.customFormat_;
    toiTunes_ = other.toiTunes_;
    keepChapters_ = other.keepChapters_;
    recommend_ = other.recommend_;
    twoPassEncode_ = other.twoPassEncode_;
    useVBR_ = other.useVBR_;
    fileFormat_ = other.fileFormat_;
    fileNameSuffix_ = other.fileNameSuffix_;
    argvAssembler_ = other.argvAssembler_;
    version_ = other.version_;
    // The phase is copied before the bitrate field, so it does not touch the copied bitrate.
    videoQuality_.reset();
    setQualityPhase(other.qualityPhase_);
    videoQuality_ = copied(other.videoQuality_);
    videoFrameRate_ = copied(other.videoFrameRate_);
    videoCodec_ = copied(other.videoCodec_);
    videoResolution_ = copied(other.videoResolution_);
    videoAspect_ = copied(other.videoAspect_);
    audioQuality_ = copied(other.audioQuality_);
    audioSampleRate_ = copied(other.audioSampleRate_);
    audioCodec_ = copied(other.audioCodec_);
    audioChannel_ = copied(other.audioChannel_);
    // A source without subtitle options gives the default ones, so this member is not null after a
    // copy.
    subtitleOptions_ = other.subtitleOptions_ ? other.subtitleOptions_->copy()
                                              : NXSubtitleOptions::defaultOptions();
    // The flags are worked out again from the cloned codec fields instead of being copied, so they
    // match the values just stored.
    updateFlag();
}

void NXProfileParser::clearValues()
{
    // Saved first, because the assignment below replaces the path with the null one of a fresh
    // object.
    const QString path = profilePath_;
    *this = NXProfileParser();
    profilePath_ = path;
}

bool NXProfileParser::loadValueFromFile(const QString &path)
{
    // The path is taken over before the read, so it stays changed even when the file cannot be
    // read, while the other values remain as they were.
    profilePath_ = path;
    return loadValueFromDictionary(readPropertyList(path));
}

bool NXProfileParser::loadValueFromDictionary(const QVariant &value)
{
    // This check has to come before clearValues(), or a failed load would wipe the present values.
    if (value.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap dictionary = value.toMap();
    clearValues();

    id_ = NXIntValue(dictionary.value(QStringLiteral("ID")));
    // The plural key wins when both are there. archive2Dictionary() writes the singular one, so
    // both spellings must stay readable; the same holds for the description.
    titles_ = dictionary.contains(QStringLiteral("Titles")) ? dictionary.value(QStringLiteral("Titles"))
                                                            : dictionary.value(QStringLiteral("Title"));
    descriptions_ = dictionary.contains(QStringLiteral("Descriptions"))
        ? dictionary.value(QStringLiteral("Descriptions"))
        : dictionary.value(QStringLiteral("Description"));
    iconID_ = NXStringValue(dictionary.value(QStringLiteral("IconID")));
    customFormat_ = NXBoolValue(dictionary.value(QStringLiteral("CustomFormat")));
    toiTunes_ = NXBoolValue(dictionary.value(QStringLiteral("ToiTunes")));
    keepChapters_ = NXBoolValue(dictionary.value(QStringLiteral("KeepChapters")));
    recommend_ = NXBoolValue(dictionary.value(QStringLiteral("Recommend")));
    twoPassEncode_ = NXBoolValue(dictionary.value(QStringLiteral("TwoPassEncode")));
    useVBR_ = NXBoolValue(dictionary.value(QStringLiteral("UseVBR")));
    fileFormat_ = NXStringValue(dictionary.value(QStringLiteral("FileFormat")));
    fileNameSuffix_ = NXStringValue(dictionary.value(QStringLiteral("FileNameSuffix")));
    argvAssembler_ = NXStringValue(dictionary.value(QStringLiteral("ArgvAssembler")));
    version_ = NXStringValue(dictionary.value(QStringLiteral("Version")));
    // Stored without applying the phase list, so the bitrate read from "DefaultValue" stands. With
    // phases 1000, 2000 and 4000, phase 1 and a default value of 2500, the bitrate stays 2500, and
    // a bitrate the user typed survives archiving.
    qualityPhase_ = NXIntValue(dictionary.value(QStringLiteral("QualityPhase")));

    // NXVideoQuality has no kProfileKey, so its key is spelled out here and in
    // archive2Dictionary(), and the two must match.
    videoQuality_ = NXProfileInfoBase::objectWithDictonary<NXVideoQuality>(
        dictionary.value(QStringLiteral("VideoQuality")));
    videoFrameRate_ = readField<NXVideoFrameRate>(dictionary);
    videoCodec_ = readField<NXVideoCodec>(dictionary);
    videoResolution_ = readField<NXVideoResolution>(dictionary);
    videoAspect_ = readField<NXVideoAspect>(dictionary);
    audioQuality_ = readField<NXAudioQuality>(dictionary);
    audioSampleRate_ = readField<NXAudioSampleRate>(dictionary);
    audioCodec_ = readField<NXAudioCodec>(dictionary);
    audioChannel_ = readField<NXAudioChannel>(dictionary);
    subtitleOptions_ = readField<NXSubtitleOptions>(dictionary);
    if (!subtitleOptions_)
        subtitleOptions_ = NXSubtitleOptions::defaultOptions();
    // What no engine could take is repaired or left for the conversion to refuse, never passed on.
    repairProfileValues(*this);
    // Runs after the repair, so the flags follow the codec values that the repair leaves behind.
    updateFlag();
    return true;
}

// Builds the form that loadValueFromDictionary() reads: the ID and the flags as text, null texts
// and missing fields left out. A key added here needs its counterpart there, or the value is lost
// on restoring.
QVariantMap NXProfileParser::archive2Dictionary() const
{
    QVariantMap dictionary;
    if (!profilePath_.isNull()) {
        // Stored relative to the program's prefix, so a moved installation still finds the file;
        // a profile outside the prefix keeps its whole path.
        const QString prefix = DNBundle::prefixPath();
        // The added slash keeps a sibling directory out: with the prefix "/opt/app",
        // "/opt/app/share/a.plist" is inside and is stored as "/share/a.plist", while
        // "/opt/application/a.plist" is stored whole.
        const bool inside = !prefix.isEmpty() && profilePath_.startsWith(prefix + QLatin1Char('/'));
        dictionary.insert(QStringLiteral("Profile_Related_Path"),
                          inside ? profilePath_.mid(prefix.size()) : profilePath_);
    }
    // The value 1 makes initWithCoder() take the values from this dictionary, the user's changes
    // included, instead of reloading the profile file.
    dictionary.insert(archiveVersionKey(), 1);
    dictionary.insert(QStringLiteral("ID"), QString::number(id_));
    if (titles_.isValid())
        dictionary.insert(QStringLiteral("Title"), titles_);
    if (descriptions_.isValid())
        dictionary.insert(QStringLiteral("Description"), descriptions_);
    if (!iconID_.isNull())
        dictionary.insert(QStringLiteral("IconID"), iconID_);
    dictionary.insert(QStringLiteral("CustomFormat"), flagText(customFormat_));
    dictionary.insert(QStringLiteral("ToiTunes"), flagText(toiTunes_));
    dictionary.insert(QStringLiteral("Recommend"), flagText(recommend_));
    dictionary.insert(QStringLiteral("KeepChapters"), flagText(keepChapters_));
    dictionary.insert(QStringLiteral("TwoPassEncode"), flagText(twoPassEncode_));
    dictionary.insert(QStringLiteral("UseVBR"), flagText(useVBR_));
    if (!fileFormat_.isNull())
        dictionary.insert(QStringLiteral("FileFormat"), fileFormat_);
    if (!fileNameSuffix_.isNull())
        dictionary.insert(QStringLiteral("FileNameSuffix"), fileNameSuffix_);
    if (!argvAssembler_.isNull())
        dictionary.insert(QStringLiteral("ArgvAssembler"), argvAssembler_);
    if (!version_.isNull())
        dictionary.insert(QStringLiteral("Version"), version_);
    dictionary.insert(QStringLiteral("QualityPhase"), qualityPhase_);
    if (videoQuality_)
        dictionary.insert(QStringLiteral("VideoQuality"), videoQuality_->valuesIntoDictionary());
    insertField(dictionary, videoFrameRate_);
    insertField(dictionary, videoCodec_);
    insertField(dictionary, videoResolution_);
    insertField(dictionary, videoAspect_);
    insertField(dictionary, audioQuality_);
    insertField(dictionary, audioSampleRate_);
    insertField(dictionary, audioCodec_);
    insertField(dictionary, audioChannel_);
    insertField(dictionary, subtitleOptions_);
    return dictionary;
}

// The archive dictionary itself is written, so loadValueFromFile() can read the saved profile like
// any other. The entries for the related path and the archive version go into the file too, but
// that reader does not look at them.
bool NXProfileParser::saveCustomProfileToContentOfPath(const QString &path) const
{
    return writePropertyList(archive2Dictionary(), path, DNPropertyListFormat::XML);
}

// Returns false when the file no longer reads as a dictionary, and the edited values then stay.
bool NXProfileParser::resetValue()
{
    return loadValueFromFile(profilePath_);
}

QVariantMap NXProfileParser::encodeWithCoder() const
{
    return {{archiveKey(), archive2Dictionary()}};
}

// The path has to be set before either load: one branch reads that file, and the other keeps the
// path but does not take it from the dictionary. Without an archived dictionary nothing changes.
bool NXProfileParser::initWithCoder(const QVariantMap &coded)
{
    const QVariant archived = coded.value(archiveKey());
    if (archived.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap dictionary = archived.toMap();
    const QString related = NXStringValue(dictionary.value(QStringLiteral("Profile_Related_Path")));
    if (!related.isNull()) {
        // With the prefix "/opt/app", a stored "/share/a.plist" becomes "/opt/app/share/a.plist".
        // This place is tried first, because a shortened path also begins with a slash and can
        // pass for an absolute one. The stored text is used as it stands only if it names an
        // existing file and the joined path does not; when neither exists, the joined path is
        // kept.
        const QString underPrefix = DNBundle::prefixPath() + related;
        profilePath_ = (!QFileInfo::exists(underPrefix) && QFileInfo(related).isAbsolute()
                        && QFileInfo::exists(related))
            ? related
            : underPrefix;
    }
    // Of an archive with another version only the path is used, so the result then depends on the
    // profile file being readable.
    if (NXIntValue(dictionary.value(archiveVersionKey())) == 1)
        return loadValueFromDictionary(dictionary);
    return loadValueFromFile(profilePath_);
}

QString NXProfileParser::description() const
{
    // The title and the description go in with one arg() call, so a place marker inside the title
    // is not filled with the description. The last number is how many sample rates the field
    // lists, 0 without the field.
    return QStringLiteral("<%1>id:%2,title:%3,desc:%4\naudio samply rate:%5")
        .arg(QStringLiteral("DNProfile"))
        .arg(id_)
        .arg(title(), deviceDescription())
        .arg(audioSampleRate_ ? audioSampleRate_->values().size() : 0);
}

// With the phases "1000", "2000" and "4000", phase 2 makes "4000" the current bitrate. Phase 3 is
// recorded in qualityPhase_ as well, but the bitrate stays as it was.
void NXProfileParser::setQualityPhase(int phase)
{
    qualityPhase_ = phase;
    // A phase outside the list keeps the current bitrate rather than failing: the list is
    // meant to cover every phase, and a hand-edited profile must not bring the program down.
    if (videoQuality_ && videoQuality_->hasVideoBitratePhases() && phase >= 0
        && phase < videoQuality_->videoBitratePhases().size())
        videoQuality_->setCurrentValue(videoQuality_->videoBitratePhases().at(phase));
}

QString NXProfileParser::title() const
{
    return NXLocalizedText(titles_, DNPreferredLanguageCode());
}

QString NXProfileParser::deviceDescription() const
{
    return NXLocalizedText(descriptions_, DNPreferredLanguageCode());
}

// The generated setters only store the clone. They do not call updateFlag(), and setVideoQuality()
// does not apply the recorded phase, so the bitrate of the given field stands.
#define NX_FIELD_SETTER(Setter, Type, member)                                                 \
    void NXProfileParser::Setter(const std::shared_ptr<Type> &field) { member = copied(field); }

NX_FIELD_SETTER(setVideoQuality, NXVideoQuality, videoQuality_)
NX_FIELD_SETTER(setVideoFrameRate, NXVideoFrameRate, videoFrameRate_)
NX_FIELD_SETTER(setVideoCodec, NXVideoCodec, videoCodec_)
NX_FIELD_SETTER(setVideoResolution, NXVideoResolution, videoResolution_)
NX_FIELD_SETTER(setVideoAspect, NXVideoAspect, videoAspect_)
NX_FIELD_SETTER(setAudioQuality, NXAudioQuality, audioQuality_)
NX_FIELD_SETTER(setAudioSampleRate, NXAudioSampleRate, audioSampleRate_)
NX_FIELD_SETTER(setAudioCodec, NXAudioCodec, audioCodec_)
NX_FIELD_SETTER(setAudioChannel, NXAudioChannel, audioChannel_)
NX_FIELD_SETTER(setSubtitleOptions, NXSubtitleOptions, subtitleOptions_)

#undef NX_FIELD_SETTER

QSizeF NXProfileParser::videoResultion() const
{
    // "1280x720" splits into two parts and gives 1280 by 720. "keep origin" contains no "x" and
    // stays one part, so it takes the fallback size, as does a missing field.
    const QString value = videoResolution_ ? videoResolution_->currentValue() : QString();
    const QStringList parts = value.split(QLatin1Char('x'));
    if (value.isNull() || parts.size() != 2)
        return QSizeF(720, 480);
    return QSizeF(NXFloatValue(parts.at(0)), NXFloatValue(parts.at(1)));
}

int NXProfileParser::videoFrameRateIntegerValue() const
{
    const QString value = videoFrameRate_ ? videoFrameRate_->currentValue() : QString();
    if (value == DNKeepOriginText())
        return 24;
    // 23.976 becomes 24 and 29.97 becomes 30, while a whole rate such as 25 stays the same.
    return int(std::ceil(NXFloatValue(value)));
}

QString NXProfileParser::profileSummary() const
{
    // The video codec field decides the form. With it the line lists the allowed codecs of both
    // streams and the chosen resolution; without it the line shows the chosen audio codec and
    // bitrate.
    if (videoCodec_) {
        const QStringList audioValues = audioCodec_ ? audioCodec_->values() : QStringList();
        QString audio = localizedValues(audioValues);
        // Only a list whose single entry is the keep-origin text is replaced; in a longer list
        // that entry is shown among the others.
        if (audioValues.size() == 1 && audioValues.first().toLower() == DNKeepOriginText())
            audio = localized(QT_TRANSLATE_NOOP("DNProfile", "original audio"));
        const QString resolution = videoResolution_ ? localizedValue(videoResolution_->currentValue()) : QString();
        return DNFormat(localized(QT_TRANSLATE_NOOP("DNProfile", "Codec: %@+%@ , Resolution: %@")), localizedValues(videoCodec_->values()),
                        audio, resolution);
    }
    if (audioCodec_) {
        const QString bitrate = audioQuality_ ? audioQuality_->currentValue() : QString();
        // A "Smart Match" value is words and not a number, so it goes without the unit, while
        // "128" is shown as 128kbps. Each form is a whole literal, so it can be translated as one
        // sentence.
        const char *format = bitrate.startsWith(QLatin1String("Smart Match"))
            ? QT_TRANSLATE_NOOP("DNProfile", "Codec: %@, Bit Rate: %@")
            : QT_TRANSLATE_NOOP("DNProfile", "Codec: %@, Bit Rate: %@kbps");
        return DNFormat(localized(format), localizedValue(audioCodec_->currentValue()), bitrate);
    }
    // Reached only when the profile has neither codec field.
    return QString(QLatin1String(""));
}

// Works out both flags from the current codec values. A field that is present but has no value
// counts as copying, like a missing one, and the letter case of the profile's text does not
// matter.
void NXProfileParser::updateFlag()
{
    const QString video = videoCodec_ ? videoCodec_->currentValue() : QString();
    const QString audio = audioCodec_ ? audioCodec_->currentValue() : QString();
    flagVideoCopy_ = video.isNull() || video.toLower() == DNKeepOriginText();
    flagAudioCopy_ = audio.isNull() || audio.toLower() == DNKeepOriginText();
}
