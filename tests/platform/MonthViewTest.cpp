#include "MonthView.h"

#include "AccessibilityEvents.h"
#include "CalendarCuts.h"
#include "DrawnContrast.h"
#include "TextContrast.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QApplication>
#include <QCalendarWidget>
#include <QLocale>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A date as a screen reader reads a day of the calendar, as the program writes dates.
constexpr const char* kDateRead = "dddd, MMMM d, yyyy";

QString dateRead(const QDate& date) {
    return QLocale::c().toString(date, kDateRead);
}

class MonthViewTest : public ::testing::Test {
protected:
    MonthViewTest() {
        picker.setSelectedDate({2025, 3, 12});
        picker.show();
        QCoreApplication::processEvents();
    }

    QTableView* view(int month) const { return picker.month(month)->findChild<QTableView*>(); }

    // Clicks day 8 to 21 of the month in view: those appear once in a month's grid.
    void clickDay(int month, int day) {
        QTableView* table = view(month);
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (row > 0 && column > 0 && model->data(index).toInt() == day) {
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                      table->visualRect(index).center());
                    return;
                }
            }
        }
        FAIL() << "day " << day << " not in view";
    }

    void press(int month, Qt::Key key) { QTest::keyClick(view(month), key); }

    QList<QDate> reported() const {
        QList<QDate> dates;
        for (const QList<QVariant>& call : changes) {
            dates.append(call.at(0).toDate());
        }
        return dates;
    }

    MonthView picker;
    QSignalSpy changes{&picker, &MonthView::selectionChanged};
};

TEST_F(MonthViewTest, EveryChangeByThePersonIsReportedOnceAndOnlyClicksAsClicks) {
    picker.setSelectedDate({2025, 3, 13}); // from code: no report
    EXPECT_TRUE(changes.isEmpty());

    clickDay(0, 20);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toDate(), QDate(2025, 3, 20));
    EXPECT_TRUE(changes.at(0).at(1).toBool());
    clickDay(0, 20); // the day already selected: no change
    EXPECT_EQ(changes.size(), 1);

    press(0, Qt::Key_Right);
    press(0, Qt::Key_Down);
    press(0, Qt::Key_PageDown);
    picker.month(0)->findChild<QToolButton*>("qt_calendar_prevmonth")->click();
    EXPECT_EQ(
        reported(),
        (QList<QDate>{{2025, 3, 20}, {2025, 3, 21}, {2025, 3, 28}, {2025, 4, 28}, {2025, 3, 28}}));
    for (qsizetype call = 1; call < changes.size(); ++call) {
        EXPECT_FALSE(changes.at(call).at(1).toBool()) << call;
    }
    EXPECT_EQ(picker.selectedDate(), QDate(2025, 3, 28));
}

TEST_F(MonthViewTest, AMonthArrowKeepsTheDayOrTakesTheMonthsLastOne) {
    picker.setSelectedDate({2025, 1, 31});
    picker.month(0)->findChild<QToolButton*>("qt_calendar_nextmonth")->click();
    EXPECT_EQ(picker.selectedDate(), QDate(2025, 2, 28));
    EXPECT_EQ(reported(), QList<QDate>{QDate(2025, 2, 28)});
}

TEST_F(MonthViewTest, TwoMonthsShowSideBySideAndTheSelectionMovesBetweenThem) {
    picker.setMonthsShown(2);
    ASSERT_TRUE(picker.month(1)->isVisible());
    EXPECT_EQ(picker.month(1)->monthShown(), 4);
    clickDay(1, 9);
    EXPECT_EQ(picker.selectedDate(), QDate(2025, 4, 9));
    // Both months stay in view; moving past the second brings the next pair.
    EXPECT_EQ(picker.month(0)->monthShown(), 3);
    picker.setSelectedDate({2025, 4, 30});
    press(1, Qt::Key_Right);
    EXPECT_EQ(picker.selectedDate(), QDate(2025, 5, 1));
    EXPECT_EQ(picker.month(0)->monthShown(), 4);
    EXPECT_EQ(picker.month(1)->monthShown(), 5);
    EXPECT_EQ(reported(), (QList<QDate>{{2025, 4, 9}, {2025, 5, 1}}));
    picker.setMonthsShown(3);
    EXPECT_EQ(picker.monthsShown(), 2);
}

// Two months asked for show side by side in a room wide enough for them, one above the other in a
// room too narrow for that but high enough, and as one month in the view's letters where neither
// holds them at nearly those letters; a selection in the second month stays in view.
TEST(MonthViewRoom, TwoMonthsShowAsTheRoomHoldsThemReadably) {
    QWidget room;
    MonthView picker(&room);
    picker.setSelectedDate({2025, 3, 12});
    picker.move(4, 0);
    room.resize(1000, 1000);
    room.show();
    picker.setMonthsShown(2);
    ASSERT_EQ(picker.monthsInView(), 2);
    ASSERT_FALSE(picker.monthsStacked());
    const auto letters = [&picker](int month) {
        return picker.month(month)->font().pointSizeF() / picker.font().pointSizeF();
    };
    const int twoWide = picker.width() + 8;
    const int oneHigh = picker.height();
    const struct {
        int width;
        int height;
        int inView;
        bool stacked;
    } rooms[] = {{twoWide, oneHigh, 2, false},
                 {twoWide * 6 / 10, oneHigh, 1, false},
                 {twoWide * 6 / 10, oneHigh * 2 + 8, 2, true},
                 {twoWide * 6 / 10, oneHigh * 6 / 5, 1, false},
                 {twoWide, oneHigh * 2 + 8, 2, false}};
    for (const auto& size : rooms) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width).arg(size.height).toStdString());
        room.resize(size.width, size.height);
        QCoreApplication::processEvents();
        EXPECT_EQ(picker.monthsShown(), 2);
        ASSERT_EQ(picker.monthsInView(), size.inView);
        EXPECT_EQ(picker.monthsStacked(), size.stacked);
        EXPECT_EQ(picker.month(1)->isVisible(), size.inView == 2);
        EXPECT_GE(letters(0), 7.0 / 8.0 - 0.01);
        EXPECT_TRUE(room.rect().contains(picker.geometry()));
        for (int month = 0; month < size.inView; ++month) {
            EXPECT_TRUE(picker.rect().contains(picker.month(month)->geometry())) << month;
            EXPECT_EQ(cutCalendarTexts(*picker.month(month)), QStringList()) << month;
        }
    }
    picker.setSelectedDate({2025, 4, 20});
    room.resize(twoWide * 6 / 10, oneHigh);
    QCoreApplication::processEvents();
    EXPECT_EQ(picker.month(0)->monthShown(), 4);
}

// A screen reader names each month's table of days by the month it shows, and its arrows.
TEST_F(MonthViewTest, EachMonthsTableIsNamedByTheMonthItShows) {
    picker.setMonthsShown(2);
    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(view(0)), "March 2025");
    EXPECT_EQ(name(view(1)), "April 2025");
    picker.month(1)->findChild<QToolButton*>("qt_calendar_nextmonth")->click();
    EXPECT_EQ(name(view(0)), "April 2025");
    EXPECT_EQ(name(view(1)), "May 2025");
    EXPECT_EQ(name(picker.month(0)->findChild<QToolButton*>("qt_calendar_prevmonth")),
              "Previous month");
}

// A screen reader on a day hears the day a key moves to, but not the table's new name: a key
// that turns the page tells the month it turned to, and nothing else is told meanwhile.
TEST_F(MonthViewTest, AMonthTurnedByKeysIsToldWhileTheDaysHaveTheFocus) {
    QApplication::setActiveWindow(&picker);
    view(0)->setFocus();
    ASSERT_TRUE(view(0)->hasFocus());
    AccessibilityEvents heard;
    press(0, Qt::Key_PageDown);
    EXPECT_EQ(heard.announcements(), QStringList{"April 2025"});
    heard.clear();
    press(0, Qt::Key_Down); // 19 April
    press(0, Qt::Key_Down);
    EXPECT_TRUE(heard.announcements().isEmpty());
    press(0, Qt::Key_Down);
    EXPECT_EQ(heard.announcements(), QStringList{"May 2025"});
    heard.clear();
    press(0, Qt::Key_PageUp);
    EXPECT_EQ(heard.announcements(), QStringList{"April 2025"});
    // A page turned from code while the focus is elsewhere is no news for the person.
    view(0)->clearFocus();
    heard.clear();
    picker.setSelectedDate({2025, 8, 1});
    EXPECT_TRUE(heard.announcements().isEmpty());
}

// A screen reader reaching the days hears the selected day, not only the table, before any key
// moves it: the table's focus move is followed by one on the selected day's cell.
TEST_F(MonthViewTest, TheDaysTakingTheFocusTellTheSelectedDay) {
    QApplication::setActiveWindow(&picker);
    for (const QDate date : {QDate(2025, 3, 12), QDate(2026, 12, 31)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        picker.setSelectedDate(date);
        QApplication::focusWidget()->clearFocus(); // as on the grid the picker opens from
        AccessibilityEvents heard;
        picker.month(0)->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(view(0)->hasFocus());
        QCoreApplication::processEvents();
        const QList<AccessibilityEvents::Event> moves = heard.focusMoves();
        ASSERT_EQ(moves.size(), 2);
        EXPECT_EQ(moves[0].object, view(0));
        EXPECT_EQ(moves[0].child, -1);
        EXPECT_EQ(moves[0].name, QLocale::c().standaloneMonthName(date.month()) + ' ' +
                                     QString::number(date.year()));
        EXPECT_EQ(moves[1].object, view(0));
        EXPECT_EQ(moves[1].role, QAccessible::Cell);
        EXPECT_EQ(moves[1].name, dateRead(date));
        // The day a key moves to is told on the same cell numbering.
        heard.clear();
        press(0, Qt::Key_Right);
        press(0, Qt::Key_Left);
        ASSERT_FALSE(heard.focusMoves().isEmpty());
        EXPECT_EQ(heard.focusMoves().last().child, moves[1].child);
    }
}

// Each key that moves the day tells the day reached by its date, as a cell of its own that a
// screen reader reads alone (not in a table, whose whole row it reads at each new row); a day
// name reads as the weekday and a week number as the week. Every cell of the days reads the date
// it shows, the days of the months around included, whatever the first weekday, with or without
// week numbers, in either month of two.
TEST_F(MonthViewTest, EveryDayReadsAsItsDateAndEveryHeaderAsWhatItNames) {
    QApplication::setActiveWindow(&picker);
    picker.setMonthsShown(2);
    picker.setSelectedDate({2026, 12, 18}); // in the second month
    view(1)->setFocus();
    AccessibilityEvents heard;
    QStringList told;
    QStringList wanted;
    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        heard.clear();
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
        const QList<AccessibilityEvents::Event> moves = heard.focusMoves();
        ASSERT_FALSE(moves.isEmpty());
        const AccessibilityEvents::Event& move = moves.last();
        told.append(move.name + (move.role == QAccessible::Cell ? "" : " (not a cell)"));
        wanted.append(dateRead(picker.selectedDate()));
    }
    EXPECT_EQ(told.join('\n').toStdString(), wanted.join('\n').toStdString());
    EXPECT_NE(QAccessible::queryAccessibleInterface(view(0))->role(), QAccessible::Table);

    for (const int firstWeekday : {1, 2, 4, 7}) {
        for (const bool weekNumbers : {true, false}) {
            picker.setFirstWeekday(firstWeekday);
            picker.setWeekNumbersShown(weekNumbers);
            for (const QDate shown : {QDate(2026, 2, 1), QDate(2026, 3, 15), QDate(2025, 6, 30)}) {
                picker.setSelectedDate(shown);
                for (int month = 0; month < 2; ++month) {
                    const std::string where = QStringLiteral("weekday %1, %2, %3, month %4")
                                                  .arg(firstWeekday)
                                                  .arg(weekNumbers ? "weeks" : "no weeks")
                                                  .arg(shown.toString(Qt::ISODate))
                                                  .arg(month)
                                                  .toStdString();
                    QTableView* days = view(month);
                    QAccessibleTableInterface* table =
                        QAccessible::queryAccessibleInterface(days)->tableInterface();
                    ASSERT_NE(table, nullptr) << where;
                    const QAbstractItemModel* model = days->model();
                    const int firstDay = model->columnCount() - 7;
                    ASSERT_EQ(table->rowCount(), 6) << where;
                    ASSERT_EQ(table->columnCount(), 7) << where;
                    QList<QDate> selected;
                    for (int row = 0; row < 6; ++row) {
                        for (int col = 0; col < 7; ++col) {
                            QAccessibleInterface* cell = table->cellAt(row, col);
                            ASSERT_NE(cell, nullptr) << where;
                            const QString name = cell->text(QAccessible::Name);
                            const QDate date = QLocale::c().toDate(name, kDateRead);
                            ASSERT_TRUE(date.isValid()) << where << ": " << name.toStdString();
                            if (cell->state().selected) {
                                selected.append(date);
                            }
                            // The day drawn in the cell.
                            EXPECT_EQ(QString::number(date.day()),
                                      model->data(model->index(row + 1, col + firstDay)).toString())
                                << where << ": " << name.toStdString();
                            const QList<QAccessibleInterface*> headers =
                                cell->tableCellInterface()->columnHeaderCells();
                            ASSERT_FALSE(headers.isEmpty()) << where;
                            EXPECT_EQ(headers.first()->text(QAccessible::Name),
                                      QLocale::c().dayName(date.dayOfWeek()))
                                << where;
                            const QList<QAccessibleInterface*> weeks =
                                cell->tableCellInterface()->rowHeaderCells();
                            ASSERT_FALSE(weeks.isEmpty()) << where;
                            const QDate monday = date.addDays(1 - date.dayOfWeek());
                            if (firstWeekday == 2) {
                                EXPECT_EQ(weeks.first()->text(QAccessible::Name),
                                          QStringLiteral("Week %1").arg(monday.weekNumber()))
                                    << where;
                            }
                        }
                    }
                    // The chosen day is read as selected in the month that shows it, and no other.
                    const bool holdsChosen = picker.month(month)->monthShown() == shown.month();
                    EXPECT_EQ(selected, holdsChosen ? QList<QDate>{shown} : QList<QDate>{})
                        << where;
                    EXPECT_EQ(table->selectedCellCount(), selected.size()) << where;
                }
            }
        }
    }
}

// A change made from code, shown or hidden, moves no screen reader's focus into the months'
// tables while the focus is elsewhere (the to-do list sets its hidden picker up as it opens).
TEST_F(MonthViewTest, AChangeFromCodeTellsNoFocusMove) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"dates",
         [this] {
             for (const QDate date :
                  {QDate(2026, 12, 11), QDate(2027, 1, 8), QDate(2026, 12, 10)}) {
                 picker.setSelectedDate(date);
             }
         }},
        {"first weekday", [this] { picker.setFirstWeekday(2); }},
        {"first weekday back", [this] { picker.setFirstWeekday(1); }},
        {"week numbers", [this] { picker.setWeekNumbersShown(false); }},
        {"one month", [this] { picker.setMonthsShown(1); }},
        {"two months", [this] { picker.setMonthsShown(2); }},
        {"today",
         [this] {
             picker.setToday({2026, 12, 11});
         }},
        {"today marked", [this] { picker.setTodayMarked(true); }},
        {"font", [this] { picker.setFont(QFont("DejaVu Sans", 14)); }},
        {"another picker made", [] { MonthView another; }},
    };
    picker.setMonthsShown(2);
    for (const bool shown : {true, false}) {
        picker.setVisible(shown);
        QCoreApplication::processEvents();
        // As in a window where another control has the focus.
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        for (const Change& change : changes) {
            AccessibilityEvents heard;
            change.make();
            QCoreApplication::processEvents();
            for (const AccessibilityEvents::Event& move : heard.focusMoves()) {
                ADD_FAILURE() << (shown ? "shown, " : "hidden, ") << change.what
                              << ": focus told on " << move.name.toStdString();
            }
        }
        EXPECT_EQ(picker.month(1)->selectedDate(), QDate(2026, 12, 10));
    }
    // Every other event is still told while a picker is made: its parts, made and named.
    AccessibilityEvents heard;
    const MonthView another;
    EXPECT_FALSE(heard.all().isEmpty());
    EXPECT_TRUE(heard.focusMoves().isEmpty());
}

TEST_F(MonthViewTest, OptionsOutsideTheirRangesChangeNothing) {
    EXPECT_TRUE(picker.setFirstWeekday(4));
    EXPECT_EQ(picker.month(0)->firstDayOfWeek(), Qt::Wednesday);
    EXPECT_TRUE(picker.setFirstWeekday(1));
    EXPECT_EQ(picker.month(0)->firstDayOfWeek(), Qt::Sunday);
    EXPECT_FALSE(picker.setFirstWeekday(0));
    EXPECT_FALSE(picker.setFirstWeekday(8));
    EXPECT_EQ(picker.firstWeekday(), 1);

    picker.setSelectedDate({1600, 5, 1});
    EXPECT_EQ(picker.selectedDate(), QDate(1753, 1, 1));
    picker.setSelectedDate({12000, 5, 1});
    EXPECT_EQ(picker.selectedDate(), QDate(9999, 12, 31));

    picker.setToday({9999, 12, 31});
    picker.setTodayMarked(true);
    EXPECT_EQ(picker.month(0)->dateTextFormat({9999, 12, 31}).fontWeight(), QFont::Bold);
    picker.setTodayMarked(false);
    EXPECT_NE(picker.month(0)->dateTextFormat({9999, 12, 31}).fontWeight(), QFont::Bold);
    picker.setWeekNumbersShown(false);
    EXPECT_EQ(picker.month(0)->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    EXPECT_TRUE(changes.isEmpty());
}

// The month's name and year on the title bar, the day names, every day of the month (the weekend's
// in red, the selected one on the highlight, today marked in red) stand out from what lies under
// them in the picture of the widget that holds the calendar, the greyed days of the months around
// too.
void expectEveryTextReadable(QCalendarWidget& calendar, QWidget& holder, const QImage& image,
                             const std::string& which) {
    const auto measure = [&](const QWidget& part, const QRect& area, const QString& what) {
        const QRect inPicture(part.mapTo(&holder, area.topLeft()), area.size());
        const QColor under = groundOf(image, inPicture);
        EXPECT_GE(drawnContrast(image, inPicture, under), TextContrast::kReadable)
            << which << ", " << what.toStdString() << " on " << under.name().toStdString();
    };
    for (const char* title : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        const auto* button = calendar.findChild<QToolButton*>(title);
        ASSERT_NE(button, nullptr);
        measure(*button, button->rect().adjusted(3, 3, -3, -3), title);
    }
    auto* table = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(table, nullptr);
    const QAbstractItemModel* model = table->model();
    const int firstColumn =
        calendar.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = firstColumn; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            measure(*table->viewport(), table->visualRect(index).adjusted(1, 1, -1, -1),
                    model->data(index).toString());
        }
    }
}

// Letters large enough for their strokes to show their whole colour, not only smoothed edges.
void useLargeLetters(QWidget& widget) {
    QFont large = widget.font();
    large.setPointSize(28);
    large.setBold(true);
    widget.setFont(large);
    QCoreApplication::processEvents();
}

TEST_F(MonthViewTest, EveryTextStandsOutFromWhatLiesUnderIt) {
    picker.setToday({2025, 3, 15}); // a Saturday
    picker.setTodayMarked(true);
    picker.setMonthsShown(2);
    useLargeLetters(picker);
    const QImage image = picker.grab().toImage();
    for (int month = 0; month < 2; ++month) {
        expectEveryTextReadable(*picker.month(month), picker, image,
                                "month " + std::to_string(month));
    }
}

// A month calendar of a window of its own (the date window's, the calendar maker's), coloured as
// the picker's months are, reads as well: without, its title bar is white on #308cc6 (3.69:1)
// and its weekend days red on white (4.00:1).
TEST(MonthCalendarColours, ACalendarColouredReadablyReadsLikeThePickersMonths) {
    QCalendarWidget calendar;
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setSelectedDate({2025, 3, 12});
    colourReadably(calendar);
    useLargeLetters(calendar);
    calendar.resize(calendar.sizeHint());
    expectEveryTextReadable(calendar, calendar, calendar.grab().toImage(), "calendar");
}

TEST(MonthViewPlacing, APickerPlacedFarRightStaysWholeInsideItsParent) {
    for (const int parentWidth : {300, 420, 900}) {
        QWidget panel;
        panel.resize(parentWidth, 400);
        auto* picker = new MonthView(&panel);
        panel.show();
        const int placedLeft = int(parentWidth * 0.7);
        picker->move(placedLeft, 20);
        QCoreApplication::processEvents();

        EXPECT_LE(picker->geometry().right(), panel.rect().right()) << parentWidth;
        const QCalendarWidget* month = picker->month(0);
        EXPECT_GE(month->width(), month->sizeHint().width()) << parentWidth;
        if (picker->width() <= parentWidth - placedLeft) {
            EXPECT_EQ(picker->x(), placedLeft) << parentWidth; // it moves only when it must
        }
    }
}

} // namespace
