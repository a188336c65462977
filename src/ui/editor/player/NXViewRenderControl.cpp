/*
 * Runs the player process for the editor's previews and joins what comes back by two roads: output
 * lines, which fill the flags with time, pause, length and size, and images from the frame
 * receiver, which go to both views. The receiver has to exist before a launch, because its
 * connection name is one of the player's arguments. A stream's start is held until the picture
 * size is settled, and the latest frame waits with it. When the process ends, the run's state is
 * cleared and the receiver dropped, so each further run needs a new one.
 */
#include "NXViewRenderControl.h"

#include "ui/editor/preview/NXEditMovieView.h"

#include "core/log/DNLogger.h"
#include "core/platform/DNBundle.h"
#include "core/settings/DNSettingFolders.h"
#include "player/HVPlayerArguments.h"
#include "player/HVPlayerProcess.h"
#include "player/HVPlayerStatus.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <utility>

namespace {
// Playback is not held back at the trim end: the right limit starts far beyond any clip.
constexpr float kNoRightLimit = 3600000.0f;

// Source pixels over the factor, truncated. The factor is itself a quotient of the two sizes, so
// the result may come out a hair under the whole number it stands for.
int shownLength(int source, double factor)
{
    // The small addend keeps a quotient such as 639.9999 from being cut to 639 instead of 640.
    return int(std::trunc(source / factor + 1e-3));
}
} // namespace

NXViewRenderControl::NXViewRenderControl(QObject *parent) : QObject(parent)
{
    makeInit();
}

NXViewRenderControl::~NXViewRenderControl()
{
    // Ends the process without going through mplayerTerminated, so the video control gets no
    // videoStopped call during destruction.
    endPlayer();
    if (videoEditRender_) {
        // The target is cleared first so that the receiver cannot call back into this object while
        // both are being destroyed.
        videoEditRender_->setTarget(nullptr);
        delete videoEditRender_;
    }
}

void NXViewRenderControl::makeInit()
{
    flags_.leftLimitedTime = 0;
    flags_.rightLimitedTime = kNoRightLimit;
}

void NXViewRenderControl::auto_detect_video_format_with_node(const NXMediaNodePtr &item)
{
    if (!videoEditRender_) {
        videoEditRender_ = new NXViewMPlayerRender(HVPlayerArguments::nextEditorBufferName(), this);
        videoEditRender_->setTarget(this);
    }
    // Set on every call, as a receiver that already exists may have been prepared for an item of
    // another format.
    videoEditRender_->setPixFormat(HVPlayerArguments::pixelFormatForItem(item));
}

void NXViewRenderControl::setLimitedLeftTime(float left, float right)
{
    flags_.leftLimitedTime = left;
    flags_.rightLimitedTime = right;
}

void NXViewRenderControl::setPercentageLimitedLeftTime(float left, float right)
{
    // Uses the duration known at this moment, so that has to be set first: 0.25 and 0.5 of 80 s
    // give 20 s and 40 s, and a later change of duration does not move them.
    setLimitedLeftTime(left * flags_.duration, right * flags_.duration);
}

int NXViewRenderControl::status() const
{
    if (flags_.isWaitingCache)
        return StatusWaitingCache;
    if (!flags_.isStarted)
        return StatusStopped;
    return flags_.isPaused ? StatusPaused : StatusPlaying;
}

float NXViewRenderControl::currentPlaybackPercent() const
{
    // On a scale of 0 to 100, unlike convertTimeToPercent, which gives a fraction: 30 s of 120 s
    // is 25 here and 0.25 there.
    return flags_.duration > 0 ? flags_.currentPlaybackTime / flags_.duration * 100.0f : 0.0f;
}

float NXViewRenderControl::convertTimeToPercent(float seconds) const
{
    return flags_.duration > 0 ? seconds / flags_.duration : 0.0f;
}

void NXViewRenderControl::setPlayerVolume(float volume)
{
    // Kept even when no player runs; the command is then dropped.
    flags_.volumes = volume;
    sendToMplayersInput(flags_.isPaused ? HVPlayerArguments::volumeStayPausedCommand(volume)
                                        : HVPlayerArguments::volumeCommand(volume));
}

void NXViewRenderControl::seekToDuration(double seconds)
{
    sendToMplayersInput(HVPlayerArguments::seekAbsoluteCommand(seconds));
}

void NXViewRenderControl::seekToDurationInPercent(float percent)
{
    seekToDuration(double(flags_.duration) * percent / 100.0);
}

void NXViewRenderControl::skipSeconds(double seconds)
{
    sendToMplayersInput(flags_.isPaused ? HVPlayerArguments::seekRelativeStayPausedCommand(seconds)
                                        : HVPlayerArguments::seekRelativeCommand(seconds));
}

void NXViewRenderControl::pauseOrContinue()
{
    sendToMplayersInput(HVPlayerArguments::pauseCommand());
}

void NXViewRenderControl::stopPlay()
{
    // The views stay stopped until the end of the process is reported, when mplayerTerminated
    // releases them.
    setViewsStopped(true);
    sendToMplayersInput(HVPlayerArguments::quitCommand());
}

void NXViewRenderControl::saveSnapshotToDirectory(const QString &folder)
{
    setCurrentDirectoryPath(folder);
    sendToMplayersInput(HVPlayerArguments::screenshotCommand());
}

QString NXViewRenderControl::workingDirectory() const
{
    if (!currentDirectoryPath_.isEmpty() && QFileInfo(currentDirectoryPath_).isDir())
        return currentDirectoryPath_;
    // A player cannot be started in a folder that is not there; a user without a pictures folder
    // still sees the video.
    const QString pictures = DNSettingFolders::defaultPicturesFolder();
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void NXViewRenderControl::sendToMplayersInput(const QString &command)
{
    // Without a running player the command is dropped, not queued, so callers need no check of
    // their own.
    if (myEditMplayerTask_)
        myEditMplayerTask_->sendCommand(command);
}

void NXViewRenderControl::setViewsStopped(bool stopped)
{
    if (originalView_)
        originalView_->setMovieStop(stopped);
    if (effectView_)
        effectView_->setMovieStop(stopped);
}

void NXViewRenderControl::endPlayer()
{
    if (!myEditMplayerTask_)
        return;
    // Its end is no longer ours to report; it is ended before another player takes its buffer name.
    myEditMplayerTask_->disconnect(this);
    myEditMplayerTask_->endGracefully();
    myEditMplayerTask_->deleteLater();
    myEditMplayerTask_ = nullptr;
}

void NXViewRenderControl::startPlaybackWithParams(const QStringList &params)
{
    setViewsStopped(false);
    // The old player's signals are cut before the flags are set, so its late output or its end
    // cannot disturb the new run.
    endPlayer();
    flags_.isStarted = true;
    flags_.isWaitingCache = true;
    flags_.isPaused = false;
    startingPlaybackSeen_ = false;
    streamStartPending_ = false;
    pendingFrame_ = QImage();
    if (!videoEditRender_) {
        // The editor prepares the receiver first (auto_detect_video_format_with_node); without
        // one no frame could reach the previews.
        DNRoughLog(QStringLiteral("editor player: no frame receiver, nothing is played"));
        // Takes the same way out as a real end: the flags set above are undone and the video
        // control still hears videoStopped.
        mplayerTerminated();
        return;
    }

    const QString program = DNBundle::pathForCompanion(QStringLiteral("HVPlayer"));
    // The scale size and the left limit are read here once; setting them later has no effect on
    // the player until the next launch.
    const QStringList arguments =
        HVPlayerArguments::editorArguments(params, flags_.scaleSize.width(), flags_.scaleSize.height(),
                                           flags_.leftLimitedTime, videoEditRender_->connectionName());
    myEditMplayerTask_ = new HVPlayerProcess(this);
    // Connected before the launch, so that early output or an early end is not missed.
    connect(myEditMplayerTask_, &HVPlayerProcess::terminated, this, &NXViewRenderControl::mplayerTerminated);
    connect(myEditMplayerTask_, &HVPlayerProcess::outputLines, this, &NXViewRenderControl::readOutputLines);
    DNRoughLog(QStringLiteral("editor player: %@ %@"), program, arguments.join(QLatin1Char(' ')));
    if (!myEditMplayerTask_->launch(program, arguments, workingDirectory(),
                                    MPlayerFrameReceiver::channelDirectory()))
        DNRoughLog(QStringLiteral("editor player: the player %@ cannot be started"), program);
}

void NXViewRenderControl::readOutputLines(const QStringList &lines)
{
    using HVPlayerStatus::LineKind;
    for (const QString &text : lines) {
        const HVPlayerStatus::Line line = HVPlayerStatus::classifyLine(text, true);
        switch (line.kind) {
        case LineKind::Status:
            flags_.currentPlaybackTime = float(line.value);
            // A status line means that playback moves, so the first one after a pause ends it. The
            // flag is cleared before the call, and further status lines do not repeat it.
            if (flags_.isPaused) {
                flags_.isPaused = false;
                if (videoControl_)
                    videoControl_->videoContinus();
            }
            break;
        case LineKind::Paused:
            flags_.isPaused = true;
            if (videoControl_)
                videoControl_->videoPaused();
            break;
        case LineKind::Length: {
            // A title's records round its time to the second, and its data to the picture.
            constexpr double kRoundingSeconds = 1.0;
            // A length under 1 s counts as unknown and is replaced. Otherwise the player's value
            // is taken only if it measures the length and differs by more than a second: with 5400
            // s set, 5400.6 changes nothing and 5460 is taken.
            if (flags_.duration < 1.0f
                || (flags_.playerMeasuresLength && std::abs(line.value - double(flags_.duration)) > kRoundingSeconds))
                flags_.duration = float(line.value);
            break;
        }
        case LineKind::VideoWidth:
            // Both begin as the source width; takeStreamStartWhenSized may later reduce the shown
            // one, while the original stays. The height goes the same way.
            flags_.videoWidth = flags_.originalWidth = int(line.value);
            takeStreamStartWhenSized();
            break;
        case LineKind::VideoHeight:
            flags_.videoHeight = flags_.originalHeight = int(line.value);
            takeStreamStartWhenSized();
            break;
        case LineKind::StartingPlayback:
            flags_.isStarted = true;
            // From here on no size line is awaited: a pending start goes ahead even if the size is
            // still unknown.
            startingPlaybackSeen_ = true;
            takeStreamStartWhenSized();
            if (videoControl_)
                videoControl_->videoStarted();
            break;
        case LineKind::Ignored:
            break;
        }
    }
}

void NXViewRenderControl::videoWillStart(NXViewMPlayerRender *)
{
    streamStartPending_ = true;
    takeStreamStartWhenSized();
}

// Called after each event that may settle the size, in whatever order they come. The pending flag
// lets one videoWillStart be taken only once.
void NXViewRenderControl::takeStreamStartWhenSized()
{
    if (!streamStartPending_ || !videoEditRender_)
        return;
    // The size lines come before "Starting playback..." when they come at all.
    const bool sized = flags_.videoWidth != 0 && flags_.videoHeight != 0;
    if (!sized && !startingPlaybackSeen_)
        return;
    streamStartPending_ = false;
    const int w = int(videoEditRender_->imageWidth());
    const int h = int(videoEditRender_->imageHeight());
    if (flags_.videoHeight != 0 && flags_.videoWidth != 0) {
        if (h == flags_.videoHeight && w == flags_.videoWidth) {
            flags_.needApplyTransform = false;
        } else {
            flags_.needApplyTransform = true;
            // The source size becomes the shown size, and the transform then stretches the
            // player's frames to it. A 1440x1080 source with factors 2.25 across and 3 down is
            // shown as 640x360; frames of 320x180 would then be scaled by 2 both ways.
            flags_.videoWidth = shownLength(flags_.videoWidth, flags_.scaleSizeFactor.width());
            flags_.videoHeight = shownLength(flags_.videoHeight, flags_.scaleSizeFactor.height());
            flags_.transform = QTransform::fromScale(double(flags_.videoWidth) / double(w),
                                                     double(flags_.videoHeight) / double(h));
        }
    } else {
        // The output told no size, so the receiver's image size is taken as the shown one and
        // frames pass unscaled. The original size stays 0.
        flags_.videoHeight = h;
        flags_.videoWidth = w;
        flags_.needApplyTransform = false;
    }
    if (videoControl_)
        videoControl_->videoWillStartAction(this);
    // The held frame follows the video control's call, so the control can read the sizes before
    // anything is shown. The exchange empties the member, and the pending flag is already down, so
    // the frame is not held again.
    if (!pendingFrame_.isNull())
        videoNeedDisplay(std::exchange(pendingFrame_, QImage()));
}

void NXViewRenderControl::videoNeedDisplay(const QImage &image)
{
    if (streamStartPending_) {
        // Only the latest early frame is kept; each new one replaces the one before.
        pendingFrame_ = image;
        return;
    }
    QImage frame = image;
    if (flags_.needApplyTransform) {
        const QSize shown(int(std::lround(image.width() * flags_.transform.m11())),
                          int(std::lround(image.height() * flags_.transform.m22())));
        frame = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The views are held by QPointer, so one that has been deleted reads as null and is skipped.
    for (NXEditMovieView *view : {originalView_.data(), effectView_.data()}) {
        if (!view)
            continue;
        view->setCurrentVideoFrame(frame);
        view->displayImage();
    }
}

void NXViewRenderControl::videoWillStop(NXViewMPlayerRender *)
{
    // With the pending start dropped, a late size line cannot start a stream that is already over,
    // and the zeroed sizes are not carried into the next one.
    streamStartPending_ = false;
    pendingFrame_ = QImage();
    flags_.videoHeight = flags_.originalHeight = 0;
    flags_.videoWidth = flags_.originalWidth = 0;
}

void NXViewRenderControl::mplayerTerminated()
{
    // There is no process when startPlaybackWithParams comes here for want of a receiver.
    // Otherwise this may be running inside the process's own signal, so the object is deleted
    // later, from the event loop.
    if (myEditMplayerTask_) {
        myEditMplayerTask_->disconnect(this);
        myEditMplayerTask_->deleteLater();
        myEditMplayerTask_ = nullptr;
    }
    flags_.isStarted = false;
    flags_.isWaitingCache = false;
    flags_.isPaused = false;
    streamStartPending_ = false;
    pendingFrame_ = QImage();
    flags_.currentPlaybackTime = 0;
    // The duration is forgotten too: unless it is set again before the next run, the first length
    // the player prints is taken.
    flags_.duration = 0;
    flags_.videoHeight = flags_.originalHeight = 0;
    flags_.videoWidth = flags_.originalWidth = 0;
    // The next launch makes a receiver under a new name.
    if (videoEditRender_) {
        videoEditRender_->terminateConnection();
        videoEditRender_->setTarget(nullptr);
        // A killed player may have left its frame buffer behind.
        videoEditRender_->receiver()->removeLeftovers();
        videoEditRender_->deleteLater();
        // Cleared at once although the object lives on until the event loop deletes it, so
        // auto_detect_video_format_with_node makes a new receiver and does not reuse this one.
        videoEditRender_ = nullptr;
    }
    setViewsStopped(false);
    // Told last, when the flags are reset and neither process nor receiver is left.
    if (videoControl_)
        videoControl_->videoStopped();
}
