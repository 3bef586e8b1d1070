#include "TextBoxHearing.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSpinBox>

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

// A spin box's own box is read as part of the spin box, which tells the value: a text of its own
// would be read a second time.
TEST(AccessibleLineEdit, ASpinBoxsOwnBoxHasNoTextOfItsOwn) {
    QSpinBox spin;
    auto* own = spin.findChild<QLineEdit*>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(own)->textInterface(), nullptr);
}

} // namespace
