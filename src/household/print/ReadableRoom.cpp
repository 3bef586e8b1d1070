#include "ReadableRoom.h"

#include <algorithm>
#include <cmath>

namespace ReadableRoom {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The room between two margins on a side of the paper, never less than nothing. Margins typed
// in millimetres meet in twips with a rounding error of the arithmetic: the room is taken to a
// thousandth of a twip, far finer than any margin can be typed, so that margins that leave the
// least room to the hundredth of a millimetre leave it.
double roomBetween(double paper, double first, double second) {
    return std::max(0.0, std::round((paper - first - second) * 1000) / 1000);
}

// The margins of one side narrowed in proportion until they leave the least room.
void narrow(double paper, double& first, double& second) {
    const double margins = first + second;
    if (roomBetween(paper, first, second) >= kLeastRoom || margins <= 0) {
        return;
    }
    const double kept = std::max(0.0, paper - kLeastRoom) / margins;
    first *= kept;
    second *= kept;
}

// A room as a person reads it, rounded down to the places shown: a room short of the least is
// never told as much as the least. The millionth of the last place keeps a figure that is whole
// but for the arithmetic's error (76.2 mm reached as 76.19999...) from losing a place.
QString roundedDown(double value, int places) {
    const double scale = std::pow(10.0, places);
    return QString::number(std::floor(value * scale + 1e-6) / scale, 'f', places);
}

QString inches(double twips) {
    return roundedDown(twips / PrintUnits::kTwipsPerInch, 2);
}

QString millimetres(double twips) {
    return roundedDown(twips * kMillimetresPerInch / PrintUnits::kTwipsPerInch, 1);
}

// The room the margins leave: "1.18 by 8.26 inches (30.0 by 209.9 mm)".
QString roomLeft(const PageGeometry& page) {
    const double across = roomBetween(page.width, page.left, page.right);
    const double down = roomBetween(page.height, page.top, page.bottom);
    return QStringLiteral("%1 by %2 inches (%3 by %4 mm)")
        .arg(inches(across), inches(down), millimetres(across), millimetres(down));
}

} // namespace

std::optional<QString> shortOfRoom(const PageGeometry& page) {
    if (roomBetween(page.width, page.left, page.right) >= kLeastRoom &&
        roomBetween(page.height, page.top, page.bottom) >= kLeastRoom) {
        return std::nullopt;
    }
    return QStringLiteral("These margins leave %1 of the paper to print on. A printout needs at "
                          "least %2 by %2 inches (%3 by %3 mm) to stay readable. Please choose "
                          "smaller margins or larger paper.")
        .arg(roomLeft(page), inches(kLeastRoom), millimetres(kLeastRoom));
}

QString narrowedMessage(const PageGeometry& page) {
    return QStringLiteral("With the page turned, the margins left too little of the paper for a "
                          "readable printout, so they were narrowed: they now leave %1 to print "
                          "on. Use Page Setup to choose others.")
        .arg(roomLeft(page));
}

PageGeometry withRoom(const PageGeometry& page) {
    PageGeometry kept = page;
    narrow(kept.width, kept.left, kept.right);
    narrow(kept.height, kept.top, kept.bottom);
    return kept;
}

} // namespace ReadableRoom
