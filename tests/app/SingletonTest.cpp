/*
 * Checks that a class built on Singleton gives one object, whose state lasts from one call to the
 * next.
 */
#include <gtest/gtest.h>

#include "app/Singleton.h"

namespace {
class Counter : public Singleton<Counter> {
  public:
    int value = 0;

  private:
    // The base creates the object, so it needs access to the private constructor.
    friend class Singleton<Counter>;
    Counter() = default;
};
}  // namespace

TEST(Singleton, GivesTheSameObjectEveryTime) {
    Counter::getInstance().value = 7;
    EXPECT_EQ(&Counter::getInstance(), &Counter::getInstance());
    EXPECT_EQ(Counter::getInstance().value, 7);
}
