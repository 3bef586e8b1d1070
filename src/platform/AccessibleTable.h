#pragma once

#include "QuietedAccessibility.h"

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QAccessibleInterface;
class QWidget;

// What a control that shows a table (a grid, a board of cells, a printed page) gives a screen
// reader: rows and columns of cells, each read by its text, the first header rows read as column
// headers and the first header columns as row headers, and a current cell. Rows and columns count
// the headers; the table read has the others, and the header columns too where they are read in
// their rows.
class TableReading {
public:
    virtual ~TableReading() = default;

    virtual int rows() const = 0;
    virtual int cols() const = 0;
    virtual int headerRows() const { return 0; }
    virtual int headerCols() const { return 0; }
    virtual QString cellText(int row, int col) const = 0;
    // Where the cell shows, in the control's coordinates, and whether some of it is in view.
    virtual QRect cellRect(int row, int col) const = 0;
    virtual bool cellInView(int row, int col) const = 0;
    // The cell at a point of the control, (-1, -1) for none.
    virtual QPoint cellAt(QPoint point) const;
    // The current cell as (column, row), (-1, -1) for none; read as focused while the control
    // has the focus.
    virtual QPoint currentCell() const { return {-1, -1}; }
    // Whether a cell is chosen (a month's chosen day), read as selected wherever the focus is.
    virtual bool cellSelected(int /*row*/, int /*col*/) const { return false; }
    virtual bool editable() const { return false; }
    // What the control reads as: a table, or, where a screen reader that reads a table's whole
    // row at each new row would read a row of days for one day (a month's days), a pane whose
    // cells are read one by one.
    virtual QAccessible::Role role() const { return QAccessible::Table; }
    // Whether the header columns are columns of the table as well as the headers of their rows:
    // a screen reader that reads a table's whole row at each new row then reads a row's heading
    // with it (a chart's year, a list's item number), which it never does for a header alone.
    virtual bool headerColsReadInRow() const { return false; }
};

namespace AccessibleTable {

// Makes the accessibility framework read control as the table that reading describes, in place
// of the controls it holds. Call it once, after the control is made; the reading lives as long as
// the control.
void describe(QWidget& control, std::unique_ptr<TableReading> reading);

// The accessible object of a control read by reading, for a factory that makes one for every
// control of a class.
QAccessibleInterface* interfaceFor(QWidget* control, std::shared_ptr<TableReading> reading);

// The table's shape changed (rows or columns, headers, their order): listening assistive
// technology reads it anew.
void shapeChanged(QWidget& control);
// The texts of the cells from (firstRow, firstCol) to (lastRow, lastCol) changed.
void textsChanged(QWidget& control, const TableReading& reading, int firstRow, int firstCol,
                  int lastRow, int lastCol);
// The current cell moved, or the control took the focus: the current cell is announced as
// focused.
void currentCellFocused(QWidget& control, const TableReading& reading);
// A control tells a screen reader its current cell only when the cell moves: from now on, each
// time the control takes the focus, its current cell is told as focused right after the control
// itself, so that the person reaching it hears where the keys start from (a month's chosen day),
// not only the control's name. The reading lives as long as the control.
void currentCellOnFocus(QWidget& control, const TableReading& reading);

// While one lives, every cell may change (a grid filled, cleared or drawn anew): the controls
// inside the table's control tell nothing of themselves, and once it goes the table tells one
// change of all its cells. Told one by one, a whole grid's changes would fill a screen reader's
// queue, which then drops the events of all but the focused control: what is told next is lost.
class WholeTableChange {
public:
    explicit WholeTableChange(QWidget& control);
    ~WholeTableChange();
    WholeTableChange(const WholeTableChange&) = delete;
    WholeTableChange& operator=(const WholeTableChange&) = delete;

private:
    QWidget& control_;
    std::optional<QuietedAccessibility> quiet_;
};

} // namespace AccessibleTable
