// The progress sheet over the real conversion driver and engines: a batch of two titles of the
// authored disc, converted on the sheet's worker thread, and a batch stopped part-way.
#include "ui/progress/NXProgressController.h"

#include "ui/ui_test_support.h"

#include "convert/driver/DNVideoConverter.h"
#include "core/notify/DNNotificationCenter.h"
#include "core/platform/DNBundle.h"
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNMainWindowSetting.h"
#include "core/settings/DNSetting.h"
#include "core/util/DNSystemActions.h"
#include "dvd/NXDVDUtilities.h"
#include "profiles/DNProfile.h"

#include "support/ffprobe.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

// A failed load is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The null node is still returned, so callers must check it before use.
DNDVDNodePtr loadFixtureDisc()
{
    QString error;
    DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(
        NXDVDUtilities::sourceInfoForDVDPath(testsupport::fixturePath(QStringLiteral("dvd/ntsc"))), &error);
    EXPECT_TRUE(node) << error.toStdString();
    if (node)
        node->setProfile(DNProfile::parserFromContentOfFile(
            DNBundle::pathForResource(QStringLiteral("profiles/DVD/MacGen_MP4_MPEG4.plist"))));
    return node;
}

// The setting takes fractions of the title's length, not seconds: on a title of 10 s, from 1 and
// seconds 2 give 0.1 and 0.3. The length must not be zero.
void trim(const DNDVDTitlePtr &title, double from, double seconds)
{
    auto setting = title->setting();
    setting->setTrimEnable(true);
    setting->setTrimStartPercent(float(from / title->length()));
    setting->setTrimEndPercent(float((from + seconds) / title->length()));
}

// What the main window's "convertVideos", "updaterConvert" and "interruptConvert" do, over the
// driver: one title at a time, the state codes handed to the sheet, progress from the driver.
struct ShellBatch
{
    // Not owned, and it must be set before open(), because the worker uses it at once.
    NXProgressController *sheet = nullptr;
    DNDVDNodePtr disc;
    QList<int> titles;
    // Set from the interrupt handler while the worker's loop reads it, hence atomic, as is the
    // running flag that goes the other way.
    std::atomic<bool> stop{false};
    std::atomic<bool> running{false};
    std::mutex mutex;
    QList<int> results;
    QStringList outputs;

    // Static because the driver takes a plain function pointer; the batch comes back through the
    // context pointer given to DNVideoConverterStart.
    static int stateCallback(void *context, int code)
    {
        static_cast<ShellBatch *>(context)->sheet->converterStateDidChanged(code);
        return 0;
    }

    void convertVideos()
    {
        running = true;
        sheet->setTotalConvertCount(int(titles.size()));
        for (int index : titles) {
            // Tested before each title, so a Stop that falls between two titles starts nothing
            // more.
            if (stop)
                break;
            sheet->setInfoWithNode(disc->titleAt(index));
            const int result = DNVideoConverterStart(disc.get(), index, &ShellBatch::stateCallback, this);
            std::lock_guard lock(mutex);
            // Stored before the sign is looked at, so the result that ends the batch is in the
            // list too.
            results.append(result);
            if (result < 0) {
                // A stopped title ends the loop like a failed one but is not reported as a failed
                // start, which would change the number sent with the end notification.
                if (result != ConvertResultStopped)
                    sheet->setStartConvertFailed(true);
                break;
            }
            outputs.append(disc->titleAt(index)->outputName());
        }
        running = false;
    }

    // Outside a batch there is no dictionary, and the sheet then keeps the figures it shows.
    std::optional<QVariantMap> updaterConvert()
    {
        if (!running)
            return std::nullopt;
        ConvertProgressInfo info;
        DNVideoConverterProgress(&info);
        return QVariantMap{{QStringLiteral("EncodeCategory"), 2},
                           {QStringLiteral("currentFPS"), info.speed},
                           {QStringLiteral("frame_number"), info.frame},
                           {QStringLiteral("convertedTime"), info.time},
                           {QStringLiteral("current_percent"), info.percent}};
    }

    void interruptConvert()
    {
        // The flag goes up before the engine is told to stop. The other way round, a title that
        // completed between the two steps would let the loop go on to the next one.
        stop = true;
        if (running)
            DNVideoConverterStop();
    }

    // The three entry points capture this batch, so it has to outlive the sheet's run; both tests
    // declare it before the sheet, which is therefore destroyed first.
    void open(QWidget *window)
    {
        sheet->showWithInWindow(
            window, [this](QObject *) { convertVideos(); }, [this](QObject *) { return updaterConvert(); },
            [this](QObject *) { interruptConvert(); }, false, window);
    }
};

// Collects the object of each end notification, and for its lifetime swallows requests to open a
// folder or change the machine's power state, so a finished batch has no effect on the desktop
// running the test.
struct EndWatch
{
    QList<QVariant> ended;
    // Declared after the list its callback appends to. The callback holds this object's address,
    // so the destructor must remove the observer.
    DNNotificationCenter::ObserverId id = DNNotificationCenter::defaultCenter().addObserver(
        NXProgressController::progressDidEndNotificationName(), [this](const DNNotification &n) { ended.append(n.object); });
    EndWatch()
    {
        DNSetOpenHandler([](const QString &) { return true; });
        DNSetPowerRequestHandler([](DNPowerRequest) { return true; });
    }
    ~EndWatch()
    {
        DNNotificationCenter::defaultCenter().removeObserver(id);
        DNSetOpenHandler({});
        DNSetPowerRequestHandler({});
    }
};

// These settings are shared by the whole process and outlast the test, so each test calls this
// with its own temporary folder before it opens the sheet.
void useOutputFolder(const QString &folder)
{
    DNSetting::shareSetting().appSetting()->setVideoOutputDirectory(folder);
    DNSetting::shareSetting().mainWindowSetting()->setSafemode(false);
    DNSetting::shareSetting().mainWindowSetting()->setCpuCore(2);
}

// Digits only, so the "--:--:--" shown while the pace is unknown does not match.
const QRegularExpression kTimeText(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));

} // namespace

TEST(ProgressRealBatch, TwoTitlesConvertOnTheWorkerWhileTheSheetPolls)
{
    uitest::app();
    EndWatch watch;
    QTemporaryDir out;
    useOutputFolder(out.path());
    QWidget window;
    window.resize(640, 420);
    window.show();

    ShellBatch batch;
    batch.disc = loadFixtureDisc();
    ASSERT_TRUE(batch.disc);
    // Both titles keep seconds 1 to 3, which is the "00:00:02" looked for below.
    trim(batch.disc->titleAt(1), 1, 2);
    trim(batch.disc->titleAt(2), 1, 2);
    batch.titles = {1, 2};
    // Each of the test's polls is a second of the sheet's clock: a title of a moment has the time
    // to show a pace however fast the engines are.
    qint64 clock = 1000000;
    NXProgressController sheet;
    sheet.setClock([&] { return clock; });
    batch.sheet = &sheet;
    batch.open(&window);
    ASSERT_TRUE(sheet.updateTimer());
    EXPECT_EQ(sheet.updateTimer()->interval(), 1000);

    // Sample what the sheet shows while the batch runs; poll as the timer does, too, so the
    // texts are seen however fast the engines are.
    QSet<QString> titlesShown;
    QSet<QString> counts;
    bool timesShown = false;
    int mostFrames = 0;
    ASSERT_TRUE(uitest::waitFor(
        [&] {
            // Stop is enabled by an item's start report, so samples are taken only while an item
            // is under way.
            if (sheet.stopButton()->isEnabled()) {
                ++clock;
                sheet.updateInfomation();
                titlesShown.insert(sheet.currentTitle()->text());
                counts.insert(sheet.stateRemain()->text());
                // Once true it stays true, but one single sample must show the duration, a known
                // time left and the percent together.
                timesShown = timesShown
                             || (sheet.medioDuration()->text() == QStringLiteral("00:00:02")
                                 && kTimeText.match(sheet.timeRemaid()->text()).hasMatch()
                                 && sheet.progress()->text().endsWith(QStringLiteral(" % ")));
                mostFrames = std::max(mostFrames, sheet.totalFrams()->text().toInt());
            }
            return !watch.ended.isEmpty();
        },
        600000));
    // One notification, carrying 0: no title failed to start.
    EXPECT_EQ(watch.ended, QList<QVariant>{QVariant(0)});
    EXPECT_EQ(batch.results, (QList<int>{0, 0}));
    titlesShown.remove(QString());
    // Title indexes count from 0 and shown names from 1, so 1 and 2 appear as ntsc(2) and ntsc(3).
    // Either is enough, as a quick title may be over between two samples.
    EXPECT_TRUE(titlesShown.contains(QStringLiteral("ntsc(2)")) || titlesShown.contains(QStringLiteral("ntsc(3)")));
    // QSet::subtract changes the set itself, so this has to follow the contains() checks. Anything
    // left over is a name that should not have appeared.
    EXPECT_TRUE(titlesShown.subtract({QStringLiteral("ntsc(2)"), QStringLiteral("ntsc(3)")}).isEmpty());
    EXPECT_TRUE(counts.subtract({QStringLiteral("1 / 2 Converting"), QStringLiteral("2 / 2 Converting")}).isEmpty());
    EXPECT_TRUE(timesShown);
    // The frame count follows the engine's pass: never past the 2 s of a trimmed NTSC title.
    EXPECT_GT(mostFrames, 0);
    // 2 s at 29.97 pictures a second is about 60 frames; 61 leaves room for one more.
    EXPECT_LE(mostFrames, 61);
    EXPECT_EQ(sheet.stateRemain()->text(), QStringLiteral("2 / 2 Converting"));
    EXPECT_FALSE(sheet.progressPanel()->isVisible());

    ASSERT_EQ(batch.outputs.size(), 2);
    for (const QString &output : batch.outputs) {
        EXPECT_EQ(QFileInfo(output).absolutePath(), out.path());
        const QJsonObject probe = testsupport::ffprobe(output);
        ASSERT_FALSE(probe.isEmpty()) << output.toStdString();
        const double duration =
            probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
        EXPECT_NEAR(duration, 2.0, 0.5) << output.toStdString();
    }
}

TEST(ProgressRealBatch, StopEndsTheRunningTitleAndTheBatch)
{
    uitest::app();
    EndWatch watch;
    QTemporaryDir out;
    useOutputFolder(out.path());
    QWidget window;
    window.show();

    ShellBatch batch;
    batch.disc = loadFixtureDisc();
    ASSERT_TRUE(batch.disc);
    // Neither title is trimmed, which gives the click more time to land while the first is
    // converting.
    batch.titles = {1, 0};
    NXProgressController sheet;
    batch.sheet = &sheet;
    batch.open(&window);
    // A click on a disabled button does nothing, so the test waits for the start report first.
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }, 600000));
    QTest::mouseClick(sheet.stopButton(), Qt::LeftButton);
    // Checked straight after the click, before any wait: the click itself sets this text.
    EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), QStringLiteral("Stopping..."));
    ASSERT_TRUE(uitest::waitFor([&] { return !watch.ended.isEmpty(); }, 600000));
    EXPECT_EQ(watch.ended, QList<QVariant>{QVariant(0)});
    // Whichever title Stop caught, nothing was started after it, and nothing failed.
    ASSERT_FALSE(batch.results.isEmpty());
    EXPECT_FALSE(batch.results.contains(ConvertResultFailed));
    // If the first title completed before Stop reached it, the list may hold 0 alone or 0 followed
    // by the stopped result, so the size is checked only in this case.
    if (batch.results.first() == ConvertResultStopped) {
        EXPECT_EQ(batch.results.size(), 1);
    }
    EXPECT_FALSE(sheet.progressPanel()->isVisible());
    // Asks the driver itself, since a closed sheet does not prove that the engine has ended.
    EXPECT_FALSE(DNVideoConverterState().running);
}
