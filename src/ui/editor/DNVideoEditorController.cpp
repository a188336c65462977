// The editor sheet's life: opening on an item, playing it, the player's and the boxes'
// callbacks, Done and Apply to all.
#include "DNVideoEditorController.h"

#include "core/platform/PlayerProcessRegistry.h"
#include "core/image/DNBlackRegion.h"
#include "core/notify/DNNotificationCenter.h"
#include "core/util/DNTimeText.h"
#include "player/HVPlayerArguments.h"
#include "ui/controls/DNPlainText.h"
#include "ui/controls/DNProgressIndicator.h"
#include "ui/editor/DNVideoEditorGeometry.h"
#include "ui/editor/controls/DNWatermarkView.h"
#include "ui/editor/controls/NXSegmentSlider.h"
#include "ui/editor/controls/NXTimePicker.h"
#include "ui/editor/panel/DNTabView.h"
#include "ui/editor/preview/NXEditMovieView.h"
#include "ui/info/NXFloatInfoWindowController.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kApplytoAllEditSetting = QStringLiteral("DNNotificationApplytoAllEditSetting");
const QString kRefreshAllCells = QStringLiteral("NXMediaTableViewRefreshAllCells 0.0");
constexpr int kStartPlayDelayMs = 250;
constexpr int kPlaybackCheckDelayMs = 100;
constexpr int kAutoEnableDoneMs = 10000;
constexpr int kMaxPlaybackTries = 3;

// Ends every player this program runs and waits for them (the editor's own included).
void endAllPlayers()
{
    PlayerProcessRegistry::shared().killAll();
}
} // namespace

DNVideoEditorController::DNVideoEditorController(QObject *parent) : QObject(parent)
{
    renderControl_ = new NXViewRenderControl(this);
    startPlayTimer_.setSingleShot(true);
    startPlayTimer_.setInterval(kStartPlayDelayMs);
    connect(&startPlayTimer_, &QTimer::timeout, this, &DNVideoEditorController::startPlayAction);
    playbackCheckTimer_.setSingleShot(true);
    playbackCheckTimer_.setInterval(kPlaybackCheckDelayMs);
    connect(&playbackCheckTimer_, &QTimer::timeout, this, &DNVideoEditorController::playbackCountChecker);
    languageSheetTimer_.setSingleShot(true);
    connect(&languageSheetTimer_, &QTimer::timeout, this, &DNVideoEditorController::forceUserChooseLanguagePanel);
    // makeInit uses the boxes, tabs and time fields at once, so it has to come after the panel is
    // built.
    buildPanel();
    declareDependencies();
    makeInit();
}

DNVideoEditorController::~DNVideoEditorController()
{
    // The item goes; the boxes may already be gone with a window closing around the sheet.
    mediaNode_.reset();
    item_ = DNEditedItem();
    // The render control is a child object and outlives this body, so it is told to drop its
    // callback target before the panel and its views go.
    renderControl_->setVideoControl(nullptr);
    delete watermarkTabItemBackup_;
    delete effectTabItemBackup_;
    delete panel_;
}

void DNVideoEditorController::makeInit()
{
    selectionView_->setDelegate(this);
    if (!watermark_) {
        watermark_ = new DNWatermarkView(QRect(), effectPreview());
        watermark_->setObjectName(QStringLiteral("watermark"));
        watermark_->setDelegate(this);
        watermark_->hide();
    }
    // A tab that has been taken out can no longer be found by its identifier, so pointers are kept
    // while both are still in place, for putting the watermark tab back and for deletion at the
    // end.
    watermarkTabItemBackup_ = editorTabView_->tabViewItemWithIdentifier(kTabWatermark);
    effectTabItemBackup_ = editorTabView_->tabViewItemWithIdentifier(kTabEffect);
    renderControl_->setVideoControl(this);
    effectView_->setDelegate(this);
    effectView_->awakeFromNib();
    flags_.timeOfLoop = 0;
    startTrimTime_->setAction([this](NXTimePicker *sender) { timePickerAction(sender); });
    endTrimTime_->setAction([this](NXTimePicker *sender) { timePickerAction(sender); });
    gernalTimeTrimDuration_->setText(QStringLiteral("00:00:00"));
}

NXEditMovieView *DNVideoEditorController::originalView() const
{
    return renderControl_->originalView();
}

NXEditMovieView *DNVideoEditorController::effectPreview() const
{
    return renderControl_->effectView();
}

// ------------------------------------------------------------------ setting the item

void DNVideoEditorController::setMediaNode(const NXMediaNodePtr &node)
{
    // Has to be called before displayVideoEditorPanel, which fills the controls from item_ and
    // then starts playing mediaNode_. An item that holds nothing leaves mediaNode_ null.
    item_ = DNEditedItem(node);
    flags_.isDVDNode = item_.isDVDSource() ? 1 : 0;
    mediaNode_ = item_.isEmpty() ? nullptr : node;
    // Sets flags_.videoSize, from which the frame on the next line is fitted, so the order
    // matters.
    setScaleFromSize(item_.resolutionOfSelectedVideoTrack(), true);
    const QRect frame = fittedFrameInOriginalView(flags_.videoSize);
    selectionView_->setFrame(frame);
    if (watermark_)
        watermark_->setFrame(frame);
    renderControl_->setDuration(float(item_.currentVideoTrackDuration()));
    // A DVD title's preview plays through the title's copy, whose length is the title's data's.
    renderControl_->setPlayerMeasuresLength(flags_.isDVDNode);
    didChange(QStringLiteral("mediaNode"));
}

// Works out the preview size and the factors from preview points back to source pixels. For a
// 720x480 source shown at 854x480 and a preview scale of 2, videoSize is 427x240 and videoScale is
// about 1.69 by 2: the axes differ because the source's pixels are not square.
void DNVideoEditorController::setScaleFromSize(QSizeF size, bool guardSmallPictures)
{
    const QSizeF shown = shownSize(size);
    const float scale = DNVideoEditorGeometry::previewScale(shown, guardSmallPictures);
    flags_.videoSize = shown / scale;
    // An empty source size gives no usable ratio and could mean dividing by zero, so both axes
    // then take the plain scale.
    flags_.videoScale = size.isEmpty() ? QSizeF(scale, scale)
                                       : QSizeF(size.width() / flags_.videoSize.width(),
                                                size.height() / flags_.videoSize.height());
}

QSizeF DNVideoEditorController::shownSize(QSizeF source) const
{
    return DNVideoEditorGeometry::displaySize(source, item_.displayAspectOfSelectedVideoTrack());
}

// Measures against the box as it stands now. A 1920x1080 picture in a 480x270 box gives 4 by 4, so
// 10 points are 40 pixels. A missing box or an empty picture has no ratio, and the stored
// videoScale is used instead.
QSizeF DNVideoEditorController::pixelsPerPoint(const DNAreaSelector *box, QSizeF picture) const
{
    const QSizeF frame = boxFrame(box).size();
    if (frame.isEmpty() || picture.isEmpty())
        return flags_.videoScale;
    return QSizeF(picture.width() / frame.width(), picture.height() / frame.height());
}

QSizeF DNVideoEditorController::cropScale() const
{
    return pixelsPerPoint(selectionView_, item_.resolutionOfSelectedVideoTrack());
}

QRect DNVideoEditorController::fittedFrameInOriginalView(QSizeF size) const
{
    const QSizeF bounds = originalView() ? QSizeF(originalView()->size()) : QSizeF(0, 0);
    return DNVideoEditorGeometry::widgetRect(DNVideoEditorGeometry::fitted(size, bounds), bounds);
}

// ------------------------------------------------------------------ opening

void DNVideoEditorController::displayVideoEditorPanel(QWidget *window)
{
    // Players still running are ended first, and the controls are filled before the sheet shows,
    // so that an earlier item's values are not seen. Playing waits for the timer, once the sheet
    // is open.
    endAllPlayers();
    updateVideoEditConfigureOnEnter();
    NXWindowPlacement::openSheet(panel_, window);
    // onEditorDone leaves this flag set; it must be cleared here or playbackCountChecker would
    // refuse every replay.
    flags_.isUserWantExit = 0;
    flags_.tryPlaybackCount = 1;
    startPlayTimer_.start();
}

void DNVideoEditorController::updateVideoEditConfigureOnEnter()
{
    // Back to 0 so that the next start of the player counts as the first, and videoWillStartAction
    // takes over its measurements.
    flags_.timeOfLoop = 0;
    flags_.skipFlagCount = 0;

    // The effects page is never shown; the watermark page only for files.
    DNTabViewItem *watermarkTab = editorTabView_->tabViewItemWithIdentifier(kTabWatermark);
    DNTabViewItem *effectTab = editorTabView_->tabViewItemWithIdentifier(kTabEffect);
    if (flags_.isDVDNode) {
        editorTabView_->removeTabViewItem(watermarkTab);
    } else if (!watermarkTab && watermarkTabItemBackup_) {
        // The tab goes missing when a DVD title has it removed; the test keeps it from being added
        // twice.
        editorTabView_->addTabViewItem(watermarkTabItemBackup_);
    }
    editorTabView_->removeTabViewItem(effectTab);

    setTabMark(kTabGeneral, item_.isEnableGeneral());
    setTabMark(kTabCrop, item_.isEnableCrop());
    setTabMark(kTabTrimming, item_.isEnableTrimming());
    setTabMark(kTabSubtitle, item_.isEnableSubtitleEdit());
    setTabMark(kTabWatermark, item_.isEnableWatermark());
    setTabMark(kTabEffect, item_.isEnableEffect());

    effectView_->setEnabled(item_.isEnableEffect());
    effectView_->setIndexOfSelectedEffect(int(item_.indexOfEffect()));
    editDurationSlider_->setValue(0);

    // The stored crop is in source pixels, while the box works in its own points. With a scale of
    // 4, a crop at x 192 and 960 wide becomes 48 and 240.
    setCropSelection(DNVideoEditorGeometry::divided(item_.cropRect(), cropScale()));
    selectionView_->setSelectedAspect(int(item_.indexOfCropAspect()));
    handCropPercentageToPreview();
    effectPreview()->setRotateDegress(item_.rotationAngle(), item_.isMirror());
    effectPreview()->setEnableCropEffect(item_.isEnableCrop());
    // The processed preview has no frame yet: the crop reaches it with the first one.
    cropHandOffPending_ = true;

    watermark_->setHidden(!item_.isEnableWatermark());
    watermark_->setTransparency(float(item_.watermarkTransparency()));
    // The frame comes first because the stored place is turned into points by the box's size. A
    // mark 192 pixels wide on a source 1920 wide is 0.1 of it, or 48 points in a box 480 wide.
    watermark_->setFrame(processedPictureFrame());
    const QRectF storedWatermark = DNVideoEditorGeometry::ofFractions(
        DNVideoEditorGeometry::fractionsOf(item_.watermarkRect(), item_.resolutionOfSelectedVideoTrack()),
        QSizeF(watermark_->size()));
    setWatermarkSelection(storedWatermark);
    watermark_->setTextColor(DNVideoEditorGeometry::colorOf(item_.textWatermarkColor()));
    watermark_->setTextFont(DNVideoEditorGeometry::fontOf(item_.textWatermarkFont()));

    const QString imagePath = item_.imagePathOfWatermark();
    watermarkImageAddress_->setText(imagePath);
    watermarkImageAddress_->setToolTip(DNPlainToolTip(imagePath));
    const QString text = item_.textOfWatermark();
    watermarkTextInput_->setText(text);
    watermarkTextInput_->setToolTip(DNPlainToolTip(text));

    selectionView_->hide();
    editorTabView_->selectTabViewItemAtIndex(flags_.tabViewItemIndex);

    renderControl_->setEnableCropVideo(item_.isEnableTrimming());
    renderControl_->setLimitedLeftTime(float(item_.trimStartTime()), float(item_.trimEndTime()));
    if (item_.isEnableTrimming()) {
        renderControl_->setLimitedLeftTime(float(item_.trimStartTime()));
    } else {
        for (NXTimePicker *field : {startTrimTime_, endTrimTime_}) {
            field->setIntValue(0);
            field->setEnabled(false);
        }
        showUntrimmedLength();
    }

    flags_.indexOfSubtitleMode = int(item_.indexOfSubtitleType());
    flags_.indexOfInnerSubtitle = int(item_.indexOfInnerSubtitle());
    // Off until the player reports a start or a stop, or until autoEnableDoneButton runs ten
    // seconds later.
    doneButton_->setEnabled(false);
    apply2AllButton_->setEnabled(false);
    didChange(QStringLiteral("UpdateMediaNodeInformation"));

    setWatermarkTypeIndex(int(item_.typeOfWatermark()));
    // The item's text reaching a box that had none sizes the box to it: the place the user gave
    // the watermark comes back.
    setWatermarkSelection(storedWatermark);
    didChange(QStringLiteral("watermarkFrameChanged"));
    didChange(QStringLiteral("canEnableWaterMark"));
    QTimer::singleShot(kAutoEnableDoneMs, this, &DNVideoEditorController::autoEnableDoneButton);
}

void DNVideoEditorController::autoEnableDoneButton()
{
    // The single-shot timer is not cancelled when the sheet closes, so a sheet closed within the
    // ten seconds is caught here.
    if (!panel_->isVisible())
        return;
    doneButton_->setEnabled(true);
    apply2AllButton_->setEnabled(true);
}

void DNVideoEditorController::setTabMark(const QString &identifier, bool on)
{
    // A tab may have been taken out just before, as the effects tab is on opening; its mark is
    // then skipped.
    if (DNTabViewItem *tab = editorTabView_->tabViewItemWithIdentifier(identifier))
        tab->setImageState(on);
}

// ------------------------------------------------------------------ playing

void DNVideoEditorController::startPlayAction()
{
    // Also called for each replay. The indicators run until videoStarted or videoStopped reports
    // back.
    setBusyIndicatorsRunning(true);
    editDurationSlider_->setAction([this](NXSegmentSlider *slider) { taggeDurationSlider(slider); });
    editDurationSlider_->setMaxValue(100.0);
    editDurationSlider_->setMinValue(0);
    editDurationSlider_->setValue(0);
    renderControl_->setScaleVideoSize(flags_.videoSize);
    renderControl_->setScaleVideoSizeFactor(flags_.videoScale);
    renderControl_->auto_detect_video_format_with_node(mediaNode_);
    // Without parameters nothing is played here, and Done still comes on through
    // autoEnableDoneButton.
    if (const auto params = HVPlayerArguments::playbackParametersOf(mediaNode_))
        renderControl_->playVideoWidthParams(*params);
    // One timer serves the replays as well; videoEditorDidEnd deletes it and sets the pointer to
    // null, which is what makes the next play create a new one.
    if (!edit_time_remaind_) {
        edit_time_remaind_ = new QTimer(this);
        edit_time_remaind_->setInterval(1000);
        connect(edit_time_remaind_, &QTimer::timeout, this, &DNVideoEditorController::update_UI_timer_callback);
        edit_time_remaind_->start();
    }
}

void DNVideoEditorController::stopPlayAction()
{
    renderControl_->stopPlay();
}

void DNVideoEditorController::setBusyIndicatorsRunning(bool running)
{
    for (DNProgressIndicator *indicator : {progressIndicatorONE_, progressIndicatorTWO_}) {
        indicator->setHidden(!running);
        if (running)
            indicator->startAnimation();
        else
            indicator->stopAnimation();
    }
}

void DNVideoEditorController::update_UI_timer_callback()
{
    // Each skipped tick uses up one count: at 2, the times and the slider stay as they are for two
    // ticks, about two seconds.
    if (flags_.skipFlagCount >= 1) {
        --flags_.skipFlagCount;
        return;
    }
    editPlayTime_->setText(DNTimeStringFromSeconds(int(renderControl_->currentPlaybackTime())));
    editLeftTime_->setText(QStringLiteral("-") + DNTimeStringFromSeconds(int(renderControl_->currentLeftTime())));
    editDurationSlider_->setValue(renderControl_->currentPlaybackPercent());
}

void DNVideoEditorController::videoWillStartAction(NXViewRenderControl *control)
{
    Q_UNUSED(control);
    // The player starts again on each replay. Only the first start since the sheet opened brings
    // the count to 1 and goes on; later ones return, so the setup does not overwrite edits made
    // meanwhile.
    if (++flags_.timeOfLoop != 1)
        return;
    const int width = renderControl_->originalVideoWidth();
    const int height = renderControl_->originalVideoHeight();
    // A zero width or height leaves the item's own resolution in place.
    if (width > 0 && height > 0)
        item_.setResolutionOfSelectedVideoTrack(QSizeF(width, height));
    item_.setCurrentVideoTrackDuration(qint32(renderControl_->duration()));
    updateVideoEditConfigureOnVideoStart();
}

void DNVideoEditorController::updateVideoEditConfigureOnVideoStart()
{
    const int duration = int(renderControl_->duration());
    startTrimTime_->setMaxTimeValue(duration);
    endTrimTime_->setMaxTimeValue(duration);
    const QSizeF source(renderControl_->originalVideoWidth(), renderControl_->originalVideoHeight());
    // The crop box gets its frame before cropScale is used further down, since that divides the
    // source size by this frame.
    selectionView_->setFrame(fittedFrameInOriginalView(shownSize(source)));

    if (editEnableTrimming()) {
        // Both times are read before the slider is touched and written back after it, so the item
        // keeps its trim whatever the slider calls do on the way.
        const quint32 start = item_.trimStartTime();
        const quint32 end = item_.trimEndTime();
        renderControl_->setEnableCropVideo(true);
        editDurationSlider_->setEnableSegments(true);
        editDurationSlider_->setPercentValue(renderControl_->convertTimeToPercent(float(start)) + 0.0001);
        editDurationSlider_->setSegmentLeftProportionValue(renderControl_->convertTimeToPercent(float(start)),
                                                           renderControl_->convertTimeToPercent(float(end)));
        item_.setTrimStartTime(start);
        item_.setTrimEndTime(end);
        showTrimInFields(float(start), float(end));
    } else {
        // The player's length, now stored in the item, is the one the slider runs along.
        showUntrimmedLength();
    }

    // Worked out again from the size the player measured, this time without the guard for small
    // pictures that setMediaNode asks for; the crop is then placed anew.
    setScaleFromSize(source, false);
    setCropSelection(DNVideoEditorGeometry::divided(item_.cropRect(), cropScale()));
    followProcessedPicture();
    didChange(QStringLiteral("SelectedRectChanged"));
}

void DNVideoEditorController::videoStarted()
{
    doneButton_->setEnabled(true);
    apply2AllButton_->setEnabled(true);
    setBusyIndicatorsRunning(false);
}

void DNVideoEditorController::videoStopped()
{
    // A play that ends without having started must also free the buttons and stop the indicators,
    // hence this call before a replay is considered.
    videoStarted();
    playbackCheckTimer_.start();
}

void DNVideoEditorController::videoPaused()
{
    didChange(QStringLiteral("playButtonStateImage"));
}

void DNVideoEditorController::videoContinus()
{
    didChange(QStringLiteral("playButtonStateImage"));
}

// The count is 1 when the sheet opens and goes up before each replay. Stops at counts 1, 2 and 3
// play again and the stop at 4 does not, so the first play is followed by at most three replays.
void DNVideoEditorController::playbackCountChecker()
{
    if (flags_.isUserWantExit || flags_.tryPlaybackCount > kMaxPlaybackTries)
        return;
    ++flags_.tryPlaybackCount;
    startPlayAction();
}

// ------------------------------------------------------------------ the boxes

void DNVideoEditorController::onAreaSelectDidChanged(DNAreaSelector *sender)
{
    // The sender decides. A moved crop box changes the processed picture, so the preview gets the
    // new crop before followProcessedPicture runs; a moved watermark only announces its new frame.
    if (sender == selectionView_) {
        handCropPercentageToPreview();
        followProcessedPicture();
        didChange(QStringLiteral("SelectedRectChanged"));
    } else if (sender == watermark_) {
        didChange(QStringLiteral("watermarkFrameChanged"));
    }
}

void DNVideoEditorController::handCropPercentageToPreview()
{
    effectPreview()->setCropRectPercent(selectionView_->selectionAreaPercentage());
}

// Called on every paint of the processed preview but acts once per opening: it waits for a first
// frame, then clears the flag and hands the crop over.
void DNVideoEditorController::handCropToPreviewWhenFramed()
{
    if (!cropHandOffPending_ || effectPreview()->currentVideoFrame().isNull())
        return;
    cropHandOffPending_ = false;
    handCropPercentageToPreview();
}

bool DNVideoEditorController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == effectPreview() && event->type() == QEvent::Paint)
        handCropToPreviewWhenFramed();
    // Return in the text field finishes the text; it must not reach the sheet, whose default
    // button would close it.
    if (watched == watermarkTextInput_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            textWatermarkNewInput(watermarkTextInput_->text());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool DNVideoEditorController::canCropBlackRegion()
{
    // To be checked before rectByCoppingBlackRegion, which at its search uses the original view
    // without testing it.
    return originalView() && !originalView()->currentVideoFrame().isNull();
}

// Gives the crop as fractions of the source. With cropping off, or once the auto flag is set, the
// stored rectangle is returned and no search is made. With bands of 140 lines above and below in a
// 1920x1080 source, the picture is 1920x800, which is about 0.13 from the edge and 0.74 high.
std::optional<QRectF> DNVideoEditorController::rectByCoppingBlackRegion()
{
    if (item_.isEmpty())
        return QRectF();
    const QSizeF source = item_.resolutionOfSelectedVideoTrack();
    if (item_.isCropLetterboxAuto() || !item_.isEnableCrop())
        return DNVideoEditorGeometry::fractionsOf(item_.cropRect(), source);
    // The preview's frame is the picture scaled down: the bands' edges are found in it and
    // taken inward to the source's pixels, so that no band pixel is left in the crop.
    const QRectF picture = DNBlackRegion::pictureInSource(originalView()->currentVideoFrame(), source);
    item_.setCropRect(picture);
    // Marks the stored rectangle as the found one, so that the next call returns it without
    // searching again.
    item_.setCropLetterboxAuto(true);
    return DNVideoEditorGeometry::fractionsOf(picture, source);
}

QRectF DNVideoEditorController::selectionArea(const DNAreaSelector *box) const
{
    return box ? box->selectionArea() : QRectF();
}

QRectF DNVideoEditorController::boxFrame(const DNAreaSelector *box) const
{
    return box ? QRectF(box->geometry()) : QRectF();
}

// ------------------------------------------------------------------ effects grid and tabs

QImage DNVideoEditorController::effectImageAtIndex(int index)
{
    Q_UNUSED(index);
    return QImage();
}

void DNVideoEditorController::effectSelectedAtIndex(int index)
{
    effectPreview()->setInternalEffectIndex(index);
}

void DNVideoEditorController::tabViewDidSelectTabViewItem(DNTabViewItem *item)
{
    const QString identifier = item ? item->identifier() : QString();
    // The crop box shows only while its tab is open and cropping is on; the slider and the
    // watermark can likewise be edited only on their own tabs.
    selectionView_->setHidden(!(identifier == kTabCrop && item_.isEnableCrop()));
    editDurationSlider_->setEditable(identifier == kTabTrimming);
    watermark_->setEditabled(identifier == kTabWatermark);
}

// ------------------------------------------------------------------ closing

void DNVideoEditorController::onEditorDone()
{
    // Stopping the player can bring videoStopped, which starts the replay check. The exit flag and
    // the timer's stop come after it for that reason, so that nothing plays again behind a closed
    // sheet.
    renderControl_->stopPlay();
    flags_.isUserWantExit = 1;
    playbackCheckTimer_.stop();
    panel_->done(QDialog::Accepted);
    endAllPlayers();
    updateVideoEditConfigureOnExit();
}

void DNVideoEditorController::updateVideoEditConfigureOnExit()
{
    update_UI_timer_callback();
    for (NXTimePicker *field : {startTrimTime_, endTrimTime_})
        field->setIntValue(0);
    gernalTimeTrimDuration_->setText(QStringLiteral("00:00:00"));
    renderControl_->setEnableCropVideo(false);
    editDurationSlider_->setEnableSegments(false);

    // Has to run before the loop below: rotation and mirroring are read from the processed
    // preview, whose geometry is then reset.
    saveMediaNodeInfomation();
    for (NXEditMovieView *view : {originalView(), effectPreview()}) {
        view->setCurrentVideoFrame(QImage());
        view->resetColorAdjust();
        view->resetGeometry();
    }
    // The box's place on the converted picture, kept as the same proportions of the source.
    item_.setWatermarkRect(DNVideoEditorGeometry::ofFractions(
        DNVideoEditorGeometry::fractionsOf(watermark_->selectionArea(), QSizeF(watermark_->size())),
        item_.resolutionOfSelectedVideoTrack()));
    flags_.tabViewItemIndex = 0;
    sendUpdateTableCellsNotification();
}

void DNVideoEditorController::saveMediaNodeInfomation()
{
    takeTypedWatermarkText();
    item_.setCropRect(QRectF(videoCropOriginLeft(), videoCropOriginBottom(), videoCropWidth(), videoCropHeight()));
    item_.setIndexOfCropAspect(quint32(selectionView_->selectedAspect()));
    item_.setIndexOfEffect(quint32(effectView_->indexOfSelectedEffect()));
    item_.setMirror(effectPreview()->isFlippedHorizontal());
    item_.setRotationAngle(effectPreview()->rotationDegress());
    // Any mode but 0 selects entry 0 with the second argument true; mode 0 selects the entry kept
    // in indexOfInnerSubtitle.
    if (flags_.indexOfSubtitleMode != 0)
        item_.selectSubtitleAtIndex(0, true);
    else
        item_.selectSubtitleAtIndex(quint32(flags_.indexOfInnerSubtitle), false);
}

void DNVideoEditorController::sendUpdateTableCellsNotification()
{
    DNNotificationCenter::defaultCenter().postNotification(kRefreshAllCells);
}

void DNVideoEditorController::videoEditorDidEnd()
{
    // Closes without saving: the controls are not read back into the item on this path.
    stopPlayAction();
    delete edit_time_remaind_;
    edit_time_remaind_ = nullptr;
    playbackCheckTimer_.stop();
    // A start still waiting would play a sheet no longer shown.
    startPlayTimer_.stop();
    flags_.tryPlaybackCount = 0;
    panel_->hide();
}

void DNVideoEditorController::onApplytoAll()
{
    // The controls are read into the item first, or the setting sent out would miss edits made
    // since the sheet opened.
    saveMediaNodeInfomation();
    DNNotificationCenter::defaultCenter().postNotification(kApplytoAllEditSetting,
                                                           QVariant::fromValue(item_.editSetting()));
}

void DNVideoEditorController::infoButtonClicked()
{
    NXFloatInfoWindowController::shareInstance().showWindowWithNode(mediaNode_);
}

void DNVideoEditorController::openFilePanel(const QString &title, const char *name, const QString &filter,
                                            void (DNVideoEditorController::*done)(int, const QString &))
{
    auto *dialog = new QFileDialog(panel_, title);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::ReadOnly);
    dialog->setNameFilter(filter);
    // finished comes for a cancelled dialog too, so done is called either way, with 1 or 0, and
    // must look at that code first. With nothing selected the path is empty.
    connect(dialog, &QFileDialog::finished, this, [this, dialog, done](int result) {
        (this->*done)(result == QDialog::Accepted ? 1 : 0, dialog->selectedFiles().value(0));
    });
    dialog->open();
}

void DNVideoEditorController::forceUserChooseLanguagePanel()
{
    languageChoosePanel_->setWindowModality(Qt::WindowModal);
    languageChoosePanel_->open();
}

void DNVideoEditorController::doneForceLanguageChoose()
{
    languageChoosePanel_->done(QDialog::Accepted);
}

int DNVideoEditorController::limitation() const
{
    // The track's length held between 0 and 20: 12 stays 12, 3600 gives 20 and a negative length
    // gives 0.
    return qBound(0, int(item_.currentVideoTrackDuration()), 20);
}
