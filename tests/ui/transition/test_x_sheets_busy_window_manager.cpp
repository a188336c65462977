// Sheets open centred on their window under a window manager that frames windows as one on a
// busy machine does (wmtest::BusyWindowManager): a window is framed first at the screen's top
// left corner, and the program has read that place, before the frame goes where the program
// asked. The program still knows where its windows are: a sheet it resizes stays where it is, and
// opens there again. The progress sheet, which opens without the window system's modality, and a
// window-modal sheet.
#include "../busy_window_manager.h"
#include "../progress/progress_sheet_support.h"
#include "../wm_test_support.h"

#include "ui/transition/NXScreenPlacement.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace progresstest;

using wmtest::text;

// Where the program believes its window is, it is on the screen: a window resized or opened again
// goes where the program believes it is.
::testing::AssertionResult knownWhereItIs(const QWidget *window)
{
    const std::optional<QRect> shown = wmtest::contentOnScreen(window);
    if (shown && *shown == window->geometry())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program has it at " << text(window->geometry()) << ", the screen at "
                                         << (shown ? text(*shown) : std::string("no place"));
}

// The main window and a sheet of each kind.
struct Windows
{
    Windows() { dialog.resize(420, 260); }

    QWidget main;
    AfterBatch after;
    DNDVDNodePtr disc = makeDisc({600});
    // One batch per opening of the progress sheet, which ends when the batch does.
    std::unique_ptr<Batch> batch;
    NXProgressController progress;
    QDialog dialog;
};

struct SheetCase
{
    const char *name;
    // Opens the sheet on the main window as the program does; the sheet.
    QDialog *(*open)(Windows &);
    // Closes it as the program does.
    void (*close)(Windows &);
};

class SheetsOnABusyWindowManager : public ::testing::TestWithParam<SheetCase>
{
};

TEST_P(SheetsOnABusyWindowManager, OpenCentredOnTheMainWindowThenWhereTheyWere)
{
    uitest::app();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (tests/support/with-display.sh)";
    wmtest::BusyWindowManager manager;
    if (!manager.running())
        GTEST_SKIP() << "another window manager runs the display";
    NXScreenPlacement::keepWindowsOnScreen();
    Windows windows;
    // The program grows the sheet while the window manager still has it at the corner, as the
    // progress sheet does when the first texts of its batch come.
    QSet<QWidget *> grown;
    const QSize growth(0, 24);
    manager.whenReadAtTheCorner([&](xcb_window_t id) {
        QWidget *sheet = QWidget::find(WId(id));
        if (sheet && sheet != &windows.main && !grown.contains(sheet)) {
            grown.insert(sheet);
            sheet->resize(sheet->size() + growth);
        }
    });
    windows.main.resize(720, 480);
    windows.main.move(260, 150);
    windows.main.show();
    const QRect mainFrame = wmtest::framedOnScreen(&windows.main);
    ASSERT_FALSE(mainFrame.isEmpty());
    EXPECT_TRUE(knownWhereItIs(&windows.main));

    QDialog *sheet = GetParam().open(windows);
    const QRect first = wmtest::framedOnScreen(sheet);
    ASSERT_FALSE(first.isEmpty());
    // Centred as it opened, and grown downwards.
    EXPECT_TRUE(grown.contains(sheet)) << "the sheet opened before the window manager got to it";
    EXPECT_TRUE(wmtest::centredOn(QRect(first.topLeft(), first.size() - growth), mainFrame));
    EXPECT_TRUE(knownWhereItIs(sheet));
    const QString pictures = testsupport::buildDir() + QStringLiteral("/test-output/ui_transition_busy_window_manager");
    QDir().mkpath(pictures);
    QGuiApplication::primaryScreen()->grabWindow(0).save(pictures + QLatin1Char('/') + QLatin1String(GetParam().name)
                                                         + QStringLiteral(".png"));

    // Made taller by the program, it stays where it is.
    sheet->resize(sheet->size() + QSize(0, 40));
    ASSERT_TRUE(uitest::waitFor([&] { return wmtest::frameOnScreen(sheet).height() == first.height() + 40; }));
    EXPECT_EQ(wmtest::framedOnScreen(sheet).topLeft(), first.topLeft());

    // Closed and opened again, where it was.
    GetParam().close(windows);
    ASSERT_TRUE(uitest::waitFor([&] { return !sheet->isVisible(); }));
    ASSERT_EQ(GetParam().open(windows), sheet);
    EXPECT_EQ(wmtest::framedOnScreen(sheet).topLeft(), first.topLeft());
    EXPECT_TRUE(knownWhereItIs(sheet));
    GetParam().close(windows);
    ASSERT_TRUE(uitest::waitFor([&] { return !sheet->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetsOnABusyWindowManager,
    ::testing::Values(
        // A batch of one title, which runs until the test ends it.
        SheetCase{"ProgressSheet",
                  [](Windows &w) -> QDialog * {
                      w.batch = std::make_unique<Batch>();
                      w.batch->sheet = &w.progress;
                      w.batch->items = {w.disc->titleAt(0)};
                      w.progress.showWithInWindow(&w.main, w.batch->converter(), w.batch->updater(),
                                                  w.batch->interrupter(), false, &w.main);
                      return w.progress.progressPanel();
                  },
                  [](Windows &w) {
                      w.batch->release();
                      uitest::waitFor([&] { return w.batch->returned && !w.progress.isRunning(); });
                  }},
        SheetCase{"WindowModalSheet",
                  [](Windows &w) -> QDialog * {
                      NXWindowPlacement::openSheet(&w.dialog, &w.main);
                      return &w.dialog;
                  },
                  [](Windows &w) { w.dialog.reject(); }}),
    [](const ::testing::TestParamInfo<SheetCase> &info) { return std::string(info.param.name); });

} // namespace
