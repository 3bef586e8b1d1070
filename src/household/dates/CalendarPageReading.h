#pragma once

#include "AccessibleTable.h"

#include <optional>

class CalendarMakerWindow;

// The calendar maker's page as a screen reader reads it: a table of the month's weeks with the
// weekday headings as column headers, each day a cell read by its weekday and date ("Monday,
// July 4, 2005") and each blank box of the weeks as empty, and the current cell the chosen day
// until the arrow keys move it over the page, each cell they reach told as focused (the chosen
// day stays as it is). Read as a pane of cells, as a month calendar's days are, so that a screen
// reader moving up or down a week reads the day reached, not the week. Reached, the page tells its
// current cell after its own name, so that the day the arrow keys start from is heard before the
// first key. A page built anew starts again at its chosen day. The page's title is the table's
// name, given by the window.
class CalendarPageReading : public TableReading {
public:
    // Reads the window's page, and moves its current cell by the arrow keys pressed on it.
    static void describe(CalendarMakerWindow& window);
    explicit CalendarPageReading(const CalendarMakerWindow& window) : window_(window) {}

    // The page was built anew: the current cell goes back to the chosen day.
    void pageBuilt() { moved_.reset(); }
    // Moves the current cell by a row and a column, inside the weeks; false when it stays.
    bool move(int rows, int cols);

    int rows() const override;
    int cols() const override { return 7; }
    int headerRows() const override { return 1; }
    QString cellText(int row, int col) const override;
    QRect cellRect(int row, int col) const override;
    bool cellInView(int row, int col) const override;
    QPoint currentCell() const override;
    QAccessible::Role role() const override { return QAccessible::Pane; }

private:
    const CalendarMakerWindow& window_;
    std::optional<QPoint> moved_; // (column, row) where the arrow keys left the current cell
};
