#pragma once

// What the progress sheet's tests share: a disc and media files of given lengths, the main
// window's three entry points over a scripted batch, the after-conversion requests recorded
// instead of carried out, and a progress dictionary as the driver makes it.
#include "ui/progress/NXProgressController.h"

#include "ui/ui_test_support.h"

#include "core/notify/DNNotificationCenter.h"
#include "core/util/DNSystemActions.h"
#include "dvd/DNDVDNode.h"
#include "dvd/file/DNFileNode.h"

#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace progresstest {

// A disc "MOVIE" with titles of the given lengths.
inline DNDVDNodePtr makeDisc(const QList<int> &lengths)
{
    QList<DNDVDTitlePtr> titles;
    for (int i = 0; i < lengths.size(); ++i) {
        auto title = std::make_shared<DNDVDTitle>();
        title->setIndex(i);
        title->setLength(lengths[i]);
        title->setOutputName(QStringLiteral("/out/MOVIE_T%1.mp4").arg(i + 1));
        titles.append(title);
    }
    auto source = NXDVDSourceInfo::sourceInfo();
    source->setName(QStringLiteral("MOVIE"));
    return DNDVDNode::dvdNodeWithData(titles, source);
}

// The main window's three entry points as plain functions over a scripted batch: each item
// waits until the test lets it go (or Stop is pressed).
struct Batch
{
    NXProgressController *sheet = nullptr;
    QList<NXMediaNodePtr> items;
    bool failSecondStart = false;
    // Items (by position) whose engine fails: they write nothing.
    QList<int> failing;
    // Each item's engine reports its start only when the test lets it (letStart), as a driver
    // does once the engine's arguments are built; beforeStart runs on the batch's thread just
    // before (the driver names the item's output there).
    bool holdStarts = false;
    std::function<void(int item)> beforeStart;

    std::mutex mutex;
    std::condition_variable wake;
    int released = 0;
    int startsLetGo = 0;
    std::atomic<int> started{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> returned{false};
    std::atomic<int> interrupts{0};
    std::optional<QVariantMap> progress;

    void release()
    {
        std::lock_guard lock(mutex);
        ++released;
        wake.notify_all();
    }

    void letStart()
    {
        std::lock_guard lock(mutex);
        ++startsLetGo;
        wake.notify_all();
    }

    void run()
    {
        sheet->setTotalConvertCount(int(items.size()));
        for (int i = 0; i < items.size() && !stop; ++i) {
            sheet->setInfoWithNode(items[i]);
            if (failSecondStart && i == 1) {
                sheet->setStartConvertFailed(true);
                break;
            }
            if (holdStarts) {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return startsLetGo > i || stop; });
                if (stop)
                    break;
            }
            if (beforeStart)
                beforeStart(i);
            sheet->converterStateDidChanged(NXProgressController::kEncodeStateStarted);
            ++started;
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return released > i || stop; });
            if (stop)
                break;
            if (failing.contains(i))
                sheet->reportConvertFailure(QStringLiteral("item %1").arg(i + 1),
                                            ConvertFailureReason(ConvertFailureKind::Unexplained,
                                                                 {QStringLiteral("the engine failed")}));
            else
                sheet->reportConvertOutput(QStringLiteral("/out/item%1.mp4").arg(i + 1));
        }
        returned = true;
    }

    NXProgressController::ConvertEntry converter()
    {
        return [this](QObject *) { run(); };
    }
    NXProgressController::UpdaterEntry updater()
    {
        return [this](QObject *) { return progress; };
    }
    NXProgressController::InterruptEntry interrupter()
    {
        return [this](QObject *) {
            ++interrupts;
            stop = true;
            std::lock_guard lock(mutex);
            wake.notify_all();
        };
    }
};

// Records the after-conversion requests instead of carrying them out, and the end notification.
struct AfterBatch
{
    QStringList requests;
    QList<QVariant> ended;
    DNNotificationCenter::ObserverId observer;

    AfterBatch()
    {
        DNSetOpenHandler([this](const QString &target) {
            requests.append(QStringLiteral("open ") + target);
            return true;
        });
        DNSetPowerRequestHandler([this](DNPowerRequest r) {
            requests.append(r == DNPowerRequest::Shutdown ? QStringLiteral("shutdown") : QStringLiteral("other"));
            return true;
        });
        observer = DNNotificationCenter::defaultCenter().addObserver(
            NXProgressController::progressDidEndNotificationName(),
            [this](const DNNotification &n) { ended.append(n.object); });
    }
    ~AfterBatch()
    {
        DNNotificationCenter::defaultCenter().removeObserver(observer);
        DNSetOpenHandler({});
        DNSetPowerRequestHandler({});
    }
};

// A window with a scripted batch's sheet on it. The batch outlives the sheet, which stops it
// and waits for it as it goes.
class SheetOnWindow
{
    // The application, before any widget.
    struct App
    {
        App() { uitest::app(); }
    } app_;

public:
    AfterBatch after;
    QWidget window;
    Batch batch;
    NXProgressController sheet;

    SheetOnWindow()
    {
        window.resize(640, 420);
        window.show();
        batch.sheet = &sheet;
    }
};

inline QVariantMap progressInfo(int percent, int fps, int converted, int frame = 0)
{
    return {{QStringLiteral("EncodeCategory"), 2},
            {QStringLiteral("current_percent"), percent},
            {QStringLiteral("currentFPS"), fps},
            {QStringLiteral("convertedTime"), converted},
            {QStringLiteral("frame_number"), frame}};
}


// A media file of the given length, trimmed from..to (fractions) when asked.
inline DNFileNodePtr makeFile(const QString &path, float seconds, float from = 0, float to = 1)
{
    auto file = std::make_shared<DNFileNode>();
    file->setPath(path);
    file->videoTracks().append(std::make_shared<DNTVideo>());
    file->videoTracks().first()->duration = seconds;
    file->setting()->setTrimEnable(from > 0 || to < 1);
    file->setting()->setTrimStartPercent(from);
    file->setting()->setTrimEndPercent(to);
    return file;
}

} // namespace progresstest
