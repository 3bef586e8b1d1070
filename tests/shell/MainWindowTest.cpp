/*
 * Drives the main window through its load, activation and command entry points against a fake
 * platform whose folder, clock, dialogs and modal runner the tests then inspect. Each test builds
 * a MainWindow over one shared Services object through load(), which constructs the form and calls
 * Form_Load. Settings are seeded beforehand through settings() record files, and activity windows
 * through registerActivities(). Assertions read back both the widgets and the fields of
 * services.program, so the window and the program state are checked to agree. Form_Activate is
 * called by hand wherever the activation path is needed without showing the window.
 */
#include "MainWindow.h"
#include "AccessibilityEvents.h"
#include "ColorNumber.h"
#include "FakePlatform.h"
#include "RecordCodec.h"
#include "Services.h"
#include "SettingsFile.h"
#include "Toolbar.h"
#include "Twips.h"
#include "YearFile.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Declares fake before services because services is built from fake.platform and members are
// constructed in declaration order; they are destroyed in reverse, so form goes before services
// and fake.
class MainWindowTest : public ::testing::Test {
protected:
    // Opens the named settings record file in the fake folder, so a test can seed records before
    // load() or read back what the window wrote.
    RecordFile settings(SettingsFile which) const { return settingsFile(fake.folder, which); }

    // Registers a window for every activity, noting which ones were opened.
    void registerActivities() {
        // Numbers 2 to 15 inclusive give fourteen factories. Each appends its number to opened
        // when called and returns a plain QWidget, which is the class name the fake modal runner
        // later reports.
        for (int number = 2; number <= 15; ++number) {
            services.windows.add(number, [this, number](Services&) {
                opened.push_back(number);
                return std::make_unique<QWidget>();
            });
        }
    }

    // Calling this a second time acts as a restart over the same folder: the new window is built
    // first, then the unique_ptr reassignment destroys the old one.
    MainWindow& load() {
        form = std::make_unique<MainWindow>(services);
        form->Form_Load();
        return *form;
    }

    void saveDay(const QDate& date, const QString& activity) const {
        // The record is assembled from byte runs: 14 × 10 = 140 blanks, the activity as a 50-wide
        // field, 13 × 50 = 650 blanks, then "Full" as a 10-wide field.
        QByteArray record = QByteArray(14 * 10, ' ');
        record += RecordCodec::fixedText(activity, 50) + QByteArray(13 * 50, ' ');
        record += RecordCodec::fixedText("Full", 10);
        // The record goes into the file named for the date's year, at the position
        // YearFile::recordNumber gives for the date, using the year file's record length.
        RecordFile(fake.file(YearFile::fileName(date.year())), YearFile::kRecordLength)
            .write(YearFile::recordNumber(date), record);
    }

    FakePlatform fake;
    Services services{fake.platform};
    std::unique_ptr<MainWindow> form;
    // Activity numbers in the order their factories ran; tests that check one activation at a time
    // clear it first.
    std::vector<int> opened;
};

// With no files in the folder, loading must create the settings files and this year's planner
// file. It must also fall back to full screen, the default background, a shown toolbar and no
// welcome sounds.
TEST_F(MainWindowTest, AFirstStartInAnEmptyFolderCreatesTheFilesAndUsesTheDefaults) {
    MainWindow& main = load();
    for (const char* name : {"GColor3.Fil", "HINV3.Fil", "GColor1.Fil", "SWR2.BMP", " 2026.Cal"}) {
        EXPECT_TRUE(QFile::exists(fake.file(name))) << name;
    }
    EXPECT_EQ(services.program.ScreenMode, 0);
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    // The stored colour keeps red in its low byte, so 0xFF0000 paints pure blue.
    EXPECT_EQ(services.program.Background, StoredVariant(qint32{0xFF0000}));
    EXPECT_EQ(main.centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(services.program.TopToolbarState, 0);
    EXPECT_FALSE(main.restoreToolbarAction->isVisible());
    EXPECT_FALSE(main.toolbar->isButtonEnabled(1));
    EXPECT_EQ(services.program.WelcomeSounds, "");
    EXPECT_EQ(main.FirstActivation, MainWindow::kFirstActivationPending);
}

// Each setting is seeded in its owner's own form: text in GColor3 record 35, blank-padded text in
// GColor1 record 55, a variant string in HINV3 record 3, and text in SWR2 records 3, 4 and 6.
TEST_F(MainWindowTest, SavedSettingsAreReadAsTheirOwnersExpect) {
    settings(SettingsFile::GColor3).writeText(35, "Yesterday");
    settings(SettingsFile::GColor1).writeText(55, "OFF   ");
    settings(SettingsFile::HINV3).writeVariant(3, QString("Def  "));
    settings(SettingsFile::SWR2).writeText(3, "Chime.wav");
    settings(SettingsFile::SWR2).writeText(4, "99");
    settings(SettingsFile::SWR2).writeText(6, "Yes");

    MainWindow& main = load();
    // Record 35 holding "Yesterday" still yields mode 9 and the 12000 by 9000 twip window, the
    // same as the "Yes" written by the smaller-display command.
    EXPECT_EQ(services.program.ScreenMode, 9);
    EXPECT_FALSE(main.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(main.size(), Twips::toPixels(12000, 9000));
    // The padded "OFF   " still counts as off. It gives toolbar state 99, hides the toolbar and
    // leaves only the restore command visible.
    EXPECT_EQ(services.program.TopToolbarState, 99);
    EXPECT_TRUE(main.toolbar->isHidden());
    EXPECT_TRUE(main.restoreToolbarAction->isVisible());
    EXPECT_FALSE(main.removeToolbarAction->isVisible());
    // A string in the background variant is not used as a colour; the background falls back to
    // ColorNumber::kButtonFace.
    EXPECT_EQ(services.program.Background, StoredVariant(qint32(ColorNumber::kButtonFace)));
    EXPECT_EQ(services.program.CorrectSound, "Chime.wav");
    // The sound codes are taken as stored, with no translation.
    EXPECT_EQ(services.program.IncorrectSound, "99");
    EXPECT_EQ(services.program.WelcomeSounds, "Yes");
}

// A numeric variant in HINV3 record 3 is kept. 0x00FFFF has red and green in its two low bytes, so
// the window shows yellow.
TEST_F(MainWindowTest, AStoredColourOrPictureBackgroundIsKept) {
    settings(SettingsFile::HINV3).writeVariant(3, qint32{0x00FFFF});
    load();
    EXPECT_EQ(services.program.Background, StoredVariant(qint32{0x00FFFF}));
    EXPECT_EQ(form->centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 0));
}

// A planner record for today that has an activity marks the reminder due at load. The first
// activation shows the panel and clears the flag.
TEST_F(MainWindowTest, TodaysPlannerPageWithAnActivityShowsTheReminderOnce) {
    saveDay(fake.clock.today(), "Piano lesson");
    MainWindow& main = load();
    EXPECT_EQ(main.ReminderDue, 1);
    EXPECT_EQ(main.reminderDate->text(), "March 25, 2026");
    main.Form_Activate();
    EXPECT_FALSE(main.reminderPanel->isHidden());
    EXPECT_EQ(main.ReminderDue, 0);

    // Closing by its button hides the panel without raising the due flag again.
    main.closeReminderButton->click();
    EXPECT_TRUE(main.reminderPanel->isHidden());
    main.Form_Load(); // the screen-mode commands load again; the planner is not looked at twice
    main.Form_Activate();
    EXPECT_TRUE(main.reminderPanel->isHidden());
}

// Today's reminder is heard as it shows: the keyboard is on its View button, not on the toolbar,
// and the button reads the date and the message the reminder shows.
TEST_F(MainWindowTest, TodaysReminderHasTheKeyboardAndIsReadWithItsViewButton) {
    saveDay(fake.clock.today(), "Piano lesson");
    registerActivities();
    // Recording starts before the window exists, so the focus event sent on first activation is
    // captured.
    AccessibilityEvents heard;
    MainWindow& main = load();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Lets the activation run; it shows the reminder and moves the keyboard to the View button.
    QCoreApplication::processEvents();
    ASSERT_TRUE(main.reminderPanel->isVisible());
    EXPECT_EQ(main.focusWidget(), main.viewPlannerButton);
    const QList<AccessibilityEvents::Event> reached =
        heard.of(main.viewPlannerButton, QAccessible::Focus);
    ASSERT_FALSE(reached.isEmpty());
    // Only the last focus event on the button is compared, since focus can reach it more than
    // once.
    EXPECT_EQ(reached.last().description.toStdString(),
              "March 25, 2026: Today you have an appointment or activity listed in The Daily "
              "Planner.");
}

// A Full day whose activity is empty does not count, and tomorrow's record is not today's, so
// neither raises the reminder.
TEST_F(MainWindowTest, AFullDayWithOnlyTimesOrAnUnsavedDayShowsNoReminder) {
    saveDay(fake.clock.today(), "");
    saveDay(fake.clock.today().addDays(1), "Tomorrow's outing");
    MainWindow& main = load();
    main.Form_Activate();
    EXPECT_EQ(main.ReminderDue, 0);
    EXPECT_TRUE(main.reminderPanel->isHidden());
}

// A left click never pops the menu. A right click does over the window, its central area and each
// reminder control, but not over the title panel, and the reminder stays shown throughout.
TEST_F(MainWindowTest, TheRightButtonPopsUpTheOptionsMenu) {
    MainWindow& main = load();
    main.reminderPanel->show();
    main.show();
    QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(main.optionsMenu->isVisible());
    for (QWidget* control : {static_cast<QWidget*>(&main), main.centralWidget(),
                             static_cast<QWidget*>(main.reminderPanel),
                             static_cast<QWidget*>(main.reminderOptionsArea),
                             static_cast<QWidget*>(main.viewPlannerButton),
                             static_cast<QWidget*>(main.closeReminderButton)}) {
        QTest::mouseClick(control, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_TRUE(main.optionsMenu->isVisible()) << control->objectName().toStdString();
        // Hiding the menu after each click makes every control show the menu on its own.
        main.optionsMenu->hide();
    }
    QTest::mouseClick(main.titlePanel, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(main.optionsMenu->isVisible());
    EXPECT_TRUE(main.reminderPanel->isVisible());
}

// The window comes to the front when painted while it is not active (just after another window
// of the program closed), but not over a menu it opened: the repaint of the menu bar item lit as
// the menu opens raises nothing over the menu.
TEST_F(MainWindowTest, AMenuOpenedBeforeTheWindowIsActiveAgainStaysInFront) {
    MainWindow& main = load();
    main.show();
    QCoreApplication::processEvents();
    // Counts z-order change events, which Qt sends when the window is raised. The filter returns
    // false, so the window still handles them.
    struct RaiseCount : QObject {
        int raised = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            raised += event->type() == QEvent::ZOrderChange ? 1 : 0;
            return false;
        }
    } count;
    main.installEventFilter(&count);
    const auto paintInactive = [&main] {
        // Clearing the active window makes the repaint happen while the main window is not active.
        QApplication::setActiveWindow(nullptr);
        main.repaint();
        QCoreApplication::processEvents();
    };
    paintInactive();
    EXPECT_GT(count.raised, 0) << "painted while not active, the window comes to the front";

    QMenu* menu = main.menuBar()->actions().first()->menu();
    ASSERT_NE(menu, nullptr);
    // Opens the first menu-bar menu without making the window active again, so the next paint is
    // the inactive case with a menu up.
    menu->popup(main.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(menu->isVisible());
    count.raised = 0;
    paintInactive();
    EXPECT_EQ(count.raised, 0);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(MainWindowTest, TheClockShowsHoursAndMinutes) {
    MainWindow& main = load();
    // 13:05:42 is shown as "1:05 PM": a 12-hour clock with two-digit minutes and no seconds.
    fake.clock.current = QDateTime(QDate(2026, 3, 25), QTime(13, 5, 42));
    main.ShowReminderClock();
    EXPECT_EQ(main.reminderClock->text(), "1:05 PM");
}

// For each requested activity number, activation opens exactly that window and sets the matching
// caption. Every case except number 15 clears the request.
TEST_F(MainWindowTest, ActivationOpensTheWindowAnActivityAskedFor) {
    registerActivities();
    MainWindow& main = load();
    const struct {
        int next;
        QString caption;
        int nextAfter;
    } cases[] = {
        {2, "Crossword Puzzles", 0},
        {3, "Famous Quotes", 0},
        {5, "Tic-Tac-Toe", 0},
        {6, "Matching Game - Level 1", 0},
        {7, "Matching Game - Level 2", 0},
        {11, "Humorous Thoughts", 0},
        {14, "Date Function", 0},
        {15, "Calendar Maker", 15},
    };
    for (const auto& testCase : cases) {
        opened.clear();
        services.program.NextActivity = testCase.next;
        main.Form_Activate();
        EXPECT_EQ(opened, std::vector<int>{testCase.next});
        EXPECT_EQ(main.windowTitle(), testCase.caption);
        EXPECT_EQ(services.program.NextActivity, testCase.nextAfter);
        // Resets the request so the activation queued when the modal window closes opens nothing
        // more.
        services.program.NextActivity = 0;
        QCoreApplication::processEvents(); // the activation after the window closed
    }
    // Checks the program state left behind by the activities run in the loop.
    EXPECT_EQ(services.program.ThoughtKind, 1);
    EXPECT_EQ(services.program.MatchLevelOne, 0);
}

// Numbers with no window (0, 1, 18, 19, 20) open nothing, clear the request and put the main
// caption back over whatever title was set. The first activation also brings FirstActivation to 0.
TEST_F(MainWindowTest, ActivationWithNoRequestRefreshesTheWindow) {
    registerActivities();
    MainWindow& main = load();
    for (int next : {0, 1, 18, 19, 20}) {
        services.program.NextActivity = next;
        main.setWindowTitle("Hangman");
        main.Form_Activate();
        EXPECT_TRUE(opened.empty()) << next;
        EXPECT_EQ(services.program.NextActivity, 0) << next;
        EXPECT_EQ(main.windowTitle(), "Korvane") << next;
    }
    EXPECT_EQ(main.FirstActivation, 0);
}

TEST_F(MainWindowTest, AClosedActivityWindowActivatesTheMainWindowAgain) {
    registerActivities();
    MainWindow& main = load();
    // Command 4 runs its window through the modal runner; once that returns, the queued activation
    // restores the main caption.
    main.command(4)->trigger();
    EXPECT_EQ(fake.modal.shownClasses, QStringList{"QWidget"});
    main.setWindowTitle("Hangman");
    QCoreApplication::processEvents();
    EXPECT_EQ(main.windowTitle(), "Korvane");
}

// Back from a window, the keyboard is on a control Tab moves on from, never left on the menu
// bar: the toolbar's first usable button, and Tab goes on to the next one.
TEST_F(MainWindowTest, BackFromAWindowTheKeyboardIsOnAToolbarButtonTabLeaves) {
    registerActivities();
    MainWindow& main = load();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Focus is put on the menu bar first, so the check shows the return from the window moves it
    // off.
    main.menuBar()->setFocus(Qt::MenuBarFocusReason);
    main.command(4)->trigger();
    QCoreApplication::processEvents();
    QWidget* focused = main.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(main.toolbar->isAncestorOf(focused)) << focused->metaObject()->className();
    // The expected target is toolbar button 2, and Tab must move on to button 3.
    EXPECT_EQ(focused, main.toolbar->widgetForAction(main.toolbar->button(2)));
    QTest::keyClick(focused, Qt::Key_Tab);
    EXPECT_EQ(main.focusWidget(), main.toolbar->widgetForAction(main.toolbar->button(3)));
}

TEST_F(MainWindowTest, CommandsWithoutTheirWindowAreDisabled) {
    // Only activity 2 has a factory, so its command and toolbar button are enabled while those for
    // 3 are not.
    services.windows.add(2, [](Services&) { return std::make_unique<QWidget>(); });
    MainWindow& main = load();
    EXPECT_TRUE(main.command(2)->isEnabled());
    EXPECT_TRUE(main.toolbar->isButtonEnabled(2));
    EXPECT_FALSE(main.command(3)->isEnabled());
    EXPECT_FALSE(main.toolbar->isButtonEnabled(3));
}

// Choosing the smaller display stores "Yes" in GColor3 record 35, sets mode 9 and reloads at 12000
// by 9000 twips. Full screen stores "No", sets mode 0 and maximises.
TEST_F(MainWindowTest, ScreenModeCommandsStoreTheModeAndLoadAgain) {
    MainWindow& main = load();
    main.SetSmallerScreenDisplay();
    EXPECT_EQ(settings(SettingsFile::GColor3).readText(35), "Yes");
    EXPECT_EQ(services.program.ScreenMode, 9);
    EXPECT_EQ(main.size(), Twips::toPixels(12000, 9000));

    // Overwrites the record so that any second write would show.
    settings(SettingsFile::GColor3).writeText(35, "changed by hand");
    main.SetSmallerScreenDisplay(); // already ticked: no write, no load
    EXPECT_EQ(settings(SettingsFile::GColor3).readText(35), "changed by hand");

    main.SetFullScreenDisplay();
    EXPECT_EQ(settings(SettingsFile::GColor3).readText(35), "No");
    EXPECT_EQ(services.program.ScreenMode, 0);
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
}

// Leaving or re-entering the maximised state from the window system stores the mode at once, just
// as the menu commands do.
TEST_F(MainWindowTest, RestoringTheMaximisedWindowSwitchesToTheSmallerDisplay) {
    MainWindow& main = load();
    main.show();
    main.showNormal();
    EXPECT_EQ(services.program.ScreenMode, 9);
    EXPECT_EQ(settings(SettingsFile::GColor3).readText(35), "Yes");
    main.showMaximized();
    EXPECT_EQ(services.program.ScreenMode, 0);
    EXPECT_EQ(settings(SettingsFile::GColor3).readText(35), "No");
}

// Removing the toolbar stores "OFF" in GColor1 record 55 and sets state 99. The second load reads
// that back, and restoring empties the record and sets state 0.
TEST_F(MainWindowTest, RemovingAndRestoringTheToolbarSurvivesARestart) {
    load().RemoveMainToolbar();
    EXPECT_EQ(settings(SettingsFile::GColor1).readText(55), "OFF");
    EXPECT_EQ(services.program.TopToolbarState, 99);

    MainWindow& restarted = load();
    EXPECT_TRUE(restarted.toolbar->isHidden());
    restarted.RestoreMainToolbar();
    EXPECT_FALSE(restarted.toolbar->isHidden());
    EXPECT_EQ(settings(SettingsFile::GColor1).readText(55), "");
    EXPECT_EQ(services.program.TopToolbarState, 0);
}

} // namespace
