/*
 * Runs a sheet of text fields over the tag record of one media item. The panel is built once and
 * reused: displayTagEditorOnWindow copies the record into the fields before opening it, and
 * updateNodeInfo copies the fields back for Done and Apply to All. Between those two points the
 * edits live only in the fields. The item is held weakly and looked up afresh at each step, so set
 * it before opening the sheet.
 */
#include "ui/tags/DNNodeTagController.h"

#include "ui/profiles/DNProfileProtocol.h"

#include "core/lang/OutputPathExtension.h"
#include "core/model/DNNodeInfoApplyToAll.h"
#include "core/model/DNNodeInfoProtocol.h"
#include "core/notify/DNNotificationCenter.h"
#include "core/util/DNPaths.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

DNNodeTagController::DNNodeTagController(QObject *parent) : QObject(parent)
{
    buildPanel();
}

DNNodeTagController::~DNNodeTagController()
{
    QPointer<QDialog> panel(panel_);
    delete panel;
}

void DNNodeTagController::buildPanel()
{
    panel_ = new QDialog;
    panel_->setObjectName(QStringLiteral("nodeTagPanel"));
    panel_->setWindowTitle(tr("Tags"));
    panel_->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(panel_);
    auto *form = new QFormLayout;
    const auto field = [](const char *objectName) {
        // The fields start without a parent; once their layout is installed in the panel, the
        // panel becomes their parent and deletes them with itself.
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(objectName));
        edit->setMinimumWidth(280);
        return edit;
    };
    outputname_ = field("outputname");
    name_ = field("name");
    artist_ = field("artist");
    comments_ = field("comments");
    genre_ = field("genre");
    form->addRow(tr("Output Name:"), outputname_);
    form->addRow(tr("Title:"), name_);
    form->addRow(tr("Artist:"), artist_);
    form->addRow(tr("Comments:"), comments_);
    form->addRow(tr("Genre:"), genre_);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    applyToAllButton_ = new QPushButton(tr("Apply to All"));
    cancelButton_ = new QPushButton(tr("Cancel"));
    doneButton_ = new QPushButton(tr("Done"));
    // Enter in a field presses the default button, so it acts as Done.
    doneButton_->setDefault(true);
    buttons->addWidget(applyToAllButton_);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(doneButton_);
    layout->addLayout(buttons);

    connect(doneButton_, &QPushButton::clicked, this, &DNNodeTagController::onDone);
    connect(cancelButton_, &QPushButton::clicked, this, &DNNodeTagController::onCancel);
    connect(applyToAllButton_, &QPushButton::clicked, this, &DNNodeTagController::onApple2All);
}

void DNNodeTagController::setMediaNode(const NXMediaNodePtr &node)
{
    // Only the reference changes here: the fields keep their texts until
    // configTextFieldWithNodeInfo runs.
    mediaNode_ = node;
}

DNNodeInfoPtr DNNodeTagController::nodeInfo() const
{
    const NXMediaNodePtr node = mediaNode_.lock();
    // An item that is gone gives a null pointer, and the cast of null is null, so it ends the same
    // way as an item without a tag record.
    const auto *tagged = dynamic_cast<const DNNodeInfoProtocol *>(node.get());
    return tagged ? tagged->nodeInfoOfSelectTrack() : nullptr;
}

QString DNNodeTagController::profileSuffix() const
{
    const DNProfileProtocolPtr item = DNProfileProtocolForNode(mediaNode_.lock());
    const auto profile = item ? item->curProfileOfSelectTrack() : nullptr;
    return profile ? profile->fileNameSuffix() : QString();
}

void DNNodeTagController::configTextFieldWithNodeInfo()
{
    const DNNodeInfoPtr info = nodeInfo();
    // With no record a default-made one stands in, so texts of the item edited before do not stay
    // in the fields.
    const DNNodeInfo shown = info ? *info : DNNodeInfo();
    const QString output = DNFileNameAsWritten(FixOutputPathExtension(shown.outputName(), profileSuffix(), 1));
    outputname_->setText(output.isNull() ? QString() : output);
    name_->setText(shown.displayName());
    artist_->setText(shown.artist());
    comments_->setText(shown.comments());
    genre_->setText(shown.genre());
    outputname_->setFocus();
}

void DNNodeTagController::displayTagEditorOnWindow(QWidget *window)
{
    // Filling the fields at each opening also discards whatever a cancelled edit left in them.
    configTextFieldWithNodeInfo();
    NXWindowPlacement::openSheet(panel_, window);
    outputname_->setFocus();
}

void DNNodeTagController::updateNodeInfo()
{
    const DNNodeInfoPtr info = nodeInfo();
    if (!info)
        return;
    // Empty fields are stored as empty texts, never as "no value": the builders write what
    // they are given, and an emptied tag must stay emptied.
    const auto text = [](const QLineEdit *edit) { return edit->text().isNull() ? QStringLiteral("") : edit->text(); };
    // The extension is worked out again because the user may have retyped the name and the item's
    // profile is read at this moment. The field itself is not refreshed, so after Apply to All it
    // still shows the text as typed.
    info->setOutputName(DNFileNameAsWritten(FixOutputPathExtension(text(outputname_), profileSuffix(), 0)));
    info->setDisplayName(text(name_));
    info->setArtist(text(artist_));
    info->setComments(text(comments_));
    info->setGenre(text(genre_));
}

void DNNodeTagController::onDone()
{
    // The record is written before the notification goes out, so cells redrawn in answer to it can
    // read the new texts. Without a record nothing is written, but the sheet still closes.
    updateNodeInfo();
    panel_->done(QDialog::Accepted);
    DNNotificationCenter::defaultCenter().postNotification(QStringLiteral("NXMediaTableViewRefreshAllCells 0.0"));
}

void DNNodeTagController::onCancel()
{
    // There is nothing to undo, as typing never touches the record. Texts already written by Apply
    // to All stay.
    panel_->done(QDialog::Rejected);
}

void DNNodeTagController::onApple2All()
{
    // Writing this item's record first makes it the carrier of the field texts: the same record is
    // then posted for the others. Without a record nothing is posted.
    updateNodeInfo();
    if (const DNNodeInfoPtr info = nodeInfo())
        DNPostApplyToAllNodeInfo(*info);
}
