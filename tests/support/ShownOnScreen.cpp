/*
 * Grabs from the screen an area of a control, mapped into its window's coordinates, once the
 * pending events (and with them queued repaints) have been handled.
 */
#include "ShownOnScreen.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

QImage shownOnScreen(const QWidget& control, const QRect& area) {
    QCoreApplication::processEvents();
    const QWidget* window = control.window();
    const QPoint corner = control.mapTo(window, area.topLeft());
    return window->screen()
        ->grabWindow(window->winId(), corner.x(), corner.y(), area.width(), area.height())
        .toImage();
}
