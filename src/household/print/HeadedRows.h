#pragma once

#include "PrintFont.h"

#include <cstddef>
#include <functional>
#include <optional>

// Printouts of rows under a heading on every page (the to-do list, the planner's month): every
// page holds its heading and at least its first row down to the bottom margin. In a size where it
// would not, the whole printout prints smaller, down to the least readable size. A row's height,
// and at the smallest sizes a heading's too, is known only once its texts are fitted to their
// columns (a text too wide at the least size goes on over several lines), so a printout is laid
// out in the size its heading and a one-line row leave room for, and laid out again smaller only
// in the rare size where a row right under a heading passes the bottom margin.
namespace HeadedRows {

// Lays the printout out in size: all its rows, or only the one given by its index. Returns the
// index of the first row that passed the bottom margin right under a page's heading, if one did.
using LayOutIn =
    std::function<std::optional<std::size_t>(double size, std::optional<std::size_t> only)>;

// Lays a printout in font out through layOutIn in the largest size up to asked at which each
// page's heading and the row under it end above the bottom margin: first in the size at which a
// heading of headingAt(size) twips and a row of one line fit within room twips, then, while a row
// passes the bottom margin under a heading, in the largest size at which that row alone does not.
// At the least readable size it stays as laid out.
void layOut(const PrintFont& font, double asked, double room,
            const std::function<double(double size)>& headingAt, const LayOutIn& layOutIn);

} // namespace HeadedRows
