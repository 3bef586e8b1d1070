#include "OptionGroup.h"
#include "AccessibilityEvents.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Three options in a shown window; every click is recorded with the selection seen inside it.
class OptionGroupTest : public ::testing::Test {
protected:
    OptionGroupTest() {
        auto* layout = new QVBoxLayout(&window);
        for (const char* caption : {"In Order", "In Random Order", "C.S."}) {
            auto* option = new QRadioButton(caption, &window);
            layout->addWidget(option);
            group.add(option);
        }
        QObject::connect(&group, &OptionGroup::clicked, [this](int index) {
            ++depth;
            deepest = std::max(deepest, depth);
            clicks.append(index);
            selectedInside.append(group.selected());
            if (onClick) {
                onClick(index);
            }
            --depth;
        });
        window.show();
        QCoreApplication::processEvents();
    }

    QWidget window;
    OptionGroup group;
    // A person's click on the option's circle.
    void clickOption(int index) {
        QRadioButton* option = group.button(index);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    QList<int> clicks;
    QList<int> selectedInside;
    std::function<void(int)> onClick;
    int depth = 0;
    int deepest = 0;
};

TEST_F(OptionGroupTest, ASelectionFromCodeClicksOnceAlsoWhenUnchanged) {
    EXPECT_EQ(group.selected(), -1);
    group.select(1);
    group.select(1);
    group.select(0);
    group.select(3); // no such option: nothing happens
    group.select(-1);
    EXPECT_EQ(clicks, (QList<int>{1, 1, 0}));
    EXPECT_EQ(selectedInside, (QList<int>{1, 1, 0}));
    EXPECT_EQ(group.selected(), 0);
}

TEST_F(OptionGroupTest, APersonsClickAndArrowKeysClickAlsoOnTheSelectedOption) {
    group.select(0);
    clicks.clear();
    clickOption(2);
    clickOption(2);
    group.button(2)->setFocus();
    QTest::keyClick(group.button(2), Qt::Key_Up);
    EXPECT_EQ(clicks, (QList<int>{2, 2, 1}));
    EXPECT_EQ(group.selected(), 1);
}

TEST_F(OptionGroupTest, AnOptionCheckedAnyOtherWayClicksOnce) {
    group.select(0);
    clicks.clear();
    selectedInside.clear();
    group.button(2)->toggle(); // as an assistive technology's toggle action does
    group.button(1)->setChecked(true);
    group.button(1)->toggle(); // the selected option cannot be unchecked: no choice
    EXPECT_EQ(clicks, (QList<int>{2, 1}));
    EXPECT_EQ(selectedInside, (QList<int>{2, 1}));
    EXPECT_EQ(group.selected(), 1);
}

TEST_F(OptionGroupTest, ASelectionInsideTheClickRunsAfterItNeverInsideIt) {
    // The click of option 0 selects option 2 from code, and a person clicks option 1 at its yield.
    onClick = [this](int index) {
        if (index == 0) {
            group.select(2);
            EXPECT_EQ(group.selected(), 2);
            clickOption(1);
            QCoreApplication::processEvents();
        }
    };
    group.select(0);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(clicks, (QList<int>{0, 2, 1}));
    EXPECT_EQ(group.selected(), 1);
}

// Options in a row between two boxes, the middle one disabled, as a person meets them with the
// keyboard; a screen reader listens.
class OptionGroupKeysTest : public ::testing::Test {
protected:
    OptionGroupKeysTest() {
        auto* layout = new QHBoxLayout(&window);
        before = new QLineEdit(&window);
        layout->addWidget(before);
        for (const char* caption : {"Normal", "Loud", "Off"}) {
            auto* option = new QRadioButton(caption, &window);
            layout->addWidget(option);
            group.add(option);
        }
        after = new QLineEdit(&window);
        layout->addWidget(after);
        group.button(1)->setEnabled(false);
        QObject::connect(&group, &OptionGroup::clicked,
                         [this](int index) { clicks.append(index); });
        window.show();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }

    static QWidget* press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    }

    AccessibilityEvents heard;
    QWidget window;
    QLineEdit* before;
    QLineEdit* after;
    OptionGroup group;
    QList<int> clicks;
};

// Tab and Shift+Tab reach the group once, on the option that holds, whichever option had the
// focus last, and a screen reader hears it as the checked one.
TEST_F(OptionGroupKeysTest, TabReachesTheSelectedOptionOnly) {
    group.select(2);
    group.button(0)->setFocus(); // the focus was on another option before
    before->setFocus();
    QCoreApplication::processEvents();
    heard.clear();
    EXPECT_EQ(press(Qt::Key_Tab), group.button(2));
    const QList<AccessibilityEvents::Event> moves = heard.focusMoves();
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last().object, group.button(2));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(group.button(2))->state().checked);
    EXPECT_EQ(press(Qt::Key_Tab), after);
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), group.button(2));
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), before);
    // The selected option disabled, the group is reached on the first that can be.
    group.button(2)->setEnabled(false);
    EXPECT_EQ(press(Qt::Key_Tab), group.button(0));
}

// The arrow keys select the next or previous option that can be chosen as they stand, round the
// group, each as a click, and the focus goes with the selection.
TEST_F(OptionGroupKeysTest, ArrowKeysSelectRoundTheGroupAsClicks) {
    group.select(0);
    clicks.clear();
    group.button(0)->setFocus();
    const struct {
        Qt::Key key;
        int selected;
    } steps[] = {{Qt::Key_Down, 2},
                 {Qt::Key_Down, 0},
                 {Qt::Key_Left, 2},
                 {Qt::Key_Up, 0},
                 {Qt::Key_Right, 2}};
    QList<int> expected;
    for (const auto& step : steps) {
        EXPECT_EQ(press(step.key), group.button(step.selected));
        EXPECT_EQ(group.selected(), step.selected);
        expected.append(step.selected);
    }
    EXPECT_EQ(clicks, expected);
    EXPECT_EQ(press(Qt::Key_Tab), after) << "one Tab leaves the group";
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), group.button(2));
}

// A group its window takes out of the Tab order stays out when its selection changes.
TEST_F(OptionGroupKeysTest, AGroupOutOfTheTabOrderStaysOut) {
    for (int index = 0; index < group.count(); ++index) {
        group.button(index)->setFocusPolicy(Qt::ClickFocus);
    }
    group.select(2);
    before->setFocus();
    EXPECT_EQ(press(Qt::Key_Tab), after);
}

} // namespace
