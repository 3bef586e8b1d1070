#include "Clock.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A wait for a moment that has come returns at once, without a turn of the event loop; a wait for
// a moment ahead runs the event loop until the clock reads it.
TEST(SystemClockTest, APauseEndsAtItsMomentAndALateOneAtOnce) {
    SystemClock clock;
    const struct {
        const char* name;
        qint64 fromNow; // milliseconds; negative: the moment has passed
        bool eventLoopRuns;
    } cases[] = {
        {"a moment passed", -2000, false},
        {"the moment now", 0, false},
        {"a moment ahead", 150, true},
    };
    for (const auto& testCase : cases) {
        QObject context;
        bool timerFired = false;
        QTimer::singleShot(0, &context, [&timerFired] { timerFired = true; });
        const QDateTime moment = clock.now().addMSecs(testCase.fromNow);
        clock.waitUntil(moment);
        EXPECT_EQ(timerFired, testCase.eventLoopRuns) << testCase.name;
        EXPECT_GE(clock.now(), moment) << testCase.name;
    }
}

} // namespace
