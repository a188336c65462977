/*
 * Runs the single floating window that shows the details of the current media entry as a
 * two-column tree. A selection change updates the window only while it is open, whereas
 * showWindowWithNode() fills it, places it and opens it. Both hide it for media types that have no
 * details to show. Content travels from NXFloatInfoContent into dataSource_ and from there into
 * the tree, so reloadOutline() has to follow a change of dataSource_.
 */
#include "NXFloatInfoWindowController.h"

#include "NXFloatInfoContent.h"

#include "ui/controls/DNPlainText.h"
#include "ui/transition/NXScreenPlacement.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

// A QPointer, so it turns null by itself when the main window is destroyed and cannot dangle.
QPointer<QWidget> NXFloatInfoWindowController::mainWindow_;

NXFloatInfoWindowController &NXFloatInfoWindowController::shareInstance()
{
    static QPointer<NXFloatInfoWindowController> shared;
    if (!shared) {
        shared = new NXFloatInfoWindowController;
        // A widget must not outlive the application object, so the window is deleted as the
        // application quits. The QPointer then becomes null, and the test above does not return a
        // dead window.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, shared.data(), &QObject::deleteLater);
    }
    return *shared;
}

void NXFloatInfoWindowController::setMainWindow(QWidget *window)
{
    mainWindow_ = window;
}

NXFloatInfoWindowController::NXFloatInfoWindowController(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FloatInfo"));
    setWindowTitle(tr("Media Information"));
    resize(380, 460);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    outline_view_ = new QTreeWidget(this);
    outline_view_->setColumnCount(2);
    outline_view_->setHeaderLabels({tr("Name"), tr("Value")});
    outline_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outline_view_->setSelectionMode(QAbstractItemView::SingleSelection);
    outline_view_->setAlternatingRowColors(true);
    outline_view_->setUniformRowHeights(true);
    outline_view_->header()->setStretchLastSection(true);
    outline_view_->setColumnWidth(0, 190);
    layout->addWidget(outline_view_);
}

void NXFloatInfoWindowController::onSelectionDidChangedNotification(const NXMediaNodePtr &node)
{
    // An empty selection leaves the window as it is, with the last entry still shown.
    if (!node)
        return;
    if (NXFloatInfoHidesForMediaType(node->mediaType())) {
        hiddenTheWindow();
        return;
    }
    if (isVisible())
        refreshViewWithNode(node);
}

void NXFloatInfoWindowController::showWindowWithNode(const NXMediaNodePtr &node)
{
    if (!node)
        return;
    if (NXFloatInfoHidesForMediaType(node->mediaType())) {
        hiddenTheWindow();
        return;
    }
    // Filled before it is placed and shown, so it never opens with the previous entry's rows. A
    // window that is already open gets the new content but is neither moved nor raised.
    refreshViewWithNode(node);
    if (!isVisible()) {
        // Beside the main window the first time; where it was at later openings.
        NXWindowPlacement::placeOnce(this, [this] { choosePerfectPosition(); });
        show();
        raise();
    }
}

void NXFloatInfoWindowController::hiddenTheWindow()
{
    hide();
}

void NXFloatInfoWindowController::refreshViewWithNode(const NXMediaNodePtr &node)
{
    if (!node)
        return;
    dataSource_.clear();
    NXFloatInfoContent content = NXFloatInfoContent::forNode(node);
    // An entry without a title keeps the window title that was there, though its rows are
    // replaced.
    if (!content.title.isEmpty())
        setWindowTitle(DNPlainWindowTitle(content.title));
    dataSource_ = std::move(content.rows);
    reloadOutline();
}

void NXFloatInfoWindowController::reloadOutline()
{
    outline_view_->clear();
    // The function calls itself for the children, which needs a named std::function, as a plain
    // lambda cannot refer to itself. A DVD goes three levels deep, for example title, audio track,
    // codec. Building an item with its parent attaches it there in order, and the tree owns it
    // until clear() deletes it.
    const std::function<void(QTreeWidgetItem *, const NXObjKV &)> add = [&](QTreeWidgetItem *item, const NXObjKV &row) {
        item->setText(0, row.key);
        item->setText(1, row.value);
        item->setToolTip(1, DNPlainToolTip(row.value));
        if (row.isExpandable()) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        for (const NXObjKV &child : row.children)
            add(new QTreeWidgetItem(item), child);
    };
    for (const NXObjKV &row : dataSource_)
        add(new QTreeWidgetItem(outline_view_), row);
    // Comes last, since it opens only the items that exist at the time.
    outline_view_->expandAll();
}

QPoint NXFloatInfoWindowController::perfectPosition(const QRect &mainFrame, const QRect &screen, const QSize &infoSize)
{
    // Bottoms aligned beside the main window when it leaves room on a side.
    const int bottomAligned = mainFrame.y() + mainFrame.height() - infoSize.height();
    // The left side is tried first, then the right, then the centre of the screen; room exactly
    // equal to the width is not enough. On a 1920x1080 screen at the origin, with a 380x460 window
    // and a 1000x700 main window at (500, 200), the left has 500 free and the result is (120,
    // 440). With the main window at x = 100 the right side is used: (1100, 440).
    if (mainFrame.x() - screen.x() > infoSize.width())
        return QPoint(mainFrame.x() - infoSize.width(), bottomAligned);
    if ((screen.x() + screen.width()) - (mainFrame.x() + mainFrame.width()) > infoSize.width())
        return QPoint(mainFrame.x() + mainFrame.width(), bottomAligned);
    return QPoint(screen.x() + (screen.width() - infoSize.width()) / 2,
                  screen.y() + (screen.height() - infoSize.height()) / 2);
}

void NXFloatInfoWindowController::choosePerfectPosition()
{
    const QScreen *screen = mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect mainFrame = mainWindow_ ? mainWindow_->frameGeometry() : QRect();
    // The frame the window manager will draw counts: without it the window would overlap the
    // main window by its borders. The point is the frame's top left, as move() takes it.
    const QSize frameSize = size().grownBy(NXScreenPlacement::frameMargins(this));
    move(perfectPosition(mainFrame, screen->geometry(), frameSize));
}

void NXFloatInfoWindowController::closeEvent(QCloseEvent *event)
{
    // Closing only hides the widget, as it is not set to delete itself on close, so the rows are
    // dropped by hand. The next showWindowWithNode() fills them again; hiddenTheWindow() keeps
    // them.
    dataSource_.clear();
    outline_view_->clear();
    event->accept();
}
