#pragma once

// What the tests that look at windows under a window manager share (test_wm_*, run on a private
// display with openbox by tests/support/with-desktop.sh).
#include "ui_test_support.h"

#include "support/process.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wmtest {

inline std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The frame of a sheet lies centred on over, the frame of its window, as far as halving sizes
// allows.
inline ::testing::AssertionResult centredOn(const QRect &frame, const QRect &over)
{
    if (!frame.isEmpty() && (frame.center() - over.center()).manhattanLength() <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(frame) << " is not centred on the window " << text(over);
}

// A window manager frames windows: the test runs on xcb with one.
inline bool framesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("TALVANE_WINDOW_MANAGER");
}

// The frame the window manager drew around window as it says on the window itself
// (_NET_FRAME_EXTENTS, read from the X server): Qt reads it once and can miss a later change, so
// a window may be framed on the screen while Qt still gives it no frame.
inline std::optional<QMargins> frameExtents(const QWidget *window)
{
    const testsupport::ProcessResult said = testsupport::runProcess(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
    static const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch match = extents.match(QString::fromLocal8Bit(said.output));
    if (said.exitCode != 0 || !match.hasMatch())
        return std::nullopt;
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

// Where the X server shows the window's content (xwininfo): where the user sees it, which is not
// always where Qt believes it is; none while it is not on the screen.
inline std::optional<QRect> contentOnScreen(const QWidget *window)
{
    const testsupport::ProcessResult said =
        testsupport::runProcess(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    const QString text = QString::fromLocal8Bit(said.output);
    const auto field = [&text](const char *name) -> std::optional<int> {
        const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(-?\\d+)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(text);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    };
    const std::optional<int> x = field("Absolute upper-left X"), y = field("Absolute upper-left Y"),
                             width = field("Width"), height = field("Height");
    if (said.exitCode != 0 || !text.contains(QLatin1String("Map State: IsViewable")) || !x || !y || !width || !height)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

// The window's frame on the screen as the window manager drew it (with a title bar) around the
// content where the server shows it; an empty rectangle while it has none.
inline QRect frameOnScreen(const QWidget *window)
{
    const std::optional<QMargins> frame = frameExtents(window);
    const std::optional<QRect> content = frame && frame->top() > 0 ? contentOnScreen(window) : std::nullopt;
    return content ? content->marginsAdded(*frame) : QRect();
}

// Waits until window is framed and its frame has held still for a while: the window manager
// frames and places a window some time after it shows, later still on a busy machine. Its frame on
// the screen, or an empty rectangle when it never comes to rest framed.
inline QRect framedOnScreen(const QWidget *window)
{
    constexpr int stillFor = 400;
    QRect last;
    QElapsedTimer still;
    const bool came = uitest::waitFor([&] {
        const QRect now = frameOnScreen(window);
        if (!window->isVisible() || now.isEmpty() || now != last) {
            last = now;
            still.start();
            return false;
        }
        return still.elapsed() >= stillFor;
    });
    return came ? last : QRect();
}

// framedOnScreen as a test assertion that says where a window that never came to rest stood.
inline ::testing::AssertionResult arrived(const QWidget *window)
{
    if (!framedOnScreen(window).isEmpty())
        return ::testing::AssertionSuccess();
    const QRect inside = window->geometry();
    const std::optional<QMargins> frame = frameExtents(window);
    auto failure = ::testing::AssertionFailure();
    failure << "the window never came to rest framed: visible " << window->isVisible() << ", inside " << inside.x()
            << "," << inside.y() << " " << inside.width() << "x" << inside.height() << ", frame extents ";
    if (frame)
        failure << frame->left() << "," << frame->top() << "," << frame->right() << "," << frame->bottom();
    else
        failure << "none";
    return failure;
}

} // namespace wmtest
