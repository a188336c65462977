#include "NXWindowPlacement.h"

#include "NXScreenPlacement.h"

#include <QDialog>
#include <QWidget>

namespace NXWindowPlacement {

namespace {

const char kPlaced[] = "NXWindowPlacement.placed";

} // namespace

void placeOnce(QWidget *window, const std::function<void()> &place)
{
    if (!window || window->property(kPlaced).toBool())
        return;
    place();
    window->setProperty(kPlaced, true);
}

void forgetPlace(QWidget *window)
{
    if (window)
        window->setProperty(kPlaced, QVariant());
}

void attachSheet(QDialog *sheet, QWidget *window)
{
    if (!sheet)
        return;
    if (window && sheet->parentWidget() != window) {
        sheet->setParent(window, (sheet->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        forgetPlace(sheet);
    }
    if (window)
        sheet->setWindowModality(Qt::WindowModal);
    // Without a window to sit on, Qt centres the sheet on the screen at each opening.
    if (window && window->isVisible())
        placeOnce(sheet, [sheet, window] {
            // The size it opens at: laid out as showing it would.
            if (!sheet->testAttribute(Qt::WA_Resized))
                sheet->adjustSize();
            const QRect over = window->frameGeometry();
            const QSize size = sheet->size().grownBy(NXScreenPlacement::frameMargins(sheet));
            // The frame's place, as move() takes it; the screen keeper moves the sheet inside the
            // screen as it opens.
            sheet->move(over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2);
        });
}

void openSheet(QDialog *sheet, QWidget *window)
{
    attachSheet(sheet, window);
    if (sheet)
        sheet->open();
}

} // namespace NXWindowPlacement
