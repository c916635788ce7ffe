// The extra chapter's last spell card (slot 80) fought by a real boss in spell practice on Easy and Normal:
// the card lengthens its phase to 99 (Easy) or 180 seconds, and sets the spell-card time limit with the
// timer, so the capture bonus runs down over the whole card and the card times out at its own limit.
#include <gtest/gtest.h>

#include "BossFixture.h"

namespace {
using ExtraBossLastSpell = BossFixture;

TEST_F(ExtraBossLastSpell, SetsItsTimeLimitWithItsTimer) {
    struct Level {
        int level, limit;
    };
    for (Level e : {Level{0, 5940}, Level{1, 10800}}) {
        GameData::getInstance().spellPractice = true;
        makeBoss(5, e.level, 24);
        boss->barrageFactory = nullptr;  // the level's own patterns
        ASSERT_EQ(boss->patternIndex, 80);
        runUntilBarrage();
        EXPECT_EQ(boss->timeLimit, 3000);
        frame();  // the card's set-up call
        EXPECT_EQ(boss->timeLimit, e.limit);
        EXPECT_EQ(boss->time.get(), e.limit - 1);
        ASSERT_TRUE(boss->isSpellPhase());
        const int start = boss->bonus;
        while (boss->barrage->frameCount < 599) frame();
        EXPECT_EQ(boss->bonus, start);
        frame();
        EXPECT_EQ(boss->bonus, start - start / e.limit);
        // The card runs to its own limit: still on at 3000 frames, over when its timer runs out.
        while (boss->barrage != nullptr && boss->barrage->frameCount < 3001) frame();
        ASSERT_NE(boss->barrage, nullptr) << "level " << e.level;
        EXPECT_EQ(boss->phase, 24);
        int frames = boss->barrage->frameCount;
        while (boss->barrage != nullptr && frames < e.limit + 10) {
            frame();
            frames++;
        }
        EXPECT_EQ(boss->barrage, nullptr) << "level " << e.level;
        EXPECT_EQ(frames, e.limit) << "level " << e.level;
        EXPECT_EQ(boss->timeLimit, 3000);  // back to the default when the phase ends
        GameData::getInstance().spellPractice = false;
        player.shots.clear();
    }
}
}  // namespace
