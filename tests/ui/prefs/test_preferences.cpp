// The preferences sheet: every value goes into the settings at once (the audio language at
// Done) and is there again after a restart; folders that cannot be written to are refused;
// the update-check schedule.
#include "../mainwindow/main_window_fixture.h"

#include "../language_names_support.h"
#include "../ui_test_support.h"

#include "core/settings/DNSetting.h"
#include "support/rawnames.h"
#include "ui/controls/DNButton.h"
#include "ui/prefs/NXMainSettingController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Opens the preferences sheet from the main window, changes values through its controls and
// through the methods that take a folder panel's result, and checks that the settings record
// follows. To see what a restart would read, the first test starts this program again with the
// environment variable named here set; that run prints the stored values as JSON instead of
// testing. Other tests cover refused folders, the folder panel and the names of the audio
// languages. The schedule tests need no sheet and call the update check with chosen modes and
// dates.
const char *const kChildRole = "TALVANE_PREFERENCES_READER";

// The record belongs to the shared settings and not to a Sheet, so a value written before a Sheet
// is built is what the sheet opens on.
std::shared_ptr<DNAppSetting> record()
{
    return DNSetting::shareSetting().appSetting();
}

// The base fixture is built first, so the main window's controller and its settings button exist
// when the constructor clicks.
struct Sheet : shelltest::MainWindowFixture
{
    NXMainSettingController *prefs = nullptr;

    Sheet()
    {
        QTest::mouseClick(controller.settingButton, Qt::LeftButton);
        // Read only after the click, which is what opens the sheet. It stays null if the click
        // opened nothing, hence the checks for it in the tests.
        prefs = controller.mainSettingController;
    }
};

void printStoredValues()
{
    // Builds a second settings object from what is saved, rather than asking the shared one, so
    // the values printed come from storage.
    const std::unique_ptr<DNSetting> restored = DNSetting::restoreFromUserDefaults();
    const auto app = restored->appSetting();
    const QJsonObject values{
        {"video", app->videoOutputDirectory()},
        {"snapshot", app->snapshotDirectory()},
        {"shutdown", app->isShutdowWhenDone()},
        {"openFolder", app->isOpenFolderWhenDone()},
        {"library", app->isAdd2iTunesLib()},
        {"mode", app->updateCheckMode()},
        {"audio", app->audioLanguage()},
        {"lastCheck", NXMainSettingController::lastCheckUpdateTime().toSecsSinceEpoch()},
    };
    std::printf("%s\n", QJsonDocument(values).toJson(QJsonDocument::Compact).constData());
    // Output that goes to a pipe is held in a buffer; the flush hands the line over at once.
    std::fflush(stdout);
}

TEST(Preferences, EveryValueIsStoredAndSurvivesARestart)
{
    // The second run has to leave here. Further down it would write the starting values, open a
    // window and start yet another run of itself.
    if (qEnvironmentVariableIsSet(kChildRole)) {
        printStoredValues();
        return;
    }
    shelltest::app();
    // The starting values are the opposite of what the clicks below lead to (shutdown false to
    // true, open folder true to false, library false to true, mode 0 to 2), so a control that
    // writes nothing cannot pass.
    record()->setAudioLanguage(QStringLiteral("English"));
    record()->setIsShutdowWhenDone(false);
    record()->setIsOpenFolderWhenDone(true);
    record()->setIsAdd2iTunesLib(false);
    record()->setUpdateCheckMode(0);
    Sheet s;
    ASSERT_TRUE(s.prefs);
    NXMainSettingController &p = *s.prefs;
    ASSERT_TRUE(p.settingPanel()->isVisible());
    EXPECT_EQ(p.settingPanel()->parentWidget(), s.ui.window);
    EXPECT_EQ(p.audioLanguageChoice()->currentText(), QStringLiteral("English"));
    EXPECT_TRUE(p.openFolderCheck()->isChecked());

    // The check boxes and the update mode write the record at once.
    QTest::mouseClick(p.shutdownCheck(), Qt::LeftButton, {}, QPoint(6, p.shutdownCheck()->height() / 2));
    // The clicks aim 6 pixels from the left edge, at the box itself: a check box can be wider than
    // its box and text, and Qt ignores a click on the empty rest.
    QTest::mouseClick(p.openFolderCheck(), Qt::LeftButton, {}, QPoint(6, p.openFolderCheck()->height() / 2));
    QTest::mouseClick(p.add2LibraryCheck(), Qt::LeftButton, {}, QPoint(6, p.add2LibraryCheck()->height() / 2));
    EXPECT_TRUE(record()->isShutdowWhenDone());
    EXPECT_FALSE(record()->isOpenFolderWhenDone());
    EXPECT_TRUE(record()->isAdd2iTunesLib());
    p.updateModeChoice()->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test sends the signal itself. The same holds for the audio language below.
    Q_EMIT p.updateModeChoice()->activated(2);
    EXPECT_EQ(record()->updateCheckMode(), 2);

    // Folders: stored at once; the main window shows a new output folder while the sheet is open.
    QTemporaryDir video, snapshots;
    // Calls what runs when the folder panel closes, without showing a panel: 1 stands for an
    // accepted folder, 0 for Cancel.
    p.chooseVideoFolderDidEnd(1, video.path());
    p.chooseSnapshotFolderDidEnd(1, snapshots.path());
    EXPECT_EQ(record()->videoOutputDirectory(), video.path());
    EXPECT_EQ(record()->snapshotDirectory(), snapshots.path());
    EXPECT_EQ(p.videoFolderField()->text(), video.path());
    EXPECT_EQ(p.snapshotFolderField()->text(), snapshots.path());
    // The main window may follow a little later than the record, so its field is waited for and
    // not compared at once.
    ASSERT_TRUE(uitest::waitFor([&] { return s.controller.outputFolderField->text() == video.path(); }, 60000));
    EXPECT_TRUE(p.settingPanel()->isVisible());

    // The audio language waits for Done.
    p.audioLanguageChoice()->setCurrentIndex(11);
    Q_EMIT p.audioLanguageChoice()->activated(11);
    // Row 11 is Japanese, yet the record still says English; the click on Done below is what
    // writes the new name.
    EXPECT_EQ(record()->audioLanguage(), QStringLiteral("English"));
    shelltest::saveWindowPicture(p.settingPanel(), QStringLiteral("ui_prefs"), QStringLiteral("preferences"));
    QTest::mouseClick(p.doneButton(), Qt::LeftButton);
    EXPECT_FALSE(p.settingPanel()->isVisible());
    EXPECT_EQ(record()->audioLanguage(), QStringLiteral("Japanese"));

    // What the program saves when it ends is what the next start reads.
    const QDateTime checked = QDateTime::fromString(QStringLiteral("2024-03-05T10:00:00"), Qt::ISODate);
    NXMainSettingController::setLastCheckUpdateTime(checked);
    // This is the step that saves, so it has to come before the second run is started; that run
    // sees only what has been stored by then.
    s.controller.onApplicationWillTerminate();
    const QJsonObject stored = shelltest::jsonPrintedByAnotherRun(
        kChildRole, QStringLiteral("Preferences.EveryValueIsStoredAndSurvivesARestart"));
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored.value("video").toString(), video.path());
    EXPECT_EQ(stored.value("snapshot").toString(), snapshots.path());
    EXPECT_TRUE(stored.value("shutdown").toBool());
    EXPECT_FALSE(stored.value("openFolder").toBool());
    EXPECT_TRUE(stored.value("library").toBool());
    EXPECT_EQ(stored.value("mode").toInt(), 2);
    EXPECT_EQ(stored.value("audio").toString(), QStringLiteral("Japanese"));
    // JSON numbers are doubles, which hold whole numbers exactly up to 2^53, so a count of seconds
    // comes back unchanged. Comparing seconds also leaves the time zone out of it.
    EXPECT_EQ(qint64(stored.value("lastCheck").toDouble()), checked.toSecsSinceEpoch());

    // Opening the sheet again shows the stored values.
    QTest::mouseClick(s.controller.settingButton, Qt::LeftButton);
    // The sheet is reached through the same p as before: Done hides the panel, and the controller
    // is used again for the next opening.
    EXPECT_EQ(p.audioLanguageChoice()->currentIndex(), 11);
    EXPECT_EQ(p.updateModeChoice()->currentIndex(), 2);
    EXPECT_TRUE(p.shutdownCheck()->isChecked());
    p.settingDone();
}

// Each default audio language shows in its own name and script, every character drawn by a font
// that has it: "ภาษาไทย" showed as seven empty boxes while the machine had no Thai font.
TEST(Preferences, EveryAudioLanguageNameIsDrawnInItsOwnScript)
{
    Sheet s;
    ASSERT_TRUE(s.prefs);
    const QComboBox &names = *s.prefs->audioLanguageChoice();
    // findText() gives the row, or -1 for a missing name, so this checks the spelling and the
    // place in the list together.
    EXPECT_EQ(names.findText(QStringLiteral("ภาษาไทย")), 10);
    EXPECT_EQ(names.findText(QStringLiteral("Русский")), 9);
    const QStringList boxed = uitest::entriesDrawnWithBoxes(names);
    EXPECT_TRUE(boxed.isEmpty()) << "drawn with empty boxes:\n" << boxed.join(QLatin1Char('\n')).toStdString();
    s.prefs->settingDone();
}

TEST(Preferences, FoldersThatCannotBeWrittenToAreRefusedWithAMessage)
{
    Sheet s;
    NXMainSettingController &p = *s.prefs;
    QTemporaryDir kept;
    // Both settings start on one folder that can be written to, so a refused folder that was
    // stored all the same would show as a change.
    record()->setVideoOutputDirectory(kept.path());
    record()->setSnapshotDirectory(kept.path());
    // Pairs each method that takes a panel's result with the getter of the value it writes, so
    // both folders go through the same checks.
    const struct
    {
        void (NXMainSettingController::*end)(int, const QString &);
        QString (DNAppSetting::*stored)() const;
    } folders[] = {
        {&NXMainSettingController::chooseVideoFolderDidEnd, &DNAppSetting::videoOutputDirectory},
        {&NXMainSettingController::chooseSnapshotFolderDidEnd, &DNAppSetting::snapshotDirectory},
    };
    for (const auto &folder : folders) {
        // Two different reasons to refuse: /proc exists but takes no new files, even from root,
        // and "missing" was never created.
        for (const QString &refused : {QStringLiteral("/proc"), kept.filePath(QStringLiteral("missing"))}) {
            (p.*folder.end)(1, refused);
            EXPECT_EQ((record().get()->*folder.stored)(), kept.path()) << refused.toStdString();
            // The message is looked up as a child of the sheet. It is deleted at the end of each
            // pass so that the next pass finds its own and the check after Cancel finds none.
            auto *alert = p.settingPanel()->findChild<QMessageBox *>(QStringLiteral("NXUnwritableFolderAlert"));
            ASSERT_TRUE(alert);
            EXPECT_TRUE(alert->text().contains(refused));
            delete alert;
        }
        // Cancel changes nothing and says nothing.
        (p.*folder.end)(0, QString());
        EXPECT_EQ((record().get()->*folder.stored)(), kept.path());
        EXPECT_FALSE(p.settingPanel()->findChild<QMessageBox *>());
    }
    // A stored language outside the list shows the first row, and Done stores its name.
    p.settingDone();
    record()->setAudioLanguage(QStringLiteral("Klingon"));
    // Reopens the sheet through the controller's method instead of a click; the list is filled in
    // from the record again, which now holds the unknown name.
    s.controller.setting();
    EXPECT_EQ(p.audioLanguageChoice()->currentIndex(), 0);
    p.settingDone();
    EXPECT_EQ(record()->audioLanguage(), QStringLiteral("Chinese"));
}

// A folder whose name is not UTF-8 text, as the folder panel reads it (U+FFFD for its bytes), is
// refused with the name to rename, in the preferences and the main window alike: nothing saved
// by the name the program reads would land in it.
TEST(Preferences, AFolderNamedNotTextIsRefusedWithItsName)
{
    Sheet s;
    NXMainSettingController &p = *s.prefs;
    QTemporaryDir kept;
    record()->setVideoOutputDirectory(kept.path());
    testsupport::RawNameFolder parent;
    // The bytes FF and FE never occur in UTF-8 text, so this name cannot be turned into a QString
    // and back without loss.
    ASSERT_TRUE(testsupport::makeRawFolder(parent.bytesOf("\xff\xfe")));
    const QString chosen = testsupport::lossyReading(parent.bytesOf("\xff\xfe"));
    // The doubled backslashes are meant: the message spells the bytes out as the eight visible
    // characters \xff\xfe, so the user can tell which folder to rename.
    const QString text = QStringLiteral("The name \"\\xff\\xfe\" in %1 is not UTF-8 text.").arg(parent.path());

    p.chooseVideoFolderDidEnd(1, chosen);
    EXPECT_EQ(record()->videoOutputDirectory(), kept.path());
    auto *alert = p.settingPanel()->findChild<QMessageBox *>(QStringLiteral("NXUnwritableFolderAlert"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), text);
    uitest::savePicture(alert, QStringLiteral("ui_prefs"), QStringLiteral("folder_named_not_text"));
    // The sheet is a child of the main window and findChild() searches all the way down, so an
    // alert left here would be found again below in place of the main window's own.
    delete alert;

    s.controller.openBrowseOutputPanelDidEnd(1, chosen);
    EXPECT_EQ(record()->videoOutputDirectory(), kept.path());
    alert = s.ui.window->findChild<QMessageBox *>(QStringLiteral("NXUnwritableFolderAlert"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), text);
    delete alert;
    // The folder with the raw name is still the only entry: neither refusal created a second one
    // beside it under the replaced name.
    EXPECT_EQ(testsupport::rawEntriesOf(parent.bytes()), QList<QByteArray>{"\xff\xfe"});
}

TEST(Preferences, ChooseOpensAFolderPanelOnTheSheetAndOpenShowsTheFolder)
{
    Sheet s;
    NXMainSettingController &p = *s.prefs;
    // The call returns while the panel is still open, so the test can inspect the panel and then
    // reject it.
    p.setVideoOutputFolder();
    auto *panel = p.settingPanel()->findChild<QFileDialog *>(QStringLiteral("NXFolderPanel"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->fileMode(), QFileDialog::Directory);
    panel->reject();
    QTemporaryDir folder;
    record()->setSnapshotDirectory(folder.path());
    // The list of opened targets is shared between tests, so it is emptied before the call whose
    // target is compared.
    shelltest::openedTargets().clear();
    p.openSnapshotOutputFolder();
    EXPECT_EQ(shelltest::openedTargets(), QStringList{folder.path()});
    p.settingDone();
}

// Both times are ISO texts without a zone, which Qt reads as local time, so the day and month
// boundaries in the table fall the same on a machine in any zone.
struct ScheduleCase
{
    int mode;
    const char *last;
    const char *now;
    bool due;
};

// The unit is the calendar's and not a length of time: in mode 1 two minutes across midnight make
// a check due, while fifteen hours within 6 March do not. Mode 3 looks at the year too, so March
// 2023 to March 2024 is due. Mode 4 is never due, and 0, 7 and -1 are due after one second.
TEST(UpdateSchedule, DueByTheModesCalendarUnit)
{
    const ScheduleCase cases[] = {
        {1, "2024-03-05T23:59:00", "2024-03-06T00:01:00", true},
        {1, "2024-03-06T08:00:00", "2024-03-06T23:00:00", false},
        {2, "2024-03-04T09:00:00", "2024-03-08T09:00:00", false},  // Monday and Friday of one week
        {2, "2024-03-10T09:00:00", "2024-03-11T09:00:00", true},   // Sunday, then Monday
        {2, "2024-03-05T09:00:00", "2025-03-04T09:00:00", false},  // the same week number a year on
        {3, "2024-03-01T09:00:00", "2024-03-31T09:00:00", false},
        {3, "2024-03-31T23:00:00", "2024-04-01T01:00:00", true},
        {3, "2023-03-10T09:00:00", "2024-03-10T09:00:00", true},
        {4, "1970-01-01T00:00:10", "2024-03-06T00:01:00", false},
        {0, "2024-03-06T08:00:00", "2024-03-06T08:00:01", true},
        {7, "2024-03-06T08:00:00", "2024-03-06T08:00:01", true},
        {-1, "2024-03-06T08:00:00", "2024-03-06T08:00:01", true},
    };
    for (const ScheduleCase &c : cases)
        EXPECT_EQ(NXMainSettingController::needToCheckUpdate(c.mode, QDateTime::fromString(QString::fromLatin1(c.last), Qt::ISODate),
                                                             QDateTime::fromString(QString::fromLatin1(c.now), Qt::ISODate)),
                  c.due)
            << c.mode << " " << c.last << " " << c.now;
}

TEST(UpdateSchedule, WithoutAStoredCheckEveryModeButNeverIsDue)
{
    shelltest::app();
    shelltest::setUserSetting(NXMainSettingController::lastCheckKey, QVariant());
    const QDateTime never = NXMainSettingController::lastCheckUpdateTime();
    // With nothing stored the last check reads as ten seconds after the epoch, a valid date, so
    // callers need no special case for a first start.
    EXPECT_EQ(never, QDateTime::fromSecsSinceEpoch(10, Qt::UTC));
    for (int mode : {0, 1, 2, 3})
        EXPECT_TRUE(NXMainSettingController::needToCheckUpdate(mode, never, QDateTime::currentDateTime())) << mode;
    EXPECT_FALSE(NXMainSettingController::needToCheckUpdate(4, never, QDateTime::currentDateTime()));

    NXMainSettingController::updateCheckUpdateTime();
    EXPECT_LE(NXMainSettingController::lastCheckUpdateTime().secsTo(QDateTime::currentDateTime()), 5);
    record()->setUpdateCheckMode(1);
    // The form without arguments takes the mode from the record and the time from the settings.
    // The check was stored a moment ago, so mode 1 is not due, while mode 0 is due regardless.
    EXPECT_FALSE(NXMainSettingController::needToCheckUpdate());
    record()->setUpdateCheckMode(0);
    EXPECT_TRUE(NXMainSettingController::needToCheckUpdate());
}

} // namespace
