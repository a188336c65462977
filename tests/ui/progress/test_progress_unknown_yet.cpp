// What the progress sheet shows of what it does not know yet. An item handed over and waiting for
// its engine has done nothing and has no speed or time left, whatever the driver still shows of
// the item before; a new run shows nothing of the run before; a stage that follows (a slideshow's
// movie after its pictures) starts from nothing done; a tip open on the title follows the item.
#include "progress_sheet_support.h"

#include "dvd/DNDVDGroupTitle.h"
#include "dvd/file/DNFileGroupNode.h"
#include "dvd/slideshow/DNGraphicsNode.h"
#include "profiles/DNProfile.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace progresstest;

const QString kTest = QStringLiteral("ui_progress_unknown_yet");
const QString kNoTime = QStringLiteral("--:--:--");

// The figures of the video face.
struct Figures
{
    QString percent, converted, frames, fps, remaining;
    int bar;
    bool operator==(const Figures &) const = default;
};

Figures figuresOf(const NXProgressController &sheet)
{
    return {sheet.progress()->text(),   sheet.converttime()->text(), sheet.totalFrams()->text(),
            sheet.convertfps()->text(), sheet.timeRemaid()->text(),  sheet.curProgress()->value()};
}

void PrintTo(const Figures &f, std::ostream *out)
{
    *out << QStringLiteral("[%1| converted %2 frames %3 fps %4 left %5 bar %6]")
                .arg(f.percent, f.converted, f.frames, f.fps, f.remaining)
                .arg(f.bar)
                .toStdString();
}

class WaitingItem : public ::testing::TestWithParam<const char *>
{
protected:
    uitest::InterfaceLanguage language_{GetParam()};
};

// Each road's item after one that converted to its end: handed over, it waits for its engine
// while the driver still shows the item before at 100 %, then its engine's own first figures
// (nothing converted, speed 0) come. Until the item's start report the sheet shows nothing done,
// no speed and no time left, and makes no estimate; from it on, the item's own figures, and a
// time left once it has done a percent.
TEST_P(WaitingItem, ShowsNothingDoneAndNoSpeedOrTimeLeftOnEveryRoad)
{
    uitest::app();
    auto disc = makeDisc({600, 600, 600});
    disc->setMergeIntoOne(true);
    for (int i : {0, 2})
        disc->titleAt(i)->setIsSelected(true);
    auto backup = makeDisc({600});
    auto iso = std::make_shared<DNProfile>(QString());
    iso->setGlobalID(kNXISOBackupProfileGlobalID);
    backup->setProfile(iso);
    auto slideshow = DNGraphicsNode::graphicsNodeWithDir(testsupport::fixturePath(QStringLiteral("slideshow/photos")));
    ASSERT_TRUE(slideshow);

    struct Road
    {
        const char *what;
        NXMediaNodePtr node;
        // Converted and Frames of nothing done: none where the item has no timeline.
        QString converted, frames;
        // The speed once the engine measures it.
        QString fps;
    };
    const QString zero = QStringLiteral("00:00:00");
    const Road roads[] = {
        {"DVD title", disc->titleAt(1), zero, QStringLiteral("0"), QStringLiteral("25 ")},
        {"merged titles", DNDVDGroupTitle::dvdGroupTitleWithDVDNode(disc), zero, QStringLiteral("0"),
         QStringLiteral("25 ")},
        {"file", makeFile(QStringLiteral("/media/beach.mov"), 600), zero, QStringLiteral("0"), QStringLiteral("25 ")},
        {"joined files",
         DNFileGroupNode::fileGroupNodeWithNodes(
             {makeFile(QStringLiteral("/media/a.mov"), 300), makeFile(QStringLiteral("/media/b.mov"), 300)}),
         zero, QStringLiteral("0"), QStringLiteral("25 ")},
        {"disc image", backup->titleAt(0), kNoTime, QStringLiteral("--"), QStringLiteral("--")},
        {"slideshow", slideshow, zero, QStringLiteral("0"), QStringLiteral("25 ")},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.what);
        ASSERT_TRUE(road.node);
        // The item before is a title of a disc of its own, which outlives the batch and its sheet
        // as the list's discs do.
        const DNDVDNodePtr before = makeDisc({600});
        AfterBatch after;
        // The batch outlives the sheet, which stops it and waits for it as it goes.
        Batch batch;
        NXProgressController sheet;
        qint64 clock = 3000000;
        sheet.setClock([&] { return clock; });
        batch.sheet = &sheet;
        batch.holdStarts = true;
        batch.items = {before->titleAt(0), road.node};
        QObject target;
        sheet.showWithInWindow(nullptr, batch.converter(), batch.updater(), batch.interrupter(), false, &target);
        sheet.updateTimer()->stop();

        // The first item converts to its end.
        batch.letStart();
        ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
        clock += 100;
        batch.progress = progressInfo(100, 25, 100, 2500);
        sheet.updateInfomation();
        batch.release();
        ASSERT_TRUE(uitest::waitFor([&] {
            return sheet.stateRemain()->text() == NXProgressController::tr("%1 / %2 Converting").arg(2).arg(2)
                && !sheet.stopButton()->isEnabled();
        }));
        EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), NXProgressController::tr("Waiting..."));

        const Figures nothingDone{QStringLiteral("0 % "), road.converted, road.frames, QStringLiteral("--"), kNoTime, 0};
        EXPECT_EQ(figuresOf(sheet), nothingDone) << "handed over";
        // Polled while it waits, 30 s on: the driver shows the item before, then the item's
        // engine's first figures, then a percent from its reading of the source.
        for (const QVariantMap &shown : {progressInfo(100, 25, 100, 2500), progressInfo(0, 0, 0, 0),
                                         progressInfo(0, 0, 0, 0), progressInfo(10, 0, 0, 0)}) {
            clock += 10;
            batch.progress = shown;
            sheet.updateInfomation();
            EXPECT_EQ(figuresOf(sheet), nothingDone) << "polled while waiting";
        }
        if (road.node == roads[0].node)
            uitest::savePicture(sheet.progressPanel(), kTest,
                                QStringLiteral("waiting_%1").arg(QString::fromLatin1(*GetParam() ? GetParam() : "en")));
        // Asked for the time left outright, it makes no estimate before the item's start either.
        sheet.setConvertProgress(10);
        EXPECT_EQ(sheet.timeRemaid()->text(), kNoTime);

        // Its engine starts producing output, and for 5 s shows no percent done, no frame and no
        // speed: the time left is not known yet, not a hundred times the seconds spent.
        batch.letStart();
        ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
        for (int poll = 0; poll < 5; ++poll) {
            ++clock;
            batch.progress = progressInfo(0, -1, 0, 0);
            sheet.updateInfomation();
            EXPECT_EQ(sheet.progress()->text(), QStringLiteral("0 % "));
            EXPECT_EQ(sheet.timeRemaid()->text(), kNoTime) << "at 0 %, " << poll + 1 << " s after its start";
        }
        // 30 s after its start it is at 10 %.
        clock += 25;
        batch.progress = progressInfo(10, 25, 30, 750);
        sheet.updateInfomation();
        EXPECT_EQ(sheet.progress()->text(), QStringLiteral("10 % "));
        EXPECT_EQ(sheet.timeRemaid()->text(), QStringLiteral("00:04:30"));
        EXPECT_EQ(sheet.convertfps()->text(), road.fps);

        batch.release();
        ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WaitingItem, ::testing::Values("", "ja"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(*info.param ? info.param : "en");
                         });

// A sheet opened for a new run shows its own count and names from its first frame, or none: not
// the run before's "2 / 2", nor the name the item's output had under the profile it was converted
// with before, until this run names it.
TEST(ProgressNewRun, ShowsNothingOfTheRunBefore)
{
    uitest::app();
    AfterBatch after;
    Batch batch;
    NXProgressController sheet;
    QObject target;
    auto beach = makeDisc({600, 600});
    const DNDVDTitlePtr title = beach->titleAt(0);
    title->setOutputName(QStringLiteral("/out/PAL_T1.mpg"));
    {
        // The run before: two titles to their end.
        AfterBatch ended;
        Batch before;
        before.sheet = &sheet;
        before.items = {beach->titleAt(1), title};
        before.progress = progressInfo(100, 25, 600, 15000);
        before.release();
        before.release();
        sheet.showWithInWindow(nullptr, before.converter(), before.updater(), before.interrupter(), false, &target);
        ASSERT_TRUE(uitest::waitFor([&] { return !ended.ended.isEmpty(); }));
        uitest::serve(20);
    }

    batch.sheet = &sheet;
    batch.items = {title};
    batch.holdStarts = true;
    // The driver names the output as it builds the engine's arguments, before the engine starts.
    batch.beforeStart = [&](int) { title->setOutputName(QStringLiteral("/out/Beach_T1.mp4")); };
    // The driver still shows the run before until this run's engine starts.
    batch.progress = progressInfo(100, 25, 600, 15000);
    // The batch is slow to hand its first item over (the driver's checks of the source); it goes
    // on when the test lets it, or when the test ends.
    struct Gate
    {
        std::atomic<bool> open{false};
        ~Gate() { open = true; }
    } gate;
    NXProgressController::ConvertEntry converter = batch.converter();
    sheet.showWithInWindow(
        nullptr,
        [&](QObject *t) {
            while (!gate.open)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            converter(t);
        },
        batch.updater(), batch.interrupter(), false, &target);
    sheet.updateTimer()->stop();
    const auto names = [&] {
        return QStringList{sheet.stateRemain()->text(), sheet.currentTitle()->text(), sheet.currentTargetName()->text()};
    };
    const QString fetching = NXProgressController::tr("fetching...");
    EXPECT_EQ(names(), (QStringList{QString(), QString(), fetching})) << "opened";
    sheet.updateInfomation();
    EXPECT_EQ(names(), (QStringList{QString(), QString(), fetching})) << "polled before the first item";
    EXPECT_EQ(sheet.progress()->text(), QStringLiteral("0 % "));

    gate.open = true;
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stateRemain()->text() == QStringLiteral("1 / 1 Converting"); }));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1 / 1 Converting"), QStringLiteral("MOVIE(1)"), fetching}))
        << "handed over";
    sheet.updateInfomation();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1 / 1 Converting"), QStringLiteral("MOVIE(1)"), fetching}))
        << "polled while waiting";
    uitest::savePicture(sheet.progressPanel(), QStringLiteral("ui_progress_unknown_yet"), QStringLiteral("new_run_waiting"));

    batch.letStart();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    EXPECT_EQ(sheet.currentTargetName()->text(), QStringLiteral("Beach_T1.mp4")) << "its engine started";
    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
}

// A slideshow's movie, rendered from its pictures, is converted as the stage that follows: the
// sheet shows it from nothing done as soon as it is handed over, not the figures of the stage
// before until the next poll.
TEST(ProgressStage, TheStageThatFollowsStartsFromNothingDone)
{
    uitest::app();
    AfterBatch after;
    Batch batch;
    NXProgressController sheet;
    qint64 clock = 4000000;
    sheet.setClock([&] { return clock; });
    batch.sheet = &sheet;
    auto disc = makeDisc({600});
    batch.items = {disc->titleAt(0)};
    QObject target;
    sheet.showWithInWindow(nullptr, batch.converter(), batch.updater(), batch.interrupter(), false, &target);
    sheet.updateTimer()->stop();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    clock += 60;
    batch.progress = progressInfo(50, 25, 300, 7500);
    sheet.updateInfomation();
    ASSERT_EQ(sheet.progress()->text(), QStringLiteral("50 % "));

    sheet.setConvertingNode(disc->titleAt(0));
    EXPECT_EQ(figuresOf(sheet), (Figures{QStringLiteral("0 % "), QStringLiteral("00:00:00"), QStringLiteral("0"),
                                         QStringLiteral("--"), kNoTime, 0}));
    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
}

// A tip opened on the title shows the whole name of the item under way: when the next item starts
// it shows that one's, not the name before.
TEST(ProgressTitleTip, FollowsTheNextItem)
{
    SheetOnWindow on;
    AfterBatch &after = on.after;
    QWidget &window = on.window;
    Batch &batch = on.batch;
    NXProgressController &sheet = on.sheet;
    const QString first = QStringLiteral("the first of two long recordings of a summer on the island.mov");
    const QString second = QStringLiteral("the second of two long recordings of a summer on the island.mov");
    batch.items = {makeFile(QStringLiteral("/media/") + first, 60), makeFile(QStringLiteral("/media/") + second, 60)};
    sheet.showWithInWindow(&window, batch.converter(), batch.updater(), batch.interrupter(), false, &window);
    sheet.updateTimer()->stop();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.progressPanel()->isVisible(); }));
    QLabel *title = sheet.currentTitle();
    ASSERT_EQ(title->toolTip(), first);
    QToolTip::showText(title->mapToGlobal(title->rect().center()), title->toolTip(), title);
    ASSERT_TRUE(uitest::waitFor([] { return QToolTip::isVisible(); }));
    ASSERT_EQ(QToolTip::text(), first);

    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stateRemain()->text() == QStringLiteral("2 / 2 Converting"); }));
    EXPECT_EQ(title->toolTip(), second);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), second);
    QToolTip::hideText();
    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
}

} // namespace
