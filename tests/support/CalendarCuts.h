#pragma once

#include <QStringList>

class QCalendarWidget;

// The texts of a month calendar's table that its cells cut short, as the style draws an item
// view's text: between margins of its focus frame and a pixel more on either side, an ellipsis
// in place of what does not fit. Each is told with its row and column, what it needs and what it
// has ("row 0 column 0 \"Wed\": 31.2 of 29 pixels"). Measured with each cell's own font, whatever
// fonts the machine holds.
QStringList cutCalendarTexts(const QCalendarWidget& calendar);
