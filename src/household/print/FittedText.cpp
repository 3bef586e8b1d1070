/*
 * Fits a text into a width, either by shrinking its font in proportion, or, where that would go
 * below the least readable size, by wrapping it at that least size. Each resulting line is then
 * written at a place computed from its width and clamped onto the paper. Writing saves and
 * restores the layout's font and current position, so only nextLine, centredLine and writeLine
 * move the position, and each of these moves it under what was written. fitLine measures all cells
 * of a row once, and writeLine prints them from one shared top and then moves under the tallest.
 * fittingSize searches for a single size at which a whole page fits.
 */
#include "FittedText.h"

#include "BlankTrimming.h"
#include "PrintLayout.h"
#include "ReadableRoom.h"
#include "TextMeasure.h"
#include "TextWrap.h"

#include <QStringList>

#include <algorithm>

namespace FittedText {

namespace {

// Example: a 12-point text 3000 twips wide, in a room of 2000, would take size 8. If 8 is at least
// kLeastSize, it prints as one line at 8, taking exactly the room. If not, it wraps. An empty
// text, measuring 0, is returned as it came.
Fit fitting(const PrintFont& font, const QString& text, double room) {
    const QString shown = trimmedRight(text);
    const double width = TextMeasure::width(font, shown);
    if (width <= room || width <= 0) {
        return {font, {text}, {width}, width};
    }
    PrintFont smaller = font;
    smaller.size = font.size * std::max(room, 0.0) / width; // widths scale with the size
    if (smaller.size >= ReadableRoom::kLeastSize) {
        return {smaller, {text}, {room}, room};
    }
    // The min keeps a font that is already below the least size from growing.
    smaller.size = std::min(font.size, ReadableRoom::kLeastSize);
    Fit wrapped{smaller, TextWrap::lines(smaller, shown, room, room), {}, 0};
    for (const QString& line : wrapped.lines) {
        wrapped.widths.push_back(TextMeasure::width(smaller, line));
        wrapped.width = std::max(wrapped.width, wrapped.widths.back());
    }
    return wrapped;
}

// The top of a fitted text's first line: on the baseline of the line's texts in the line's own
// font.
double firstTop(const PrintFont& lineFont, const Fit& fit, double y) {
    // Example: with ascents of 200 for the line's font and 140 for a shrunk fit, the fit starts 60
    // lower, so the two baselines meet.
    return y + TextMeasure::ascent(lineFont) - TextMeasure::ascent(fit.font);
}

double heightOf(const PrintFont& lineFont, const Fit& fit) {
    const double lines = fit.lines.size() * TextMeasure::lineHeight(fit.font);
    // Never less than one line of the line's font, so a shrunk text does not make its line
    // shorter.
    return std::max(TextMeasure::lineHeight(lineFont), firstTop(lineFont, fit, 0) + lines);
}

// Writes the fitted lines, each placed by placeAt from its width, and never off the paper.
Taken write(PrintLayout& layout, const Fit& fit, double y,
            const std::function<double(double width)>& placeAt) {
    // The layout's own font serves as the line font for aligning baselines and for the height
    // returned.
    const PrintFont own = layout.font();
    const double ownX = layout.currentX();
    const double ownY = layout.currentY();
    layout.setFont(fit.font);
    double top = firstTop(own, fit, y);
    for (qsizetype line = 0; line < fit.lines.size(); ++line) {
        const double width = fit.widths[std::size_t(line)];
        // The lower bound of 0 wins when a line is wider than the page, so it starts at the
        // paper's left edge.
        layout.setCurrentX(
            std::clamp(placeAt(width), 0.0, std::max(0.0, layout.pageWidth() - width)));
        layout.setCurrentY(top);
        layout.text(fit.lines[line]);
        top += TextMeasure::lineHeight(fit.font);
    }
    layout.setFont(own);
    layout.setCurrentX(ownX);
    layout.setCurrentY(ownY);
    return {fit.width, heightOf(own, fit)};
}

} // namespace

Taken taken(const PrintFont& lineFont, const QString& text, double room) {
    const Fit fit = fitting(lineFont, text, room);
    return {fit.width, heightOf(lineFont, fit)};
}

// Twice the distance to the nearer limit: centre 5000 between 1000 and 7000 gives 2 × 2000 = 4000.
// A centre outside the limits gives a negative room.
double centredRoom(double centre, double left, double right) {
    return 2 * std::min(centre - left, right - centre);
}

Taken within(PrintLayout& layout, const QString& text, double x, double y, double room) {
    return write(layout, fitting(layout.font(), text, room), y, [x](double) { return x; });
}

Taken centred(PrintLayout& layout, const QString& text, double centre, double y, double left,
              double right) {
    const Fit fit = fitting(layout.font(), text, centredRoom(centre, left, right));
    return write(layout, fit, y, [centre](double width) { return centre - width / 2; });
}

void nextLine(PrintLayout& layout) {
    // Moves one line of the layout's font regardless of what was written.
    layout.setCurrentY(layout.currentY() + TextMeasure::lineHeight(layout.font()));
    layout.setCurrentX(layout.page().left);
}

namespace {

void moveUnder(PrintLayout& layout, const Taken& taken) {
    layout.setCurrentY(layout.currentY() + taken.height);
    layout.setCurrentX(layout.page().left);
}

} // namespace

Taken centredLine(PrintLayout& layout, const QString& text, double centre, Span span) {
    const Taken printed = centred(layout, text, centre, layout.currentY(), span.left, span.right);
    moveUnder(layout, printed);
    return printed;
}

namespace {

double roomOf(const Cell& cell) {
    return cell.centre ? centredRoom(*cell.centre, cell.span.left, cell.span.right)
                       : cell.span.right - cell.span.left;
}

} // namespace

FittedLine fitLine(const PrintFont& lineFont, const std::vector<Cell>& cells) {
    FittedLine line{{}, TextMeasure::lineHeight(lineFont)};
    for (const Cell& cell : cells) {
        Fit fit = fitting(lineFont, cell.text, roomOf(cell));
        line.height = std::max(line.height, heightOf(lineFont, fit));
        line.cells.push_back({cell, std::move(fit)});
    }
    return line;
}

void writeLine(PrintLayout& layout, const FittedLine& line) {
    // The top is taken once, and write restores the current y after each cell, so every cell
    // starts on the same line.
    const double y = layout.currentY();
    for (const auto& [cell, fit] : line.cells) {
        if (cell.centre) {
            const double centre = *cell.centre;
            write(layout, fit, y, [centre](double width) { return centre - width / 2; });
        } else {
            const double left = cell.span.left;
            write(layout, fit, y, [left](double) { return left; });
        }
    }
    // Moves by the tallest cell's height, which fitLine found.
    moveUnder(layout, {0, line.height});
}

void cellLine(PrintLayout& layout, const std::vector<Cell>& cells) {
    writeLine(layout, fitLine(layout.font(), cells));
}

double fittingSize(double base, double room, const std::function<double(double)>& extentAt) {
    constexpr double least = ReadableRoom::kLeastSize;
    // A base at or below the least size is returned as given, even when it is below the least
    // size.
    if (base <= least || extentAt(base) <= room) {
        return base;
    }
    if (extentAt(least) > room) {
        return least;
    }
    // fits always fits and tooLarge never does. Each step halves the gap between them, and after
    // 40 steps the gap is negligible, so fits is the largest fitting size to within that
    // precision. This assumes extentAt grows with the size.
    double fits = least;
    double tooLarge = base;
    for (int step = 0; step < 40; ++step) {
        const double middle = (fits + tooLarge) / 2;
        (extentAt(middle) <= room ? fits : tooLarge) = middle;
    }
    return fits;
}

double lineHeightAt(PrintFont font, double points) {
    // Measured at ReadableRoom::readable(points), not at points itself.
    font.size = ReadableRoom::readable(points);
    return TextMeasure::lineHeight(font);
}

double headingHeight(const PrintFont& font, double base, double gaps) {
    // Example: a base of 10 adds one line at 12, one at 8 and one at 10, then the gaps.
    return lineHeightAt(font, base + 2) + lineHeightAt(font, base - 2) + lineHeightAt(font, base) +
           gaps;
}

} // namespace FittedText
