/*
 * Tests that drive the thoughts window through its fixture, whose fake random draws, dialog
 * answers and clipboard script what the window picks and record what it tells. Each test writes
 * Thought1.Fil (kind 0, General) or Thought2.Fil (kind 1, Humorous) into the fake platform's
 * folder before open(kind). It then checks what is shown, enabled, focused, announced, copied or
 * chosen as the next activity. The load-failure test builds its own platform and services per
 * case, and the last test uses no fixture: it goes through the main window, whose registry builds
 * each activity's window and runs one modal script per window in order.
 */
#include "ThoughtsWindowFixture.h"

#include "AccessibilityEvents.h"
#include "ColorNumber.h"
#include "CrosswordWindow.h"
#include "MainWindow.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "ScreenReader.h"
#include "StatusBar.h"
#include "Toolbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include <functional>

namespace {

// Three quoted lines ending in CRLF; the asterisk stands for a line break, shown as a newline but
// copied as a carriage return.
const QByteArray kThreeGeneral = "\"One\"\r\n\"Two*lines\"\r\n\"Three\"\r\n";
// Each humorous line holds two quoted fields: the thought, then its punch line.
const QByteArray kThreeHumorous = "\"Q1\",\"A1\"\r\n\"Q2\",\"A2\"\r\n\"Q3\",\"A3\"\r\n";

// The end-of-cycle message, whose breaks are carriage returns; only the subject differs between
// the two kinds.
QString allShownText(const QString& subject) {
    return "All " + subject + " have been displayed!\rProgram will begin randomly selecting \r" +
           "from all " + subject + " again.";
}

TEST_F(ThoughtsWindowTest, ThreeThoughtsComeOnceEachThenTheMessageOpensANewCycle) {
    writeFile("Thought1.Fil", kThreeGeneral);
    open(0);
    EXPECT_EQ(window->windowTitle(), "General Thoughts");
    EXPECT_EQ(window->statusPanels->panelText(1), "General Thoughts");
    // Before Start is pressed, the display holds its placeholder caption and nothing can be
    // copied.
    EXPECT_EQ(shownThought(), "Display Area");
    EXPECT_FALSE(window->copyAction->isEnabled());
    EXPECT_FALSE(window->leftToolbarButton(4)->isEnabled());
    for (int button : {10, 16, 17}) {
        EXPECT_FALSE(window->toolbar->isButtonEnabled(button)) << button;
    }

    // With three thoughts, the draws 0.5, 0.9 and 0.1 land on the second, third and first, as the
    // seen list expects.
    fake.random.draws = {0.5, 0.9, 0.1};
    QStringList seen;
    for (int k = 0; k < 3; ++k) {
        click(window->startButton);
        seen.append(shownThought());
    }
    EXPECT_EQ(seen, (QStringList{"Two\nlines", "Three", "One"}));
    EXPECT_EQ(window->startButton->text(), "&Next");
    EXPECT_FALSE(window->startAction->isVisible());
    EXPECT_TRUE(window->nextAction->isVisible());
    EXPECT_TRUE(window->copyAction->isEnabled());
    // Each thought has now come once, but the message waits for the click that would need a
    // fourth.
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());

    // The fourth click shows the message and starts a new cycle, in which 0.9 again picks the
    // third thought.
    fake.random.draws = {0.9};
    click(window->startButton);
    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown[0].title, "Thoughts Function");
    EXPECT_EQ(fake.dialogs.shown[0].text, allShownText("Thoughts"));
    EXPECT_EQ(shownThought(), "Three");       // the new cycle may start with the last one shown
    EXPECT_EQ(fake.random.randomizeCalls, 2); // at load and at the new cycle

    // The side toolbar's copy button and the Edit menu's Copy both confirm with a dialog, so the
    // menu's confirmation is the third one shown.
    window->leftToolbarButton(4)->trigger();
    EXPECT_EQ(fake.clipboard.texts, QStringList{"Three"});
    // Setting the current index directly makes Copy take the second thought, whatever is
    // displayed.
    window->thoughts.CurrentThought = 2;
    window->copyAction->trigger();
    EXPECT_EQ(fake.clipboard.texts.last(), "Two\rlines"); // the line break as the file holds it
    ASSERT_EQ(fake.dialogs.shown.size(), 3);
    EXPECT_EQ(fake.dialogs.shown[2].title, "Copy Option");
    EXPECT_EQ(fake.dialogs.shown[2].text, "Thought has been copied to the Windows Clipboard.");
}

TEST_F(ThoughtsWindowTest, TheHumorousWindowAlternatesThoughtAndPunchLine) {
    writeFile("Thought2.Fil", kThreeHumorous);
    open(1);
    EXPECT_EQ(window->windowTitle(), "Humorous Thoughts");
    // The humorous window starts with an empty label rather than the placeholder caption.
    EXPECT_EQ(window->thoughtLabel->text(), "");
    // Of the side toolbar's seven buttons, only 6 and 7 show in this kind.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(window->leftToolbar->widgetForAction(window->leftToolbarButton(n))->isVisible(),
                  n >= 6)
            << n;
    }
    for (QAction* hidden : {window->displayFontAction, window->displayColourAction,
                            window->searchAction, window->printAction}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->text().toStdString();
    }
    EXPECT_TRUE(window->upperPanelColourAction->isVisible());
    EXPECT_TRUE(window->lowerPanelColourAction->isVisible());
    EXPECT_FALSE(window->editMenu->isEnabled());
    EXPECT_FALSE(window->printButton->isVisible());
    // The Search button is reused to reveal the punch line, and toolbar button 11 for this kind's
    // own activity is disabled.
    EXPECT_EQ(window->searchButton->text(), "&The Rest of the Story");
    EXPECT_FALSE(window->toolbar->isButtonEnabled(11));
    EXPECT_TRUE(window->toolbar->isButtonEnabled(10));

    // 0.1, 0.5 and 0.9 pick the three lines in file order, so thought k pairs with answer k.
    fake.random.draws = {0.1, 0.5, 0.9};
    for (int k = 1; k <= 3; ++k) {
        click(window->startButton);
        EXPECT_EQ(shownThought(), "Q" + QString::number(k));
        EXPECT_EQ(window->punchLinePanel->caption(), "");
        // While a punch line is pending, Next is disabled and the focus moves to the reveal
        // button; revealing reverses both, so the two buttons alternate.
        EXPECT_FALSE(window->startButton->isEnabled());
        EXPECT_FALSE(window->nextAction->isEnabled());
        EXPECT_TRUE(window->restOfStoryAction->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->searchButton);

        click(window->searchButton);
        EXPECT_EQ(window->punchLinePanel->caption(), "A" + QString::number(k));
        EXPECT_FALSE(window->searchButton->isEnabled());
        EXPECT_FALSE(window->restOfStoryAction->isEnabled());
        EXPECT_TRUE(window->nextAction->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->startButton);
    }
    click(window->startButton);
    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown[0].text, allShownText("Humorous Thoughts"));
    // The message stands over an empty display.
    window->AllThoughtsShownMessage();
    EXPECT_EQ(window->thoughtLabel->text(), "");
}

// Start, Next and The Rest of the Story keep the focus on a button: what shows is told.
TEST_F(ThoughtsWindowTest, EachThoughtAndPunchLineIsToldAsItShows) {
    // Collects the accessibility announcements made while it lives.
    AccessibilityEvents heard;
    writeFile("Thought1.Fil", kThreeGeneral);
    open(0);
    fake.random.draws = {0.5, 0.9};
    click(window->startButton);
    click(window->startButton);
    // Only the first thought carries the note that Start became Next, after a newline.
    EXPECT_EQ(heard.announcements(), (QStringList{"Two\nlines\nStart is now Next.", "Three"}));

    // The same collector is cleared and reused for the humorous kind, where the thought and its
    // punch line are each announced once.
    heard.clear();
    writeFile("Thought2.Fil", kThreeHumorous);
    open(1);
    fake.random.draws = {0.1};
    click(window->startButton);
    click(window->searchButton);
    EXPECT_EQ(heard.announcements(), (QStringList{"Q1", "A1"}));
}

// Start pressed by a person on it turns into Next under the focus, which a screen reader does
// not say by itself: told once, after the first thought.
TEST_F(ThoughtsWindowTest, StartTurningIntoNextIsToldOnceAfterTheThought) {
    AccessibilityEvents heard;
    writeFile("Thought1.Fil", kThreeGeneral);
    open(0);
    fake.random.draws = {0.5, 0.9};
    // Space on the focused button must announce exactly as a mouse click does.
    window->startButton->setFocus();
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    EXPECT_EQ(window->startButton->text(), "&Next");
    EXPECT_EQ(heard.announcements(), (QStringList{"Two\nlines\nStart is now Next.", "Three"}));
}

// Alt+E opens the Edit menu every time it is pressed, the Search button showing the same marked
// letter; the search panel stays shut.
TEST_F(ThoughtsWindowTest, AltEOpensTheEditMenuEachTime) {
    writeFile("Thought1.Fil", kThreeGeneral);
    open(0);
    // Key clicks go to the focus widget, so the window must be active before the Alt shortcut is
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->startButton->setFocus();
    // The second round proves the menu opens again after a first opening was closed.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        settle();
        EXPECT_TRUE(window->editMenu->isVisible()) << press;
        EXPECT_FALSE(window->SearchPanel->isVisible()) << press;
        // Closing the menu and sending Escape returns to the starting state before the next round.
        window->editMenu->close();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        window->startButton->setFocus();
    }
}

// A missing file, an empty humorous file and a quote left open each fail the load.
TEST_F(ThoughtsWindowTest, AThoughtFileThatCannotServeReturnsToTheMainWindow) {
    const struct {
        const char* name;
        int kind;
        std::optional<QByteArray> bytes;
    } cases[] = {{"missing", 0, std::nullopt},
                 {"empty", 1, QByteArray()},
                 {"unclosed quote", 0, "\"One\"\r\n\"Two\r\n"}};
    for (const auto& testCase : cases) {
        // A fresh platform and services per case keep each case's one dialog and files apart.
        FakePlatform platform;
        Services shared{platform.platform};
        if (testCase.bytes.has_value()) {
            QFile file(platform.file(testCase.kind == 0 ? "Thought1.Fil" : "Thought2.Fil"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*testCase.bytes);
        }
        shared.program.ThoughtKind = testCase.kind;
        ThoughtsWindow broken(shared);
        broken.show();
        // Settling lets the load run after show(); the window then hides itself, shows one Loading
        // Error, and leaves SharedState at 0.
        settle();
        EXPECT_FALSE(broken.isVisible()) << testCase.name;
        ASSERT_EQ(platform.dialogs.shown.size(), 1) << testCase.name;
        EXPECT_EQ(platform.dialogs.shown[0].title, "Loading Error") << testCase.name;
        EXPECT_EQ(shared.program.SharedState, 0) << testCase.name;
    }
}

// Six ways out; only the two toolbar buttons record their number as the next activity, the rest
// leave 0.
TEST_F(ThoughtsWindowTest, EveryExitAsksToSaveAChangedDisplayThenCloses) {
    writeFile("Thought1.Fil", kThreeGeneral);
    const struct {
        const char* name;
        std::function<void(ThoughtsWindow&)> exit;
        int nextActivity;
    } exits[] = {
        {"Exit button", [](ThoughtsWindow& w) { w.exitButton->click(); }, 0},
        {"Exit item", [](ThoughtsWindow& w) { w.exitAction->trigger(); }, 0},
        {"Esc",
         [](ThoughtsWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, 0},
        {"side toolbar Exit", [](ThoughtsWindow& w) { w.leftToolbarButton(7)->trigger(); }, 0},
        {"toolbar Exit", [](ThoughtsWindow& w) { w.toolbar->button(20)->trigger(); }, 20},
        {"toolbar Humorous Thoughts", [](ThoughtsWindow& w) { w.toolbar->button(11)->trigger(); },
         11},
    };
    for (const auto& testCase : exits) {
        fake.dialogs.shown.clear();
        open(0);
        // Two dialogs are answered No, the second being the question about saving colour changes.
        fake.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::No};
        window->displayColourAction->trigger(); // the system colour: a change to ask about
        testCase.exit(*window);
        settle();
        EXPECT_FALSE(window->isVisible()) << testCase.name;
        ASSERT_EQ(fake.dialogs.shown.size(), 2) << testCase.name;
        EXPECT_EQ(fake.dialogs.shown[1].title, "Color Changes") << testCase.name;
        EXPECT_EQ(services.program.NextActivity, testCase.nextActivity) << testCase.name;
        // Reset so the next case starts from no chosen activity.
        services.program.NextActivity = 0;
    }
}

TEST_F(ThoughtsWindowTest, TheRightClickMenuOffersCopyOnlyOnceAThoughtShows) {
    writeFile("Thought1.Fil", kThreeGeneral);
    open(0);
    // Returns whether Copy was offered in the right-click menu, hiding the menu before returning.
    const auto rightClick = [this] {
        QTest::mouseClick(window->thoughtLabel, Qt::RightButton);
        settle();
        const bool offered = window->optionsCopyAction->isVisible();
        window->optionsMenu->hide();
        settle();
        return offered;
    };
    EXPECT_FALSE(rightClick());
    click(window->startButton);
    EXPECT_TRUE(rightClick());
    EXPECT_FALSE(window->optionsCopyAction->isVisible()); // hidden again once the menu has closed
    EXPECT_FALSE(window->leftToolbarButton(4)->isEnabled());
    click(window->startButton);
    EXPECT_TRUE(window->leftToolbarButton(4)->isEnabled());
}

// The fourth thought differs from the first only in case, and the asterisk puts a line break
// inside the second.
TEST_F(ThoughtsWindowTest, SearchStepsThroughTheThoughtsThatHoldTheText) {
    writeFile("Thought1.Fil",
              "\"A kind word\"\r\n\"Kindness*grows\"\r\n\"Honest work\"\r\n\"A KIND heart\"\r\n");
    open(0);
    click(window->searchButton);
    EXPECT_TRUE(window->SearchPanel->isVisible());
    EXPECT_TRUE(window->searchAction->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), window->searchText);
    EXPECT_EQ(window->searchNextButton->text(), "&Begin");
    EXPECT_FALSE(window->startButton->isEnabled());

    // Each step either types and presses Enter or clicks the step button, then checks the thought,
    // the message and the button's new label.
    const struct {
        const char* typed; // nullptr: "&Next" (or "&New") clicked instead of Enter
        QString thought;   // empty: nothing shown
        QString message;
        const char* step;
    } steps[] = {
        {"kind", "A kind word", "", "&Next"},
        {"kind", "Kindness\ngrows", "", "&Next"},
        {"kind", "A KIND heart", "", "&Next"},
        {"kind", "", "No Additional Matches were Found!", "&New"},
        {"kind", "A kind word", "", "&Next"}, // the end was reached: the next step starts again
        {"KIND", "A kind word", "", "&Next"}, // another letter case is another search
        {"word kind", "", "No Matches were Found!", "&New"},
        {"kindness grows", "", "No Matches were Found!", "&New"}, // not across a line break
        {"heart", "A KIND heart", "", "&Next"},
        {nullptr, "", "No Additional Matches were Found!", "&New"},
        {nullptr, "", "Please Enter Search Text!", "&Begin"},
    };
    for (const auto& step : steps) {
        if (step.typed != nullptr) {
            window->searchText->setText(step.typed);
            window->searchText->setFocus();
            press(Qt::Key_Return);
        } else {
            click(window->searchNextButton);
        }
        const QString name = step.typed != nullptr ? step.typed : "button";
        EXPECT_EQ(shownThought(), step.thought) << name.toStdString();
        EXPECT_EQ(window->displayArea->caption(), step.message) << name.toStdString();
        EXPECT_EQ(window->searchNextButton->text(), step.step) << name.toStdString();
        // Copy is enabled exactly when a thought, not a message, is shown.
        EXPECT_EQ(window->copyAction->isEnabled(), !step.thought.isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(window->displayArea->foreColour(), ColorNumber::palette(12));

    // Esc closes the panel, not the window; the found thoughts count as shown in the cycle.
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->SearchPanel->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->searchAction->isChecked());
    EXPECT_TRUE(window->startButton->isEnabled());
    // The three distinct thoughts found by searching count as shown in the current cycle.
    EXPECT_EQ(window->thoughts.ShownCount, 3);
    click(window->startButton); // a stuck generator: the one thought left comes
    EXPECT_EQ(shownThought(), "Honest work");
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());
    // With all four shown, the next click brings the end-of-cycle message.
    click(window->startButton);
    EXPECT_EQ(fake.dialogs.shown.size(), 1);

    // With the panel already shut, Escape closes the window itself.
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace

namespace {

TEST(ThoughtsFromTheMainWindow, GeneralThoughtsThenItsToolbarOpensTheCrossword) {
    FakePlatform fake;
    Services services{fake.platform};
    QFile file(fake.file("Thought1.Fil"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Every day is a fresh start.\"\r\n");
    file.close();
    // The registry maps activity numbers to window factories: 2 is the crossword, 10 and 11 both
    // build the thoughts window.
    services.windows.add(2, [](Services& s) { return std::make_unique<CrosswordWindow>(s); });
    for (int number : {10, 11}) {
        services.windows.add(number,
                             [](Services& s) { return std::make_unique<ThoughtsWindow>(s); });
    }
    MainWindow main(services);
    main.Form_Load();
    // Scripts run in order, one for each window shown modally, after pending events are handled.
    fake.modal.scripts.push_back([](QWidget& window) {
        QCoreApplication::processEvents();
        auto& thoughts = dynamic_cast<ThoughtsWindow&>(window);
        EXPECT_EQ(thoughts.windowTitle(), "General Thoughts");
        thoughts.startButton->click();
        EXPECT_EQ(spokenName(thoughts.thoughtLabel), "Every day is a fresh start.");
        EXPECT_EQ(spokenDescription(thoughts.thoughtLabel), "Thought");
        // The thoughts window's toolbar button 2 closes it and chooses the crossword as the next
        // activity.
        thoughts.toolbar->button(2)->trigger();
        EXPECT_FALSE(thoughts.isVisible());
    });
    fake.modal.scripts.push_back(
        [](QWidget& window) { EXPECT_EQ(window.windowTitle(), "Crossword Puzzles"); });

    main.toolbar->button(10)->trigger();
    QCoreApplication::processEvents(); // the main window's activation opens the next activity
    // A second round of events lets the crossword open, after which the chosen activity is back to
    // 0.
    QCoreApplication::processEvents();

    EXPECT_EQ(fake.modal.shownClasses, (QStringList{"ThoughtsWindow", "CrosswordWindow"}));
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());
    EXPECT_EQ(services.program.NextActivity, 0);
}

} // namespace
