#include <gtest/gtest.h>

#include "background/Background.h"
#include "background/ShakeTask.h"
#include "kit/random.h"

namespace {
struct Draws {
    int x, y, z;
};

// The three C-library draws a shake makes after SeedCRandom(seed).
Draws drawsAfterSeed(unsigned seed) {
    SeedCRandom(seed);
    Draws d{};
    d.x = CRandom();
    d.y = CRandom();
    d.z = CRandom();
    return d;
}

// One background update with the C-library generator seeded first, so the offset can be predicted.
void updateSeeded(Background& bg, unsigned seed) {
    SeedCRandom(seed);
    bg.update();
}

int rangeAt(float amplitude, int count, int duration) {
    float t = static_cast<float>(count) / static_cast<float>(duration);
    int r = static_cast<int>(amplitude - t * amplitude);
    return r < 1 ? 1 : r;
}
}  // namespace

TEST(ShakeTask, RangeFallsFromTheAmplitudeToOneOverTheShakesLife) {
    Background bg;
    bg.addShake(180, 20.0f, 35.0f, 0.5f);
    // count -> range per axis: x amplitude 20, y 35, z below 1 (always range 1, offset 0)
    struct Row {
        int count, rx, ry;
    };
    const Row rows[] = {{0, 20, 35}, {1, 19, 34}, {45, 15, 26}, {90, 10, 17}, {135, 5, 8}, {179, 1, 1}};
    int count = 0;
    for (const Row& row : rows) {
        for (; count < row.count; count++) bg.update();
        ASSERT_EQ(rangeAt(20.0f, row.count, 180), row.rx);
        ASSERT_EQ(rangeAt(35.0f, row.count, 180), row.ry);
        unsigned seed = 4000u + static_cast<unsigned>(row.count);
        Draws d = drawsAfterSeed(seed);
        updateSeeded(bg, seed);
        count++;
        EXPECT_EQ(bg.shakeX, static_cast<float>(d.x % row.rx)) << "count " << row.count;
        EXPECT_EQ(bg.shakeY, static_cast<float>(d.y % row.ry)) << "count " << row.count;
        EXPECT_EQ(bg.shakeZ, 0.0f) << "count " << row.count;
        EXPECT_GE(bg.shakeX, 0.0f);
        EXPECT_LT(bg.shakeX, static_cast<float>(row.rx));
    }
    // Count 179 was the last shaking frame; the next update ends the request and zeroes the offset.
    ASSERT_EQ(bg.shakes.size(), 1u);
    bg.shakeX = bg.shakeY = bg.shakeZ = 9.0f;
    bg.update();
    EXPECT_TRUE(bg.shakes.empty());
    EXPECT_EQ(bg.shakeX, 0.0f);
    EXPECT_EQ(bg.shakeY, 0.0f);
    EXPECT_EQ(bg.shakeZ, 0.0f);
}

TEST(ShakeTask, AZeroLengthRequestZeroesTheOffsetAndEndsAtOnce) {
    Background bg;
    bg.shakeX = 3.0f;
    bg.addShake(0, 20.0f, 20.0f, 20.0f);
    bg.update();
    EXPECT_TRUE(bg.shakes.empty());
    EXPECT_EQ(bg.shakeX, 0.0f);
}

TEST(ShakeTask, TheLastRequestInListOrderWinsAndAnEndingOneZeroesForOneFrame) {
    Background bg;
    bg.addShake(10, 20.0f, 20.0f, 20.0f);
    bg.addShake(3, 30.0f, 30.0f, 30.0f);
    // While both run, the later one's values stand.
    for (int f = 0; f < 3; f++) {
        unsigned seed = 77u + static_cast<unsigned>(f);
        SeedCRandom(seed);
        Draws earlier{CRandom(), CRandom(), CRandom()};
        Draws later{CRandom(), CRandom(), CRandom()};
        int r = rangeAt(30.0f, f, 3);
        updateSeeded(bg, seed);
        EXPECT_EQ(bg.shakeX, static_cast<float>(later.x % r)) << f;
        EXPECT_EQ(bg.shakeY, static_cast<float>(later.y % r)) << f;
        EXPECT_EQ(bg.shakeZ, static_cast<float>(later.z % r)) << f;
        (void)earlier;
    }
    // The later one ends first: it writes (0, 0, 0) after the earlier one's values, for that frame...
    SeedCRandom(90);
    Draws hidden{CRandom(), CRandom(), CRandom()};
    ASSERT_NE(hidden.x % rangeAt(20.0f, 3, 10), 0);  // the earlier one did write something
    updateSeeded(bg, 90);
    EXPECT_EQ(bg.shakes.size(), 1u);
    EXPECT_EQ(bg.shakeX, 0.0f);
    EXPECT_EQ(bg.shakeY, 0.0f);
    EXPECT_EQ(bg.shakeZ, 0.0f);
    // ...and from the next frame the earlier one's values stand again.
    Draws d = drawsAfterSeed(5);
    updateSeeded(bg, 5);
    EXPECT_EQ(bg.shakeX, static_cast<float>(d.x % rangeAt(20.0f, 4, 10)));
    EXPECT_EQ(bg.shakeY, static_cast<float>(d.y % rangeAt(20.0f, 4, 10)));
}

TEST(ShakeTask, ShakingDrawsNothingFromThePlaysGenerator) {
    SeedRandom(31, 0);
    int first = RandomUpTo(1000000);
    int second = RandomUpTo(1000000);
    SeedRandom(31, 0);
    EXPECT_EQ(RandomUpTo(1000000), first);
    Background bg;
    bg.addShake(60, 28.0f, 28.0f, 28.0f);
    for (int i = 0; i < 70; i++) bg.update();
    EXPECT_EQ(RandomUpTo(1000000), second);
}

namespace {
int gDeleted = 0;
struct CountedShake : ShakeTask {
    using ShakeTask::ShakeTask;
    ~CountedShake() override { gDeleted++; }
};
}  // namespace

TEST(ShakeTask, ABackgroundDeletesItsRunningAndFinishedRequests) {
    gDeleted = 0;
    {
        Background bg;
        bg.shakes.push_back(new CountedShake(&bg, 20.0f, 20.0f, 20.0f, 1));
        bg.shakes.push_back(new CountedShake(&bg, 20.0f, 20.0f, 20.0f, 100));
        bg.shakes.push_back(new CountedShake(&bg, 20.0f, 20.0f, 20.0f, 100));
        bg.update();
        bg.update();  // the one-frame request ends here
        EXPECT_EQ(gDeleted, 1);
        EXPECT_EQ(bg.shakes.size(), 2u);
        EXPECT_TRUE(bg.finishedShakes.empty());
    }
    EXPECT_EQ(gDeleted, 3);
}
