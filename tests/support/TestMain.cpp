#include "AccessibilityEvents.h"
#include "AccessibleLineEdit.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // Before the first QSettings: no test may touch the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // As the program reads its text boxes.
    AccessibleLineEdit::install();
    // After the application, before any widget, gone before the application goes.
    const std::unique_ptr<AccessibilityEvents> screenReader =
        AccessibilityEvents::listenFromStartIfAsked();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A run that selects no test proves nothing, yet passes: a filter or shard that names a test
    // since renamed would keep a whole sweep from running unseen.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fputs("No test matches this run's filter and shard.\n", stderr);
        return 1;
    }
    return result;
}
