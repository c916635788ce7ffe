#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "kit/random.h"

// The play generator is a 32-bit Mersenne Twister scaled by a 64-bit multiply; replays depend on
// every value, so the formula is pinned against the standard engine.
TEST(RandomTest, RandomUpToFollowsMersenneTwisterScaling) {
    std::mt19937 reference(1);
    EXPECT_EQ(reference(), 1791095845u);  // the engine itself, seeded with 1
    reference.seed(1);
    SeedRandom(1);
    const int maxima[] = {0, 1, 99, 359, 65535, 0x7FFFFFFF, 7, 1000};
    for (int round = 0; round < 3; round++) {
        for (int max : maxima) {
            uint64_t raw = reference();
            int expected = static_cast<int>((raw * (static_cast<uint64_t>(max) + 1)) >> 32);
            int got = RandomUpTo(max);
            EXPECT_EQ(got, expected) << "max " << max;
            EXPECT_GE(got, 0);
            EXPECT_LE(got, max);
        }
    }
}

TEST(RandomTest, SameSeedSameSequenceAndNegativeMaxStillDraws) {
    SeedRandom(12345);
    int a[5];
    for (int& v : a) v = RandomUpTo(1000);
    SeedRandom(12345);
    for (int v : a) EXPECT_EQ(RandomUpTo(1000), v);

    // A draw with a negative maximum answers 0 but keeps the sequence in step.
    SeedRandom(7);
    RandomUpTo(10);
    int second = RandomUpTo(10);
    SeedRandom(7);
    EXPECT_EQ(RandomUpTo(-3), 0);
    EXPECT_EQ(RandomUpTo(10), second);
}

TEST(RandomTest, CRandomIsTheClassicLinearCongruentialGenerator) {
    SeedCRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected) EXPECT_EQ(CRandom(), e);

    uint32_t state = 987654321u;
    SeedCRandom(state);
    for (int i = 0; i < 100; i++) {
        state = state * 214013u + 2531011u;
        int v = CRandom();
        EXPECT_EQ(v, static_cast<int>((state >> 16) & 0x7FFF));
        EXPECT_LE(v, CRAND_MAX);
    }
}
