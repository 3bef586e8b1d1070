#include "AccessibilityEvents.h"
#include "DateWindowFixture.h"
#include "TextBoxHearing.h"

#include <QAbstractItemView>

#include <functional>

namespace {

// The weekday is the answer the window is there for: each date shown, whichever way it was
// chosen, tells its weekday to a screen reader while the focus stays where the person left it.
TEST_F(DateWindowTest, EachDateShownTellsItsWeekdayWhereverTheFocusStays) {
    window->monthView->setSelectedDate(QDate(2026, 12, 11));
    window->monthBox->setFocus();
    settle();
    auto* days = window->monthView->findChild<QAbstractItemView*>("qt_calendar_calendarview");
    ASSERT_NE(days, nullptr);
    const struct {
        const char* how;
        std::function<void()> act;
        QDate shown;
    } ways[] = {
        {"a month stepped", [&] { QTest::keyClick(window->monthBox, Qt::Key_Up); }, {2026, 11, 11}},
        {"a year typed", [&] { typeYear("2030"); }, {2030, 11, 11}},
        {"a day chosen from its list", [&] { choose(window->dayList, "13"); }, {2030, 11, 13}},
        {"a day moved to in the month",
         [&] {
             days->setFocus();
             QTest::keyClick(days, Qt::Key_Right);
         },
         {2030, 11, 14}},
    };
    AccessibilityEvents heard;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        heard.clear();
        way.act();
        settle();
        ASSERT_EQ(window->chosenDate(), way.shown);
        EXPECT_EQ(heard.announcements(), QStringList{DateNames::weekdayName(way.shown)});
    }
}

// A box stepped by its list's keys is heard as its new value, whole, then the weekday: no
// selection is told (a read-only box reached by Tab has its text unselected), nothing twice, no
// word cut at its end, whether the value grows, shrinks or keeps its length.
TEST_F(DateWindowTest, AStepInABoxIsHeardAsItsNewValueWholeThenTheWeekday) {
    chooseDate(QDate(2026, 12, 10));
    const struct {
        const char* box;
        QLineEdit* DateWindow::*field;
        Qt::FocusReason reachedBy;
        Qt::Key key;
        QString heard;
        QDate shown;
    } steps[] = {
        {"month",
         &DateWindow::monthBox,
         Qt::TabFocusReason,
         Qt::Key_Up,
         "November",
         {2026, 11, 10}},
        {"month", &DateWindow::monthBox, Qt::TabFocusReason, Qt::Key_Up, "October", {2026, 10, 10}},
        {"month",
         &DateWindow::monthBox,
         Qt::TabFocusReason,
         Qt::Key_Down,
         "November",
         {2026, 11, 10}},
        {"day", &DateWindow::dayBox, Qt::BacktabFocusReason, Qt::Key_Up, "9", {2026, 11, 9}},
        {"day", &DateWindow::dayBox, Qt::BacktabFocusReason, Qt::Key_Down, "10", {2026, 11, 10}},
        // The year box selects its text for typing over when reached by Tab.
        {"year", &DateWindow::yearBox, Qt::MouseFocusReason, Qt::Key_Down, "2027", {2027, 11, 10}},
    };
    AccessibilityEvents heard;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.box) + " to " + step.heard.toStdString());
        QLineEdit* box = window.get()->*step.field;
        if (!box->hasFocus()) {
            window->monthView->setFocus();
            box->setFocus(step.reachedBy);
            settle();
        }
        const int caretKnown = box->cursorPosition();
        heard.clear();
        QTest::keyClick(box, step.key);
        settle();
        ASSERT_EQ(window->chosenDate(), step.shown);
        EXPECT_EQ(heardOfTextBox(heard.all(), *box, caretKnown), QStringList{step.heard});
        EXPECT_EQ(heard.announcements(), QStringList{DateNames::weekdayName(step.shown)});
    }
}

} // namespace
