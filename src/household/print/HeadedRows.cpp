#include "HeadedRows.h"

#include "FittedText.h"
#include "ReadableRoom.h"

namespace HeadedRows {

namespace {

// The largest size below below, and never under the least readable size, at which the row laid
// out alone under its heading ends above the bottom margin; the least size where it does at none.
double sizeHolding(std::size_t row, double below, const LayOutIn& layOutIn) {
    double fits = ReadableRoom::kLeastSize;
    if (layOutIn(fits, row)) {
        return fits;
    }
    double tooLarge = below;
    for (int step = 0; step < 30; ++step) {
        const double middle = (fits + tooLarge) / 2;
        (layOutIn(middle, row) ? tooLarge : fits) = middle;
    }
    return fits;
}

} // namespace

void layOut(const PrintFont& font, double asked, double room,
            const std::function<double(double size)>& headingAt, const LayOutIn& layOutIn) {
    double size = FittedText::fittingSize(
        asked, room, [&](double at) { return headingAt(at) + FittedText::lineHeightAt(font, at); });
    // Each size laid out again is smaller than the last, and the rows that passed the margin in
    // a larger one no longer pass it.
    while (const std::optional<std::size_t> row = layOutIn(size, std::nullopt)) {
        if (size <= ReadableRoom::kLeastSize) {
            return;
        }
        size = sizeHolding(*row, size, layOutIn);
    }
}

} // namespace HeadedRows
