/*
 * Shows one DVD title as a table row and turns clicks on it into changes of the title's setting or
 * requests to the host table. setData hands over the node, and updateCellContent then reads the
 * title and its setting into the labels, pop-ups and edit button. The pop-up handlers write the
 * chosen track straight back into the setting, while checking, editing, trimming, cropping and
 * loading subtitles are passed to the table. Selection, focus and the main title mark together
 * decide the background that paintEvent draws.
 */
#include "DNDVDTitleCell.h"

#include "DNCellWidgets.h"
#include "NXMediaTableView.h"

#include "core/model/DNTrimSeconds.h"
#include "dvd/DNDVDNode.h"
#include "dvd/DNDVDTExtSubtitle.h"
#include "dvd/DNDVDTitle.h"
#include "profiles/DNProfile.h"
#include "ui/controls/DNButton.h"
#include "ui/controls/DNCheckBox.h"
#include "ui/controls/DNImageNamed.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The label is fixed at 16 by 16 and does not scale its picture, so the image has to fit that
// size.
QLabel *iconLabel(const char *image, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(DNImageNamed(QString::fromLatin1(image)));
    label->resize(16, 16);
    return label;
}
}

// Builds the widgets first and lays them out last, since layoutRow measures and moves nearly all
// of them. The row is usable without data: title() is then empty and the placeholder texts stay.
DNDVDTitleCell::DNDVDTitleCell(const QRect &frame, QWidget *parent) : DNCell(frame, parent)
{
    setObjectName(QStringLiteral("DNDVDTitleCell"));
    check_ = new DNCheckBox(this);
    check_->setObjectName(QStringLiteral("check"));
    // A click on the box must not pull keyboard focus to it, because the row's own focus takes
    // part in choosing the background.
    check_->setFocusPolicy(Qt::NoFocus);
    check_->setImages(DNImageNamed(QStringLiteral("title_cell_uncheck.png")),
                      DNImageNamed(QStringLiteral("title_cell_check.png")));
    check_->resize(18, 18);
    // clicked is sent for user clicks only, so the setChecked call in updateCellContent does not
    // come back here as a user's choice.
    connect(check_, &QCheckBox::clicked, this, &DNDVDTitleCell::onCheckTitle);

    // The placeholder texts give the labels a realistic width, so that the first layoutRow has
    // something to measure.
    titleName_ = DNCellLabel(tr("title %1").arg(QStringLiteral("00")), this);
    titleName_->setObjectName(QStringLiteral("titleName"));
    titleDuration_ = DNCellLabel(QStringLiteral("00:00:00 - 00:00:00"), this);
    titleDuration_->setObjectName(QStringLiteral("titleDuration"));
    titleDuration_->setTextFormat(Qt::RichText);
    titleDuration_->setAlignment(Qt::AlignCenter);
    titleResolution_ = DNCellLabel(QStringLiteral("000x000(00:0)"), this);
    titleResolution_->setObjectName(QStringLiteral("titleResolution"));
    titleResolution_->setStyleSheet(QStringLiteral("color: #555b66;"));

    audioIcon_ = iconLabel("audio_icon.png", this);
    subtitleIcon_ = iconLabel("subtitle_icon.png", this);
    audioTracks_ = new DNPopUpButton(this);
    audioTracks_->setObjectName(QStringLiteral("audioTracks"));
    subtitleTracks_ = new DNPopUpButton(this);
    subtitleTracks_->setObjectName(QStringLiteral("subtitleTracks"));
    // activated reports a choice made by the user, even when the same item is picked again;
    // filling the list from code does not send it.
    connect(audioTracks_, &QComboBox::activated, this, &DNDVDTitleCell::onAudioTrackDidChanged);
    connect(subtitleTracks_, &QComboBox::activated, this, &DNDVDTitleCell::onSubtitleTrackDidChanged);
    // The row becomes the only selected one before the list opens, so the choice is visibly made
    // for this title.
    connect(audioTracks_, &DNPopUpButton::willPopUp, this, &DNCell::selectAlone);
    connect(subtitleTracks_, &DNPopUpButton::willPopUp, this, &DNCell::selectAlone);

    edit_ = new DNButton(this);
    edit_->setObjectName(QStringLiteral("edit"));
    edit_->setFlat(true);
    edit_->setFocusPolicy(Qt::NoFocus);
    edit_->setToolTip(tr("Edit"));
    edit_->setText(tr("Edit"));
    QFont editFont = edit_->font();
    editFont.setPixelSize(10);
    editFont.setBold(true);
    edit_->setFont(editFont);
    connect(edit_, &QPushButton::clicked, this, &DNDVDTitleCell::onCellEdit);
    setEditPictures(false);
    // The pill grows with a longer word.
    edit_->resize(qMax(53, edit_->sizeHint().width()), 20);

    cellMenu_ = createCellMenu();
    layoutRow();
    stateOrFocusChanged();
}

QMenu *DNDVDTitleCell::createCellMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Audio Volume"), this, &DNDVDTitleCell::onRightMenu_EditAudioVolume);
    menu->addAction(tr("Subtitle"), this, &DNDVDTitleCell::onRightMenu_EditSubtitle);
    menu->addAction(tr("Trim"), this, &DNDVDTitleCell::onRightMenu_EditTrim);
    menu->addAction(tr("Crop & Expand"), this, &DNDVDTitleCell::onRightMenu_EditCropExpand);
    menu->addSeparator();
    menu->addAction(tr("Deselect All"), this, &DNDVDTitleCell::onRightMenu_DeselectAll);
    return menu;
}

// Works from the right edge inwards. At width 585 with an edit button of 53, the button starts at
// 524, the subtitle pop-up at 398 with its icon at 380, the audio pop-up at 252 with its icon at
// 234, and the information column ends at 224.
void DNDVDTitleCell::layoutRow()
{
    const int w = width();
    const int h = height();
    // Uses the widget's height at the time of the call, so a label has to be resized to its text
    // before it is centred.
    auto centred = [h](QWidget *widget) { return (h - widget->height()) / 2; };
    check_->move(10, centred(check_));
    titleName_->adjustSize();
    titleName_->move(check_->geometry().right() + 4, centred(titleName_));
    // The track view keeps to the right edge; the information column takes what is left.
    const int editX = w - 8 - edit_->width();
    // Each pop-up gets a quarter of the width beyond 585, on top of 120. It stops growing at 170,
    // reached at a row width of 785, and stops shrinking at 105, reached at 525.
    const int popupWidth = qBound(105, (w - 585) / 4 + 120, 170);
    const int subtitleX = editX - 6 - popupWidth;
    // The 18 pixels hold the 16 pixel icon and a gap of 2 before the pop-up.
    const int subtitleIconX = subtitleX - 18;
    const int audioX = subtitleIconX - 8 - popupWidth;
    const int audioIconX = audioX - 18;
    edit_->move(editX, (h - 20) / 2);
    audioTracks_->setGeometry(audioX, (h - 20) / 2, popupWidth, 20);
    subtitleTracks_->setGeometry(subtitleX, (h - 20) / 2, popupWidth, 20);
    audioIcon_->move(audioIconX, (h - 16) / 2);
    subtitleIcon_->move(subtitleIconX, (h - 16) / 2);
    const int infoX = titleName_->geometry().right() + 10;
    const int infoRight = audioIconX - 10;
    titleDuration_->adjustSize();
    titleResolution_->adjustSize();
    titleDuration_->move(infoX, centred(titleDuration_));
    // The resolution is aligned to the right end of the column, but keeps at least 8 pixels from
    // the time range. On a narrow row the time range therefore holds its place and the resolution
    // moves right.
    titleResolution_->move(qMax(titleDuration_->geometry().right() + 8, infoRight - titleResolution_->width()),
                           centred(titleResolution_));
}

void DNDVDTitleCell::resizeEvent(QResizeEvent *)
{
    layoutRow();
}

std::shared_ptr<DNDVDTitle> DNDVDTitleCell::title() const
{
    // The result is empty when the row has no node or the node is not a DVD title, so callers test
    // it before use.
    return std::dynamic_pointer_cast<DNDVDTitle>(data());
}

void DNDVDTitleCell::setData(const NXMediaNodePtr &node)
{
    DNCell::setData(node);
    updateCellContent();
}

// Switches the edit button between its plain and its edited look. The flag picks one row in both
// tables, so pictures and inks must keep the same order: normal, highlighted, pressed.
void DNDVDTitleCell::setEditPictures(bool active)
{
    editActive_ = active;
    // Normal, highlighted and pressed pictures of the two looks.
    static const char *const pictures[2][3] = {
        {"title_celll_edit_inactive_nor.png", "title_celll_edit_inactive_on.png", "title_celll_edit_inactive_down.png"},
        {"title_celll_edit_active_nor.png", "title_celll_edit_active_on.png", "title_celll_edit_active_down.png"},
    };
    // The word's colour in each picture (the picture generator's inks).
    static const QColor inks[2][3] = {
        {QColor(120, 128, 140), QColor(60, 100, 170), QColor(40, 70, 130)},
        {QColor(170, 100, 20), QColor(150, 85, 10), QColor(120, 65, 5)},
    };
    const char *const *look = pictures[active ? 1 : 0];
    const QColor *ink = inks[active ? 1 : 0];
    edit_->setNormalImage(DNImageNamed(QString::fromLatin1(look[0])));
    edit_->setHighlightImage(DNImageNamed(QString::fromLatin1(look[1])));
    edit_->setAlternateImage(DNImageNamed(QString::fromLatin1(look[2])));
    // The rectangle leaves 5 pixels left and right and 2 above and below in a button of 53 by 20.
    edit_->setTitleInImage({QRectF(5, 2, 43, 16), ink[0], ink[1], ink[2], Qt::AlignCenter, 8});
}

// Rebuilds the whole row from the title and can be called repeatedly, since both pop-ups are
// cleared first. The setting may be null here; the row then shows track defaults and the unedited
// look.
void DNDVDTitleCell::updateCellContent()
{
    const auto t = title();
    if (!t)
        return;
    // While this is set, the pop-up handlers return at once, so filling the lists cannot write a
    // half-built choice into the setting. It has to be cleared again before the method ends.
    filling_ = true;
    const auto setting = t->setting();
    titleName_->setText(tr("title %1").arg(t->titleNumber()));
    check_->setChecked(t->isSelected());

    const int length = t->length();
    const DNTrimSpan span = DNTrimmedSpan(length, setting.get());
    titleDuration_->setText(DNTrimRangeString(span.start, span.end, length));

    const int videoIndex = setting ? setting->videoIndex() : 0;
    // Also covers a title with no video tracks, where index 0 is already out of range. A track of
    // 720 by 480 with aspect 16 to 9 reads 720x480(16:9).
    if (videoIndex >= 0 && videoIndex < t->videoTracks().size()) {
        const auto &video = t->videoTracks().at(videoIndex);
        titleResolution_->setText(QStringLiteral("%1x%2(%3:%4)")
                                      .arg(video->videoResolution().width(), 0, 'f', 0)
                                      .arg(video->videoResolution().height(), 0, 'f', 0)
                                      .arg(video->videoAspect().width(), 0, 'f', 0)
                                      .arg(video->videoAspect().height(), 0, 'f', 0));
    }

    audioTracks_->clear();
    const auto &audios = t->audioTracks();
    for (int i = 0; i < audios.size(); ++i) {
        const auto &a = audios.at(i);
        // The tag is the track's position in the list, which sets it apart from the special tags
        // of the extra items.
        audioTracks_->addItemWithTag(QStringLiteral("%1 [%2] %3ch").arg(a->audioCodec(), a->audioLang()).arg(a->channel()), i);
    }
    if (audios.isEmpty())
        audioTracks_->addItemWithTag(tr("No Audio"), TagNone);
    else if (setting && setting->audioIndex() >= 0 && setting->audioIndex() < audios.size())
        audioTracks_->setCurrentIndex(setting->audioIndex());

    subtitleTracks_->clear();
    const auto &subtitles = t->subtitleTracks();
    bool discSubtitle = false;
    for (int i = 0; i < subtitles.size(); ++i) {
        const auto &s = subtitles.at(i);
        // The shown number counts from 1 but the tag from 0, so the first track reads Track1 and
        // carries tag 0. Tags have to stay below 666, the lowest special tag, for the handler to
        // tell tracks from commands.
        subtitleTracks_->addItemWithTag(tr("Track%1 [%2]").arg(i + 1).arg(s->subtitleName()), i);
        // Subtitles loaded from a file do not count here: the forced item is offered only if at
        // least one track comes from the disc itself.
        if (!dynamic_cast<const DNDVDTExtSubtitle *>(s.get()))
            discSubtitle = true;
    }
    if (!subtitles.isEmpty()) {
        if (discSubtitle) {
            // The separator takes up a position too. With two disc tracks the list is 0 and 1 for
            // the tracks, 2 for the separator, 3 for forced, 4 for load and 5 for disabled, so
            // extra items are found by tag and not by a fixed position.
            subtitleTracks_->insertSeparator(subtitleTracks_->count());
            subtitleTracks_->addItemWithTag(tr("Forced Subtitle"), TagForced);
        }
        subtitleTracks_->addItemWithTag(tr("Load Subtitle..."), TagLoad);
        subtitleTracks_->addItemWithTag(tr("Disabled Subtitle"), TagDisabled);
    } else {
        subtitleTracks_->addItemWithTag(tr("No Subtitle"), TagNone);
        subtitleTracks_->addItemWithTag(tr("Load Subtitle..."), TagLoad);
    }
    // An explicit track wins over the forced mode, and the disabled item is the last resort. In
    // the two-track example, index 1 selects position 1, index -1 with forced mode selects 3, and
    // index -1 without it selects 5. A title without subtitles has no disabled item and stays on
    // its first entry.
    const int subtitleIndex = setting ? setting->subtitleIndex() : -1;
    if (subtitleIndex >= 0 && subtitleIndex < subtitleTracks_->count())
        subtitleTracks_->setCurrentIndex(subtitleIndex);
    else if (setting && setting->forceSubOnly() && subtitleTracks_->positionOfTag(TagForced) >= 0)
        subtitleTracks_->setCurrentIndex(subtitleTracks_->positionOfTag(TagForced));
    else if (subtitleTracks_->positionOfTag(TagDisabled) >= 0)
        subtitleTracks_->setCurrentIndex(subtitleTracks_->positionOfTag(TagDisabled));

    // A title counts as edited as soon as one of these differs from its neutral value: volume 100,
    // and subtitles, trim and crop off. Choosing another audio track does not count.
    const bool edited = setting
                        && (setting->volume() != 100 || setting->subtitleEnable() || setting->trimEnable()
                            || setting->cropEnable());
    setEditPictures(edited);

    // Both are switched on again first, so that limits from an earlier profile do not outlast a
    // change of profile.
    audioTracks_->setEnabled(true);
    subtitleTracks_->setEnabled(true);
    const auto *dvd = dynamic_cast<const DNDVDNode *>(t->parent());
    // The profile belongs to the parent DVD, not to the title. Without a parent DVD or a profile,
    // or with another major class, both pop-ups stay enabled.
    if (const auto profile = dvd ? dvd->profile() : nullptr; profile && profile->majorClassID() == 1) {
        const int klass = profile->profileClassID();
        if (klass == 3 || klass == 5) {
            audioTracks_->setEnabled(false);
            subtitleTracks_->setEnabled(false);
        } else if (klass == 4) {
            subtitleTracks_->setEnabled(false);
        }
    }
    // The labels have new texts and so new widths, which moves the time range and the resolution.
    layoutRow();
    filling_ = false;
    // Needed even if selection and focus are unchanged, because the new data may be a main title
    // where the old was not.
    stateOrFocusChanged();
}

void DNDVDTitleCell::onCheckTitle()
{
    // The table is told about the new check state first; only then does this row become the sole
    // selection.
    if (hostTable())
        hostTable()->cellCheckStateChanged(this);
    selectAlone();
}

void DNDVDTitleCell::onCellEdit()
{
    // The selection is set before the request, so this title is already the selected one when the
    // table handles the edit.
    selectAlone();
    if (hostTable())
        hostTable()->cellEdit(this);
}

void DNDVDTitleCell::onAudioTrackDidChanged()
{
    const auto t = title();
    if (!t || filling_)
        return;
    const int tag = audioTracks_->selectedTag();
    if (tag == TagNone)
        return;
    const int position = audioTracks_->currentIndex();
    if (tag == TagDisabled) {
        t->setting()->setAudioIndex(-1);
        return;
    }
    // The setting stores the track's own index(), not its place in the list, and the bounds check
    // comes before the track is read.
    if (position >= 0 && position < t->audioTracks().size())
        t->setting()->setAudioIndex(t->audioTracks().at(position)->index());
}

// Keeps three values of the setting in step: track index, subtitle enable and forced only. Track 2
// gives index 1, enabled, not forced; the forced item gives -1, enabled, forced; the disabled item
// gives -1 with both off.
void DNDVDTitleCell::onSubtitleTrackDidChanged()
{
    const auto t = title();
    if (!t || filling_)
        return;
    const auto setting = t->setting();
    switch (subtitleTracks_->selectedTag()) {
    case TagNone:
        return;
    case TagDisabled:
        setting->setSubtitleIndex(-1);
        setting->setSubtitleEnable(false);
        setting->setForceSubOnly(false);
        break;
    case TagForced:
        setting->setForceSubOnly(true);
        setting->setSubtitleIndex(-1);
        setting->setSubtitleEnable(true);
        break;
    case TagLoad:
        // Picking the load item only ends the forced mode here. The file choice is left to the
        // table, and index and enable keep their values.
        setting->setForceSubOnly(false);
        if (hostTable())
            hostTable()->cellEditLoadExtSubtitle(this);
        break;
    default:
        setting->setForceSubOnly(false);
        // Tracks are added before the separator and the extra items, so for a track the list
        // position is also its place in subtitleTracks().
        setting->setSubtitleIndex(subtitleTracks_->currentIndex());
        setting->setSubtitleEnable(true);
        break;
    }
    // The edit button is refreshed here because this handler does not run updateCellContent. The
    // condition has to match the one used there.
    const bool edited = setting->volume() != 100 || setting->subtitleEnable() || setting->trimEnable()
                        || setting->cropEnable();
    setEditPictures(edited);
}

void DNDVDTitleCell::onRightMenu_EditAudioVolume()
{
    if (hostTable())
        hostTable()->cellEditChangeVolume(this);
}

void DNDVDTitleCell::onRightMenu_EditSubtitle()
{
    if (hostTable())
        hostTable()->cellEditLoadExtSubtitle(this);
}

void DNDVDTitleCell::onRightMenu_EditTrim()
{
    if (hostTable())
        hostTable()->cellEditTrim(this);
}

void DNDVDTitleCell::onRightMenu_EditCropExpand()
{
    if (hostTable())
        hostTable()->cellEditCropExpand(this);
}

void DNDVDTitleCell::onRightMenu_DeselectAll()
{
    if (hostTable())
        hostTable()->cellDeselectAll(this);
    selectAlone();
}

// Blocks the mouse through a widget attribute instead of Qt's own disabling, so the controls keep
// their normal look. It reaches the children that exist at the time of the call.
void DNDVDTitleCell::setEnabled(bool enabled)
{
    isEnabled_ = enabled;
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void DNDVDTitleCell::mousePressEvent(QMouseEvent *event)
{
    // Other buttons leave the selection as it is.
    if (event->button() != Qt::LeftButton)
        return;
    selectAlone();
}

void DNDVDTitleCell::mouseDoubleClickEvent(QMouseEvent *)
{
    onCellEdit();
}

// Picks the background by precedence: focus gives 0, then selection 3, then main title 2,
// otherwise 1. A selected main title therefore shows 3 and gets its own look back once deselected.
// A repaint is asked for only when the number changes.
void DNDVDTitleCell::stateOrFocusChanged()
{
    const auto t = title();
    int index;
    if (isFocused())
        index = 0;
    else if (state() == StateSelected)
        index = 3;
    else if (t && t->isMainTitle())
        index = 2;
    else
        index = 1;
    if (index != imageIndex_) {
        imageIndex_ = index;
        update();
    }
}

void DNDVDTitleCell::paintEvent(QPaintEvent *)
{
    static const char *pictures[] = {nullptr, "title_cell_background_nor.png", "title_cell_sp_background.png",
                                     "title_cell_background_on.png"};
    // Covers both the focused row, number 0, and the starting value -1. Neither has a picture, so
    // the row draws no background of its own.
    if (imageIndex_ <= 0)
        return;
    QPainter p(this);
    // Leaves one pixel free at the top and bottom, which separates neighbouring rows.
    const QRect area = rect().adjusted(0, 1, 0, -1);
    const QPixmap picture = DNImageNamed(QString::fromLatin1(pictures[imageIndex_]));
    if (!picture.isNull()) {
        p.drawPixmap(area, picture);
        return;
    }
    // Plain colours stand in when the picture cannot be had. They use the same numbers as the
    // picture table, so a new background needs an entry in both.
    static const QColor fills[] = {QColor(), QColor(255, 255, 255), QColor(248, 244, 230), QColor(214, 228, 247)};
    p.fillRect(area, fills[imageIndex_]);
}
