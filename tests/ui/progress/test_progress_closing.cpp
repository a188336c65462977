// The progress sheet never hides a running batch: closing it (its title bar's button), or closing
// the window it sits on, is pressing Stop, at any stage of the item: also while Stop cannot be
// pressed yet (the item's engine has not reported). The sheet stays until the batch has ended; a
// second close of the window, made while the batch stops, closes it once the batch has ended.
// Escape does nothing to it. (The window system's own close request and the Quit command, as the
// program's main window gets them, are tried in tests/app/test_wm_quit_during_batch.cpp.)
#include "progress_sheet_support.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace progresstest;

struct CloseCase
{
    const char *what;
    // Asks to close as the user does; answers whether the window asked went.
    bool (*close)(NXProgressController &sheet, QWidget &window);
    // What is closed is the window the sheet sits on.
    bool window;
};

const CloseCase kCloses[] = {
    {"sheet", [](NXProgressController &sheet, QWidget &) { return sheet.progressPanel()->close(); }, false},
    {"window", [](NXProgressController &, QWidget &window) { return window.close(); }, true},
};

// Where the first item is when the close comes.
enum class Stage
{
    // Its engine has not reported yet: Stop cannot be pressed.
    Waiting,
    // Its engine has started its output.
    Converting,
};

class ClosingTheSheet : public ::testing::TestWithParam<std::tuple<CloseCase, Stage>>
{
};

TEST_P(ClosingTheSheet, IsStopAndTheSheetStaysUntilTheBatchHasEnded)
{
    const auto [way, stage] = GetParam();
    SheetOnWindow on;
    AfterBatch &after = on.after;
    QWidget &window = on.window;
    Batch &batch = on.batch;
    NXProgressController &sheet = on.sheet;
    batch.holdStarts = true;
    auto disc = makeDisc({600, 600});
    batch.items = {disc->titleAt(0), disc->titleAt(1)};
    batch.progress = progressInfo(20, 25, 120, 3000);
    sheet.showWithInWindow(&window, batch.converter(), batch.updater(), batch.interrupter(), false, &window);
    QDialog *panel = sheet.progressPanel();
    ASSERT_TRUE(uitest::waitFor([&] { return panel->isVisible() && !sheet.stateRemain()->text().isEmpty(); }));

    if (stage == Stage::Waiting) {
        EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), NXProgressController::tr("Waiting..."));
        EXPECT_FALSE(sheet.stopButton()->isEnabled());
    } else {
        batch.letStart();
        ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
        sheet.updateInfomation();
    }
    // Escape, which closes other dialogs, leaves the sheet and its batch alone.
    QTest::keyClick(panel, Qt::Key_Escape);
    uitest::serve(20);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(sheet.isRunning());
    EXPECT_EQ(batch.interrupts, 0);

    EXPECT_FALSE(way.close(sheet, window));
    // As Stop does: the batch is told to stop at once, the sheet says so and stays.
    EXPECT_EQ(batch.interrupts, 1);
    EXPECT_EQ(sheet.updateTimer(), nullptr);
    EXPECT_FALSE(sheet.stopButton()->isEnabled());
    EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), NXProgressController::tr("Stopping..."));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(window.isVisible());
    // Asked again while the batch stops: the batch is not told twice, and nothing goes yet.
    EXPECT_FALSE(way.close(sheet, window));
    EXPECT_EQ(batch.interrupts, 1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(window.isVisible());
    // Laid out for its new texts, as it is before the screen gets it (the batch's end, queued
    // meanwhile, is not served yet).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    uitest::savePicture(panel, QStringLiteral("ui_progress_closing"),
                        QStringLiteral("closed_%1_%2")
                            .arg(QString::fromLatin1(way.what),
                                 QLatin1String(stage == Stage::Waiting ? "waiting" : "converting")));

    // The batch returns: the sheet goes, and the window with it when it was closed twice.
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
    uitest::serve(20);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window.isVisible(), !way.window);
    EXPECT_TRUE(batch.returned);
    EXPECT_EQ(batch.started, stage == Stage::Waiting ? 0 : 1);
    EXPECT_EQ(batch.interrupts, 1);
    // A close now does what it does.
    if (window.isVisible()) {
        EXPECT_TRUE(window.close());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTheSheet,
                         ::testing::Combine(::testing::ValuesIn(kCloses),
                                            ::testing::Values(Stage::Waiting, Stage::Converting)),
                         [](const ::testing::TestParamInfo<std::tuple<CloseCase, Stage>> &info) {
                             return std::string(std::get<0>(info.param).what)
                                 + (std::get<1>(info.param) == Stage::Waiting ? "WhileWaiting" : "WhileConverting");
                         });

} // namespace
