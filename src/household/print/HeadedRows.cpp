#include "HeadedRows.h"

namespace HeadedRows {

void layOut(const PrintFont& font, double asked, double room,
            const std::function<double(double size)>& headingAt,
            const std::function<Overflow(double size)>& layOutIn) {
    double size = FittedText::fittingSize(
        asked, room, [&](double at) { return headingAt(at) + FittedText::lineHeightAt(font, at); });
    while (const Overflow row = layOutIn(size)) {
        // Each size laid out again is smaller than the last: the rows that passed the margin
        // fit in it, and no longer pass it.
        const double smaller = FittedText::fittingSize(size, room, [&](double at) {
            PrintFont rowFont = font;
            rowFont.size = at;
            return headingAt(at) + FittedText::fitLine(rowFont, *row).height;
        });
        if (smaller >= size) {
            return;
        }
        size = smaller;
    }
}

} // namespace HeadedRows
