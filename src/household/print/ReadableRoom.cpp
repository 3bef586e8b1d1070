#include "ReadableRoom.h"

#include <algorithm>

namespace ReadableRoom {

namespace {

constexpr double kTwipsPerMillimetre = PrintUnits::kTwipsPerInch / 25.4;

// The room between two margins on a side of the paper, never less than nothing.
double roomBetween(double paper, double first, double second) {
    return std::max(0.0, paper - first - second);
}

// The margins of one side narrowed in proportion until they leave the least room.
void narrow(double paper, double& first, double& second) {
    const double margins = first + second;
    if (paper - margins >= kLeastRoom || margins <= 0) {
        return;
    }
    const double kept = std::max(0.0, paper - kLeastRoom) / margins;
    first *= kept;
    second *= kept;
}

QString inches(double twips) {
    return QString::number(twips / PrintUnits::kTwipsPerInch, 'f', 1);
}

QString millimetres(double twips) {
    return QString::number(qRound(twips / kTwipsPerMillimetre));
}

} // namespace

std::optional<QString> shortOfRoom(const PageGeometry& page) {
    const double across = roomBetween(page.width, page.left, page.right);
    const double down = roomBetween(page.height, page.top, page.bottom);
    if (page.width - page.left - page.right >= kLeastRoom &&
        page.height - page.top - page.bottom >= kLeastRoom) {
        return std::nullopt;
    }
    return QStringLiteral("These margins leave %1 by %2 inches (%3 by %4 mm) of the paper to print "
                          "on. A printout needs at least %5 by %5 inches (%6 by %6 mm) to stay "
                          "readable. Please choose smaller margins or larger paper.")
        .arg(inches(across), inches(down), millimetres(across), millimetres(down),
             inches(kLeastRoom), millimetres(kLeastRoom));
}

QString narrowedMessage(const PageGeometry& page) {
    return QStringLiteral("With the page turned, the margins left too little of the paper for a "
                          "readable printout, so they were narrowed: they now leave %1 by %2 "
                          "inches (%3 by %4 mm) to print on. Use Page Setup to choose others.")
        .arg(inches(roomBetween(page.width, page.left, page.right)),
             inches(roomBetween(page.height, page.top, page.bottom)),
             millimetres(roomBetween(page.width, page.left, page.right)),
             millimetres(roomBetween(page.height, page.top, page.bottom)));
}

PageGeometry withRoom(const PageGeometry& page) {
    PageGeometry kept = page;
    narrow(kept.width, kept.left, kept.right);
    narrow(kept.height, kept.top, kept.bottom);
    return kept;
}

} // namespace ReadableRoom
