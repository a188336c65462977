/*
 * Builds the preferences sheet and carries its values to and from the application record of the
 * shared settings. Check boxes, the update mode and accepted folders go into the record at once,
 * while the audio language waits in audioIndex_ until Done. Folder changes emit a signal that
 * makes refreshControls() read the record again. The static methods work without a sheet and
 * decide whether an update check is due, using a time kept in QSettings apart from the record.
 */
#include "NXMainSettingController.h"

#include "NXFolderChoice.h"

#include "core/settings/DNAudioLanguageChoices.h"
#include "core/settings/DNSetting.h"
#include "ui/controls/DNReadOnlyPathField.h"
#include "core/util/DNSystemActions.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

// Changing this text would leave times already stored under it unread, and lastCheckUpdateTime()
// would answer its fallback.
const QString NXMainSettingController::lastCheckKey = QStringLiteral("global_check_update_time");

namespace {

// Fetched at each use and not kept, so reads and writes go to the record the shared settings hold
// at that moment.
std::shared_ptr<DNAppSetting> record()
{
    return DNSetting::shareSetting().appSetting();
}

// These two names select the QSettings store, so reading and writing the last check time must use
// the same pair.
const QString kOrganisation = QStringLiteral("Harnvale");
const QString kApplication = QStringLiteral("Talvane");

// The titles of the update-check modes 0 to 4, in mode order.
const char *const kUpdateModes[] = {
    QT_TRANSLATE_NOOP("NXMainSettingController", "At every start"),
    QT_TRANSLATE_NOOP("NXMainSettingController", "Daily"),
    QT_TRANSLATE_NOOP("NXMainSettingController", "Weekly"),
    QT_TRANSLATE_NOOP("NXMainSettingController", "Monthly"),
    QT_TRANSLATE_NOOP("NXMainSettingController", "Never"),
};

// Push buttons inside a QDialog are auto-default. Without turning that off, a Choose or Open
// button holding the focus would take the Enter key from Done.
QPushButton *smallButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

NXMainSettingController::NXMainSettingController(QObject *parent) : QObject(parent)
{
    buildPanel();
}

NXMainSettingController::~NXMainSettingController()
{
    // The sheet is created without a parent, so it is deleted here, and its controls go with it.
    // The QPointer is null if the sheet is already gone, and deleting null does nothing.
    delete settingPanel_.data();
}

QStringList NXMainSettingController::defaultAudioLangValus() const
{
    return DNAudioLanguageShownNames();
}

const QStringList &NXMainSettingController::storedAudioLanguages()
{
    return DNAudioLanguageStoredNames();
}

void NXMainSettingController::buildPanel()
{
    settingPanel_ = new QDialog;
    settingPanel_->setObjectName(QStringLiteral("MainSetting"));
    settingPanel_->setWindowTitle(tr("Preferences"));
    settingPanel_->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(settingPanel_);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);

    auto *folders = new QGroupBox(tr("Folders"), settingPanel_);
    auto *folderGrid = new QFormLayout(folders);
    folderGrid->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // Builds one labelled row with a path field and its two buttons. The field is taken by
    // reference to a pointer, so the call fills in the member that refreshControls() later writes
    // to.
    const auto folderRow = [&](const QString &label, QLineEdit *&field, void (NXMainSettingController::*choose)(),
                               void (NXMainSettingController::*open)()) {
        auto *row = new QHBoxLayout;
        field = DNReadOnlyPathField(folders);
        field->setMinimumWidth(300);
        row->addWidget(field, 1);
        QPushButton *chooseButton = smallButton(tr("Choose..."), folders);
        QPushButton *openButton = smallButton(tr("Open"), folders);
        connect(chooseButton, &QPushButton::clicked, this, choose);
        connect(openButton, &QPushButton::clicked, this, open);
        row->addWidget(chooseButton);
        row->addWidget(openButton);
        folderGrid->addRow(label, row);
    };
    folderRow(tr("Output folder:"), videoFolderField_, &NXMainSettingController::setVideoOutputFolder,
              &NXMainSettingController::openVideoOutputFolder);
    folderRow(tr("Snapshot folder:"), snapshotFolderField_, &NXMainSettingController::setSnapshotOutputFolder,
              &NXMainSettingController::openSnapshotOutputFolder);
    layout->addWidget(folders);

    auto *done = new QGroupBox(tr("When a conversion is done"), settingPanel_);
    auto *doneLayout = new QVBoxLayout(done);
    shutdownCheck_ = new QCheckBox(tr("Shut down the computer"), done);
    openFolderCheck_ = new QCheckBox(tr("Open the output folder"), done);
    add2LibraryCheck_ = new QCheckBox(tr("Add MP4 and M4V files to the video library"), done);
    for (QCheckBox *check : {shutdownCheck_, openFolderCheck_, add2LibraryCheck_})
        doneLayout->addWidget(check);
    connect(shutdownCheck_, &QCheckBox::toggled, this, &NXMainSettingController::setIsShutdownWhenDone);
    connect(openFolderCheck_, &QCheckBox::toggled, this, &NXMainSettingController::setIsOpenFolderWhenDone);
    connect(add2LibraryCheck_, &QCheckBox::toggled, this, &NXMainSettingController::setIsAdd2iTunesLib);
    layout->addWidget(done);

    auto *general = new QGroupBox(tr("General"), settingPanel_);
    auto *generalForm = new QFormLayout(general);
    updateModeChoice_ = new QComboBox(general);
    // The row number is the stored mode, so the order of kUpdateModes must stay in step with the
    // numbers needToCheckUpdate() tests.
    for (const char *mode : kUpdateModes)
        updateModeChoice_->addItem(tr(mode));
    // activated comes only from a choice by the user, not from setCurrentIndex(), so refreshing
    // the sheet does not write the mode or language back.
    connect(updateModeChoice_, &QComboBox::activated, this, &NXMainSettingController::setCheckUpdateMode);
    generalForm->addRow(tr("Check for updates:"), updateModeChoice_);
    audioLanguageChoice_ = new QComboBox(general);
    audioLanguageChoice_->addItems(defaultAudioLangValus());
    connect(audioLanguageChoice_, &QComboBox::activated, this, &NXMainSettingController::setAudioIndex);
    generalForm->addRow(tr("Default audio language:"), audioLanguageChoice_);
    layout->addWidget(general);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    doneButton_ = new QPushButton(tr("Done"), settingPanel_);
    doneButton_->setDefault(true);
    connect(doneButton_, &QPushButton::clicked, this, &NXMainSettingController::settingDone);
    buttons->addWidget(doneButton_);
    layout->addLayout(buttons);

    // The sheet listens to its own signals, so a newly stored folder appears in its path field
    // while it is open.
    connect(this, &NXMainSettingController::videoOutputFolderPathChanged, this, &NXMainSettingController::refreshControls);
    connect(this, &NXMainSettingController::snapshotOutputFolderPathChanged, this, &NXMainSettingController::refreshControls);
}

void NXMainSettingController::refreshControls()
{
    videoFolderField_->setText(videoOutputFolderPath());
    snapshotFolderField_->setText(snapshotOutputFolderPath());
    // toggled also fires when setChecked() changes a box from code. The blockers keep this refresh
    // from calling the setters, and they lift when the function returns.
    const QSignalBlocker a(shutdownCheck_), b(openFolderCheck_), c(add2LibraryCheck_);
    shutdownCheck_->setChecked(isShutdownWhenDone());
    openFolderCheck_->setChecked(isOpenFolderWhenDone());
    add2LibraryCheck_->setChecked(isAdd2iTunesLib());
    const int mode = checkUpdateMode();
    // A mode outside 0 to 4 shows as row 0 without changing the record. A stored 7 reads "At every
    // start", which matches needToCheckUpdate(), where such a mode is due each time.
    updateModeChoice_->setCurrentIndex(mode >= 0 && mode <= 4 ? mode : 0);
    // Taken from the pending choice and not from the record, so picking a folder midway does not
    // undo a language chosen but not yet confirmed.
    audioLanguageChoice_->setCurrentIndex(audioIndex_);
}

void NXMainSettingController::showSettingPanelAttench2Window(QWidget *window)
{
    // indexOf() answers -1 for a name outside the list, which qMax turns into row 0. This must
    // come before refreshControls(), which selects the row from audioIndex_.
    audioIndex_ = qMax(0, int(storedAudioLanguages().indexOf(record()->audioLanguage())));
    refreshControls();
    NXWindowPlacement::openSheet(settingPanel_, window);
}

void NXMainSettingController::settingDone()
{
    // Stored before the sheet ends, so anything that reacts to its closing reads the new language.
    onAppSettingDone();
    settingPanel_->done(QDialog::Accepted);
}

void NXMainSettingController::onAppSettingDone()
{
    const QStringList &stored = storedAudioLanguages();
    // An index outside the list stores the first name. first() is evaluated even when the index is
    // valid, so the list must not be empty.
    record()->setAudioLanguage(stored.value(audioIndex_, stored.first()));
}

void NXMainSettingController::setVideoOutputFolder()
{
    // The empty start folder means the panel is not pointed at the current output folder but opens
    // where Qt places it.
    NXBeginFolderPanel(settingPanel_, QString(), [this](int returnCode, const QString &path) {
        chooseVideoFolderDidEnd(returnCode, path);
    });
}

void NXMainSettingController::setSnapshotOutputFolder()
{
    NXBeginFolderPanel(settingPanel_, QString(), [this](int returnCode, const QString &path) {
        chooseSnapshotFolderDidEnd(returnCode, path);
    });
}

void NXMainSettingController::chooseVideoFolderDidEnd(int returnCode, const QString &path)
{
    // The code is tested first, so a cancelled panel neither probes a folder nor raises an alert.
    if (returnCode != 1 || !NXAcceptChosenFolder(settingPanel_, path))
        return;
    // The record must change before the signal, because refreshControls() runs from it and reads
    // the path back from the record.
    record()->setVideoOutputDirectory(path);
    Q_EMIT videoOutputFolderPathChanged();
    // The main window shows the new folder at once, while the sheet stays open.
    QObject *owner = mainAppController_;
    // The delegate is a plain QObject, so the method is looked up by name and must be a slot or
    // invokable without parameters. A delegate lacking it is skipped. The queued call runs later
    // from the event loop, after this step has returned.
    if (owner && owner->metaObject()->indexOfMethod("resetMainAppViewVideoOutputFolder()") >= 0)
        QMetaObject::invokeMethod(owner, "resetMainAppViewVideoOutputFolder", Qt::QueuedConnection);
}

void NXMainSettingController::chooseSnapshotFolderDidEnd(int returnCode, const QString &path)
{
    if (returnCode != 1 || !NXAcceptChosenFolder(settingPanel_, path))
        return;
    record()->setSnapshotDirectory(path);
    Q_EMIT snapshotOutputFolderPathChanged();
}

void NXMainSettingController::openVideoOutputFolder()
{
    DNOpenFolderInFinder(videoOutputFolderPath());
}

void NXMainSettingController::openSnapshotOutputFolder()
{
    DNOpenFolderInFinder(snapshotOutputFolderPath());
}

QString NXMainSettingController::videoOutputFolderPath() const
{
    return record()->videoOutputDirectory();
}

QString NXMainSettingController::snapshotOutputFolderPath() const
{
    return record()->snapshotDirectory();
}

bool NXMainSettingController::isShutdownWhenDone() const
{
    return record()->isShutdowWhenDone();
}

void NXMainSettingController::setIsShutdownWhenDone(bool on)
{
    record()->setIsShutdowWhenDone(on);
}

bool NXMainSettingController::isOpenFolderWhenDone() const
{
    return record()->isOpenFolderWhenDone();
}

void NXMainSettingController::setIsOpenFolderWhenDone(bool on)
{
    record()->setIsOpenFolderWhenDone(on);
}

bool NXMainSettingController::isAdd2iTunesLib() const
{
    return record()->isAdd2iTunesLib();
}

void NXMainSettingController::setIsAdd2iTunesLib(bool on)
{
    record()->setIsAdd2iTunesLib(on);
}

int NXMainSettingController::checkUpdateMode() const
{
    return record()->updateCheckMode();
}

// The mode is stored as given, without a range check; refreshControls() and needToCheckUpdate()
// each deal with values outside 0 to 4 when they read it.
void NXMainSettingController::setCheckUpdateMode(int mode)
{
    record()->setUpdateCheckMode(mode);
}

// ---------------------------------------------------------------------- class methods

bool NXMainSettingController::shutdownWhenConvert()
{
    return record()->isShutdowWhenDone();
}

bool NXMainSettingController::openFolderWithConvert()
{
    return record()->isOpenFolderWhenDone();
}

bool NXMainSettingController::add2iTunesLib()
{
    return record()->isAdd2iTunesLib();
}

int NXMainSettingController::checkUpdateModeValue()
{
    return record()->updateCheckMode();
}

QDateTime NXMainSettingController::lastCheckUpdateTime()
{
    const QSettings settings(kOrganisation, kApplication);
    const QDateTime stored = settings.value(lastCheckKey).toDateTime();
    // A missing or unreadable entry converts to an invalid QDateTime. The early fallback gives
    // callers a valid date to compare, and one far enough back that daily and monthly checks come
    // out due.
    if (stored.isValid())
        return stored;
    return QDateTime::fromSecsSinceEpoch(10, Qt::UTC);
}

void NXMainSettingController::setLastCheckUpdateTime(const QDateTime &time)
{
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(lastCheckKey, time);
    settings.sync();
}

void NXMainSettingController::updateCheckUpdateTime()
{
    setLastCheckUpdateTime(QDateTime::currentDateTime());
}

bool NXMainSettingController::needToCheckUpdate()
{
    return needToCheckUpdate(checkUpdateModeValue(), lastCheckUpdateTime(), QDateTime::currentDateTime());
}

// Compares calendar units, not elapsed time. In mode 1 a check at 23:50 makes the next one due at
// 00:10, twenty minutes later, while one at 00:10 is not followed by another at 23:50 that day.
bool NXMainSettingController::needToCheckUpdate(int mode, const QDateTime &lastCheck, const QDateTime &now)
{
    // Mode 4 must be handled before the range test below, which would otherwise count it among the
    // unknown modes and report a check as due.
    if (mode == 4)
        return false;
    if (mode < 1 || mode > 3)
        return true;
    // Both dates in local time, as the user's calendar counts days, weeks and months.
    const QDate last = lastCheck.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    switch (mode) {
    case 1:
        return last != today;
    // QDate counts ISO weeks, which begin on Monday, so after a check on Sunday the next is due
    // the following day.
    case 2:
        // The week number alone, without its year: the same week of another year is not due.
        return last.weekNumber() != today.weekNumber();
    default:
        // The year is compared as well, so March of one year and March of the next count as
        // different months.
        return last.year() != today.year() || last.month() != today.month();
    }
}
