#pragma once

#include <functional>

class QAccessibleEvent;

// While one lives, the accessibility events its rule picks are not told to a screen reader; every
// other event is told as it would be. Several may live at once, each holding back what its own
// rule picks.
class QuietedAccessibility {
public:
    using Rule = std::function<bool(const QAccessibleEvent&)>;

    explicit QuietedAccessibility(Rule quieted);
    ~QuietedAccessibility();
    QuietedAccessibility(const QuietedAccessibility&) = delete;
    QuietedAccessibility& operator=(const QuietedAccessibility&) = delete;

    bool quiets(const QAccessibleEvent& event) const { return quieted_(event); }

private:
    Rule quieted_;
};
