#pragma once

#include <QSize>

class QCalendarWidget;

// The size at which every text of a month calendar shows whole: its day names, its week numbers
// and its days, today's in the bold of its mark, whatever its first weekday. The calendar's own
// size hint counts the texts in whole pixels, narrower than they are drawn, and without week
// numbers leaves the first column's day name out, so that a calendar given only that size shows
// "W..." for a first "Wed". Every month calendar of the program is sized by it.
QSize wholeMonthSize(const QCalendarWidget& calendar);
