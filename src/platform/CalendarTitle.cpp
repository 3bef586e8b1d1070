#include "CalendarTitle.h"

#include <QCalendarWidget>
#include <QToolButton>

void titleInCalendarFont(QCalendarWidget& calendar) {
    // A font that sets only the weight takes everything else from the calendar, now and later.
    QFont bold;
    bold.setBold(true);
    for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        if (auto* button = calendar.findChild<QToolButton*>(name)) {
            button->setFont(bold);
        }
    }
}
