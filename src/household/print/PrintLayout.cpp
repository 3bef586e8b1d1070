/*
 * Implements PrintLayout by appending text, line and box items to the last page of the held
 * document, at a current position that each writer moves on. Every page change passes through
 * setPage, and so through ReadableRoom::withRoom. Paragraphs and tables call makeRoomFor before
 * each line or row, and that is where pages break. startDocument records the page current at that
 * moment as the document's page.
 */
#include "PrintLayout.h"

#include "ReadableRoom.h"
#include "TextMeasure.h"
#include "TextWrap.h"

#include <algorithm>

namespace {

// Hard line breaks: a carriage return, a line feed, or both together.
QStringList hardLines(const QString& text) {
    // Pairs are joined first. Turning each '\r' into '\n' before them would make "a\r\nb" into
    // "a\n\nb", three lines with an empty one between, instead of "a" and "b".
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    joined.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return joined.split(QLatin1Char('\n'));
}

// Space around a table cell's text, in twips.
constexpr double kCellPadding = 60;

} // namespace

void PrintLayout::setPage(const PageGeometry& page) {
    page_ = ReadableRoom::withRoom(page);
}

PrintLayout::Orientation PrintLayout::orientation() const {
    return page_.width > page_.height ? Orientation::Landscape : Orientation::Portrait;
}

void PrintLayout::setOrientation(Orientation orientation) {
    if (orientation != this->orientation()) {
        // Side margins that left room across may leave too little of the paper's other side.
        setPage({page_.height, page_.width, page_.left, page_.top, page_.right, page_.bottom});
    }
}

void PrintLayout::setMargins(double left, double top, double right, double bottom) {
    setPage({page_.width, page_.height, left, top, right, bottom});
}

void PrintLayout::setFont(const PrintFont& font) {
    font_ = font;
    font_.size = ReadableRoom::readable(font.size);
}

void PrintLayout::setFontSize(double points) {
    font_.size = ReadableRoom::readable(points);
}

double PrintLayout::textWidth(const QString& text) const {
    return TextMeasure::width(font_, text);
}

double PrintLayout::textHeight(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    QStringList lines = hardLines(text);
    // Only the empty line left by a break at the very end is dropped: "a\n" counts as one line,
    // and "\n" alone counts as one, not two.
    if (lines.size() > 1 && lines.last().isEmpty()) {
        lines.removeLast();
    }
    qsizetype count = 0;
    for (const QString& line : lines) {
        // Each hard line is wrapped from the left margin, so the height matches a paragraph
        // written from the left margin, not from the current x.
        count += wrap(line, page_.left).size();
    }
    return count * TextMeasure::lineHeight(font_);
}

void PrintLayout::clear() {
    // The page is kept with no pages: pageCount is 0 until startDocument or something is written.
    document_ = PrintDocument{page_, {}};
    inDocument_ = false;
    shownPage_ = 1;
}

void PrintLayout::startDocument() {
    document_ = PrintDocument{page_, {PrintPage{}}};
    inDocument_ = true;
    shownPage_ = 1;
    x_ = page_.left;
    y_ = page_.top;
}

QStringList PrintLayout::wrap(const QString& text, double firstX) const {
    // The first line gets the room from firstX to the right margin, and the rest get the full
    // width. With a 12240-twip page, 1440-twip margins and firstX 3000, that is 7800 twips, then
    // 9360.
    return TextWrap::lines(font_, text, rightEdge() - firstX, rightEdge() - page_.left);
}

void PrintLayout::place(PrintItem item) {
    if (document_.pages.empty()) {
        document_.pages.emplace_back();
    }
    document_.pages.back().items.push_back(std::move(item));
}

void PrintLayout::makeRoomFor(double height) {
    // The y_ > page_.top test lets a block at the top of a page stay there however tall it is, so
    // no block asks for a new page forever.
    if (y_ + height > bottomEdge() && y_ > page_.top) {
        newPage();
    }
}

void PrintLayout::paragraph(const QString& text) {
    const double height = TextMeasure::lineHeight(font_);
    for (const QString& hardLine : hardLines(text)) {
        for (const QString& line : wrap(hardLine, x_)) {
            makeRoomFor(height);
            if (!line.isEmpty()) {
                place(PrintText{x_, y_, line, font_, textColour_});
            }
            y_ += height;
            x_ = page_.left;
        }
    }
}

void PrintLayout::text(const QString& text) {
    if (!text.isEmpty()) {
        place(PrintText{x_, y_, text, font_, textColour_});
    }
    x_ += textWidth(text);
}

void PrintLayout::unwrappedLine(const QString& text) {
    const double height = TextMeasure::lineHeight(font_);
    makeRoomFor(height);
    if (!text.isEmpty()) {
        place(PrintText{x_, y_, text, font_, textColour_});
    }
    y_ += height;
    x_ = page_.left;
}

void PrintLayout::line(double x1, double y1, double x2, double y2) {
    place(PrintLine{x1, y1, x2, y2, lineColour_});
}

void PrintLayout::box(double x, double y, double width, double height) {
    place(PrintBox{QRectF(x, y, width, height), lineColour_, std::nullopt});
}

void PrintLayout::filledBox(double x, double y, double width, double height, const QColor& fill) {
    place(PrintBox{QRectF(x, y, width, height), std::nullopt, fill});
}

void PrintLayout::newPage() {
    // With no page yet, the page being left is made first, so output continues on the second page.
    if (document_.pages.empty()) {
        document_.pages.emplace_back();
    }
    document_.pages.emplace_back();
    x_ = page_.left;
    y_ = page_.top;
}

void PrintLayout::table(const PrintTable& table) {
    for (int row = 0; row < table.rowCount(); ++row) {
        // A row is as tall as its tallest cell font's line plus padding above and below: a
        // 276-twip line gives 396. A row height set in the table replaces this, larger or smaller.
        double height = 0;
        for (int column = 0; column < table.columnCount(); ++column) {
            const PrintFont font = table.cell(row, column).font.value_or(font_);
            height = std::max(height, TextMeasure::lineHeight(font) + 2 * kCellPadding);
        }
        height = table.rowHeight(row).value_or(height);
        // Room is asked for the whole row, so a row moves to the next page whole instead of
        // splitting.
        makeRoomFor(height);
        double left = page_.left;
        for (int column = 0; column < table.columnCount(); ++column) {
            const PrintTable::Cell& cell = table.cell(row, column);
            const double width = table.columnWidth(column);
            const QRectF area(left, y_, width, height);
            if (cell.background) {
                filledBox(area.x(), area.y(), width, height, *cell.background);
            }
            box(area.x(), area.y(), width, height);
            if (!cell.text.isEmpty()) {
                const PrintFont font = cell.font.value_or(font_);
                const QRectF inside =
                    area.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
                const double textWidth = TextMeasure::width(font, cell.text);
                const double lineHeight = TextMeasure::lineHeight(font);
                double x = inside.left();
                // Cell text stays on one line, unwrapped. Right is tested before centre, so a cell
                // with both flags aligns right. Centred in an inside area from 1000 to 3000 twips,
                // an 800-twip text starts at 1600.
                if (cell.alignment & Qt::AlignRight) {
                    x = inside.right() - textWidth;
                } else if (cell.alignment & Qt::AlignHCenter) {
                    x = inside.center().x() - textWidth / 2;
                }
                double y = inside.top();
                if (cell.alignment & Qt::AlignBottom) {
                    y = inside.bottom() - lineHeight;
                } else if (cell.alignment & Qt::AlignVCenter) {
                    y = inside.center().y() - lineHeight / 2;
                }
                place(PrintText{x, y, cell.text, font, textColour_});
            }
            left += width;
        }
        y_ += height;
    }
    x_ = page_.left;
}

void PrintLayout::setShownPage(int page) {
    // The max keeps the clamp range valid with no pages, where the page shown is 1.
    shownPage_ = std::clamp(page, 1, std::max(1, pageCount()));
}
