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

// The room the margins leave, as a person reads it: "1.2 by 8.3 inches (30 by 210 mm)".
QString roomLeft(const PageGeometry& page) {
    const double across = roomBetween(page.width, page.left, page.right);
    const double down = roomBetween(page.height, page.top, page.bottom);
    return QStringLiteral("%1 by %2 inches (%3 by %4 mm)")
        .arg(inches(across), inches(down), millimetres(across), millimetres(down));
}

} // namespace

std::optional<QString> shortOfRoom(const PageGeometry& page) {
    if (page.width - page.left - page.right >= kLeastRoom &&
        page.height - page.top - page.bottom >= kLeastRoom) {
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
