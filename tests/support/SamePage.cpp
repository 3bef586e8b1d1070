/*
 * Checks the six paper and margin values one by one and gathers every mismatch into a single
 * failure.
 */
#include "SamePage.h"

#include <cmath>

testing::AssertionResult samePage(const PageGeometry& got, const PageGeometry& wanted,
                                  double tolerance) {
    const struct {
        const char* name;
        double got;
        double wanted;
    } sides[] = {
        {"width", got.width, wanted.width}, {"height", got.height, wanted.height},
        {"left", got.left, wanted.left},    {"top", got.top, wanted.top},
        {"right", got.right, wanted.right}, {"bottom", got.bottom, wanted.bottom},
    };
    testing::AssertionResult result = testing::AssertionSuccess();
    for (const auto& side : sides) {
        // Written negated so that a NaN on either side counts as differing.
        if (!(std::abs(side.got - side.wanted) <= tolerance)) {
            // The failure is made only at the first mismatch; each later mismatch is appended to
            // its message.
            if (result) {
                result = testing::AssertionFailure();
            }
            result << side.name << " " << side.got << " twips, not " << side.wanted << "; ";
        }
    }
    return result;
}
