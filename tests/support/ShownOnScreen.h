#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// What the screen shows of an area of a control (in the control's coordinates): the picture its
// window last put on the screen, after the repaints waiting are done. The control is not painted
// afresh for it, so a control that is not repainted after a change still shows as before it.
QImage shownOnScreen(const QWidget& control, const QRect& area);
