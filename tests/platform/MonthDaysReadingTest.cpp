/*
 * Checks that MonthDaysReading turns the cells of a QCalendarWidget's own day table into dates and
 * into the text a screen reader hears. The reading is built over the calendar and its internal
 * table view, found by object name, and is then compared with that view's model in every layout
 * the calendar offers: its grid has one row and one column more than the model's, with one or two
 * header rows and header columns depending on whether day names and week numbers are shown. Day
 * cells must give the model's day number and the C-locale date text, and header cells the weekday
 * name or week number. A second test deletes the calendar and expects the reading to answer as an
 * empty grid.
 */
#include "MonthDaysReading.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// A day reads as the program writes dates everywhere: "Saturday, December 12, 2026".
QString dayRead(const QDate& date) {
    // The C locale keeps the English day and month names whatever locale the machine runs in.
    return QLocale::c().toString(date, "dddd, MMMM d, yyyy");
}

// Every way the calendar lays its days out: each first weekday families use, day names and week
// numbers shown or hidden, and months that begin on the first weekday (the calendar then shows a
// whole week of the month before), on the last, and in between.
TEST(MonthDaysReadingTest, EveryDayReadsAsTheDateTheCalendarShowsInThatCell) {
    QCalendarWidget calendar;
    // This is Qt's internal name for the calendar's table; if no child has it, the test stops
    // here.
    auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(days, nullptr);
    const MonthDaysReading reading(calendar, *days);
    const QAbstractItemModel* model = days->model();
    for (const Qt::DayOfWeek first : {Qt::Monday, Qt::Sunday, Qt::Wednesday, Qt::Saturday}) {
        for (const bool names : {true, false}) {
            for (const bool weeks : {true, false}) {
                calendar.setFirstDayOfWeek(first);
                calendar.setHorizontalHeaderFormat(names ? QCalendarWidget::ShortDayNames
                                                         : QCalendarWidget::NoHorizontalHeader);
                calendar.setVerticalHeaderFormat(weeks ? QCalendarWidget::ISOWeekNumbers
                                                       : QCalendarWidget::NoVerticalHeader);
                // These months begin on a Monday, a Sunday, a Saturday and a Wednesday, the same
                // days as the first weekdays looped over, so each setting meets a month beginning
                // on its own first weekday.
                for (const QDate selected : {QDate(2026, 6, 1), QDate(2026, 2, 28),
                                             QDate(2025, 11, 30), QDate(2026, 4, 15)}) {
                    const std::string where = QStringLiteral("first %1, %2, %3, %4")
                                                  .arg(int(first))
                                                  .arg(names ? "names" : "no names")
                                                  .arg(weeks ? "weeks" : "no weeks")
                                                  .arg(selected.toString(Qt::ISODate))
                                                  .toStdString();
                    calendar.setSelectedDate(selected);
                    // Reading cell (row, col) stands for model index (row - 1, col - 1), as the
                    // day check below relies on.
                    ASSERT_EQ(reading.rows(), model->rowCount() + 1) << where;
                    ASSERT_EQ(reading.cols(), model->columnCount() + 1) << where;
                    EXPECT_EQ(reading.headerRows(), names ? 2 : 1) << where;
                    EXPECT_EQ(reading.headerCols(), weeks ? 2 : 1) << where;
                    const QPoint current = reading.currentCell();
                    // currentCell holds the column in x and the row in y, hence the swapped order.
                    EXPECT_EQ(reading.dateAt(current.y(), current.x()), selected) << where;
                    for (int row = 0; row < reading.rows(); ++row) {
                        for (int col = 0; col < reading.cols(); ++col) {
                            const QDate date = reading.dateAt(row, col);
                            const bool header =
                                row < reading.headerRows() || col < reading.headerCols();
                            ASSERT_EQ(date.isValid(), !header) << where << " " << row << "," << col;
                            if (header) {
                                continue;
                            }
                            EXPECT_EQ(reading.cellText(row, col), dayRead(date)) << where;
                            EXPECT_EQ(model->data(model->index(row - 1, col - 1)).toInt(),
                                      date.day())
                                << where << " " << row << "," << col;
                            // Both the hidden headers and the drawn ones read as what they name.
                            for (int name = 0; name < reading.headerRows(); ++name) {
                                EXPECT_EQ(reading.cellText(name, col),
                                          QLocale::c().dayName(date.dayOfWeek()))
                                    << where;
                            }
                            // A week is numbered by its Monday, wherever that stands in the row.
                            const QDate rowStart = reading.dateAt(row, reading.headerCols());
                            // The Monday on or after the row's first day lies within its seven
                            // days: a Wednesday start (3) gives (8 - 3) % 7 = 5 days on, a Monday
                            // gives 0, a Sunday gives 1.
                            const QDate monday = rowStart.addDays((8 - rowStart.dayOfWeek()) % 7);
                            for (int week = 0; week < reading.headerCols(); ++week) {
                                EXPECT_EQ(reading.cellText(row, week),
                                          QStringLiteral("Week %1").arg(monday.weekNumber()))
                                    << where;
                            }
                        }
                    }
                    // The corner where the header rows meet the header columns names nothing and
                    // reads empty.
                    EXPECT_EQ(reading.cellText(0, 0), QString()) << where;
                }
            }
        }
    }
}

TEST(MonthDaysReadingTest, ACalendarThatIsGoneReadsAsNoCells) {
    auto* calendar = new QCalendarWidget;
    auto* days = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(days, nullptr);
    const MonthDaysReading reading(*calendar, *days);
    // The table view is a child of the calendar and is deleted with it; every query after this
    // must answer as for no grid at all.
    delete calendar;
    EXPECT_EQ(reading.rows(), 0);
    EXPECT_EQ(reading.cols(), 0);
    EXPECT_EQ(reading.currentCell(), QPoint(-1, -1));
    EXPECT_FALSE(reading.dateAt(2, 2).isValid());
    EXPECT_EQ(reading.cellText(2, 2), QString());
}

} // namespace
