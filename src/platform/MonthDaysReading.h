#pragma once

#include "AccessibleTable.h"

#include <QDate>
#include <QPointer>

class QCalendarWidget;
class QTableView;

// A month calendar's table of days as a screen reader reads it: each day by its whole date
// ("Friday, December 18, 2026"), the chosen day read as selected, the days of the months around
// included, the day names as column headers by the weekday's full name, and each week's row header
// "Week 52". Read as a pane of cells, so that a screen reader moving up or down a week reads the
// day reached, not the week.
//
// The table's cells are numbered as the calendar's own table tells its current day: a first row
// and column stand for the headers it keeps hidden (they read as the visible ones do), then the
// rows and columns it draws: the day names (when shown), the week numbers (when shown), the days.
class MonthDaysReading : public TableReading {
public:
    MonthDaysReading(QCalendarWidget& calendar, QTableView& days);

    int rows() const override;
    int cols() const override;
    int headerRows() const override;
    int headerCols() const override;
    QString cellText(int row, int col) const override;
    QRect cellRect(int row, int col) const override;
    bool cellInView(int row, int col) const override;
    QPoint currentCell() const override;
    bool cellSelected(int row, int col) const override;
    QAccessible::Role role() const override { return QAccessible::Pane; }

    // The date a cell of the days stands for; invalid for a header.
    QDate dateAt(int row, int col) const;

private:
    bool namesShown() const;
    bool weeksShown() const;

    QPointer<QCalendarWidget> calendar_;
    QPointer<QTableView> days_;
};
