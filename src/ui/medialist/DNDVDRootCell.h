/*
 * Declares the table row that stands for a whole DVD source. It builds on DNCell, whose virtual
 * methods it overrides to take a node, refresh its content, react to playback and thumbnail
 * changes, and paint itself. User actions have their own public methods, and the accessors give
 * callers the child widgets themselves. Two pieces of state are readable from outside: whether the
 * title rows are open, and the number of the current background picture.
 */
#pragma once

#include "DNCell.h"

#include <QDateTime>

// Forward declarations suffice because this header uses these types only through pointers. Code
// that calls methods on a widget returned by an accessor must include that widget's own header.
class DNButton;
class DNCellProfileImageView;
class DNCellTrackImageView;
class DNDVDNode;
class DNTextField;
class NXSwitch;
class QLabel;

// The row of a DVD source: disc thumbnail with a play button, which titles are main titles and
// which are ready to rip, the merge switch, the target format and output name, the profile
// control, and the buttons to move, remove and open or close the title rows.
class DNDVDRootCell : public DNCell
{
    Q_OBJECT
public:
    explicit DNDVDRootCell(const QRect &frame = QRect(0, 0, 585, 85), QWidget *parent = nullptr);
    // The row is created without a parent, so the caller owns it until it is given one.
    static DNDVDRootCell *DVDRootCell() { return new DNDVDRootCell(QRect(0, 0, 585, 85)); }

    void setData(const NXMediaNodePtr &node) override;
    void updateCellContent() override;
    void observedPlayingChanged(bool playing) override;
    void observedThumbnailChanged() override;
    void setEditState(bool editing) override;
    bool isOpenup() const { return isOpenup_; }
    void setIsOpenup(bool open) override;
    void setActionsButtonState(bool hidden);
    QMenu *createCellMenu() override;
    int imageIndex() const { return imageIndex_; }

    // Actions.
    void onPickup();
    void onMergeSwitchChanged();
    void onDVDOutputNameDidChanged();
    // Renaming has no path of its own: it only switches the row into its edit state.
    void renameDVDRootCell() { setEditState(true); }
    void onRemoveCell();
    void onSettingClicked();

    QLabel *mainTitle() const { return mainTitle_; }
    QLabel *titlesSelected() const { return titlesSelected_; }
    QLabel *profileName() const { return profileName_; }
    DNTextField *trackNameOutput() const { return trackName_output_; }
    QLabel *mergeLabel() const { return mergeLabel_; }
    NXSwitch *mergeSwitch() const { return mergeSwitch_; }
    DNButton *openupButton() const { return openupButton_; }
    DNCellProfileImageView *profileView() const { return profileView_; }
    DNCellTrackImageView *thumbnailView() const { return thumbnailView_; }
    DNButton *upButton() const { return up_; }
    DNButton *downButton() const { return down_; }
    DNButton *removeButton() const { return remove_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void stateOrFocusChanged() override;
    void mouseEntered() override;
    void mouseExited() override;

private:
    // Returns shared ownership, so a caller that keeps the result in a local keeps the node alive
    // while working on it.
    std::shared_ptr<DNDVDNode> dvd() const;
    void layoutRow();

    // A new row counts as open until setIsOpenup says otherwise.
    bool isOpenup_ = true;
    int imageIndex_ = 0;
    DNCellTrackImageView *thumbnailView_ = nullptr;
    DNCellProfileImageView *profileView_ = nullptr;
    DNButton *openupButton_ = nullptr;
    QLabel *mainTitle_ = nullptr;
    QLabel *titlesSelected_ = nullptr;
    QLabel *mergeLabel_ = nullptr;
    NXSwitch *mergeSwitch_ = nullptr;
    QLabel *profileName_ = nullptr;
    QLabel *outputLabel_ = nullptr;
    DNTextField *trackName_output_ = nullptr;
    DNButton *setTagButton_ = nullptr;
    DNButton *down_ = nullptr;
    DNButton *up_ = nullptr;
    DNButton *remove_ = nullptr;
    QDateTime mouseEnterDate_;
    int mouseEnterCounter_ = 0;
};
