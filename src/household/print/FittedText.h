#pragma once

#include "PrintFont.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class PrintLayout;

// Texts kept within their column: a text wider than its room prints smaller, in the size at which
// it is as wide as the room, on the same baseline as the line's other texts, so that it never runs
// into the column beside it or off the paper. Where that size would be below the least readable
// size, the text prints in the least size instead, broken at blanks (a word wider than the room
// between letters) into lines one under another within its room. Blanks at a text's end take no
// room. The layout's font and current position are left as they were, unless a function says it
// moves.
namespace FittedText {

// The least room kept between a text and the column beside it or the paper's edge, in twips.
constexpr double kGap = 60;

// A text's room on its line, left to right, in twips.
struct Span {
    double left;
    double right;
};

// What a text took where it printed: the width of its widest line, and the height from the top
// of its line to the bottom of its last line (at least the line's own height), in twips.
struct Taken {
    double width;
    double height;
};

// What text takes within room on a line of lineFont, without printing it.
Taken taken(const PrintFont& lineFont, const QString& text, double room);
// The room of a text centred on centre, never left of left nor right of right.
double centredRoom(double centre, double left, double right);
// Writes text from x on the line whose top is y, within room.
Taken within(PrintLayout& layout, const QString& text, double x, double y, double room);
// Writes text centred on centre on the line whose top is y, never left of left nor right of
// right.
Taken centred(PrintLayout& layout, const QString& text, double centre, double y, double left,
              double right);

// Lines of a printout that never break its page: each writes at the current y and moves under
// the line, one line of the layout's font or the lines the text took, to the left margin.
void nextLine(PrintLayout& layout);
// Writes text centred on centre within span, smaller when it is wider; returns what it took.
Taken centredLine(PrintLayout& layout, const QString& text, double centre, Span span);

// One text of a line of several, and its place: from its span's left, or centred on centre
// within its span.
struct Cell {
    QString text;
    Span span;
    std::optional<double> centre = std::nullopt;
};

// How a text prints within its room: its font, its lines, the width of each and of the widest.
struct Fit {
    PrintFont font;
    QStringList lines;
    std::vector<double> widths;
    double width;
};

// A line of cells fitted to their rooms, each text measured once: what it prints as, and the
// height the line takes (that of its tallest cell). To write where it was fitted for: in the font
// of the line it was fitted in.
struct FittedLine {
    struct FittedCell {
        Cell cell;
        Fit fit;
    };
    std::vector<FittedCell> cells;
    double height;
};
FittedLine fitLine(const PrintFont& lineFont, const std::vector<Cell>& cells);
// Writes a fitted line at the current y, in the layout's font, and moves under it, to the left
// margin.
void writeLine(PrintLayout& layout, const FittedLine& line);
// Fits the cells to a line of the layout's font and writes them.
void cellLine(PrintLayout& layout, const std::vector<Cell>& cells);

// The largest size up to base, and never below the least readable size, at which
// extentAt(size), a printout's height at that size, is at most room: at the largest sizes the
// font dialog offers, even a page's headings would run off the paper, and the whole page prints
// smaller instead. Where nothing fits even at the least size, the least size.
double fittingSize(double base, double room, const std::function<double(double)>& extentAt);

// The height of a line of a font at a size (a readable one).
double lineHeightAt(PrintFont font, double points);

// The height of a list page's heading over a base size: its title in the base + 2, its date line
// in the base - 2, its column headings in the base, and gaps twips between them.
double headingHeight(const PrintFont& font, double base, double gaps);

} // namespace FittedText
