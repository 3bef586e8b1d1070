// Opening a window again and again, and moving the mouse over its buttons, keeps the heap flat: the
// pictures a window draws go into caches of fixed limits, and a drawing made anew for every
// opening or every paint would fill them.
#include "FakePlatform.h"
#include "HeapInUse.h"
#include "ModalShower.h"
#include "PlannerWindow.h"
#include "ProgramStyle.h"
#include "RegisterWindows.h"
#include "Services.h"
#include "Toolbar.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What the heap may grow by while it stays flat: some kilobytes an opening still add (pictures Qt
// makes for each window's own controls), far below what the side toolbars' pictures drawn anew at
// every opening (over a megabyte in 30 openings) or a button frame drawn anew at every paint
// (megabytes in 160 hovers) add to the picture cache.
constexpr std::ptrdiff_t kFlat = 256 * 1024;

class HeapTest : public ::testing::Test {
protected:
    HeapTest() {
        fake.folder.install(KORVANE_SHIPPED_DATA_DIR);
        registerWindows(services.windows);
    }

    // Opens the planner through the real modal path, runs meanwhile in it once it is drawn with
    // its toolbar's pictures, and closes it.
    void openPlanner(const std::function<void(PlannerWindow&)>& meanwhile) {
        std::unique_ptr<QWidget> made = services.windows.create(12, services);
        auto* planner = dynamic_cast<PlannerWindow*>(made.get());
        ASSERT_NE(planner, nullptr);
        const qint64 blank = planner->toolbar->button(2)->icon().cacheKey();
        QTimer::singleShot(0, planner, [&] {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return planner->toolbar->button(2)->icon().cacheKey() != blank; }));
            planner->grab();
            meanwhile(*planner);
            planner->close();
        });
        QtModalShower().showModal(*planner);
        QCoreApplication::processEvents();
    }

    FakePlatform fake;
    Services services{fake.platform};

private:
    ProgramStyle style_;
};

std::ptrdiff_t grownSince(std::size_t before) {
    return std::ptrdiff_t(heapInUse()) - std::ptrdiff_t(before);
}

TEST_F(HeapTest, AWindowOpened30TimesKeepsTheHeapFlat) {
    for (int opening = 0; opening < 3; ++opening) {
        openPlanner([](PlannerWindow&) {}); // what the first openings load for good
    }
    const std::size_t before = heapInUse();
    for (int opening = 0; opening < 30; ++opening) {
        openPlanner([](PlannerWindow&) {});
    }
    EXPECT_LT(grownSince(before), kFlat);
}

TEST_F(HeapTest, MovingTheMouseBetweenTwoButtons160TimesKeepsTheHeapFlat) {
    openPlanner([](PlannerWindow& planner) {
        const auto hover = [&planner](int times) {
            for (int move = 0; move < times; ++move) {
                QPushButton* button = move % 2 == 0 ? planner.saveButton : planner.printButton;
                QTest::mouseMove(button);
                QCoreApplication::processEvents();
                planner.saveButton->repaint();
                planner.printButton->repaint();
            }
        };
        hover(10); // each button drawn as hovered and as not
        const std::size_t before = heapInUse();
        hover(160);
        EXPECT_LT(grownSince(before), kFlat);
    });
}

} // namespace
