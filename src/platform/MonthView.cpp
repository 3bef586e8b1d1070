#include "MonthView.h"

#include "AccessibleTable.h"
#include "Announcement.h"
#include "CalendarTitle.h"
#include "MonthCalendarSize.h"
#include "MonthDaysReading.h"
#include "TextContrast.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include <memory>

namespace {

const QDate kFirstDate(1753, 1, 1);
const QDate kLastDate(9999, 12, 31);

QDate firstOfMonth(const QDate& date) {
    return {date.year(), date.month(), 1};
}

bool sameMonth(const QDate& a, const QDate& b) {
    return a.year() == b.year() && a.month() == b.month();
}

// A red that stands out from the days' ground and from the day names' ground alike.
QColor readableRed(const QPalette& palette, const QColor& red = Qt::red) {
    return TextContrast::readable(TextContrast::readable(red, palette.color(QPalette::Base)),
                                  palette.color(QPalette::AlternateBase));
}

// A table of days tells a screen reader of every new current day as a focus move, whether it has
// the focus or not. While it has not, a change made from code reaches it with the signals through
// which it hears of its current day held back, and it is repainted after.
template <typename Change> void withoutFocusMoves(QCalendarWidget& calendar, const Change& change) {
    auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    const bool elsewhere = days != nullptr && !days->hasFocus();
    {
        const QSignalBlocker quiet(elsewhere ? days->selectionModel() : nullptr);
        change();
    }
    if (elsewhere) {
        days->viewport()->update();
    }
}

// A focus move or a selection, which a month calendar tells of its current day.
bool focusOrSelection(const QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::Focus:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        return true;
    default:
        return false;
    }
}

// Names the table of days for the month it shows; the table, null where the calendar has none.
QTableView* nameDays(QCalendarWidget& calendar) {
    auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    if (days != nullptr) {
        days->setAccessibleName(QLocale::c().standaloneMonthName(calendar.monthShown()) + ' ' +
                                QString::number(calendar.yearShown()));
    }
    return days;
}

} // namespace

CalendarSetUp::CalendarSetUp() : quiet_(focusOrSelection) {}

void nameMonthParts(QCalendarWidget& calendar) {
    // The calendar's own names for its arrows and its table, which it keeps across versions.
    if (auto* previous = calendar.findChild<QToolButton*>("qt_calendar_prevmonth")) {
        previous->setAccessibleName("Previous month");
    }
    if (auto* next = calendar.findChild<QToolButton*>("qt_calendar_nextmonth")) {
        next->setAccessibleName("Next month");
    }
    if (QTableView* days = nameDays(calendar)) {
        // Reached, the table tells its selected day after its own name: the day of the month it
        // is named for.
        auto reading = std::make_unique<MonthDaysReading>(calendar, *days);
        AccessibleTable::currentCellOnFocus(*days, *reading);
        AccessibleTable::describe(*days, std::move(reading));
    }
    QObject::connect(&calendar, &QCalendarWidget::currentPageChanged, &calendar, [&calendar] {
        QTableView* days = nameDays(calendar);
        // A screen reader on a day hears the new day but not the table's new name: the month a
        // key turned to is told.
        if (days != nullptr && days->hasFocus()) {
            Announcement::announce(*days, days->accessibleName());
        }
    });
}

void colourReadably(QCalendarWidget& calendar) {
    QPalette palette = calendar.palette();
    // The month's title bar and the selected day show the highlighted text colour (white) on the
    // highlight colour, and the days' view draws a light one a little toward the highlight
    // (#e6f0f7 for white on the desktop's blue): the highlight takes a shade on which that text
    // a step darker (light grey for white) still reads.
    const QColor text = palette.color(QPalette::HighlightedText);
    palette.setColor(QPalette::Highlight,
                     TextContrast::readable(palette.color(QPalette::Highlight),
                                            text.lightness() >= 128 ? text.darker(114) : text));
    // The days of the months around are drawn in the disabled text colour (light grey): a grey
    // that still reads on the days' ground keeps them apart from the month's own days.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     TextContrast::readable(palette.color(QPalette::Disabled, QPalette::Text),
                                            palette.color(QPalette::Base)));
    calendar.setPalette(palette);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat weekend = calendar.weekdayTextFormat(day);
        weekend.setForeground(readableRed(palette, weekend.foreground().color()));
        calendar.setWeekdayTextFormat(day, weekend);
    }
}

void selectDay(QCalendarWidget& calendar, const QDate& date) {
    withoutFocusMoves(calendar, [&] { calendar.setSelectedDate(date); });
    // A window selecting from code may hold the calendar's signals, its page change among them.
    nameDays(calendar);
}

MonthView::MonthView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const CalendarSetUp quietly;
    for (int index = 0; index < kMaxMonths; ++index) {
        auto* calendar = new QCalendarWidget(this);
        calendar->setAccessibleName(index == 0 ? "Date picker" : "Date picker, next month");
        calendar->setDateRange(kFirstDate, kLastDate);
        calendar->setGridVisible(false);
        calendar->setFirstDayOfWeek(Qt::Sunday);
        calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        nameMonthParts(*calendar);
        titleInCalendarFont(*calendar);
        connect(calendar, &QCalendarWidget::selectionChanged, this,
                [this, index] { monthSelected(index); });
        connect(calendar, &QCalendarWidget::currentPageChanged, this,
                [this, index](int year, int month) { pageChanged(index, year, month); });
        if (auto* view = calendar->findChild<QTableView*>()) {
            view->viewport()->installEventFilter(this);
        }
        layout->addWidget(calendar);
        months_.at(std::size_t(index)) = calendar;
    }
    months_[1]->hide();
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
    for (QCalendarWidget* calendar : months_) {
        colourReadably(*calendar);
    }
    standard_ = months_[0]->palette();
    select(QDate::currentDate(), false);
    fitToMonths();
}

void MonthView::setSelectedDate(const QDate& date) {
    select(date, false);
}

QDate MonthView::pageStart(int index) const {
    return firstPage_.addMonths(index);
}

void MonthView::select(QDate date, bool notify) {
    if (!date.isValid()) {
        return;
    }
    date = std::clamp(date, kFirstDate, kLastDate);
    const bool changed = date != selected_;
    selected_ = date;
    const QDate lastPage = pageStart(inView_ - 1);
    if (!firstPage_.isValid() || date < firstPage_ || date > lastPage.addMonths(1).addDays(-1)) {
        // Moving back keeps the date in the first month, moving on in the last.
        firstPage_ = date < firstPage_ || !firstPage_.isValid()
                         ? firstOfMonth(date)
                         : firstOfMonth(date).addMonths(1 - inView_);
    }
    showPages();
    if (notify && changed) {
        emit selectionChanged(selected_, byClick_);
    }
}

void MonthView::showPages() {
    const QScopedValueRollback guard(syncing_, true);
    for (int index = 0; index < kMaxMonths; ++index) {
        QCalendarWidget* calendar = months_.at(std::size_t(index));
        const QDate page = pageStart(index);
        const bool holdsSelection = sameMonth(page, selected_);
        withoutFocusMoves(*calendar, [&] {
            calendar->setSelectedDate(selected_);
            calendar->setCurrentPage(page.year(), page.month());
        });
        // Only the month that holds the selection shows it.
        QPalette palette = standard_;
        const QPalette& standard = standard_;
        palette.setColor(QPalette::Highlight, holdsSelection ? standard.color(QPalette::Highlight)
                                                             : standard.color(QPalette::Base));
        palette.setColor(QPalette::HighlightedText, holdsSelection
                                                        ? standard.color(QPalette::HighlightedText)
                                                        : standard.color(QPalette::Text));
        calendar->setPalette(palette);
    }
}

void MonthView::monthSelected(int index) {
    if (syncing_) {
        return;
    }
    select(months_.at(std::size_t(index))->selectedDate(), true);
}

void MonthView::pageChanged(int index, int year, int month) {
    if (syncing_) {
        return;
    }
    const QDate page(year, month, 1);
    const QDate ownSelection = months_.at(std::size_t(index))->selectedDate();
    if (ownSelection != selected_ && sameMonth(ownSelection, page)) {
        return; // the selection itself moved there; its own notification follows
    }
    // The month arrows or choosers: the same day of the month now in view, or its last day.
    firstPage_ = page.addMonths(-index);
    const QDate first = pageStart(0);
    const QDate last = pageStart(inView_ - 1);
    if (selected_ >= first && selected_ < last.addMonths(1)) {
        showPages();
        return;
    }
    const int day = std::min(selected_.day(), page.daysInMonth());
    select(QDate(year, month, day), true);
}

void MonthView::setMonthsShown(int months) {
    if (months != 1 && months != 2) {
        return;
    }
    monthsShown_ = months;
    fitToMonths();
}

void MonthView::setWeekNumbersShown(bool shown) {
    weekNumbers_ = shown;
    for (QCalendarWidget* calendar : months_) {
        calendar->setVerticalHeaderFormat(shown ? QCalendarWidget::ISOWeekNumbers
                                                : QCalendarWidget::NoVerticalHeader);
    }
    fitToMonths();
}

bool MonthView::setFirstWeekday(int weekday) {
    if (weekday < 1 || weekday > 7) {
        return false;
    }
    firstWeekday_ = weekday;
    // Qt counts Monday 1 to Sunday 7.
    const auto day = weekday == 1 ? Qt::Sunday : Qt::DayOfWeek(weekday - 1);
    for (QCalendarWidget* calendar : months_) {
        // The days move under the current cell, which the table tells as a new current day.
        withoutFocusMoves(*calendar, [calendar, day] { calendar->setFirstDayOfWeek(day); });
    }
    return true;
}

void MonthView::setTodayMarked(bool marked) {
    todayMarked_ = marked;
    markToday();
}

void MonthView::setToday(const QDate& today) {
    if (today_.isValid()) {
        for (QCalendarWidget* calendar : months_) {
            calendar->setDateTextFormat(today_, {});
        }
    }
    today_ = today;
    markToday();
}

void MonthView::markToday() {
    if (!today_.isValid()) {
        return;
    }
    QTextCharFormat format;
    if (todayMarked_) {
        format.setFontWeight(QFont::Bold);
        format.setForeground(readableRed(standard_));
        format.setFontUnderline(true);
    }
    for (QCalendarWidget* calendar : months_) {
        calendar->setDateTextFormat(today_, format);
    }
}

bool MonthView::monthsStacked() const {
    const auto* box = static_cast<const QBoxLayout*>(layout());
    return inView_ > 1 && box->direction() == QBoxLayout::TopToBottom;
}

void MonthView::putInView(int months) {
    if (months == inView_) {
        return;
    }
    inView_ = months;
    months_[1]->setVisible(months == 2);
    firstPage_ = QDate();
    select(selected_, false);
}

QSize MonthView::room() const {
    const QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return maximumSize();
    }
    const int across =
        parent->width() - 2 * x() > 0 ? parent->width() - 2 * x() : parent->width() - x();
    return {across, parent->contentsRect().height()};
}

QSize MonthView::monthSizeIn(const Look& look) {
    QCalendarWidget& first = *months_[0];
    first.setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat(look.dayNames));
    QFont letters = font();
    if (look.points > 0) {
        letters.setPointSizeF(look.points);
    }
    first.setFont(letters);
    return wholeMonthSize(first);
}

QSize MonthView::monthsSize(QSize month, int months, Qt::Orientation along) const {
    const int gap = layout()->spacing() * (months - 1);
    return along == Qt::Horizontal ? QSize(month.width() * months + gap, month.height())
                                   : QSize(month.width(), month.height() * months + gap);
}

MonthView::Fit MonthView::firstFitting(int months, QSize room, double smallestPoints) {
    const auto fitsAlong = [&](QSize month, Qt::Orientation along) {
        const QSize needed = monthsSize(month, months, along);
        return (room.width() <= 0 || needed.width() <= room.width()) &&
               (room.height() <= 0 || needed.height() <= room.height());
    };
    const double own = font().pointSizeF();
    Look look{QCalendarWidget::ShortDayNames, own};
    for (;;) {
        const QSize month = monthSizeIn(look);
        for (const Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
            if (fitsAlong(month, along)) {
                return {look, months, along, true};
            }
        }
        if (look.dayNames == QCalendarWidget::ShortDayNames) {
            look.dayNames = QCalendarWidget::SingleLetterDayNames;
        } else if (look.points > smallestPoints) {
            look.points = std::max(smallestPoints, look.points - 0.5);
        } else {
            return {look, months, Qt::Horizontal, false};
        }
    }
}

void MonthView::apply(const Look& look) {
    const QSize month = monthSizeIn(look);
    for (QCalendarWidget* calendar : months_) {
        calendar->setHorizontalHeaderFormat(months_[0]->horizontalHeaderFormat());
        calendar->setFont(months_[0]->font());
        calendar->setFixedSize(month);
    }
}

void MonthView::fitToMonths() {
    constexpr double kSmallestPoints = 6;
    // Two months of the window's 8-point letters may take 7 points; smaller, their digits no
    // longer read as the window's other small text does, and one month shows in their place.
    constexpr double kReadableShare = 7.0 / 8.0;
    const FittedFor now{room(), font(), monthsShown_, weekNumbers_};
    if (now != fittedFor_) {
        fittedFor_ = now;
        fit_ = Fit{};
        if (monthsShown_ > 1) {
            fit_ = firstFitting(monthsShown_, now.room, font().pointSizeF() * kReadableShare);
        }
        if (!fit_.fits) {
            fit_ = firstFitting(1, now.room, kSmallestPoints);
        }
        // Measured before any shows, so that the months' layout is set once.
        apply(fit_.look);
        static_cast<QBoxLayout*>(layout())->setDirection(
            fit_.along == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        putInView(fit_.months);
    }
    resize(monthsSize(months_[0]->size(), inView_, fit_.along));
    // Still too large for the room right of it or below it: it moves left or up to show whole.
    if (const QWidget* parent = parentWidget()) {
        const QRect inside = parent->contentsRect();
        QPoint kept = pos();
        if (x() + width() > parent->width()) {
            kept.setX(std::max(0, parent->width() - width()));
        }
        if (y() + height() > inside.bottom() + 1) {
            kept.setY(std::max(inside.top(), inside.bottom() + 1 - height()));
        }
        if (kept != pos()) {
            move(kept);
        }
    }
}

bool MonthView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        fitToMonths();
        return false;
    }
    // A day chosen by the mouse is a click; the release chooses it.
    if (event->type() == QEvent::MouseButtonRelease && !byClick_ &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QScopedValueRollback click(byClick_, true);
        QCoreApplication::sendEvent(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MonthView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToMonths();
    }
}

void MonthView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitToMonths();
}
