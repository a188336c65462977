/*
 * Carries one slideshow item through an editing session: opened on a window, changed in place, let
 * go when the sheet closes. displayOnWindow needs the item from setGraphicsNode first, then fills
 * the controls and opens the transition strip; onLeaveEditor stops what is playing and drops the
 * item. The browser shows the item's own list or, while nodeDisplaying_ is set, that folder's, and
 * removing and moving work on whichever list that is. State changes reach the controls by signals,
 * on which the panel reads the new value back. The preview runs on a timer whose pointer doubles
 * as the playing flag.
 */
#include "ui/slideshow/DNImageEditor.h"

#include "core/image/DNImageFunctions.h"
#include "core/notify/DNNotificationCenter.h"
#include "slideshow/image/NXEncoderUtility.h"
#include "slideshow/transitions/NXEffectManager.h"
#include "ui/controls/DNImageNamed.h"
#include "ui/loader/DNFileLoaderController.h"
#include "ui/progress/NXConvertFailureText.h"
#include "ui/slideshow/DNPhotoBrowserModel.h"
#include "ui/slideshow/SlideshowView.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QDialog>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
const QStringList kDurations{QStringLiteral("2.0"), QStringLiteral("4.0"), QStringLiteral("6.0"),
                             QStringLiteral("8.0"), QStringLiteral("10.0")};
} // namespace

DNImageEditor::DNImageEditor(QObject *parent) : QObject(parent)
{
    // Comes first because it creates the viewer, the browser model and the buttons, which other
    // methods use without checking.
    buildPanel();
    // As the interface file leaves it.
    valueOfDuration_ = QStringLiteral("2.0");
    indexOfSortMethod_ = 0;
    indexOfSortKey_ = 2;
}

DNImageEditor::~DNImageEditor()
{
    stopSlideshowTimer();
    // The sheet belongs to the window it was shown on once shown; it may be gone already.
    QPointer<QDialog> panel(panel_);
    delete panel;
}

// ------------------------------------------------------------------ opening and closing

void DNImageEditor::setGraphicsNode(const DNGraphicsNodePtr &node)
{
    graphicsNode_ = node;
    // A folder opened in the previous item has no place in the new one, so browsing starts at the
    // top level.
    nodeDisplaying_.reset();
}

void DNImageEditor::displayOnWindow(QWidget *window)
{
    reloadMusicTable();
    setStateOfGoRoot(false);
    setStateOfAutoCaltulate(graphicsNode_ && !graphicsNode_->audioTracks().isEmpty());
    // stopSlideshowTimer announces nothing, so after a session left while playing the button keeps
    // its stop picture until this signal.
    Q_EMIT imageForPreviewButtonChanged();
    const QList<DNImageNodePtr> photos = allImagesNodesWithoutFolderNode();
    if (!photos.isEmpty())
        slideshowViewer_->displayDefaultImage(NXEncoderUtility::uprightImageForContentOfFile(photos.first()->path()));
    setDisplayDurations(kDurations);
    makeUISettingControlFitNodeSetting();
    Q_EMIT totalVideoDurationChanged();
    Q_EMIT totalAudioDurationChanged();
    NXWindowPlacement::openSheet(panel_, window);
    // The strip opens with the sheet, ticked as this item's transitions are, whatever it was
    // when the sheet last closed.
    closeTransitionChoice();
    openTransitionChoice();
    reloadBrowser();
}

void DNImageEditor::onDone()
{
    onLeaveEditor();
    panel_->done(QDialog::Accepted);
}

void DNImageEditor::onCancel()
{
    // Every change is already on the item: Cancel closes as Done does.
    onLeaveEditor();
    // Closing emits rejected, whose handler leaves the editor only while an item is set.
    // onLeaveEditor has just cleared it, so the leaving happens once.
    panel_->done(QDialog::Rejected);
}

void DNImageEditor::onLeaveEditor()
{
    // The item must be gone before reloadBrowser at the end, which then finds no level to list.
    graphicsNode_.reset();
    nodeDisplaying_.reset();
    slideshowCurrentAsset_.reset();
    closeTransitionChoice();
    stopSlideshowTimer();
    slideshowViewer_->clear();
    reloadBrowser();
}

void DNImageEditor::sheetDidEnd()
{
    DNNotificationCenter::defaultCenter().postNotification(QStringLiteral("NXMediaTableViewRefreshAllCells 0.0"));
    panel_->hide();
}

// ------------------------------------------------------------------ photo browser

QList<DNImageNodePtr> DNImageEditor::imageNodesAtCurrentLevel() const
{
    if (nodeDisplaying_)
        return nodeDisplaying_->imageNodes();
    return graphicsNode_ ? graphicsNode_->imageNodes() : QList<DNImageNodePtr>();
}

// Hands out the node's own list, so changes land on the item at once. The pointer is null without
// an item and holds only as long as the node does.
QList<DNImageNodePtr> *DNImageEditor::currentLevel()
{
    if (nodeDisplaying_)
        return &nodeDisplaying_->imageNodes();
    return graphicsNode_ ? &graphicsNode_->imageNodes() : nullptr;
}

void DNImageEditor::reloadBrowser()
{
    browserModel_->reload();
}

void DNImageEditor::imageBrowserCellWasDoubleClickedAtIndex(int index)
{
    const DNImageNodePtr node = imageBrowserItemAtIndex(index);
    if (!node || node->type() != DNImageNode::Folder)
        return;
    nodeDisplaying_ = node;
    Q_EMIT stateOfGoRootChanged();
    reloadBrowser();
}

void DNImageEditor::onGoToRoot()
{
    nodeDisplaying_.reset();
    Q_EMIT stateOfGoRootChanged();
    reloadBrowser();
}

void DNImageEditor::setStateOfGoRoot(bool)
{
    // The state follows the level shown; setting it announces it.
    Q_EMIT stateOfGoRootChanged();
}

void DNImageEditor::imageBrowserRemoveItemsAtIndexes(const QList<int> &indexes)
{
    QList<DNImageNodePtr> *level = currentLevel();
    if (!level || indexes.isEmpty())
        return;
    QList<int> rows = indexes;
    // Highest row first, so that a removal does not shift rows still to come. Sorting also brings
    // duplicates together for unique: left in, rows 1 and 1 of A B C D would take out C and then
    // B's neighbour instead of B alone.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        if (row >= 0 && row < level->size())
            level->removeAt(row);
    Q_EMIT totalVideoDurationChanged();
    reloadBrowser();
}

void DNImageEditor::onRemove()
{
    QList<int> rows;
    for (const QModelIndex &index : imageBrowserView_->selectionModel()->selectedIndexes())
        rows << index.row();
    imageBrowserRemoveItemsAtIndexes(rows);
}

// Takes the rows out, then inserts them as a block in list order, whatever order they were given
// in. Moving rows 1 and 3 of A B C D E to destination 4 leaves A C E; both stood before 4, so the
// block goes in at 4 - 2 = 2 and gives A C B D E. Repeated rows and rows out of range are skipped.
bool DNImageEditor::imageBrowserMoveItemsAtIndexes(const QList<int> &indexes, int destination)
{
    QList<DNImageNodePtr> *level = currentLevel();
    if (!level)
        return false;
    QList<int> rows;
    for (int row : indexes)
        if (row >= 0 && row < level->size() && !rows.contains(row))
            rows << row;
    std::sort(rows.begin(), rows.end());
    QList<DNImageNodePtr> moved;
    for (int row : rows)
        moved << level->at(row);
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        level->removeAt(*it);
    const int before = int(std::count_if(rows.cbegin(), rows.cend(), [destination](int row) { return row < destination; }));
    // The size is that of the shortened list: a destination past the end appends, a negative one
    // puts the block at the front.
    const int at = std::clamp(destination - before, 0, int(level->size()));
    for (int i = 0; i < moved.size(); ++i)
        level->insert(at + i, moved.at(i));
    reloadBrowser();
    return true;
}

// Returns at once; the answer comes later through done, which runs on cancel too, with 0. The
// editor is the connection's receiver, so nothing is called once it is gone.
void DNImageEditor::openPanel(QWidget *parent, const QString &title, const char *name, int fileMode,
                              const QString &filter, void (DNImageEditor::*done)(int, const QStringList &))
{
    auto *dialog = new QFileDialog(parent, title);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setFileMode(QFileDialog::FileMode(fileMode));
    if (fileMode == QFileDialog::Directory) {
        dialog->setOption(QFileDialog::ShowDirsOnly);
        // Several folders at once: the dialog's own views take a wider selection.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    } else
        dialog->setNameFilter(filter);
    dialog->setOption(QFileDialog::ReadOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // WA_DeleteOnClose leaves the deletion to the event loop, so the dialog can still be asked for
    // its files here.
    connect(dialog, &QFileDialog::finished, this, [this, dialog, done](int result) {
        (this->*done)(result == QDialog::Accepted ? 1 : 0, dialog->selectedFiles());
    });
    dialog->open();
}

void DNImageEditor::onAddPhotoFolder()
{
    openPanel(panel_, tr("Add Photo Folder"), "addPhotoFolderPanel", QFileDialog::Directory, QString(),
              &DNImageEditor::addPhotoFolderPanelDidEnd);
}

void DNImageEditor::addPhotoFolderPanelDidEnd(int returnCode, const QStringList &folders)
{
    if (returnCode != 1 || !graphicsNode_)
        return;
    // A folder whose name is not text would be looked for under another name, and found empty.
    QStringList loadable = folders;
    const QStringList refused = NXTakeSourcesNamedNotText(loadable);
    if (!refused.isEmpty())
        DNFileLoaderController::displayFilesRefused(panel_, refused);
    graphicsNode_->appendingPhotosWithDir(loadable);
    Q_EMIT totalVideoDurationChanged();
    onGoToRoot();
}

QList<DNImageNodePtr> DNImageEditor::allImagesNodesWithoutFolderNode() const
{
    return graphicsNode_ ? graphicsNode_->allImagesNodesWithoutFolderNode() : QList<DNImageNodePtr>();
}

// ------------------------------------------------------------------ transitions

void DNImageEditor::closeTransitionChoice()
{
    if (!effectsView_)
        return;
    effectsView_->stopPreview();
    // Deleting the strip also clears effectsView_, a QPointer, and that null is how
    // onTransitionPressed knows the strip is closed.
    delete effectsView_;
    transitionButton_->setChecked(false);
    // The preview takes its whole place again.
    slideshowViewer_->setGeometry(0, 0, previewArea_->width(), previewArea_->height());
}

void DNImageEditor::onTransitionPressed()
{
    if (effectsView_)
        closeTransitionChoice();
    else
        openTransitionChoice();
}

void DNImageEditor::openTransitionChoice()
{
    auto *strip = new DNEffectPreview(QPoint(0, 0), previewArea_);
    strip->setDelegate(this);
    QList<NXFilterPtr> filters;
    for (int type = 0; type < NXTransitionChoiceCount; ++type)
        filters << NXEffectManager::independentFilterWithType(type);
    const auto transitions = graphicsNode_ ? graphicsNode_->setting()->transitions() : nullptr;
    strip->setPrevieFilters(filters, transitions ? *transitions : QList<int>());
    const QList<DNImageNodePtr> photos = allImagesNodesWithoutFolderNode();
    if (photos.size() >= 2)
        strip->setDemoImages({ThumbnailOfImage(photos.at(0)->path(), 100, 80), ThumbnailOfImage(photos.at(1)->path(), 100, 80)});
    // The preview gives the strip its lower part.
    slideshowViewer_->setGeometry(0, 0, previewArea_->width(), previewArea_->height() - strip->height());
    // At the foot of the preview's place.
    strip->move(0, previewArea_->height() - strip->height());
    strip->show();
    strip->startPreview();
    effectsView_ = strip;
    transitionButton_->setChecked(true);
}

void DNImageEditor::onEffectsSelectionChanged(const QList<int> &types)
{
    slideshowViewer_->setAllowTransitionStyles(types);
    if (graphicsNode_)
        graphicsNode_->setting()->setTransitions(types);
}

// ------------------------------------------------------------------ preview

void DNImageEditor::onPlay()
{
    if (slideshowTimer_)
        stopSlideshowTimer();
    else
        startSlideshowTimer();
    // Emitted whatever happened: a start may be refused, and the picture follows the timer, not
    // the click.
    Q_EMIT imageForPreviewButtonChanged();
}

QPixmap DNImageEditor::imageForPreviewButton() const
{
    return DNImageNamed(slideshowTimer_ ? QStringLiteral("P2VStopView.png") : QStringLiteral("P2VPreview.png"));
}

void DNImageEditor::startSlideshowTimer()
{
    // A second start would leave the first timer running with nothing pointing to it.
    if (slideshowTimer_ || slideshowInterval() <= 0)
        return;
    if (graphicsNode_) {
        const auto transitions = graphicsNode_->setting()->transitions();
        slideshowViewer_->setAllowTransitionStyles(transitions ? *transitions : QList<int>());
    }
    slideshowTimer_ = new QTimer(this);
    // One second on top of the time per photo: 2.0 gives 3000 ms. The interval is fixed here, so a
    // new duration counts from the next start.
    slideshowTimer_->setInterval(int((slideshowInterval() + 1.0f) * 1000));
    connect(slideshowTimer_, &QTimer::timeout, this, &DNImageEditor::advanceSlideshow);
    slideshowTimer_->start();
}

void DNImageEditor::stopSlideshowTimer()
{
    delete slideshowTimer_;
    slideshowTimer_ = nullptr;
}

void DNImageEditor::advanceSlideshow()
{
    const QList<DNImageNodePtr> all = allImagesNodesWithoutFolderNode();
    const int n = int(all.size());
    if (n == 0)
        return;
    // Before the first step there is no current photo, and indexOf's -1 counts as 0: the first
    // photo is already on show, so the second comes next. Of three photos, 0, 1 and 2 lead to 1, 2
    // and 0.
    const int start = std::max(0, int(all.indexOf(slideshowCurrentAsset_)));
    int next = (start + 1) % n;
    if (next == start)
        return;
    // The photo shown was removed meanwhile: start again from the first.
    if (slideshowCurrentAsset_ && !all.contains(slideshowCurrentAsset_))
        next = 0;
    slideshowViewer_->transitionToImage(ThumbnailOfImage(all.at(next)->path(), 600, 400));
    // Kept as the node, not as an index, so the place is found again after photos were reordered.
    slideshowCurrentAsset_ = all.at(next);
}
