/*
 * Builds the list row of one media file and keeps it in step with the file's node. setData()
 * stores the node, then updateCellContent() refills the labels and the track pop-ups from it; a
 * choice made in a pop-up goes back into the node's setting through the track handlers. filling_
 * marks a refill in progress, and those handlers do nothing while it is set. layoutRow() places
 * the children by hand from the row's width and type, so it has to run again when either changes.
 * Playing, editing and removing are passed on to the host table, if there is one.
 */
#include "DNRootCell.h"

#include "DNCellBackground.h"
#include "DNCellWidgets.h"
#include "NXMediaTableView.h"

#include "core/model/DNTrimSeconds.h"
#include "core/util/DNSystemActions.h"
#include "core/util/DNTimeText.h"
#include "dvd/file/DNFileNode.h"
#include "profiles/DNProfile.h"
#include "ui/controls/DNButton.h"
#include "ui/controls/DNImageNamed.h"
#include "ui/controls/DNOpenPanelFolder.h"
#include "ui/controls/DNPlainText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>

namespace {
// Height of the row's content (the list's row height); the toolbar goes below it.
constexpr int kContentHeight = 85;

// layoutRow() only moves these icons and never sizes them, so the 16 x 16 size has to be set here.
QLabel *iconLabel(const char *image, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(DNImageNamed(QString::fromLatin1(image)));
    label->resize(16, 16);
    return label;
}
}

// The order at the end matters: the move and remove buttons must exist before
// setActionsButtonState() hides them, and the toolbar before layoutRow() places it. Virtual calls
// made from here reach this class's versions, even while a DNRootPhotoCell is being built.
DNRootCell::DNRootCell(const QRect &frame, QWidget *parent) : DNCell(frame, parent)
{
    setObjectName(QStringLiteral("DNRootCell"));
    thumbnailView_ = new DNCellTrackImageView(QRect(1, 3, 100, 79), this);
    thumbnailView_->setDrawPlayIcon(true);
    connect(thumbnailView_, &DNCellTrackImageView::playClicked, this, [this] {
        // The table is asked for at the moment of the click, since a row can be without one.
        if (hostTable())
            hostTable()->cellPlayPressed(this);
    });
    connect(thumbnailView_, &DNCellTrackImageView::settingClicked, this, [this] {
        if (hostTable())
            hostTable()->cellSettingPressed(this);
    });
    trackName_original_ = DNCellLabel(QString(), this);
    trackName_original_->setObjectName(QStringLiteral("trackName_original"));
    QFont bold = trackName_original_->font();
    bold.setBold(true);
    trackName_original_->setFont(bold);
    videoIcon_ = iconLabel("video_icon.png", this);
    audioIcon_ = iconLabel("audio_icon.png", this);
    subtitleIcon_ = iconLabel("subtitle_icon.png", this);
    videoTracks_ = new DNPopUpButton(this);
    audioTracks_ = new DNPopUpButton(this);
    subtitleTracks_ = new DNPopUpButton(this);
    videoTracks_->setObjectName(QStringLiteral("videoTracks"));
    audioTracks_->setObjectName(QStringLiteral("audioTracks"));
    subtitleTracks_->setObjectName(QStringLiteral("subtitleTracks"));
    // QComboBox sends activated only for a choice by the user, also when the current item is
    // chosen again. The setCurrentIndex() calls in updateCellContent() therefore don't reach the
    // handlers.
    connect(videoTracks_, &QComboBox::activated, this, &DNRootCell::onVideoTrackChanged);
    connect(audioTracks_, &QComboBox::activated, this, &DNRootCell::onAudioTrackChanged);
    connect(subtitleTracks_, &QComboBox::activated, this, &DNRootCell::onSubtitleTrackChanged);
    for (DNPopUpButton *popUp : {videoTracks_, audioTracks_, subtitleTracks_})
        connect(popUp, &DNPopUpButton::willPopUp, this, &DNCell::selectAlone);

    profileName_ = DNCellLabel(tr("Target format: "), this);
    profileName_->setObjectName(QStringLiteral("profileName"));
    profileName_->setFont(bold);
    outputLabel_ = DNCellLabel(tr("Output file:"), this);
    trackName_output_ = new DNTextField(this);
    trackName_output_->setObjectName(QStringLiteral("trackName_output"));
    trackName_output_->setFont(outputLabel_->font());
    connect(trackName_output_, &QLineEdit::editingFinished, this, &DNRootCell::onVideoOutputNameDidChanged);
    duration_output_ = DNCellLabel(QStringLiteral("00:00:00 - 00:00:00"), this);
    duration_output_->setObjectName(QStringLiteral("duration_output"));
    duration_output_->setTextFormat(Qt::RichText);

    profileView_ = new DNCellProfileImageView(QRect(0, 0, 80, 60), this);
    connect(profileView_, &DNCellProfileImageView::changeCurProfileClicked, this,
            &DNRootCell::onChangeCurProfileSetting);
    connect(profileView_, &DNCellProfileImageView::changeProfileTypeClicked, this,
            &DNRootCell::onChangeProfileType);

    up_ = DNCellImageButton(QStringLiteral("cell_move_up.png"), QStringLiteral("cell_move_up_down.png"), this);
    down_ = DNCellImageButton(QStringLiteral("cell_move_down.png"), QStringLiteral("cell_move_down_down.png"), this);
    remove_ = DNCellImageButton(QStringLiteral("cell_remove.png"), QStringLiteral("cell_remove_down.png"), this);
    // The zero timer lets the button's click handling return before the row is moved. With the row
    // as its context, the call is dropped if the row is destroyed first.
    connect(up_, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &DNCell::onMoveUp); });
    connect(down_, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &DNCell::onMoveDown); });
    connect(remove_, &QPushButton::clicked, this, &DNRootCell::onRemoveCell);
    setActionsButtonState(true);
    createToolbar();
    cellMenu_ = createCellMenu();
    layoutRow();
    stateOrFocusChanged();
}

void DNRootCell::createToolbar()
{
    toolbarContainer_ = new DNCellToolbar(this);
    connect(toolbarContainer_, &DNCellToolbar::infoClicked, this, &DNRootCell::showInfoOfRootCell);
    connect(toolbarContainer_, &DNCellToolbar::editClicked, this, &DNRootCell::editRootCell);
    connect(toolbarContainer_, &DNCellToolbar::renameClicked, this, &DNRootCell::renameRootCell);
}

QWidget *DNRootCell::toolbarContainer() const
{
    return toolbarContainer_;
}

DNButton *DNRootCell::toolBarInfo() const
{
    return toolbarContainer_->infoButton();
}

DNButton *DNRootCell::toolBarEdit() const
{
    return toolbarContainer_->editButton();
}

DNButton *DNRootCell::toolBarRename() const
{
    return toolbarContainer_->renameButton();
}

void DNRootCell::setToolBarButtonState(int state)
{
    DNCellToolbar::setButtonsState(state, {toolBarInfo(), toolBarEdit(), toolBarRename()});
}

// The menu is built once, in the constructor, and belongs to the row. showRootCellDataInFinder()
// is virtual, so the same menu opens the right folder for a photo row too.
QMenu *DNRootCell::createCellMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Show in Finder"), this, [this] { showRootCellDataInFinder(); });
    menu->addSeparator();
    QAction *edit = menu->addAction(tr("Edit"), this, &DNRootCell::editRootCell);
    edit->setData(100);
    menu->addAction(tr("Remove"), this, &DNRootCell::onRemoveCell);
    // The row's type can change after the menu was built, so it is checked each time the menu
    // opens: only a row of its own (type 0) can be edited, not a member of a group.
    connect(menu, &QMenu::aboutToShow, this, [this, edit] { edit->setEnabled(type() == 0); });
    return menu;
}

// Three columns from left to right: preview, source tracks, output; the profile control and the
// buttons hang on the right edge. At width 595 the source column starts at 110 and is 200 wide,
// and the output column starts at 320 and is 155 wide.
void DNRootCell::layoutRow()
{
    const int w = width();
    const int h = height();
    // Width beyond 595 is split between the source and output columns. At 795, extra is 200: the
    // source column grows from 200 to 300 and the output column, now starting at 420, from 155 to
    // 255.
    const int extra = qMax(0, w - 595);
    const bool member = type() == 1;
    // Members of a group are shifted right by 50, which sets them apart from the rows of their
    // own.
    const int indent = member ? 50 : 0;
    thumbnailView_->setGeometry(1 + indent, 3, 100, 79);
    const int col2 = 110 + indent;
    const int col2Width = 200 + extra / 2;
    trackName_original_->setGeometry(col2, 4, col2Width, 16);
    const int popupWidth = col2Width - 20;
    videoIcon_->move(col2, 24);
    videoTracks_->setGeometry(col2 + 18, 22, popupWidth, 19);
    audioIcon_->move(col2, 44);
    audioTracks_->setGeometry(col2 + 18, 42, popupWidth, 19);
    subtitleIcon_->move(col2, 64);
    subtitleTracks_->setGeometry(col2 + 18, 62, popupWidth, 19);
    const int col3 = col2 + col2Width + 10;
    // The output column gets what is left before the 120 pixels kept for the profile control and
    // the buttons, but at least 120, so in a narrow row it can run into that area.
    const int col3Width = qMax(120, w - 120 - col3);
    profileName_->setGeometry(col3, 6, col3Width, 16);
    outputLabel_->setGeometry(col3, 26, col3Width, 16);
    trackName_output_->setGeometry(col3 + 12, 43, col3Width - 12, 18);
    duration_output_->setGeometry(col3, 64, col3Width, 16);
    // A member of a group shows no output settings of its own; the same pass shows them again once
    // the row is no longer a member.
    for (QWidget *column : {static_cast<QWidget *>(profileName_), static_cast<QWidget *>(outputLabel_),
                            static_cast<QWidget *>(trackName_output_), static_cast<QWidget *>(duration_output_),
                            static_cast<QWidget *>(profileView_)})
        column->setHidden(member);
    // Centred in the content height, not in the widget's height, which may include the toolbar:
    // (85 - 60) / 2 gives y = 12.
    profileView_->move(w - 110, (kContentHeight - 60) / 2);
    up_->setGeometry(w - 20, 10, 14, 12);
    down_->setGeometry(w - 20, 25, 14, 12);
    remove_->setGeometry(w - 21, kContentHeight - 27, 15, 19);
    // The toolbar sits under the content; a member of a group, or a row given no room below its
    // content, leaves it outside its bounds.
    if (toolbarContainer_) {
        toolbarContainer_->setGeometry((w - 390) / 2, qMax(kContentHeight, h - 30), 390, 30);
        toolbarContainer_->setHidden(member);
    }
}

void DNRootCell::resizeEvent(QResizeEvent *)
{
    layoutRow();
}

// Types other than 0 and 1 keep the current height. For those two the height becomes 115 with the
// toolbar or 85 without it.
void DNRootCell::setType(int type)
{
    // The base call comes first because layoutRow() and the painting below read type().
    DNCell::setType(type);
    // A row of its own has room for the toolbar; a member of a group has none.
    if (type == 0 || type == 1)
        resize(width(), type == 0 ? kContentHeight + 30 : kContentHeight);
    // Needed even if the resize changed nothing, since the indent and the hidden columns depend on
    // the type as well as on the size.
    layoutRow();
    imageIndex_ = 0;
    stateOrFocusChanged();
}

// Null when the row has no node or its node is of another kind, so callers have to test the
// result.
std::shared_ptr<DNFileNode> DNRootCell::file() const
{
    return std::dynamic_pointer_cast<DNFileNode>(data());
}

void DNRootCell::setData(const NXMediaNodePtr &node)
{
    // updateCellContent() reads the node back through data(), so it has to be stored first.
    DNCell::setData(node);
    updateCellContent();
}

// Rebuilds the whole row from the node and its setting. It can be called again at any time;
// without a file node it leaves the row as it was.
void DNRootCell::updateCellContent()
{
    const auto node = file();
    if (!node)
        return;
    // Set only after the early return above and cleared at the end; a return added in between
    // would leave the track handlers switched off.
    filling_ = true;
    const auto setting = node->setting();
    thumbnailView_->setImage(node->thumbnail());
    DNShowElided(trackName_original_, QFileInfo(node->path()).fileName(), Qt::ElideMiddle);
    trackName_original_->setToolTip(DNPlainToolTip(DNDisplayName(node->path())));

    videoTracks_->clear();
    const auto &videos = node->videoTracks();
    for (int i = 0; i < videos.size(); ++i) {
        const auto &v = videos.at(i);
        // Tags count from 101 (100 + i + 1), while the item's position equals the track's index.
        // The handlers rely on that position when they store currentIndex(), so nothing may be
        // inserted before the tracks.
        videoTracks_->addItemWithTag(QStringLiteral("%1 %2x%3 %4")
                                         .arg(DNTimeStringFromSeconds(int(v->duration)))
                                         .arg(v->width)
                                         .arg(v->height)
                                         .arg(v->codec),
                                     100 + i + 1);
    }
    if (setting->videoIndex() >= 0 && setting->videoIndex() < videos.size())
        videoTracks_->setCurrentIndex(setting->videoIndex());

    audioTracks_->clear();
    const auto &audios = node->audioTracks();
    for (int i = 0; i < audios.size(); ++i) {
        const auto &a = audios.at(i);
        QString label = a->language;
        // Without a language the track's id stands in, if it isn't negative. With 6 channels and
        // codec ac3, id 2 gives "[2] 6ch ac3", and id -1 gives "6ch ac3" with no brackets.
        if (label.isEmpty() && a->aid >= 0)
            label = QString::number(a->aid);
        const QString text = label.isEmpty()
                                 ? QStringLiteral("%1ch %2").arg(a->channel).arg(a->codec)
                                 : QStringLiteral("[%1] %2ch %3").arg(label).arg(a->channel).arg(a->codec);
        audioTracks_->addItemWithTag(text, 100 + i + 1);
    }
    if (audios.isEmpty())
        audioTracks_->addItemWithTag(tr("No Audio"), TagNone);
    else if (setting->audioIndex() >= 0 && setting->audioIndex() < audios.size())
        audioTracks_->setCurrentIndex(setting->audioIndex());

    subtitleTracks_->clear();
    const auto &subtitles = node->subtitleTracks();
    for (int i = 0; i < subtitles.size(); ++i) {
        // A loaded subtitle file is named after the file without its last suffix, so movie.en.srt
        // as first track reads "Track1 [movie.en]"; other tracks go by their language.
        const auto *ext = dynamic_cast<const DNTExtSubtitle *>(subtitles.at(i).get());
        QString name = ext ? QFileInfo(ext->path()).completeBaseName() : subtitles.at(i)->language;
        if (name.isEmpty())
            name = QStringLiteral("undef");
        subtitleTracks_->addItemWithTag(tr("Track%1 [%2]").arg(i + 1).arg(name), 100 + i + 1);
    }
    if (!subtitles.isEmpty()) {
        // The separator takes up a position too. With two subtitles they sit at 0 and 1, the
        // separator at 2, the load entry at 3 and the disabled entry at 4, which is why the extra
        // entries are told apart by tag.
        subtitleTracks_->insertSeparator(subtitleTracks_->count());
        subtitleTracks_->addItemWithTag(tr("Load Subtitle..."), TagLoad);
        subtitleTracks_->addItemWithTag(tr("Disabled Subtitle"), TagDisabled);
    } else {
        subtitleTracks_->addItemWithTag(tr("No Subtitle"), TagNone);
        subtitleTracks_->addItemWithTag(tr("Load Subtitle..."), TagLoad);
    }
    // An index outside the list, such as the -1 stored on disabling, selects the disabled entry.
    // With no subtitles that entry doesn't exist, and the first one, "No Subtitle", stays current.
    if (setting->subtitleIndex() >= 0 && setting->subtitleIndex() < subtitles.size())
        subtitleTracks_->setCurrentIndex(setting->subtitleIndex());
    else if (subtitleTracks_->positionOfTag(TagDisabled) >= 0)
        subtitleTracks_->setCurrentIndex(subtitleTracks_->positionOfTag(TagDisabled));

    // A file without the chosen video track still shows its range, as 0 to 0.
    const int videoIndex = setting->videoIndex();
    const float duration = videoIndex >= 0 && videoIndex < videos.size() ? videos.at(videoIndex)->duration : 0.0f;
    const DNTrimSpan span = DNTrimmedSpan(duration, setting.get());
    duration_output_->setText(DNTrimRangeString(span.start, span.end, int(duration)));

    const auto profile = node->profile();
    DNShowOutputName(trackName_output_, node->nodeInfo().get(), profile.get(), true);
    showProfile(profile);
    filling_ = false;
}

// The profile may be null: the line then says that there is none and the icon gets an empty id.
void DNRootCell::showProfile(const std::shared_ptr<DNProfile> &profile)
{
    DNShowElided(profileName_, tr("Target format: ") + (profile ? profile->title() : tr("No Profile")));
    profileView_->updateDisplayImage(profile ? profile->iconID() : QString());
}

// Together with rowProfile(), the point where a subclass supplies its own node, so that the output
// name field works for it without further changes.
DNNodeInfoPtr DNRootCell::rowNodeInfo() const
{
    const auto node = file();
    return node ? node->nodeInfo() : nullptr;
}

std::shared_ptr<DNProfile> DNRootCell::rowProfile() const
{
    const auto node = file();
    return node ? node->profile() : nullptr;
}

void DNRootCell::onVideoTrackChanged()
{
    const auto node = file();
    if (!node || filling_)
        return;
    const int tag = videoTracks_->selectedTag();
    if (tag == TagNone || tag == TagDisabled || tag == TagLoad || node->videoTracks().isEmpty())
        return;
    // The list holds nothing but tracks, in the node's order, so the position is the track index.
    node->setting()->setVideoIndex(videoTracks_->currentIndex());
}

void DNRootCell::onAudioTrackChanged()
{
    const auto node = file();
    if (!node || filling_)
        return;
    // The tag decides what was chosen, because positions past the tracks carry special entries.
    switch (audioTracks_->selectedTag()) {
    case TagNone:
        return;
    case TagDisabled:
        node->setting()->setAudioIndex(-1);
        return;
    case TagLoad:
        loadExtAudio();
        return;
    default:
        node->setting()->setAudioIndex(audioTracks_->currentIndex());
    }
}

// The enabled flag and the index are changed together: disabling stores false and -1, choosing a
// track stores true and its position. Choosing the load entry stores nothing until a file has been
// picked.
void DNRootCell::onSubtitleTrackChanged()
{
    const auto node = file();
    if (!node || filling_)
        return;
    switch (subtitleTracks_->selectedTag()) {
    case TagNone:
        return;
    case TagDisabled:
        node->setting()->setSubtitleEnable(false);
        node->setting()->setSubtitleIndex(-1);
        return;
    case TagLoad:
        loadExtSubtitle();
        return;
    default:
        node->setting()->setSubtitleEnable(true);
        node->setting()->setSubtitleIndex(subtitleTracks_->currentIndex());
    }
}

// open() returns at once and the choice arrives later through finished. The row is the
// connection's context, so a row destroyed meanwhile gets no call.
void DNRootCell::loadExtSubtitle()
{
    auto *panel = new QFileDialog(window(), QString(), QString(),
                                  tr("Subtitles (*.srt *.ass *.ssa *.json *.aqt *.sub)"));
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setWindowModality(Qt::WindowModal);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    DNPrepareOpenPanel(panel, QStringLiteral("Subtitle"));
    connect(panel, &QFileDialog::finished, this, [this, panel](int result) {
        const QStringList files = panel->selectedFiles();
        // Cancel is passed on as an empty path instead of being ignored, because the pop-up still
        // shows the load entry and needs the refresh to return to the track in use.
        addExtSubtitlePath(result == QDialog::Accepted && !files.isEmpty() ? files.last() : QString());
    });
    panel->open();
}

// Works as loadExtSubtitle() does, but sets no name filter on the panel.
void DNRootCell::loadExtAudio()
{
    auto *panel = new QFileDialog(window());
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setWindowModality(Qt::WindowModal);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    DNPrepareOpenPanel(panel, QStringLiteral("Audio"));
    connect(panel, &QFileDialog::finished, this, [this, panel](int result) {
        const QStringList files = panel->selectedFiles();
        addExtAudioPath(result == QDialog::Accepted && !files.isEmpty() ? files.last() : QString());
    });
    panel->open();
}

void DNRootCell::addExtSubtitlePath(const QString &path)
{
    const auto node = file();
    if (node && !path.isEmpty()) {
        node->subtitleTracks().append(DNTExtSubtitle::extSubtitleTrack(path));
        // The new track was appended just before, so it is the last one: added to two existing
        // tracks it gets index 2. It is selected right away.
        node->setting()->setSubtitleIndex(int(node->subtitleTracks().size()) - 1);
        node->setting()->setSubtitleEnable(true);
    }
    // Runs for an empty path too, which puts the pop-up back on the stored choice.
    updateCellContent();
}

void DNRootCell::addExtAudioPath(const QString &path)
{
    const auto node = file();
    if (node && !path.isEmpty()) {
        node->audioTracks().append(DNTExtAudio::extAudioTrack(path));
        node->setting()->setAudioIndex(int(node->audioTracks().size()) - 1);
    }
    updateCellContent();
}

void DNRootCell::onVideoOutputNameDidChanged()
{
    // info keeps the tags alive during the call, and the profile's temporary pointer lives until
    // the statement ends, so both raw pointers stay valid.
    if (const DNNodeInfoPtr info = rowNodeInfo())
        DNStoreEditedOutputName(trackName_output_, info.get(), rowProfile().get());
}

void DNRootCell::showRootCellDataInFinder()
{
    if (const auto node = file())
        DNOpenFolderInFinder(QFileInfo(node->path()).absolutePath());
}

// onEditCell() isn't told which row is meant, so the row selects itself first;
// showInfoOfRootCell() does the same.
void DNRootCell::editRootCell()
{
    selectAlone();
    if (hostTable())
        hostTable()->onEditCell();
}

void DNRootCell::showInfoOfRootCell()
{
    selectAlone();
    if (hostTable())
        hostTable()->onInfoOfCell();
}

// Moving the focus to the row ends editing in the name field: QLineEdit then sends editingFinished
// for a changed text, and onVideoOutputNameDidChanged() stores it.
void DNRootCell::setEditState(bool editing)
{
    if (editing) {
        trackName_output_->setFocus();
        trackName_output_->selectAll();
    } else {
        setFocus();
    }
}

void DNRootCell::renameRootCell()
{
    onSetTag();
}

void DNRootCell::mouseDoubleClick()
{
    if (type() == 0)
        editRootCell();
}

// The delay lets the click or menu action that asked for the removal finish before the table takes
// the row away. The table is looked up only when the timer fires, and a row destroyed earlier
// cancels it.
void DNRootCell::onRemoveCell()
{
    QTimer::singleShot(100, this, [this] {
        if (hostTable())
            hostTable()->cellRemove(this);
    });
}

void DNRootCell::setActionsButtonState(bool hidden)
{
    for (DNButton *button : {up_, down_, remove_})
        button->setHidden(hidden);
}

// Shows the buttons, the toolbar's hover pictures and the play icon, which stays hidden while the
// file is playing.
void DNRootCell::mouseEntered()
{
    const QDateTime now = QDateTime::currentDateTime();
    // In rows wider than 800, an entry less than 500 ms after the last accepted one is ignored.
    // After entering at 0 ms and leaving at 200 ms, an entry at 300 ms does nothing, while one at
    // 600 ms counts.
    if (width() > 800 && mouseEnterDate_.isValid() && mouseEnterDate_.msecsTo(now) < 500)
        return;
    mouseEnterCounter_ = 1;
    mouseEnterDate_ = now;
    setActionsButtonState(false);
    setToolBarButtonState(1);
    const auto node = file();
    thumbnailView_->setPlayIconHidden(node && node->isPlaying());
    DNCell::mouseEntered();
}

void DNRootCell::mouseExited()
{
    // The counter is 1 only between an accepted entry and its exit, so the exit after an ignored
    // entry is skipped as well.
    if (mouseEnterCounter_ <= 0)
        return;
    setActionsButtonState(true);
    setToolBarButtonState(0);
    thumbnailView_->setPlayIconHidden(true);
    DNCell::mouseExited();
    mouseEnterCounter_ = 0;
}

void DNRootCell::stateOrFocusChanged()
{
    chooseBackgroundIndex(imageIndex_);
}

void DNRootCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // imageIndex_ starts at 0 and setType() resets it to 0; that value is drawn as background 1.
    DNDrawCellBackground(p, rect(), imageIndex_ == 0 ? 1 : imageIndex_, type() == 0);
}
