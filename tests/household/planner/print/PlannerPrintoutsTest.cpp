/*
 * Checks the day and month printout builders. Each test builds a PrintLayout from a DayPrint or
 * MonthPrint and PrintSettings, then reads back the PrintText and PrintLine items placed on each
 * page. Horizontal places are judged as shares of the width between the margins, and vertical
 * steps by TextMeasure line heights, so the expectations hold on any page size. Later tests run
 * the longest entries through every face, size and margin choice and check that no text leaves the
 * paper, its column or the text beside it. One test prints to a PDF file and reads the words back.
 */
#include "PlannerPrintouts.h"
#include "PdfWords.h"
#include "PlainPrintSettings.h"
#include "PrintJob.h"
#include "PrintedTexts.h"
#include "QtPrinter.h"

#include "TextMeasure.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Gives plain settings for the "Serif" face at the given size, with an optional underline and a
// stored print colour. The title check below expects the integer 0x800000 to come out as QColor(0,
// 0, 128), so the lowest byte is read as red.
PrintSettings settingsAt(double size, bool underline = false) {
    PrintSettings settings = plainPrintSettings("Serif", size);
    settings.PrintFontUnderline = underline;
    settings.PrintFontColour = qint32(0x800000);
    return settings;
}

// Keeps only a page's text items, in the order the builder placed them, so two pages can be
// compared item by item.
std::vector<PrintText> texts(const PrintPage& page) {
    std::vector<PrintText> found;
    for (const PrintItem& item : page.items) {
        if (const auto* text = std::get_if<PrintText>(&item)) {
            found.push_back(*text);
        }
    }
    return found;
}

// Keeps only a page's lines. The tests below expect eight on a month page with grid lines and none
// on one without.
std::vector<PrintLine> lines(const PrintPage& page) {
    std::vector<PrintLine> found;
    for (const PrintItem& item : page.items) {
        if (const auto* line = std::get_if<PrintLine>(&item)) {
            found.push_back(*line);
        }
    }
    return found;
}

// Returns the nth match, counting from zero. nth is decremented only on matching items, so
// find(placed, "Time", 1) skips the first "Time" heading and returns the second. It returns null
// when there are fewer matches.
const PrintText* find(const std::vector<PrintText>& placed, const QString& text, int nth = 0) {
    for (const PrintText& item : placed) {
        if (item.text == text && nth-- == 0) {
            return &item;
        }
    }
    return nullptr;
}

// Where a place stands, as a fraction of the width between the margins from the left margin.
double shareOf(double x, const PageGeometry& page) {
    // For example, with margins of 1440 on a width of 12240 the room between them is 9360, so x =
    // 2376 gives (2376 - 1440) / 9360 = 0.1.
    return (x - page.left) / (page.width - page.left - page.right);
}

// Where a text's centre stands, as a fraction of the width between the margins.
double centreOf(const PrintText& text, const PageGeometry& page) {
    // Half the measured width is added to the text's x, so a centred text gives the same share
    // whatever its length or font.
    return shareOf(text.x + TextMeasure::width(text.font, text.text) / 2, page);
}

// Only rows 0, 5 and 13 are filled. Row 0 has both a time and an activity, row 5 an activity alone
// and row 13 a time alone, so the tests can see how the empty rows between them are left out.
DayPrint rows0_5_13() {
    DayPrint day;
    day.date = QDate(2025, 3, 7);
    day.times[0] = "9:00 AM";
    day.activities[0] = "Dentist";
    day.activities[5] = "Shopping";
    day.times[13] = "11:00 PM";
    return day;
}

TEST(PlannerPrintoutsTest, OneColumnPutsTheFilledRowsUnderTheHeadingsWithoutGaps) {
    PrintLayout layout;
    BuildDayPrintOneColumn(layout, rows0_5_13(), settingsAt(10));
    ASSERT_EQ(layout.pageCount(), 1);
    const auto placed = texts(layout.document().pages.at(0));
    const PageGeometry& w = layout.page();

    const PrintText* title = find(placed, "Appointments/Activities For March 7, 2025");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(centreOf(*title, w), 0.5, 1e-9);
    // The title prints in 12 points while the entries keep the 10 asked for, and its colour is the
    // one settingsAt stores.
    EXPECT_EQ(title->font.size, 12);
    EXPECT_EQ(title->colour, QColor(0, 0, 128));
    const PrintText* time = find(placed, "Time");
    const PrintText* activity = find(placed, "Appointment/Activity");
    ASSERT_TRUE(time && activity);
    EXPECT_NEAR(centreOf(*time, w), 1 / 10.0, 1e-9);
    EXPECT_NEAR(centreOf(*activity, w), 1 / 3.0, 1e-9);
    EXPECT_TRUE(time->font.underline);
    EXPECT_EQ(time->y, activity->y);

    const double step = TextMeasure::lineHeight(time->font);
    const struct {
        const char* text;
        double line; // lines under the headings
        bool centred;
        double at;
    } rows[] = {{"9:00 AM", 1, true, 1 / 10.0},
                {"Dentist", 1, false, 1 / 6.0},
                {"Shopping", 2, false, 1 / 6.0},
                {"11:00 PM", 3, true, 1 / 10.0}};
    for (const auto& row : rows) {
        const PrintText* item = find(placed, row.text);
        ASSERT_NE(item, nullptr) << row.text;
        // The first row sits 10 below the heading line plus one step. For example, "11:00 PM" from
        // row 13 is expected at time->y + 10 + 3 * step.
        EXPECT_NEAR(item->y, time->y + 10 + row.line * step, 1e-6) << row.text;
        // Times are judged by their centre and activities by their left edge, since times are
        // centred in their column and activities start at a fixed share.
        EXPECT_NEAR(row.centred ? centreOf(*item, w) : shareOf(item->x, w), row.at, 1e-9)
            << row.text;
        EXPECT_EQ(item->font.size, 10);
        EXPECT_FALSE(item->font.underline) << row.text;
    }
}

TEST(PlannerPrintoutsTest, TwoColumnsPairRowsAndLeaveEmptyLinesOut) {
    DayPrint day = rows0_5_13();
    day.activities[9] = "Library";
    PrintLayout layout;
    // The underline turned on here is the print font's own, and the last checks expect it on the
    // title and the entries.
    BuildDayPrintTwoColumns(layout, day, settingsAt(10, true));
    const auto placed = texts(layout.document().pages.at(0));
    const PageGeometry& w = layout.page();

    const struct {
        const char* text;
        int nth;
        double centre;
    } headings[] = {{"Time", 0, 1 / 20.0},
                    {"Appointment/Activity", 0, 1 / 3.55},
                    {"Time", 1, 1 / 1.85},
                    {"Appointment/Activity", 1, 1 / 1.3}};
    for (const auto& heading : headings) {
        const PrintText* item = find(placed, heading.text, heading.nth);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(centreOf(*item, w), heading.centre, 1e-9);
    }
    // Lines: rows 0/7, 2/9, 5/12 and 6/13; lines 1, 3 and 4 are left out.
    const PrintText* first = find(placed, "Dentist");
    const PrintText* second = find(placed, "Library");
    const PrintText* third = find(placed, "Shopping");
    const PrintText* fourth = find(placed, "11:00 PM");
    ASSERT_TRUE(first && second && third && fourth);
    const double step = TextMeasure::lineHeight(first->font);
    EXPECT_NEAR(second->y - first->y, step, 1e-6);
    EXPECT_NEAR(third->y - second->y, step, 1e-6);
    EXPECT_NEAR(fourth->y - third->y, step, 1e-6);
    // "Dentist" (row 0) starts in the left activity column and "Library" (row 9) in the right one,
    // while "11:00 PM" (row 13) is centred in the right time column.
    EXPECT_NEAR(shareOf(first->x, w), 1 / 9.0, 1e-9);
    EXPECT_NEAR(shareOf(second->x, w), 1 / 1.65, 1e-9);
    EXPECT_NEAR(centreOf(*fourth, w), 1 / 1.85, 1e-9);
    // The print font's own underline reaches title and entries.
    EXPECT_TRUE(first->font.underline);
    EXPECT_TRUE(find(placed, "Appointments/Activities For March 7, 2025")->font.underline);
}

// Every third row starts a new day: index 0 is labelled day 1, index 3 day 2, and so on, and the
// two rows after each labelled one have an empty label. Each activity is "Entry n", numbered from
// 1, so tests count printed rows by that prefix.
std::vector<MonthListing::Entry> monthRows(int count) {
    std::vector<MonthListing::Entry> rows;
    for (int index = 0; index < count; ++index) {
        rows.push_back({index % 3 == 0 ? MonthListing::dayLabel(index / 3 + 1) : QString(),
                        "9:00 AM", QString("Entry %1").arg(index + 1)});
    }
    return rows;
}

// The month is March 2025 with a fixed today, so the "As of" line reads the same on every run.
// Grid lines are on unless asked off.
MonthPrint march2025(std::vector<MonthListing::Entry> rows, bool gridLines = true) {
    MonthPrint month;
    month.month = 3;
    month.year = 2025;
    month.today = QDate(2026, 1, 7);
    month.rows = std::move(rows);
    month.gridLines = gridLines;
    return month;
}

TEST(PlannerPrintoutsTest, EveryMonthPageCarriesTheHeadingAndEveryRowPrintsOnce) {
    PrintLayout layout;
    BuildMonthPrint(layout, march2025(monthRows(84)), settingsAt(14));
    // 84 rows at 14 points need more than one page, so every check in the loop also runs on
    // continuation pages.
    ASSERT_GT(layout.pageCount(), 1);
    const PageGeometry& page = layout.page();
    int printed = 0;
    for (const PrintPage& sheet : layout.document().pages) {
        const auto placed = texts(sheet);
        const PrintText* title = find(placed, "Monthly Calendar For March, 2025");
        ASSERT_NE(title, nullptr);
        // Every page repeats the title 300 below the top margin, in 16 points, two more than the
        // body size.
        EXPECT_EQ(title->y, page.top + 300);
        EXPECT_EQ(title->font.size, 16);
        const PrintText* asOf = find(placed, "As of  January 07, 2026");
        ASSERT_NE(asOf, nullptr);
        EXPECT_EQ(asOf->font.size, 12);
        for (const auto& [heading, centre] :
             {std::pair{"Day", 1 / 17.0}, {"Time", 1 / 5.0}, {"Appointment/Activity", 1 / 1.6}}) {
            const PrintText* item = find(placed, heading);
            ASSERT_NE(item, nullptr) << heading;
            EXPECT_NEAR(centreOf(*item, page), centre, 1e-9);
        }
        // This is the lowest an entry may start: the bottom margin less two widths of "P". The
        // width is measured in the 16-point title font and scaled by 14 / 16 to the body size.
        const double limit =
            page.height - page.bottom - 2 * TextMeasure::width(title->font, "P") * 14 / 16;
        for (const PrintText& item : placed) {
            if (item.text.startsWith("Entry")) {
                ++printed;
                EXPECT_NEAR(shareOf(item.x, page), 1 / 3.3, 1e-9);
                EXPECT_LT(item.y, limit);
            }
        }
        // With grid lines on, every page draws the same count of lines.
        EXPECT_EQ(lines(sheet).size(), 8U);
    }
    // The count is summed over all pages, so a row printed twice or lost at a page break changes
    // it.
    EXPECT_EQ(printed, 84);
    const auto first = texts(layout.document().pages.at(0));
    // The builder pads the day label with blanks to 25 characters before placing it, so the search
    // pads it the same way.
    const PrintText* label = find(first, MonthListing::dayLabel(1).leftJustified(25));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(shareOf(label->x, page), 1 / 30.0, 1e-9);
}

TEST(PlannerPrintoutsTest, GridLinesFrameThePageAndOffLeaveTheSameText) {
    PrintLayout on;
    BuildMonthPrint(on, march2025(monthRows(3)), settingsAt(14));
    PrintLayout off;
    BuildMonthPrint(off, march2025(monthRows(3), false), settingsAt(14));
    const PrintPage& framed = on.document().pages.at(0);
    const PageGeometry& page = on.page();
    // The frame 100 twips inside the margins, the separators at shares of the width between them.
    const double left = page.left + 100;
    const double right = page.width - page.right - 100;
    const auto at = [&](double share) {
        return page.left + share * (page.width - page.left - page.right);
    };
    const double bottom = page.height - page.bottom;
    // The frame's top edge runs on the title's line, 300 below the top margin.
    const double top = page.top + 300;
    const auto drawn = lines(framed);
    ASSERT_EQ(drawn.size(), 8U);
    const auto has = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const PrintLine& l) {
            return std::abs(l.x1 - x1) < 1e-6 && std::abs(l.y1 - y1) < 1e-6 &&
                   std::abs(l.x2 - x2) < 1e-6 && std::abs(l.y2 - y2) < 1e-6;
        });
    };
    EXPECT_TRUE(has(left, top, right, top));
    EXPECT_TRUE(has(left, top, left, bottom));
    EXPECT_TRUE(has(right, top, right, bottom));
    EXPECT_TRUE(has(left, bottom, right, bottom));
    const auto withLines = texts(framed);
    const PrintText* asOf = find(withLines, "As of  January 07, 2026");
    ASSERT_NE(asOf, nullptr);
    // The column separators start one line below the "As of" text, not at the frame's top, and run
    // down to the bottom margin.
    const double underDate = asOf->y + TextMeasure::lineHeight(asOf->font);
    EXPECT_TRUE(has(at(1 / 8.5), underDate, at(1 / 8.5), bottom));
    EXPECT_TRUE(has(at(1 / 3.5), underDate, at(1 / 3.5), bottom));

    EXPECT_TRUE(lines(off.document().pages.at(0)).empty());
    const auto withoutLines = texts(off.document().pages.at(0));
    // Turning grid lines off removes only lines. The texts match one for one, in order, text and
    // height, so the frame takes no room from the entries.
    ASSERT_EQ(withLines.size(), withoutLines.size());
    for (std::size_t index = 0; index < withLines.size(); ++index) {
        EXPECT_EQ(withLines[index].text, withoutLines[index].text);
        EXPECT_EQ(withLines[index].y, withoutLines[index].y);
    }
}

TEST(PlannerPrintoutsTest, HugeFontsEndWithEveryRowPrintedOnce) {
    // At 200 points the heading alone reaches the page's limit: one row goes under each heading.
    for (const auto& [size, pages] : {std::pair{72.0, 0}, {200.0, 20}}) {
        PrintLayout layout;
        layout.setMargins(0, 0, 0, 0);
        BuildMonthPrint(layout, march2025(monthRows(20)), settingsAt(size));
        int printed = 0;
        for (const PrintPage& page : layout.document().pages) {
            for (const PrintText& item : texts(page)) {
                printed += item.text.startsWith("Entry") ? 1 : 0;
            }
        }
        EXPECT_EQ(printed, 20) << size;
        EXPECT_GT(layout.pageCount(), 1) << size;
        if (pages != 0) {
            EXPECT_EQ(layout.pageCount(), pages);
        }
    }
}

// On a page of the least room the print engine leaves, three inches each way, an activity too
// long for its column even in the least readable size goes on over many lines of it: the whole
// month prints smaller, so that right under each page's heading (its own column headings over
// several lines in the smallest sizes) its row still ends above the bottom margin.
TEST(PlannerPrintoutsTest, ARowOfManyLinesEndsAboveTheBottomMargin) {
    constexpr double kInch = 1440;
    PrintLayout layout;
    layout.setMargins(2.75 * kInch, 4 * kInch, 2.75 * kInch, 4 * kInch);
    BuildMonthPrint(layout,
                    march2025({{"Wednesday 1", "9:00 AM", "Entry " + QString(200, 'W')},
                               {"", "10:45 PM", "Entry 2"}}),
                    settingsAt(36));
    EXPECT_TRUE(PrintedTexts::endAboveTheBottomMargin(layout.document()));
    const std::vector<PrintText> texts = PrintedTexts::of(layout.document());
    // More than five printed pieces start with "WWW", which shows the activity wraps over many
    // lines instead of being cut short.
    EXPECT_GT(std::count_if(texts.begin(), texts.end(),
                            [](const PrintText& text) { return text.text.startsWith("WWW"); }),
              5)
        << "the activity goes on over many lines";
}

TEST(PlannerPrintoutsTest, AnEmptyMonthPrintsOnePageWithItsHeading) {
    PrintLayout layout;
    // Even when the rows hold nothing to print, the month makes one page with its column headings.
    BuildMonthPrint(layout, march2025({{}}), settingsAt(14));
    ASSERT_EQ(layout.pageCount(), 1);
    EXPECT_NE(find(texts(layout.document().pages.at(0)), "Appointment/Activity"), nullptr);
}

// The longest entries a day page holds: every time 8 characters, every activity 45, the widest
// letters in capitals.
DayPrint longestDay() {
    DayPrint day;
    day.date = QDate(2025, 9, 30);
    for (std::size_t row = 0; row < day.times.size(); ++row) {
        // Every time is 8 characters. The capitals activity is 44 characters and stays whole,
        // while the other is cut to 45 and ends in "walk d".
        day.times[row] = "10:45 PM";
        day.activities[row] = row % 2 == 0 ? "MEET MOM AND DAD AT THE MUSEUM OF MODERN ART"
                                           : "Take the car in for its oil change and walk down";
        day.activities[row].truncate(45);
    }
    return day;
}

// Three days from day 21 on, each with the longest time and the 44-character capitals activity.
std::vector<MonthListing::Entry> longestMonthRows() {
    std::vector<MonthListing::Entry> rows;
    for (int day = 1; day <= 3; ++day) {
        rows.push_back({MonthListing::dayLabel(day + 20), "10:45 PM",
                        "MEET MOM AND DAD AT THE MUSEUM OF MODERN ART"});
    }
    return rows;
}

// Where a placed text's ink may reach: from its x to its width without the blanks at its end,
// and one line high.
QRectF extentOf(const PrintText& text) {
    // Trailing blanks are dropped because padded texts, such as the month's day labels, may run
    // blanks past a column line without any ink reaching it.
    QString shown = text.text;
    while (shown.endsWith(' ')) {
        shown.chop(1);
    }
    return QRectF(text.x, text.y, TextMeasure::width(text.font, shown),
                  TextMeasure::lineHeight(text.font));
}

// Every text of the document inside the margins, clear of every other text beside it on its line
// and of the column lines beside it; on the month page also inside the frame.
testing::AssertionResult keepsItsColumns(const PrintLayout& layout, bool monthPage) {
    const PageGeometry& page = layout.page();
    const double w = page.width;
    for (const PrintPage& sheet : layout.document().pages) {
        const auto placed = texts(sheet);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const QRectF box = extentOf(placed[i]);
            const std::string what = placed[i].text.toStdString();
            // Each edge check allows 1e-6, so a text placed exactly on a margin passes.
            if (box.left() < page.left - 1e-6 || box.right() > w - page.right + 1e-6 ||
                box.top() < page.top - 1e-6 || box.bottom() > page.height - page.bottom + 1e-6) {
                return testing::AssertionFailure() << "'" << what << "' leaves the margins";
            }
            // The month frame lies 100 inside each side margin, so month texts must stay within it
            // as well.
            if (monthPage && (box.left() < page.left + 100 || box.right() > w - page.right - 100)) {
                return testing::AssertionFailure() << "'" << what << "' crosses the frame";
            }
            for (const PrintLine& line : lines(sheet)) {
                // Only vertical lines count, and only where their span overlaps the text's height.
                // A text crosses a line when the line's x falls strictly inside its box.
                const bool beside = line.x1 == line.x2 && box.top() < std::max(line.y1, line.y2) &&
                                    box.bottom() > std::min(line.y1, line.y2);
                if (beside && box.left() < line.x1 && box.right() > line.x1) {
                    return testing::AssertionFailure() << "'" << what << "' crosses a column line";
                }
            }
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const QRectF other = extentOf(placed[j]);
                // Two texts share a line when their heights overlap by more than half a line. For
                // example, boxes 200 high at y 1000 and 1150 overlap by 50, which is under 100, so
                // they count as different lines.
                const bool sameLine =
                    std::min(box.bottom(), other.bottom()) - std::max(box.top(), other.top()) >
                    box.height() / 2;
                // Texts made only of blanks carry no ink, so they never count as running into
                // another.
                if (sameLine && box.intersects(other) && !placed[j].text.trimmed().isEmpty() &&
                    !placed[i].text.trimmed().isEmpty()) {
                    return testing::AssertionFailure()
                           << "'" << what << "' runs into '" << placed[j].text.toStdString() << "'";
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

// A printout to test: its name, whether it is the month page (which adds the frame check), and how
// to build it into a layout with given settings.
struct Printout {
    const char* name;
    bool monthPage;
    std::function<void(PrintLayout&, const PrintSettings&)> build;
};

// The three printouts, each filled with the longest entries.
const Printout kPrintouts[] = {
    {"day, one column", false,
     [](PrintLayout& layout, const PrintSettings& settings) {
         BuildDayPrintOneColumn(layout, longestDay(), settings);
     }},
    {"day, two columns", false,
     [](PrintLayout& layout, const PrintSettings& settings) {
         BuildDayPrintTwoColumns(layout, longestDay(), settings);
     }},
    {"month", true,
     [](PrintLayout& layout, const PrintSettings& settings) {
         BuildMonthPrint(layout, march2025(longestMonthRows()), settings);
     }},
};

// The face printouts take where the desktop has no "Times New Roman", and the widest face the
// font dialog offers here.
QStringList faces() {
    return {QtPrinter().substituteFor("Times New Roman"), "DejaVu Sans Mono"};
}

TEST(PlannerPrintoutsTest, TheLongestEntriesKeepTheirColumnsAndThePaperAtEverySize) {
    for (const Printout& printout : kPrintouts) {
        for (const QString& face : faces()) {
            // 999 points is far beyond any column, so these sizes check that the builders shrink
            // text until it fits. The test below checks that text already fitting keeps its size.
            for (const double size : {10.0, 14.0, 24.0, 72.0, 999.0}) {
                for (const bool marginless : {false, true}) {
                    SCOPED_TRACE(QString("%1, %2 at %3%4")
                                     .arg(printout.name, face)
                                     .arg(size)
                                     .arg(marginless ? ", margins 0" : "")
                                     .toStdString());
                    PrintLayout layout;
                    if (marginless) {
                        layout.setMargins(0, 0, 0, 0);
                    }
                    printout.build(layout, plainPrintSettings(face, size));
                    EXPECT_TRUE(keepsItsColumns(layout, printout.monthPage));
                }
            }
        }
    }
}

TEST(PlannerPrintoutsTest, EntriesThatFitKeepTheSizeAsked) {
    PrintLayout layout;
    // Rows 0, 5 and 13 fit in their columns at 10 points, so they must print at the size asked
    // for.
    BuildDayPrintTwoColumns(layout, rows0_5_13(), settingsAt(10));
    const auto placed = texts(layout.document().pages.at(0));
    EXPECT_EQ(find(placed, "Dentist")->font.size, 10);
    EXPECT_EQ(find(placed, "11:00 PM")->font.size, 10);
}

// On paper: the words of the longest entries as the PDF file holds them, each on the paper and
// none running into the word beside it.
TEST(PlannerPrintoutsTest, TheLongestEntriesPrintInsideTheirColumnsAndThePaperInAFile) {
    // One temporary folder holds the PDF, which is written again under the same name on each pass.
    QTemporaryDir folder;
    for (const Printout& printout : kPrintouts) {
        for (const double size : {10.0, 14.0, 999.0}) {
            SCOPED_TRACE(QString("%1 at %2").arg(printout.name).arg(size).toStdString());
            PrintLayout layout;
            printout.build(layout, plainPrintSettings(faces().front(), size));
            const QString path = folder.filePath("planner.pdf");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            ASSERT_EQ(printJob(printer, printJobOf(layout.document(), printout.name)),
                      Printer::Result::Printed);
            const auto words = PdfWords::read(path);
            ASSERT_TRUE(words);
            // The layout measures in twips and the PDF in points, 20 twips to a point, so the
            // paper rectangle divides the page size by 20.
            const QRectF paper(0, 0, layout.pageWidth() / 20, layout.pageHeight() / 20);
            int museums = 0;
            int arts = 0;
            for (const PdfWords::Word& word : *words) {
                EXPECT_TRUE(paper.contains(word.box)) << word.text.toStdString();
                // A letter directly followed by a digit within one word means an activity's text
                // met the next time with no space between.
                EXPECT_FALSE(word.text.contains(QRegularExpression("[a-zA-Z]\\d")))
                    << word.text.toStdString() << " runs into a time";
                museums += word.text == "MUSEUM" ? 1 : 0;
                arts += word.text == "ART" ? 1 : 0;
            }
            EXPECT_GT(museums, 0);
            // "ART" ends the capitals activity and "MUSEUM" sits in its middle, so equal counts
            // show that no activity lost its last word.
            EXPECT_EQ(arts, museums) << "every activity printed to its last word";
        }
    }
}

} // namespace
