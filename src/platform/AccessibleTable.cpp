/*
 * Lets a screen reader read a control as a table that a TableReading describes. describe() keeps
 * the reading in a static map and installs a factory that makes a TableAccessible for each
 * described control. The TableAccessible's children are all cells, headers included, in full
 * coordinates (index = row x cols + col). It makes each CellAccessible only when first asked and
 * registers it with QAccessible, caching its id under a key packed from row and column. The free
 * functions turn full coordinates into table coordinates, which leave out the headers, when they
 * tell changes, and WholeTableChange gathers many cell changes into one.
 */
#include "AccessibleTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// The first column of the cells the table gives by row and column.
int firstTableCol(const TableReading& reading) {
    // With header columns read in their rows, the table's column 0 is the full column 0; otherwise
    // it starts after them. Example: headerCols 1, not read in row, gives 1, so table column 0 is
    // full column 1.
    return reading.headerColsReadInRow() ? 0 : reading.headerCols();
}

} // namespace

// Scans every cell row by row, asking for rows x cols rectangles per call, and returns the first
// whose rectangle holds the point, as (column, row); where rectangles overlap, the earlier cell
// wins.
QPoint TableReading::cellAt(QPoint point) const {
    for (int row = 0; row < rows(); ++row) {
        for (int col = 0; col < cols(); ++col) {
            if (cellRect(row, col).contains(point)) {
                return {col, row};
            }
        }
    }
    return {-1, -1};
}

namespace {

// One cell of the table, header or not, by its row and column. It asks the reading whenever
// asked, so it stays right while texts change; the table drops it when the shape changes.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // row and col are full coordinates, headers counted, as the reading uses them.
    CellAccessible(QWidget* control, std::shared_ptr<TableReading> reading, int row, int col)
        : control_(control), reading_(std::move(reading)), row_(row), col_(col) {}

    // The QPointer turns null once the control is destroyed, and a shrunk shape leaves row_ or
    // col_ past the end; either way the cell answers empty or invalid instead of asking the
    // reading out of range.
    bool isValid() const override {
        return control_ != nullptr && row_ < reading_->rows() && col_ < reading_->cols();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table()->window(); }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name && isValid() ? reading_->cellText(row_, col_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The reading's rectangle is in the control's coordinates and is moved to screen coordinates.
    // Example: cell at (10, 20) in a control whose origin is at (100, 200) on screen gives (110,
    // 220), same size.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect cell = reading_->cellRect(row_, col_);
        return {control_->mapToGlobal(cell.topLeft()), cell.size()};
    }

    // Header rows win: a corner cell in both a header row and a header column reads as a column
    // header.
    QAccessible::Role role() const override {
        if (isValid() && row_ < reading_->headerRows()) {
            return QAccessible::ColumnHeader;
        }
        if (isValid() && col_ < reading_->headerCols()) {
            return QAccessible::RowHeader;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // A hidden control or a cell scrolled out of view is both invisible and offscreen.
        const bool shown = control_->isVisible() && reading_->cellInView(row_, col_);
        state.invisible = !shown;
        state.offscreen = !shown;
        // A header the keyboard made current holds the focus as a cell does.
        state.focused = control_->hasFocus() && reading_->currentCell() == QPoint(col_, row_);
        // A header is focusable only while it is the focused current cell; readOnly is always the
        // opposite of editable.
        state.focusable = isBodyCell() || state.focused;
        state.editable = isBodyCell() && reading_->editable();
        state.readOnly = !state.editable;
        state.selectable = isBodyCell();
        state.selected = isBodyCell() && reading_->cellSelected(row_, col_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Headers are no cells of the table, they carry no table coordinates, but for the header
        // columns read in their rows.
        return type == QAccessible::TableCellInterface && isValid() && isTableCell()
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // Selection comes from state(), so only body cells the reading marks chosen report it.
    bool isSelected() const override { return isValid() && state().selected; }
    // Child indexes use full coordinates, as TableAccessible's children do. Example: 5 columns,
    // col_ 3, 2 header rows give children 3 and 8.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QList<QAccessibleInterface*> headers;
        for (int row = 0; isValid() && row < reading_->headerRows(); ++row) {
            headers.append(table()->child(row * reading_->cols() + col_));
        }
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        QList<QAccessibleInterface*> headers;
        for (int col = 0; isValid() && col < reading_->headerCols(); ++col) {
            headers.append(table()->child(row_ * reading_->cols() + col));
        }
        return headers;
    }
    // Subtracts the headers to give table coordinates. Example: headerRows 1, firstTableCol 1,
    // cell (2, 3) gives row 1, column 2.
    int columnIndex() const override { return isValid() ? col_ - firstTableCol(*reading_) : -1; }
    int rowIndex() const override { return isValid() ? row_ - reading_->headerRows() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // For a described control this query goes through the factory, so it yields the
    // TableAccessible.
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(control_);
    }

    int row() const { return row_; }
    int col() const { return col_; }

private:
    // A body cell is past every header row and column; a table cell differs only where header
    // columns are read in their rows, which makes those row headers table cells too.
    bool isBodyCell() const {
        return row_ >= reading_->headerRows() && col_ >= reading_->headerCols();
    }
    bool isTableCell() const {
        return row_ >= reading_->headerRows() && col_ >= firstTableCol(*reading_);
    }

    QPointer<QWidget> control_;
    std::shared_ptr<TableReading> reading_;
    int row_;
    int col_;
};

// The control itself: its children are all its cells, row by row, headers included, so that a
// child's index is row x columns + column; the table's own rows and columns are the others.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TableAccessible(QWidget* control, std::shared_ptr<TableReading> reading)
        : QAccessibleWidget(control, reading->role()), reading_(std::move(reading)) {}
    // Every cell this table registered with QAccessible is deleted with it.
    ~TableAccessible() override { dropCells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    // Counts header cells too, so childCount exceeds rowCount() x columnCount() whenever headers
    // exist.
    int childCount() const override { return reading_->rows() * reading_->cols(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Example: 4 columns, index 9 gives row 2, column 1.
        return cell(index / reading_->cols(), index % reading_->cols());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only a valid CellAccessible whose table is this one has an index; cells of another table
        // or of an old shape give -1.
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        return cell != nullptr && cell->parent() == this && cell->isValid()
                   ? cell->row() * reading_->cols() + cell->col()
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen point is mapped into the control before the reading is asked.
        const QPoint at = reading_->cellAt(widget()->mapFromGlobal(QPoint(x, y)));
        return at.x() >= 0 && at.y() >= 0 ? cell(at.y(), at.x()) : nullptr;
    }
    // The current cell, as the cell that keys and reads start from.
    QAccessibleInterface* focusChild() const override {
        // The reading's current cell is checked against the shape, since it may lie outside it or
        // be (-1, -1).
        const QPoint current = reading_->currentCell();
        return current.x() >= 0 && current.y() >= 0 && current.y() < reading_->rows() &&
                       current.x() < reading_->cols()
                   ? cell(current.y(), current.x())
                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Takes table coordinates and adds the headers back to reach the full cell.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        return cell(row + reading_->headerRows(), column + firstTableCol(*reading_));
    }
    int columnCount() const override { return reading_->cols() - firstTableCol(*reading_); }
    int rowCount() const override { return reading_->rows() - reading_->headerRows(); }
    // A column is described by its headings, a row by its header cells.
    QString columnDescription(int column) const override {
        QStringList headings;
        for (int row = 0; row < reading_->headerRows(); ++row) {
            headings.append(reading_->cellText(row, column + firstTableCol(*reading_)));
        }
        // simplified() trims and collapses whitespace, so an empty heading adds nothing. Example:
        // "Total" and "" give "Total".
        return headings.join(' ').simplified();
    }
    // Every header column is joined, also where those columns are read in the row as table
    // columns.
    QString rowDescription(int row) const override {
        QStringList headings;
        for (int col = 0; col < reading_->headerCols(); ++col) {
            headings.append(reading_->cellText(row + reading_->headerRows(), col));
        }
        return headings.join(' ').simplified();
    }

    // The table has a current cell, and the cells its reading marks chosen as its selection.
    int selectedCellCount() const override { return int(selectedCells().size()); }
    // Only body cells are looked at, in row order, so headers never appear selected.
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> chosen;
        for (int row = reading_->headerRows(); row < reading_->rows(); ++row) {
            for (int col = reading_->headerCols(); col < reading_->cols(); ++col) {
                if (reading_->cellSelected(row, col)) {
                    chosen.append(cell(row, col));
                }
            }
        }
        return chosen;
    }
    // Whole rows and columns are never selected, and requests to select them fail with false.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Any change other than DataChanged (a reset, rows added or removed) drops every made cell, so
    // each is made anew for the new shape.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
            dropCells();
            return;
        }
        // A screen reader keeps the names it has read: every cell it can have read (one made
        // already) in the changed range tells its new text, so that a focus move onto it later
        // reads what shows.
        const QRect changed(QPoint(event->firstColumn(), event->firstRow()) +
                                QPoint(firstTableCol(*reading_), reading_->headerRows()),
                            QPoint(event->lastColumn(), event->lastRow()) +
                                QPoint(firstTableCol(*reading_), reading_->headerRows()));
        QList<int> renamed; // gathered first: telling may make cells
        for (auto made = cells_.cbegin(); made != cells_.cend(); ++made) {
            // The key holds the row in its high 32 bits and the column in its low 32 bits, as
            // cell() packs it.
            const int row = int(made.key() >> 32);
            const int col = int(quint32(made.key()));
            if (changed.contains(col, row)) {
                renamed.append(row * reading_->cols() + col);
            }
        }
        for (const int child : std::as_const(renamed)) {
            // Each renamed cell is told by its full child index, as child() counts.
            QAccessibleEvent told(widget(), QAccessible::NameChanged);
            told.setChild(child);
            QAccessible::updateAccessibility(&told);
        }
    }

private:
    // A missing key gives id 0, which means no cell made yet. Example: row 2, column 3 packs to (2
    // << 32) | 3.
    QAccessibleInterface* cell(int row, int col) const {
        const quint64 key = (quint64(row) << 32) | quint32(col);
        if (const QAccessible::Id id = cells_.value(key)) {
            return QAccessible::accessibleInterface(id);
        }
        // Registering hands the cell to QAccessible; dropCells() deletes it by that id.
        auto* made = new CellAccessible(widget(), reading_, row, col);
        cells_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    void dropCells() {
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        cells_.clear();
    }

    std::shared_ptr<TableReading> reading_;
    // Mutable because const accessors such as child() make and cache cells.
    mutable QHash<quint64, QAccessible::Id> cells_;
};

// The controls described as tables one by one, with their readings.
QHash<const QObject*, std::shared_ptr<TableReading>>& describedControls() {
    // Holds shared readings, so each TableAccessible made for a control shares its reading with
    // its cells.
    static QHash<const QObject*, std::shared_ptr<TableReading>> controls;
    return controls;
}

// The class name is ignored; an undescribed object gives null, leaving it to the other factories.
QAccessibleInterface* describedTable(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    const auto found = describedControls().constFind(object);
    return control != nullptr && found != describedControls().constEnd()
               ? AccessibleTable::interfaceFor(control, *found)
               : nullptr;
}

} // namespace

namespace AccessibleTable {

QAccessibleInterface* interfaceFor(QWidget* control, std::shared_ptr<TableReading> reading) {
    return new TableAccessible(control, std::move(reading));
}

// A second call for the same control replaces its reading; the destroyed connection removes the
// entry when the control goes.
void describe(QWidget& control, std::unique_ptr<TableReading> reading) {
    describedControls().insert(&control, std::move(reading));
    QObject::connect(&control, &QObject::destroyed,
                     [](QObject* gone) { describedControls().remove(gone); });
    // Asked before the control's own class's factory, which may have been installed since.
    QAccessible::removeFactory(describedTable);
    QAccessible::installFactory(describedTable);
    // The control may have been read already as what it was.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&control)));
}

// Nothing is told while accessibility is off. The reset reaches the table's modelChange, which
// drops all its cells.
void shapeChanged(QWidget& control) {
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(&control,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

// The range comes in full coordinates and is told in table coordinates. Example: headerRows 1,
// firstTableCol 0, rows 3 to 4 are told as rows 2 to 3.
void textsChanged(QWidget& control, const TableReading& reading, int firstRow, int firstCol,
                  int lastRow, int lastCol) {
    if (!QAccessible::isActive()) {
        return;
    }
    // Headings are not rows of the table: a changed heading is told as a new table.
    if (firstRow < reading.headerRows() || firstCol < firstTableCol(reading)) {
        shapeChanged(control);
        return;
    }
    QAccessibleTableModelChangeEvent event(&control, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(firstRow - reading.headerRows());
    event.setFirstColumn(firstCol - firstTableCol(reading));
    event.setLastRow(lastRow - reading.headerRows());
    event.setLastColumn(lastCol - firstTableCol(reading));
    QAccessible::updateAccessibility(&event);
}

// The child index uses full coordinates, matching TableAccessible's children; only the column is
// checked for -1.
void currentCellFocused(QWidget& control, const TableReading& reading) {
    const QPoint current = reading.currentCell();
    if (QAccessible::isActive() && control.hasFocus() && current.x() >= 0) {
        QAccessibleEvent event(&control, QAccessible::Focus);
        event.setChild(current.y() * reading.cols() + current.x());
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

class CurrentCellOnFocus : public QObject {
public:
    // Parented to the control, so it is deleted along with it.
    CurrentCellOnFocus(QWidget& control, const TableReading& reading)
        : QObject(&control), control_(control), reading_(reading) {
        control.installEventFilter(this);
    }

protected:
    // Returns false so the control still gets every event, focus-in included.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &control_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            // The control's own focus move is told once the focus is set, after this event.
            QMetaObject::invokeMethod(this, &CurrentCellOnFocus::tell, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void tell() { currentCellFocused(control_, reading_); }

    QWidget& control_;
    const TableReading& reading_; // lives as long as the control
};

} // namespace

void currentCellOnFocus(QWidget& control, const TableReading& reading) {
    new CurrentCellOnFocus(control, reading);
}

// Events whose object is a widget strictly inside control are quieted; the control's own events
// are not.
WholeTableChange::WholeTableChange(QWidget& control)
    : control_(control), quiet_(std::in_place, [&control](const QAccessibleEvent& event) {
          const auto* inside = qobject_cast<const QWidget*>(event.object());
          return inside != nullptr && inside != &control && control.isAncestorOf(inside);
      }) {}

// The quieting ends first so the single change below is not held back. A table with no rows or
// columns tells nothing. Example: 3 rows and 4 columns are told as the range (0, 0) to (2, 3).
WholeTableChange::~WholeTableChange() {
    quiet_.reset();
    QAccessibleInterface* read =
        QAccessible::isActive() ? QAccessible::queryAccessibleInterface(&control_) : nullptr;
    QAccessibleTableInterface* table = read != nullptr ? read->tableInterface() : nullptr;
    if (table == nullptr || table->rowCount() == 0 || table->columnCount() == 0) {
        return;
    }
    QAccessibleTableModelChangeEvent event(&control_,
                                           QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(0);
    event.setFirstColumn(0);
    event.setLastRow(table->rowCount() - 1);
    event.setLastColumn(table->columnCount() - 1);
    QAccessible::updateAccessibility(&event);
}

} // namespace AccessibleTable
