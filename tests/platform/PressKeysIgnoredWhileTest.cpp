/*
 * Checks that a PressKeysIgnoredWhile guard on a button swallows the Space, Return and Enter
 * presses that would click the focused button while its predicate returns true. It also checks
 * that mouse clicks still work and that the keys click again once the predicate returns false. The
 * fixture builds a window with a guarded exit button and an unguarded one, focuses the guarded one
 * and counts its clicked signals. Each test flips the shared playing flag between events.
 */
#include "PressKeysIgnoredWhile.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class PressKeysIgnoredWhileTest : public ::testing::Test {
protected:
    PressKeysIgnoredWhileTest() {
        exitButton->setAutoDefault(true); // Enter presses a focused button, as in a dialog
        // The predicate reads playing whenever it is called, so a test changes what the guard does
        // just by setting the flag between events.
        new PressKeysIgnoredWhile(*exitButton, [this] { return playing; });
        window.show();
        QApplication::setActiveWindow(&window);
        exitButton->setFocus();
    }

    QWidget window;
    QPushButton* exitButton = new QPushButton("E&xit", &window);
    QPushButton* unguarded = new QPushButton("Start", &window);
    QSignalSpy clicks{exitButton, &QAbstractButton::clicked};
    bool playing = true;
};

TEST_F(PressKeysIgnoredWhileTest, TheKeysThatPressAFocusedButtonDoNothingWhileHeldAndPressItAfter) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        clicks.clear();
        playing = true;
        // keyClick sends both the press and the release, so one call is a full key stroke that
        // would click the button once.
        QTest::keyClick(exitButton, key);
        EXPECT_EQ(clicks.count(), 0) << "pressed while held";
        playing = false;
        QTest::keyClick(exitButton, key);
        EXPECT_EQ(clicks.count(), 1) << "not pressed once let go";
    }
}

TEST_F(PressKeysIgnoredWhileTest, AClickStillPressesTheHeldButtonAndAReleaseAloneClicksNothing) {
    QTest::mouseClick(exitButton, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // A key released while held, after a press let through, clicks nothing either: the release
    // is what clicks a button.
    playing = false;
    QTest::keyPress(exitButton, Qt::Key_Space);
    playing = true;
    QTest::keyRelease(exitButton, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(PressKeysIgnoredWhileTest, HoldsTellsWhetherAButtonsKeysAreHeldNow) {
    EXPECT_TRUE(PressKeysIgnoredWhile::holds(*exitButton));
    playing = false;
    EXPECT_FALSE(PressKeysIgnoredWhile::holds(*exitButton));
    playing = true;
    // playing is still true here, yet the unguarded button reports false, because holds answers
    // only for a button given a guard.
    EXPECT_FALSE(PressKeysIgnoredWhile::holds(*unguarded));
    EXPECT_FALSE(PressKeysIgnoredWhile::holds(window)) << "only the guarded button's own";
}

} // namespace
