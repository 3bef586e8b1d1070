#pragma once

#include "PrintDocument.h"
#include "PrintFont.h"

#include <QString>

#include <optional>

// What a printout needs to be read, decided once for every printout: the least size a text prints
// in, and the least room the margins leave on the paper. Margins that leave less are refused where
// they are set; the print engine keeps both whatever page it is given.
namespace ReadableRoom {

// The smallest print size, in points: the smallest line a printout prints by design (the date
// printout's line that says when it was printed). A text too wide for its room never prints
// smaller; it goes on over further lines instead.
constexpr double kLeastSize = 6;

// The least room between the margins, across and down, in twips: three inches. At the least size
// it holds a day page's title on one line, a time of five characters in the narrowest column of
// any printout (the two-column day page's time, a tenth of the room), and a day page's fourteen
// lines under its heading.
constexpr double kLeastRoom = 3 * PrintUnits::kTwipsPerInch;

// A size that is never below the least size.
inline double readable(double points) {
    return points > kLeastSize ? points : kLeastSize;
}

// Why the page's margins leave too little room for a readable printout, as a message for the
// person who set them; nothing when they leave enough.
std::optional<QString> shortOfRoom(const PageGeometry& page);

// What the person is told when turning the page narrowed its margins (the page as turned): why,
// and how much room they leave now.
QString narrowedMessage(const PageGeometry& page);

// The page with margins that leave at least the least room: both margins of a side that leave
// less are narrowed in proportion until they do, or to nothing on paper smaller than the room.
PageGeometry withRoom(const PageGeometry& page);

} // namespace ReadableRoom
