#include "ButtonFrameStyle.h"
#include "DesktopKeyboard.h"
#include "ShownOnScreen.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

namespace {

double luminance(QColor colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The colour of a button's frame: its left edge, half-way down, as drawn on the screen.
QColor frameColour(QPushButton* button) {
    const QImage drawn = button->grab().toImage();
    return drawn.pixelColor(0, drawn.height() / 2);
}

// Start, Exit and a card on a form coloured as the games' (blue), Start disabled and Exit given
// the keyboard focus by Tab, as a game leaves them: the focused button is the one whose frame
// stands out, never the disabled one or a plain one.
TEST(ButtonFrameStyleTest, TheButtonWithTheKeyboardFocusHasTheDarkestFrameOnAColouredForm) {
    ButtonFrameStyle style;
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    QPalette form = window.palette();
    form.setColor(QPalette::Window, QColor(0, 0, 255));
    window.setPalette(form);
    auto* card = new QPushButton("&A", window.centralWidget());
    auto* start = new QPushButton("&Start", window.centralWidget());
    auto* exit = new QPushButton("E&xit", window.centralWidget());
    int left = 0;
    for (QPushButton* button : {card, start, exit}) {
        button->setStyle(&style);
        button->setGeometry(left, 0, 100, 60);
        left += 120;
    }
    window.resize(400, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), exit);
    start->setEnabled(false);

    const double focused = luminance(frameColour(exit));
    for (QPushButton* other : {card, start}) {
        const double plain = luminance(frameColour(other));
        // Told apart at a glance: the focused frame at least twice as dark (in contrast terms).
        EXPECT_GE((plain + 0.05) / (focused + 0.05), 2.0)
            << other->text().toStdString() << " " << frameColour(other).name().toStdString()
            << " against the focused " << frameColour(exit).name().toStdString();
    }
}

// A window with a text box and a menu bar in the program's style, the box holding the keyboard.
// Its Options title is drawn highlighted while its menu is open, and in the same way while the
// menu bar holds the keyboard with no menu open: after Esc closed the menu, and after Alt alone.
// The screen shows it so as soon as the menu bar takes the keyboard, and shows the plain title
// again as soon as it lets go.
TEST(ButtonFrameStyleTest, TheMenuBarsCurrentTitleIsHighlightedWhileTheMenuBarHoldsTheKeyboard) {
    ButtonFrameStyle style;
    QMainWindow window;
    auto* box = new QLineEdit(&window);
    window.setCentralWidget(box);
    QMenuBar* bar = window.menuBar();
    bar->setStyle(&style);
    QMenu* options = bar->addMenu("&Options");
    options->addAction("&Colour");
    QAction* help = bar->addMenu("&Help")->menuAction();
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    const QRect title = bar->actionGeometry(options->menuAction());
    const auto shownTitle = [&] { return shownOnScreen(*bar, title); };
    const auto shownHelp = [&] { return shownOnScreen(*bar, bar->actionGeometry(help)); };
    const QImage plain = shownTitle();
    const QImage plainHelp = shownHelp();

    typeWithAlt(Qt::Key_O, "o");
    ASSERT_EQ(QApplication::activePopupWidget(), options);
    const QImage open = shownTitle();
    ASSERT_NE(open, plain) << "the style draws the title of an open menu highlighted";

    QTest::keyClick(options, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    EXPECT_EQ(shownTitle(), open) << "the menu closed by Esc";
    QTest::keyClick(bar, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(shownTitle(), plain) << "Esc out of the menu bar";

    pressAltAlone();
    ASSERT_EQ(QApplication::focusWidget(), bar);
    ASSERT_EQ(bar->activeAction(), options->menuAction());
    EXPECT_EQ(shownTitle(), open) << "after Alt alone";
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(shownTitle(), plain) << "the highlight moved on to Help";
    EXPECT_NE(shownHelp(), plainHelp) << "the highlight moved on to Help";
    QTest::keyClick(bar, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(shownHelp(), plainHelp) << "Esc out of the menu bar from Help";
}

} // namespace
