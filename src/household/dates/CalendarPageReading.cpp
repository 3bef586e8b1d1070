/*
 * Presents the calendar maker's page to a screen reader as a table and lets the arrow keys move
 * its current cell. describe creates the reading, attaches a key filter to the page, and gives
 * ownership of the reading to AccessibleTable while the window keeps a plain pointer to it. Rows,
 * texts and rectangles are all worked out from the window's BuiltMonth and ChosenDate, so the
 * reading matches the last PrintMonthCalendar.
 */
#include "CalendarPageReading.h"

#include "CalendarMakerWindow.h"
#include "DisplayText.h"
#include "MonthCalendarPage.h"
#include "PrintPreview.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// The arrow keys pressed on the page move its current cell, told to a screen reader as focused:
// the page's own scrolling by them would tell nothing.
class ArrowsOverCells : public QObject {
public:
    ArrowsOverCells(QWidget& page, CalendarPageReading& reading)
        : QObject(&page), page_(page), reading_(reading) {
        page.installEventFilter(this);
    }

protected:
    // Only unmodified or keypad arrow keys are handled. A handled arrow key is consumed even when
    // the cell cannot move, so the page never scrolls on it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &page_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
            return false;
        }
        const int rows = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
        const int cols = key->key() == Qt::Key_Left ? -1 : key->key() == Qt::Key_Right ? 1 : 0;
        if (rows == 0 && cols == 0) {
            return false;
        }
        if (reading_.move(rows, cols)) {
            AccessibleTable::currentCellFocused(page_, reading_);
        }
        return true;
    }

private:
    QWidget& page_;
    CalendarPageReading& reading_;
};

} // namespace

void CalendarPageReading::describe(CalendarMakerWindow& window) {
    auto reading = std::make_unique<CalendarPageReading>(window);
    // The filter is parented to the page, so it is deleted along with it.
    new ArrowsOverCells(*window.calendarPage, *reading);
    AccessibleTable::currentCellOnFocus(*window.calendarPage, *reading);
    // The plain pointer is taken before the move below empties reading.
    window.pageReading_ = reading.get();
    AccessibleTable::describe(*window.calendarPage, std::move(reading));
}

bool CalendarPageReading::move(int rows, int cols) {
    const QPoint from = currentCell();
    if (from.x() < 0) {
        return false;
    }
    // The weekday headings are the columns' headers, not cells to land on.
    const QPoint to(std::clamp(from.x() + cols, 0, this->cols() - 1),
                    std::clamp(from.y() + rows, headerRows(), this->rows() - 1));
    if (to == from) {
        return false;
    }
    moved_ = to;
    return true;
}

int CalendarPageReading::rows() const {
    const int weeks = int(window_.BuiltMonth.rows.size());
    // One header row is added to the weeks, while an empty grid counts as 0 rows.
    return weeks == 0 ? 0 : weeks + 1;
}

QString CalendarPageReading::cellText(int row, int col) const {
    if (row == 0) {
        return MonthCalendarPage::weekdayHeading(col);
    }
    // Subtracting 1 skips the header row, and a 0 in the grid marks a blank box.
    const int day = window_.BuiltMonth.rows.at(row - 1).at(std::size_t(col));
    if (day == 0) {
        return {};
    }
    const QDate chosen = window_.ChosenDate.date();
    return DisplayText::weekdayAndDate(QDate(chosen.year(), chosen.month(), day));
}

QRect CalendarPageReading::cellRect(int row, int col) const {
    return window_.calendarPage->onScreen(MonthCalendarPage::cellArea(rows() - 1, row, col));
}

bool CalendarPageReading::cellInView(int row, int col) const {
    return cellRect(row, col).intersects(window_.calendarPage->viewport()->geometry());
}

QPoint CalendarPageReading::currentCell() const {
    if (rows() == 0) {
        return {-1, -1};
    }
    // The chosen row is shifted down by one for the header row.
    return moved_.value_or(
        QPoint(window_.BuiltMonth.chosenColumn, window_.BuiltMonth.chosenRow + 1));
}
