#pragma once

#include "FittedText.h"

#include <functional>
#include <optional>
#include <vector>

// Printouts of rows under a heading on every page (the to-do list, the planner's month): every
// page holds its heading and at least its first row down to the bottom margin. In a size where it
// would not, the whole printout prints smaller, down to the least readable size. A row's height
// is known only once its texts are fitted to their columns (a text too wide at the least size goes
// on over several lines), so a printout is laid out in the size its heading and a one-line row
// leave room for, and laid out again smaller only in the rare size where a row right under a
// heading passes the bottom margin.
namespace HeadedRows {

// What laying a printout out in one size found: the cells of the first row that passed the bottom
// margin right under a page's heading, if one did.
using Overflow = std::optional<std::vector<FittedText::Cell>>;

// Lays a printout in font out through layOutIn(size) in the largest size up to asked at which a
// page's heading, of headingAt(size) twips, and the row under it fit within room twips: first in
// the size that leaves room for a row of one line, then, while a row passes the bottom margin
// under a heading, in the size at which that row fits. At the least readable size it stays as laid
// out.
void layOut(const PrintFont& font, double asked, double room,
            const std::function<double(double size)>& headingAt,
            const std::function<Overflow(double size)>& layOutIn);

} // namespace HeadedRows
