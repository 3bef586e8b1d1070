// The calendar options: how the date picker shows itself, chosen on the options panel.
#include "PlannerWindow.h"

#include "ElasticResizer.h"
#include "MonthView.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "SettingsFile.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>

#include <algorithm>

void PlannerWindow::selectOptions() {
    // Each selection runs its option's click, which applies all four settings; a value without
    // an option button selects nothing.
    monthsShownOptions->select(Options.MonthsShown);
    weekNumberOptions->select(Options.WeekNumbers);
    firstWeekdayOptions->select(Options.FirstWeekday - 1);
    todayMarkOptions->select(Options.TodayShown);
}

void PlannerWindow::ChooseMonthsShown(int index) {
    Options.MonthsShown = index;
    ApplyCalendarOptions();
}

void PlannerWindow::ChooseWeekNumbers(int index) {
    Options.WeekNumbers = index;
    ApplyCalendarOptions();
}

void PlannerWindow::ChooseFirstWeekday(int index) {
    Options.FirstWeekday = index + 1;
    ApplyCalendarOptions();
}

void PlannerWindow::ChooseTodayMark(int index) {
    Options.TodayShown = index;
    ApplyCalendarOptions();
}

void PlannerWindow::ApplyCalendarOptions() {
    if (const auto layout = Options.pickerLayout()) {
        datePicker->setMonthsShown(layout->months);
        datePicker->setWeekNumbersShown(layout->weekNumbers);
        // The design's twips, scaled as the picker's panel is.
        const double scale = resizer != nullptr ? resizer->factor(*datePicker) : 1.0;
        datePicker->move(Twips::toPixels(layout->leftTwips * scale), datePicker->y());
    }
    datePicker->move(datePicker->x(), pickerPanel->height() / 2 - datePicker->height() / 2);
    // A first weekday of 0 (never saved) leaves the picker's as it was.
    datePicker->setFirstWeekday(Options.FirstWeekday);
    datePicker->setTodayMarked(Options.TodayShown != 0);
    QCoreApplication::processEvents();
}

void PlannerWindow::OpenCalendarOptions() {
    for (int button = 1; button <= 7; ++button) {
        sideButtonsBeforeOptions_.at(std::size_t(button)) = leftToolbarButton(button)->isEnabled();
        leftToolbarButton(button)->setEnabled(false);
    }
    showStatus("Calendar Display Options");
    Options = CalendarOptions::read(services_.folder);
    selectOptions();
    optionsMenu->menuAction()->setEnabled(false);
    calendarOptionsPanel->show();
    calendarOptionsPanel->raise();
    // Tab into the first group would land on its selected option: the focus starts there.
    optionsModality_.open(*calendarOptionsPanel,
                          *monthsShownOptions->button(std::max(0, monthsShownOptions->selected())));
}

void PlannerWindow::CloseCalendarOptions() {
    // Options that cannot be written stay chosen while the window is open.
    if (!Options.write(services_.folder)) {
        tellSettingNotSaved(services_.dialogs, SettingsFile::SWR2, "The calendar display options",
                            "they hold until the window closes");
    }
    optionsMenu->menuAction()->setEnabled(true);
    optionsModality_.close();
    calendarOptionsPanel->hide();
    // The picker was measured while the panel hid it: it fits itself again now it shows.
    ApplyCalendarOptions();
    for (int button = 1; button <= 7; ++button) {
        leftToolbarButton(button)->setEnabled(sideButtonsBeforeOptions_.at(std::size_t(button)));
    }
    QCoreApplication::processEvents();
    showStatus(windowTitle());
}
