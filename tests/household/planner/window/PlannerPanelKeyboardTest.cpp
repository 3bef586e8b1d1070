#include "PlannerWindowFixture.h"

#include "AccessibilityEvents.h"
#include "PanelHoldsKeyboard.h"

#include <QMenu>

namespace {

// A panel the planner opens over its day page from a menu item.
struct CoveringPanel {
    const char* name;
    QAction* PlannerWindow::*item;
    Panel3D* PlannerWindow::*panel;
};

class PlannerPanelKeyboardTest : public PlannerWindowTest,
                                 public ::testing::WithParamInterface<CoveringPanel> {};

// Opened by keys from the focused day page, the panel takes the focus and Tab goes round it
// alone: a screen reader is told of no focus move onto the page it covers, nor of a control
// that does not show. Escape closes it and gives the focus back where it was.
TEST_P(PlannerPanelKeyboardTest, ThePanelHoldsTheKeyboardOverTheDayPage) {
    openPlanner([&](PlannerWindow& planner) {
        AccessibilityEvents screenReader;
        QWidget* before = planner.activityBoxes[3];
        before->setFocus(Qt::TabFocusReason);
        settle();
        screenReader.clear();
        (planner.*GetParam().item)->trigger();
        settle();
        Panel3D* panel = planner.*GetParam().panel;
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(reachedPastPanel(*panel).join('\n').toStdString(), "");
        QStringList outside;
        for (const AccessibilityEvents::Event& move : screenReader.focusMoves()) {
            auto* control = qobject_cast<QWidget*>(move.object.data());
            if (control == nullptr || !panel->isAncestorOf(control) || !move.showing) {
                outside << move.name;
            }
        }
        EXPECT_EQ(outside.join('\n').toStdString(), "");
        EXPECT_FALSE(screenReader.focusMoves().isEmpty()) << "the panel took no focus";

        screenReader.clear();
        press(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), before);
        ASSERT_FALSE(screenReader.focusMoves().isEmpty());
        EXPECT_EQ(screenReader.focusMoves().last().object, before);
        EXPECT_TRUE(screenReader.focusMoves().last().showing);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PlannerPanelKeyboardTest,
    ::testing::Values(CoveringPanel{"MonthView", &PlannerWindow::viewMonthAction,
                                    &PlannerWindow::monthViewPanel},
                      CoveringPanel{"CalendarOptions", &PlannerWindow::calendarOptionsAction,
                                    &PlannerWindow::calendarOptionsPanel}),
    [](const ::testing::TestParamInfo<CoveringPanel>& info) { return info.param.name; });

} // namespace
