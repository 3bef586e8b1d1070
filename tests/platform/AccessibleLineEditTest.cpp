#include "TextBoxHearing.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A screen reader that reads a line run by run (Orca reads a text box's line so after an arrow
// key) reads the whole text, its last character too; a password's characters stay unread.
TEST(AccessibleLineEdit, ABoxIsReadWholeRunByRunAndAPasswordNotAtAll) {
    const struct {
        const char* text;
        QLineEdit::EchoMode echo;
        const char* read;
    } boxes[] = {
        {"December", QLineEdit::Normal, "December"},
        {"9", QLineEdit::Normal, "9"},
        {"Dentist at 10", QLineEdit::Normal, "Dentist at 10"},
        {"", QLineEdit::Normal, ""},
        {"secret", QLineEdit::Password, ""},
    };
    for (const auto& entry : boxes) {
        SCOPED_TRACE(entry.text);
        QLineEdit box(entry.text);
        box.setEchoMode(entry.echo);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(read->textInterface(), nullptr);
        EXPECT_EQ(readRunByRun(*read->textInterface()), entry.read);
    }
}

// Tab and Shift+Tab bring the focus to a box with its text selected, and take it away with the
// selection dropped, told by the focus moves alone: a selection told first is read on top of
// them ("Text unselected. Dentist selected ... Dentist selected").
TEST(AccessibleLineEdit, ABoxReachedByTabIsToldOnceWithItsTextSelected) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit;
    auto* box = new QLineEdit("Dentist");
    auto* after = new QLineEdit;
    for (QLineEdit* each : {before, box, after}) {
        layout->addWidget(each);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto& [from, key] : {std::pair{before, Qt::Key_Tab}, {after, Qt::Key_Backtab}}) {
        from->setFocus();
        AccessibilityEvents heard;
        QTest::keyClick(from, key);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), "Dentist");
        EXPECT_EQ(heardOfTextBox(heard.all(), *box, -1), QStringList{});
        EXPECT_EQ(heard.of(box, QAccessible::Focus).size(), 1);
        // Left, the box drops its selection without a word.
        heard.clear();
        QTest::keyClick(box, key);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_FALSE(box->hasSelectedText());
        EXPECT_EQ(heardOfTextBox(heard.all(), *box, -1), QStringList{});
    }
}

// A spin box's own box is read as part of the spin box, which tells the value: a text of its own
// would be read a second time.
TEST(AccessibleLineEdit, ASpinBoxsOwnBoxHasNoTextOfItsOwn) {
    QSpinBox spin;
    auto* own = spin.findChild<QLineEdit*>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(own)->textInterface(), nullptr);
}

} // namespace
