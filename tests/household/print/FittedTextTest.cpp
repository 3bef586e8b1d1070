#include "FittedText.h"
#include "PrintLayout.h"
#include "ReadableRoom.h"
#include "TextMeasure.h"

#include <gtest/gtest.h>

// Its own namespace: the tests of this folder are compiled together.
namespace fitted_text {
namespace {

PrintFont serif(double size) {
    PrintFont font;
    font.name = "DejaVu Serif";
    font.size = size;
    return font;
}

const PrintText& onlyText(const PrintLayout& layout) {
    const auto& items = layout.document().pages.at(0).items;
    EXPECT_EQ(items.size(), 1U);
    return std::get<PrintText>(items.at(0));
}

// A text prints in its own size where it fits, and otherwise in the size at which it is as wide as
// its room, down to the least readable size.
TEST(FittedTextTest, ATextPrintsInTheSizeItsRoomHolds) {
    const QString text = "Renew library card   "; // the blanks at its end take no room
    const double width = TextMeasure::width(serif(20), "Renew library card");
    const struct {
        const char* name;
        double room;
        double printed; // the width it prints in
    } cases[] = {
        {"room to spare", width * 2, width},
        {"just enough room", width, width},
        {"half the room", width / 2, width / 2},
        {"room for the least size", width * 6 / 20, width * 6 / 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(FittedText::taken(serif(20), text, c.room).width, c.printed, 1e-6);
        PrintLayout layout;
        layout.setFont(serif(20));
        layout.startDocument();
        layout.setCurrentX(700);
        layout.setCurrentY(900);
        const FittedText::Taken taken = FittedText::within(layout, text, 1000, 2000, c.room);
        EXPECT_NEAR(taken.width, c.printed, 1e-6);
        EXPECT_NEAR(taken.height, TextMeasure::lineHeight(serif(20)), 1e-6) << "one line";
        const PrintText& placed = onlyText(layout);
        EXPECT_EQ(placed.x, 1000);
        EXPECT_NEAR(TextMeasure::width(placed.font, "Renew library card"), c.printed, 1e-6);
        EXPECT_LE(placed.font.size, 20);
        EXPECT_GE(placed.font.size, ReadableRoom::kLeastSize - 1e-9);
        // On the line's baseline; the layout's font and position as they were.
        EXPECT_NEAR(placed.y + TextMeasure::ascent(placed.font),
                    2000 + TextMeasure::ascent(serif(20)), 1e-6);
        EXPECT_EQ(layout.font(), serif(20));
        EXPECT_EQ(layout.currentX(), 700);
        EXPECT_EQ(layout.currentY(), 900);
    }
}

// Where even the least readable size is too wide for its room, a text prints in that size over
// as many lines of its room as it takes, broken at blanks, and a word wider than the room between
// letters; with no room at all, a letter to a line, never off the paper.
TEST(FittedTextTest, ATextTooWideAtTheLeastSizeGoesOnOverLinesOfItsRoom) {
    const PrintFont least = serif(ReadableRoom::kLeastSize);
    const QString text = "Renew library card";
    const struct {
        const char* name;
        double room;
        QStringList lines;
    } cases[] = {
        {"two words to a line",
         TextMeasure::width(least, "Renew library") + 1,
         {"Renew library", "card"}},
        {"a word to a line",
         std::max(TextMeasure::width(least, "Renew"), TextMeasure::width(least, "library")) + 1,
         {"Renew", "library", "card"}},
        {"no room", 0, QString("Renewlibrarycard").split("", Qt::SkipEmptyParts)},
        {"less than none", -5000, QString("Renewlibrarycard").split("", Qt::SkipEmptyParts)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintLayout layout;
        layout.setFont(serif(20));
        layout.startDocument();
        const FittedText::Taken taken = FittedText::within(layout, text, 1000, 2000, c.room);
        const auto& items = layout.document().pages.at(0).items;
        ASSERT_EQ(items.size(), std::size_t(c.lines.size()));
        const double step = TextMeasure::lineHeight(least);
        const double firstTop = 2000 + TextMeasure::ascent(serif(20)) - TextMeasure::ascent(least);
        for (qsizetype line = 0; line < c.lines.size(); ++line) {
            const PrintText& placed = std::get<PrintText>(items.at(std::size_t(line)));
            EXPECT_EQ(placed.text, c.lines[line]);
            EXPECT_EQ(placed.font, least);
            EXPECT_NEAR(placed.y, firstTop + line * step, 1e-6);
            EXPECT_EQ(placed.x, 1000);
            if (c.room > 0) {
                EXPECT_LE(TextMeasure::width(least, placed.text), c.room);
            }
        }
        EXPECT_NEAR(taken.height, firstTop - 2000 + c.lines.size() * step, 1e-6);
        EXPECT_EQ(layout.font(), serif(20));
    }
}

// A text never leaves the paper, whatever place its column gives it.
TEST(FittedTextTest, ATextStaysOnThePaper) {
    PrintLayout layout;
    layout.setFont(serif(20));
    layout.startDocument();
    FittedText::within(layout, "Renew", -3000, 0, 5000);
    FittedText::within(layout, "Renew", layout.pageWidth() - 10, 0, 5000);
    const auto& items = layout.document().pages.at(0).items;
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(std::get<PrintText>(items[0]).x, 0);
    EXPECT_NEAR(std::get<PrintText>(items[1]).x + TextMeasure::width(serif(20), "Renew"),
                layout.pageWidth(), 1e-6);
}

TEST(FittedTextTest, ACentredTextStaysBetweenItsEdges) {
    PrintLayout layout;
    layout.setFont(serif(72));
    layout.startDocument();
    // Centred near the left edge: its room is twice the way to that edge.
    const double width = FittedText::centred(layout, "Actual Date", 2000, 0, 1000, 9000).width;
    EXPECT_NEAR(width, 2000, 1e-6);
    EXPECT_NEAR(onlyText(layout).x, 1000, 1e-6);
}

TEST(FittedTextTest, FittingSizeIsTheLargestThatFits) {
    const auto heightAt = [](double size) { return size * 30; };
    EXPECT_EQ(FittedText::fittingSize(14, 1000, heightAt), 14) << "fits as asked";
    EXPECT_NEAR(FittedText::fittingSize(999, 1500, heightAt), 50, 1e-6);
    EXPECT_EQ(FittedText::fittingSize(999, 0, heightAt), ReadableRoom::kLeastSize)
        << "with no room, nothing fits: the least readable size";
    EXPECT_EQ(FittedText::fittingSize(999, 1e-3, heightAt), ReadableRoom::kLeastSize);
    EXPECT_EQ(FittedText::fittingSize(999, -5000, heightAt), ReadableRoom::kLeastSize);
}

} // namespace
} // namespace fitted_text
