// The grid's in-place editor, the sorting and moving of rows, and the colours of single cells.
#include "GridControl.h"

#include "Announcement.h"
#include "DisplayText.h"
#include "GridControlAccessible.h"
#include "StorableText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QValidator>

#include <algorithm>
#include <numeric>
#include <utility>

// Values outside 0 to 2 are clamped; turning editing off stores any open edit.
void GridControl::setEditable(int setting) {
    editable_ = std::clamp(setting, 0, 2);
    if (editable_ == 0) {
        finishEdit();
    }
}

void GridControl::setEditMaxLength(int col, int length) {
    if (col < 0) {
        return;
    }
    // Grows on demand; columns never set keep 0, no limit.
    if (int(editMaxLength_.size()) <= col) {
        editMaxLength_.resize(std::size_t(col) + 1, 0);
    }
    editMaxLength_[std::size_t(col)] = std::max(length, 0);
}

void GridControl::setEditFilter(std::function<QString(const QString&)> filter) {
    editFilter_ = std::move(filter);
}

void GridControl::openEditor(const QString& text) {
    // Fixed cells and a current cell outside the table get no editor; callers check isEditing
    // afterwards.
    if (row_ < fixedRows_ || col_ < fixedCols_ || row_ >= rows() || col_ >= cols_) {
        return;
    }
    // One editor is made on first use, as a child of the viewport, and kept; an edit ends by
    // hiding it.
    if (editor_ == nullptr) {
        editor_ = new QLineEdit(viewport());
        editor_->setFrame(false);
        editor_->setAccessibleName("Cell editor");
        connect(editor_, &QLineEdit::textEdited, this,
                [this] { emit editKeyTyped(editRow_, editCol_); });
        // editingFinished comes on Return and when the editor loses focus, and both store the text
        // through finishEdit.
        connect(editor_, &QLineEdit::editingFinished, this, &GridControl::finishEdit);
    }
    // Scrolls first, so the cellRect used below is the cell's place after scrolling.
    showCell(row_, col_);
    // The edited cell is kept apart from the current cell, which may move while the editor is
    // open.
    editRow_ = row_;
    editCol_ = col_;
    const int limit = col_ < int(editMaxLength_.size()) ? editMaxLength_[std::size_t(col_)] : 0;
    // 32767 is QLineEdit's own default maximum, standing for no limit.
    editor_->setMaxLength(limit > 0 ? limit : 32767);
    // The window's filter, then the files' code page, decide what any text typed, pasted or
    // dropped into the editor becomes.
    delete editor_->validator();
    StorableText::guard(*editor_, editFilter_);
    const QString filtered = editFilter_ ? editFilter_(text) : text;
    // Text is filtered, then cut to the limit: a limit of 4 on "abcdef" gives "abcd".
    editor_->setText(filtered.left(limit > 0 ? limit : filtered.size()));
    editor_->setGeometry(cellRect(row_, col_));
    // isEditing needs this flag as well as the editor, since the editor is kept after it is
    // hidden.
    editorOpen_ = true;
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
}

void GridControl::finishEdit() {
    if (!isEditing()) {
        return;
    }
    // Cleared first, so the editingFinished that hiding or moving the focus may raise finds
    // nothing to finish.
    editorOpen_ = false;
    const int row = editRow_;
    const int col = editCol_;
    const QString text = editor_->text();
    // Focus returns to the grid only if the editor had it, so a click elsewhere keeps its own
    // focus.
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
    }
    // If rows or columns have shrunk since the editor opened, the text is dropped and afterEdit is
    // not sent.
    if (row < rows() && col < cols_) {
        setTextMatrix(row, col, text);
        emit afterEdit(row, col);
    }
}

void GridControl::keyPressEvent(QKeyEvent* event) {
    if (isEditing()) {
        // Keys sent to the grid itself while its editor is open are the editor's.
        QCoreApplication::sendEvent(editor_, event);
        return;
    }
    const int key = event->key();
    if (headerCurrent_) {
        headerKey(key);
        return;
    }
    const auto move = [this](int row, int col) {
        // Moves are clamped to the scrolling cells: Up on the first scrolling row stays there,
        // PageDown past the end stops on the last row.
        row = std::clamp(row, fixedRows_, std::max(rows() - 1, fixedRows_));
        col = std::clamp(col, fixedCols_, std::max(cols_ - 1, fixedCols_));
        // With no scrolling rows or columns the clamp gives the fixed count, which fails this
        // check, so nothing moves.
        if (row < rows() && col < cols_) {
            setCurrentCell(row, col);
            showCell(row, col);
            viewport()->update();
        }
    };
    switch (key) {
    case Qt::Key_Up:
        // Up from the first scrolling row enters the headers only when user sorting is on and
        // there is a header.
        if (row_ <= fixedRows_ && userSortAndMove_ && fixedRows_ > 0) {
            setHeaderCurrent(true);
            return;
        }
        move(row_ - 1, col_);
        return;
    case Qt::Key_Down:
        move(row_ + 1, col_);
        return;
    case Qt::Key_Left:
        move(row_, col_ - 1);
        return;
    case Qt::Key_Right:
        move(row_, col_ + 1);
        return;
    case Qt::Key_PageUp:
        move(row_ - verticalScrollBar()->pageStep(), col_);
        return;
    case Qt::Key_PageDown:
        move(row_ + verticalScrollBar()->pageStep(), col_);
        return;
    case Qt::Key_F2:
        if (editable_ != 0) {
            openEditor(text());
            return;
        }
        break;
    default:
        break;
    }
    const QString typed = event->text();
    // A printable key opens an empty editor and inserts itself, replacing the cell's text; F2
    // keeps the text.
    if (editable_ != 0 && !typed.isEmpty() && typed.at(0).isPrint()) {
        openEditor({});
        // openEditor can refuse, on a fixed cell, and then the key goes on to the base class.
        if (isEditing()) {
            editor_->insert(typed);
            emit editKeyTyped(editRow_, editCol_);
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void GridControl::setUserSortAndMove(bool allowed) {
    userSortAndMove_ = allowed;
    if (!allowed) {
        setHeaderCurrent(false);
    }
}

void GridControl::sortByHeader(int col) {
    // Ascending unless this column was last sorted ascending, so repeated clicks alternate and a
    // new column starts ascending.
    const SortOrder order = col == sortCol_ && sortOrder_ == Ascending ? Descending : Ascending;
    sortRows(col, order);
    // The current column follows the sorted column; the current row number stays.
    setCurrentCell(row_, col);
    emit afterSort(col, int(order));
}

void GridControl::setHeaderCurrent(bool current) {
    if (current == headerCurrent_) {
        return;
    }
    headerCurrent_ = current;
    viewport()->update();
    // Entering or leaving a header is announced as a focus move.
    GridAccessibility::currentCellFocused(*this);
}

void GridControl::headerKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int col = col_ + (key == Qt::Key_Left ? -1 : 1);
        // Only scrolling columns are reached; at either end the key does nothing.
        if (col >= fixedCols_ && col < cols_) {
            setCurrentCell(row_, col);
            showCell(row_, col);
            viewport()->update();
        }
        return;
    }
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        // Down or PageDown returns to the current row, scrolled into view.
        setHeaderCurrent(false);
        showCell(row_, col_);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // The header stays current whatever cell the window makes current as it tidies the
        // sorted rows, so that the next key sorts the same column the other way.
        const int col = col_;
        {
            // The rollback puts focusMovesHeld_ back to false when the block ends.
            const QScopedValueRollback held(focusMovesHeld_, true);
            sortByHeader(col);
            if (headerCurrent_) {
                setCurrentCell(row_, col);
            }
        }
        // Reads and clears the flag, so all held moves become one announcement.
        if (std::exchange(focusMoveHeld_, false)) {
            GridAccessibility::currentCellFocused(*this);
        }
        // The rows moved under the header, which keeps the focus: the mark it shows is told.
        Announcement::announce(
            *this, DisplayText::lines(textMatrix(fixedRows_ - 1, col)) +
                       (sortOrder_ == Ascending ? ", sorted ascending" : ", sorted descending"));
        return;
    }
    default:
        // Nothing is typed or edited in a header. Tab, shortcuts and the window's own keys have
        // been dealt with before a key reaches the grid.
        return;
    }
}

void GridControl::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(); // the current cell's frame goes
}

void GridControl::sortRows(int col, SortOrder order) {
    // Nothing to sort without a valid column or scrolling rows.
    if (col < 0 || col >= cols_ || rows() <= fixedRows_) {
        return;
    }
    finishEdit();
    // Indices of the scrolling rows, starting at fixedRows_.
    std::vector<int> order_(std::size_t(rows() - fixedRows_));
    std::iota(order_.begin(), order_.end(), fixedRows_);
    // stable_sort keeps equal texts in order; Descending flips the comparison, not the result, so
    // ties keep their order in both directions.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const int compared = QString::compare(cells_[std::size_t(a)][col],
                                              cells_[std::size_t(b)][col], Qt::CaseInsensitive);
        return order == Ascending ? compared < 0 : compared > 0;
    });
    // Fixed rows are copied unchanged ahead of the sorted ones.
    std::vector<QStringList> sorted(cells_.begin(), cells_.begin() + fixedRows_);
    std::vector<std::vector<QColor>> colours;
    for (int from : order_) {
        sorted.push_back(cells_[std::size_t(from)]);
    }
    if (!cellBack_.empty()) {
        // Colours may cover fewer rows than there are; padding gives every sorted index an entry,
        // empty where none was set.
        cellBack_.resize(cells_.size());
        colours.assign(cellBack_.begin(), cellBack_.begin() + fixedRows_);
        for (int from : order_) {
            colours.push_back(cellBack_[std::size_t(from)]);
        }
        cellBack_ = std::move(colours);
    }
    cells_ = std::move(sorted);
    sortCol_ = col;
    sortOrder_ = order;
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
}

void GridControl::removeRow(int row) {
    if (row < 0 || row >= rows()) {
        return;
    }
    finishEdit();
    cells_.erase(cells_.begin() + row);
    // Colours may not reach that row, in which case nothing is shifted.
    if (row < int(cellBack_.size())) {
        cellBack_.erase(cellBack_.begin() + row);
    }
    updateScrollBars();
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
    // The current row stays in range: removing the last row with row_ on it moves it up one.
    setCurrentCell(std::min(row_, std::max(rows() - 1, 0)), col_);
}

void GridControl::insertRow(int row) {
    // A row equal to rows() appends at the end.
    if (row < 0 || row > rows()) {
        return;
    }
    finishEdit();
    QStringList empty;
    for (int col = 0; col < cols_; ++col) {
        empty.append(QString());
    }
    cells_.insert(cells_.begin() + row, empty);
    // Colours are shifted only if they reach that row; otherwise the shorter vector already lines
    // up.
    if (row < int(cellBack_.size())) {
        cellBack_.insert(cellBack_.begin() + row, std::vector<QColor>());
    }
    updateScrollBars();
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
}

void GridControl::moveRow(int from, int to) {
    if (from < 0 || from >= rows() || to < 0 || to >= rows() || from == to) {
        return;
    }
    finishEdit();
    // Copied before erasing: with from 1 and to 3 in rows A B C D E, B comes out and goes in at
    // index 3, giving A C D B E.
    QStringList moved = cells_[std::size_t(from)];
    cells_.erase(cells_.begin() + from);
    cells_.insert(cells_.begin() + to, moved);
    if (!cellBack_.empty()) {
        // Padded to the row count so both indices exist.
        cellBack_.resize(cells_.size());
        std::vector<QColor> colours = cellBack_[std::size_t(from)];
        cellBack_.erase(cellBack_.begin() + from);
        cellBack_.insert(cellBack_.begin() + to, colours);
    }
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
}

void GridControl::setCellBackColour(int row, int col, const QColor& colour) {
    if (row < 0 || row >= rows() || col < 0 || col >= cols_) {
        return;
    }
    // Grown on demand; rows and columns skipped on the way get invalid colours.
    if (int(cellBack_.size()) <= row) {
        cellBack_.resize(std::size_t(row) + 1);
    }
    auto& colours = cellBack_[std::size_t(row)];
    if (int(colours.size()) <= col) {
        colours.resize(std::size_t(col) + 1);
    }
    colours[std::size_t(col)] = colour;
    viewport()->update();
}

QColor GridControl::cellBackColour(int row, int col) const {
    // An unset colour comes back invalid, and paintEvent then leaves the background.
    if (row < 0 || row >= int(cellBack_.size()) || col < 0) {
        return {};
    }
    const auto& colours = cellBack_[std::size_t(row)];
    return col < int(colours.size()) ? colours[std::size_t(col)] : QColor();
}

void GridControl::showCell(int row, int col) {
    if (row >= fixedRows_ && row < rows()) {
        QScrollBar* bar = verticalScrollBar();
        const int first = bar->value() + fixedRows_;
        const int visible = std::max(bar->pageStep(), 1);
        // Scrolls only as far as needed. With 1 fixed row, page 9 and value 0, row 15 gives value
        // 15 - 1 - 9 + 1 = 6, showing rows 7 to 15.
        if (row < first) {
            bar->setValue(row - fixedRows_);
        } else if (row >= first + visible) {
            bar->setValue(row - fixedRows_ - visible + 1);
        }
    }
    if (col >= fixedCols_ && col < cols_) {
        QScrollBar* bar = horizontalScrollBar();
        // Only a column left of the view scrolls, and it becomes the first scrolling column shown.
        if (col - fixedCols_ < bar->value()) {
            bar->setValue(col - fixedCols_);
        }
    }
    if (isEditing()) {
        // An open editor follows its cell to the new place.
        editor_->setGeometry(cellRect(editRow_, editCol_));
    }
}

void GridControl::mouseReleaseEvent(QMouseEvent* event) {
    const int from = dragFrom_;
    // Cleared on every release, so a drag never carries over to the next press.
    dragFrom_ = -1;
    if (from < 0 || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const int to = rowAt(event->position().toPoint().y());
    // A drop on a header, outside the cells (-1) or on the row itself moves nothing.
    if (to >= fixedRows_ && to != from) {
        moveRow(from, to);
        setCurrentCell(to, col_);
        emit rowMoved(from, to);
    }
}
