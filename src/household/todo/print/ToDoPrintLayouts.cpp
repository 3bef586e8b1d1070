#include "ToDoPrintLayouts.h"

#include "FittedText.h"
#include "HeadedRows.h"
#include "PrintLayout.h"
#include "ReadableRoom.h"
#include "TextMeasure.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ToDoPrintLayouts {

namespace {

// Discards the previous document and starts one in the print font and colour.
void prepare(PrintLayout& layout, const Options& options) {
    layout.clear();
    layout.setFont(options.font);
    layout.setTextColour(options.colour);
    layout.setLineColour(options.colour);
    layout.startDocument();
}

void horizontalLine(PrintLayout& layout, double x1, double x2, double y) {
    layout.line(x1, y, x2, y);
}

// The list's columns, each a share of the printable width (between the left and right margins):
// the frame 100 twips inside it, the separators at 1 / 2.7 and 1 / 1.47 of it, the headings
// centred on 1 / 5.2, 1 / 1.9 and 1 / 1.2 of it, the items from 360 twips into it. Every text
// keeps the least gap from the lines beside it.
struct ListColumns {
    double frameLeft;
    double frameRight;
    double firstSeparator;
    double secondSeparator;
    double itemX;
    double itemCentre;
    double toDoDateCentre;
    double actualDateCentre;

    explicit ListColumns(const PageGeometry& page) {
        const double left = page.left;
        const double width = page.width - page.left - page.right;
        frameLeft = left + 100;
        frameRight = left + width - 100;
        firstSeparator = left + width / 2.7;
        secondSeparator = left + width / 1.47;
        itemX = left + 360;
        itemCentre = left + width / 5.2;
        toDoDateCentre = left + width / 1.9;
        actualDateCentre = left + width / 1.2;
    }
    double centre() const { return (frameLeft + frameRight) / 2; }
    FittedText::Span frame() const {
        return {frameLeft + FittedText::kGap, frameRight - FittedText::kGap};
    }
    FittedText::Span item() const {
        return {frameLeft + FittedText::kGap, firstSeparator - FittedText::kGap};
    }
    FittedText::Span toDoDate() const {
        return {firstSeparator + FittedText::kGap, secondSeparator - FittedText::kGap};
    }
    FittedText::Span actualDate() const {
        return {secondSeparator + FittedText::kGap, frameRight - FittedText::kGap};
    }
};

void asOfLine(PrintLayout& layout, const Options& options, const ListColumns& columns,
              double base) {
    layout.setFontSize(base - 2);
    if (options.asOfDateOff) {
        // The line keeps its height, so the page looks the same either way.
        FittedText::nextLine(layout);
        return;
    }
    // English month names whatever the desktop's language, as the rest of the printout.
    FittedText::centredLine(layout,
                            "As of  " + QLocale::c().toString(options.today, "MMMM dd, yyyy"),
                            columns.centre(), columns.frame());
}

// The gaps of a list page's heading: 30 twips above the column headings and 100 under them.
constexpr double kListHeadingGaps = 30 + 100;

void listPageHeader(PrintLayout& layout, const Options& options, double base, double top,
                    double bottom) {
    const ListColumns columns(layout.page());
    layout.setCurrentY(top);
    if (!options.gridLinesOff) {
        horizontalLine(layout, columns.frameLeft, columns.frameRight, top);
        layout.line(columns.frameLeft, top, columns.frameLeft, bottom);
        layout.line(columns.frameRight, top, columns.frameRight, bottom);
    }
    layout.setTextColour(options.colour);
    layout.setLineColour(options.colour);
    layout.setFontSize(base + 2);
    FittedText::centredLine(layout, "To Do List", columns.centre(), columns.frame());
    asOfLine(layout, options, columns, base);
    if (!options.gridLinesOff) {
        const double y = layout.currentY();
        horizontalLine(layout, columns.frameLeft, columns.frameRight, y);
        layout.line(columns.firstSeparator, y, columns.firstSeparator, bottom);
        layout.line(columns.secondSeparator, y, columns.secondSeparator, bottom);
    }
    layout.setCurrentY(layout.currentY() + 30);
    layout.setFontSize(base);
    FittedText::cellLine(layout, {{"To Do Item", columns.item(), columns.itemCentre},
                                  {"To Do Date", columns.toDoDate(), columns.toDoDateCentre},
                                  {"Actual Date", columns.actualDate(), columns.actualDateCentre}});
    if (!options.gridLinesOff) {
        horizontalLine(layout, columns.frameLeft, columns.frameRight, layout.currentY());
        horizontalLine(layout, columns.frameLeft, columns.frameRight, bottom);
    }
    layout.setCurrentY(layout.currentY() + 100);
}

// A row's texts: the item from its column's start, filled to the 25 characters of an item (a
// longer one prints whole), and the two dates centred in their columns, nothing for a date that
// holds only blanks.
std::vector<FittedText::Cell> rowCells(const ListColumns& columns, const ToDoRow& row) {
    const auto date = [](const QString& text) {
        return text.trimmed().isEmpty() ? QString() : text;
    };
    return {{row.item.leftJustified(25), {columns.itemX, columns.item().right}},
            {date(row.toDoDate), columns.toDoDate(), columns.toDoDateCentre},
            {date(row.actualDate), columns.actualDate(), columns.actualDateCentre}};
}

// The worksheet's first line, from the paper's top edge.
constexpr double kWorksheetTop = 360;

// The size of the worksheet's column headings and rows: the base - 4, and never below the least
// readable size.
double worksheetHeadingSize(double base) {
    return ReadableRoom::readable(base - 4);
}

// Where the worksheet's rows start: under the title in the base size, 20 twips, the column
// headings, 20 and 100 twips.
double worksheetRowsStart(const PrintFont& font, double base) {
    return kWorksheetTop + FittedText::lineHeightAt(font, base) + 20 +
           FittedText::lineHeightAt(font, worksheetHeadingSize(base)) + 20 + 100;
}

// Lays the list out in base: a row (it starts on whole twips) goes on the next page, under its
// heading, when it would pass the bottom margin; right under a heading it stays, so that a heading
// that fills the page by itself still ends with every row printed once. Lays out only the row
// only where one is given; returns the first row that stays there past the bottom margin.
std::optional<std::size_t> listIn(PrintLayout& layout, const std::vector<ToDoRow>& rows,
                                  const Options& options, double base,
                                  std::optional<std::size_t> only, double top, double bottom) {
    prepare(layout, options);
    layout.setFontSize(base);
    const ListColumns columns(layout.page());
    std::optional<std::size_t> overflow;
    bool pageHeaded = false;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const ToDoRow& row = rows[index];
        if (row.item.trimmed().isEmpty() || (only && index != *only)) {
            continue;
        }
        const std::vector<FittedText::Cell> cells = rowCells(columns, row);
        // Each text of a row, and each line it takes, on the row's line.
        const FittedText::FittedLine line = FittedText::fitLine(layout.font(), cells);
        bool underHeading = !pageHeaded;
        if (!pageHeaded) {
            listPageHeader(layout, options, base, top, bottom);
            pageHeaded = true;
        } else if (std::round(layout.currentY()) + line.height > bottom) {
            layout.newPage();
            listPageHeader(layout, options, base, top, bottom);
            underHeading = true;
        }
        layout.setCurrentY(std::round(layout.currentY()));
        if (underHeading && !overflow && layout.currentY() + line.height > bottom) {
            overflow = index;
        }
        FittedText::writeLine(layout, line);
    }
    layout.endDocument();
    return overflow;
}

} // namespace

void buildList(PrintLayout& layout, const std::vector<ToDoRow>& rows, const Options& options) {
    const PageGeometry& page = layout.page();
    const double top = page.top + 300;
    const double bottom = page.height - page.bottom;
    HeadedRows::layOut(
        options.font, options.font.size, bottom - top,
        [&](double size) {
            return FittedText::headingHeight(options.font, size, kListHeadingGaps);
        },
        [&](double base, std::optional<std::size_t> only) {
            return listIn(layout, rows, options, base, only, top, bottom);
        });
}

void buildWorksheet(PrintLayout& layout, const Options& options) {
    prepare(layout, options);
    const double width = layout.pageWidth();
    const double height = layout.pageHeight();
    // The sheet's bottom: a line of the base size and 300 twips above the paper's edge. In a size
    // where the heading and one row would pass it, the whole sheet prints smaller.
    const auto bottomAt = [&](double size) {
        return height - std::round(FittedText::lineHeightAt(options.font, size) + 10) - 300;
    };
    const double base = FittedText::fittingSize(options.font.size, height, [&](double size) {
        return worksheetRowsStart(options.font, size) +
               FittedText::lineHeightAt(options.font, worksheetHeadingSize(size)) +
               (height - bottomAt(size));
    });
    layout.setFontSize(base);
    const double bottom = bottomAt(base);
    const double top = kWorksheetTop;
    layout.setCurrentY(top);
    if (!options.gridLinesOff) {
        horizontalLine(layout, 2, width - 8, top);
    }
    FittedText::centredLine(layout, "To Do Item Worksheet", width / 2,
                            {2 + FittedText::kGap, width - 8 - FittedText::kGap});
    if (!options.gridLinesOff) {
        horizontalLine(layout, 2, width - 8, layout.currentY());
    }
    layout.setCurrentY(layout.currentY() + 20);
    layout.setFontSize(worksheetHeadingSize(base));
    const double headerY = layout.currentY();
    // The columns between the sheet's edges at 2 and width - 10 and its separators.
    const double edges[] = {2, width / 10, width / 1.65, width / 1.25, width - 10};
    const std::pair<double, const char*> headings[] = {
        {width / 20, "Priority"},
        {width / 2.9, "To Do Item"},
        {width / 1.43, "To Do Date"},
        {width / 1.12, "Actual Date"},
    };
    std::vector<FittedText::Cell> cells;
    for (std::size_t column = 0; column < std::size(headings); ++column) {
        cells.push_back({headings[column].second,
                         {edges[column] + FittedText::kGap, edges[column + 1] - FittedText::kGap},
                         headings[column].first});
    }
    FittedText::cellLine(layout, cells);
    layout.setCurrentY(layout.currentY() + 20);
    if (!options.gridLinesOff) {
        horizontalLine(layout, 2, width - 10, layout.currentY());
    }
    layout.setCurrentY(layout.currentY() + 100);
    // Rows of one blank line of the headings' font and 100 twips, down to the sheet's bottom and
    // never past the bottom margin: the sheet prints on one page.
    const double rowHeight = TextMeasure::lineHeight(layout.font());
    const double lastRowEnd = height - layout.page().bottom;
    while (layout.currentY() < bottom && layout.currentY() + rowHeight <= lastRowEnd) {
        FittedText::nextLine(layout);
        const double y = layout.currentY();
        if (!options.gridLinesOff) {
            layout.line(2, top, 2, y);
            layout.line(width - 10, top, width - 10, y);
            layout.line(width / 10, headerY - 10, width / 10, y);
            layout.line(width / 1.65, headerY - 20, width / 1.65, y);
            layout.line(width / 1.25, headerY - 20, width / 1.25, y);
            horizontalLine(layout, 2, width - 6, y);
        }
        layout.setCurrentY(y + 100);
    }
    layout.setShownPage(1);
    layout.endDocument();
}

} // namespace ToDoPrintLayouts
