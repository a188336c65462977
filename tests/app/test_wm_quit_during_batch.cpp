// Quitting while a batch runs, as a user quits, in the program's main window under a window
// manager (openbox, as a desktop session has one): Ctrl+Q typed on the progress sheet or on the
// main window, the window system's close request on the main window (what its title bar's button
// sends), or Quit chosen in the application menu, which opens while the sheet is up; a restart
// for another language asked for then too. Each is Stop at every stage of an item: while it waits
// for its engine's first report (Stop cannot be pressed yet; an engine that says nothing stands
// in for a slow disc read or a long probe) and while its engine converts. The engine is ended,
// nothing is left in the output folder, the program stays open (and is not restarted); the same
// request once the batch has ended quits, and a second one made while the batch stops quits as
// soon as it has ended. The window's content stays out of reach meanwhile.
#include "app/DNMainInterface.h"

#include "../convert/driver/DriverTestSupport.h"
#include "../convert/driver/UnfinishedOutputSupport.h"
#include "../ui/mainwindow/shell_test_support.h"
#include "../ui/wm_test_support.h"

#include "core/settings/DNAppSetting.h"
#include "core/settings/DNSetting.h"
#include "support/holdingfs.h"
#include "support/privatemounts.h"
#include "support/process.h"
#include "ui/controls/DNButton.h"
#include "ui/controls/QtXConnection.h"
#include "ui/mainwindow/DNWindow.h"
#include "ui/progress/NXProgressController.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <memory>
#include <tuple>

namespace {

using namespace drivertest;

const QString kTest = QStringLiteral("app_wm_quit_during_batch");

// The window system's request to close window: the WM_DELETE_WINDOW message a window manager
// sends when the title bar's close button is pressed.
void askWindowSystemToClose(QWidget *window)
{
    xcb_connection_t *x = qtXConnection();
    ASSERT_TRUE(x);
    const auto atom = [x](const char *name) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(x);
}

// Makes window the active one, as a click on it does.
bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 30000);
}

void typeQuit(QWidget *window)
{
    ASSERT_TRUE(activate(window)) << window->objectName().toStdString();
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
}

// The application menu opened with a click on its title in the menu bar, and Quit clicked in it.
void chooseQuitInTheMenu(DNMainInterface &shell, const QString &picture)
{
    QMenuBar *bar = shell.ui.window->menuBar();
    QAction *application = bar->actions().value(0);
    ASSERT_TRUE(application && application->menu());
    QMenu *menu = application->menu();
    const QPoint title = bar->actionGeometry(application).center();
    QTest::mouseClick(shell.ui.window->windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(shell.ui.window, title));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, 30000)) << "the application menu did not open";
    if (!picture.isEmpty()) {
        uitest::serve(200);
        const QString dir = testsupport::buildDir() + QStringLiteral("/test-output/") + kTest;
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + picture + QStringLiteral(".png"));
    }
    const QRect item = menu->actionGeometry(shell.ui.quitItem);
    ASSERT_TRUE(item.isValid());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, item.center());
}

struct QuitWay
{
    const char *name;
    void (*quit)(DNMainInterface &shell, const QString &picture);
    // The request ends the program by closing its main window (the window system's close), not
    // through the Quit command.
    bool closesTheWindow = false;
    // The request is a restart (for a language chosen in the Help menu).
    bool restarts = false;
};

const QuitWay kWays[] = {
    QuitWay{"KeysOnTheSheet",
            [](DNMainInterface &shell, const QString &) {
                NXProgressController *sheet = shell.controller.progressController;
                // With no batch, the sheet has gone: the keys go to the window then.
                typeQuit(sheet && sheet->progressPanel()->isVisible() ? static_cast<QWidget *>(sheet->progressPanel())
                                                                      : shell.ui.window);
            }},
    QuitWay{"KeysOnTheWindow", [](DNMainInterface &shell, const QString &) { typeQuit(shell.ui.window); }},
    QuitWay{"WindowSystemClose", [](DNMainInterface &shell, const QString &) { askWindowSystemToClose(shell.ui.window); },
            true},
    QuitWay{"TheMenusQuit", [](DNMainInterface &shell, const QString &picture) { chooseQuitInTheMenu(shell, picture); }},
    QuitWay{"ARestartForAnotherLanguage",
            [](DNMainInterface &shell, const QString &) {
                QMenu *languages = shell.delegate.languageMenu();
                ASSERT_TRUE(languages);
                languages->actions().value(2)->trigger();
            },
            false, true},
};

// Where the first title is when the request comes.
enum class Stage
{
    // Its engine runs but has not reported yet (the sheet shows it converting, with Stop).
    ItemWaitsForItsEngine,
    // Its engine has started its output: Stop can be pressed.
    EngineConverts,
};

// The main window over two titles of the NTSC disc, with Quit and the restart answered by the
// test, and the first title at stage once Convert is clicked.
class BatchOnScreen
{
public:
    int terminations = 0;
    int relaunches = 0;
    int runsEnded = 0;
    QTemporaryDir out;
    QTemporaryDir standIns;
    std::unique_ptr<testsupport::PrivateMounts> mounts;
    DNDVDNodePtr dvd;
    QList<qint64> engines;
    // Set before start(): the waiting engine is stuck in a read of a drive that has stopped
    // answering, which keeps it even once it is killed, until the drive is let go.
    bool engineKeptInARead = false;
    // Goes first: its batch reports to the fields above as it ends.
    std::unique_ptr<DNMainInterface> shell;
    // Goes before the shell, so that a test that fails with the engine kept still ends.
    QTemporaryDir stuckSource;
    std::unique_ptr<testsupport::HoldingFileSystem> stuckDrive;
    NXProgressController *sheet = nullptr;

    // False (with why) when the stage cannot be made here.
    bool start(Stage stage, QString *why)
    {
        useOutputFolder(out.path());
        DNSetting::shareSetting().appSetting()->setIsAdd2iTunesLib(false);
        DNSetting::shareSetting().appSetting()->setIsOpenFolderWhenDone(false);
        if (stage == Stage::ItemWaitsForItsEngine) {
            // An engine that never reports and takes its time to stop (it lets SIGTERM and SIGINT
            // pass, and is killed only after both grace periods, which leaves a second request
            // time to come while the batch stops, even on a busy machine): made on this thread,
            // whose conversion worker and engines see it.
            mounts = std::make_unique<testsupport::PrivateMounts>();
            QByteArray script = "trap '' TERM INT\n";
            if (engineKeptInARead) {
                if (!keepTheEngineInARead(script, why))
                    return false;
            }
            script += "while :; do sleep 1; done\n";
            if (!mounts->replaceWithScript(QStringLiteral("/usr/bin/mencoder"), script, standIns.path())) {
                *why = mounts->why();
                return false;
            }
        }
        shell = DNLoadMainInterface();
        shell->delegate.prompts().terminate = [this] { ++terminations; };
        // A language chosen in the Help menu, and the restart it asks for accepted.
        shell->delegate.prompts().restartNow = [](QWidget *) { return true; };
        shell->delegate.prompts().startDetached = [this](const QString &, const QStringList &) {
            return ++relaunches > 0;
        };
        shell->ui.window->show();
        EXPECT_TRUE(shell->delegate.applicationDidFinishLaunching());
        EXPECT_TRUE(wmtest::arrived(shell->ui.window));
        NXAppController &controller = shell->controller;
        QObject::connect(&controller, &NXAppController::conversionRunEnded, &controller, [this] { ++runsEnded; });

        // Two titles of the NTSC disc, as the disc loader hands the source over.
        QString error;
        dvd = NXDVDUtilities::loadDVDNode(
            NXDVDUtilities::sourceInfoForDVDPath(testsupport::fixturePath(QStringLiteral("dvd/ntsc"))), &error);
        if (!dvd) {
            ADD_FAILURE() << error.toStdString();
            return true;
        }
        dvd->setProfile(shippedProfile(QStringLiteral("Video_Other_AVI_DIVX.plist")));
        for (const DNDVDTitlePtr &title : dvd->titles())
            title->setIsSelected(title->index() == 1 || title->index() == 2);
        controller.actionForDVDScaner(dvd);

        QTest::mouseClick(controller.right_run_btn.data(), Qt::LeftButton);
        sheet = controller.progressController;
        if (!sheet) {
            ADD_FAILURE() << "Convert opened no sheet";
            return true;
        }
        if (stage == Stage::ItemWaitsForItsEngine) {
            // The first title's engine runs and has said nothing yet: the sheet shows the title
            // converting, and Stop can be pressed, once its engines have started (the batch tells
            // the window so a moment after the processes appear).
            const QString firstOfTwo = NXProgressController::tr("%1 / %2 Converting").arg(1).arg(2);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                engines = testsupport::descendantProcesses(QStringLiteral("mencoder"));
                return (!engines.isEmpty() && sheet->stateRemain()->text() == firstOfTwo) || runsEnded > 0;
            }, 300000));
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return sheet->stateRemainAboveProgress()->text() == NXProgressController::tr("Converting...")
                       || runsEnded > 0;
            }, 30000)) << sheet->stateRemainAboveProgress()->text().toStdString();
            EXPECT_TRUE(sheet->stopButton()->isEnabled());
        } else {
            // The first title's encoder runs; it is held, so that the batch is still running
            // whenever the request comes (Stop comes on as the first of its engines starts, the
            // encoder a moment later).
            EXPECT_TRUE(QTest::qWaitFor([&] {
                engines = testsupport::descendantProcesses(QStringLiteral("mencoder"));
                return (sheet->stopButton()->isEnabled() && !engines.isEmpty()) || runsEnded > 0;
            }, 300000));
            for (const qint64 engine : engines)
                holdProcess(engine);
        }
        EXPECT_EQ(runsEnded, 0) << "the batch ended before the request";
        EXPECT_FALSE(engines.isEmpty()) << "the title's engine ended before the request";
        return true;
    }

    // Adds to the stand-in's script a read of the stuck drive, mounted where only this thread and
    // the engines it starts see it.
    bool keepTheEngineInARead(QByteArray &script, QString *why)
    {
        QFile block(stuckSource.filePath(QStringLiteral("stuck")));
        if (!block.open(QIODevice::WriteOnly) || block.write(QByteArray(2048, 'x')) != 2048) {
            *why = block.errorString();
            return false;
        }
        block.close();
        stuckDrive = std::make_unique<testsupport::HoldingFileSystem>(
            stuckSource.path(), QStringList{QStringLiteral("stuck")}, 0, 0, 0,
            testsupport::HoldingFileSystem::KilledReaders::KeptUntilRelease);
        if (!stuckDrive->isReady()) {
            *why = stuckDrive->why();
            return false;
        }
        script += "read -r line < '" + QFile::encodeName(stuckDrive->path()) + "/stuck'\n";
        return true;
    }

    // What a Stop leaves: nothing unfinished, the second title never started, the engine ended.
    void expectStopped()
    {
        EXPECT_EQ(entriesIn(out.path()), QStringList()) << "nothing unfinished is left";
        EXPECT_TRUE(dvd->titleAt(2)->outputName().isEmpty()) << "the second title did not start";
        for (const qint64 engine : engines) {
            EXPECT_TRUE(QTest::qWaitFor([&] {
                const char state = processState(engine);
                return state != 'T' && state != 'S' && state != 'R' && state != 'D';
            }, 30000)) << "the engine " << engine << " was ended";
        }
    }

    void savePicture(const QString &name)
    {
        uitest::serve(100);
        const QString dir = testsupport::buildDir() + QStringLiteral("/test-output/") + kTest;
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

const char *stageName(Stage stage)
{
    return stage == Stage::ItemWaitsForItsEngine ? "WhileTheItemWaitsForItsEngine" : "WhileTheEngineConverts";
}

class QuitDuringBatch : public ::testing::TestWithParam<std::tuple<QuitWay, Stage>>
{
};

TEST_P(QuitDuringBatch, IsStopAndTheProgramStaysUntilAskedAgain)
{
    shelltest::app();
    if (!wmtest::framesWindows())
        GTEST_SKIP() << "needs the X display and window manager of tests/support/with-desktop.sh";
    const auto [way, stage] = GetParam();
    const QString name =
        QStringLiteral("%1_%2").arg(QString::fromLatin1(way.name), QString::fromLatin1(stageName(stage)));
    BatchOnScreen batch;
    QString why;
    if (!batch.start(stage, &why))
        GTEST_SKIP() << "an engine of the batch's own needs the right to mount: " << why.toStdString();
    ASSERT_FALSE(::testing::Test::HasFailure());
    DNMainInterface &shell = *batch.shell;
    NXAppController &controller = shell.controller;
    NXProgressController *sheet = batch.sheet;
    ASSERT_TRUE(wmtest::arrived(sheet->progressPanel()));
    // Centred on the main window, as the program's other sheets open.
    EXPECT_TRUE(
        wmtest::centredOn(wmtest::framedOnScreen(sheet->progressPanel()), wmtest::frameOnScreen(shell.ui.window)));
    // The window's content stays out of reach while the sheet is up: a click on Clear does not
    // empty the list under the batch.
    ASSERT_TRUE(controller.clearButton && controller.clearButton->isEnabled());
    QTest::mouseClick(shell.ui.window->windowHandle(), Qt::LeftButton, {},
                      controller.clearButton->mapTo(shell.ui.window, controller.clearButton->rect().center()));
    uitest::serve(50);
    EXPECT_EQ(controller.mediaFiles->size(), 1);

    way.quit(shell, name + QStringLiteral("_during_batch"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // As Stop: the batch is told to stop at once, and ends without the second title.
    EXPECT_TRUE(QTest::qWaitFor([&] { return batch.runsEnded > 0 && !sheet->isRunning(); }, 60000))
        << sheet->stateRemainAboveProgress()->text().toStdString();
    EXPECT_EQ(batch.terminations, 0);
    EXPECT_EQ(batch.relaunches, 0);
    EXPECT_TRUE(shell.ui.window->isVisible());
    EXPECT_FALSE(sheet->progressPanel()->isVisible());
    batch.expectStopped();
    batch.savePicture(name + QStringLiteral("_after_stop"));

    // Asked again with no batch running, the program ends.
    way.quit(shell, QString());
    if (way.closesTheWindow) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.ui.window->isVisible(); }, 30000));
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&] { return batch.terminations == 1; }, 30000));
    }
    EXPECT_EQ(batch.relaunches, way.restarts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitDuringBatch,
                         ::testing::Combine(::testing::ValuesIn(kWays),
                                            ::testing::Values(Stage::ItemWaitsForItsEngine, Stage::EngineConverts)),
                         [](const ::testing::TestParamInfo<std::tuple<QuitWay, Stage>> &info) {
                             return std::string(std::get<0>(info.param).name) + stageName(std::get<1>(info.param));
                         });

class SecondQuitWhileTheBatchStops : public ::testing::TestWithParam<QuitWay>
{
};

// The first request stops the batch; a second, made while its engine is still being ended, ends
// the program as soon as the batch has ended, with nothing unfinished left. The engine is stuck in
// a read of a drive that keeps it even once killed, so the batch stops for as long as the test
// wants, however busy the machine.
TEST_P(SecondQuitWhileTheBatchStops, EndsTheProgramOnceTheBatchHasEnded)
{
    shelltest::app();
    if (!wmtest::framesWindows())
        GTEST_SKIP() << "needs the X display and window manager of tests/support/with-desktop.sh";
    const QuitWay &way = GetParam();
    BatchOnScreen batch;
    batch.engineKeptInARead = true;
    QString why;
    if (!batch.start(Stage::ItemWaitsForItsEngine, &why))
        GTEST_SKIP() << "an engine of the batch's own needs the right to mount: " << why.toStdString();
    ASSERT_FALSE(::testing::Test::HasFailure());
    NXProgressController *sheet = batch.sheet;
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.stuckDrive->heldReads() == 1; }, 30000))
        << "the engine did not reach its read";

    way.quit(*batch.shell, QString());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isStopping() || !sheet->isRunning(); }, 30000));
    ASSERT_TRUE(sheet->isRunning()) << "the batch ended before the second request";
    EXPECT_EQ(sheet->stateRemainAboveProgress()->text(), NXProgressController::tr("Stopping..."));
    EXPECT_EQ(batch.terminations, 0);

    way.quit(*batch.shell, QString());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The engine has been killed and cannot end yet (it waits for the drive, uninterruptibly):
    // the program stays while its batch stops.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !batch.engines.isEmpty() && processState(batch.engines.first()) == 'D';
    }, 30000)) << "the engine was not killed";
    uitest::serve(300);
    EXPECT_TRUE(sheet->isRunning());
    EXPECT_EQ(batch.terminations, 0);
    EXPECT_TRUE(batch.shell->ui.window->isVisible());

    batch.stuckDrive->release();
    if (way.closesTheWindow) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !batch.shell->ui.window->isVisible(); }, 60000));
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&] { return batch.terminations == 1; }, 60000));
    }
    // Only once the batch had ended.
    EXPECT_FALSE(sheet->isRunning());
    EXPECT_EQ(batch.runsEnded, 1);
    batch.expectStopped();
    EXPECT_EQ(batch.terminations, way.closesTheWindow ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, SecondQuitWhileTheBatchStops, ::testing::ValuesIn(kWays, kWays + 4),
                         [](const ::testing::TestParamInfo<QuitWay> &info) { return std::string(info.param.name); });

} // namespace
