#include "CalendarTitle.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

// Sizes a calendar's month arrows to its letters, now and after every change of its font: the
// arrows' pictures otherwise keep the style's small size beside a title that grows with the
// window. A calendar in small letters keeps the style's size, so that its arrows stay easy to hit.
class ArrowsInProportion : public QObject {
public:
    explicit ArrowsInProportion(QCalendarWidget& calendar)
        : QObject(&calendar), calendar_(calendar) {
        for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            if (auto* arrow = calendar.findChild<QToolButton*>(name)) {
                arrows_.push_back(arrow);
                styleSide_ = std::max(styleSide_, arrow->iconSize().height());
            }
        }
        calendar.installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &calendar_ && event->type() == QEvent::FontChange) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit() {
        const int side = std::max(styleSide_, calendar_.fontMetrics().height());
        for (QToolButton* arrow : arrows_) {
            arrow->setIconSize(QSize(side, side));
        }
    }

    QCalendarWidget& calendar_;
    std::vector<QToolButton*> arrows_;
    int styleSide_ = 0;
};

} // namespace

void titleInCalendarFont(QCalendarWidget& calendar) {
    // A font that sets only the weight takes everything else from the calendar, now and later.
    QFont bold;
    bold.setBold(true);
    for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        if (auto* button = calendar.findChild<QToolButton*>(name)) {
            button->setFont(bold);
        }
    }
    new ArrowsInProportion(calendar);
}
