/*
 * Replaces the kit's clock and sleep with lambdas over local variables, so a 16 ms sleep moves the
 * time from 1000 to 1016 without waiting, then returns to the real ones.
 */
#include <gtest/gtest.h>

#include "kit/timer.h"

TEST(TimerTest, ClockAndSleepCanBeReplacedAndRestored) {
    int fake = 1000;
    int slept = 0;
    kit::SetClockSource([&] { return fake; });
    kit::SetSleepFunction([&](int ms) {
        slept += ms;
        fake += ms;
    });
    EXPECT_EQ(GetMillisecondClock(), 1000);
    Sleep(16);
    EXPECT_EQ(slept, 16);
    EXPECT_EQ(GetMillisecondClock(), 1016);
    // The lambdas refer to locals of this test, so they must be gone before it returns.
    kit::SetClockSource(nullptr);
    kit::SetSleepFunction(nullptr);

    int before = GetMillisecondClock();
    Sleep(0);
    Sleep(-5);  // nothing to wait for
    Sleep(2);
    EXPECT_GE(GetMillisecondClock(), before);  // the real clock never runs backwards
    EXPECT_GE(before, 0);
}
