// The progress sheet never hides a running batch: closing it (its title bar's button), or closing
// the window it sits on, is pressing Stop; the sheet stays until the batch has ended. Escape does
// nothing to it. While Stop cannot be pressed (the item's engine has not started yet) a close does
// nothing either. (The window system's own close request and the Quit command, as the program's
// main window gets them, are tried in tests/app/test_wm_quit_during_batch.cpp.)
#include "progress_sheet_support.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace progresstest;

struct CloseCase
{
    const char *what;
    // Asks to close as the user does; answers whether the window asked went.
    bool (*close)(NXProgressController &sheet, QWidget &window);
};

class ClosingTheSheet : public ::testing::TestWithParam<CloseCase>
{
};

TEST_P(ClosingTheSheet, IsStopAndTheSheetStaysUntilTheBatchHasEnded)
{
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

    const auto stillRunning = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(sheet.isRunning());
        EXPECT_EQ(batch.interrupts, 0);
    };
    // Waiting for the item's engine: Stop cannot be pressed, nor can the sheet be closed.
    EXPECT_FALSE(GetParam().close(sheet, window));
    uitest::serve(20);
    stillRunning("waiting");
    EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), NXProgressController::tr("Waiting..."));

    batch.letStart();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    sheet.updateInfomation();
    // Escape, which closes other dialogs, leaves the sheet and its batch alone.
    QTest::keyClick(panel, Qt::Key_Escape);
    uitest::serve(20);
    stillRunning("Escape");

    EXPECT_FALSE(GetParam().close(sheet, window));
    // As Stop does: the batch is told to stop at once, the sheet says so and stays.
    EXPECT_EQ(batch.interrupts, 1);
    EXPECT_EQ(sheet.updateTimer(), nullptr);
    EXPECT_FALSE(sheet.stopButton()->isEnabled());
    EXPECT_EQ(sheet.stateRemainAboveProgress()->text(), NXProgressController::tr("Stopping..."));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(window.isVisible());
    uitest::savePicture(panel, QStringLiteral("ui_progress_closing"),
                        QStringLiteral("closed_%1").arg(QString::fromLatin1(GetParam().what)));

    // The batch returns: the sheet goes, the window stays, and a close now does what it does.
    ASSERT_TRUE(uitest::waitFor([&] { return !after.ended.isEmpty(); }));
    uitest::serve(20);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(batch.returned);
    EXPECT_EQ(batch.started, 1);
    EXPECT_EQ(batch.interrupts, 1);
    EXPECT_TRUE(window.close());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTheSheet,
    ::testing::Values(CloseCase{"sheet", [](NXProgressController &sheet, QWidget &) { return sheet.progressPanel()->close(); }},
                      CloseCase{"window", [](NXProgressController &, QWidget &window) { return window.close(); }}),
    [](const ::testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.what); });

} // namespace
