/*
 * Keeps the grid's texts as one string list per row, with per-column widths in twips and
 * alignments, and draws them on the scroll area's viewport. Both scroll bars count whole rows and
 * columns rather than pixels. rowTop and colLeft turn a row or column into a viewport position
 * from those values, and rowAt and colAt invert that by scanning, so painting and hit testing
 * share the same arithmetic. Changes of shape or text repaint the viewport and are reported to
 * GridAccessibility. Moves of the current cell go through setCurrentCell so that they are
 * announced.
 */
#include "GridControl.h"

#include "GridControlAccessible.h"
#include "Twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Width in twips each column gets when setCols adds it; setColWidth overrides it per column.
constexpr int kDefaultColTwips = 960;
// Pixels left free above and below the text in rowHeight, and at both sides of the text in
// paintEvent.
constexpr int kCellMargin = 3;

// Maps the classic codes to Qt flags; Centre, and any value outside the switch, falls through to
// AlignCenter.
Qt::Alignment toQt(GridControl::Alignment alignment) {
    switch (alignment) {
    case GridControl::LeftCentre:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case GridControl::RightCentre:
        return Qt::AlignRight | Qt::AlignVCenter;
    case GridControl::Centre:
        break;
    }
    return Qt::AlignCenter;
}

} // namespace

GridControl::GridControl(QWidget* parent) : QAbstractScrollArea(parent) {
    GridAccessibility::install();
    setCols(2);
    setRows(2);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Only sliderMoved, sent while the slider itself is dragged, shows the row tip; clicks on the
    // bar or keys that change its value do not.
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, [this] { showScrollTip(); });
}

void GridControl::setRows(int rows) {
    // New rows arrive empty and are padded below to cols_ entries; a smaller count drops rows from
    // the end, texts included.
    cells_.resize(std::size_t(std::max(rows, 0)), QStringList());
    for (auto& row : cells_) {
        while (row.size() < cols_) {
            row.append(QString());
        }
    }
    updateScrollBars();
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
    // The current row is pulled back into range: with 10 rows and row_ 8, setRows(5) leaves it at
    // 4, and with no rows it goes to 0.
    setCurrentCell(std::min(row_, std::max(this->rows() - 1, 0)), col_);
}

void GridControl::setCols(int cols) {
    // A negative count becomes 0; each row is then padded or trimmed to exactly cols_ entries, so
    // cells_[r][c] is valid for every c below cols_.
    cols_ = std::max(cols, 0);
    for (auto& row : cells_) {
        while (row.size() < cols_) {
            row.append(QString());
        }
        while (row.size() > cols_) {
            row.removeLast();
        }
    }
    // The three per-column vectors follow cols_: new columns get the default width and left
    // alignment, and dropped columns lose their settings.
    colTwips_.resize(std::size_t(cols_), kDefaultColTwips);
    colAlignment_.resize(std::size_t(cols_), LeftCentre);
    fixedAlignment_.resize(std::size_t(cols_), LeftCentre);
    updateScrollBars();
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
    setCurrentCell(row_, std::min(col_, std::max(cols_ - 1, 0)));
}

void GridControl::setFixedRows(int rows) {
    // Clamped to the rows there are at the time of the call.
    fixedRows_ = std::clamp(rows, 0, this->rows());
    // Leaving no fixed rows also ends header focus, since a current header is drawn on the last
    // fixed row.
    headerCurrent_ = headerCurrent_ && fixedRows_ > 0;
    updateScrollBars();
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
}

void GridControl::setFixedCols(int cols) {
    fixedCols_ = std::clamp(cols, 0, cols_);
    updateScrollBars();
    viewport()->update();
    GridAccessibility::shapeChanged(*this);
}

void GridControl::setRow(int row) {
    if (row >= 0 && row < rows()) {
        setCurrentCell(row, col_);
    }
}

void GridControl::setCol(int col) {
    if (col >= 0 && col < cols_) {
        setCurrentCell(row_, col);
    }
}

void GridControl::setCurrentCell(int row, int col) {
    // Setting the same cell again returns here, so nothing is announced twice.
    if (row == row_ && col == col_) {
        return;
    }
    row_ = row;
    col_ = col;
    // While headerKey holds focus moves, only a flag records that the cell moved; headerKey
    // announces once when the sort is done.
    if (focusMovesHeld_) {
        focusMoveHeld_ = true;
        return;
    }
    GridAccessibility::currentCellFocused(*this);
}

void GridControl::setText(const QString& text) {
    setTextMatrix(row_, col_, text);
}

QString GridControl::text() const {
    return textMatrix(row_, col_);
}

QString GridControl::textMatrix(int row, int col) const {
    // A cell outside the table reads as an empty text.
    if (row < 0 || row >= rows() || col < 0 || col >= cols_) {
        return {};
    }
    return cells_[std::size_t(row)][col];
}

void GridControl::setTextMatrix(int row, int col, const QString& text) {
    if (row >= 0 && row < rows() && col >= 0 && col < cols_) {
        cells_[std::size_t(row)][col] = text;
        viewport()->update();
        GridAccessibility::textsChanged(*this, row, col, row, col);
    }
}

void GridControl::setRowText(int row, const QString& tabSeparated) {
    if (row < 0 || row >= rows()) {
        return;
    }
    // Splitting gives one part more than there are tabs: "a\tb" on 3 columns fills a, b and an
    // empty third cell, and parts beyond cols_ are ignored.
    const QStringList parts = tabSeparated.split('\t');
    QStringList& cells = cells_[std::size_t(row)];
    for (int col = 0; col < cols_; ++col) {
        cells[col] = col < parts.size() ? parts[col] : QString();
    }
    viewport()->update();
    GridAccessibility::textsChanged(*this, row, 0, row, cols_ - 1);
}

void GridControl::setColWidth(int col, int twips) {
    if (col >= 0 && col < cols_) {
        // A negative width becomes 0; paintEvent skips zero-width cells.
        colTwips_[std::size_t(col)] = std::max(twips, 0);
        // The horizontal range depends on the widths, so it is worked out again.
        updateScrollBars();
        viewport()->update();
    }
}

int GridControl::colWidth(int col) const {
    return col >= 0 && col < cols_ ? colTwips_[std::size_t(col)] : 0;
}

int GridControl::widthTwips() const {
    // width() is the whole widget, frame and scroll bars included, not only the viewport.
    return Twips::fromPixelsRounded(width());
}

void GridControl::setColAlignment(int col, Alignment alignment) {
    if (col >= 0 && col < cols_) {
        colAlignment_[std::size_t(col)] = alignment;
        viewport()->update();
    }
}

GridControl::Alignment GridControl::colAlignment(int col) const {
    return col >= 0 && col < cols_ ? colAlignment_[std::size_t(col)] : LeftCentre;
}

void GridControl::setFixedAlignment(int col, Alignment alignment) {
    // Used only for cells of the fixed rows; a fixed column's cells below them are aligned by
    // colAlignment.
    if (col >= 0 && col < cols_) {
        fixedAlignment_[std::size_t(col)] = alignment;
        viewport()->update();
    }
}

GridControl::Alignment GridControl::fixedAlignment(int col) const {
    return col >= 0 && col < cols_ ? fixedAlignment_[std::size_t(col)] : LeftCentre;
}

void GridControl::setBackColour(const QColor& colour) {
    backColour_ = colour;
    viewport()->update();
}

void GridControl::setForeColour(const QColor& colour) {
    foreColour_ = colour;
    viewport()->update();
}

bool GridControl::setPicture(const QString& fileName) {
    QPixmap picture;
    // Loading into a local first leaves picture_ untouched when the file cannot be read.
    if (!picture.load(fileName)) {
        return false;
    }
    picture_ = picture;
    viewport()->update();
    return true;
}

void GridControl::removePicture() {
    picture_ = QPixmap();
    viewport()->update();
}

void GridControl::setRowTipHandler(std::function<QString(int)> handler) {
    rowTip_ = std::move(handler);
}

// While the bar is dragged the tip names the first row that scrolls, now at the top of the rows.
void GridControl::showScrollTip() {
    // The slider's position counts scrolling rows, so with 1 fixed row and position 5 the tip is
    // asked for row 6.
    const int row = fixedRows_ + verticalScrollBar()->sliderPosition();
    // Past the last row, or with no handler, the text is empty and any tip showing is hidden.
    const QString tip = row < rows() && rowTip_ ? rowTip_(row) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    // The tip goes at the slider's share of the bar's height: on a 200-pixel bar with maximum 40
    // and page step 10, position 20 gives 200*20/50 = 80.
    const int sliderY = bar->maximum() > 0 ? bar->height() * bar->sliderPosition() /
                                                 (bar->maximum() + bar->pageStep())
                                           : 0;
    QToolTip::showText(bar->mapToGlobal(QPoint(0, sliderY)), tip, bar);
}

int GridControl::rowHeight() const {
    // All rows share one height, the font's line height plus a margin above and below: a 16-pixel
    // font gives 22.
    return fontMetrics().height() + 2 * kCellMargin;
}

int GridControl::colPixels(int col) const {
    // Indexed without a check, so callers pass only columns from 0 to cols_ - 1.
    return Twips::toPixels(colTwips_[std::size_t(col)]);
}

// Fixed rows stand at the top; the others start below them, moved up by the scroll position.
int GridControl::rowTop(int row) const {
    if (row < fixedRows_) {
        return row * rowHeight();
    }
    // With 1 fixed row, 20-pixel rows and value 3, row 4 starts at 20, just below the header; rows
    // 1 to 3 come out at 0 or above it, which is why callers skip them through rowScrolledAway.
    return (row - verticalScrollBar()->value()) * rowHeight();
}

int GridControl::colLeft(int col) const {
    int left = 0;
    // A fixed column counts from 0; a scrolling one counts from the first scrolling column in
    // view, after all the fixed widths. With a 50-pixel fixed column, 80-pixel others and value 2,
    // column 4 starts at 50 + 80 = 130.
    const int first = col < fixedCols_ ? 0 : fixedCols_ + horizontalScrollBar()->value();
    for (int c = 0; c < fixedCols_ && col >= fixedCols_; ++c) {
        left += colPixels(c);
    }
    for (int c = first; c < col; ++c) {
        left += colPixels(c);
    }
    return left;
}

bool GridControl::rowScrolledAway(int row) const {
    // With 1 fixed row and value 3, rows 1 to 3 are scrolled away.
    return row >= fixedRows_ && row < fixedRows_ + verticalScrollBar()->value();
}

bool GridControl::colScrolledAway(int col) const {
    return col >= fixedCols_ && col < fixedCols_ + horizontalScrollBar()->value();
}

QRect GridControl::cellRect(int row, int col) const {
    return {colLeft(col), rowTop(row), colPixels(col), rowHeight()};
}

bool GridControl::cellInView(int row, int col) const {
    // Besides being in range and not scrolled away, some of the cell's rectangle must lie within
    // the viewport.
    return row >= 0 && row < rows() && col >= 0 && col < cols_ && !rowScrolledAway(row) &&
           !colScrolledAway(col) && cellRect(row, col).intersects(viewport()->rect());
}

int GridControl::rowAt(int y) const {
    // Scans every row in order, skipping scrolled-away rows whose computed tops would overlap the
    // fixed ones.
    for (int row = 0; row < rows(); ++row) {
        if (rowScrolledAway(row)) {
            continue;
        }
        const int top = rowTop(row);
        if (y >= top && y < top + rowHeight()) {
            return row;
        }
    }
    return -1;
}

int GridControl::colAt(int x) const {
    for (int col = 0; col < cols_; ++col) {
        // Skipped for the same reason as in rowAt: colLeft would place them over the fixed
        // columns.
        if (colScrolledAway(col)) {
            continue;
        }
        const int left = colLeft(col);
        if (x >= left && x < left + colPixels(col)) {
            return col;
        }
    }
    return -1;
}

void GridControl::updateScrollBars() {
    // Scrolling rows that fit below the fixed ones, at least 1: a 200-pixel viewport with 20-pixel
    // rows and 1 fixed row gives 9.
    const int visibleRows =
        std::max(viewport()->height() / std::max(rowHeight(), 1) - fixedRows_, 1);
    // With 30 rows that gives a maximum of 30 - 1 - 9 = 20, where rows 21 to 29 fill the page and
    // the last row sits on its bottom line.
    verticalScrollBar()->setRange(0, std::max(rows() - fixedRows_ - visibleRows, 0));
    // The page step is the page's row count, used by PageUp, PageDown and showCell.
    verticalScrollBar()->setPageStep(visibleRows);
    // Scroll column by column until the last column is in view.
    int trailing = 0;
    int hidden = cols_ - fixedCols_;
    int fixedWidth = 0;
    for (int c = 0; c < fixedCols_; ++c) {
        fixedWidth += colPixels(c);
    }
    // Walks back from the last column; each one that still fits beside the fixed columns need not
    // be scrolled to. With 50 fixed pixels, four scrolling columns of 80 and a 250-pixel viewport,
    // two fit and the third makes 290, so the maximum is 2.
    for (int c = cols_ - 1; c >= fixedCols_; --c) {
        trailing += colPixels(c);
        if (fixedWidth + trailing > viewport()->width()) {
            break;
        }
        --hidden;
    }
    horizontalScrollBar()->setRange(0, std::max(hidden, 0));
}

void GridControl::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    // A picture, when set, replaces the back colour and is stretched over the whole viewport.
    if (picture_.isNull()) {
        painter.fillRect(area, backColour_);
    } else {
        painter.drawPixmap(area, picture_);
    }
    const QColor face = palette().color(QPalette::Button);
    const QColor lines = palette().color(QPalette::Mid);
    for (int row = 0; row < rows(); ++row) {
        if (rowScrolledAway(row)) {
            continue;
        }
        const int top = rowTop(row);
        // Tops grow with the row once scrolled-away rows are skipped, so the first row starting
        // below the viewport ends the loop.
        if (top > area.bottom()) {
            break;
        }
        for (int col = 0; col < cols_; ++col) {
            if (colScrolledAway(col)) {
                continue;
            }
            const QRect cell = cellRect(row, col);
            if (cell.width() == 0 || cell.left() > area.right()) {
                continue;
            }
            // Fixed cells always get the button face, so a colour set on a fixed cell never shows;
            // scrolling cells without their own colour keep the background or picture.
            const bool fixed = row < fixedRows_ || col < fixedCols_;
            if (fixed) {
                painter.fillRect(cell, face);
            } else if (const QColor own = cellBackColour(row, col); own.isValid()) {
                painter.fillRect(cell, own);
            }
            // The mark is drawn in each fixed row of the sorted column.
            if (row < fixedRows_ && col == sortCol_) {
                // The sort mark: a small triangle at the header's right, pointing up ascending.
                const int size = std::max(rowHeight() / 4, 3);
                // Tip and base are a size apart, half a size either side of the centre: size 5 and
                // centre 10 give tip 8 (integer -5/2 is -2) and base 13 ascending.
                const QPoint tip(cell.right() - 2 * size,
                                 cell.center().y() + (sortOrder_ == Ascending ? -size : size) / 2);
                const int base = tip.y() + (sortOrder_ == Ascending ? size : -size);
                const QPoint mark[3] = {tip, QPoint(tip.x() - size, base),
                                        QPoint(tip.x() + size, base)};
                painter.setBrush(palette().color(QPalette::ButtonText));
                painter.setPen(Qt::NoPen);
                painter.drawPolygon(mark, 3);
                // The brush is cleared so the outlines drawn next are not filled.
                painter.setBrush(Qt::NoBrush);
            }
            painter.setPen(lines);
            // Shrunk by one so the outline lies inside the cell and neighbours share a line.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(fixed ? palette().color(QPalette::ButtonText) : foreColour_);
            const Alignment alignment = row < fixedRows_ ? fixedAlignment_[std::size_t(col)]
                                                         : colAlignment_[std::size_t(col)];
            painter.drawText(cell.adjusted(kCellMargin, 0, -kCellMargin, 0), int(toQt(alignment)),
                             cells_[std::size_t(row)][col]);
        }
    }
    // A current header is framed on the last fixed row, in the current column.
    const int focusRow = headerCurrent_ ? fixedRows_ - 1 : row_;
    // No frame while editing, since the editor covers the cell, nor when the frame's row or column
    // is scrolled away.
    if (hasFocus() && !isEditing() && focusRow >= 0 && focusRow < rows() &&
        !rowScrolledAway(focusRow) && !colScrolledAway(col_)) {
        // The keyboard's place: the current cell, or the header made current.
        const QRect current = cellRect(focusRow, col_);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(current.adjusted(1, 1, -1, -1));
    }
}

bool GridControl::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Only a key the cell editor left reaches the viewport: it ends here, or it would come on
        // to the grid as a key of its own, after the edit that key has just closed.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos().y());
        const QString tip = row >= 0 && rowTip_ ? rowTip_(row) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, viewport());
        }
        // Handled in both cases, so the base class shows no tip of its own.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void GridControl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int col = colAt(at.x());
    // An open edit is stored first, whatever is clicked, so its text lands before rows sort or
    // move.
    finishEdit();
    headerCurrent_ = false;
    if (event->button() == Qt::LeftButton && userSortAndMove_ && row >= 0 && col >= 0) {
        // A header click sorts; the current cell stays where it is apart from its column.
        if (row < fixedRows_) {
            sortByHeader(col);
            return;
        }
        if (col < fixedCols_) {
            // Starts a row drag; mouseReleaseEvent moves the row.
            dragFrom_ = row;
            return;
        }
    }
    // Outside the cells rowAt or colAt give -1, below any fixed count, so those clicks are ignored
    // along with other buttons and fixed cells.
    if (event->button() != Qt::LeftButton || row < fixedRows_ || col < fixedCols_) {
        event->ignore();
        return;
    }
    setCurrentCell(row, col);
    viewport()->update();
    emit cellClicked(row, col);
    // With setting 2 a click opens the editor on the cell it has just made current.
    if (editable_ == 2 && row_ == row && col_ == col) {
        openEditor(textMatrix(row, col));
    }
}

void GridControl::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The focus comes to the current cell, which code may have left scrolled away (going through
    // the rows): by keys or from code it is brought into view, so that the frame and what a screen
    // reader is told show. A click picks its own cell, and a window active again keeps its view.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        showCell(row_, col_);
    }
    viewport()->update(); // the current cell's frame shows
    // Qt tells the grid itself as focused once the focus has come; the cell is told after that, so
    // that a screen reader ends on the cell.
    QMetaObject::invokeMethod(
        this, [this] { GridAccessibility::currentCellFocused(*this); }, Qt::QueuedConnection);
}

void GridControl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes how many rows and columns fit, and so both ranges.
    updateScrollBars();
}

void GridControl::scrollContentsBy(int, int) {
    // Positions are worked out from the scroll values when painting, so a full repaint replaces
    // the base class's pixel scrolling.
    viewport()->update();
}
