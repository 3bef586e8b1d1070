#include "TextWrap.h"
#include "TextMeasure.h"

#include <gtest/gtest.h>

// Its own namespace: the tests of this folder are compiled together.
namespace text_wrap {
namespace {

PrintFont serif() {
    PrintFont font;
    font.name = "DejaVu Serif";
    font.size = 12;
    return font;
}

// The longest start of text no wider than room, found by measuring every start.
qsizetype longestFittingStart(const QString& text, double room) {
    qsizetype length = 0;
    while (length < text.size() && TextMeasure::width(serif(), text.left(length + 1)) <= room) {
        ++length;
    }
    return length;
}

// Short texts are searched whole; long ones from a start that doubles until it no longer fits:
// the longest start that fits is the same either way, wherever it ends, even exactly at the room
// or at the text's end.
TEST(TextWrapTest, FittingLengthIsTheLongestStartNoWiderThanTheRoom) {
    const QString sentence = "Take the recycling out, then water the tomatoes by the fence. ";
    for (const QString& text : {sentence, sentence.repeated(20)}) {
        SCOPED_TRACE(text.size());
        const auto widthOf = [&](qsizetype length) {
            return TextMeasure::width(serif(), text.left(length));
        };
        const struct {
            const char* name;
            double room;
        } cases[] = {
            {"no room", 0},
            {"less than a letter", widthOf(1) / 2},
            {"exactly one letter", widthOf(1)},
            {"exactly 40 letters", widthOf(40)},
            {"just short of 41", widthOf(41) - 1e-3},
            {"exactly 100 letters", widthOf(100)},
            {"exactly 700 letters", widthOf(700)},
            {"just short of the whole", widthOf(text.size()) - 1e-3},
            {"exactly the whole", widthOf(text.size())},
            {"more than the whole", widthOf(text.size()) * 2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(TextWrap::fittingLength(serif(), text, c.room),
                      longestFittingStart(text, c.room));
        }
    }
}

// Lines break at blanks, which go with neither line; the first line has a room of its own; a word
// wider than its line breaks between letters, and a line always takes at least one letter.
TEST(TextWrapTest, LinesBreakAtBlanksAndWordsWiderThanTheRoomBetweenLetters) {
    const auto width = [](const QString& text) { return TextMeasure::width(serif(), text); };
    const struct {
        const char* name;
        QString text;
        double firstRoom;
        double room;
        QStringList lines;
    } cases[] = {
        {"fits whole",
         "Water the tomatoes",
         width("Water the tomatoes"),
         0,
         {"Water the tomatoes"}},
        {"a word to a line",
         "Water the  tomatoes",
         width("Water"),
         width("tomatoes"),
         {"Water", "the", "tomatoes"}},
        {"the first room narrower",
         "Water the tomatoes",
         width("Water"),
         width("the tomatoes"),
         {"Water", "the tomatoes"}},
        {"a word wider than its line", "Watering", width("Water"), width("ing"), {"Water", "ing"}},
        {"no room at all", "Wat er", 0, 0, {"W", "a", "t", "e", "r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextWrap::lines(serif(), c.text, c.firstRoom, c.room), c.lines);
    }
}

} // namespace
} // namespace text_wrap
