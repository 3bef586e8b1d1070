// The day page: loading, saving and clearing a day, choosing another, the time picker, the
// questions and the locks.
#include "PlannerWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "DayPage.h"
#include "DisplayText.h"
#include "MonthView.h"
#include "Panel3D.h"
#include "StatusBar.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>

// Loads the picker's selected day into the rows and returns false when its year file can't be
// read. LoadedDate is set first because SelectDay compares against it; on failure it is cleared,
// so choosing the same day again calls this once more.
bool PlannerWindow::LoadDayEntries() {
    // The time list belongs to the rows being replaced.
    timeList->hide();
    const QDate date = datePicker->selectedDate();
    LoadedDate = date;
    SelectedYear = date.year();
    SelectedRecord = YearFile::recordNumber(date);
    const std::optional<YearFile::DayRecord> day =
        YearFile::read(services_.folder, SelectedYear, SelectedRecord);
    if (!day) {
        // No day is on the page: nothing can be typed, saved or cleared until a load succeeds,
        // and choosing the same day again tries once more.
        LoadedDate = QDate();
        ClearDayRows();
        DisableEntryCommands();
        setRowsEnabled(false);
        datePanel->setCaption(QString());
        services_.dialogs.message(
            {QString("The Daily Planner file for %1 could not be read!").arg(SelectedYear),
             "Loading Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return false;
    }
    WorkingDay = *day;
    // A record not marked full leaves every row empty instead of showing its contents.
    if (WorkingDay.isFull()) {
        for (std::size_t row = 0; row < std::size_t(kRows); ++row) {
            timeBoxes[row]->setText(WorkingDay.times[row]);
            activityBoxes[row]->setText(WorkingDay.activities[row]);
        }
    } else {
        ClearDayRows();
    }
    // Only a successful read moves the loaded year and record, which SaveLoadedDay writes to.
    LoadedRecord = SelectedRecord;
    LoadedYear = SelectedYear;
    // Rows stay disabled after a failed load; the first load that succeeds turns them and the
    // commands back on.
    if (!timeBoxes[0]->isEnabled()) {
        setRowsEnabled(true);
        EnableEntryCommands();
        exitButton->setFocus(Qt::OtherFocusReason);
    }
    // A day never saved has nothing to clear.
    const bool saved = WorkingDay.isFull();
    clearEntriesButton->setEnabled(saved);
    // The side toolbar's Clear Entries button.
    leftToolbarButton(5)->setEnabled(saved);
    clearEntriesAction->setEnabled(saved);
    QCoreApplication::processEvents();
    ShowSelectedDate();
    return true;
}

// Each collected page is marked full, even when every row is empty, so a saved empty day later
// loads as a saved one.
YearFile::DayRecord PlannerWindow::CollectDayEntries() const {
    YearFile::DayRecord day;
    for (std::size_t row = 0; row < std::size_t(kRows); ++row) {
        day.times[row] = timeBoxes[row]->text();
        day.activities[row] = activityBoxes[row]->text();
    }
    day.status = YearFile::kFull;
    return day;
}

bool PlannerWindow::SaveLoadedDay() {
    WorkingDay = CollectDayEntries();
    // Writes to the loaded day, not the picker's selection, so rows go back to the day they came
    // from. WorkingDay already holds the rows if the write fails.
    if (!YearFile::write(services_.folder, LoadedYear, LoadedRecord, WorkingDay)) {
        services_.dialogs.message(
            {"The entries for " + datePanel->caption() + " could not be saved!", "Disk Error",
             Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return false;
    }
    SelectedYear = LoadedYear;
    SelectedRecord = LoadedRecord;
    return true;
}

void PlannerWindow::ClearDayRows() {
    for (std::size_t row = 0; row < std::size_t(kRows); ++row) {
        timeBoxes[row]->clear();
        activityBoxes[row]->clear();
    }
}

void PlannerWindow::SaveDayPage() {
    timeList->hide();
    if (!DayPage::hasEntries(CollectDayEntries())) {
        const Dialogs::Answer answer = services_.dialogs.message(
            {"There are currently No Entries to Save!\rSave anyway?", "Save",
             Dialogs::Icon::Information, Dialogs::Buttons::YesNoDefaultNo});
        // SignalValue holds the dialog's answer only while this runs; every path ends with it back
        // at 0.
        program_.SignalValue = int(answer);
        if (answer != Dialogs::Answer::Yes) {
            program_.SignalValue = 0;
            return;
        }
    }
    if (SaveLoadedDay()) {
        // The page counts as unchanged only after a successful write.
        EntriesChanged = 0;
    }
    program_.SignalValue = 0;
}

void PlannerWindow::ClearDayPage() {
    showStatus("Clear Entries");
    timeList->hide();
    if (DayPage::hasEntries(CollectDayEntries())) {
        const Dialogs::Answer answer = services_.dialogs.message(
            {"Clear all Entries for " + datePanel->caption() + "?", "Clear Entries",
             Dialogs::Icon::Question, Dialogs::Buttons::YesNoCancel});
        program_.SignalValue = int(answer);
        // Only Yes clears; No and Cancel leave the rows and EntriesChanged as they were.
        if (answer == Dialogs::Answer::Yes) {
            // The file changes only at a later save.
            ClearDayRows();
            EntriesChanged = 1;
        }
    } else {
        services_.dialogs.message({"There are currently No Entries to Clear!", "Clear Entries",
                                   Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    }
    showStatus(windowTitle());
}

void PlannerWindow::SelectDay(const QDate& date, bool byClick) {
    // After a failed load LoadedDate is empty, so even the same day passes this check and loads
    // again.
    if (date == LoadedDate) {
        return;
    }
    // PromptSaveBeforeNext returns false only when Yes was chosen and the save failed.
    if (EntriesChanged == 1 && !PromptSaveBeforeNext()) {
        // The unsaved rows stay, and the picker with them.
        datePicker->setSelectedDate(LoadedDate);
        return;
    }
    LoadDayEntries();
    // Focus moves only for a choice made by clicking, and only onto an enabled button.
    if (byClick && viewMonthButton->isEnabled()) {
        viewMonthButton->setFocus(Qt::OtherFocusReason);
    }
}

bool PlannerWindow::PromptSaveBeforeNext() {
    const Dialogs::Answer answer =
        services_.dialogs.message({"Save changes/entries before next action?", "Daily Planner",
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNo});
    program_.SignalValue = int(answer);
    // No discards the edits: the flag is reset and the rows cleared as after a save.
    if (answer == Dialogs::Answer::Yes && !SaveLoadedDay()) {
        program_.SignalValue = 0;
        return false;
    }
    EntriesChanged = 0;
    program_.SignalValue = 0;
    ClearDayRows();
    QCoreApplication::processEvents();
    return true;
}

void PlannerWindow::ShowSelectedDate() {
    const QString date = DisplayText::longDate(datePicker->selectedDate());
    // An unchanged caption returns early, so the same date is never announced twice in a row.
    if (datePanel->caption() == date) {
        return;
    }
    datePanel->setCaption(date);
    // The day page's heading: the day whose entries now show, told as the month view moves; the
    // month view that has the focus reads the day itself.
    if (!datePicker->isAncestorOf(QApplication::focusWidget())) {
        Announcement::announce(*datePanel, date);
    }
}

void PlannerWindow::DisableEntryCommands() {
    for (QPushButton* command : {saveButton, clearEntriesButton, viewMonthButton}) {
        command->setEnabled(false);
    }
    for (QAction* command : {leftToolbarButton(5), popupCopyAction, copyAction, clearEntriesAction,
                             saveAction, viewMonthAction}) {
        command->setEnabled(false);
    }
}

// Mirrors DisableEntryCommands item for item; LoadDayEntries then sets the clear commands by
// whether the day was saved.
void PlannerWindow::EnableEntryCommands() {
    for (QPushButton* command : {saveButton, clearEntriesButton, viewMonthButton}) {
        command->setEnabled(true);
    }
    for (QAction* command : {leftToolbarButton(5), popupCopyAction, copyAction, clearEntriesAction,
                             saveAction, viewMonthAction}) {
        command->setEnabled(true);
    }
}

void PlannerWindow::markEdited() {
    EntriesChanged = 1;
    EnableEntryCommands();
}

void PlannerWindow::setRowsEnabled(bool enabled) {
    for (std::size_t row = 0; row < std::size_t(kRows); ++row) {
        timeBoxes[row]->setEnabled(enabled);
        activityBoxes[row]->setEnabled(enabled);
    }
}

// CurrentRow comes from timeBoxGotFocus or openTimeList. QLineEdit::setText emits no textEdited,
// so markEdited is called here to mark the page.
void PlannerWindow::PickTime(int index) {
    timeBoxes.at(std::size_t(CurrentRow))->setText(timeList->itemText(index));
    activityBoxes.at(std::size_t(CurrentRow))->setFocus(Qt::TabFocusReason);
    markEdited();
}

void PlannerWindow::timeBoxGotFocus(int row) {
    QLineEdit* box = timeBoxes.at(std::size_t(row));
    QPalette palette = box->palette();
    // The focused box's base colour comes from ColorNumber::palette(14); restColumn restores the
    // resting colour later.
    palette.setColor(QPalette::Base, ColorNumber::palette(14));
    box->setPalette(palette);
    CurrentRow = row;
    // Only the picker's button shows, right of the box, in the room left before the activity
    // box: the box lies in front of the rest of the picker.
    QStyleOptionComboBox picker;
    picker.initFrom(timeList);
    // The list starts at the box's left edge and is widened by the part from the arrow's left to
    // its right end. With a box 67 px wide, a list 81 px wide and the arrow starting at 64 px, the
    // width is 67 + 17 = 84, leaving the 17-px arrow just right of the box.
    const QRect button = timeList->style()->subControlRect(QStyle::CC_ComboBox, &picker,
                                                           QStyle::SC_ComboBoxArrow, timeList);
    timeList->setGeometry(box->x(), box->y(), box->width() + timeList->width() - button.left(),
                          timeList->height());
    // The list is raised first and the box after it, so the box covers all of the list but the
    // arrow.
    timeList->raise();
    timeList->show();
    box->raise();
}

void PlannerWindow::openTimeList(int row) {
    CurrentRow = row;
    // The list opens on the typed time when it is one of its entries, else on the first entry.
    const int typed = timeList->findText(timeBoxes.at(std::size_t(row))->text().trimmed());
    timeList->setCurrentIndex(typed >= 0 ? typed : 0);
    timeList->showPopup();
}

void PlannerWindow::activityBoxGotFocus(int row) {
    QLineEdit* box = activityBoxes.at(std::size_t(row));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ColorNumber::palette(14));
    box->setPalette(palette);
    // The time list belongs to a time box only.
    timeList->hide();
}

void PlannerWindow::restColumn(const std::array<QLineEdit*, kRows>& column) {
    // The resting colour is read from the hidden restingColourBox and applied to every box of the
    // column.
    const QColor resting = restingColourBox->palette().color(QPalette::Base);
    for (QLineEdit* box : column) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, resting);
        box->setPalette(palette);
    }
}
