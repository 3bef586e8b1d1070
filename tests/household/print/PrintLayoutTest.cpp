/*
 * Tests PrintLayout, which places texts, paragraphs, tables and boxes on pages measured in twips
 * (1440 to the inch). It keeps a current x and y that each write moves and that start at the top
 * and left margins. Each fixture test begins with a started document in a 12-point Serif font. It
 * checks what lands on the pages and where the position is left afterwards. The textsOf helper and
 * the fixture's line() and width() measure what a result should be, using the same TextMeasure the
 * layout uses, so expectations follow the font rather than fixed numbers.
 */
#include "PrintLayout.h"
#include "ReadableRoom.h"
#include "SamePage.h"
#include "TextMeasure.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The texts of a page in order.
std::vector<PrintText> textsOf(const PrintDocument& document, int page) {
    // Only texts are collected, so the indices the tests use count texts alone, skipping the boxes
    // a table adds; a page number past the last page makes at() throw.
    std::vector<PrintText> texts;
    for (const PrintItem& item : document.pages.at(page).items) {
        if (const auto* text = std::get_if<PrintText>(&item)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

class PrintLayoutTest : public ::testing::Test {
protected:
    // The fixture sets the font before starting the document, so the first page is laid out in it
    // and the position starts at the margins, (1440, 1440).
    PrintLayoutTest() {
        font.name = "Serif";
        font.size = 12;
        layout.setFont(font);
        layout.startDocument();
    }

    // Both helpers read the layout's current font, not the fixture's copy, so they follow a later
    // setFont such as the 999-point one.
    double line() const { return TextMeasure::lineHeight(layout.font()); }
    double width(const QString& text) const { return TextMeasure::width(layout.font(), text); }

    PrintFont font;
    // Letter paper is 12240 by 15840 twips, so with 1440 margins the room across is 9360 and the
    // room down is 12960.
    PrintLayout layout; // letter paper, margins of an inch
};

TEST_F(PrintLayoutTest, OutputMovesThePositionAsEachOperationSays) {
    struct Case {
        const char* name;
        std::function<void(PrintLayout&)> write;
        double x; // where the next output starts, relative to the left and top margins
        double lines;
        std::vector<std::pair<double, QString>> placed; // x from the left margin and text
    };
    // The trailing blank is measured with the word, so "pie", written after the text "Apple ",
    // starts exactly a to the right.
    const double a = width("Apple ");
    const Case cases[] = {
        {"paragraph", [](PrintLayout& l) { l.paragraph("Apple"); }, 0, 1, {{0, "Apple"}}},
        {"empty paragraph", [](PrintLayout& l) { l.paragraph(""); }, 0, 1, {}},
        {"text without line end", [](PrintLayout& l) { l.text("Apple "); }, a, 0, {{0, "Apple "}}},
        {"paragraph after a text",
         [](PrintLayout& l) {
             l.text("Apple ");
             l.paragraph("pie");
         },
         0,
         1,
         {{0, "Apple "}, {a, "pie"}}},
        {"paragraph at a set x",
         [](PrintLayout& l) {
             l.setCurrentX(3000);
             l.paragraph("Apple");
         },
         0,
         1,
         {{3000 - 1440, "Apple"}}},
        {"carriage returns",
         [](PrintLayout& l) { l.paragraph("one\rtwo\r\rthree"); },
         0,
         4,
         {{0, "one"}, {0, "two"}, {0, "three"}}},
        {"unwrapped line past the right margin",
         [](PrintLayout& l) {
             l.setCurrentX(1440 + 8000);
             l.unwrappedLine("Thursday - December 31, 26");
         },
         0,
         1,
         {{8000, "Thursday - December 31, 26"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the document for each case keeps one case's position and pages from leaking
        // into the next.
        layout.startDocument();
        c.write(layout);
        // In "text without line end" x stays at 1440 + a and y at 1440. "one\rtwo\r\rthree" moves
        // four lines but places three texts, because the empty line between the two returns only
        // advances y. An empty paragraph advances a line and places nothing.
        EXPECT_DOUBLE_EQ(layout.currentX(), 1440 + c.x);
        EXPECT_DOUBLE_EQ(layout.currentY(), 1440 + c.lines * line());
        const auto texts = textsOf(layout.document(), 0);
        ASSERT_EQ(texts.size(), c.placed.size());
        // "paragraph at a set x" places its text at 3000, which is 1560 from the margin, yet
        // leaves x back at the margin. The unwrapped line starts at 9440 and is not broken,
        // although it runs past the right margin at 10800.
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_DOUBLE_EQ(texts[i].x, 1440 + c.placed[i].first);
            EXPECT_EQ(texts[i].text, c.placed[i].second);
        }
        EXPECT_EQ(layout.pageCount(), 1);
    }
}

TEST_F(PrintLayoutTest, AParagraphWrapsAtWordsWithinTheMargins) {
    QStringList words;
    for (int i = 0; i < 60; ++i) {
        words << QString("word%1").arg(i);
    }
    // Only the first line honours the x of 6000; every wrapped line starts at the left margin and
    // must end by 12240 - 1440 = 10800.
    layout.setCurrentX(6000);
    layout.paragraph(words.join(' '));
    const auto texts = textsOf(layout.document(), 0);
    ASSERT_GT(texts.size(), 2u);
    QStringList joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_DOUBLE_EQ(texts[i].x, i == 0 ? 6000 : 1440) << "only the first line starts at x";
        EXPECT_DOUBLE_EQ(texts[i].y, 1440 + i * line());
        EXPECT_LE(texts[i].x + width(texts[i].text), 12240 - 1440);
        joined << texts[i].text;
    }
    // Joining the lines with single blanks gives back the original text, so breaks fall only at
    // blanks, each blank is dropped at the break, and no word is cut.
    EXPECT_EQ(joined.join(' '), words.join(' ')) << "no word lost, none split";
    EXPECT_DOUBLE_EQ(layout.currentY(), 1440 + texts.size() * line());
}

TEST_F(PrintLayoutTest, AWordWiderThanTheMarginsBreaksBetweenLetters) {
    // With no blank to break at, the word is cut between letters so that each piece fits within
    // the 9360 twips between the margins, and the pieces join back into the word.
    const QString word(400, 'm');
    layout.paragraph(word);
    QString joined;
    for (const PrintText& text : textsOf(layout.document(), 0)) {
        EXPECT_LE(width(text.text), 12240 - 2 * 1440);
        joined += text.text;
    }
    EXPECT_EQ(joined, word);
}

TEST_F(PrintLayoutTest, OutputCarriesOnOnANewPagePastTheBottomMargin) {
    // The number of whole lines that fit in 12960 twips; one paragraph more than that must spill
    // onto a second page, starting at the top margin.
    const int perPage = static_cast<int>((15840 - 2 * 1440) / line());
    for (int i = 0; i < perPage + 1; ++i) {
        layout.paragraph(QString::number(i));
    }
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(textsOf(layout.document(), 0).size(), static_cast<size_t>(perPage));
    const auto second = textsOf(layout.document(), 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, QString::number(perPage));
    EXPECT_DOUBLE_EQ(second[0].y, 1440);

    layout.newPage();
    EXPECT_EQ(layout.pageCount(), 3);
    EXPECT_DOUBLE_EQ(layout.currentY(), 1440);
    // A shown page past the end is held to the last page, so 9 becomes 3.
    layout.setShownPage(9);
    EXPECT_EQ(layout.shownPage(), 3);
}

// With no margins and a line taller than half the page, at most one line fits on a page; "a b c"
// is expected on three pages, so a line that can never share a page is still placed and the layout
// ends.
TEST_F(PrintLayoutTest, AFontTallerThanThePageStillEnds) {
    font.size = 999;
    layout.setFont(font);
    layout.setMargins(0, 0, 0, 0);
    layout.startDocument();
    ASSERT_GT(line(), 15840 / 2);
    layout.paragraph("a b c");
    EXPECT_EQ(layout.pageCount(), 3) << "one line per page";
}

TEST_F(PrintLayoutTest, StartingADocumentDiscardsThePreviousOne) {
    layout.paragraph("old");
    layout.newPage();
    layout.startDocument();
    EXPECT_EQ(layout.pageCount(), 1);
    EXPECT_TRUE(layout.document().pages[0].items.empty());
    // clear leaves no pages at all, whereas startDocument leaves one empty page.
    layout.clear();
    EXPECT_EQ(layout.pageCount(), 0);
}

TEST_F(PrintLayoutTest, TextHeightCountsWrappedLinesButNotATrailingBreak) {
    // A break at the end adds no line, but an empty line between two breaks counts; an empty text
    // has no height, and a long unbroken word counts each wrapped piece.
    EXPECT_DOUBLE_EQ(layout.textHeight("one"), line());
    EXPECT_DOUBLE_EQ(layout.textHeight("one\rtwo"), 2 * line());
    EXPECT_DOUBLE_EQ(layout.textHeight("one\rtwo\r"), 2 * line());
    EXPECT_DOUBLE_EQ(layout.textHeight("one\r\rtwo"), 3 * line());
    EXPECT_DOUBLE_EQ(layout.textHeight(""), 0);
    EXPECT_GT(layout.textHeight(QString(400, 'm')), 2 * line());
}

TEST_F(PrintLayoutTest, OrientationSwapsThePageAndMarginsStayAcrossDocuments) {
    // Landscape swaps letter to 15840 by 12240; the zero margins set before startDocument carry
    // into the new document, so x starts at 0.
    layout.setOrientation(PrintLayout::Orientation::Landscape);
    layout.setMargins(0, 0, 0, 0);
    layout.startDocument();
    EXPECT_DOUBLE_EQ(layout.pageWidth(), 15840);
    EXPECT_DOUBLE_EQ(layout.pageHeight(), 12240);
    EXPECT_EQ(layout.document().page, layout.page());
    EXPECT_DOUBLE_EQ(layout.currentX(), 0);
    EXPECT_EQ(layout.orientation(), PrintLayout::Orientation::Landscape);
}

// Margins that leave less than a readable room, however they come, are narrowed in proportion until
// they leave it; margins that leave it stay as they are.
TEST_F(PrintLayoutTest, MarginsThatLeaveNoReadableRoomAreNarrowedUntilTheyDo) {
    // Twips per millimetre, about 56.69.
    constexpr double mm = 1440 / 25.4;
    constexpr double least = ReadableRoom::kLeastRoom;
    const struct {
        const char* name;
        std::function<void(PrintLayout&)> set;
        PageGeometry kept;
    } cases[] = {
        {"A4, margins of 25 mm: room to spare",
         [](PrintLayout& l) {
             l.setPage({210 * mm, 297 * mm, 25 * mm, 25 * mm, 25 * mm, 25 * mm});
         },
         {210 * mm, 297 * mm, 25 * mm, 25 * mm, 25 * mm, 25 * mm}},
        {"A5, margins of 90 mm, more than the paper",
         [](PrintLayout& l) {
             // 90 + 90 mm of side margins on 148 mm paper leave less than nothing, so both are cut
             // to (148 mm - least) / 2, which leaves exactly the least room; top and bottom are
             // handled the same way against 210 mm.
             l.setPage({148 * mm, 210 * mm, 90 * mm, 90 * mm, 90 * mm, 90 * mm});
         },
         {148 * mm, 210 * mm, (148 * mm - least) / 2, (210 * mm - least) / 2,
          (148 * mm - least) / 2, (210 * mm - least) / 2}},
        {"letter, a left margin three times the right",
         [](PrintLayout& l) { l.setMargins(9000, 0, 3000, 0); },
         {12240, 15840, (12240 - least) * 0.75, 0, (12240 - least) * 0.25, 0}},
        {"paper smaller than the room",
         [](PrintLayout& l) {
             // When the paper itself is smaller than the least room, the margins can only go to
             // zero.
             l.setPage({2000, 3000, 100, 100, 100, 100});
         },
         {2000, 3000, 0, 0, 0, 0}},
        {"side margins that leave room across, turned to the paper's short side",
         [](PrintLayout& l) {
             // Margins of 4000 leave room on the 15840-wide landscape page but are checked again
             // once portrait makes the page 12240 wide, and are narrowed then.
             l.setPage({15840, 12240, 4000, 0, 4000, 0});
             l.setOrientation(PrintLayout::Orientation::Portrait);
         },
         {12240, 15840, (12240 - least) / 2, 0, (12240 - least) / 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintLayout fresh;
        c.set(fresh);
        const PageGeometry& page = fresh.page();
        EXPECT_TRUE(samePage(page, c.kept, 1e-6));
        fresh.startDocument();
        // Starting a document carries the narrowed page into it unchanged.
        EXPECT_EQ(fresh.document().page, page);
    }
}

TEST_F(PrintLayoutTest, TableCellsTakeTheirPlaceAlignmentAndBackground) {
    // Two columns, 2000 and 3000 wide, with two body rows plus a header row 0. The ranges read as
    // first row, first column, last row, last column: {0,0,0,1} is the whole header and {1,0,2,0}
    // is the first column of the body.
    PrintTable table({2000, 3000}, 2);
    table.setHeader({"Sun", "Mon"});
    table.setText(1, 0, "1");
    table.setText(2, 1, "9");
    table.setRowHeight(1, 1000);
    table.setRowHeight(2, 1500);
    table.setRowHeight(0, 700);
    table.setAlignment(table.all(), Qt::AlignRight | Qt::AlignTop);
    table.setAlignment({0, 0, 0, 1}, Qt::AlignCenter);
    table.setBackground({1, 0, 2, 0}, Qt::yellow);
    layout.setCurrentY(2000);
    layout.table(table);

    // The table moves y down by the sum of its row heights, 700 + 1000 + 1500, whatever order they
    // were set in.
    EXPECT_DOUBLE_EQ(layout.currentY(), 2000 + 700 + 1000 + 1500);
    std::vector<PrintBox> filled;
    int outlined = 0;
    for (const PrintItem& item : layout.document().pages[0].items) {
        if (const auto* box = std::get_if<PrintBox>(&item)) {
            // Filled boxes are the coloured cells; every cell also gets an outline, so 3 rows by 2
            // columns make 6.
            box->fill ? filled.push_back(*box) : void(++outlined);
        }
    }
    EXPECT_EQ(outlined, 6);
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[0].rect, QRectF(1440, 2700, 2000, 1000));
    EXPECT_EQ(filled[1].rect, QRectF(1440, 3700, 2000, 1500));

    const auto texts = textsOf(layout.document(), 0);
    // Four texts, because the two empty body cells place nothing: "Sun", "Mon", then "1" in row 1,
    // column 0 and "9" in row 2, column 1.
    ASSERT_EQ(texts.size(), 4u);
    // Header centred both ways.
    EXPECT_DOUBLE_EQ(texts[0].x + width("Sun") / 2, 1440 + 1000);
    EXPECT_DOUBLE_EQ(texts[0].y + line() / 2, 2000 + 350);
    // Body right and top, inside the cell's padding.
    EXPECT_NEAR(texts[2].x + width("1"), 1440 + 2000, 100);
    EXPECT_LT(texts[2].x + width("1"), 1440 + 2000);
    EXPECT_NEAR(texts[2].y, 2700, 100);
    EXPECT_NEAR(texts[3].x + width("9"), 1440 + 5000, 100);
    EXPECT_NEAR(texts[3].y, 3700, 100);
}

TEST(TextMeasureTest, WidthGrowsWithSizeAndTextButNotWithTheScreen) {
    PrintFont font;
    font.name = "Serif";
    font.size = 10;
    const double ten = TextMeasure::width(font, "nnnn");
    font.size = 20;
    const double twenty = TextMeasure::width(font, "nnnn");
    // Twice the size gives about twice the width (within 5%), and twice the text gives twice the
    // width; both are in twips, so the screen's resolution plays no part.
    EXPECT_NEAR(twenty, 2 * ten, ten * 0.05);
    EXPECT_NEAR(TextMeasure::width(font, "nnnnnnnn"), 2 * twenty, 1);
    EXPECT_EQ(TextMeasure::width(font, ""), 0);
    // Twips: a 20-point line is somewhat taller than 400 twips.
    EXPECT_GT(TextMeasure::lineHeight(font), 400);
    EXPECT_LT(TextMeasure::lineHeight(font), 800);
}

} // namespace
