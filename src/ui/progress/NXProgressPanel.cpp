// The progress sheet's windows: the video face (titles, times, speed, remaining time), the photo
// face (frames of a slideshow and the image being encoded), and the sliding change between them.
#include "ui/progress/NXProgressController.h"

#include "ui/slideshow/ImgEncodeProgressView.h"

#include "core/log/DNLogger.h"
#include "ui/controls/DNButton.h"
#include "ui/controls/DNPlainText.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both faces fill this fixed area, so a face moved sideways by its width lies wholly outside it.
constexpr int kFaceWidth = 520;
constexpr int kFaceHeight = 220;
// The photo face's picture: the card stack at the left, the movie at the right.
constexpr int kPhotoPictureHeight = 170;

// A value the sheet fills in: names of titles and files among them.
QLabel *valueLabel(const QString &text, const char *name)
{
    // A QLabel left to itself guesses whether its text is rich text, and a file name with markup
    // in it would then be shown altered.
    auto *label = new QLabel(text);
    DNShowAsPlainText(label);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel *captionLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Changing a copy of the label's own font keeps the family and size of the current style.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The sheet of a batch: closing it asks the controller, which stops a running batch rather than
// hiding it (the sheet goes when the batch has ended). Escape, which closes other dialogs, does
// nothing here: a key pressed by mistake must not end an hour's work.
class ProgressPanel : public QDialog
{
public:
    // mayClose is called without a check on each attempt to close, so it must hold a callable.
    explicit ProgressPanel(std::function<bool()> mayClose) : mayClose_(std::move(mayClose)) {}

    // The title bar's close button arrives here too, through QDialog's close event. When mayClose_
    // returns false the dialog stays visible and QDialog ignores that event, so the sheet remains
    // open.
    void reject() override
    {
        if (mayClose_())
            QDialog::reject();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // QDialog's own handler would turn this key into reject(), and so into a request to stop
        // the batch. Other keys still go to it.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    std::function<bool()> mayClose_;
};

} // namespace

// Builds the widgets and leaves the sheet unshown, with the video face in front. Widgets made here
// without a parent get one when their layout is attached, so the panel owns them all and the
// controller's member pointers are valid only as long as the panel lives.
void NXProgressController::buildPanel()
{
    // The lambda holds the bare controller pointer, so the panel must not be closed after the
    // controller is gone.
    progressPanel_ = new ProgressPanel([this] { return requestClose(); });
    progressPanel_->setObjectName(QStringLiteral("progressPanel"));
    progressPanel_->setWindowTitle(tr("Converting"));
    progressPanel_->setWindowModality(Qt::WindowModal);
    // The signal comes with accept(), reject() and done() alike, but not with a reject() that
    // mayClose_ refused.
    connect(progressPanel_, &QDialog::finished, this, &NXProgressController::progressSheetDidEnd);
    auto *layout = new QVBoxLayout(progressPanel_);

    // --- the item's names, above both faces: a slideshow is named while its photos are rendered
    auto *names = new QGridLayout;
    currentTitle_ = valueLabel(QString(), "currentTitle");
    currentTargetName_ = valueLabel(QString(), "currentTargetName");
    names->addWidget(captionLabel(tr("Title:")), 0, 0);
    names->addWidget(currentTitle_, 0, 1);
    names->addWidget(captionLabel(tr("Output:")), 1, 0);
    names->addWidget(currentTargetName_, 1, 1);
    names->setColumnStretch(1, 1);
    layout->addLayout(names);

    // The area has no layout on purpose: the faces are placed by hand, since a layout would pull a
    // sliding face back into its cell. As child widgets they are clipped at the area's edges,
    // which makes a face vanish as it slides out.
    faceArea_ = new QWidget;
    faceArea_->setFixedSize(kFaceWidth, kFaceHeight);
    layout->addWidget(faceArea_);

    // --- video face
    videoConvertView_ = new QWidget(faceArea_);
    videoConvertView_->setObjectName(QStringLiteral("videoConvertView"));
    videoConvertView_->setGeometry(0, 0, kFaceWidth, kFaceHeight);
    auto *video = new QVBoxLayout(videoConvertView_);
    video->setContentsMargins(0, 0, 0, 0);

    auto *bar = new QHBoxLayout;
    curProgress_ = new QProgressBar;
    curProgress_->setObjectName(QStringLiteral("curProgress"));
    curProgress_->setRange(0, 100);
    // The percentage stands in the label beside the bar instead.
    curProgress_->setTextVisible(false);
    progress_ = valueLabel(QStringLiteral("0 % "), "progress");
    // Within these 48 pixels the text can grow by a digit without shortening the bar.
    progress_->setMinimumWidth(48);
    bar->addWidget(curProgress_, 1);
    bar->addWidget(progress_);
    video->addLayout(bar);

    auto *status = new QHBoxLayout;
    waitingProgress_ = new QProgressBar;
    waitingProgress_->setObjectName(QStringLiteral("waitingProgress"));
    waitingProgress_->setTextVisible(false);
    waitingProgress_->setFixedSize(60, 12);
    // A hidden widget takes no room in its layout, so the texts of this row close up until the bar
    // is shown.
    waitingProgress_->setVisible(false);
    state_remain_above_progress_ = valueLabel(QString(), "state_remain_above_progress");
    state_remain_ = valueLabel(QString(), "state_remain");
    status->addWidget(state_remain_above_progress_);
    status->addWidget(waitingProgress_);
    status->addStretch(1);
    status->addWidget(state_remain_);
    video->addLayout(status);

    auto *times = new QGridLayout;
    // These zeros stand until the controller writes a text; an unset field of an item's times
    // leaves whatever is there.
    const QString zero = QStringLiteral("00:00:00");
    startTimeLabel_ = valueLabel(zero, "startTimeLabel");
    endTimeLabel_ = valueLabel(zero, "endTimeLabel");
    medioDuration_ = valueLabel(zero, "medioDuration");
    converttime_ = valueLabel(zero, "converttime");
    timeRemaid_ = valueLabel(zero, "timeRemaid");
    convertfps_ = valueLabel(QStringLiteral("0"), "convertfps");
    totalFrams_ = valueLabel(QStringLiteral("0"), "totalFrams");
    times->addWidget(captionLabel(tr("Start:")), 0, 0);
    times->addWidget(startTimeLabel_, 0, 1);
    times->addWidget(captionLabel(tr("End:")), 0, 2);
    times->addWidget(endTimeLabel_, 0, 3);
    times->addWidget(captionLabel(tr("Duration:")), 0, 4);
    times->addWidget(medioDuration_, 0, 5);
    times->addWidget(captionLabel(tr("Converted:")), 1, 0);
    times->addWidget(converttime_, 1, 1);
    times->addWidget(captionLabel(tr("Remaining:")), 1, 2);
    times->addWidget(timeRemaid_, 1, 3);
    times->addWidget(captionLabel(tr("FPS:")), 1, 4);
    times->addWidget(convertfps_, 1, 5);
    times->addWidget(captionLabel(tr("Frames:")), 2, 4);
    times->addWidget(totalFrams_, 2, 5);
    video->addLayout(times);
    video->addStretch(1);

    // --- photo face
    photoEncodeView_ = new QWidget(faceArea_);
    photoEncodeView_->setObjectName(QStringLiteral("photoEncodeView"));
    photoEncodeView_->setGeometry(0, 0, kFaceWidth, kFaceHeight);
    auto *photo = new QVBoxLayout(photoEncodeView_);
    photo->setContentsMargins(0, 0, 0, 0);
    // The picture takes 170 of the face's 220 pixels, which leaves 50 for the bar, the frame text
    // and the spacing between them.
    photoEncodeProgress_ = new ImgEncodeProgressView(QSize(kFaceWidth, kPhotoPictureHeight));
    photoEncodeProgress_->setObjectName(QStringLiteral("photoEncodeProgress"));
    encodePhotoProgress_ = new QProgressBar;
    encodePhotoProgress_->setObjectName(QStringLiteral("encodePhotoProgress"));
    encodePhotoProgress_->setRange(0, 100);
    encodeFrameLabel_ = valueLabel(QString(), "encodeFrameLabel");
    photo->addWidget(photoEncodeProgress_);
    photo->addStretch(1);
    photo->addWidget(encodePhotoProgress_);
    photo->addWidget(encodeFrameLabel_);
    // At rest exactly one face is unhidden; isShowConvertView() and the early return in
    // slideFaces() depend on it.
    photoEncodeView_->hide();

    // --- after the batch, and Stop
    shutdownButton_ = new QCheckBox(tr("Shut down the computer when done"));
    shutdownButton_->setObjectName(QStringLiteral("shutdownButton"));
    openButton_ = new QCheckBox(tr("Open the output folder when done"));
    openButton_->setObjectName(QStringLiteral("openButton"));
    auto *stop = new DNButton(tr("Stop"));
    stop->setNormalImage(QStringLiteral("Convert_Stop_nor.png"));
    stop->setHighlightImage(QStringLiteral("Convert_Stop_on.png"));
    stop->setFlat(true);
    stop->setCursor(Qt::PointingHandCursor);
    stopButton_ = stop;
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    // Clicks do nothing until the controller enables the button; closing the sheet goes through
    // requestClose() instead.
    stopButton_->setEnabled(false);
    connect(stopButton_, &QPushButton::clicked, this, &NXProgressController::stopProgress);
    auto *bottom = new QHBoxLayout;
    auto *checks = new QVBoxLayout;
    checks->addWidget(shutdownButton_);
    checks->addWidget(openButton_);
    bottom->addLayout(checks);
    bottom->addStretch(1);
    bottom->addWidget(stopButton_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
}

// Puts a face in its resting place at once, without a slide. It handles one face, so the caller
// must hide the other itself, and it should be called while no slide runs, because a running
// animation would go on moving the face.
void NXProgressController::placeFace(QWidget *face, bool show)
{
    face->setGeometry(0, 0, faceArea_->width(), faceArea_->height());
    face->setVisible(show);
}

bool NXProgressController::isShowConvertView() const
{
    // isHidden() reports the face's own state even while the sheet is not on the screen, where
    // isVisible() would be false. During a slide to the photo face this stays true until the slide
    // has ended.
    return !videoConvertView_->isHidden();
}

void NXProgressController::showPhotos2VideoView()
{
    // The photo face comes in from the right and pushes the video face out to the left;
    // showConvertViewView() runs the same way back.
    slideFaces(photoEncodeView_, videoConvertView_, +1);
}

void NXProgressController::showConvertViewView()
{
    slideFaces(videoConvertView_, photoEncodeView_, -1);
}

// The incoming face starts one width to one side (+1: right, -1: left) and slides in while the
// outgoing face slides out the other way and leaves the panel.
void NXProgressController::slideFaces(QWidget *incoming, QWidget *outgoing, int direction)
{
    // The change is already complete, so a repeated request must not slide the face in again.
    if (!incoming->isHidden() && outgoing->isHidden())
        return;
    const int width = faceArea_->width();
    // The face is moved before it is shown, or it would flash at its final place. With width 520
    // and direction +1 it runs from x = 520 to 0 while the outgoing face runs from 0 to -520.
    incoming->move(direction * width, 0);
    incoming->show();
    auto *group = new QParallelAnimationGroup(this);
    // No start value is set, so each animation starts from where its face is when the group
    // starts.
    auto *in = new QPropertyAnimation(incoming, "pos");
    in->setDuration(kFaceAnimationMs);
    in->setEndValue(QPoint(0, 0));
    auto *out = new QPropertyAnimation(outgoing, "pos");
    out->setDuration(kFaceAnimationMs);
    out->setEndValue(QPoint(-direction * width, 0));
    group->addAnimation(in);
    group->addAnimation(out);
    // Set before the group starts and cleared in its finished handler, so it covers the whole
    // slide.
    isAnimationStart_ = true;
    connect(group, &QAbstractAnimation::finished, this, [this, outgoing] {
        // Hidden first and moved back second: the other order would show the old face over the new
        // one for a moment. Back at 0 it is ready for its next turn.
        outgoing->hide();
        outgoing->move(0, 0);
        isAnimationStart_ = false;
        DNDebugPrint(QStringLiteral("animationDidEnd."));
    });
    // The group deletes itself and both animations when it stops, so no pointer to it is kept.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
