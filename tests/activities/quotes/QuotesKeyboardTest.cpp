#include "QuotesWindowFixture.h"

#include "AccessibilityEvents.h"
#include "OptionGroup.h"
#include "PanelHoldsKeyboard.h"

#include "QuoteRules.h"
#include "ScreenReader.h"
#include <QRegularExpression>

#include <functional>

namespace {

// Played with the keys alone: Tab reaches the word boxes, the arrows go along a panel's boxes,
// and Enter or Space on a box picks its text up or puts it down.
class QuotesKeyboardTest : public QuotesWindowTest {
protected:
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    }

    // Tab into the box's panel, then the arrows along it to the box.
    static void focusBox(WordBox* target) {
        const auto focusedBox = [] { return qobject_cast<WordBox*>(QApplication::focusWidget()); };
        for (int presses = 0; presses < 200; ++presses) {
            if (focusedBox() != nullptr && focusedBox()->parentWidget() == target->parentWidget()) {
                break;
            }
            press(Qt::Key_Tab);
        }
        for (int presses = 0; presses < 70 && focusedBox() != target && focusedBox() != nullptr;
             ++presses) {
            press(focusedBox()->index() < target->index() ? Qt::Key_Right : Qt::Key_Left);
        }
        ASSERT_EQ(QApplication::focusWidget(), target);
    }

    // Alt+C, "&Check": the button shows itself pressed for a moment before it acts.
    void check() {
        const QString before = window->checkButton->text();
        press(Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->checkButton->text() != before; }, 2000));
    }

    // Carries a box's text onto another: the key on the first holds it, on the second drops it.
    void carry(WordBox* from, WordBox* onto, Qt::Key key) {
        focusBox(from);
        press(key);
        ASSERT_EQ(from->backCode(), 10) << "held";
        focusBox(onto);
        press(key);
    }
};

TEST_F(QuotesKeyboardTest, OnePanelByKeysAlone) {
    ASSERT_EQ(window->panelMode(), QuoteRules::OnePanel);
    ASSERT_EQ(window->state().PlaceMode, 1); // Drag mode, as the window opens
    shuffleByOne(10);
    press(Qt::Key_Return); // "&Start", the default button
    ASSERT_EQ(window->state().BoxCount, 10);
    // Box i holds the text of box i - 1, box 0 that of box 9: box 1's text goes to box 0, and
    // the text then standing in box 1 each time to its own box, from 9 down to 2.
    carry(upper(1), upper(0), Qt::Key_Space);
    for (int box = 9; box >= 2; --box) {
        carry(upper(1), upper(box), box % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
    }
    for (int box = 0; box < 10; ++box) {
        EXPECT_EQ(upper(box)->text(), correct(box)) << box;
    }
    // Enter on a box never pressed "&End".
    EXPECT_EQ(window->startButton->text(), "&End");
    EXPECT_EQ(window->state().MoveCount, 9);
    EXPECT_EQ(window->accuracyGauge->caption(), "0");
    check();
    EXPECT_EQ(window->selectionPanel->caption(), "Perfect!");
    EXPECT_EQ(window->startButton->text(), "&Next");
}

TEST_F(QuotesKeyboardTest, TwoPanelsByKeysInDragAndClickModes) {
    window->twoPanelsAction->trigger();
    shuffleByOne(10);
    press(Qt::Key_Return);
    ASSERT_EQ(window->state().BoxCount, 10);
    // Drag mode: each lower text held and dropped into its upper box; a key on a lower box
    // while one is held puts it back.
    focusBox(lower(5));
    press(Qt::Key_Space);
    focusBox(lower(6));
    press(Qt::Key_Space);
    EXPECT_EQ(lower(5)->backCode(), 15);
    EXPECT_EQ(window->state().MoveCount, 0);
    for (int box = 0; box < 5; ++box) {
        carry(lower((box + 1) % 10), upper(box), Qt::Key_Return);
        EXPECT_EQ(upper(box)->text(), correct(box)) << box;
    }
    // Click mode (its menu item): the key picks a text up into the selection panel and puts it
    // down in the box.
    window->clickModeAction->trigger();
    for (int box = 5; box < 10; ++box) {
        focusBox(lower((box + 1) % 10));
        press(Qt::Key_Space);
        EXPECT_EQ(window->selectionPanel->caption(), correct(box));
        focusBox(upper(box));
        press(Qt::Key_Return);
        EXPECT_EQ(upper(box)->text(), correct(box)) << box;
    }
    EXPECT_EQ(window->state().MoveCount, 10);
    EXPECT_EQ(window->startButton->text(), "&End");
    check();
    EXPECT_EQ(window->selectionPanel->caption(), "Perfect!");
}

// Start puts the focus on Check, which tells nothing of the quote: a screen reader hears the
// quote's boxes are there to place, once, in which panel, and what they hold.
class QuotesStartTest : public QuotesKeyboardTest,
                        public ::testing::WithParamInterface<std::pair<bool, QString>> {};

TEST_P(QuotesStartTest, StartTellsTheBoxesAreThere) {
    const auto [twoPanels, panel] = GetParam();
    (twoPanels ? window->twoPanelsAction : window->onePanelAction)->trigger();
    shuffleByOne(10);
    AccessibilityEvents heard;
    press(Qt::Key_Return); // "&Start", the default button
    ASSERT_EQ(window->state().BoxCount, 10);
    const QString author = window->upperAuthor->text().trimmed();
    ASSERT_FALSE(author.isEmpty());
    // The texts to place, in the order Tab reaches their boxes.
    QStringList texts;
    for (int box = 0; box < 10; ++box) {
        texts << (twoPanels ? lower(box) : upper(box))->text().trimmed();
    }
    EXPECT_EQ(heard.announcements(), QStringList{author + ": 10 word boxes in the " + panel + ": " +
                                                 texts.join(". ") + "."});
    EXPECT_EQ(QApplication::focusWidget(), window->checkButton);
}

INSTANTIATE_TEST_SUITE_P(InEachPanelMode, QuotesStartTest,
                         ::testing::Values(std::pair{false, QString("Upper Panel")},
                                           std::pair{true, QString("Lower Panel")}));

// Tab goes along the upper panel's boxes in order and then along the lower panel's, as the
// arrows go along a panel: a person is never sent to and fro between the panels.
TEST_F(QuotesKeyboardTest, TabGoesThroughOnePanelAndThenTheOther) {
    window->twoPanelsAction->trigger();
    shuffleByOne(10);
    press(Qt::Key_Return);
    ASSERT_EQ(window->state().BoxCount, 10);
    focusBox(upper(0));
    QList<WordBox*> reached;
    for (int presses = 0; presses < 19; ++presses) {
        press(Qt::Key_Tab);
        reached.append(qobject_cast<WordBox*>(QApplication::focusWidget()));
    }
    QList<WordBox*> inOrder;
    for (int box = 1; box < 10; ++box) {
        inOrder.append(upper(box));
    }
    for (int box = 0; box < 10; ++box) {
        inOrder.append(lower(box));
    }
    EXPECT_EQ(reached, inOrder);
}

// Under a screen reader, which reads no description of a label: an empty box tells its place,
// every box the keys reach is named, and what a key does to the box it is on is heard, as no
// focus move tells it: the text held, put down or swapped in.
TEST_F(QuotesKeyboardTest, EveryKeyOnABoxIsHeard) {
    window->twoPanelsAction->trigger();
    shuffleByOne(10);
    press(Qt::Key_Return);
    ASSERT_EQ(window->state().BoxCount, 10);
    AccessibilityEvents heard;
    AccessibilityEvents everyFocusMove;
    EXPECT_EQ(spokenName(upper(9)), "Word box 10, empty");
    struct Key {
        WordBox* box;
        Qt::Key key;
        QString heard;
    };
    const Key keys[] = {
        {lower(1), Qt::Key_Return, correct(0) + ", picked up"},
        {upper(0), Qt::Key_Space, correct(0)},
        {lower(2), Qt::Key_Return, correct(1) + ", picked up"},
        {upper(2), Qt::Key_Return, correct(1)},
        // One held in the upper panel and put onto another there: the two change places, and
        // the words that went to the box picked up are told with it.
        {upper(2), Qt::Key_Return, correct(1) + ", picked up"},
        {upper(0), Qt::Key_Return, "Word box 3, " + correct(0) + '\n' + correct(1)},
    };
    for (const Key& key : keys) {
        focusBox(key.box);
        heard.clear();
        press(key.key);
        EXPECT_EQ(heard.announcements(), QStringList{key.heard}) << key.heard.toStdString();
    }
    EXPECT_EQ(spokenName(upper(0)), correct(1));
    EXPECT_EQ(spokenName(upper(2)), correct(0));
    ASSERT_FALSE(everyFocusMove.focusMoves().isEmpty());
    for (const AccessibilityEvents::Event& move : everyFocusMove.focusMoves()) {
        EXPECT_FALSE(move.name.isEmpty()) << "a focus move onto an unnamed " << move.role;
        EXPECT_TRUE(move.showing);
    }
}

// A control that hides while it holds the keyboard (the on-screen keyboard at a check or the
// end, the word boxes of the quote a start clears, the performance report) gives it to the control
// the player goes on with; a screen reader hears it land there, never passing through the
// controls that hide or on to the menu bar.
TEST_F(QuotesKeyboardTest, TheKeysGoOnWhereTheyWereHidden) {
    struct Case {
        const char* name;
        std::function<void()> before; // leaves the focus on the control that will hide
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The focus moves a screen reader hears, the last where the keys go on.
        std::function<QList<QObject*>()> heard;
    };
    const auto wordEntryOnAKey = [this] {
        window->groupingActions[0]->trigger();
        window->quoteOrderOptions->select(2);
        while (window->state().QuoteNumber != 5) {
            window->increaseButton->click();
        }
        click(window->startButton);
        window->keyButtons[0]->setFocus();
    };
    const Case cases[] = {
        // The first open entry box is current again, then the keys are on "&Cont.".
        {"Check on a key", wordEntryOnAKey, Qt::Key_C, Qt::AltModifier,
         [this] {
             return QList<QObject*>{upper(0), window->checkButton};
         }},
        {"End on a key", wordEntryOnAKey, Qt::Key_E, Qt::AltModifier,
         [this] { return QList<QObject*>{window->startButton}; }},
        {"the quote completed on a key",
         [&] {
             wordEntryOnAKey();
             for (const Qt::Key key : {Qt::Key_A, Qt::Key_I, Qt::Key_A, Qt::Key_N, Qt::Key_D}) {
                 press(key);
             }
         },
         Qt::Key_C, Qt::AltModifier, [this] { return QList<QObject*>{window->startButton}; }},
        {"Next on a word box",
         [this] {
             window->quoteOrderOptions->select(2); // quote 1 again and again
             start(10);
             click(window->startButton); // "&End"
             shuffleByOne(10);
             focusBox(upper(4));
         },
         Qt::Key_N, Qt::AltModifier, [this] { return QList<QObject*>{window->checkButton}; }},
        {"Esc on the report",
         [this] {
             start(10);
             click(window->startButton); // "&End"
             click(window->checkButton); // "Perf&Rp"
             ASSERT_TRUE(window->reportPanel->isVisible());
             window->closeReportButton->setFocus();
         },
         Qt::Key_Escape, Qt::NoModifier, [this] { return QList<QObject*>{window->checkButton}; }},
    };
    for (const Case& each : cases) {
        window->onePanelAction->trigger();
        each.before();
        AccessibilityEvents heard;
        press(each.key, each.modifiers);
        // A command's access key shows the button pressed for a moment before it acts.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == each.heard().last(); }, 2000))
            << each.name;
        QList<QObject*> moves;
        QStringList named;
        for (const AccessibilityEvents::Event& move : heard.focusMoves()) {
            moves.append(move.object);
            named.append(move.name);
        }
        EXPECT_EQ(moves, each.heard()) << each.name << ": " << named.join(", ").toStdString();
    }
}

// The Display Option panel holds the keyboard while it shows: Tab goes round its own controls,
// never to the word boxes it covers, and "&OK" gives the window back with the focus where it was.
TEST_F(QuotesKeyboardTest, TheDisplayOptionPanelHoldsTheKeyboard) {
    start(10);
    click(window->startButton); // "&End"
    ASSERT_TRUE(window->displayOptionButton->isEnabled());
    window->displayOptionButton->setFocus();
    press(Qt::Key_Space);
    ASSERT_TRUE(window->displayOptionPanel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->displayOptionOkButton);
    // The panels the word boxes stand in show round it, and are read so.
    const QStringList reached = reachedPastPanel(*window->displayOptionPanel);
    EXPECT_EQ(reached
                  .filter(QRegularExpression(QStringLiteral("^(?!shows beneath: Panel3D (%1|%2) )")
                                                 .arg(window->upperPanelHolder->objectName(),
                                                      window->upperPanel->objectName())))
                  .join('\n')
                  .toStdString(),
              "");
    // Its access keys are its own, as a dialog's: Alt+O presses its "&OK", each time, and opens
    // no "&Options" menu of the window under it; the menu is the window's again once it closes.
    for (int round = 0; round < 2; ++round) {
        press(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << round;
        // The button shows itself pressed for a moment before it acts.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !window->displayOptionPanel->isVisible(); }, 2000))
            << round;
        if (round == 0) {
            window->displayOptionButton->setFocus();
            press(Qt::Key_Space);
            ASSERT_TRUE(window->displayOptionPanel->isVisible());
        }
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(),
              window->displayOptionButton->objectName().toStdString());
    for (int box = 0; box < 10; ++box) {
        EXPECT_TRUE(upper(box)->isVisible()) << box;
    }
    press(Qt::Key_O, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QApplication::activePopupWidget()->close();
}

} // namespace
