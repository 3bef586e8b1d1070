#include "AccessibilityEvents.h"
#include "DesktopKeyboard.h"
#include "FocusMoves.h"
#include "ListBox.h"
#include "QueuedKeystroke.h"
#include "WindowKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window with a list between two buttons, active, as the classic windows' handlers expect.
class ControlEventsTest : public ::testing::Test {
protected:
    ControlEventsTest() {
        window.setCentralWidget(new QWidget(&window));
        first = new QPushButton("&First", window.centralWidget());
        list = new ListBox(window.centralWidget());
        list->move(0, 40);
        list->addItems({"apple", "banana", "cherry"});
        second = new QPushButton("&Second", window.centralWidget());
        second->move(0, 200);
        QObject::connect(list, &ListBox::clicked, [this] { clicks.append(list->ListIndex()); });
        QObject::connect(list, &ListBox::keyTyped, [this](int code) { typed.append(code); });
        first->setFocus();
        window.show();
        QCoreApplication::processEvents();
    }

    void SetUp() override { ASSERT_TRUE(window.isActiveWindow()); }

    QMainWindow window;
    QPushButton* first;
    ListBox* list;
    QPushButton* second;
    QList<int> clicks;
    QList<int> typed;
};

TEST_F(ControlEventsTest, AListPositionSetFromCodeClicksOnceEvenWhenUnchanged) {
    EXPECT_TRUE(list->setListIndex(1));
    EXPECT_TRUE(list->setListIndex(1));
    EXPECT_FALSE(list->setListIndex(3)); // past the end: nothing happens
    EXPECT_EQ(clicks, (QList<int>{1, 1}));
    list->deselect(0);
    EXPECT_EQ(list->ListIndex(), 1);
    list->deselect(1);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(ControlEventsTest, TypedKeysReachTheHandlerWithoutSearchingTheList) {
    list->setFocus();
    list->setListIndex(0);
    clicks.clear();
    QTest::keyClicks(list, "c b");
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_EQ(typed, (QList<int>{'c', ' ', 'b', 13, 8}));
    EXPECT_EQ(list->ListIndex(), 0);
    // Arrows move the position, and each move is a click.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks, QList<int>{1});
    // Tab arrives as a key only while the list is out of the tab order.
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(typed.last(), 9);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST_F(ControlEventsTest, AClickOnTheSelectedItemClicksAgain) {
    list->setListIndex(2);
    const QPoint onCherry = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onCherry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onCherry);
    EXPECT_EQ(clicks, (QList<int>{2, 2, 2}));
}

TEST_F(ControlEventsTest, FocusHandlersRunOnlyOnRealMoves) {
    FocusMoves moves(window);
    QStringList seen;
    moves.onGotFocus(list, [&seen] { seen.append("list got"); });
    moves.onLostFocus(list, [&seen] { seen.append("list lost"); });
    moves.onGotFocus(second, [&seen] { seen.append("second got"); });
    list->setFocus();
    list->setFocus();
    // Another window takes the focus and gives it back, as a message box does.
    QWidget box;
    box.show();
    box.activateWindow();
    QCoreApplication::processEvents();
    window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), list);
    second->setFocus();
    EXPECT_EQ(seen, (QStringList{"list got", "list lost", "second got"}));
}

TEST_F(ControlEventsTest, EnterAndEscPressTheWindowsButtons) {
    WindowKeys keys(window);
    QStringList pressed;
    QObject::connect(first, &QPushButton::clicked, [&pressed] { pressed.append("first"); });
    QObject::connect(second, &QPushButton::clicked, [&pressed] { pressed.append("second"); });
    keys.setDefaultButton(first);
    keys.setCancelButton(second);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return); // the default button
    QTest::keyClick(list, Qt::Key_Escape); // the cancel button
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return); // the button that has the focus
    first->setEnabled(false);
    QTest::keyClick(list, Qt::Key_Return); // a disabled default button: the list gets Enter
    EXPECT_EQ(pressed, (QStringList{"first", "second", "second"}));
    EXPECT_EQ(typed, QList<int>{13});
}

// A window whose Esc closes it and whose Enter starts something, with a menu bar: the bar's keys,
// while it holds the keyboard, are the bar's own, and F10 opens the first menu as a person
// without a mouse expects, the screen reader told of the item it opens at.
class MenuBarKeysTest : public ControlEventsTest {
protected:
    MenuBarKeysTest() {
        bar = window.menuBar();
        options = bar->addMenu("&Options");
        options->addAction("&Game Options")->setEnabled(false);
        options->addSeparator();
        colour = options->addAction("&Colour");
        bar->addMenu("&Help")->addAction("&Contents");
        QObject::connect(first, &QPushButton::clicked, [this] { pressed.append("default"); });
        QObject::connect(second, &QPushButton::clicked, [this] { pressed.append("cancel"); });
        keys.setDefaultButton(first);
        keys.setCancelButton(second);
        QCoreApplication::processEvents();
        list->setFocus();
    }

    ~MenuBarKeysTest() override { options->close(); }

    AccessibilityEvents heard;
    WindowKeys keys{window};
    QMenuBar* bar;
    QMenu* options;
    QAction* colour;
    QStringList pressed;
};

TEST_F(MenuBarKeysTest, EscAndEnterOnTheMenuBarPressNoButtonOfTheWindow) {
    QTest::keyClick(list, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), bar) << "Alt alone hands the keyboard to the menu bar";
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), list);

    QTest::keyClick(list, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_TRUE(options->isVisible());
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(", ").toStdString();
}

TEST_F(MenuBarKeysTest, F10OpensTheFirstMenuAtItsFirstItemThatCanBeChosen) {
    heard.clear();
    QTest::keyClick(list, Qt::Key_F10);
    ASSERT_TRUE(options->isVisible());
    EXPECT_EQ(options->activeAction(), colour);
    const QList<AccessibilityEvents::Event> moves = heard.focusMoves();
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last().object, options);
    EXPECT_EQ(moves.last().name, "Colour");
    EXPECT_TRUE(moves.last().showing);
    EXPECT_TRUE(pressed.isEmpty());
}

// The window's own keys (its help key, an Esc that does more than press a button) act wherever
// its focus is, but not while the menu bar holds the keyboard, nor on the Esc that closes an open
// drop-down list: the list closes alone, also where the key comes to the window under the list
// (a list that has not taken the keyboard for itself).
TEST_F(MenuBarKeysTest, TheWindowsOwnKeysWaitWhileTheMenuBarOrAnOpenListHasTheKeyboard) {
    keys.setKeyCommand(Qt::Key_F1, [this] { pressed.append("help"); });
    keys.setKeyCommand(Qt::Key_Escape, [this] { pressed.append("own Esc"); });
    auto* years = new QComboBox(window.centralWidget());
    years->addItems({"1950", "1951"});
    years->move(0, 240);
    years->show();

    QTest::keyClick(list, Qt::Key_F1);
    pressAltAlone();
    ASSERT_EQ(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_F1);
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(pressed, QStringList{"help"});

    for (const bool toTheWindow : {false, true}) {
        years->setFocus();
        typeWithAlt(Qt::Key_Down);
        ASSERT_TRUE(years->view()->isVisible());
        QTest::keyClick(toTheWindow ? window.windowHandle()
                                    : years->view()->window()->windowHandle(),
                        Qt::Key_Escape);
        EXPECT_FALSE(years->view()->isVisible()) << toTheWindow;
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(pressed, QStringList{"help"}) << toTheWindow;
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QTest::keyClick(years, Qt::Key_Escape);
    EXPECT_EQ(pressed, (QStringList{"help", "own Esc"}));
}

TEST_F(ControlEventsTest, AQueuedKeystrokeIsHandledAfterTheCurrentHandler) {
    list->setFocus();
    list->setListIndex(0);
    clicks.clear();
    queueKeystroke(window, Qt::Key_Down);
    EXPECT_TRUE(clicks.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, QList<int>{1});
}

// A character typed with Alt reaches a control only when no menu, button or shortcut of the window
// took it, and then types nothing: a letter that no title or button has, a digit, the letter of a
// disabled button. A menu's or a button's letter acts as before, and a character typed with AltGr
// (no Alt, as the desktop sends it, or Ctrl and Alt together) types.
TEST_F(MenuBarKeysTest, AnAltLetterNothingTakesTypesNothing) {
    auto* box = new QLineEdit(window.centralWidget());
    box->move(0, 240);
    box->show();
    second->setEnabled(false);
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString typed;
    } cases[] = {
        {"Alt and a letter nothing has", Qt::Key_Z, Qt::AltModifier, "z", ""},
        {"Alt, Shift and a letter", Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier, "Z", ""},
        {"Alt and a digit", Qt::Key_1, Qt::AltModifier, "1", ""},
        {"Alt and a sign", Qt::Key_Comma, Qt::AltModifier, ",", ""},
        {"Alt and the letter of a disabled button", Qt::Key_S, Qt::AltModifier, "s", ""},
        {"Alt and a button's letter", Qt::Key_F, Qt::AltModifier, "f", ""},
        {"AltGr", Qt::Key_BraceLeft, Qt::GroupSwitchModifier, "{", "{"},
        {"AltGr as Ctrl and Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", "@"},
        {"a letter", Qt::Key_Z, Qt::NoModifier, "z", "z"},
    };
    for (const auto& c : cases) {
        box->clear();
        box->setFocus();
        QTest::sendKeyEvent(QTest::Click, box, c.key, c.text, c.modifiers);
        EXPECT_EQ(box->text(), c.typed) << c.name;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.name;
    }
    // The button is pressed as a click on it is shown, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !pressed.isEmpty(); }));
    EXPECT_EQ(pressed, QStringList{"default"}) << "First, by its letter";
}

// The menu bar holding the keyboard and giving it back is no move of the focus: the control that
// had it raises nothing when it is back.
TEST_F(MenuBarKeysTest, TheMenuBarHoldingTheKeyboardMovesNoFocus) {
    FocusMoves moves(window);
    QStringList seen;
    moves.onGotFocus(list, [&seen] { seen.append("list got"); });
    moves.onLostFocus(list, [&seen] { seen.append("list lost"); });
    first->setFocus();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(seen, QStringList{"list got"});
}

} // namespace
