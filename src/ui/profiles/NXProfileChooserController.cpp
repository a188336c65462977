/*
 * Runs a fixed-size dialog in which each selection drives the next list: a major category fills
 * the cards or slides in its secondary list, a secondary category fills the cards, and a selected
 * card enables Done. The footer text is worked out again after these steps. Two flags guard
 * against handling things twice: isPushedEnd_ is false while a pushed title is still sliding, and
 * sheetEnded_ is true once the sheet has been closed. leftContainerX_ holds where the lists are
 * heading, so a reset can tell whether it must slide back. The profile kind has to be set before
 * the lists are reset, because the recent profiles are looked up by kind.
 */
#include "ui/profiles/NXProfileChooserController.h"

#include "core/log/DNLogger.h"
#include "profiles/DNProfileManager.h"
#include "ui/profiles/DNProfileApplyToAll.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QPropertyAnimation>

namespace {
constexpr int kPanelWidth = 830;
constexpr int kPanelHeight = 560;
constexpr int kListTop = 44;
constexpr int kListHeight = 440;
constexpr int kButtonY = 518;
constexpr int kButtonHeight = 28;
} // namespace

NXProfileChooserController::NXProfileChooserController(QObject *parent)
    : QObject(parent)
{
    buildPanel();
    makeInit();
}

NXProfileChooserController::~NXProfileChooserController()
{
    // The observer's callback captures this, so it must be gone before the object is.
    DNNotificationCenter::defaultCenter().removeObserver(selectionObserver_);
    // The dialog is created without a parent, so it is deleted here. The pointer is a QPointer and
    // reads null if the dialog is already gone.
    delete choosePanel_;
}

void NXProfileChooserController::buildPanel()
{
    choosePanel_ = new QDialog;
    choosePanel_->setObjectName(QStringLiteral("profileChooserPanel"));
    choosePanel_->setWindowTitle(tr("Output Profile"));
    choosePanel_->setFixedSize(kPanelWidth, kPanelHeight);

    navigationBar_ = new NXNavigationBar(choosePanel_);
    navigationBar_->setGeometry(20, 16, 300, 28);
    leftBox_ = new QWidget(choosePanel_);
    leftBox_->setGeometry(20, kListTop, 300, kListHeight);
    // The container is twice as wide as the box that clips it, with one list in each half. At x =
    // 0 the major list shows, and at x = -300 the secondary one does.
    leftContainerView_ = new QWidget(leftBox_);
    leftContainerView_->resize(600, kListHeight);

    majorTableController_ = new DNMajorTableViewController(this);
    secondaryTableController_ = new DNSecondaryTableViewController(this);
    majorTableController_->tableView()->setParent(leftContainerView_);
    majorTableController_->tableView()->setGeometry(0, 0, 300, kListHeight);
    secondaryTableController_->tableView()->setParent(leftContainerView_);
    secondaryTableController_->tableView()->setGeometry(300, 0, 300, kListHeight);

    detailNavigationBar_ = new NXNavigationBar(choosePanel_);
    detailNavigationBar_->setGeometry(330, 16, 480, 28);
    detailNavigationBar_->setCurrentTitle(QString());
    detaileProfileTableController_ = new DNProfilePreviewTableViewController(this);
    NXDetailProfileScrollView *cards = detaileProfileTableController_->tableView();
    cards->setParent(choosePanel_);
    cards->setGeometry(330, kListTop, 480, kListHeight);

    footbar_msg = new QLabel(choosePanel_);
    footbar_msg->setObjectName(QStringLiteral("footbar_msg"));
    footbar_msg->setGeometry(20, 490, kPanelWidth - 40, 20);

    cancelButton_ = new QPushButton(tr("Cancel"), choosePanel_);
    doneButton_ = new QPushButton(tr("Done"), choosePanel_);
    apply2AllButton_ = new QPushButton(tr("Apply to all"), choosePanel_);
    // Push buttons in a dialog are auto-default, so with focus these two would take the Return key
    // away from Done.
    cancelButton_->setAutoDefault(false);
    apply2AllButton_->setAutoDefault(false);
    // A button is wider than its usual size when its word needs it.
    const auto buttonWidth = [](QPushButton *button, int usual) { return qMax(usual, button->sizeHint().width()); };
    // The row is laid out from the right edge leftwards, so a wide translation pushes its
    // neighbours left. At the usual widths Apply to all starts at 830 - 20 - 110 = 700, Done at
    // 700 - 96 - 4 = 600 and Cancel at 500.
    const int applyWidth = buttonWidth(apply2AllButton_, 110);
    apply2AllButton_->setGeometry(kPanelWidth - 20 - applyWidth, kButtonY, applyWidth, kButtonHeight);
    const int doneWidth = buttonWidth(doneButton_, 96);
    doneButton_->setGeometry(apply2AllButton_->x() - doneWidth - 4, kButtonY, doneWidth, kButtonHeight);
    const int cancelWidth = buttonWidth(cancelButton_, 96);
    cancelButton_->setGeometry(doneButton_->x() - cancelWidth - 4, kButtonY, cancelWidth, kButtonHeight);

    connect(doneButton_, &QPushButton::clicked, this, &NXProfileChooserController::doneClick);
    connect(cancelButton_, &QPushButton::clicked, this, &NXProfileChooserController::cancelClick);
    connect(apply2AllButton_, &QPushButton::clicked, this, &NXProfileChooserController::makeApply2AllClick);
    connect(choosePanel_, &QDialog::finished, this, &NXProfileChooserController::chooseSheetDidEnd);
    // Escape ends the sheet as Cancel does.
    connect(choosePanel_, &QDialog::rejected, this, [this] {
        // cancelClick raises the flag before it ends the dialog, so the rejection caused by its
        // own done() is not handled again.
        if (!sheetEnded_)
            cancelClick();
    });
}

void NXProfileChooserController::makeInit()
{
    // The bar pops its own title after the back action, so back2MajorCategory moves the lists but
    // must not pop as well.
    navigationBar_->setTarget([this] { back2MajorCategory(); }, [this](NXNavigationBar *) { animationIsEnd(); });
    connect(majorTableController_, &NXCategoryTableController::selectionDidChange, this,
            &NXProfileChooserController::onMajorTableViewSelectionDidChange);
    connect(secondaryTableController_, &NXCategoryTableController::selectionDidChange, this,
            &NXProfileChooserController::onSecondTableViewSelectionDidChange);
    // The cards report through the notification centre and not by a signal. This chooser's own
    // card view is given as the object to listen to.
    selectionObserver_ = DNNotificationCenter::defaultCenter().addObserver(
        this, kNXTableViewSelectionDidChanged, [this](const DNNotification &) { onThirdTableViewSelectionDidChange(); },
        QVariant::fromValue(static_cast<QObject *>(detaileProfileTableController_->tableView())));
    isPushedEnd_ = true;
    profileType_ = 1;
}

void NXProfileChooserController::setProfileManager(DNProfileManager *manager)
{
    manager_ = manager;
    majorTableController_->setProfileManager(manager);
    secondaryTableController_->setProfileManager(manager);
}

DNProfileManager &NXProfileChooserController::profileManager() const
{
    return manager_ ? *manager_ : DNProfileManager::profileManager();
}

void NXProfileChooserController::setProfileType(int kind)
{
    // An unchanged kind is skipped once the major list has rows. Callers that also want the
    // selection reset must call resetDefault themselves.
    if (kind == profileType_ && !majorTableController_->rows().isEmpty())
        return;
    // Sent before profileType_ changes, so a listener that calls profileType() still reads the old
    // kind.
    emit profileTypeChanged(kind);
    majorTableController_->setMedioType(kind);
    // Must be stored before resetDefault, which fetches the recent profiles of this kind.
    profileType_ = kind;
    resetDefault();
}

void NXProfileChooserController::showProfileChooseListAtWindow(QWidget *window)
{
    onProfileChooseDidEnter();
    updatePanelFootbarMessage();
    // With no window to attach to, the dialog blocks the whole application instead.
    if (!window)
        choosePanel_->setWindowModality(Qt::ApplicationModal);
    // Cleared before the sheet opens, so that a later Escape counts as a cancel still to be
    // handled.
    sheetEnded_ = false;
    NXWindowPlacement::openSheet(choosePanel_, window);
}

void NXProfileChooserController::onProfileChooseDidEnter()
{
    doneButton_->setDefault(true);
    if (!leftContainerView_->parentWidget()) {
        leftContainerView_->setParent(leftBox_);
        leftContainerView_->move(leftContainerX_, 0);
        leftContainerView_->show();
    }
    // Loads the major list on first use, or when it was filled for another kind. Otherwise the
    // rows already there are kept.
    if (majorTableController_->rows().isEmpty() || majorTableController_->medioType() != profileType_) {
        majorTableController_->setMedioType(profileType_);
        resetDefault();
    }
    doneButton_->setEnabled(false);
    checkDetailTableIsSelected();
}

void NXProfileChooserController::doneClick()
{
    DNLogger::shareRoughLog().roughLog(QStringLiteral("-->profile:%1").arg(footbar_msg->text()));
    // Marks the end as handled before the dialog emits its closing signals.
    sheetEnded_ = true;
    // done() emits finished at once, so chooseSheetDidEnd runs before the next line. It resets the
    // category lists but leaves the cards filled, because onProfileChooseDidExit still has to read
    // the selected one.
    choosePanel_->done(QDialog::Accepted);
    onProfileChooseDidExit();
}

void NXProfileChooserController::onProfileChooseDidExit()
{
    // Null when no card is selected. The done action and the delegate get the same shared profile,
    // the action first, so a receiver that wants to edit it should take a copy.
    const std::shared_ptr<DNProfile> profile = detaileProfileTableController_->selectedProfile();
    if (doneAction_)
        doneAction_->exeWithObject(QVariant::fromValue(profile));
    if (delegate_)
        delegate_->medioProfileDidChooseAndExit(profile);
}

void NXProfileChooserController::cancelClick()
{
    sheetEnded_ = true;
    // A hidden panel is not ended again, which makes a second call harmless.
    if (choosePanel_->isVisible())
        choosePanel_->done(QDialog::Rejected);
}

void NXProfileChooserController::makeApply2AllClick()
{
    // Does nothing without a selected card, and leaves the sheet open either way.
    if (const auto profile = detaileProfileTableController_->selectedProfile())
        DNPostApplyToAllProfile(profile);
}

void NXProfileChooserController::slideLeftContainerTo(int x)
{
    // Stores the destination at once, not the position on screen, so returnToMajorList judges
    // correctly even in the middle of a slide.
    leftContainerX_ = x;
    // Two animations must not move the container at the same time. The new one starts from the
    // current position, so a slide reversed halfway turns back from there without a jump.
    if (slide_)
        slide_->stop();
    auto *animation = new QPropertyAnimation(leftContainerView_, "pos", this);
    // The same duration as the title bar's slide, so that lists and title arrive together.
    animation->setDuration(NXNavigationBar::kAnimationMs);
    animation->setStartValue(leftContainerView_->pos());
    animation->setEndValue(QPoint(x, 0));
    slide_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void NXProfileChooserController::back2MajorCategory()
{
    // Clears the selection so that choosing the same category again is a new selection.
    majorTableController_->deselectAll();
    slideLeftContainerTo(0);
    secondaryTableController_->setDataSource({});
    detailNavigationBar_->setCurrentTitle(QString());
    clearDetailTable();
    // Comes last because the message is taken from the lists that were just emptied.
    updatePanelFootbarMessage();
}

void NXProfileChooserController::animationIsEnd()
{
    isPushedEnd_ = true;
}

void NXProfileChooserController::showRecentProfile()
{
    detaileProfileTableController_->setDataSource(profileManager().recentUseProfiles(profileType_));
    detaileProfileTableController_->reloadData();
    detailNavigationBar_->setCurrentTitle(tr("Recently Used Profile"));
    detaileProfileTableController_->tableView()->selectCellAtIndex(0);
}

void NXProfileChooserController::clearDetailTable()
{
    detaileProfileTableController_->setDataSource({});
    detaileProfileTableController_->reloadData();
}

void NXProfileChooserController::returnToMajorList()
{
    // A negative target means the secondary list is shown or on its way in. At 0 there is nothing
    // to undo, and a pop would animate the title for no reason.
    if (leftContainerX_ < 0) {
        navigationBar_->pop();
        slideLeftContainerTo(0);
    }
}

void NXProfileChooserController::resetSelectRecent()
{
    returnToMajorList();
    // If the recent row is already selected, the cards are filled directly, without relying on a
    // selection change to do it. Unlike resetDefault, this goes to the recent row even when there
    // are no recent profiles.
    if (majorTableController_->selectedRow() == DNMajorTableViewController::kRecentRow)
        showRecentProfile();
    else
        majorTableController_->selectRow(DNMajorTableViewController::kRecentRow);
    majorTableController_->tableView()->setFocus();
}

void NXProfileChooserController::resetDefault()
{
    returnToMajorList();
    if (majorTableController_->selectedRow() == DNMajorTableViewController::kRecentRow) {
        showRecentProfile();
    } else {
        // Without recent profiles the row after the recent one is selected, so the sheet does not
        // open on an empty list.
        const bool hasRecent = !profileManager().recentUseProfiles(profileType_).isEmpty();
        majorTableController_->selectRow(hasRecent ? DNMajorTableViewController::kRecentRow
                                                   : DNMajorTableViewController::kRecentRow + 1);
    }
    secondaryTableController_->setDataSource({});
    majorTableController_->tableView()->setFocus();
}

void NXProfileChooserController::checkDetailTableIsSelected()
{
    doneButton_->setEnabled(detaileProfileTableController_->selectedProfile() != nullptr);
}

void NXProfileChooserController::setCancelButtonHidden(bool hidden)
{
    cancelButton_->setHidden(hidden);
    apply2AllButton_->setHidden(hidden);
    // Done takes over the right edge when Apply to all is hidden. At the usual widths its x is 830
    // - 96 - 20 = 714 when hidden and 830 - 96 - 110 - 20 = 604 when shown.
    const int x = choosePanel_->width() - doneButton_->width() - (hidden ? 0 : apply2AllButton_->width()) - 20;
    doneButton_->move(x, doneButton_->y());
    cancelButton_->move(x - cancelButton_->width() - 4, cancelButton_->y());
}

void NXProfileChooserController::updatePanelFootbarMessage()
{
    // Asks the most specific list first: cards, then secondary, then major. A null string passes
    // the question on, while an empty but non-null one is shown as it is.
    QString message = detaileProfileTableController_->notificationMessage();
    if (message.isNull())
        message = secondaryTableController_->notificationMessage();
    if (message.isNull())
        message = majorTableController_->notificationMessage();
    if (message.isNull())
        message = tr("No Profile Selected");
    footbar_msg->setText(message);
}

void NXProfileChooserController::showProfilesOfCategory(const NXProfileCategoryItem &item)
{
    detailNavigationBar_->setCurrentTitle(item.title());
    // A category without content has nothing to look up, so cards left from the previous category
    // are removed.
    if (item.content().isEmpty()) {
        clearDetailTable();
        return;
    }
    detaileProfileTableController_->setDataSource(profileManager().profilesOfSecondary(item, profileType_));
    detaileProfileTableController_->reloadData();
    detaileProfileTableController_->tableView()->selectCellAtIndex(item.defualtIndex());
}

void NXProfileChooserController::onMajorTableViewSelectionDidChange()
{
    // Ignores selection changes while a pushed title is still sliding, and also those raised from
    // inside this handler before the flag is back. Each path that does not push must set the flag
    // to true again, or the major list stops responding.
    if (!isPushedEnd_)
        return;
    updatePanelFootbarMessage();
    isPushedEnd_ = false;
    const int row = majorTableController_->selectedRow();
    // Reached after deselectAll. The cards are left as they are, which doneClick depends on.
    if (row < 0) {
        isPushedEnd_ = true;
        return;
    }
    if (row == DNMajorTableViewController::kRecentRow) {
        // Restored before the cards are filled, because no slide will end and do it.
        isPushedEnd_ = true;
        showRecentProfile();
        updatePanelFootbarMessage();
        return;
    }
    const auto item = majorTableController_->itemAtIndex(row);
    if (!item) {
        isPushedEnd_ = true;
        return;
    }
    // Member type 0 has no second level, so its profiles go straight to the cards. Other types
    // push their title and slide in their secondary categories.
    if (item->memberType() == 0) {
        isPushedEnd_ = true;
        showProfilesOfCategory(*item);
    } else {
        navigationBar_->pushWithTitle(item->title());
        detailNavigationBar_->setCurrentTitle(QString());
        slideLeftContainerTo(-kSlideDistance);
        secondaryTableController_->setDataSource(
            profileManager().secondaryProfileCategoriesOfMajor(*item, profileType_));
        // The cards stay empty until a secondary category is chosen.
        clearDetailTable();
        secondaryTableController_->tableView()->setFocus();
        // isPushedEnd_ comes back when the navigation bar's slide ends.
    }
    updatePanelFootbarMessage();
}

void NXProfileChooserController::onSecondTableViewSelectionDidChange()
{
    const int row = secondaryTableController_->selectedRow();
    // A cleared selection, as when the list is emptied, changes only the footer.
    if (row >= 0) {
        if (const auto item = secondaryTableController_->itemAtIndex(row))
            showProfilesOfCategory(*item);
    }
    updatePanelFootbarMessage();
}

void NXProfileChooserController::onThirdTableViewSelectionDidChange()
{
    checkDetailTableIsSelected();
    updatePanelFootbarMessage();
}

void NXProfileChooserController::chooseSheetDidEnd()
{
    // Puts the lists back to the major level, so the next opening does not begin inside a
    // category.
    returnToMajorList();
    sheetEnded_ = true;
    choosePanel_->hide();
    majorTableController_->deselectAll();
}
