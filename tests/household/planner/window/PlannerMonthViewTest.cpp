/*
 * Tests of the planner's month view, which lists every saved row of the month shown in a
 * three-column grid (day, time, activity) over the day page, and of the Copy command for both the
 * day and the month. PlannerMonthViewTest adds saveMarch, which writes two March days with three
 * rows between them, and gridRow, which reads one grid row. Each test works inside openPlanner and
 * reads the grid through textMatrix and the accessibility tree.
 */
#include "PlannerWindowFixture.h"

#include "GridControl.h"
#include "PlannerCopyText.h"
#include "ScreenReader.h"
#include "Twips.h"

#include <QFontMetrics>

#include <QMenu>

namespace {

class PlannerMonthViewTest : public PlannerWindowTest {
protected:
    // March 2025: the 5th with rows 2 and 5, the 31st with row 0.
    void saveMarch() const {
        // The 5th is built by hand so it can hold two rows (2 and 5), while saveDay fills only one
        // row.
        YearFile::DayRecord fifth;
        fifth.times[2] = "9:00 AM";
        fifth.activities[2] = "Dentist";
        fifth.activities[5] = "Shopping";
        fifth.status = YearFile::kFull;
        // Record number 53 is where this test expects the 5th to sit in the 2025 year file.
        ASSERT_TRUE(YearFile::write(fake.folder, 2025, 53, fifth));
        saveDay({2025, 3, 31}, "7:00 PM", "Concert");
    }

    static QStringList gridRow(const GridControl& grid, int row) {
        // Columns 0, 1 and 2 hold the day, the time and the activity.
        return {grid.textMatrix(row, 0), grid.textMatrix(row, 1), grid.textMatrix(row, 2)};
    }
};

// The month view covers the day page: a screen reader reads none of the page's controls while the
// month shows, and all of them again once it closes.
TEST_F(PlannerMonthViewTest, TheDayPageUnderTheMonthIsNotReadAsShowing) {
    openPlanner([&](PlannerWindow& planner) {
        // Collects the object names of controls read as showing that lie fully inside the month
        // panel's screen rectangle, but are neither the panel nor inside it.
        const auto readUnderTheMonth = [&] {
            const QRect month(planner.monthViewPanel->mapToGlobal(QPoint(0, 0)),
                              planner.monthViewPanel->size());
            QStringList read;
            for (QAccessibleInterface* object : objectsReadAsShowing(&planner)) {
                auto* control = qobject_cast<QWidget*>(object->object());
                if (control != nullptr && control != planner.monthViewPanel &&
                    !planner.monthViewPanel->isAncestorOf(control) &&
                    month.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()))) {
                    read.append(control->objectName());
                }
            }
            return read;
        };
        const qsizetype dayPage = readUnderTheMonth().size();
        // Before the month opens, at least 30 day-page controls lie within the area the panel will
        // cover.
        EXPECT_GE(dayPage, 30);
        planner.viewMonthButton->click();
        settle();
        ASSERT_TRUE(planner.monthViewPanel->isVisible());
        EXPECT_EQ(readUnderTheMonth(), QStringList());
        EXPECT_TRUE(readAsShowing(QAccessible::queryAccessibleInterface(planner.monthGrid)));
        press(planner.monthGrid, Qt::Key_Escape);
        // After Esc closes the month, exactly as many controls are read again as before it opened.
        EXPECT_EQ(readUnderTheMonth().size(), dayPage);
    });
}

TEST_F(PlannerMonthViewTest, ViewMonthListsTheMonthAndEscapeGoesBackToTheDay) {
    saveMarch();
    openPlanner([&](PlannerWindow& planner) {
        planner.viewMonthButton->click();
        settle();
        EXPECT_TRUE(planner.monthViewPanel->isVisible());
        EXPECT_EQ(planner.monthViewPanel->caption(), "March 2025");
        EXPECT_EQ(planner.statusPanels->panelText(1), "View Month");
        const GridControl& grid = *planner.monthGrid;
        // One header row plus three entry rows: the 5th's two rows and the 31st's one.
        ASSERT_EQ(grid.rows(), 4);
        EXPECT_EQ(gridRow(grid, 0), (QStringList{"Day", "Time", "Appointment/Activity"}));
        EXPECT_EQ(gridRow(grid, 1), (QStringList{" 5th", "9:00 AM", "Dentist"}));
        // A day's later rows leave the day and time cells empty, as the 5th's row 5 does here.
        EXPECT_EQ(gridRow(grid, 2), (QStringList{"", "", "Shopping"}));
        EXPECT_EQ(gridRow(grid, 3), (QStringList{" 31st", "7:00 PM", "Concert"}));
        const int width = grid.widthTwips();
        // The activity column takes 64% of the grid width in twips, rounded to the nearest whole
        // number.
        EXPECT_EQ(grid.colWidth(2), int(std::nearbyint(width * 0.64)));
        EXPECT_EQ(grid.colAlignment(2), GridControl::LeftCentre);
        EXPECT_EQ(grid.colAlignment(1), GridControl::Centre);
        EXPECT_EQ(planner.ShowMonthRowTip(1), " Row 1:  5th ");
        // The tip for a row with no day cell ends after "Row 2:" and its blanks.
        EXPECT_EQ(planner.ShowMonthRowTip(2), " Row 2:  ");
        EXPECT_TRUE(planner.viewMonthAction->isChecked());
        // While the month shows, the commands that edit the day are disabled and left toolbar
        // button 1 is enabled; Esc reverses this.
        EXPECT_FALSE(planner.clearEntriesAction->isEnabled());
        EXPECT_FALSE(planner.saveAction->isEnabled());
        EXPECT_TRUE(planner.leftToolbarButton(1)->isEnabled());
        EXPECT_TRUE(planner.gridBackgroundAction->isEnabled());

        press(planner.monthGrid, Qt::Key_Escape);
        EXPECT_FALSE(planner.monthViewPanel->isVisible());
        EXPECT_FALSE(planner.viewMonthAction->isChecked());
        EXPECT_TRUE(planner.saveAction->isEnabled());
        EXPECT_FALSE(planner.leftToolbarButton(1)->isEnabled());
        EXPECT_EQ(planner.activityBoxes[2]->text(), "Dentist");
        EXPECT_EQ(planner.statusPanels->panelText(1), "Daily Planner");
    });
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());
}

// The month opens on the entries of the day shown, or of the next day listed after it, so that
// what a screen reader reads first is that day's row, never the header's "Day".
TEST_F(PlannerMonthViewTest, TheMonthOpensOnTheDayShown) {
    saveMarch();
    const struct {
        int day;
        int row;
        const char* read;
    } cases[] = {{1, 1, " 5th"}, {5, 1, " 5th"}, {6, 3, " 31st"}, {31, 3, " 31st"}};
    openPlanner([&](PlannerWindow& planner) {
        for (const auto& shown : cases) {
            planner.datePicker->setSelectedDate(QDate(2025, 3, shown.day));
            // LoadDayEntries runs before ViewEntireMonth so that the month opens from the newly
            // picked day.
            planner.LoadDayEntries();
            planner.ViewEntireMonth();
            settle();
            EXPECT_EQ(planner.monthGrid->row(), shown.row) << shown.day;
            EXPECT_EQ(planner.monthGrid->col(), 0) << shown.day;
            QAccessibleInterface* current =
                QAccessible::queryAccessibleInterface(planner.monthGrid)->focusChild();
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->text(QAccessible::Name), shown.read) << shown.day;
            // Esc closes the month before the next case opens it again.
            press(planner.monthGrid, Qt::Key_Escape);
        }
    });
}

TEST_F(PlannerMonthViewTest, UnsavedRowsAreOfferedForSavingBeforeTheMonthShows) {
    openPlanner([&](PlannerWindow& planner) {
        typeInto(planner.activityBoxes[0], "Piano lesson");
        fake.dialogs.answers.push_back(Dialogs::Answer::Yes);
        planner.viewMonthAction->trigger();
        settle();
        EXPECT_EQ(messageTexts(), QStringList{"Save changes/entries before next action?"});
        // Yes saved the typed row, so the month lists it in row 1.
        EXPECT_EQ(planner.monthGrid->textMatrix(1, 2), "Piano lesson");
        // Choosing the item again closes the view.
        planner.viewMonthAction->trigger();
        settle();
        EXPECT_FALSE(planner.monthViewPanel->isVisible());
        // Closing the view brings back the day page with the saved text.
        EXPECT_EQ(planner.activityBoxes[0]->text(), "Piano lesson");
    });
}

TEST_F(PlannerMonthViewTest, AnEmptyMonthKeepsTheHeaderAndOneEmptyRowAndHasNothingToCopy) {
    openPlanner([&](PlannerWindow& planner) {
        planner.ViewEntireMonth();
        // An empty month still has two rows: the header and one blank row.
        ASSERT_EQ(planner.monthGrid->rows(), 2);
        EXPECT_EQ(gridRow(*planner.monthGrid, 1), (QStringList{"", "", ""}));
        planner.copyAction->trigger();
        EXPECT_EQ(messageTexts(), QStringList{"There are currently No Entries to Copy!"});
        // The last dialog is titled "Copy", and nothing was put on the clipboard.
        EXPECT_EQ(fake.dialogs.shown.last().title, "Copy");
        EXPECT_TRUE(fake.clipboard.texts.isEmpty());
    });
}

TEST_F(PlannerMonthViewTest, CopyPutsTheDayOrTheMonthShownOnTheClipboard) {
    saveMarch();
    openPlanner([&](PlannerWindow& planner) {
        clickDay(planner, 10);
        // A single blank is enough for the page to count as having an entry to copy.
        typeInto(planner.timeBoxes[13], " ");
        planner.leftToolbarButton(6)->trigger();
        ASSERT_EQ(fake.clipboard.texts.size(), 1);
        PlannerCopyText::Rows times;
        PlannerCopyText::Rows activities;
        // The expected text is built with PlannerCopyText::day from the same 14 rows, all empty
        // except time row 13.
        times[13] = " ";
        EXPECT_EQ(fake.clipboard.texts.last(),
                  PlannerCopyText::day(QDate(2025, 3, 10), times, activities));
        EXPECT_EQ(messageTexts(), QStringList{"Data has been copied to the Windows Clipboard."});
        EXPECT_EQ(fake.dialogs.shown.last().title, "Copy Option");

        // The blank typed earlier is unsaved, so opening the month asks first, and No leaves the
        // 10th unsaved.
        fake.dialogs.answers.push_back(Dialogs::Answer::No);
        planner.ViewEntireMonth();
        // A picker moved while the month shows does not rename it.
        planner.datePicker->setSelectedDate(QDate(2025, 4, 15));
        settle();
        planner.copyAction->trigger();
        // Measured in the window's font, the day cells padded to 500 twips and the line to 1600.
        QFont font("MS Sans Serif", 12);
        font.setBold(true);
        const QFontMetrics metrics(font);
        const auto width = [&](const QString& text) {
            // Widths are given in twips, converted from the pixel advance in the bold 12-point
            // font.
            return Twips::fromPixels(metrics.horizontalAdvance(text));
        };
        const std::vector<MonthListing::Entry> rows = {
            {" 5th", "9:00 AM", "Dentist"}, {"", "", "Shopping"}, {" 31st", "7:00 PM", "Concert"}};
        EXPECT_EQ(fake.clipboard.texts.last(), PlannerCopyText::month("March 2025", rows, width));
        // The 5th's second row has an empty day cell, yet it still starts with padding blanks
        // after the line break.
        EXPECT_TRUE(fake.clipboard.texts.last().contains("\r     "));
    });
}

} // namespace
