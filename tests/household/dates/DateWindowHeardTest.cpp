#include "AccessibilityEvents.h"
#include "DateWindowFixture.h"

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

} // namespace
