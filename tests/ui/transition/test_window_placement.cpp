// Where a sheet the program keeps opens: centred on its window the first time, where it was left
// at every later opening on that window, and centred on another window the first time it is
// handed to that one (the output profile chooser opens on the main window and on the profile
// settings), and again on the first when it comes back to it.
#include "../ui_test_support.h"

#include "ui/transition/NXWindowPlacement.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

::testing::AssertionResult centredOn(const QWidget *sheet, const QWidget *window)
{
    const QRect on = window->frameGeometry();
    const QRect frame = sheet->frameGeometry();
    // Within the frame's width: the frame a window manager draws is known only once it has drawn
    // one.
    if ((frame.center() - on.center()).manhattanLength() <= 4)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(frame) << " is not centred on " << text(on);
}

// Opens sheet on window and answers where it opened.
QRect openedOn(QDialog *sheet, QWidget *window)
{
    NXWindowPlacement::openSheet(sheet, window);
    uitest::waitFor([&] { return sheet->isVisible(); });
    return sheet->frameGeometry();
}

void close(QDialog *sheet)
{
    sheet->reject();
    uitest::waitFor([&] { return !sheet->isVisible(); });
}

TEST(WindowPlacement, ASheetIsCentredOnEachWindowItIsHandedToTheFirstTime)
{
    uitest::app();
    QWidget main;
    main.setGeometry(20, 30, 360, 240);
    QWidget settings;
    settings.setGeometry(400, 300, 300, 200);
    main.show();
    settings.show();
    ASSERT_TRUE(uitest::waitFor([&] { return main.isVisible() && settings.isVisible(); }));

    auto *sheet = new QDialog;
    sheet->resize(120, 80);
    const QRect first = openedOn(sheet, &main);
    EXPECT_TRUE(centredOn(sheet, &main));
    EXPECT_EQ(sheet->parentWidget(), &main);
    close(sheet);

    // Moved by the user, it opens there again on the same window.
    sheet->move(first.topLeft() + QPoint(30, 20));
    EXPECT_EQ(openedOn(sheet, &main).topLeft(), first.topLeft() + QPoint(30, 20));
    close(sheet);

    // Handed to another window, it opens centred on that one...
    openedOn(sheet, &settings);
    EXPECT_TRUE(centredOn(sheet, &settings));
    EXPECT_EQ(sheet->parentWidget(), &settings);
    close(sheet);
    // ... and back on the first, centred on it again.
    openedOn(sheet, &main);
    EXPECT_TRUE(centredOn(sheet, &main));
    close(sheet);
    delete sheet;
}

} // namespace
