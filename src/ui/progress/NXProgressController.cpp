#include "ui/progress/NXProgressController.h"

#include "ui/controls/DNAlertSheet.h"
#include "ui/controls/DNPlainText.h"
#include "ui/progress/NXConvertFailureText.h"
#include "ui/progress/NXProgressItemTimes.h"
#include "ui/slideshow/ImgEncodeProgressView.h"

#include "core/log/DNLogger.h"
#include "core/notify/DNNotificationCenter.h"
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNSetting.h"
#include "core/settings/DNSettingFolders.h"
#include "core/util/DNSystemActions.h"
#include "core/util/DNTimeText.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace {

const QString kUnknownTime = QStringLiteral("--:--:--");
const QString kUnknownFigure = QStringLiteral("--");

// Input a user gives a widget with the mouse, the keyboard or a drag.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// A widget of window other than its menu bar.
bool isWindowContent(const QWidget *widget, const QWidget *window)
{
    if (widget->window() != window)
        return false;
    const auto *main = qobject_cast<const QMainWindow *>(window);
    const QWidget *menus = main ? main->menuWidget() : nullptr;
    return !(menus && (widget == menus || menus->isAncestorOf(widget)));
}

// One change of what the sheet shows, drawn as one frame. A progress bar repaints at once when
// its value changes, and so puts on the screen what had changed before it: without this, the next
// item's count beside the previous item's names and percent, or a new bar beside the old percent,
// until the main thread next draws (a while on a busy machine).
class OneFrame
{
public:
    explicit OneFrame(QWidget *sheet) : sheet_(sheet), drawing_(sheet->updatesEnabled())
    {
        if (drawing_)
            sheet_->setUpdatesEnabled(false);
    }
    ~OneFrame()
    {
        if (drawing_)
            sheet_->setUpdatesEnabled(true);
    }
    OneFrame(const OneFrame &) = delete;
    OneFrame &operator=(const OneFrame &) = delete;

private:
    QWidget *sheet_;
    bool drawing_;
};

} // namespace

NXProgressController::NXProgressController(QObject *parent) : QObject(parent)
{
    buildPanel();
}

NXProgressController::~NXProgressController()
{
    if (worker_.joinable()) {
        if (workerRunning_ && ptrInterrupter_)
            ptrInterrupter_(target_.data());
        worker_.join();
    }
    stopTimer();
    QPointer<QDialog> panel(progressPanel_);
    delete panel;
}

qint64 NXProgressController::now() const
{
    return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch();
}

template <class F>
void NXProgressController::onMainThread(F f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

// --- opening

void NXProgressController::showWithInWindow(QWidget *window, ConvertEntry converter, UpdaterEntry infoGetter,
                                            InterruptEntry interrupter, bool beginView, QObject *target)
{
    setStartConvertFailed(false);
    {
        std::lock_guard lock(workerMutex_);
        failures_.clear();
        outputs_.clear();
    }
    stopRequested_ = false;
    afterEnd_ = nullptr;
    const auto appSetting = DNSetting::shareSetting().appSetting();
    shutdownButton_->setChecked(appSetting && appSetting->isShutdowWhenDone());
    openButton_->setChecked(appSetting && appSetting->isOpenFolderWhenDone());

    placeFace(photoEncodeView_, beginView);
    placeFace(videoConvertView_, !beginView);

    ptrConverter_ = std::move(converter);
    ptrUpdater_ = std::move(infoGetter);
    ptrInterrupter_ = std::move(interrupter);
    target_ = target;
    NXWindowPlacement::attachSheet(progressPanel_, window);
    // The sheet keeps the window's content from the user itself (eventFilter), not by the
    // window system's modality, which would also take the window's menus and title bar from
    // them: the Quit command and the window's close stay theirs while a batch runs, and are Stop.
    progressPanel_->setWindowModality(Qt::NonModal);
    progressPanel_->show();
    qApp->installEventFilter(this);

    running_ = true;
    itemStarted_ = false;
    lastFigures_.reset();
    // The run before is gone: its last item is followed no more (a poll before this run's first
    // item would name it again), and its count is not this run's.
    followItem(nullptr, NXProgressItemTimes());
    totoalConvertCount_ = 0;
    currentConvertCount_ = 0;
    {
        const OneFrame frame(progressPanel_);
        state_remain_->setText(QString());
        // Nothing is known of the batch's first item yet: no times, no speed, no time left.
        DNShowElided(currentTitle_, QString());
        DNShowElided(currentTargetName_, tr("fetching..."));
        showNothingDone();
        showNoPhotoDone();
        startTimeLabel_->setText(kUnknownTime);
        endTimeLabel_->setText(kUnknownTime);
        medioDuration_->setText(kUnknownTime);
    }
    startConvertProgress();

    startConvertDate_ = now();
    stopTimer();
    updateTimer_ = new QTimer(this);
    updateTimer_->setInterval(kPollIntervalMs);
    connect(updateTimer_, &QTimer::timeout, this, &NXProgressController::updateInfomation);
    updateTimer_->start();
}

// The batch blocks its thread until it is done; the end is carried out on the main thread.
void NXProgressController::startConvertProgress()
{
    QPointer<NXProgressController> self(this);
    ConvertEntry converter = ptrConverter_;
    QObject *target = target_.data();
    if (worker_.joinable())
        worker_.join();
    workerRunning_ = true;
    worker_ = std::thread([this, self, converter, target] {
        if (converter)
            converter(target);
        workerRunning_ = false;
        // The sheet waits for this thread before it goes, so it is still there.
        QMetaObject::invokeMethod(self.data(), [self] { if (self) self->progressDidEnd(); }, Qt::QueuedConnection);
    });
}

// --- called by the batch

void NXProgressController::setTotalConvertCount(int count)
{
    onMainThread([this, count] { totoalConvertCount_ = count; });
}

void NXProgressController::setInfoWithNode(const NXMediaNodePtr &node)
{
    // The times are read off the item here, before the driver works on it; the sheet follows the
    // item from the step that counts it, so that its names never show under the previous count.
    NXProgressItemTimes times = NXProgressTimesForNode(node.get());
    onMainThread([this, node, times] {
        const OneFrame frame(progressPanel_);
        followItem(node, times);
        itemStarted_ = false;
        lastFigures_.reset();
        ++currentConvertCount_;
        state_remain_->setText(tr("%1 / %2 Converting").arg(currentConvertCount_).arg(totoalConvertCount_));
        // The count, the item's names and its figures change together: the item has done nothing
        // yet, whatever the last poll showed of the one before (a slideshow before it too).
        showNothingDone();
        showNoPhotoDone();
        showItem();
        onConvertStarting();
    });
}

void NXProgressController::setStartConvertFailed(bool failed)
{
    std::lock_guard lock(workerMutex_);
    convert_init_status_ = failed;
}

bool NXProgressController::startConvertFailed() const
{
    std::lock_guard lock(workerMutex_);
    return convert_init_status_;
}

void NXProgressController::reportConvertFailure(const QString &item, const ConvertFailureReason &reason)
{
    DNRoughLog(QStringLiteral("The conversion of %@ failed: %@"), item, reason.text());
    const QString shown = NXConvertFailureText(reason);
    std::lock_guard lock(workerMutex_);
    // One failed item a line: a line break in its name is drawn as a mark, not followed.
    const QString name = DNDisplayName(item);
    failures_.append(shown.isEmpty() ? name : tr("%1: %2", "an item that was not converted, and why").arg(name, shown));
}

QStringList NXProgressController::convertFailures() const
{
    std::lock_guard lock(workerMutex_);
    return failures_;
}

void NXProgressController::reportConvertOutput(const QString &output)
{
    std::lock_guard lock(workerMutex_);
    outputs_.append(output);
}

void NXProgressController::converterStateDidChanged(int code)
{
    if (code != kEncodeStateStarted)
        return;
    onMainThread([this] {
        const OneFrame frame(progressPanel_);
        // The remaining time is reckoned from the item's start: a group's members, the passes of
        // a two-pass item and a join each report their own start, while the percent runs over
        // the whole item.
        if (!itemStarted_) {
            startConvertDate_ = now();
            itemStarted_ = true;
            // Its output is named now.
            showItem();
        }
        onConvertConverting();
    });
}

NXMediaNodePtr NXProgressController::convertingNode() const
{
    std::lock_guard lock(workerMutex_);
    return mediaNode_.lock();
}

void NXProgressController::setConvertingNode(const NXMediaNodePtr &node)
{
    // The times are read off the item before the driver works on it: it dresses a group's
    // members for their own conversions meanwhile.
    followItem(node, NXProgressTimesForNode(node.get()));
    // What follows is reckoned anew (a slideshow's movie after its pictures), and shown from
    // nothing done: the video face still shows the item before.
    onMainThread([this, following = bool(node)] {
        const OneFrame frame(progressPanel_);
        itemStarted_ = false;
        lastFigures_.reset();
        if (following) {
            showNothingDone();
            showItem();
        }
    });
}

void NXProgressController::followItem(const NXMediaNodePtr &node, const NXProgressItemTimes &times)
{
    std::lock_guard lock(workerMutex_);
    mediaNode_ = node;
    itemTimes_ = times;
}

// --- actions

void NXProgressController::stopProgress()
{
    const OneFrame frame(progressPanel_);
    stopRequested_ = true;
    if (ptrInterrupter_)
        ptrInterrupter_(target_.data());
    stopTimer();
    setConvertingNode(nullptr);
    onConvertStoping();
}

bool NXProgressController::requestClose()
{
    if (!running_)
        return true;
    stopBatch();
    return false;
}

bool NXProgressController::stopBatch()
{
    if (!running_ || stopRequested_)
        return false;
    stopProgress();
    return true;
}

void NXProgressController::afterBatchEnds(std::function<void()> then)
{
    afterEnd_ = std::move(then);
}

bool NXProgressController::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *window = progressPanel_->parentWidget();
    if (!running_ || !window || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    if (watched == window && event->type() == QEvent::Close) {
        // The first close is Stop; one made while the batch stops closes the window once the
        // batch has ended (closing the main window ends the program).
        if (!stopBatch())
            afterBatchEnds([window = QPointer<QWidget>(window)] {
                if (window)
                    window->close();
            });
        event->ignore();
        return true;
    }
    // What the user does to the window's content while the sheet is up does not reach it (the
    // batch works on the list as it was); its menu bar stays the user's.
    return isUserInput(event->type()) && isWindowContent(static_cast<QWidget *>(watched), window);
}

void NXProgressController::stopTimer()
{
    if (!updateTimer_)
        return;
    updateTimer_->stop();
    updateTimer_->deleteLater();
    updateTimer_ = nullptr;
}

void NXProgressController::updateInfomation()
{
    if (!ptrUpdater_)
        return;
    const std::optional<QVariantMap> info = ptrUpdater_(target_.data());
    if (!info)
        return;
    const OneFrame frame(progressPanel_);
    const int category = info->value(QStringLiteral("EncodeCategory")).toInt();
    if (category == 1 || category == 2) {
        // Until the item reports its start the engine's figures are not the item's: the driver
        // still shows the item before (or the run before) until the item's engine runs. The item
        // has done nothing yet, and its speed is not known.
        const bool own = itemStarted_;
        const int percent = own ? info->value(QStringLiteral("current_percent")).toInt() : 0;
        const int frames = own ? info->value(QStringLiteral("frame_number")).toInt() : 0;
        const int converted = own ? info->value(QStringLiteral("convertedTime")).toInt() : 0;
        const int fps = own ? info->value(QStringLiteral("currentFPS")).toInt() : -1;
        // The engine made progress since the last poll when any of its figures moved; one held
        // (stopped, or waiting on its source) moves none.
        const ProgressFigures figures{percent, frames, converted};
        const bool advanced = lastFigures_ && *lastFigures_ != figures;
        lastFigures_ = figures;
        curProgress_->setValue(percent);
        setConvertFPS(fps);
        setConvertedFrames(frames);
        setConvertProgress(percent, advanced);
        setCurConvertTime(converted);
    } else if (category == 0) {
        // The photo face is not drawn while the faces slide; the names above them still are.
        if (!isAnimationStart_) {
            const int frame = info->value(QStringLiteral("currentFrame")).toInt();
            const int total = info->value(QStringLiteral("totalFrames")).toInt();
            // A slideshow that reports no frames yet has nothing done, not a division by zero.
            encodePhotoProgress_->setValue(total > 0 ? int(qint64(frame) * 100 / total) : 0);
            encodeFrameLabel_->setText(tr("%1 / %2 Frame Finished").arg(frame).arg(total));
            photoEncodeProgress_->imageBeginEncoding(info->value(QStringLiteral("currentImage")).toString());
        }
    }

    showItem();
}

void NXProgressController::showItem()
{
    const NXMediaNodePtr node = convertingNode();
    const NXProgressItemNames names = NXProgressNamesForNode(node.get());
    NXProgressItemTimes times;
    {
        std::lock_guard lock(workerMutex_);
        times = itemTimes_;
    }
    const auto show = [](QLabel *label, const std::optional<QString> &text) {
        if (text)
            label->setText(*text);
    };
    // Names too long for the sheet are cut in their middle (a title keeps its number, a file its
    // extension in view) rather than widening it; a line break in one shows as a mark.
    if (names.currentTitle)
        DNShowElided(currentTitle_, *names.currentTitle, Qt::ElideMiddle);
    // The conversion names its output as it builds its engine's arguments, before the engine
    // starts; until then the item still carries the name its last conversion gave it (another
    // profile's, another run's), which is not the one this run writes.
    if (node) {
        std::optional<QString> target = times.plannedTargetName;
        if (itemStarted_ && names.currentTargetName)
            target = names.currentTargetName;
        DNShowElided(currentTargetName_, target ? *target : tr("fetching..."), Qt::ElideMiddle);
    }
    show(totalFrams_, times.frames);
    show(convertfps_, times.speed);
    show(startTimeLabel_, times.startTime);
    show(endTimeLabel_, times.endTime);
    show(medioDuration_, times.duration);
    show(converttime_, times.convertedTime);
}

void NXProgressController::showNothingDone()
{
    curProgress_->setValue(0);
    progress_->setText(QStringLiteral("%1 % ").arg(0));
    converttime_->setText(DNTimeStringFromSeconds(0));
    totalFrams_->setText(QString::number(0));
    setConvertFPS(-1);
    timeRemaid_->setText(kUnknownTime);
    // The next estimate is reckoned afresh.
    estimate_.reset();
}

void NXProgressController::showNoPhotoDone()
{
    encodePhotoProgress_->setValue(0);
    encodeFrameLabel_->setText(tr("%1 / %2 Frame Finished").arg(kUnknownFigure, kUnknownFigure));
    photoEncodeProgress_->forgetPhotos();
}

void NXProgressController::setConvertProgress(int percent, bool advanced)
{
    progress_->setText(QStringLiteral("%1 % ").arg(percent));
    const qint64 elapsed = now() - startConvertDate_;
    if (!itemStarted_ || percent < 1) {
        // Before the item produces output, or before its first percent is done, its pace is not
        // known: an estimate from no work done would be made up (it would count down from a
        // hundred times the seconds spent).
        estimate_.reset();
    } else if (!estimate_ || estimate_->percent != percent) {
        // A new percent step. One reached in the very second the item began has no time spent to
        // go by: it would read as "done".
        estimate_.reset();
        if (elapsed > 0)
            estimate_ = RemainingEstimate{percent, (100.0 - percent) * double(elapsed) / percent};
    } else if (advanced) {
        // Between percent steps, while the engine goes on, the estimate counts down a second per
        // poll, but never past zero: a slow step must not show the time growing again.
        estimate_->seconds = std::max(0.0, estimate_->seconds - 1.0);
    }
    // Otherwise no work was done since the last poll: nothing is nearer its end.
    timeRemaid_->setText(estimate_ ? DNTimeStringFromSeconds(int(std::trunc(estimate_->seconds))) : kUnknownTime);
}

void NXProgressController::setConvertFPS(int fps)
{
    // A negative speed is one the engine does not measure.
    convertfps_->setText(fps < 0 ? kUnknownFigure : QStringLiteral("%1 ").arg(fps));
}

void NXProgressController::setConvertedFrames(int frames)
{
    totalFrams_->setText(QString::number(frames));
}

void NXProgressController::setCurConvertTime(int seconds)
{
    converttime_->setText(DNTimeStringFromSeconds(seconds));
}

// --- status steps

void NXProgressController::onConvertStarting()
{
    stopButton_->setEnabled(false);
    state_remain_above_progress_->setText(tr("Waiting..."));
    waitingProgress_->setVisible(true);
    waitingProgress_->setRange(0, 0);
}

void NXProgressController::onConvertConverting()
{
    stopButton_->setEnabled(true);
    state_remain_above_progress_->setText(tr("Converting..."));
    waitingProgress_->setRange(0, 1);
    waitingProgress_->setVisible(false);
}

void NXProgressController::onConvertStoping()
{
    stopButton_->setEnabled(false);
    state_remain_above_progress_->setText(tr("Stopping..."));
    waitingProgress_->setVisible(true);
    waitingProgress_->setRange(0, 0);
}

void NXProgressController::onConvertStopped()
{
    state_remain_above_progress_->setText(QString());
    waitingProgress_->setRange(0, 1);
    waitingProgress_->setVisible(false);
    QTimer::singleShot(0, this, &NXProgressController::cleanAllFieldData);
}

void NXProgressController::cleanAllFieldData()
{
    const OneFrame frame(progressPanel_);
    const QString zeroTime = QStringLiteral("00:00:00");
    stopButton_->setEnabled(false);
    convertfps_->setText(QStringLiteral("0"));
    curProgress_->setValue(0);
    totalFrams_->setText(QStringLiteral("0"));
    converttime_->setText(zeroTime);
    progress_->setText(QStringLiteral("%1 % ").arg(0));
    DNShowElided(currentTitle_, QString());
    DNShowElided(currentTargetName_, QString());
    timeRemaid_->setText(zeroTime);
    startTimeLabel_->setText(zeroTime);
    endTimeLabel_->setText(zeroTime);
    medioDuration_->setText(zeroTime);
}

// --- end of the batch

void NXProgressController::progressDidEnd()
{
    currentConvertCount_ = 0;
    const QStringList failures = convertFailures();
    // Shutting down is for a batch that ran to its end: never after Stop, never after a
    // conversion that failed (the user would come back to a machine that is off, a batch that is
    // not done and no word of why).
    if (shutdownButton_->isChecked() && !stopRequested_ && !startConvertFailed() && failures.isEmpty())
        DNShutdownComputer();
    DNRoughLog(QStringLiteral("progressDidEnd"));
    bool wroteOutput = false;
    {
        std::lock_guard lock(workerMutex_);
        wroteOutput = !outputs_.isEmpty();
    }
    // A batch that wrote nothing (every item failed, or Stop came first) leaves nothing to look
    // at in the folder.
    if (openButton_->isChecked() && wroteOutput) {
        const auto appSetting = DNSetting::shareSetting().appSetting();
        QString folder = appSetting ? appSetting->videoOutputDirectory() : QString();
        if (folder.isEmpty())
            folder = DNSettingFolders::defaultMoviesFolder();
        DNOpenFolderInFinder(folder);
    }
    progressPanel_->done(QDialog::Accepted);
    running_ = false;
    qApp->removeEventFilter(this);
    if (!failures.isEmpty())
        showConvertFailures(failures);
    DNNotificationCenter::defaultCenter().enqueueNotification(progressDidEndNotificationName(),
                                                              QVariant(startConvertFailed() ? 1 : 0));
    onConvertStopped();
    // A quit asked for while the batch stopped, now that nothing runs.
    if (std::function<void()> then = std::exchange(afterEnd_, nullptr))
        QTimer::singleShot(0, this, std::move(then));
}

void NXProgressController::showConvertFailures(const QStringList &failures)
{
    failureAlert_ = DNOpenAlertSheet(progressPanel_->parentWidget(), QMessageBox::Critical, tr("Conversion Failed"),
                                     tr("These items could not be converted:"), failures.join(QLatin1Char('\n')),
                                     tr("OK"));
    failureAlert_->setObjectName(QStringLiteral("convertFailedAlert"));
}

void NXProgressController::progressSheetDidEnd()
{
    stopTimer();
    progressPanel_->hide();
}
