/*
 * Runs the program's launch and its end, and between them handles open requests, menu names and
 * the language change. Paths that arrive early are parked in remoteContentFile_ until
 * applicationDidFinishLaunching hands them to the controller and sets the finished flag. The Quit
 * command and the language restart both ask applicationShouldTerminate first, so that a running
 * batch is stopped before the program ends. The window, controller and menu items have to be set
 * before launching; questions and process actions go through prompts_, which can be replaced.
 */
#include "QuivraVideoConverterAppDelegate.h"

#include "DNApplicationLanguage.h"
#include "DNInterfaceFont.h"

#include "core/platform/PlayerProcessRegistry.h"
#include "core/log/DNLogSetUp.h"
#include "core/log/DNLogger.h"
#include "core/platform/DNBackgroundWork.h"
#include "core/platform/DNBundle.h"
#include "core/platform/DNChildProcess.h"
#include "core/platform/DNLeftovers.h"
#include "core/settings/DNSetting.h"
#include "core/util/DNBuildDate.h"
#include "core/util/DNFileTypes.h"
#include "core/util/DNSystemActions.h"
#include "core/util/DNSystemInfo.h"
#include "profiles/DNProfileManager.h"
#include "ui/controls/DNAlertSheet.h"
#include "ui/mainwindow/DNWindow.h"
#include "ui/mainwindow/NXAppController.h"
#include "ui/prefs/NXMainSettingController.h"
#include "ui/transition/NXWindowTransition.h"
#include "ui/update/DNUpgradeController.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {
const QString kCleanExitKey = QStringLiteral("keyQuivraConvertDidSafeTerminate_0.0");
const QString kCustomizeKey = QStringLiteral("kAppCustomizeLanguage");
constexpr int kUpdateCheckDelayMs = 750;

const char *const kStartPage = "www.harnvale.com/talvane/start.html";
const char *const kJapaneseStartPage = "www.harnvale.com/jp/talvane/start.html";

// Without a parent the caller owns the result; the callers here hold it in a QScopedPointer.
QSettings *newUserSettings(QObject *parent = nullptr)
{
    return new QSettings(QStringLiteral("Harnvale"), QStringLiteral("Talvane"), parent);
}

bool askDamaged(QWidget *window, const DNAppDamageReport &report)
{
    QMessageBox alert(QMessageBox::Critical, report.messageText, report.messageText,
                      QMessageBox::NoButton, window);
    alert.setInformativeText(report.informativeText);
    QPushButton *download = alert.addButton(report.defaultButton, QMessageBox::AcceptRole);
    alert.addButton(report.alternateButton, QMessageBox::RejectRole);
    alert.setDefaultButton(download);
    DNFitAlertToTitle(&alert);
    alert.exec();
    // True just for the download button. Closing the alert or pressing Escape counts as the reject
    // button and gives false.
    return alert.clickedButton() == download;
}

bool askRestartNow(QWidget *window)
{
    QMessageBox alert(QMessageBox::NoIcon, QString(),
                      QObject::tr("Are your sure you want to restart the application now?"),
                      QMessageBox::NoButton, window);
    alert.setInformativeText(
        QObject::tr("Language changes take effect in application the next time you open it."));
    QPushButton *ok = alert.addButton(QObject::tr("OK"), QMessageBox::AcceptRole);
    alert.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(ok);
    DNFitAlertToTitle(&alert);
    alert.exec();
    return alert.clickedButton() == ok;
}
}

QuivraVideoConverterAppDelegate::QuivraVideoConverterAppDelegate(QObject *parent)
    : QObject(parent)
{
    // Working defaults, which prompts() lets a caller replace one by one. An emptied entry is
    // allowed too: the callers test each function before they use it.
    prompts_.damaged = askDamaged;
    prompts_.restartNow = askRestartNow;
    prompts_.startDetached = [](const QString &program, const QStringList &arguments) {
        QString why;
        if (DNStartDetached(program, arguments, &why))
            return true;
        DNRoughLog(QStringLiteral("%@"), why);
        return false;
    };
    // Quitting makes the application emit aboutToQuit, which DNLoadMainInterface connects to
    // applicationWillTerminate.
    prompts_.terminate = [] { QCoreApplication::quit(); };
}

QuivraVideoConverterAppDelegate::~QuivraVideoConverterAppDelegate()
{
    remoteContentFile_.clear();
}

void QuivraVideoConverterAppDelegate::setMenuItems(QAction *about, QAction *hide, QAction *quit,
                                                   QAction *help, QMenu *helpMenu)
{
    aboutMainMenuBarItem_ = about;
    hiddenMainMenuBarItem_ = hide;
    quiteMainMenuBarItem_ = quit;
    helpMainMenuBarItem_ = help;
    helpMenu_ = helpMenu;
}

bool QuivraVideoConverterAppDelegate::checkProfileCatalogue()
{
    const DNAppDamageReport report = DNProfileManager::checkWhetherAppDamaged();
    if (!report.damaged)
        return true;
    // The page opens only when the alert was answered with the download button; the launch is
    // refused either way.
    if (prompts_.damaged && prompts_.damaged(window_, report))
        DNOpenWebPage(report.downloadPage);
    return false;
}

bool QuivraVideoConverterAppDelegate::applicationDidFinishLaunching()
{
    // Comes before the other steps, so a damaged catalogue leaves no log set up, no settings saved
    // and no controller started. main() then returns 1 without entering the event loop.
    if (!checkProfileCatalogue())
        return false;
    if (DNSetting::shareSetting().firstRun()) {
        const QScopedPointer<QSettings> settings(newUserSettings());
        const QString first = settings->value(QStringLiteral("AppleLanguages")).toStringList().value(0);
        DNOpenWebPage(startPageAddress(first));
        // The settings carry the version that has run; stored only when the program ends, a run
        // that never ended cleanly would leave the next start a first run, start page and all.
        DNSetting::shareSetting().save();
    }
    NXWindowTransition::transition();
    DNSetUpProgramLog();
    DNRemoveLeftoversOfKilledRuns();
    if (window_)
        window_->setMouseTracking(true);
    // The controller finishes its own launch step before it receives any parked files.
    if (appController_)
        appController_->onApplicationDidFinishLaunching();
    if (appController_ && !remoteContentFile_.isEmpty())
        appController_->addFilesFromContentOfFilesWithDelay(remoteContentFile_);
    // Emptied so that the paths are not handed over twice. From the next line on, openFiles passes
    // requests straight to the controller.
    remoteContentFile_.clear();
    isApplicationFinishedLanch_ = true;
    resetMenuBarItemCurrentName();
    // Runs from the event loop, after launching has returned. With this object as the context, the
    // call is dropped if the delegate is destroyed first.
    QTimer::singleShot(kUpdateCheckDelayMs, this, &QuivraVideoConverterAppDelegate::delayCheckMethod);
    DNRoughLog(QStringLiteral("BUILD DATE:%@"), DNBuildDateText());
    return true;
}

void QuivraVideoConverterAppDelegate::delayCheckMethod()
{
    // Without an update service there is nothing to check, and no check is recorded.
    if (!DNUpgradeController::hasUpdateService() || !NXMainSettingController::needToCheckUpdate() || !appController_)
        return;
    // The background thread gets the controller's pointer itself and does not go through the
    // delegate's member.
    NXAppController *controller = appController_;
    DNStartBackgroundThread([controller] { controller->checkAppNewVersion(); });
    // Recorded as soon as the check has been started, without waiting for its result.
    NXMainSettingController::updateCheckUpdateTime();
}

bool QuivraVideoConverterAppDelegate::applicationShouldTerminate() const
{
    // Without a controller there is no batch to protect, so ending is allowed. A false result
    // therefore also tells the callers that appController_ is set.
    return !appController_ || !appController_->isBatchRunning();
}

void QuivraVideoConverterAppDelegate::terminate()
{
    if (applicationShouldTerminate()) {
        if (prompts_.terminate)
            prompts_.terminate();
        return;
    }
    // The first request during a batch stops it and ends here. When there is nothing left to stop
    // because the batch is already stopping, terminate() is queued for its end and then asks again
    // from the top, so a batch running at that moment is still respected.
    if (!appController_->stopRunningBatch())
        appController_->afterRunningBatch([this] { terminate(); });
}

void QuivraVideoConverterAppDelegate::applicationWillTerminate()
{
    setBugReportFlagWhenTerminate();
    if (appController_)
        appController_->onApplicationWillTerminate();
    // Only the players this program started, by their ids.
    PlayerProcessRegistry::shared().killAll();
}

bool QuivraVideoConverterAppDelegate::openFile(const QString &path) const
{
    return DNIsVideoFile(path);
}

void QuivraVideoConverterAppDelegate::openFiles(const QStringList &paths)
{
    if (!isApplicationFinishedLanch_) {
        // Replaces the parked list and does not add to it: opening a.mp4 and then b.mp4 before
        // launching has finished leaves b.mp4 alone.
        remoteContentFile_ = paths;
        return;
    }
    if (appController_)
        appController_->addFilesFromContentOfFilesWithDelay(paths);
}

void QuivraVideoConverterAppDelegate::resetMenuBarItemCurrentName()
{
    // The items are held in QPointers, which turn null when an item is deleted, so each is tested
    // before it is renamed.
    const QString name = DNApplicationName();
    // Each in the interface language, with the program's name in it.
    if (aboutMainMenuBarItem_)
        aboutMainMenuBarItem_->setText(tr("About %1").arg(name));
    if (hiddenMainMenuBarItem_)
        hiddenMainMenuBarItem_->setText(tr("Hide %1").arg(name));
    if (quiteMainMenuBarItem_)
        quiteMainMenuBarItem_->setText(tr("Quit %1").arg(name));
    if (helpMainMenuBarItem_)
        helpMainMenuBarItem_->setText(tr("%1 Help").arg(name));

    // The Language menu is built once; later calls only rename the items above. Without a Help
    // menu nothing is built, and a later call can still do it.
    if (!helpMenu_ || languageMenu_)
        return;
    auto *list = new QMenu(QStringLiteral("Language List"), helpMenu_);
    list->setTitle(tr("Language"));
    const QScopedPointer<QSettings> settings(newUserSettings());
    const QString current = settings->value(kCustomizeKey, QStringLiteral("Default")).toString();
    const QStringList &codes = DNInterfaceLanguageCodes();
    for (int i = 0; i < codes.size(); ++i) {
        const QString &code = codes.at(i);
        // "Default" follows the system: it is a word of the interface language, the others each
        // name themselves in their own.
        QString title = code == QLatin1String("Default") ? tr("Default") : QLocale(code).nativeLanguageName();
        // QLocale may know no native name for a code; the code itself then keeps the item
        // readable.
        if (title.isEmpty())
            title = code;
        QAction *item = list->addAction(title);
        // Each language in its own script's face, whatever the interface language.
        item->setFont(DNInterfaceFont(list->font(), code));
        item->setCheckable(true);
        item->setChecked(code == current);
        item->setData(i);
        // The marks show the choice of this launch; a new choice takes effect at the next.
        connect(item, &QAction::triggered, this, [this, item, i] {
            // Qt has already flipped the mark when triggered arrives, so flipping it again
            // restores it. With "ja" current, a click on "de" checks "de" and this unchecks it; a
            // click on "ja" unchecks it and this checks it again. setChecked does not emit
            // triggered, so the handler does not call itself.
            item->setChecked(!item->isChecked());
            onAppLanguageChanged(i);
        });
    }
    helpMenu_->addMenu(list);
    languageMenu_ = list;
}

void QuivraVideoConverterAppDelegate::onAppLanguageChanged(int tag)
{
    const QStringList &codes = DNInterfaceLanguageCodes();
    if (tag < 0 || tag >= codes.size())
        return;
    // The answer decides only about restarting now. The choice is stored below even after Cancel
    // and then counts from the next start.
    const bool restart = prompts_.restartNow && prompts_.restartNow(window_);
    {
        const QScopedPointer<QSettings> settings(newUserSettings());
        // The code is stored, not the tag, so reordering the list does not change a saved choice.
        // The sync puts it on disk before a restarted program reads it.
        settings->setValue(kCustomizeKey, codes.at(tag));
        settings->sync();
    }
    if (!restart)
        return;
    // A restart asked for while a batch runs is the Quit command's Stop: the batch stops, the
    // program stays, and the new language waits for the next start.
    if (!applicationShouldTerminate()) {
        // appController_ cannot be null here, because applicationShouldTerminate returns true
        // without one.
        appController_->stopRunningBatch();
        return;
    }
    const QString relauncher = DNBundle::pathForCompanion(QStringLiteral("appRelauncher"));
    // The relauncher gets this program's path and process id, for example
    // "/opt/talvane/bin/talvane" and "4321". It is started before quitting, while this process
    // still runs.
    const QStringList arguments{QCoreApplication::applicationFilePath(),
                                QString::number(qint64(::getpid()))};
    if (prompts_.startDetached && !prompts_.startDetached(relauncher, arguments))
        DNRoughLog(QStringLiteral("cannot start the relauncher %@"), relauncher);
    if (prompts_.terminate)
        prompts_.terminate();
}

void QuivraVideoConverterAppDelegate::setBugReportFlagWhenTerminate()
{
    const QScopedPointer<QSettings> settings(newUserSettings());
    settings->setValue(kCleanExitKey, false);
    settings->sync();
}

void QuivraVideoConverterAppDelegate::openHelpDocument()
{
    DNOpenHelpPage();
}

QString QuivraVideoConverterAppDelegate::buildDateText(const char *compilerDate, const char *compilerTime)
{
    return DNFormatCompilerDate(compilerDate, compilerTime);
}

QString QuivraVideoConverterAppDelegate::startPageAddress(const QString &firstLanguage)
{
    // Only the exact code "ja" selects the Japanese page; an empty text, as when no language is
    // stored, gets the general one.
    return QString::fromLatin1(firstLanguage == QLatin1String("ja") ? kJapaneseStartPage : kStartPage);
}
