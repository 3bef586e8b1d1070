// The least room margins must leave: taken at its boundary, and told in figures that show why
// margins are refused.
#include "ReadableRoom.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Page geometry is kept in twips, 1440 to the inch, so every length below is a multiple of this.
constexpr double kInch = 1440;
// About 56.69 twips to the millimetre, since an inch is 25.4 mm.
constexpr double kMillimetre = kInch / 25.4;

// US letter with the given margins.
PageGeometry letter(double left, double top, double right, double bottom) {
    // Letter paper is 12240 by 15840 twips; the margins follow in the order left, top, right,
    // bottom.
    return {8.5 * kInch, 11 * kInch, left, top, right, bottom};
}

// The least room is 3 by 3 inches; for example, side margins of 2.76 and 2.75 inches leave 8.5 -
// 5.51 = 2.99 inches across, which is refused.
TEST(ReadableRoomTest, MarginsAreRefusedOnlyBelowTheLeastRoomAndTheRefusalShowsTheShortfall) {
    const struct {
        const char* name;
        PageGeometry page;
        std::optional<const char*> room; // the room told; none when the margins are taken
    } cases[] = {
        {"side margins leaving exactly 3 inches", letter(2.75 * kInch, kInch, 2.75 * kInch, kInch),
         std::nullopt},
        {"top and bottom leaving exactly 3 inches", letter(kInch, 4 * kInch, kInch, 4 * kInch),
         std::nullopt},
        {"millimetre margins leaving exactly 76.2 mm across",
         letter(69.85 * kMillimetre, kInch, 69.85 * kMillimetre, kInch), std::nullopt},
        {"millimetre margins whose twips add up to a hair under 76.2 mm",
         letter(0.1 * kMillimetre, kInch, 139.6 * kMillimetre, kInch), std::nullopt},
        {"side margins a hundredth of an inch too wide",
         letter(2.76 * kInch, kInch, 2.75 * kInch, kInch),
         "2.99 by 9.00 inches (75.9 by 228.6 mm)"},
        {"a bottom margin a hundredth of an inch too tall",
         letter(kInch, 4 * kInch, kInch, 4.01 * kInch), "6.50 by 2.99 inches (165.1 by 75.9 mm)"},
        {"millimetre margins a tenth of a millimetre too wide",
         letter(69.9 * kMillimetre, kInch, 69.85 * kMillimetre, kInch),
         "2.99 by 9.00 inches (76.1 by 228.6 mm)"},
        {"top and bottom leaving 0.07 inch, a figure the arithmetic reaches as 0.0699...",
         letter(kInch, 5.5 * kInch, kInch, 5.43 * kInch), "6.50 by 0.07 inches (165.1 by 1.7 mm)"},
        {"margins wider than the paper", letter(5 * kInch, kInch, 5 * kInch, kInch),
         "0.00 by 9.00 inches (0.0 by 228.6 mm)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> refusal = ReadableRoom::shortOfRoom(c.page);
        // This is an ASSERT, not an EXPECT, so the dereference of c.room below is reached only
        // when both sides hold a value.
        ASSERT_EQ(refusal.has_value(), c.room.has_value());
        if (refusal) {
            // The trailing space after the figure keeps a longer figure that merely starts the
            // same way from matching.
            EXPECT_TRUE(refusal->startsWith(QString("These margins leave %1 ").arg(*c.room)))
                << refusal->toStdString();
            // Every refusal also names the least room, in inches and in millimetres.
            EXPECT_TRUE(refusal->contains("at least 3.00 by 3.00 inches (76.2 by 76.2 mm)"))
                << refusal->toStdString();
        }
    }
}

// Margins narrowed to the least room leave it, to the arithmetic's last bit, and are told so.
TEST(ReadableRoomTest, NarrowedMarginsLeaveTheLeastRoomAndSaySo) {
    // On 3.3-inch paper each of these side margins leaves less than 3 inches, from margins wider
    // than the paper down to a third of an inch, which a double cannot hold exactly.
    for (const double sides : {4.0, 2.9, 1.0 / 3}) {
        SCOPED_TRACE(sides);
        const PageGeometry narrowed =
            ReadableRoom::withRoom({3.3 * kInch, 11 * kInch, sides * kInch, 0, sides * kInch, 0});
        // No refusal means the narrowed margins pass even though they sit exactly at the least
        // room.
        EXPECT_FALSE(ReadableRoom::shortOfRoom(narrowed));
        // The zero top and bottom margins leave the paper's whole 11 inches, which is 279.4 mm.
        EXPECT_TRUE(ReadableRoom::narrowedMessage(narrowed).contains(
            "they now leave 3.00 by 11.00 inches (76.2 by 279.4 mm)"));
    }
}

} // namespace
