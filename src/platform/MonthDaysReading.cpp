#include "MonthDaysReading.h"
#include "DisplayText.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QLocale>
#include <QTableView>

namespace {

constexpr int kDaysInWeek = 7;

// The calendar's first weekday as QDate counts weekdays, Monday 1 to Sunday 7.
int firstWeekday(const QCalendarWidget& calendar) {
    return int(calendar.firstDayOfWeek());
}

} // namespace

MonthDaysReading::MonthDaysReading(QCalendarWidget& calendar, QTableView& days)
    : calendar_(&calendar), days_(&days) {}

// The model has a row of day names when they are shown and a column of week numbers when those
// are.
bool MonthDaysReading::namesShown() const {
    return days_ != nullptr && days_->model() != nullptr && days_->model()->rowCount() > 6;
}

bool MonthDaysReading::weeksShown() const {
    return days_ != nullptr && days_->model() != nullptr &&
           days_->model()->columnCount() > kDaysInWeek;
}

int MonthDaysReading::rows() const {
    return days_ == nullptr || days_->model() == nullptr ? 0 : days_->model()->rowCount() + 1;
}

int MonthDaysReading::cols() const {
    return days_ == nullptr || days_->model() == nullptr ? 0 : days_->model()->columnCount() + 1;
}

int MonthDaysReading::headerRows() const {
    return namesShown() ? 2 : 1;
}

int MonthDaysReading::headerCols() const {
    return weeksShown() ? 2 : 1;
}

QDate MonthDaysReading::dateAt(int row, int col) const {
    if (calendar_ == nullptr || row < headerRows() || col < headerCols() || row >= rows() ||
        col >= cols()) {
        return {};
    }
    // The calendar begins the month in its first week but for a month that begins on the first
    // weekday: that one begins in the second week, under a whole week of the month before.
    const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
    const int column = (first.dayOfWeek() - firstWeekday(*calendar_) + kDaysInWeek) % kDaysInWeek;
    const int before = column == 0 ? kDaysInWeek : column;
    const int place = (row - headerRows()) * kDaysInWeek + col - headerCols();
    return first.addDays(place - before);
}

QString MonthDaysReading::cellText(int row, int col) const {
    if (calendar_ == nullptr || (row < headerRows() && col < headerCols())) {
        return {};
    }
    const QLocale english = QLocale::c();
    if (row < headerRows()) {
        const int weekday = (firstWeekday(*calendar_) - 1 + col - headerCols()) % kDaysInWeek + 1;
        return english.dayName(weekday, QLocale::LongFormat);
    }
    if (col < headerCols()) {
        // The week is numbered by its Monday, as the calendar numbers it.
        for (int day = headerCols(); day < cols(); ++day) {
            const QDate date = dateAt(row, day);
            if (date.dayOfWeek() == Qt::Monday) {
                return QStringLiteral("Week %1").arg(date.weekNumber());
            }
        }
        return {};
    }
    return DisplayText::weekdayAndDate(dateAt(row, col));
}

bool MonthDaysReading::cellSelected(int row, int col) const {
    // Of months shown side by side, each holding the selection, only the one of its month shows it.
    const QDate chosen = calendar_ != nullptr ? calendar_->selectedDate() : QDate();
    return chosen.isValid() && chosen.month() == calendar_->monthShown() &&
           chosen.year() == calendar_->yearShown() && dateAt(row, col) == chosen;
}

QRect MonthDaysReading::cellRect(int row, int col) const {
    if (days_ == nullptr || row < 1 || col < 1 || row >= rows() || col >= cols()) {
        return {};
    }
    const QRect drawn = days_->visualRect(days_->model()->index(row - 1, col - 1));
    return drawn.translated(days_->viewport()->pos());
}

bool MonthDaysReading::cellInView(int row, int col) const {
    return !cellRect(row, col).isEmpty();
}

QPoint MonthDaysReading::currentCell() const {
    if (days_ == nullptr) {
        return {-1, -1};
    }
    const QModelIndex current = days_->currentIndex();
    return current.isValid() ? QPoint(current.column() + 1, current.row() + 1) : QPoint(-1, -1);
}
