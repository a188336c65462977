/*
 * Builds the main window around its controller, hands both to the delegate and connects the menu
 * actions and the application's quit to their handlers. It also turns the command line into the
 * list of paths that the delegate opens once launching has finished.
 */
#include "DNMainInterface.h"

#include "ui/log/NXLogController.h"
#include "ui/mainwindow/DNWindow.h"
#include "ui/transition/NXScreenPlacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

DNMainInterface::DNMainInterface() = default;

DNMainInterface::~DNMainInterface()
{
    // Deleted in the body, before the members are destroyed, so the controller and the delegate
    // still exist while the window goes.
    delete ui.window;
}

std::unique_ptr<DNMainInterface> DNLoadMainInterface()
{
    // Every window the program opens, this one first, opens inside the screen.
    NXScreenPlacement::keepWindowsOnScreen();
    // The window, the delegate and the connections below keep the addresses of these members. The
    // object therefore lives on the heap, where handing over the pointer does not move it.
    auto shell = std::make_unique<DNMainInterface>();
    shell->ui = NXBuildMainWindow(&shell->controller);
    QuivraVideoConverterAppDelegate &delegate = shell->delegate;
    delegate.setWindow(shell->ui.window);
    delegate.setAppController(&shell->controller);
    delegate.setMenuItems(shell->ui.aboutItem, shell->ui.hiddenItem, shell->ui.quitItem,
                          shell->ui.helpItem, shell->ui.helpMenu);

    DNWindow *window = shell->ui.window;
    NXAppController *controller = &shell->controller;
    QObject::connect(shell->ui.aboutItem, &QAction::triggered, controller, &NXAppController::onAbout);
    QObject::connect(shell->ui.logItem, &QAction::triggered, controller, [] { NXLogController::instance()->showLogView(); });
    QObject::connect(shell->ui.hiddenItem, &QAction::triggered, window, &QWidget::showMinimized);
    QObject::connect(shell->ui.quitItem, &QAction::triggered, &delegate, &QuivraVideoConverterAppDelegate::terminate);
    QObject::connect(shell->ui.helpItem, &QAction::triggered, &delegate,
                     &QuivraVideoConverterAppDelegate::openHelpDocument);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &delegate,
                     &QuivraVideoConverterAppDelegate::applicationWillTerminate);
    return shell;
}

QStringList DNOpenRequestFromArguments(const QStringList &arguments)
{
    QStringList paths;
    // Index 0 is the program word. Relative paths are resolved against the current directory:
    // "clip.mp4" started from /home/u becomes "/home/u/clip.mp4". Whether the file exists is not
    // tested here.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments.at(i).isEmpty())
            paths.append(QFileInfo(arguments.at(i)).absoluteFilePath());
    }
    return paths;
}
