#include "PlannerPrintouts.h"

#include "FittedText.h"
#include "HeadedRows.h"
#include "PrintSettingsValues.h"

#include <algorithm>

namespace {

// The print font and colour of the settings, each value that converts; then a new document.
// Returns the base size, or nothing when the size cannot be used.
std::optional<double> startDocument(PrintLayout& layout, const PrintSettings& settings) {
    layout.setFont(printFontOf(settings, layout.font()));
    if (const auto colour = printColourOf(settings)) {
        layout.setTextColour(*colour);
        layout.setLineColour(*colour);
    }
    layout.startDocument();
    const auto size = PrintValue::toSingle(settings.PrintFontSize);
    if (!size || *size <= 0) {
        return std::nullopt;
    }
    return double(*size);
}

// The room between the margins, across: where a page's columns stand, as shares of its width.
struct Across {
    double left;
    double width;
    double at(double share) const { return left + width * share; }
    double right() const { return left + width; }
    // The room less the gap kept from the margins.
    FittedText::Span inside() const {
        return {left + FittedText::kGap, right() - FittedText::kGap};
    }
};

Across across(const PrintLayout& layout) {
    const PageGeometry& page = layout.page();
    return {page.left, page.width - page.left - page.right};
}

QString dayTitle(const QDate& date) {
    return "Appointments/Activities For " + MonthListing::monthName(date.month()) + ' ' +
           QString::number(date.day()) + ", " + QString::number(date.year());
}

// The title with a blank line above in the title size and one below in the small size, then the
// headings on one line, always underlined; afterwards the entries' own effects.
void dayHeading(PrintLayout& layout, const DayPrint& day, const PrintSettings& settings,
                double base, const std::vector<FittedText::Cell>& headings) {
    const PrintFont entries = layout.font();
    layout.setFontSize(base + 2);
    FittedText::nextLine(layout);
    const Across room = across(layout);
    FittedText::centredLine(layout, dayTitle(day.date), room.at(0.5), room.inside());
    layout.setFontSize(base - 2);
    FittedText::nextLine(layout);
    layout.setUnderline(true);
    layout.setCurrentY(layout.currentY() + 10);
    layout.setFontSize(base);
    FittedText::cellLine(layout, headings);
    layout.setCurrentY(layout.currentY() + 10);
    layout.setUnderline(
        PrintValue::toBoolean(settings.PrintFontUnderline).value_or(entries.underline));
    layout.setStrikeout(
        PrintValue::toBoolean(settings.PrintFontStrikethru).value_or(entries.strikeout));
}

// The columns of a day page's rows, in twips: a time centred in its column, an activity from
// its column's start to the next column's.
struct DayColumns {
    double timeCentre;
    FittedText::Span time;
    double activityLeft;
    double activityRight;
};

// One column, in shares of the width P between the margins: times centred on P / 10, activities
// from P / 6 to the right margin.
DayColumns oneColumn(const Across& room) {
    const FittedText::Span inside = room.inside();
    return {room.at(1 / 10.0),
            {inside.left, room.at(1 / 6.0) - FittedText::kGap},
            room.at(1 / 6.0),
            inside.right};
}

// Two columns: on the left times centred on P / 20 and activities from P / 9 up to the right
// column's time; on the right times centred on P / 1.85 and activities from P / 1.65 to the right
// margin.
std::pair<DayColumns, DayColumns> twoColumns(const Across& room) {
    const FittedText::Span inside = room.inside();
    const DayColumns right{room.at(1 / 1.85),
                           {room.at(1 / 9.0), room.at(1 / 1.65) - FittedText::kGap},
                           room.at(1 / 1.65),
                           inside.right};
    const DayColumns left{room.at(1 / 20.0),
                          {inside.left, room.at(1 / 9.0) - FittedText::kGap},
                          room.at(1 / 9.0),
                          right.time.right};
    return {left, right};
}

struct DayRow {
    const QString& time;
    const QString& activity;
    DayColumns columns;
};

// The start of the room a time takes in its column, when printed.
double timeStart(const PrintLayout& layout, const DayRow& row) {
    const DayColumns& columns = row.columns;
    const double room =
        FittedText::centredRoom(columns.timeCentre, columns.time.left, columns.time.right);
    return columns.timeCentre - FittedText::taken(layout.font(), row.time, room).width / 2;
}

// The base size a day page prints in: the size asked for, or smaller where the title, the
// headings and the printed lines would run past the bottom margin.
double dayPageSize(const PrintLayout& layout, double base, int lines) {
    const PageGeometry& page = layout.page();
    return FittedText::fittingSize(base, page.height - page.top - page.bottom, [&](double size) {
        return FittedText::lineHeightAt(layout.font(), size + 2) +
               FittedText::headingHeight(layout.font(), size, 20) +
               lines * FittedText::lineHeightAt(layout.font(), size);
    });
}

// One printed line of one or two day rows, left out when all of their boxes are empty. An
// activity reaches at most to the time beside it, or to its column's end where that is empty. A
// line that would pass the bottom margin (its texts taking several lines each at the least size)
// goes on a new page.
void dayLine(PrintLayout& layout, std::initializer_list<DayRow> rows) {
    std::vector<FittedText::Cell> cells;
    bool empty = true;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        empty = empty && row->time.isEmpty() && row->activity.isEmpty();
        double activityRight = row->columns.activityRight;
        if (const auto next = row + 1; next != rows.end() && !next->time.isEmpty()) {
            activityRight = std::min(activityRight, timeStart(layout, *next) - FittedText::kGap);
        }
        cells.push_back({row->time, row->columns.time, row->columns.timeCentre});
        cells.push_back({row->activity, {row->columns.activityLeft, activityRight}});
    }
    if (empty) {
        return;
    }
    const PageGeometry& page = layout.page();
    const FittedText::FittedLine line = FittedText::fitLine(layout.font(), cells);
    if (layout.currentY() + line.height > page.height - page.bottom &&
        layout.currentY() > page.top) {
        layout.newPage();
    }
    FittedText::writeLine(layout, line);
}

} // namespace

void BuildDayPrintOneColumn(PrintLayout& layout, const DayPrint& day,
                            const PrintSettings& settings) {
    int lines = 0;
    for (std::size_t row = 0; row < day.times.size(); ++row) {
        lines += day.times[row].isEmpty() && day.activities[row].isEmpty() ? 0 : 1;
    }
    const double base =
        dayPageSize(layout, startDocument(layout, settings).value_or(layout.font().size), lines);
    const Across room = across(layout);
    const DayColumns columns = oneColumn(room);
    dayHeading(layout, day, settings, base,
               {{"Time", columns.time, columns.timeCentre},
                {"Appointment/Activity",
                 {columns.activityLeft, columns.activityRight},
                 room.at(1 / 3.0)}});
    for (std::size_t row = 0; row < day.times.size(); ++row) {
        dayLine(layout, {{day.times[row], day.activities[row], columns}});
    }
    layout.endDocument();
}

void BuildDayPrintTwoColumns(PrintLayout& layout, const DayPrint& day,
                             const PrintSettings& settings) {
    constexpr std::size_t kHalf = std::size_t(YearFile::kRows) / 2;
    int lines = 0;
    for (std::size_t row = 0; row < kHalf; ++row) {
        const bool empty = day.times[row].isEmpty() && day.activities[row].isEmpty() &&
                           day.times[row + kHalf].isEmpty() &&
                           day.activities[row + kHalf].isEmpty();
        lines += empty ? 0 : 1;
    }
    const double base =
        dayPageSize(layout, startDocument(layout, settings).value_or(layout.font().size), lines);
    const Across room = across(layout);
    const auto [left, right] = twoColumns(room);
    dayHeading(
        layout, day, settings, base,
        {{"Time", left.time, left.timeCentre},
         {"Appointment/Activity",
          {left.activityLeft, right.timeCentre - FittedText::kGap},
          room.at(1 / 3.55)},
         {"Time", right.time, right.timeCentre},
         {"Appointment/Activity", {right.activityLeft, right.activityRight}, room.at(1 / 1.3)}});
    for (std::size_t row = 0; row < kHalf; ++row) {
        dayLine(layout, {{day.times[row], day.activities[row], left},
                         {day.times[row + kHalf], day.activities[row + kHalf], right}});
    }
    layout.endDocument();
}

namespace {

// The month page's frame, 100 twips inside the margins, and its columns inside it between their
// separators, in shares of the width P between the margins: the day label from P / 30, the time
// centred on P / 5, the activity from P / 3.3.
struct MonthColumns {
    double frameLeft;
    double frameRight;
    double firstSeparator;
    double secondSeparator;
    FittedText::Span inFrame;
    FittedText::Span day;
    FittedText::Span time;
    FittedText::Span activity;

    explicit MonthColumns(const Across& room)
        : frameLeft(room.left + 100), frameRight(room.right() - 100),
          firstSeparator(room.at(1 / 8.5)),
          secondSeparator(room.at(1 / 3.5)), inFrame{frameLeft + FittedText::kGap,
                                                     frameRight - FittedText::kGap},
          day{inFrame.left, firstSeparator - FittedText::kGap},
          time{firstSeparator + FittedText::kGap, secondSeparator - FittedText::kGap},
          activity{secondSeparator + FittedText::kGap, inFrame.right} {}
};

// The heading block of a month page: frame, title, date line, separators and column headings.
void monthHeading(PrintLayout& layout, const MonthPrint& month, double base) {
    const PageGeometry& page = layout.page();
    const Across room = across(layout);
    const MonthColumns columns(room);
    const double bottom = page.height - page.bottom;
    const double top = page.top + 300;
    const double left = columns.frameLeft;
    const double right = columns.frameRight;
    layout.setCurrentY(top);
    if (month.gridLines) {
        layout.line(left, top, right, top);
        layout.line(left, top, left, bottom);
        layout.line(right, top, right, bottom);
    }
    layout.setFontSize(base + 2);
    FittedText::centredLine(layout,
                            "Monthly Calendar For " + MonthListing::monthName(month.month) + ", " +
                                QString::number(month.year),
                            room.at(0.5), columns.inFrame);
    layout.setFontSize(base - 2);
    FittedText::centredLine(layout,
                            "As of  " + MonthListing::monthName(month.today.month()) + ' ' +
                                QString("%1").arg(month.today.day(), 2, 10, QChar('0')) + ", " +
                                QString::number(month.today.year()),
                            room.at(0.5), columns.inFrame);
    if (month.gridLines) {
        const double y = layout.currentY();
        layout.line(left, y, right, y);
        layout.line(columns.firstSeparator, y, columns.firstSeparator, bottom);
        layout.line(columns.secondSeparator, y, columns.secondSeparator, bottom);
    }
    layout.setCurrentY(layout.currentY() + 10);
    layout.setFontSize(base);
    FittedText::cellLine(layout, {{"Day", columns.day, room.at(1 / 17.0)},
                                  {"Time", columns.time, room.at(1 / 5.0)},
                                  {"Appointment/Activity", columns.activity, room.at(1 / 1.6)}});
    if (month.gridLines) {
        const double y = layout.currentY();
        layout.line(left, y, right, y);
        layout.line(left, bottom, right, bottom);
    }
    layout.setCurrentY(layout.currentY() + 10);
}

// Lays the month out in base. Each page gets its heading before its first row. A row that finds
// the page full, or that would pass the bottom margin, goes on the next page; right under a heading
// it stays, so that a heading that fills the page by itself still ends with every row printed once.
// Lays out only the row only where one is given; returns the first row that stays there past the
// bottom margin.
std::optional<std::size_t> monthIn(PrintLayout& layout, const MonthPrint& month,
                                   const PrintSettings& settings, double base,
                                   std::optional<std::size_t> only) {
    layout.clear();
    startDocument(layout, settings);
    layout.setFontSize(base);
    const Across room = across(layout);
    const MonthColumns columns(room);
    const PageGeometry& page = layout.page();
    const double bottom = page.height - page.bottom;
    std::optional<std::size_t> overflow;
    bool pageHeaded = false;
    for (std::size_t index = 0; index < month.rows.size(); ++index) {
        if (only && index != *only) {
            continue;
        }
        const MonthListing::Entry& row = month.rows[index];
        const std::vector<FittedText::Cell> cells{
            {row.day.leftJustified(25, ' '), {room.at(1 / 30.0), columns.day.right}},
            {row.time, columns.time, room.at(1 / 5.0)},
            {row.activity, {room.at(1 / 3.3), columns.activity.right}}};
        const FittedText::FittedLine line = FittedText::fitLine(layout.font(), cells);
        const double limit = bottom - 2 * layout.textWidth(QStringLiteral("P"));
        bool underHeading = !pageHeaded;
        if (!pageHeaded) {
            monthHeading(layout, month, base);
            pageHeaded = true;
        } else if (layout.currentY() >= limit || layout.currentY() + line.height > bottom) {
            layout.newPage();
            monthHeading(layout, month, base);
            underHeading = true;
        }
        if (underHeading && !overflow && layout.currentY() + line.height > bottom) {
            overflow = index;
        }
        FittedText::writeLine(layout, line);
    }
    layout.endDocument();
    return overflow;
}

} // namespace

void BuildMonthPrint(PrintLayout& layout, const MonthPrint& month, const PrintSettings& settings) {
    layout.clear();
    const double asked = startDocument(layout, settings).value_or(layout.font().size);
    const PrintFont font = layout.font();
    const PageGeometry& page = layout.page();
    HeadedRows::layOut(
        font, asked, page.height - page.bottom - (page.top + 300),
        [&](double size) { return FittedText::headingHeight(font, size, 20); },
        [&](double base, std::optional<std::size_t> only) {
            return monthIn(layout, month, settings, base, only);
        });
}
