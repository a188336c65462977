// The editing facade of a DVD source: every operation addresses the selected title's setting.
#include "dvd/DNDVDNode.h"

#include "core/model/DNTrimSeconds.h"
#include "dvd/DNDVDTExtSubtitle.h"

#include <QCoreApplication>

// Gives the title's own setting object, not a copy, so what the setters below write through it
// lands in the title. Null when titleSelected addresses no title; that null is what makes the
// getters fall back and the setters do nothing.
std::shared_ptr<DNDVDTitleSetting> DNDVDNode::selectedSetting() const
{
    const DNDVDTitlePtr title = selectedTitle();
    return title ? title->setting() : nullptr;
}

DNDVDTVideoPtr DNDVDNode::selectedVideo() const
{
    const DNDVDTitlePtr title = selectedTitle();
    return title ? title->selectedVideoTrack() : nullptr;
}

// The user's file is found by position: it is the last entry of the title's track list, where
// addExtraSubtitle puts it. The cast gives null when the last entry is a disc track, so a disc
// track added behind the file would hide it.
std::shared_ptr<DNDVDTExtSubtitle> DNDVDNode::selectedExtraSubtitle() const
{
    const DNDVDTitlePtr title = selectedTitle();
    if (!title || title->subtitleTracks().isEmpty())
        return nullptr;
    return std::dynamic_pointer_cast<DNDVDTExtSubtitle>(title->subtitleTracks().last());
}

std::shared_ptr<DNDVDTitleSetting> DNDVDNode::editSetting() const
{
    return selectedSetting();
}

void DNDVDNode::setEditSetting(const DNDVDTitleSetting &setting)
{
    if (const DNDVDTitlePtr title = selectedTitle())
        title->setSetting(setting);
}

// The plain forwards: one getter and one setter per field of the selected title's setting.
#define DVD_EDIT_FORWARD(Type, getter, setter, field, fieldSetter, fallback)                      \
    Type DNDVDNode::getter() const                                                                \
    {                                                                                             \
        const auto s = selectedSetting();                                                         \
        return s ? Type(s->field()) : Type(fallback);                                             \
    }                                                                                             \
    void DNDVDNode::setter(Type v)                                                                \
    {                                                                                             \
        if (const auto s = selectedSetting())                                                     \
            s->fieldSetter(v);                                                                    \
    }

// The last argument is returned only when no title is selected; otherwise the stored value is.
// Each row pairs a node name with a setting name, and the two may differ: isEnableGeneral reads
// generalEnable. Without a title, volume and subtitle position read 100, transparency 50, and crop
// aspect and watermark type 1.
DVD_EDIT_FORWARD(bool, isMirror, setMirror, mirror, setMirror, false)
DVD_EDIT_FORWARD(qint32, rotationAngle, setRotationAngle, rotationAngle, setRotationAngle, 0)
DVD_EDIT_FORWARD(bool, isEnableGeneral, setEnableGeneral, generalEnable, setGeneralEnable, false)
DVD_EDIT_FORWARD(bool, isEnableTrimming, setEnableTrimming, trimEnable, setTrimEnable, false)
DVD_EDIT_FORWARD(quint32, generalVolume, setGeneralVolume, volume, setVolume, 100)
DVD_EDIT_FORWARD(bool, isEnableCrop, setEnableCrop, cropEnable, setCropEnable, false)
DVD_EDIT_FORWARD(bool, isCropLetterboxAuto, setCropLetterboxAuto, cropLetterboxAuto, setCropLetterboxAuto, false)
DVD_EDIT_FORWARD(quint32, indexOfCropAspect, setIndexOfCropAspect, indexOfCropAspect, setIndexOfCropAspect, 1)
DVD_EDIT_FORWARD(bool, autoExpandToProfileRes, setAutoExpandToProfileRes, autoExpandToProfile, setAutoExpandToProfile, false)
DVD_EDIT_FORWARD(bool, isEnableEffect, setEnableEffect, effectEnable, setEffectEnable, false)
DVD_EDIT_FORWARD(quint32, indexOfEffect, setIndexOfEffect, indexOfEffect, setIndexOfEffect, 0)
DVD_EDIT_FORWARD(bool, isEnableSubtitleEdit, setEnableSubtitleEdit, subtitleEnable, setSubtitleEnable, false)
DVD_EDIT_FORWARD(quint32, subtitlePos, setSubtitlePos, position, setPosition, 100)
DVD_EDIT_FORWARD(bool, isEnableWatermark, setEnableWatermark, watermarkEnable, setWatermarkEnable, false)
DVD_EDIT_FORWARD(quint32, typeOfWatermark, setTypeOfWatermark, watermarkType, setWatermarkType, 1)
DVD_EDIT_FORWARD(quint32, watermarkTransparency, setWatermarkTransparency, watermarkTransparency, setWatermarkTransparency, 50)

#undef DVD_EDIT_FORWARD

QString DNDVDNode::imagePathOfWatermark() const
{
    const auto s = selectedSetting();
    return s ? s->watermarkImagePath() : QString();
}

void DNDVDNode::setImagePathOfWatermark(const QString &v)
{
    if (const auto s = selectedSetting())
        s->setWatermarkImagePath(v);
}

QString DNDVDNode::textOfWatermark() const
{
    const auto s = selectedSetting();
    return s ? s->watermarkText() : QString();
}

void DNDVDNode::setTextOfWatermark(const QString &v)
{
    if (const auto s = selectedSetting())
        s->setWatermarkText(v);
}

DNFontRef DNDVDNode::textWatermarkFont() const
{
    const auto s = selectedSetting();
    return s ? s->watermarkFont() : nullptr;
}

void DNDVDNode::setTextWatermarkFont(const DNFontRef &v)
{
    if (const auto s = selectedSetting())
        s->setWatermarkFont(v);
}

DNColorRef DNDVDNode::textWatermarkColor() const
{
    const auto s = selectedSetting();
    return s ? s->watermarkColor() : nullptr;
}

void DNDVDNode::setTextWatermarkColor(const DNColorRef &v)
{
    if (const auto s = selectedSetting())
        s->setWatermarkColor(v);
}

void DNDVDNode::resetTrim()
{
    if (const auto s = selectedSetting())
        s->resetTrimEdit();
}

void DNDVDNode::resetGeneral()
{
    if (const auto s = selectedSetting())
        s->resetGeneralEdit();
}

void DNDVDNode::resetCrop()
{
    if (const auto s = selectedSetting())
        s->resetCropEdit();
}

// --- trim

quint32 DNDVDNode::trimStartTime() const
{
    const DNDVDTitlePtr title = selectedTitle();
    // The setting holds a fraction of the title's length, so the seconds are worked out on each
    // call and depend on the length at that moment.
    return title ? quint32(DNTrimPointSeconds(title->length(), title->setting()->trimStartPercent())) : 0;
}

void DNDVDNode::setTrimStartTime(quint32 seconds)
{
    const DNDVDTitlePtr title = selectedTitle();
    if (!title)
        return;
    const int length = title->length();
    // The length test comes first: it keeps 0 out of the division and a negative length from
    // turning into a huge unsigned limit. With a length of 200, 50 seconds store 0.25, 200 store
    // 1.0 and 201 store 0.0, the start of the title.
    title->setting()->setTrimStartPercent(length > 0 && seconds <= quint32(length) ? float(seconds) / float(length) : 0.0f);
}

quint32 DNDVDNode::trimEndTime() const
{
    const DNDVDTitlePtr title = selectedTitle();
    return title ? quint32(DNTrimPointSeconds(title->length(), title->setting()->trimEndPercent())) : 0;
}

void DNDVDNode::setTrimEndTime(quint32 seconds)
{
    const DNDVDTitlePtr title = selectedTitle();
    if (!title)
        return;
    const int length = title->length();
    // Out of range falls to 1.0 here, not 0.0: for a length of 200, an end of 250 stores the end
    // of the title.
    title->setting()->setTrimEndPercent(length > 0 && seconds <= quint32(length) ? float(seconds) / float(length) : 1.0f);
}

// --- rectangles

namespace {
// Both sides must be above 0 because fractionsOf divides by them; a default QSizeF, which is -1 by
// -1, fails as well.
bool usableSize(const QSizeF &size)
{
    return size.width() > 0 && size.height() > 0;
}

// A rectangle at 72, 48 of 360 by 240 in a 720 by 480 picture becomes 0.1, 0.1, 0.5, 0.5. Nothing
// is clamped: a rectangle wider than the picture gives a width above 1.
DNRelativeRect fractionsOf(const QRectF &rect, const QSizeF &size)
{
    return DNRelativeRect{float(rect.x() / size.width()), float(rect.y() / size.height()),
                          float(rect.width() / size.width()), float(rect.height() / size.height())};
}

QRectF pixelsOf(const DNRelativeRect &r, const QSizeF &size)
{
    return QRectF(r.x * size.width(), r.y * size.height(), r.width * size.width(), r.height * size.height());
}
} // namespace

QRectF DNDVDNode::cropRect() const
{
    const auto video = selectedVideo();
    if (!video || !usableSize(video->videoResolution()))
        return QRectF();
    // A selected video means there is a selected title, so the setting is not tested again. The
    // pixels follow the current resolution: a stored width of 0.5 is 360 in a 720 wide picture and
    // 960 in a 1920 wide one.
    return pixelsOf(selectedSetting()->cropRectPercent(), video->videoResolution());
}

void DNDVDNode::setCropRect(const QRectF &rect)
{
    const auto video = selectedVideo();
    if (video && usableSize(video->videoResolution()))
        selectedSetting()->setCropRectPercent(fractionsOf(rect, video->videoResolution()));
}

QRectF DNDVDNode::watermarkRect() const
{
    const auto video = selectedVideo();
    if (!video || !usableSize(video->videoResolution()))
        return QRectF();
    return pixelsOf(selectedSetting()->watermarkRectPercent(), video->videoResolution());
}

void DNDVDNode::setWatermarkRect(const QRectF &rect)
{
    const auto video = selectedVideo();
    if (video && usableSize(video->videoResolution()))
        selectedSetting()->setWatermarkRectPercent(fractionsOf(rect, video->videoResolution()));
}

QSizeF DNDVDNode::resolutionOfSelectedVideoTrack() const
{
    const auto video = selectedVideo();
    // The fallback is an invalid size of -1 by -1, not 0 by 0, so test it with isValid or isEmpty.
    return video ? video->videoResolution() : QSizeF();
}

void DNDVDNode::setResolutionOfSelectedVideoTrack(const QSizeF &size)
{
    if (const auto video = selectedVideo())
        video->setVideoResolution(size);
}

QSizeF DNDVDNode::aspectOfSelectedVideoTrack() const
{
    const auto video = selectedVideo();
    return video ? video->videoAspect() : QSizeF();
}

qint32 DNDVDNode::currentVideoTrackDuration() const
{
    const DNDVDTitlePtr title = selectedTitle();
    // This is the title's length, not a value of the video track, and the same length the trim
    // points are measured against.
    return title ? title->length() : 0;
}

void DNDVDNode::setCurrentVideoTrackDuration(qint32 seconds)
{
    if (const DNDVDTitlePtr title = selectedTitle())
        title->setLength(seconds);
}

// --- subtitles

int DNDVDNode::countOfInnerSubtitle() const
{
    const DNDVDTitlePtr title = selectedTitle();
    if (!title)
        return 0;
    int discTracks = 0;
    for (const DNDVDTSubtitlePtr &track : title->subtitleTracks())
        if (!std::dynamic_pointer_cast<DNDVDTExtSubtitle>(track))
            ++discTracks;
    // The added one is the "Forced Subtitle" entry: 3 disc tracks give 4, none gives 0. The result
    // must match the number of names innerSubtitlesName returns.
    return discTracks > 0 ? discTracks + 1 : 0;
}

QStringList DNDVDNode::innerSubtitlesName() const
{
    QStringList names;
    const DNDVDTitlePtr title = selectedTitle();
    if (!title)
        return names;
    for (const DNDVDTSubtitlePtr &track : title->subtitleTracks()) {
        if (std::dynamic_pointer_cast<DNDVDTExtSubtitle>(track))
            continue;
        // The number comes from the names so far, not from the track's place in the list, so
        // skipping the user's file leaves no gap.
        names.append(QCoreApplication::translate("DNDVDNode", "Track%1 [%2]")
                         .arg(names.size() + 1)
                         .arg(track->subtitleName()));
    }
    if (!names.isEmpty())
        names.append(QCoreApplication::translate("DNDVDNode", "Forced Subtitle"));
    return names;
}

quint32 DNDVDNode::indexOfInnerSubtitle() const
{
    const auto s = selectedSetting();
    if (!s)
        return 0;
    const int count = countOfInnerSubtitle();
    // Forced display is stored as a flag, not an index, and maps to the list's last entry: with 3
    // disc tracks, entry 3.
    if (count > 0 && s->forceSubOnly())
        return quint32(count - 1);
    if (s->subtitleIndex() >= 0 && s->subtitleIndex() < count)
        return quint32(s->subtitleIndex());
    // An index of -1 and an empty list also end here, so 0 does not prove that the first track was
    // chosen.
    return 0;
}

quint32 DNDVDNode::indexOfSubtitleType() const
{
    const auto s = selectedSetting();
    if (!s)
        return 0;
    const int count = countOfInnerSubtitle();
    if (s->subtitleIndex() < 0)
        return count == 0 ? 1 : 0;
    // An empty list would make the divisor 0, so 1 takes its place.
    return quint32(s->subtitleIndex() / (count == 0 ? 1 : count));
}

void DNDVDNode::selectSubtitleAtIndex(quint32 index, bool extraSubtitle)
{
    const DNDVDTitlePtr title = selectedTitle();
    if (!title)
        return;
    const auto s = title->setting();
    // With subtitles off the choice is cleared to -1, so setEnableSubtitleEdit(true) has to come
    // before this call. The forced flag is left as it is.
    if (!s->subtitleEnable()) {
        s->setSubtitleIndex(-1);
        return;
    }
    // Cleared before the choice, so picking an ordinary track ends an earlier forced selection;
    // the last branch sets it again.
    s->setForceSubOnly(false);
    const qint64 tracks = title->subtitleTracks().size();
    const qint64 k = extraSubtitle ? tracks - 1 : qint64(index);
    if (k >= 0 && k < tracks) {
        s->setSubtitleIndex(qint32(k));
    } else {
        // An index past the tracks means forced subtitles: with 3 disc tracks and no user file, 0
        // to 2 pick a track and 3 lands here.
        s->setSubtitleIndex(-1);
        s->setForceSubOnly(true);
    }
}

void DNDVDNode::addExtraSubtitle(const QString &path)
{
    const DNDVDTitlePtr title = selectedTitle();
    if (!title)
        return;
    // Changing the path in place keeps the entry's position, so a subtitle index pointing at it
    // still does. A new file is appended because selectedExtraSubtitle looks only at the last
    // entry.
    if (const auto existing = selectedExtraSubtitle())
        existing->setPath(path);
    else
        title->subtitleTracks().append(DNDVDTExtSubtitle::dvdExtraSubtitleWithFile(path));
}

QString DNDVDNode::extraSubtitlePath() const
{
    const auto extra = selectedExtraSubtitle();
    return extra ? extra->path() : QString();
}

void DNDVDNode::setExtraSubtitlePath(const QString &v)
{
    if (const auto extra = selectedExtraSubtitle())
        extra->setPath(v);
}

QString DNDVDNode::extraSubtitleCodePage() const
{
    const auto extra = selectedExtraSubtitle();
    // Without a file the class default is returned, so a result here does not show that a file
    // exists.
    return extra ? extra->codePage() : DNDVDTExtSubtitle::extSubtitleDefaultCodepage();
}

void DNDVDNode::setExtraSubtitleCodePage(const QString &v)
{
    // Has no effect until addExtraSubtitle has made an entry, so the file comes first, then its
    // code page, language and font size.
    if (const auto extra = selectedExtraSubtitle())
        extra->setCodePage(v);
}

QString DNDVDNode::extraSubtitleLanguage() const
{
    const auto extra = selectedExtraSubtitle();
    return extra ? extra->language() : DNDVDTExtSubtitle::extSubtitleLanguage();
}

void DNDVDNode::setExtraSubtitleLanguage(const QString &v)
{
    if (const auto extra = selectedExtraSubtitle())
        extra->setLanguage(v);
}

quint32 DNDVDNode::extraSubtitleFontSize() const
{
    const auto extra = selectedExtraSubtitle();
    return extra ? extra->fontSize() : quint32(DNDVDTExtSubtitle::extSubtitleDefaultFontSize());
}

void DNDVDNode::setExtraSubtitleFontSize(quint32 v)
{
    if (const auto extra = selectedExtraSubtitle())
        extra->setFontSize(v);
}
