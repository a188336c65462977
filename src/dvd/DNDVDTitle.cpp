/*
 * Keeps a title's edit record in step with its track lists, picks the default audio track and
 * turns the recorded frame count into seconds. The setting's indexes address the track lists, so
 * the lists have to be filled before a setting is stored or the default audio is chosen: both go
 * by the lists as they are at that moment.
 */
#include "dvd/DNDVDTitle.h"

#include "core/lang/LanguageNames.h"
#include "dvd/DVDAudioPreferences.h"

namespace {
// value + 1 as unsigned 32 bits against the count: -1 passes, 0..count-1 pass.
bool indexFits(qint32 value, qsizetype count)
{
    // Unsigned wrap lets one comparison do: with 3 tracks, -1 becomes 0 and 2 becomes 3, which
    // pass, while 3 becomes 4 and -2 becomes 4294967295, which fail.
    return quint32(value) + 1u <= quint32(count);
}
} // namespace

DNDVDTitle::DNDVDTitle()
    : setting_(std::make_shared<DNDVDTitleSetting>())
{
    setMediaType(NXMediaTypeDVDTitle);
}

void DNDVDTitle::setSetting(const DNDVDTitleSetting &setting)
{
    // Only the copy is corrected, and it replaces setting_ at the end, so a pointer taken from
    // setting() earlier still holds the former record.
    auto copy = std::static_pointer_cast<DNDVDTitleSetting>(setting.copy());
    if (!indexFits(copy->videoIndex(), videoTracks_.size()))
        copy->setVideoIndex(setting_->videoIndex());
    if (!indexFits(copy->audioIndex(), audioTracks_.size()))
        copy->setAudioIndex(setting_->audioIndex());
    if (!indexFits(copy->subtitleIndex(), subtitleTracks_.size())) {
        copy->setSubtitleIndex(setting_->subtitleIndex());
        copy->setSubtitleEnable(setting_->subtitleEnable());
    }
    setting_ = std::move(copy);
}

int DNDVDTitle::bestAudioTrackForLanguage(const QString &languageName) const
{
    int best = -1;
    int bestChannels = -1;
    const QString wanted = languageName.toUpper();
    for (int i = 0; i < audioTracks_.size(); ++i) {
        const DNDVDTAudio &track = *audioTracks_.at(i);
        // Every track the reader lists is on the disc, and MPEG audio's first stream goes by id 0
        // (as the players number it): only a track without any stream id is passed over.
        if (track.audioID() < 0 || track.audioLang().toUpper() != wanted)
            continue;
        // On equal channel counts the earlier track stays. Starting from -1 lets a track with 0
        // channels qualify.
        if (track.channel() <= bestChannels)
            continue;
        // More channels do not outweigh a lower rank: a 6-channel LPCM track (-1) leaves a
        // 2-channel AC-3 track (100) in place.
        if (best >= 0 && track.audioCodecPriority() < audioTracks_.at(best)->audioCodecPriority())
            continue;
        best = i;
        bestChannels = track.channel();
    }
    return best;
}

void DNDVDTitle::initializeTracksIndexOnDidLoadDVDTitleInfo(const QString &preferredAudioLanguage,
                                                            const QString &systemLanguageCode)
{
    if (audioTracks_.isEmpty()) {
        setting_->setAudioIndex(-1);
        return;
    }
    int best = preferredAudioLanguage.isEmpty() ? -1 : bestAudioTrackForLanguage(preferredAudioLanguage);
    if (best < 0 && !systemLanguageCode.isEmpty()) {
        const QByteArray code = systemLanguageCode.toLatin1();
        if (const char *name = LanguageNameForCode(code.constData()))
            best = bestAudioTrackForLanguage(QString::fromUtf8(name));
    }
    setting_->setAudioIndex(best < 0 ? 0 : best);
}

void DNDVDTitle::initializeTracksIndexOnDidLoadDVDTitleInfo()
{
    initializeTracksIndexOnDidLoadDVDTitleInfo(dvdPreferredAudioLanguage(), dvdSystemLanguageCode());
}

DNDVDTVideoPtr DNDVDTitle::selectedVideoTrack() const
{
    const int i = setting_->videoIndex();
    return i >= 0 && i < videoTracks_.size() ? videoTracks_.at(i) : nullptr;
}

double titleRecordFrameRate(const DNDVDTitle &title)
{
    // 25 is exact as a float, so the equality is reliable; 29.97 and an unknown rate of 0 both
    // count at 30.
    return title.fps() == 25.0f ? 25.0 : 30.0;
}

double loadedTitleSeconds(const DNDVDTitle &title)
{
    const double precise = double(title.frames()) / titleRecordFrameRate(title);
    // The frames are believed only when they agree with the whole seconds: 2995 frames at 30 give
    // 99.83, used for a length of 99, while a length of 100 returns 100.
    return title.frames() > 0 && int(precise) == title.length() ? precise : double(title.length());
}
