/*
 * Gathers a document's texts in page order and checks the bottom of each one, its y plus its
 * font's line height, against the bottom margin.
 */
#include "PrintedTexts.h"

#include "TextMeasure.h"

namespace PrintedTexts {

std::vector<PrintText> of(const PrintDocument& document) {
    std::vector<PrintText> texts;
    for (const PrintPage& page : document.pages) {
        for (const PrintItem& item : page.items) {
            if (const auto* text = std::get_if<PrintText>(&item)) {
                texts.push_back(*text);
            }
        }
    }
    return texts;
}

testing::AssertionResult endAboveTheBottomMargin(const PrintDocument& document) {
    const double bottom = document.page.height - document.page.bottom;
    for (const PrintText& text : of(document)) {
        const double end = text.y + TextMeasure::lineHeight(text.font);
        // A text that ends exactly on the margin passes. With a page 15840 high and a 1440 margin,
        // the limit is 14400, so a 240-twip line at 14200 ends at 14440 and fails.
        if (end > bottom) {
            return testing::AssertionFailure() << "\"" << text.text.toStdString() << "\" ends at "
                                               << end << ", under the bottom margin at " << bottom;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace PrintedTexts
