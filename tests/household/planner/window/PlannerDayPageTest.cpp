/*
 * Tests of the planner's day page, which holds fourteen rows of time and activity boxes for the
 * date picked. Each test starts the window through openPlanner, whose callback works on the live
 * PlannerWindow with typed keys, clicks and triggered actions. Every question the window asks
 * takes the next answer from fake.dialogs.answers, so an answer must be pushed before the action
 * that asks it. Once the callback returns, the test checks the messages shown (messageTexts,
 * fake.dialogs.shown) and what reached disk, read back through day() and yearFile().
 */
#include "PlannerWindowFixture.h"

#include "FullDisk.h"
#include "ScreenReader.h"

#include <QClipboard>
#include <QDir>
#include <QSessionManager>

namespace {

using Answer = Dialogs::Answer;

TEST_F(PlannerWindowTest, TypedAndPickedEntriesAreSavedAsTheDaysRecord) {
    openPlanner([&](PlannerWindow& planner) {
        typeInto(planner.activityBoxes[0], "Dentist");
        // One typed edit is enough to mark the page as changed, and the Save click at the end must
        // bring the flag back to 0.
        EXPECT_EQ(planner.EntriesChanged, 1);
        // The time list shows beside the focused time box; a pick fills it and moves on.
        planner.timeBoxes[4]->setFocus(Qt::MouseFocusReason);
        settle();
        // The list sits on the same row as the focused box and reaches past its right edge, so it
        // opens beside the box and does not cover it.
        EXPECT_EQ(planner.timeList->y(), planner.timeBoxes[4]->y());
        EXPECT_GT(planner.timeList->geometry().right(), planner.timeBoxes[4]->geometry().right());
        // The focused time box is highlighted in yellow, and the check after the pick shows that
        // the highlight goes once focus leaves the box.
        EXPECT_EQ(planner.timeBoxes[4]->palette().color(QPalette::Base), QColor(255, 255, 0));
        pickTime(planner, "12:30 PM");
        EXPECT_EQ(planner.timeBoxes[4]->text(), "12:30 PM");
        EXPECT_EQ(QApplication::focusWidget(), planner.activityBoxes[4]);
        EXPECT_FALSE(planner.timeList->isVisible());
        EXPECT_NE(planner.timeBoxes[4]->palette().color(QPalette::Base), QColor(255, 255, 0));
        // Enter moves along the rows, from the last back to the first, and is never typed.
        typeInto(planner.activityBoxes[13], "Call Gran");
        press(planner.activityBoxes[13], Qt::Key_Return);
        // From the last activity box (row 13), Enter wraps round to the first time box.
        EXPECT_EQ(QApplication::focusWidget(), planner.timeBoxes[0]);
        press(planner.timeBoxes[0], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), planner.activityBoxes[0]);
        // The Enter presses only move focus: the text already in row 0 is unchanged.
        EXPECT_EQ(planner.activityBoxes[0]->text(), "Dentist");

        QTest::mouseClick(planner.saveButton, Qt::LeftButton);
        settle();
        EXPECT_EQ(planner.EntriesChanged, 0);
    });
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());
    const QByteArray bytes = yearFile(2025);
    // The year file holds 900-byte day records, and this day's record sits after 52 others: 52 ×
    // 900 = 46800 zero bytes, then 900 bytes, giving 47700.
    ASSERT_EQ(bytes.size(), 47700);
    EXPECT_EQ(bytes.left(52 * 900), QByteArray(52 * 900, '\0'));
    // The record holds 14 time fields of 10 characters (140 bytes), so row 4's time starts at 4 ×
    // 10 = 40 and is followed by 9 × 10 = 90 blanks.
    QByteArray expected = QByteArray(40, ' ') + "12:30 PM  " + QByteArray(90, ' ');
    // Then come 14 activity fields of 50 characters (700 bytes): "Dentist" plus 43 blanks fills
    // row 0, 12 blank fields cover rows 1 to 12, and "Call Gran" plus 41 blanks fills row 13.
    expected += "Dentist" + QByteArray(43 + 12 * 50, ' ') + "Call Gran" + QByteArray(41, ' ');
    // A 10-character status field and 50 zero bytes close the record: 140 + 700 + 10 + 50 = 900.
    expected += "Full      " + QByteArray(50, '\0');
    EXPECT_EQ(bytes.mid(52 * 900), expected);
}

// By keys alone: Alt+Down or F4 in a time box drops its list of times down at the box's time;
// Esc goes back to the box with nothing picked and the planner open, Enter picks the time the
// arrows chose and moves on to the activity.
TEST_F(PlannerWindowTest, TheTimeListDropsDownByKeysFromATimeBox) {
    openPlanner([&](PlannerWindow& planner) {
        QLineEdit* box = planner.timeBoxes[2];
        QAbstractItemView* list = planner.timeList->view();
        typeInto(box, "9:00 AM");
        // The row the list should open on is the one that matches the box's typed text, and the
        // test stops if that time is not in the list.
        const int typed = planner.timeList->findText("9:00 AM");
        ASSERT_GE(typed, 0);
        // Both key combinations open the same list, and each is checked for the same result.
        for (const QKeyCombination key :
             {QKeyCombination(Qt::AltModifier, Qt::Key_Down), QKeyCombination(Qt::Key_F4)}) {
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            settle();
            ASSERT_TRUE(list->isVisible());
            EXPECT_EQ(list->currentIndex().row(), typed);
            // Esc is sent to the list view, not to the box, so it closes only the drop-down and
            // leaves the planner open.
            QTest::keyClick(list, Qt::Key_Escape);
            settle();
            EXPECT_FALSE(list->isVisible());
            EXPECT_TRUE(planner.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), "9:00 AM");
        }
        QTest::keyClick(box, Qt::Key_F4);
        settle();
        // One Down moves the list one row below the typed time, so the picked text must be
        // itemText(typed + 1).
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        settle();
        EXPECT_EQ(box->text(), planner.timeList->itemText(typed + 1));
        EXPECT_EQ(QApplication::focusWidget(), planner.activityBoxes[2]);
    });
}

// A screen reader says a panel's role after its name ("Date picker panel"): no part of the day
// page is named with the word again.
TEST_F(PlannerWindowTest, NoPartOfTheDayPageIsHeardAsAPanelPanel) {
    openPlanner([&](PlannerWindow& planner) {
        // Only objects a screen reader would read as showing are checked, and the name is printed
        // when the check fails.
        for (QAccessibleInterface* object : objectsReadAsShowing(&planner)) {
            EXPECT_FALSE(object->text(QAccessible::Name).endsWith(" panel", Qt::CaseInsensitive))
                << object->text(QAccessible::Name).toStdString();
        }
    });
}

TEST_F(PlannerWindowTest, AnotherDayAsksAboutUnsavedEntriesAndYesWritesTheDayOnThePage) {
    // One pass answers Yes and expects March 5 to be saved; the other answers No and expects it
    // not to be.
    const struct {
        Answer answer;
        bool saved;
    } cases[] = {{Answer::Yes, true}, {Answer::No, false}};
    for (const auto& testCase : cases) {
        // Each pass starts from no year file and no recorded dialogs, so the first pass's save
        // cannot carry into the second.
        QFile::remove(fake.file(YearFile::fileName(2025)));
        fake.dialogs.shown.clear();
        openPlanner([&](PlannerWindow& planner) {
            typeInto(planner.activityBoxes[2], "Piano lesson");
            fake.dialogs.answers.push_back(testCase.answer);
            clickDay(planner, 12);
            // Whatever the answer, the picker moves to the 12th, and the page shows that day empty
            // and unchanged.
            EXPECT_EQ(planner.datePanel->caption(), "March 12, 2025");
            EXPECT_EQ(planner.activityBoxes[2]->text(), "");
            EXPECT_EQ(planner.EntriesChanged, 0);
            EXPECT_EQ(planner.LoadedRecord, 123);
            // The day already shown asks nothing.
            clickDay(planner, 12);
        });
        // Only one question is asked, so clicking the day already shown asked nothing even though
        // that day was reached after the edit.
        EXPECT_EQ(messageTexts(), QStringList{"Save changes/entries before next action?"});
        EXPECT_EQ(fake.dialogs.shown[0].buttons, Dialogs::Buttons::YesNo);
        // March 12 is never written, because the page was unchanged when it was left.
        EXPECT_EQ(day({2025, 3, 5}).isFull(), testCase.saved);
        EXPECT_EQ(day({2025, 3, 5}).activities[2], testCase.saved ? "Piano lesson" : "");
        EXPECT_FALSE(day({2025, 3, 12}).isFull());
    }
}

TEST_F(PlannerWindowTest, AnArrowKeyWithUnsavedEditsAsksAndTheFocusStaysInThePicker) {
    openPlanner([&](PlannerWindow& planner) {
        typeInto(planner.timeBoxes[1], "8:15 AM");
        fake.dialogs.answers.push_back(Answer::Yes);
        // The Right arrow in the picker moves one day on, from March 5 to March 6, after the save
        // question is answered Yes.
        pickerKey(planner, Qt::Key_Right);
        EXPECT_EQ(planner.datePanel->caption(), "March 6, 2025");
        // Focus comes back to the picker's day grid after the dialog, so the arrow keys can go on
        // moving through the days.
        EXPECT_EQ(QApplication::focusWidget(), pickerDays(planner));
        EXPECT_EQ(planner.timeBoxes[1]->text(), "");
    });
    EXPECT_EQ(messageTexts(), QStringList{"Save changes/entries before next action?"});
    // The Yes answer wrote the edited time into row 1 of March 5 before the page moved on.
    EXPECT_EQ(day({2025, 3, 5}).times[1], "8:15 AM");
}

TEST_F(PlannerWindowTest, AFailedSaveSaysSoAndNothingThatAskedForItGoesOn) {
    openPlanner([&](PlannerWindow& planner) {
        typeInto(planner.activityBoxes[0], "Swim");
        {
            // While `full` is in scope, the saves in this block fail, as the three failure
            // messages checked below show.
            const FullDisk full(100);
            QTest::mouseClick(planner.saveButton, Qt::LeftButton);
            settle();
            // A day change whose save fails stays on the day, the picker with it.
            fake.dialogs.answers.push_back(Answer::Yes);
            // The Down arrow would move the picker a week on, but with the save failing the
            // selected date stays March 5.
            pickerKey(planner, Qt::Key_Down);
            // So does the exit.
            fake.dialogs.answers.push_back(Answer::Yes);
            QTest::mouseClick(planner.exitButton, Qt::LeftButton);
            settle();
        }
        // After the block the disk takes writes again, and the page still holds the unsaved edit
        // with its changed flag set.
        EXPECT_TRUE(planner.isVisible());
        EXPECT_EQ(planner.EntriesChanged, 1);
        EXPECT_EQ(planner.activityBoxes[0]->text(), "Swim");
        EXPECT_EQ(planner.datePicker->selectedDate(), QDate(2025, 3, 5));
        EXPECT_EQ(planner.datePanel->caption(), "March 5, 2025");
        // This exit's save succeeds, so the planner closes.
        fake.dialogs.answers.push_back(Answer::Yes);
        QTest::mouseClick(planner.exitButton, Qt::LeftButton);
        settle();
        EXPECT_FALSE(planner.isVisible());
    });
    const QString failed = "The entries for March 5, 2025 could not be saved!";
    // The order traced: the Save click fails; the arrow asks and its save fails; the first exit
    // asks and its save fails; the last exit asks and succeeds without a failure message.
    EXPECT_EQ(messageTexts(), (QStringList{failed, "Save changes/entries before next action?",
                                           failed, "Save changes/entries before exiting?", failed,
                                           "Save changes/entries before exiting?"}));
    // Only the first message is checked for its title and icon, and the failure messages share the
    // same text.
    EXPECT_EQ(fake.dialogs.shown[0].title, "Disk Error");
    EXPECT_EQ(fake.dialogs.shown[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(day({2025, 3, 5}).activities[0], "Swim");
    // None of the failed day changes went through to March 12.
    EXPECT_FALSE(day({2025, 3, 12}).isFull());
}

TEST_F(PlannerWindowTest, AnUnreadableYearFileLocksThePageUntilAnotherDayLoads) {
    fake.clock.current.setDate({2025, 1, 15});
    // A directory with the year file's name stands where the 2025 file would be, so the file for
    // the opening day cannot be read.
    ASSERT_TRUE(QDir(fake.directory.path()).mkdir(YearFile::fileName(2025)));
    // December 2024 lives in a different year file, which is written normally.
    saveDay({2024, 12, 15}, "6:00 PM", "Carols");
    openPlanner([&](PlannerWindow& planner) {
        // With the year unreadable, every box, the Save button and the Save action are disabled,
        // and the date panel has no caption.
        EXPECT_FALSE(planner.timeBoxes[0]->isEnabled());
        EXPECT_FALSE(planner.activityBoxes[13]->isEnabled());
        EXPECT_FALSE(planner.saveButton->isEnabled());
        EXPECT_FALSE(planner.saveAction->isEnabled());
        EXPECT_EQ(planner.datePanel->caption(), "");
        // Page Up moves the picker one month back from January 15 to December 15, 2024, which
        // loads from the readable 2024 file and enables the page again.
        pickerKey(planner, Qt::Key_PageUp);
        EXPECT_TRUE(planner.timeBoxes[0]->isEnabled());
        EXPECT_TRUE(planner.saveButton->isEnabled());
        EXPECT_EQ(planner.datePanel->caption(), "December 15, 2024");
        EXPECT_EQ(planner.activityBoxes[0]->text(), "Carols");
    });
    EXPECT_EQ(messageTexts(), QStringList{"The Daily Planner file for 2025 could not be read!"});
    EXPECT_EQ(fake.dialogs.shown[0].title, "Loading Error");
    EXPECT_EQ(fake.dialogs.shown[0].icon, Dialogs::Icon::Critical);
}

TEST_F(PlannerWindowTest, EveryEditMarksThePageAndBoxesKeepToWhatTheFileHolds) {
    saveDay({2025, 3, 5}, "9:00 AM", "Dentist");
    openPlanner([&](PlannerWindow& planner) {
        QLineEdit* activity = planner.activityBoxes[0];
        activity->setFocus(Qt::MouseFocusReason);
        settle();
        // Home only moves the cursor, so it leaves the changed flag at 0.
        press(activity, Qt::Key_Home);
        EXPECT_EQ(planner.EntriesChanged, 0);
        press(activity, Qt::Key_Delete); // Delete alone
        // Delete at the start removes the "D" of "Dentist", and that one edit marks the page
        // changed.
        EXPECT_EQ(activity->text(), "entist");
        EXPECT_EQ(planner.EntriesChanged, 1);

        // A paste turns tabs and line breaks into blanks and is cut at the box's length.
        planner.EntriesChanged = 0;
        QLineEdit* time = planner.timeBoxes[1];
        QApplication::clipboard()->setText("10:00\tAM\nlater");
        time->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClick(time, Qt::Key_V, Qt::ControlModifier);
        settle();
        // The tab and the line break become blanks, and the result is cut to what the box holds.
        EXPECT_EQ(time->text(), "10:00 AM");
        EXPECT_EQ(planner.EntriesChanged, 1);
        // What the year file cannot hold shows as "?", as it is saved.
        QApplication::clipboard()->setText(QString::fromUtf8("Tea ☕ Łódź"));
        planner.activityBoxes[1]->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClick(planner.activityBoxes[1], Qt::Key_V, Qt::ControlModifier);
        settle();
        // "☕", "Ł" and "ź" each become "?", while "ó" is kept.
        EXPECT_EQ(planner.activityBoxes[1]->text(), QString::fromUtf8("Tea ? ?ód?"));

        // Esc in an activity box asks the exit's question, and No closes the planner without
        // saving.
        fake.dialogs.answers.push_back(Answer::No);
        press(planner.activityBoxes[0], Qt::Key_Escape);
        EXPECT_FALSE(planner.isVisible());
    });
    EXPECT_EQ(messageTexts(), QStringList{"Save changes/entries before exiting?"});
    // The saved record still holds the original text because every edit on the page was thrown
    // away.
    EXPECT_EQ(day({2025, 3, 5}).activities[0], "Dentist");
}

TEST_F(PlannerWindowTest, ClearingEmptiesThePageAndTheFileOnlyAtTheNextSave) {
    // The day has a time but no activity, and that is enough for the Clear button to have
    // something to clear.
    saveDay({2025, 3, 5}, "9:00 AM", "");
    openPlanner([&](PlannerWindow& planner) {
        fake.dialogs.answers.push_back(Answer::Yes);
        QTest::mouseClick(planner.clearEntriesButton, Qt::LeftButton);
        settle();
        EXPECT_EQ(planner.timeBoxes[0]->text(), "");
        EXPECT_EQ(planner.EntriesChanged, 1);
        // Clearing changes only the page: the saved record keeps its time until the next save.
        EXPECT_EQ(day({2025, 3, 5}).times[0], "9:00 AM");
        EXPECT_EQ(planner.statusPanels->panelText(1), "Daily Planner");
        // Toolbar button 5 is a second way to clear; with the page now empty it reports that there
        // is nothing to clear.
        planner.leftToolbarButton(5)->trigger(); // nothing left to clear
        // Saving the empty page asks first, No being the default; Yes writes it.
        fake.dialogs.answers.push_back(Answer::Yes);
        planner.saveAction->trigger();
        EXPECT_EQ(planner.EntriesChanged, 0);
    });
    EXPECT_EQ(messageTexts(),
              (QStringList{"Clear all Entries for March 5, 2025?",
                           "There are currently No Entries to Clear!",
                           "There are currently No Entries to Save!\rSave anyway?"}));
    // The third dialog, the save question, uses Yes/No buttons with No as the default.
    EXPECT_EQ(fake.dialogs.shown[2].buttons, Dialogs::Buttons::YesNoDefaultNo);
    YearFile::DayRecord cleared;
    cleared.status = YearFile::kFull;
    // The saved record equals a default DayRecord whose status is kFull: every field is empty, yet
    // the day is marked as written.
    EXPECT_EQ(day({2025, 3, 5}), cleared);
}

TEST_F(PlannerWindowTest, AnotherActivitysButtonAsksFirstAndCancelKeepsThePlannerOpen) {
    // A plain QWidget is registered for window 4, so that the toolbar's button 4 has a window to
    // open.
    services.windows.add(4, [](Services&) { return std::make_unique<QWidget>(); });
    openPlanner([&](PlannerWindow& planner) {
        typeInto(planner.activityBoxes[5], "Book club");
        fake.dialogs.answers.push_back(Answer::Cancel);
        planner.toolbar->button(4)->trigger();
        settle();
        EXPECT_TRUE(planner.isVisible());
        // Cancel leaves the program's NextActivity at 0 and the planner shown.
        EXPECT_EQ(services.program.NextActivity, 0);
        EXPECT_EQ(planner.statusPanels->panelText(1), "Daily Planner");
        fake.dialogs.answers.push_back(Answer::Yes);
        planner.toolbar->button(4)->trigger();
        settle();
        EXPECT_FALSE(planner.isVisible());
    });
    EXPECT_EQ(messageTexts(), (QStringList{"Save changes/entries before exiting?",
                                           "Save changes/entries before exiting?"}));
    EXPECT_EQ(day({2025, 3, 5}).activities[5], "Book club");
    // The windows shown modally are the planner first, then the QWidget that button 4 opened once
    // the planner was gone.
    EXPECT_EQ(fake.modal.shownClasses, (QStringList{"PlannerWindow", "QWidget"}));
}

TEST_F(PlannerWindowTest, TheCloseBoxAsksTheExitsQuestion) {
    openPlanner([&](PlannerWindow& planner) {
        typeInto(planner.activityBoxes[0], "Walk");
        fake.dialogs.answers.push_back(Answer::Cancel);
        // A close request on the window asks the same question as the exit button, and Cancel
        // refuses the close.
        planner.close();
        settle();
        EXPECT_TRUE(planner.isVisible());
        // This No answers the question asked when the callback ends and the planner closes, which
        // is the second message below.
        fake.dialogs.answers.push_back(Answer::No);
    });
    EXPECT_EQ(messageTexts(), (QStringList{"Save changes/entries before exiting?",
                                           "Save changes/entries before exiting?"}));
    EXPECT_FALSE(day({2025, 3, 5}).isFull());
}

// A desktop logout: where the session lets the program ask, the exit's question is asked and
// Cancel keeps the session; where it does not, the page is saved.
TEST_F(PlannerWindowTest, ALogoutAsksOrSavesTheUnsavedPage) {
    // The test needs the application's session manager and stops if there is none.
    auto* session = qApp->findChild<QSessionManager*>();
    ASSERT_NE(session, nullptr);
    openPlanner([&](PlannerWindow& planner) {
        typeInto(planner.activityBoxes[0], "Walk");
        fake.dialogs.answers.push_back(Answer::Cancel);
        // SessionEnding(true) means the session lets the program ask, and returning false reports
        // that the Cancel answer kept the session.
        EXPECT_FALSE(planner.SessionEnding(true));
        EXPECT_EQ(messageTexts(), QStringList{"Save changes/entries before exiting?"});
        EXPECT_FALSE(day({2025, 3, 5}).isFull());

        emit qApp->commitDataRequest(*session); // this session lets nothing be asked
        // The save happened without a dialog, since the message count is still the one from the
        // earlier question.
        EXPECT_EQ(messageTexts().size(), 1);
        EXPECT_EQ(day({2025, 3, 5}).activities[0], "Walk");
        EXPECT_EQ(planner.EntriesChanged, 0);
    });
}

} // namespace
