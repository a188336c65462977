#pragma once

// A window manager of the tests' own, for a bare X display (tests/support/with-display.sh), that
// frames windows in the order a window manager on a busy machine is seen to: it reparents a window
// the program maps into a new frame, which stands at the screen's top left corner where it was
// born, and configures the window there; only after the program has read that place does it move
// the frame where the program asked and map it. Qt asks the X server where its window is on every
// ConfigureNotify it gets, so it reads the corner; and like openbox, this manager tells a window
// that ends where it asked to be nothing more.
//
// It waits for the program by watching its events: while the window stands in the frame at the
// corner, it goes on only once the program's event loop has handled every ConfigureNotify the
// manager caused the window (also the one of the program's own last configure, if the program had
// not read it when the map request came), or after a few seconds, so that nothing hangs.
// Configure requests of a framed window move its frame and are answered with a synthetic
// ConfigureNotify; a window the program unmaps or destroys leaves its frame.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMargins>
#include <QRect>

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace wmtest {

constexpr uint16_t kPlaceAndSize =
    XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;

class BusyWindowManager : public QAbstractNativeEventFilter
{
public:
    // The frame drawn around every window.
    static constexpr QMargins kFrame{2, 24, 2, 4};

    // Manages the display's screen from now on; running() is false where another window manager
    // already does.
    BusyWindowManager()
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (xcb_generic_error_t *taken =
                xcb_request_check(x_, xcb_change_window_attributes_checked(x_, root_, XCB_CW_EVENT_MASK, &redirect))) {
            std::free(taken);
            return;
        }
        extentsAtom_ = atom("_NET_FRAME_EXTENTS");
        if (pipe(wake_) != 0)
            return;
        qApp->installNativeEventFilter(this);
        thread_ = std::thread([this] { run(); });
        running_ = true;
    }

    ~BusyWindowManager() override
    {
        if (running_) {
            {
                std::lock_guard lock(state_->mutex);
                state_->stopping = true;
                // What the program's thread still has queued calls nothing of the test's.
                state_->readAtTheCorner = nullptr;
                state_->changed.notify_all();
            }
            const char stop = 0;
            [[maybe_unused]] const ssize_t written = write(wake_[1], &stop, 1);
            thread_.join();
            qApp->removeNativeEventFilter(this);
        }
        for (const int end : wake_)
            if (end >= 0)
                close(end);
        // The windows still framed go back to the screen (save set) as the connection closes.
        xcb_disconnect(x_);
    }

    bool running() const { return running_; }

    // Called on the program's thread once the program has read where a window stands in its
    // frame at the corner, before the manager places the frame.
    void whenReadAtTheCorner(std::function<void(xcb_window_t window)> read)
    {
        std::lock_guard lock(state_->mutex);
        state_->readAtTheCorner = std::move(read);
    }

    // On the program's thread: a ConfigureNotify the program gets counts as read on the next turn
    // of its event loop, once Qt has handled it.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // Qt asks the server for the place on real ConfigureNotify events only.
        if (event->response_type != XCB_CONFIGURE_NOTIFY)
            return false;
        const xcb_window_t window = reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window;
        QMetaObject::invokeMethod(
            qApp,
            [state = state_, window] {
                std::function<void(xcb_window_t)> atTheCorner;
                {
                    std::lock_guard lock(state->mutex);
                    if (++state->read[window] >= state->caused[window] && state->held == window)
                        atTheCorner = state->readAtTheCorner;
                    state->changed.notify_all();
                }
                if (atTheCorner)
                    atTheCorner(window);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    struct Client
    {
        xcb_window_t frame;
        // The window's content on the screen.
        QRect content;
    };

    // Shared with what the program's thread queues, which may run after the manager is gone.
    struct HoldState
    {
        std::mutex mutex;
        std::condition_variable changed;
        // ConfigureNotify events the manager caused each window, and those the program read.
        std::map<xcb_window_t, int> caused;
        std::map<xcb_window_t, int> read;
        // The window the manager holds at the corner until the program has read its place.
        xcb_window_t held = XCB_NONE;
        std::function<void(xcb_window_t)> readAtTheCorner;
        bool stopping = false;
    };

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    void run()
    {
        const int connection = xcb_get_file_descriptor(x_);
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(x_)) {
                handle(event);
                std::free(event);
            }
            xcb_flush(x_);
            {
                std::lock_guard lock(state_->mutex);
                if (state_->stopping || xcb_connection_has_error(x_))
                    return;
            }
            pollfd waiting[2] = {{connection, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            poll(waiting, 2, -1);
        }
    }

    void handle(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST:
            manage(reinterpret_cast<const xcb_map_request_event_t *>(event)->window);
            break;
        case XCB_CONFIGURE_REQUEST:
            configure(reinterpret_cast<const xcb_configure_request_event_t *>(event));
            break;
        case XCB_UNMAP_NOTIFY:
            // The program's own unmap (seen on the frame), or its withdrawal sent to the screen.
            unmanage(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window, false);
            break;
        case XCB_DESTROY_NOTIFY:
            unmanage(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window, true);
            break;
        default:
            break;
        }
    }

    void manage(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr);
        if (!geometry || clients_.count(window)) {
            std::free(geometry);
            xcb_map_window(x_, window);
            return;
        }
        const QRect asked(geometry->x, geometry->y, geometry->width, geometry->height);
        std::free(geometry);

        const xcb_window_t frame = xcb_generate_id(x_);
        const uint32_t frameValues[] = {0x808890, 1,
                                        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, frame, root_, 0, 0,
                          uint16_t(asked.width() + kFrame.left() + kFrame.right()),
                          uint16_t(asked.height() + kFrame.top() + kFrame.bottom()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                          frameValues);
        xcb_change_save_set(x_, XCB_SET_MODE_INSERT, window);
        const uint32_t extents[] = {uint32_t(kFrame.left()), uint32_t(kFrame.right()), uint32_t(kFrame.top()),
                                    uint32_t(kFrame.bottom())};
        xcb_change_property(x_, XCB_PROP_MODE_REPLACE, window, extentsAtom_, XCB_ATOM_CARDINAL, 32, 4, extents);
        xcb_reparent_window(x_, window, frame, 0, 0);
        clients_[window] = Client{frame, asked};

        // In the frame, which stands where it was born until the manager gets round to placing it.
        holdUntilRead(window);
        placeInFrame(window, QPoint(kFrame.left(), kFrame.top()), asked.size());
        holdUntilRead(window);

        // Where the program asked.
        clients_[window].content.moveTopLeft(contentAt(window, asked.topLeft()));
        const QPoint at = clients_[window].content.topLeft() - QPoint(kFrame.left(), kFrame.top());
        const uint32_t frameAt[] = {uint32_t(at.x()), uint32_t(at.y())};
        xcb_configure_window(x_, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, frameAt);
        xcb_map_window(x_, window);
        xcb_map_window(x_, frame);
        xcb_flush(x_);
    }

    // Configures window where it is not yet (the server tells a window of a change only).
    void configureWindow(xcb_window_t window, uint16_t mask, const uint32_t *values)
    {
        xcb_get_geometry_reply_t *now = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr);
        if (!now)
            return;
        const uint32_t was[] = {uint32_t(now->x), uint32_t(now->y), now->width, now->height};
        std::free(now);
        bool changes = false;
        for (int field = 0, given = 0; field < 4; ++field)
            if (mask & (1 << field))
                changes = changes || values[given++] != was[field];
        if (changes) {
            std::lock_guard lock(state_->mutex);
            ++state_->caused[window];
        }
        xcb_configure_window(x_, window, mask, values);
    }

    // Where the content of window goes for a place asked: the frame's own place, or the content's
    // (the window's gravity, north west or static, in WM_NORMAL_HINTS).
    QPoint contentAt(xcb_window_t window, const QPoint &asked)
    {
        xcb_get_property_reply_t *hints = xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
        constexpr uint32_t kGravityGiven = 1 << 9;
        constexpr uint32_t kStatic = 10;
        bool frameAsked = false;
        if (hints && hints->format == 32 && xcb_get_property_value_length(hints) >= int(18 * sizeof(uint32_t))) {
            const auto *fields = static_cast<const uint32_t *>(xcb_get_property_value(hints));
            frameAsked = (fields[0] & kGravityGiven) && fields[17] != kStatic;
        }
        std::free(hints);
        return frameAsked ? asked + QPoint(kFrame.left(), kFrame.top()) : asked;
    }

    void placeInFrame(xcb_window_t window, const QPoint &at, const QSize &size)
    {
        const uint32_t values[] = {uint32_t(at.x()), uint32_t(at.y()), uint32_t(size.width()), uint32_t(size.height())};
        configureWindow(window, kPlaceAndSize, values);
    }

    // Waits until the program has handled every ConfigureNotify the manager caused window.
    void holdUntilRead(xcb_window_t window)
    {
        xcb_flush(x_);
        std::unique_lock lock(state_->mutex);
        state_->held = window;
        state_->changed.wait_for(lock, std::chrono::seconds(5), [&] {
            return state_->read[window] >= state_->caused[window] || state_->stopping;
        });
        state_->held = XCB_NONE;
    }

    void configure(const xcb_configure_request_event_t *request)
    {
        const auto framed = clients_.find(request->window);
        if (framed == clients_.end()) {
            // A window not framed goes where it asks (its place and size: what Qt asks for).
            uint32_t values[4];
            int count = 0;
            const uint16_t mask = request->value_mask & kPlaceAndSize;
            if (mask & XCB_CONFIG_WINDOW_X)
                values[count++] = uint32_t(request->x);
            if (mask & XCB_CONFIG_WINDOW_Y)
                values[count++] = uint32_t(request->y);
            if (mask & XCB_CONFIG_WINDOW_WIDTH)
                values[count++] = request->width;
            if (mask & XCB_CONFIG_WINDOW_HEIGHT)
                values[count++] = request->height;
            configureWindow(request->window, mask, values);
            return;
        }
        Client &client = framed->second;
        const QPoint asked = contentAt(request->window, QPoint(request->x, request->y))
                             - QPoint(request->x, request->y);
        if (request->value_mask & XCB_CONFIG_WINDOW_X)
            client.content.moveLeft(request->x + asked.x());
        if (request->value_mask & XCB_CONFIG_WINDOW_Y)
            client.content.moveTop(request->y + asked.y());
        if (request->value_mask & XCB_CONFIG_WINDOW_WIDTH)
            client.content.setWidth(request->width);
        if (request->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
            client.content.setHeight(request->height);
        const QRect &content = client.content;
        const uint32_t frame[] = {uint32_t(content.x() - kFrame.left()), uint32_t(content.y() - kFrame.top()),
                                  uint32_t(content.width() + kFrame.left() + kFrame.right()),
                                  uint32_t(content.height() + kFrame.top() + kFrame.bottom())};
        xcb_configure_window(x_, client.frame, kPlaceAndSize, frame);
        placeInFrame(request->window, QPoint(kFrame.left(), kFrame.top()), content.size());
        // Where the window now is on the screen.
        alignas(8) char buffer[32] = {};
        auto *told = reinterpret_cast<xcb_configure_notify_event_t *>(buffer);
        told->response_type = XCB_CONFIGURE_NOTIFY;
        told->event = request->window;
        told->window = request->window;
        told->above_sibling = XCB_NONE;
        told->x = int16_t(content.x());
        told->y = int16_t(content.y());
        told->width = uint16_t(content.width());
        told->height = uint16_t(content.height());
        xcb_send_event(x_, 0, request->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, buffer);
    }

    void unmanage(xcb_window_t window, bool destroyed)
    {
        const auto framed = clients_.find(window);
        if (framed == clients_.end())
            return;
        const Client client = framed->second;
        clients_.erase(framed);
        if (!destroyed) {
            xcb_reparent_window(x_, window, root_, int16_t(client.content.x()), int16_t(client.content.y()));
            xcb_change_save_set(x_, XCB_SET_MODE_DELETE, window);
        }
        xcb_destroy_window(x_, client.frame);
    }

    xcb_connection_t *x_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t extentsAtom_ = XCB_ATOM_NONE;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    bool running_ = false;
    std::shared_ptr<HoldState> state_ = std::make_shared<HoldState>();
    // Only the manager's thread touches these.
    std::map<xcb_window_t, Client> clients_;
};

} // namespace wmtest
