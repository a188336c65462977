#include "NXScreenPlacement.h"

#include "ui/controls/QtXConnection.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace NXScreenPlacement {

namespace {

// Set on a window once it has been framed and shown.
const char kFramedBefore[] = "NXScreenPlacement.framedBefore";

QMargins &lastFrameSeen()
{
    static QMargins seen;
    return seen;
}

// The window's frame as Qt measured it, which Qt reads once and can miss a later change.
QMargins measuredFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    return QMargins(content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
                    frame.bottom() - content.bottom());
}

xcb_atom_t frameExtentsAtom(xcb_connection_t *connection)
{
    static xcb_atom_t atom = [connection] {
        const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t interned = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return interned;
    }();
    return atom;
}

// The frame the window manager says it drew around window (_NET_FRAME_EXTENTS on the window
// itself); none off X11, before the window exists or while it is not framed.
std::optional<QMargins> frameExtents(const QWidget *window)
{
    xcb_connection_t *connection = qtXConnection();
    const WId id = window->internalWinId();
    if (!connection || !id)
        return std::nullopt;
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_get_property_cookie_t asked =
        xcb_get_property(connection, 0, xcb_window_t(id), atom, XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, asked, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(4 * sizeof(quint32)))
        return std::nullopt;
    quint32 extents[4];
    std::memcpy(extents, xcb_get_property_value(reply.get()), sizeof extents);
    // Left, right, top, bottom; a frame has a title bar.
    if (extents[2] == 0)
        return std::nullopt;
    const QMargins frame{int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
    lastFrameSeen() = frame;
    return frame;
}

// Where the X server has window's content, in its screen's coordinates; none off X11 or before
// the window exists.
std::optional<QPoint> contentOnServer(const QWidget *window)
{
    xcb_connection_t *connection = qtXConnection();
    const WId id = window->internalWinId();
    if (!connection || !id)
        return std::nullopt;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_window_t(id)), nullptr), &std::free);
    if (!geometry)
        return std::nullopt;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> onRoot(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, xcb_window_t(id), geometry->root, 0, 0), nullptr),
        &std::free);
    if (!onRoot)
        return std::nullopt;
    return QPoint(onRoot->dst_x, onRoot->dst_y);
}

// Puts window's content at content without making it a place the program chose: a dialog that
// was given none is still centred on its window at its next opening.
void setContent(QWidget *window, const QRect &content)
{
    const bool moved = window->testAttribute(Qt::WA_Moved);
    const bool resized = window->testAttribute(Qt::WA_Resized);
    window->setGeometry(content);
    window->setAttribute(Qt::WA_Moved, moved);
    window->setAttribute(Qt::WA_Resized, resized);
}

// Windows the window manager frames; frameless ones (overlays, full-screen views) and menus,
// tips and pop-ups are placed by their own code.
bool framedWindow(const QWidget *window)
{
    if (!window->isWindow() || window->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        break;
    default:
        return false;
    }
    if (window->windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint))
        return false;
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QPoint centredOn(const QRect &over, const QSize &size)
{
    return QPoint(over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2);
}

// Where a window that was given no place opens: centred on the window it belongs to, or else on
// the screen the user works on.
QPoint automaticPlace(const QWidget *window)
{
    const QSize size = window->size().grownBy(frameMargins(window));
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return centredOn(owner->frameGeometry(), size);
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen = screenFor(QRect(), active != window ? active : nullptr);
    return screen ? centredOn(screen->availableGeometry(), size) : window->pos();
}

// Watches the windows the program shows: each is placed inside its screen as it is shown, with
// the frame it is expected to get, and checked once more with the frame the window manager then
// drew, until it is on the screen. After that the window is the user's to move.
//
// Until the window manager shows the window, where Qt says it is can be a place the window never
// stays at: the window manager takes the window into a new frame, which stands at the screen's top
// left corner until the window manager places it, and Qt asks the server where its window is
// whenever it is told of a change. On a busy machine Qt asks before the frame has moved, and the
// window manager tells nothing more to a window that ends where it asked to be: Qt then has the
// window at the corner (and sends it there with its next resize). So the window manager's moves
// count only once it shows the window; Qt is then told where the server has the window, and a
// window Qt sent to the corner meanwhile is put back where it was given.
class ScreenKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ScreenKeeper(QObject *parent) : QObject(parent) {}

    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            break;
        case QEvent::Expose:
            // On the screen, so framed by now where a window manager frames windows.
            if (QWidget *window = openingWith(object))
                framed(window);
            return false;
        default:
            return false;
        }
        if (!object->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(object);
        if (!framedWindow(window))
            return false;
        // The program's own show; a spontaneous one is a window coming back from the dock.
        if (event->type() == QEvent::Show && !event->spontaneous())
            opening(window);
        else if (event->type() == QEvent::Hide)
            opening_.remove(window);
        // Moves the program makes are not spontaneous: the window manager's are checked, the
        // program's are the place it gives the window.
        else if (Opening *opened = openingOf(window); opened && event->spontaneous())
            framed(window);
        else if (opened && event->type() == QEvent::Move && opened->given && !opened->shown)
            opened->given = window->geometry().topLeft();
        return false;
    }

    // The window manager framed a window: it says so on the window before it maps it.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (opening_.isEmpty() || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        xcb_connection_t *connection = qtXConnection();
        if (!connection || changed->atom != frameExtentsAtom(connection))
            return false;
        for (auto it = opening_.cbegin(); it != opening_.cend(); ++it) {
            if (it->window && it->window->internalWinId() == WId(changed->window)) {
                // Not from inside the window system's event delivery.
                QMetaObject::invokeMethod(
                    this,
                    [this, window = it->window] {
                        if (window && openingOf(window))
                            framed(window);
                    },
                    Qt::QueuedConnection);
                break;
            }
        }
        return false;
    }

private:
    // A window being shown: at the place it was given (a dialog's is worked out by Qt, centred on
    // its window), or where automaticPlace says when it has none; in either case inside its
    // screen. A window given a place and framed before opens with its content where Qt has it:
    // what Qt says of the frame around it can be of no frame (the window manager frames a window
    // anew at each opening).
    void opening(QWidget *window)
    {
        const bool given = window->testAttribute(Qt::WA_Moved);
        const bool dialog = qobject_cast<QDialog *>(window) != nullptr;
        if (given && window->property(kFramedBefore).toBool()) {
            const QMargins frame = frameMargins(window);
            place(window, window->geometry().topLeft() - QPoint(frame.left(), frame.top()));
        } else {
            place(window, given || dialog ? window->pos() : automaticPlace(window));
        }
        // A dialog's place is no choice of the program's: it is centred again at its next opening.
        if (dialog && !given)
            window->setAttribute(Qt::WA_Moved, false);
        // With a frame to go by, the place is the content's own; without one Qt may still hold
        // the frame's, where the window manager puts the frame.
        Opening opened{window, std::nullopt};
        if (frameMargins(window).top() > 0)
            opened.given = window->geometry().topLeft();
        opening_.insert(window, opened);
    }

    // Once the window manager shows the window: Qt is told where the server has it, and the first
    // time the window goes back to the place it was given if it is elsewhere; a frame the estimate
    // let past the edge is moved in. Framed and on the screen, the window has opened.
    void framed(QWidget *window)
    {
        const QWindow *handle = window->windowHandle();
        Opening *opened = openingOf(window);
        if (!opened || !handle || !handle->isExposed())
            return;
        const std::optional<QPoint> given = opened->shown ? std::nullopt : opened->given;
        opened->shown = true;
        const std::optional<QMargins> extents = frameExtents(window);
        const QMargins frame = extents ? *extents : measuredFrame(window);
        QRect content = window->geometry();
        if (const std::optional<QPoint> shown = contentOnServer(window); shown && *shown != content.topLeft()) {
            content.moveTopLeft(*shown);
            setContent(window, content);
        }
        if (given && *given != content.topLeft()) {
            content.moveTopLeft(*given);
            setContent(window, content);
        }
        // A size the program gave the window while the window manager still held it at the corner
        // can be overtaken by the window manager's late word of the size it had there: Qt then
        // keeps the program's size for the widget but sends the late one with every move. The
        // program's size goes to the server once more.
        if (QWindow *platform = window->windowHandle(); platform && platform->size() != window->size())
            platform->resize(window->size());
        const QRect onScreen = content.marginsAdded(frame);
        if (insideScreen(onScreen, window) != onScreen)
            place(window, onScreen.topLeft());
        if (frame.top() > 0) {
            window->setProperty(kFramedBefore, true);
            opening_.remove(window);
        }
    }

    struct Opening
    {
        QPointer<QWidget> window;
        // Where the program put the window's content as it showed it, where that is known.
        std::optional<QPoint> given;
        // The window manager has shown the window.
        bool shown = false;
    };

    Opening *openingOf(const QWidget *window)
    {
        const auto it = opening_.find(window);
        return it != opening_.end() ? &*it : nullptr;
    }

    // The opening window shown in handle; by its widget, as Qt may give a widget another handle
    // while it is shown.
    QWidget *openingWith(const QObject *handle) const
    {
        for (const Opening &opened : opening_)
            if (opened.window && opened.window->windowHandle() == handle)
                return opened.window;
        return nullptr;
    }

    QHash<const QWidget *, Opening> opening_;
};

} // namespace

QRect inside(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame;
    QRect moved = frame;
    if (moved.width() <= area.width()) {
        if (moved.right() > area.right())
            moved.moveRight(area.right());
        if (moved.left() < area.left())
            moved.moveLeft(area.left());
    } else if (moved.left() > area.left()) {
        moved.moveLeft(area.left());
    } else if (moved.right() < area.right()) {
        moved.moveRight(area.right());
    }
    if (moved.bottom() > area.bottom())
        moved.moveBottom(area.bottom());
    if (moved.top() < area.top())
        moved.moveTop(area.top());
    return moved;
}

QScreen *screenFor(const QRect &frame, const QWidget *near)
{
    if (frame.isValid()) {
        if (QScreen *holding = QGuiApplication::screenAt(frame.center()))
            return holding;
        QScreen *most = nullptr;
        qint64 mostShared = 0;
        for (QScreen *screen : QGuiApplication::screens()) {
            const QRect shared = screen->geometry().intersected(frame);
            const qint64 area = qint64(shared.width()) * shared.height();
            if (area > mostShared) {
                most = screen;
                mostShared = area;
            }
        }
        if (most)
            return most;
    }
    if (near)
        if (QScreen *screen = near->screen())
            return screen;
    return QGuiApplication::primaryScreen();
}

QMargins frameMargins(const QWidget *window)
{
    if (!window)
        return lastFrameSeen();
    if (const std::optional<QMargins> extents = frameExtents(window))
        return *extents;
    const QMargins measured = measuredFrame(window);
    return measured.top() > 0 ? measured : lastFrameSeen();
}

QRect insideScreen(const QRect &frame, const QWidget *near)
{
    const QScreen *screen = screenFor(frame, near);
    return screen ? inside(frame, screen->availableGeometry()) : frame;
}

QRect fittedContent(const QWidget *window, const QRect &content)
{
    const QMargins frame = frameMargins(window);
    return insideScreen(content.marginsAdded(frame), window).marginsRemoved(frame);
}

void place(QWidget *window, const QPoint &frameTopLeft)
{
    if (!window)
        return;
    const QMargins frame = frameMargins(window);
    const QPoint contentTopLeft = frameTopLeft + QPoint(frame.left(), frame.top());
    const QRect content = fittedContent(window, QRect(contentTopLeft, window->size()));
    // The content's place, not the frame's: a window shown again gets its frame only a moment
    // later, and a frame position given before that would put the content where the frame goes.
    if (content != window->geometry() || !window->testAttribute(Qt::WA_Moved))
        window->setGeometry(content);
}

void keepWindowsOnScreen()
{
    static QPointer<QObject> keeper;
    if (keeper || !qApp)
        return;
    auto *watcher = new ScreenKeeper(qApp);
    keeper = watcher;
    qApp->installEventFilter(watcher);
    qApp->installNativeEventFilter(watcher);
}

} // namespace NXScreenPlacement
