#pragma once

#include "PrintDocument.h"

#include <gtest/gtest.h>

#include <vector>

// The texts a document lays out, read as its pages hold them.
namespace PrintedTexts {

// Every text of the document, page after page.
std::vector<PrintText> of(const PrintDocument& document);

// Whether every text of the document ends, at the bottom of its line in its font, above the
// page's bottom margin; the first that does not is named.
testing::AssertionResult endAboveTheBottomMargin(const PrintDocument& document);

} // namespace PrintedTexts
