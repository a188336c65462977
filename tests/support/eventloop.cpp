#include "support/eventloop.h"

#include <QEventLoop>
#include <QTimer>

namespace testsupport {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance()
                                       ? QCoreApplication::instance()
                                       : new QCoreApplication(argc, argv);
    return *app;
}

bool spinUntil(const std::function<bool()> &done, int limitMs)
{
    // done() is asked no more once it has held: some tests read a socket in it.
    bool held = done();
    if (held)
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!held && done()) {
            held = true;
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return held;
}

} // namespace testsupport
