/*
 * Checks that a hold makes one update() leave the counter unchanged, and that cancelHold()
 * withdraws it beforehand.
 */
#include <gtest/gtest.h>

#include "app/GameCounter.h"

TEST(GameCounter, HoldSkipsExactlyOneAdvance) {
    auto& c = GameCounter::getInstance();
    c.reset();
    c.holdThisFrame();
    c.update();
    c.update();
    EXPECT_EQ(c.get(), 1);
    c.holdThisFrame();
    c.cancelHold();
    c.update();
    EXPECT_EQ(c.get(), 2);
    c.set(500);
    c.update();
    EXPECT_EQ(c.get(), 501);
    c.reset();
}
