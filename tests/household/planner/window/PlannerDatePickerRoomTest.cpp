// The date picker on this screen, in both displays, with every choice of the calendar options:
// two months show wherever its panel holds two readably, side by side or one above the other,
// each month wholly inside the panel, and every text of every month whole.
#include "PlannerWindowFixture.h"

#include "CalendarCuts.h"
#include "OptionGroup.h"
#include "SettingsFile.h"

#include <QLayout>
#include <QRadioButton>
#include <QScreen>

namespace {

// The smallest letters two months take, as a share of the picker's own: smaller, one month shows.
constexpr double kReadableShare = 7.0 / 8.0;

struct Choice {
    int months;      // option index: 0 one month, 1 two
    int weekNumbers; // 0 shown, 1 hidden
    int firstDay;    // 0 Sunday ... 6 Saturday
    int today;       // 0 not marked, 1 marked
};

std::vector<Choice> everyChoice() {
    std::vector<Choice> all;
    for (int months = 0; months < 2; ++months) {
        for (int weekNumbers = 0; weekNumbers < 2; ++weekNumbers) {
            for (int firstDay = 0; firstDay < 7; ++firstDay) {
                for (int today = 0; today < 2; ++today) {
                    all.push_back({months, weekNumbers, firstDay, today});
                }
            }
        }
    }
    return all;
}

// The size of one month at the smallest letters two months may take, with the picker's options.
QSize readableMonth(const MonthView& picker) {
    MonthView alone;
    alone.setWeekNumbersShown(picker.weekNumbersShown());
    alone.setFirstWeekday(picker.firstWeekday());
    alone.setToday({2025, 3, 5});
    alone.setTodayMarked(picker.todayMarked());
    QFont smallest = picker.font();
    smallest.setPointSizeF(picker.font().pointSizeF() * kReadableShare);
    alone.setFont(smallest);
    return alone.month(0)->size();
}

// What is wrong with the picker as the person sees it now.
QStringList faultsOf(PlannerWindow& planner, int asked) {
    QStringList faults;
    MonthView& picker = *planner.datePicker;
    const QWidget& panel = *planner.pickerPanel;
    const QRect inside = panel.contentsRect();
    // Across, the picker keeps as far from the panel's right edge as its options place it from
    // the left.
    const QSize room(panel.width() - 2 * picker.x(), inside.height());
    const QSize month = readableMonth(picker);
    const int gap = picker.layout()->spacing();
    const bool holdsTwo =
        (2 * month.width() + gap <= room.width() && month.height() <= room.height()) ||
        (2 * month.height() + gap <= room.height() && month.width() <= room.width());
    const int wanted = asked == 2 && holdsTwo ? 2 : 1;
    if (picker.monthsInView() != wanted) {
        faults.append(QStringLiteral("%1 months shown of %2 asked, a readable month %3x%4 in %5x%6")
                          .arg(picker.monthsInView())
                          .arg(asked)
                          .arg(month.width())
                          .arg(month.height())
                          .arg(room.width())
                          .arg(room.height()));
    }
    if (picker.monthsInView() == 2 &&
        picker.month(0)->font().pointSizeF() < picker.font().pointSizeF() * kReadableShare - 0.01) {
        faults.append(QStringLiteral("two months in %1 points, the picker's letters %2")
                          .arg(picker.month(0)->font().pointSizeF())
                          .arg(picker.font().pointSizeF()));
    }
    for (int index = 0; index < picker.monthsInView(); ++index) {
        const QCalendarWidget& shown = *picker.month(index);
        const QRect where(shown.mapTo(&panel, QPoint()), shown.size());
        if (!shown.isVisible() || !inside.contains(where)) {
            faults.append(QStringLiteral("month %1 at %2,%3 %4x%5, the panel's inside %6x%7")
                              .arg(index)
                              .arg(where.x())
                              .arg(where.y())
                              .arg(where.width())
                              .arg(where.height())
                              .arg(inside.width())
                              .arg(inside.height()));
        }
        for (const QString& cut : cutCalendarTexts(shown)) {
            faults.append(QStringLiteral("month %1: %2 cut").arg(index).arg(cut));
        }
    }
    return faults;
}

void click(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

TEST_F(PlannerWindowTest, DatePickerRoomHoldsEveryCalendarOptionWhole) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (const bool smaller : {false, true}) {
        settingsFile(fake.folder, SettingsFile::GColor3).writeText(35, smaller ? "Yes" : "No");
        QStringList faults;
        openPlanner([&](PlannerWindow& planner) {
            for (const Choice& choice : everyChoice()) {
                planner.calendarOptionsAction->trigger();
                settle();
                click(planner.monthsShownOptions->button(choice.months));
                click(planner.weekNumberOptions->button(choice.weekNumbers));
                click(planner.firstWeekdayOptions->button(choice.firstDay));
                click(planner.todayMarkOptions->button(choice.today));
                planner.closeOptionsButton->click();
                settle();
                for (const QString& fault : faultsOf(planner, choice.months + 1)) {
                    faults.append(QStringLiteral("%1 month(s), week numbers %2, from day %3, "
                                                 "today %4: %5")
                                      .arg(choice.months + 1)
                                      .arg(choice.weekNumbers == 0 ? "shown" : "hidden")
                                      .arg(choice.firstDay + 1)
                                      .arg(choice.today == 1 ? "marked" : "not marked")
                                      .arg(fault));
                }
            }
        });
        const std::string display = smaller ? "the smaller display" : "the full screen";
        EXPECT_TRUE(faults.isEmpty())
            << display << " on " << screen.width() << "x" << screen.height() << ":\n"
            << faults.join('\n').toStdString();
    }
}

} // namespace
