/*
 * Converts between the units the editor works in, whole seconds and source pixels, and the
 * fractions kept in the edit setting, and manages the subtitle list. Trim points and rectangles
 * are scaled by the selected video track on each call, so they depend on the setting's video index
 * and on that track's length and size. The subtitle functions rely on the external file being the
 * last entry of the list, after the streams. Without a matching track, getters return a fallback
 * and setters change nothing.
 */
#include "DNFileNode.h"

#include "core/model/DNTrimSeconds.h"

#include <QCoreApplication>

#include <typeinfo>

// Replaces the whole setting object, including the selected track indexes it holds. A pointer
// obtained earlier from setting() or editSetting() still refers to the old object and no longer
// affects this item.
void DNFileNode::setEditSetting(const DNNodeSetting &setting)
{
    setting_ = std::static_pointer_cast<DNNodeSetting>(setting.copy());
}

quint32 DNFileNode::trimStartTime() const
{
    const auto track = selectedVideoTrack();
    return track ? quint32(DNTrimPointSeconds(track->duration, setting_->trimStartPercent())) : 0;
}

// Stored as a fraction of the length: 50 seconds into a 200 second track becomes 0.25. The length
// check prevents a division by zero.
void DNFileNode::setTrimStartTime(quint32 seconds)
{
    const auto track = selectedVideoTrack();
    if (track && track->duration > 0.0f)
        setting_->setTrimStartPercent(float(seconds) / track->duration);
}

quint32 DNFileNode::trimEndTime() const
{
    const auto track = selectedVideoTrack();
    return track ? quint32(DNTrimPointSeconds(track->duration, setting_->trimEndPercent())) : 0;
}

void DNFileNode::setTrimEndTime(quint32 seconds)
{
    const auto track = selectedVideoTrack();
    if (track && track->duration > 0.0f)
        setting_->setTrimEndPercent(float(seconds) / track->duration);
}

namespace {

bool hasPictureSize(const DNTVideoPtr &track)
{
    return track && track->width > 0 && track->height > 0;
}

// The caller must check hasPictureSize first, since a zero width or height would be divided by
// here. On a 1920x1080 track the rectangle (480, 270, 960, 540) becomes (0.25, 0.25, 0.5, 0.5).
DNRelativeRect toFractions(const QRectF &rect, const DNTVideo &track)
{
    const float w = float(track.width);
    const float h = float(track.height);
    return DNRelativeRect{float(rect.x()) / w, float(rect.y()) / h, float(rect.width()) / w,
                          float(rect.height()) / h};
}

QRectF toPixels(const DNRelativeRect &r, const DNTVideoPtr &track)
{
    if (!track)
        return {};
    const double w = track->width;
    const double h = track->height;
    return QRectF(r.x * w, r.y * h, r.width * w, r.height * h);
}

} // namespace

QRectF DNFileNode::cropRect() const
{
    return toPixels(setting_->cropRectPercent(), selectedVideoTrack());
}

void DNFileNode::setCropRect(const QRectF &rect)
{
    const auto track = selectedVideoTrack();
    if (rect == QRectF(0, 0, 0, 0) || !hasPictureSize(track))
        return;
    setting_->setCropRectPercent(toFractions(rect, *track));
}

QRectF DNFileNode::watermarkRect() const
{
    return toPixels(setting_->watermarkRectPercent(), selectedVideoTrack());
}

// Unlike setCropRect, an all-zero rectangle is stored here too.
void DNFileNode::setWatermarkRect(const QRectF &rect)
{
    const auto track = selectedVideoTrack();
    if (hasPictureSize(track))
        setting_->setWatermarkRectPercent(toFractions(rect, *track));
}

QSizeF DNFileNode::resolutionOfSelectedVideoTrack() const
{
    const auto track = selectedVideoTrack();
    return track ? QSizeF(track->width, track->height) : QSizeF(0, 0);
}

// Changes the track itself, not the setting. Stored fractions stay as they are, so the pixel
// rectangles scale with the new size: a crop of half the width reads 960 at 1920 and 640 at 1280.
void DNFileNode::setResolutionOfSelectedVideoTrack(const QSizeF &size)
{
    if (const auto track = selectedVideoTrack()) {
        track->width = int(size.width());
        track->height = int(size.height());
    }
}

qint32 DNFileNode::currentVideoTrackDuration() const
{
    const auto track = selectedVideoTrack();
    return track ? qint32(track->duration) : 0;
}

// Lengths under 0.0001 count as unknown. Once a positive length is set here, the trim setters
// start to take effect.
void DNFileNode::setCurrentVideoTrackDuration(qint32 seconds)
{
    const auto track = selectedVideoTrack();
    if (track && track->duration < 0.0001f)
        track->duration = float(seconds);
}

int DNFileNode::countOfInnerSubtitle() const
{
    int count = 0;
    for (const auto &track : subtitleTracks_) {
        if (!dynamic_cast<const DNTExtSubtitle *>(track.get()))
            ++count;
    }
    return count;
}

// 0 stands for a stream of the file, 1 for the external file. With three streams, indexes 0 to 2
// divide to 0 and index 3, the external file behind them, gives 1. The check for no streams must
// come first, as it also guards the division.
quint32 DNFileNode::indexOfSubtitleType() const
{
    const int inner = countOfInnerSubtitle();
    const int index = setting_->subtitleIndex();
    if (inner == 0)
        return 1;
    return index >= 0 ? quint32(index / inner) : 0;
}

// An external or missing selection also gives 0, so the result alone does not tell that the first
// stream is chosen.
quint32 DNFileNode::indexOfInnerSubtitle() const
{
    const int index = setting_->subtitleIndex();
    return index >= 0 && index < countOfInnerSubtitle() ? quint32(index) : 0;
}

QStringList DNFileNode::innerSubtitlesName(const QString &noSubtitleText) const
{
    QStringList names;
    for (const auto &track : subtitleTracks_) {
        // The exact type test leaves out external files, which derive from DNTSubtitle. Labels are
        // numbered by the names collected so far, starting at 1.
        if (!track || typeid(*track) != typeid(DNTSubtitle))
            continue;
        const QString language = track->language.isEmpty() ? QStringLiteral("undef") : track->language;
        // The editor's pop-up, beside the row's own list of the same tracks: in the interface's
        // language like it.
        names << QCoreApplication::translate("DNFileNode", "Track%1 [%2]").arg(names.size() + 1).arg(language);
    }
    if (names.isEmpty())
        names << noSubtitleText;
    return names;
}

// Looks at the last entry only, so anything appended after the external file would hide it from
// all the extraSubtitle functions.
DNTExtSubtitlePtr DNFileNode::lastExtraSubtitle() const
{
    if (subtitleTracks_.isEmpty())
        return nullptr;
    const auto &last = subtitleTracks_.last();
    if (!last || typeid(*last) != typeid(DNTExtSubtitle))
        return nullptr;
    return std::static_pointer_cast<DNTExtSubtitle>(last);
}

void DNFileNode::addExtraSubtitle(const QString &path)
{
    if (const auto extra = lastExtraSubtitle())
        extra->setPath(path);
    else
        subtitleTracks_.append(DNTExtSubtitle::extSubtitleTrack(path));
}

QString DNFileNode::extraSubtitlePath() const
{
    const auto extra = lastExtraSubtitle();
    return extra ? extra->path() : QString(QLatin1String(""));
}

void DNFileNode::setExtraSubtitlePath(const QString &v)
{
    if (const auto extra = lastExtraSubtitle())
        extra->setPath(v);
}

// With no external file the default is reported, while the setter drops its value.
// addExtraSubtitle therefore has to come before the code page, language and font size are set.
QString DNFileNode::extraSubtitleCodePage() const
{
    const auto extra = lastExtraSubtitle();
    return extra ? extra->codePage() : DNTExtSubtitle::extSubtitleDefaultCodepage();
}

void DNFileNode::setExtraSubtitleCodePage(const QString &v)
{
    if (const auto extra = lastExtraSubtitle())
        extra->setCodePage(v);
}

QString DNFileNode::extraSubtitleLanguage() const
{
    const auto extra = lastExtraSubtitle();
    return extra ? extra->language : DNTExtSubtitle::extSubtitleLanguage();
}

void DNFileNode::setExtraSubtitleLanguage(const QString &v)
{
    if (const auto extra = lastExtraSubtitle())
        extra->language = v;
}

quint32 DNFileNode::extraSubtitleFontSize() const
{
    const auto extra = lastExtraSubtitle();
    return extra ? extra->fontSize() : quint32(DNTExtSubtitle::extSubtitleDefaultFontSize());
}

void DNFileNode::setExtraSubtitleFontSize(quint32 v)
{
    if (const auto extra = lastExtraSubtitle())
        extra->setFontSize(v);
}

void DNFileNode::selectSubtitleAtIndex(quint32 index, bool extraSubtitle)
{
    // Subtitles switched off choose none, as on a DVD title: the builders burn in whatever
    // the index names.
    if (!setting_->subtitleEnable()) {
        setting_->setSubtitleIndex(-1);
        return;
    }
    const qint64 count = subtitleTracks_.size();
    // For the external file the index argument is ignored and the last entry is taken. An empty
    // list gives -1. The 64-bit type keeps a very large unsigned index positive, so it fails the
    // range check below instead of wrapping to a negative number.
    const qint64 chosen = extraSubtitle ? count - 1 : qint64(index);
    setting_->setSubtitleIndex(chosen >= 0 && chosen < count ? int(chosen) : -1);
}
