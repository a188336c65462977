// The progress sheet: the batch on its worker thread, the one-second poll and what it shows,
// Stop, the end of the batch with its after-conversion choices and its notification.
#include "ui/progress/DNLoginManagerPower.h"
#include "ui/progress/NXProgressController.h"
#include "progress_sheet_support.h"
#include "ui/slideshow/ImgEncodeProgressView.h"

#include "ui/ui_test_support.h"

#include "core/notify/DNNotificationCenter.h"
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNSetting.h"
#include "core/util/DNSystemActions.h"
#include "dvd/DNDVDGroupTitle.h"
#include "dvd/DNDVDNode.h"
#include "dvd/file/DNFileGroupNode.h"
#include "dvd/file/DNFileNode.h"
#include "dvd/slideshow/DNGraphicsNode.h"
#include "profiles/DNProfile.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

using namespace progresstest;

const QString kTest = QStringLiteral("ui_progress_progress_sheet");

} // namespace

TEST(ProgressSheet, PollShowsTitleTimesSpeedAndRemainingTime)
{
    uitest::app();
    AfterBatch after;
    QWidget window;
    window.resize(640, 420);
    window.show();
    auto disc = makeDisc({600, 600, 600});
    auto title = disc->titleAt(1);
    DNDVDTitleSetting trimmed = *title->setting();
    trimmed.setTrimEnable(true);
    trimmed.setTrimStartPercent(0.1f);
    trimmed.setTrimEndPercent(0.6f);
    title->setSetting(trimmed);

    NXProgressController sheet;
    qint64 clock = 1000000;
    sheet.setClock([&] { return clock; });
    Batch batch;
    batch.sheet = &sheet;
    batch.items = {title, disc->titleAt(2)};
    sheet.showWithInWindow(&window, batch.converter(), batch.updater(), batch.interrupter(), false, &window);
    ASSERT_TRUE(sheet.updateTimer());
    EXPECT_EQ(sheet.updateTimer()->interval(), 1000);
    EXPECT_TRUE(sheet.updateTimer()->isActive());
    // The test polls by hand on its own clock.
    sheet.updateTimer()->stop();
    EXPECT_EQ(sheet.currentTargetName()->text(), QStringLiteral("fetching..."));
    EXPECT_TRUE(sheet.isShowConvertView());
    // Nothing is known yet of the first item: no times, no speed, no time left.
    for (const QLabel *unknown : {sheet.startTimeLabel(), sheet.endTimeLabel(), sheet.medioDuration(), sheet.timeRemaid()})
        EXPECT_EQ(unknown->text(), QStringLiteral("--:--:--")) << unknown->objectName().toStdString();
    EXPECT_EQ(sheet.convertfps()->text(), QStringLiteral("--"));
    EXPECT_EQ(sheet.converttime()->text(), QStringLiteral("00:00:00"));
    uitest::savePicture(sheet.progressPanel(), kTest, QStringLiteral("fetching"));

    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    EXPECT_EQ(sheet.stateRemain()->text(), QStringLiteral("1 / 2 Converting"));
    EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), QStringLiteral("Converting..."));
    // The item is named with its count.
    EXPECT_EQ(sheet.currentTitle()->text(), QStringLiteral("MOVIE(2)"));
    EXPECT_EQ(sheet.currentTargetName()->text(), QStringLiteral("MOVIE_T2.mp4"));

    // No dictionary: nothing changes.
    sheet.updateInfomation();
    EXPECT_EQ(sheet.progress()->text(), QStringLiteral("0 % "));
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("--:--:--"));

    struct Poll
    {
        qint64 secondsAfterStart;
        int percent;
        const char *progress;
        const char *remaining;
    };
    const Poll polls[] = {
        {30, 10, "10 % ", "00:04:30"},
        {31, 10, "10 % ", "00:04:29"},  // same percent: counts down a second per poll
        {32, 10, "10 % ", "00:04:28"},
        {100, 50, "50 % ", "00:01:40"},
    };
    const qint64 start = clock;
    for (const Poll &p : polls) {
        clock = start + p.secondsAfterStart;
        // The pass has reached the frame it reports.
        const int frame = int(p.secondsAfterStart) * 25;
        batch.progress = progressInfo(p.percent, 25, int(p.secondsAfterStart), frame);
        sheet.updateInfomation();
        EXPECT_EQ(sheet.totalFrams()->text(), QString::number(frame));
        EXPECT_EQ(sheet.progress()->text(), QString::fromLatin1(p.progress));
        EXPECT_EQ(sheet.timeRemaid()->text(), QString::fromLatin1(p.remaining)) << p.secondsAfterStart;
        EXPECT_EQ(sheet.curProgress()->value(), p.percent);
    }
    EXPECT_EQ(sheet.convertfps()->text(), QStringLiteral("25 "));
    EXPECT_EQ(sheet.converttime()->text(), QStringLiteral("00:01:40"));
    EXPECT_EQ(sheet.currentTitle()->text(), QStringLiteral("MOVIE(2)"));
    EXPECT_EQ(sheet.currentTargetName()->text(), QStringLiteral("MOVIE_T2.mp4"));
    EXPECT_EQ(sheet.startTimeLabel()->text(), QStringLiteral("00:01:00"));
    EXPECT_EQ(sheet.endTimeLabel()->text(), QStringLiteral("00:06:00"));
    EXPECT_EQ(sheet.medioDuration()->text(), QStringLiteral("00:05:00"));
    // The sheet lays itself out for its texts before it is looked at.
    uitest::serve(50);
    uitest::savePicture(sheet.progressPanel(), kTest, QStringLiteral("video_face"));

    // The next item restarts the clock; until it has done a percent its pace is not known.
    batch.release();
    // The count text comes with the item's "Waiting..." step, the enabled Stop with its start
    // report after it: both seen means the second item's clock has been restarted.
    ASSERT_TRUE(uitest::waitFor([&] {
        return sheet.stateRemain()->text() == QStringLiteral("2 / 2 Converting") && sheet.stopButton()->isEnabled();
    }));
    // The count, the item's names and its figures change together, before any poll.
    EXPECT_EQ(sheet.currentTitle()->text(), QStringLiteral("MOVIE(3)"));
    EXPECT_EQ(sheet.currentTargetName()->text(), QStringLiteral("MOVIE_T3.mp4"));
    EXPECT_EQ(sheet.progress()->text(), QStringLiteral("0 % "));
    EXPECT_EQ(sheet.curProgress()->value(), 0);
    EXPECT_EQ(sheet.converttime()->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(sheet.medioDuration()->text(), QStringLiteral("00:10:00"));
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("--:--:--"));
    // A poll in the second the item started has no pace to go by, whatever its percent.
    for (int percent : {0, 3}) {
        batch.progress = progressInfo(percent, 0, 0);
        sheet.updateInfomation();
        EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("--:--:--")) << percent;
    }
    clock += 3;
    batch.progress = progressInfo(0, 0, 0);
    sheet.updateInfomation();
    EXPECT_EQ(sheet.totalFrams()->text(), QStringLiteral("0"));
    EXPECT_EQ(sheet.progress()->text(), QStringLiteral("0 % "));
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("--:--:--"));
    // Its first percent, 3 s after its start.
    batch.progress = progressInfo(1, 25, 6, 150);
    sheet.updateInfomation();
    EXPECT_EQ(sheet.progress()->text(), QStringLiteral("1 % "));
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("00:04:57"));
    EXPECT_EQ(sheet.currentTitle()->text(), QStringLiteral("MOVIE(3)"));
    EXPECT_EQ(sheet.medioDuration()->text(), QStringLiteral("00:10:00"));

    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
    EXPECT_EQ(after.ended, QList<QVariant>{QVariant(0)});
    EXPECT_FALSE(sheet.progressPanel()->isVisible());
}

TEST(ProgressSheet, RemainingTimeNeverCountsBelowZero)
{
    uitest::app();
    NXProgressController sheet;
    qint64 clock = 5000;
    sheet.setClock([&] { return clock; });
    sheet.converterStateDidChanged(NXProgressController::kEncodeStateStarted);
    clock += 2;
    const char *expected[] = {"00:00:02", "00:00:01", "00:00:00", "00:00:00", "00:00:00"};
    for (const char *text : expected) {
        sheet.setConvertProgress(50);
        EXPECT_EQ(sheet.timeRemaid()->text(), QString::fromLatin1(text));
    }
}

// Each sheet reckons the time left of its own item: another sheet's item starting, or polled
// before its first percent, leaves the estimate as it was, and its own steps are its own.
TEST(ProgressSheet, EachSheetReckonsItsOwnRemainingTime)
{
    uitest::app();
    qint64 clock = 7000;
    NXProgressController first;
    NXProgressController second;
    first.setClock([&] { return clock; });
    second.setClock([&] { return clock; });
    first.converterStateDidChanged(NXProgressController::kEncodeStateStarted);
    clock += 30;
    first.setConvertProgress(10);
    EXPECT_EQ(first.timeRemaid()->text(), QStringLiteral("00:04:30"));

    second.converterStateDidChanged(NXProgressController::kEncodeStateStarted);
    clock += 10;
    second.setConvertProgress(0);
    EXPECT_EQ(second.timeRemaid()->text(), QStringLiteral("--:--:--"));
    first.setConvertProgress(10);
    EXPECT_EQ(first.timeRemaid()->text(), QStringLiteral("00:04:29"));
    // The same percent, reached by the second item in 10 s: its own pace.
    second.setConvertProgress(10);
    EXPECT_EQ(second.timeRemaid()->text(), QStringLiteral("00:01:30"));
    first.setConvertProgress(10);
    EXPECT_EQ(first.timeRemaid()->text(), QStringLiteral("00:04:28"));
}

// The remaining time comes from the item's progress: its clock runs from the item's first start
// report (or its stage's), however many passes or members report theirs after it, and it does not
// count down while the engine does nothing (held, or waiting on its source).
TEST(ProgressSheet, RemainingTimeComesFromTheItemsProgress)
{
    uitest::app();
    AfterBatch after;
    auto disc = makeDisc({600, 600});
    NXProgressController sheet;
    qint64 clock = 2000000;
    sheet.setClock([&] { return clock; });
    Batch batch;
    batch.sheet = &sheet;
    batch.items = {disc->titleAt(0)};
    QObject target;
    sheet.showWithInWindow(nullptr, batch.converter(), batch.updater(), batch.interrupter(), false, &target);
    sheet.updateTimer()->stop();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    const qint64 start = clock;

    // The next member (or pass) starts 50 s on; the percent goes on over the whole item.
    clock = start + 50;
    sheet.converterStateDidChanged(NXProgressController::kEncodeStateStarted);
    clock = start + 100;
    batch.progress = progressInfo(50, 25, 100, 2500);
    sheet.updateInfomation();
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("00:01:40"));

    // Held: poll after poll shows the same figures, and the time left stays.
    for (int poll = 0; poll < 3; ++poll) {
        ++clock;
        sheet.updateInfomation();
        EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("00:01:40")) << poll;
    }
    // Going on within the percent step, it counts down.
    batch.progress = progressInfo(50, 25, 101, 2525);
    sheet.updateInfomation();
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("00:01:39"));

    // A speed the engine does not measure is not shown as a standstill.
    EXPECT_EQ(sheet.convertfps()->text(), QStringLiteral("25 "));
    batch.progress = progressInfo(50, -1, 101, 2525);
    sheet.updateInfomation();
    EXPECT_EQ(sheet.convertfps()->text(), QStringLiteral("--"));

    // A new stage of the item (a slideshow's movie after its pictures) is reckoned from its own
    // start.
    clock = start + 300;
    sheet.setConvertingNode(disc->titleAt(0));
    sheet.converterStateDidChanged(NXProgressController::kEncodeStateStarted);
    clock = start + 310;
    batch.progress = progressInfo(60, 25, 6, 150);
    sheet.updateInfomation();
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("00:00:06"));

    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
}

TEST(ProgressSheet, EveryKindOfItemShowsItsNamesTimesAndFrames)
{
    uitest::app();
    QTemporaryDir out;
    DNSetting::shareSetting().appSetting()->setVideoOutputDirectory(out.path());
    auto disc = makeDisc({100, 30, 40, 50, 60});
    disc->setMergeIntoOne(true);
    for (int i : {1, 4})
        disc->titleAt(i)->setIsSelected(true);
    // Title 2 from its 3rd second, title 5 to its 24th: the joined output starts where title 2's
    // part starts and lasts the parts' 27 s and 24 s, so it ends at 54 s (neither at the first
    // part's end, 30 s, nor at the last's, 24 s).
    const auto trimTo = [](const DNDVDTitlePtr &title, float from, float to) {
        DNDVDTitleSetting trimmed = *title->setting();
        trimmed.setTrimEnable(true);
        trimmed.setTrimStartPercent(from);
        trimmed.setTrimEndPercent(to);
        title->setSetting(trimmed);
    };
    trimTo(disc->titleAt(1), 0.1f, 1.0f);
    trimTo(disc->titleAt(4), 0.0f, 0.4f);
    auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(disc);
    ASSERT_TRUE(group);
    group->setOutputName(QStringLiteral("/out/MOVIE_Group.mp4"));
    // A group of one title writes the title's file, which the group learns only at its end.
    auto single = makeDisc({100, 30});
    single->setMergeIntoOne(true);
    single->titleAt(1)->setIsSelected(true);
    auto singleGroup = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(single);
    ASSERT_TRUE(singleGroup);

    // Two titles of 5.6 s (140 pictures at 25 a second) merged last 11.2 s: 11 whole seconds,
    // not the 10 of each cut to 5 first. The same of two files.
    auto shortTitles = makeDisc({100, 5, 5});
    shortTitles->setMergeIntoOne(true);
    for (int i : {1, 2}) {
        shortTitles->titleAt(i)->setIsSelected(true);
        shortTitles->titleAt(i)->setFps(25.0f);
        shortTitles->titleAt(i)->setFrames(140.0f);
    }
    auto shortGroup = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(shortTitles);
    ASSERT_TRUE(shortGroup);
    shortGroup->setOutputName(QStringLiteral("/out/MOVIE_Group.mp4"));
    auto shortFiles = DNFileGroupNode::fileGroupNodeWithNodes(
        {makeFile(QStringLiteral("/media/d.mp4"), 5.6f), makeFile(QStringLiteral("/media/e.mp4"), 5.6f)});
    shortFiles->setOutputName(QStringLiteral("/out/joined.mp4"));

    auto backup = makeDisc({600, 20});
    auto profile = std::make_shared<DNProfile>(QString());
    profile->setGlobalID(1000002);
    backup->setProfile(profile);

    auto file = makeFile(QStringLiteral("/media/clip.mp4"), 600.5f, 0.1f, 0.6f);
    file->setOutputName(QStringLiteral("/out/clip.m4v"));
    // A join lasts its members' parts, 10 s of a.mp4 from its 2.5th second, 20 s of b.mp4 and
    // 30.5 s: 60.5 s from where its first part starts.
    auto fileGroup = DNFileGroupNode::fileGroupNodeWithNodes(
        {makeFile(QStringLiteral("/media/a.mp4"), 12.5f, 0.2f), makeFile(QStringLiteral("/media/b.mp4"), 40.0f, 0.25f, 0.75f),
         makeFile(QStringLiteral("/media/c.mp4"), 30.5f)});
    fileGroup->setOutputName(QStringLiteral("/out/joined (1).mp4"));

    // A slideshow of 12 photos at 2 s each (36 s with its transitions), named after its folder.
    // Before its movie is rendered it shows the file its conversion will write; the folder holds
    // one of that name already.
    auto slideshow = DNGraphicsNode::graphicsNodeWithDir(testsupport::fixturePath(QStringLiteral("slideshow/photos")));
    ASSERT_TRUE(slideshow);
    slideshow->setting()->setInterval(2.0f);
    auto mp4 = std::make_shared<DNProfile>(QString());
    mp4->setFileNameSuffix(QStringLiteral("mp4"));
    slideshow->setProfile(mp4);
    QFile taken(QDir(out.path()).filePath(QStringLiteral("photos.mp4")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    auto rendered = DNGraphicsNode::graphicsNodeWithDir(testsupport::fixturePath(QStringLiteral("slideshow/photos")));
    ASSERT_TRUE(rendered);
    rendered->setFileNode(makeFile(out.filePath(QStringLiteral(".movie.mov")), 36.04f));
    rendered->fileNode()->setOutputName(out.filePath(QStringLiteral("photos (2).mp4")));

    struct Case
    {
        const char *what;
        NXMediaNodePtr node;
        QString title;
        QString target;
        QString start, end, duration, converted, frames;
        QString fps = QStringLiteral("30 ");
    };
    const QString none = QStringLiteral("--:--:--");
    const QString polled = QStringLiteral("00:00:07");
    const Case cases[] = {
        {"group of titles 2 and 5", group, QStringLiteral("MOVIE(2,5)"), QStringLiteral("MOVIE_Group.mp4"),
         QStringLiteral("00:00:03"), QStringLiteral("00:00:54"), QStringLiteral("00:00:51"), polled,
         QStringLiteral("210")},
        {"group of two 5.6 s titles", shortGroup, QStringLiteral("MOVIE(2,3)"), QStringLiteral("MOVIE_Group.mp4"),
         QStringLiteral("00:00:00"), QStringLiteral("00:00:11"), QStringLiteral("00:00:11"), polled,
         QStringLiteral("210")},
        {"group of two 5.6 s files", shortFiles, QStringLiteral("d.mp4"), QStringLiteral("joined.mp4"),
         QStringLiteral("00:00:00"), QStringLiteral("00:00:11"), QStringLiteral("00:00:11"), polled,
         QStringLiteral("210")},
        {"group of title 2 alone", singleGroup, QStringLiteral("MOVIE(2)"), QStringLiteral("MOVIE_T2.mp4"),
         QStringLiteral("00:00:00"), QStringLiteral("00:00:30"), QStringLiteral("00:00:30"), polled,
         QStringLiteral("210")},
        {"file item", file, QStringLiteral("clip.mp4"), QStringLiteral("clip.m4v"), QStringLiteral("00:01:00"),
         QStringLiteral("00:06:00"), QStringLiteral("00:05:00"), polled, QStringLiteral("210")},
        {"file group", fileGroup, QStringLiteral("a.mp4"), QStringLiteral("joined (1).mp4"), QStringLiteral("00:00:02"),
         QStringLiteral("00:01:02"), QStringLiteral("00:01:00"), polled, QStringLiteral("210")},
        {"slideshow being rendered", slideshow, QStringLiteral("photos"), QStringLiteral("photos (1).mp4"),
         QStringLiteral("00:00:00"), QStringLiteral("00:00:36"), QStringLiteral("00:00:36"), polled,
         QStringLiteral("210")},
        {"slideshow's movie converting", rendered, QStringLiteral("photos"), QStringLiteral("photos (2).mp4"),
         QStringLiteral("00:00:00"), QStringLiteral("00:00:36"), QStringLiteral("00:00:36"), polled,
         QStringLiteral("210")},
        // Its engine measures no speed: whatever the dictionary holds (a job that ended shows 0),
        // the speed is not known.
        {"ISO backup", backup->titleAt(0), QStringLiteral("MOVIE(1)"), QStringLiteral("MOVIE_T1.mp4"), none, none, none,
         none, QStringLiteral("--"), QStringLiteral("--")},
    };
    for (const Case &c : cases) {
        AfterBatch quiet;
        NXProgressController sheet;
        std::optional<QVariantMap> info = progressInfo(5, 30, 7, 210);
        QObject target;
        // Entry points without a running batch: only the poll is exercised here.
        sheet.showWithInWindow(nullptr, [](QObject *) {}, [&](QObject *) { return info; }, [](QObject *) {}, false,
                               &target);
        sheet.setConvertingNode(c.node);
        // The item's engine runs: its output is named.
        sheet.converterStateDidChanged(NXProgressController::kEncodeStateStarted);
        if (sheet.updateTimer())
            sheet.updateTimer()->stop();
        sheet.updateInfomation();
        EXPECT_EQ(sheet.currentTitle()->text(), c.title) << c.what;
        EXPECT_EQ(sheet.currentTargetName()->text(), c.target) << c.what;
        EXPECT_EQ(sheet.startTimeLabel()->text(), c.start) << c.what;
        EXPECT_EQ(sheet.endTimeLabel()->text(), c.end) << c.what;
        EXPECT_EQ(sheet.medioDuration()->text(), c.duration) << c.what;
        EXPECT_EQ(sheet.converttime()->text(), c.converted) << c.what;
        EXPECT_EQ(sheet.totalFrams()->text(), c.frames) << c.what;
        EXPECT_EQ(sheet.convertfps()->text(), c.fps) << c.what;
        uitest::waitFor([&] { return !sheet.isRunning(); });
    }
}

TEST(ProgressSheet, StopEndsTheBatchWithoutShuttingDown)
{
    uitest::app();
    QTemporaryDir out;
    auto appSetting = DNSetting::shareSetting().appSetting();
    appSetting->setVideoOutputDirectory(out.path());
    appSetting->setIsShutdowWhenDone(true);
    appSetting->setIsOpenFolderWhenDone(true);

    AfterBatch after;
    QWidget window;
    window.show();
    auto disc = makeDisc({60, 60});
    NXProgressController sheet;
    Batch batch;
    batch.sheet = &sheet;
    batch.items = {disc->titleAt(0), disc->titleAt(1)};
    batch.progress = progressInfo(40, 20, 10);
    sheet.showWithInWindow(&window, batch.converter(), batch.updater(), batch.interrupter(), false, &window);
    EXPECT_TRUE(sheet.shutdownButton()->isChecked());
    EXPECT_TRUE(sheet.openButton()->isChecked());
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    sheet.updateInfomation();

    QTest::mouseClick(sheet.stopButton(), Qt::LeftButton);
    EXPECT_EQ(batch.interrupts, 1);
    EXPECT_EQ(sheet.updateTimer(), nullptr);
    EXPECT_FALSE(sheet.stopButton()->isEnabled());
    EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), QStringLiteral("Stopping..."));
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
    uitest::serve(50);
    EXPECT_TRUE(batch.returned);
    EXPECT_EQ(batch.started, 1);
    EXPECT_EQ(after.ended, QList<QVariant>{QVariant(0)});
    // Stop came before anything was written: no folder opens, and the machine stays on,
    // because the batch did not complete.
    EXPECT_TRUE(after.requests.isEmpty()) << after.requests.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(sheet.progressPanel()->isVisible());
    EXPECT_EQ(sheet.progress()->text(), QStringLiteral("0 % "));
    EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(sheet.currentTitle()->text().isEmpty());
}

TEST(ProgressSheet, AfterBatchChoicesByHowTheBatchEnded)
{
    uitest::app();
    QTemporaryDir out;
    auto appSetting = DNSetting::shareSetting().appSetting();
    appSetting->setVideoOutputDirectory(out.path());
    const QString open = QStringLiteral("open ") + out.path();

    struct Case
    {
        const char *what;
        bool shutdown;
        bool openFolder;
        bool failStart;
        QList<int> failing;
        QStringList requests;
        int notified;
    };
    const Case cases[] = {
        {"completed, both chosen: shut down first", true, true, false, {}, {QStringLiteral("shutdown"), open}, 0},
        {"completed, nothing chosen", false, false, false, {}, {}, 0},
        {"a start failed: no shut-down", true, false, true, {}, {}, 1},
        {"one written, one failed: the folder opens", false, true, false, {1}, {open}, 0},
        {"every item failed: nothing to open", true, true, false, {0, 1}, {}, 0},
        {"the first written, the second failed to start", false, true, true, {}, {open}, 1},
    };
    for (const Case &c : cases) {
        appSetting->setIsShutdowWhenDone(c.shutdown);
        appSetting->setIsOpenFolderWhenDone(c.openFolder);
        AfterBatch after;
        NXProgressController sheet;
        Batch batch;
        batch.sheet = &sheet;
        batch.failSecondStart = c.failStart;
        batch.failing = c.failing;
        auto disc = makeDisc({10, 10});
        batch.items = {disc->titleAt(0), disc->titleAt(1)};
        batch.release();
        batch.release();
        QObject target;
        sheet.showWithInWindow(nullptr, batch.converter(), batch.updater(), batch.interrupter(), false, &target);
        ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); })) << c.what;
        EXPECT_EQ(after.requests, c.requests) << c.what;
        EXPECT_EQ(after.ended, QList<QVariant>{QVariant(c.notified)}) << c.what;
        if (sheet.failureAlert())
            sheet.failureAlert()->close();
    }
}

TEST(ProgressSheet, PhotoFaceShowsFramesAndTheImage)
{
    uitest::app();
    AfterBatch quiet;
    const QString photo = testsupport::fixturePath(QStringLiteral("slideshow/photos/p03.jpg"));
    std::optional<QVariantMap> info = QVariantMap{{QStringLiteral("EncodeCategory"), 0},
                                                  {QStringLiteral("currentFrame"), 30},
                                                  {QStringLiteral("totalFrames"), 120},
                                                  {QStringLiteral("currentImage"), photo}};
    std::atomic<bool> go{false};
    NXProgressController sheet;
    QObject target;
    sheet.showWithInWindow(nullptr, [&](QObject *) { while (!go) QThread::msleep(5); },
                           [&](QObject *) { return info; }, [](QObject *) {}, true, &target);
    EXPECT_FALSE(sheet.isShowConvertView());
    sheet.updateInfomation();
    EXPECT_EQ(sheet.encodePhotoProgress()->value(), 25);
    EXPECT_EQ(sheet.encodeFrameLabel()->text(), QStringLiteral("30 / 120 Frame Finished"));
    // The photo being encoded tops the stack of the photo picture.
    EXPECT_FALSE(sheet.photoEncodeProgress()->myCurrentLayer().contents.isNull());
    uitest::savePicture(sheet.progressPanel(), kTest, QStringLiteral("photo_face"));

    // The faces slide; while they do, photo progress is not drawn.
    sheet.showConvertViewView();
    EXPECT_TRUE(sheet.isAnimationStart());
    ASSERT_TRUE(uitest::waitFor([&] { return !sheet.isAnimationStart(); }));
    EXPECT_TRUE(sheet.isShowConvertView());
    EXPECT_TRUE(sheet.photoEncodeView()->isHidden());
    go = true;
    ASSERT_TRUE(uitest::waitFor([&] { return !quiet.ended.isEmpty(); }));
}

TEST(ProgressSheet, PowerRequestsAskTheLoginManager)
{
    struct Case
    {
        DNPowerRequest request;
        const char *member;
    };
    const Case cases[] = {{DNPowerRequest::Shutdown, "PowerOff"},
                          {DNPowerRequest::Restart, "Reboot"},
                          {DNPowerRequest::LogOut, "TerminateSession"}};
    for (const Case &c : cases) {
        const QDBusMessage m = DNLoginManagerMessageForRequest(c.request);
        EXPECT_EQ(m.service(), QStringLiteral("org.freedesktop.login1"));
        EXPECT_EQ(m.path(), QStringLiteral("/org/freedesktop/login1"));
        EXPECT_EQ(m.interface(), QStringLiteral("org.freedesktop.login1.Manager"));
        EXPECT_EQ(m.member(), QString::fromLatin1(c.member));
        ASSERT_EQ(m.arguments().size(), 1);
    }
    EXPECT_EQ(DNLoginManagerMessageForRequest(DNPowerRequest::Shutdown).arguments().first(), QVariant(true));
}
