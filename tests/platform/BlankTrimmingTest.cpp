#include "BlankTrimming.h"

#include <gtest/gtest.h>

namespace {

// Only spaces are blanks: a tab, a line break or a no-break space belongs to the text.
TEST(BlankTrimmingTest, OnlySpacesAreTrimmedAndOnlyAtTheEndsAsked) {
    const struct {
        QString text, left, right, both;
    } cases[] = {
        {"  two  words  ", "two  words  ", "  two  words", "two  words"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\tkept\r\n", "\tkept\r\n", "\tkept\r\n", "\tkept\r\n"},
        {QStringLiteral(u"\u00a0x \u00a0"), QStringLiteral(u"\u00a0x \u00a0"),
         QStringLiteral(u"\u00a0x \u00a0"), QStringLiteral(u"\u00a0x \u00a0")},
        {" \t ", "\t ", " \t", "\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(trimmedLeft(c.text), c.left);
        EXPECT_EQ(trimmedRight(c.text), c.right);
        EXPECT_EQ(trimmedLeftAndRight(c.text), c.both);
    }
}

} // namespace
