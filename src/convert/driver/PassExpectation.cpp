#include "convert/driver/PassExpectation.h"

#include "builders/mencoder/steps/DVDTitleSteps.h"
#include "convert/driver/ConvertState.h"
#include "convert/driver/PassSource.h"
#include "core/model/DNTrimSeconds.h"
#include "dvd/DNDVDGroupTitle.h"
#include "dvd/file/DNFileGroupNode.h"
#include "profiles/DNProfile.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace {

double trimmedSeconds(double length, const DNBaseEditSetting *setting)
{
    if (!setting || !setting->trimEnable() || length <= 0)
        return length;
    return DNTrimmedSpan(length, setting).seconds();
}

bool titleTrimmed(const DNDVDTitle &title)
{
    const DNBaseEditSetting *setting = title.setting().get();
    return setting && setting->trimEnable() && title.length() > 0;
}

// A trimmed part lasts what the builders asked the engine for; a whole title lasts wholeSeconds
// when that is known, else its length as loaded.
double titleSeconds(const DNDVDTitlePtr &title, double wholeSeconds = 0)
{
    if (!title)
        return 0;
    if (titleTrimmed(*title))
        return trimmedSeconds(title->length(), title->setting().get());
    return wholeSeconds > 0 ? wholeSeconds : loadedTitleSeconds(*title);
}

// The title's chosen sound stream's id; -1 when none is chosen.
int chosenSoundId(const DNDVDTitle &title)
{
    const auto &setting = title.setting();
    const int index = setting ? setting->audioIndex() : -1;
    return index >= 0 && index < title.audioTracks().size() ? title.audioTracks().at(index)->audioID() : -1;
}

// Where the title's chosen sound ends before the part converted does, from the part's start: the
// output's sound can be no longer (0: the part holds none of it). -1 when it lasts the whole part,
// or where it ends is not known.
double titleSoundSeconds(const DNDVDTitle &title, const TitleRead &read)
{
    const auto &setting = title.setting();
    const int id = chosenSoundId(title);
    if (id < 0)
        return -1;
    const auto endsBefore = read.soundEndsBefore.constFind(id);
    if (endsBefore == read.soundEndsBefore.constEnd())
        return -1;
    const double whole = read.seconds > 0 ? read.seconds : loadedTitleSeconds(title);
    const double soundEnd = whole - *endsBefore;
    double start = 0, end = whole;
    if (titleTrimmed(title)) {
        const DNTrimSpan span = DNTrimmedSpan(title.length(), setting.get());
        start = span.start;
        end = std::min(whole, double(span.end));
    }
    return soundEnd < end ? std::max(0.0, soundEnd - start) : -1;
}

// Where the title's chosen sound starts in the part converted, from the part's start: the output's
// sound need start no earlier (0: with the part's first picture). -1 when it is not known.
double titleSoundStart(const DNDVDTitle &title, const TitleRead &read)
{
    const auto startsAfter = read.soundStartsAfter.constFind(chosenSoundId(title));
    if (startsAfter == read.soundStartsAfter.constEnd())
        return -1;
    const double start = titleTrimmed(title) ? DNTrimmedSpan(title.length(), title.setting().get()).start : 0;
    return std::max(0.0, *startsAfter - start);
}

// How long the title's chosen sound is silent on the disc within the part converted, between its
// start and its end (a cell authored without sound): an output whose sound keeps the disc's times
// has as long a gap there. 0 where the disc's sound goes on, or where it is not known.
double titleSoundSilentSeconds(const DNDVDTitle &title, const TitleRead &read)
{
    const auto silences = read.soundSilences.constFind(chosenSoundId(title));
    if (silences == read.soundSilences.constEnd())
        return 0;
    double start = 0, end = std::numeric_limits<double>::infinity();
    if (titleTrimmed(title)) {
        const DNTrimSpan span = DNTrimmedSpan(title.length(), title.setting().get());
        start = span.start;
        end = span.end;
    }
    double silent = 0;
    for (const DVDSilentStretch &stretch : *silences)
        silent += std::max(0.0, std::min(end, stretch.to) - std::max(start, stretch.from));
    return silent;
}

// The title's part: its trimmed span, else the whole title (wholeSeconds, when known).
std::pair<double, double> titleSpan(const DNDVDTitle &title, double wholeSeconds)
{
    if (titleTrimmed(title)) {
        const DNTrimSpan span = DNTrimmedSpan(title.length(), title.setting().get());
        return {span.start, span.end};
    }
    return {0, wholeSeconds > 0 ? wholeSeconds : loadedTitleSeconds(title)};
}

// Where a group's joined sound ends before its picture does: where its last title's sound ends
// (lastRead: what that title's data held), the parts before it whole. Sound that ends early in an
// earlier part is followed by that part's silence. -1 when it lasts to the end.
double groupSoundSeconds(const DNDVDGroupTitle &group, const TitleRead &lastRead)
{
    const QList<DNDVDTitlePtr> titles = group.titles();
    if (titles.isEmpty())
        return -1;
    const double lastSound = titleSoundSeconds(*titles.last(), lastRead);
    if (lastSound < 0)
        return -1;
    double before = 0;
    for (qsizetype i = 0; i + 1 < titles.size(); ++i)
        before += titleSeconds(titles.at(i));
    return before + lastSound;
}

bool titleHasAudio(const DNDVDTitlePtr &title)
{
    if (!title || !title->setting())
        return false;
    const int index = title->setting()->audioIndex();
    return index >= 0 && index < title->audioTracks().size();
}

// The file's length as the builders take it for a trim: the selected video track's own, not
// rounded to whole seconds.
double fileSeconds(const DNFileNode &file)
{
    const DNTVideoPtr video = file.selectedVideoTrack();
    return video ? double(video->duration) : 0;
}

// Where the file's audio ends before the part converted does: its output's audio can be no
// longer. The probe gives the audio's length in whole seconds, cut down, so it may run up to a
// second past them. -1 when the audio lasts the whole part, or its length is not known.
double fileAudioSeconds(const DNFileNode &file, double expected)
{
    const DNTAudioPtr audio = file.selectedAudioTrack();
    if (!audio || audio->duration <= 0 || expected <= 0)
        return -1;
    const DNBaseEditSetting *setting = file.setting().get();
    const double start = DNTrimmedSpan(fileSeconds(file), setting).start;
    const double audioLeft = double(audio->duration) + 1.0 - start;
    return audioLeft < expected ? std::max(audioLeft, 0.0) : -1;
}

template <typename Test>
bool anyMember(const DNFileGroupNode &group, Test test)
{
    for (const NXMediaNodePtr &child : group.children()) {
        const auto *member = dynamic_cast<const DNFileNode *>(child.get());
        if (member && test(*member))
            return true;
    }
    return false;
}

bool anyMemberHasSound(const DNFileGroupNode &group)
{
    return anyMember(group, [](const DNFileNode &member) { return bool(member.selectedAudioTrack()); });
}

} // namespace

bool fileJoinPartsCarrySound(const DNFileGroupNode &group)
{
    const std::shared_ptr<DNProfile> &profile = group.profile();
    return profile && profile->audioCodec() && anyMemberHasSound(group);
}

bool profileWritesSoundAlone(const DNProfile &profile)
{
    return profile.audioCodec() && !profile.videoCodec();
}

bool itemHasChosenSound(const NXBasicMediaNode *node, int titleIndex)
{
    if (const auto *group = dynamic_cast<const DNDVDGroupTitle *>(node)) {
        const QList<DNDVDTitlePtr> titles = group->titles();
        return !titles.isEmpty() && std::all_of(titles.begin(), titles.end(), titleHasAudio);
    }
    if (const auto *dvd = dynamic_cast<const DNDVDNode *>(node))
        return titleHasAudio(dvd->titleAt(titleIndex));
    if (const auto *file = dynamic_cast<const DNFileNode *>(node))
        return bool(file->selectedAudioTrack());
    return false;
}

std::shared_ptr<DNProfile> profileOfItem(NXBasicMediaNode *node)
{
    if (auto *dvd = dynamic_cast<DNDVDNode *>(node))
        return dvd->profile();
    if (auto *file = dynamic_cast<DNFileNode *>(node))
        return file->profile();
    return nullptr;
}

QString passOutputName(NXBasicMediaNode *node, int titleIndex)
{
    if (auto *group = dynamic_cast<DNDVDGroupTitle *>(node))
        return group->outputName();
    if (auto *dvd = dynamic_cast<DNDVDNode *>(node)) {
        const DNDVDTitlePtr title = dvd->titleAt(titleIndex);
        return title ? title->outputName() : QString();
    }
    if (auto *file = dynamic_cast<DNFileNode *>(node))
        return file->outputName();
    return {};
}

void setPassOutputName(NXBasicMediaNode *node, int titleIndex, const QString &path)
{
    if (auto *group = dynamic_cast<DNDVDGroupTitle *>(node))
        group->setOutputName(path);
    else if (auto *dvd = dynamic_cast<DNDVDNode *>(node)) {
        if (const DNDVDTitlePtr title = dvd->titleAt(titleIndex))
            title->setOutputName(path);
    } else if (auto *file = dynamic_cast<DNFileNode *>(node))
        file->setOutputName(path);
}

double expectedOutputSeconds(const NXBasicMediaNode *node, int titleIndex)
{
    if (const auto *group = dynamic_cast<const DNDVDGroupTitle *>(node)) {
        double total = 0;
        for (const DNDVDTitlePtr &title : group->titles())
            total += titleSeconds(title);
        return total;
    }
    if (const auto *dvd = dynamic_cast<const DNDVDNode *>(node))
        return titleSeconds(dvd->titleAt(titleIndex));
    if (const auto *group = dynamic_cast<const DNFileGroupNode *>(node)) {
        // Each member's part lasts what its own conversion would (its trim, when it has one); one
        // of unknown length leaves the total unknown.
        double total = 0;
        for (const NXMediaNodePtr &child : group->children()) {
            const auto *member = dynamic_cast<const DNFileNode *>(child.get());
            const double seconds = member ? trimmedSeconds(fileSeconds(*member), member->setting().get()) : 0;
            if (seconds <= 0)
                return 0;
            total += seconds;
        }
        return total;
    }
    if (const auto *file = dynamic_cast<const DNFileNode *>(node))
        return trimmedSeconds(fileSeconds(*file), file->setting().get());
    return 0;
}

PassCheck passCheckFor(NXBasicMediaNode *node, int titleIndex, int engineKind, const TitleRead &titleRead)
{
    PassCheck check;
    if (engineKind == ConvertEngineISOBackup) {
        check.discImage = true;
        if (const auto *dvd = dynamic_cast<const DNDVDNode *>(node))
            check.discTitles = dvd->titleCount();
        return check;
    }
    const auto *group = dynamic_cast<DNDVDGroupTitle *>(node);
    auto *dvd = dynamic_cast<DNDVDNode *>(node);
    check.media.seconds = dvd && !group ? titleSeconds(dvd->titleAt(titleIndex), titleRead.seconds)
                                        : expectedOutputSeconds(node, titleIndex);
    // The pass of one title reads the disc, whose damage can lead the engine anywhere; a group's
    // joining pass reads the parts already checked.
    check.media.bounded = dvd && !group;
    const std::shared_ptr<DNProfile> profile = profileOfItem(node);
    const bool videoProfile = profile && profile->videoCodec();
    const bool audioProfile = profile && profile->audioCodec();
    if (dvd) {
        const DNDVDTitlePtr title = group ? (group->titles().isEmpty() ? nullptr : group->titles().first())
                                          : dvd->titleAt(titleIndex);
        check.media.video = videoProfile && title;
        check.media.audio = audioProfile && titleHasAudio(title);
        // A title's sound may end before its picture does: the output's, as the disc's. A part that
        // holds none of it need have no sound.
        if (!group && title && check.media.audio) {
            check.media.audioSeconds = titleSoundSeconds(*title, titleRead);
            check.media.audio = check.media.audioSeconds != 0;
        }
        if (group && check.media.audio)
            check.media.audioSeconds = groupSoundSeconds(*group, titleRead);
        // It may start after the picture does, too. (A join gives each part's sound silence before
        // it from the part's picture on: its sound starts with its picture.)
        if (!group && title && check.media.audio) {
            check.media.audioStart = titleSoundStart(*title, titleRead);
            check.media.audioSilentSeconds = titleSoundSilentSeconds(*title, titleRead);
        }
        // The player dumps a whole title's cells as the disc holds them, all of them: their records
        // may understate them.
        if (!group && title && engineKind == ConvertEngineMPlayerDump && !titleTrimmed(*title))
            check.titleBytes = title->discBytes();
    } else if (const auto *group = dynamic_cast<const DNFileGroupNode *>(node)) {
        // What the members hold: a picture, and sound from start to end when any member has sound
        // (the parts without it carry silence).
        check.media.video =
            videoProfile && anyMember(*group, [](const DNFileNode &member) { return bool(member.selectedVideoTrack()); });
        check.media.audio = audioProfile && anyMemberHasSound(*group);
    } else if (auto *file = dynamic_cast<DNFileNode *>(node)) {
        check.media.video = videoProfile && file->selectedVideoTrack();
        check.media.audio = audioProfile && file->selectedAudioTrack();
        check.media.audioSeconds = fileAudioSeconds(*file, check.media.seconds);
    }
    return check;
}

TitlePart titlePartOf(const NXBasicMediaNode *node, int titleIndex, const TitleRead &read)
{
    const auto *dvd = dynamic_cast<const DNDVDNode *>(node);
    const DNDVDTitlePtr title = dvd && typeid(*node) == typeid(DNDVDNode) ? dvd->titleAt(titleIndex) : nullptr;
    if (!title)
        return {};
    TitlePart part;
    part.number = title->titleNumber();
    std::tie(part.from, part.to) = titleSpan(*title, read.seconds);
    // Within a hundredth of a second: the copy finds a silence to the sound frame.
    constexpr double kWithin = 0.01;
    part.withoutSound = part.to > part.from && titleSoundSilentSeconds(*title, read) >= part.to - part.from - kWithin;
    return part;
}
