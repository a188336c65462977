#pragma once

// What the progress sheet puts on the screen, frame by frame: each label and bar as it was last
// painted, read when a paint of the sheet has ended. A widget that repaints at once (a progress
// bar whose value changes does) puts whatever had changed before it on the screen with it, and
// that frame stays until the next paint; reading the widgets' texts instead would see only the
// finished change.
#include "ui/progress/NXProgressController.h"
#include "ui/slideshow/ImgEncodeProgressView.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include <functional>
#include <string>

namespace sheetframes {

struct Frame
{
    QString count, status, title, target, percent, frames, converted, fps, remaining, start, end, duration;
    QString photoFrames;
    QString bar, photoBar;
    // The photo face shows a photo (on its stack, in flight or in its movie).
    QString photo;
    // The faces in the panel, wholly or in part.
    bool videoFace = false, photoFace = false;
    bool operator==(const Frame &) const = default;

    std::string text() const
    {
        return QStringLiteral("[%1 | %2 | %3 | %4 | %5 bar %6 | frames %7 converted %8 fps %9 left %10 | %11-%12 (%13) "
                              "| photo face %14: %15 bar %16 photo %17 | video face %18]")
            .arg(count, status, title, target, percent, bar, frames, converted, fps)
            .arg(remaining, start, end, duration)
            .arg(photoFace)
            .arg(photoFrames, photoBar, photo)
            .arg(videoFace)
            .toStdString();
    }
};

// Every frame the sheet shows while the object lives, in order (each only once in a row).
class ShownFrames : public QObject
{
public:
    explicit ShownFrames(NXProgressController &sheet) : sheet_(sheet)
    {
        panel_ = sheet.progressPanel();
        panel_->installEventFilter(this);
        for (QWidget *widget : panel_->findChildren<QWidget *>())
            widget->installEventFilter(this);
    }
    ~ShownFrames() override
    {
        if (!panel_)
            return;
        panel_->removeEventFilter(this);
        for (QWidget *widget : panel_->findChildren<QWidget *>())
            widget->removeEventFilter(this);
    }
    ShownFrames(const ShownFrames &) = delete;
    ShownFrames &operator=(const ShownFrames &) = delete;

    QList<Frame> frames;
    // The screen's picture of the sheet at the first frame keep() holds for (null until then).
    std::function<bool(const Frame &)> keep;
    QImage kept;

    std::string all() const
    {
        std::string text;
        for (const Frame &frame : frames)
            text += frame.text() + "\n";
        return text;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted_.insert(watched, shownBy(watched));
        if (watched != panel_ || event->type() != QEvent::UpdateRequest || syncing_)
            return false;
        // The paint runs now, inside this call; what it leaves on the screen is the frame.
        syncing_ = true;
        QCoreApplication::sendEvent(watched, event);
        syncing_ = false;
        takeFrame();
        return true;
    }

private:
    static QString shownBy(QObject *widget)
    {
        if (const auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (const auto *bar = qobject_cast<QProgressBar *>(widget))
            return QString::number(bar->value());
        if (const auto *view = dynamic_cast<ImgEncodeProgressView *>(widget)) {
            const bool photo = !view->myCurrentLayer().contents.isNull() || !view->thumbnailLayer().contents.isNull()
                || (!view->animateLayer().hidden && !view->animateLayer().contents.isNull());
            return photo ? QStringLiteral("yes") : QStringLiteral("no");
        }
        return QString();
    }

    // Some of face is in the panel (all of it, or part while the faces slide).
    static bool showsInPanel(const QWidget *face)
    {
        return !face->isHidden() && face->geometry().intersects(face->parentWidget()->rect());
    }

    void takeFrame()
    {
        if (!panel_->isVisible())
            return;
        const auto shown = [this](QWidget *widget) { return painted_.value(widget); };
        NXProgressController &s = sheet_;
        Frame frame{shown(s.stateRemain()),       shown(s.stateRemainAboveProgress()), shown(s.currentTitle()),
                    shown(s.currentTargetName()), shown(s.progress()),                 shown(s.totalFrams()),
                    shown(s.converttime()),       shown(s.convertfps()),               shown(s.timeRemaid()),
                    shown(s.startTimeLabel()),    shown(s.endTimeLabel()),             shown(s.medioDuration()),
                    shown(s.encodeFrameLabel()),  shown(s.curProgress()),              shown(s.encodePhotoProgress()),
                    shown(s.photoEncodeProgress())};
        frame.videoFace = showsInPanel(s.videoConvertView());
        frame.photoFace = showsInPanel(s.photoEncodeView());
        if (!frames.isEmpty() && frames.last() == frame)
            return;
        frames.append(frame);
        if (keep && kept.isNull() && keep(frame)) {
            // What the window system was given to show: the sheet's backing store.
            QPaintDevice *device = panel_->backingStore() ? panel_->backingStore()->paintDevice() : nullptr;
            if (device && device->devType() == QInternal::Image)
                kept = static_cast<QImage *>(device)->copy();
        }
    }

    NXProgressController &sheet_;
    QPointer<QDialog> panel_;
    QHash<QObject *, QString> painted_;
    bool syncing_ = false;
};

} // namespace sheetframes
