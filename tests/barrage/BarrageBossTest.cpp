/*
 * Drives boss barrages frame by frame against a fake player and recording effects, and checks the
 * order of work inside one update: the pattern slot runs, then bullets move and are tested for
 * hits. A recording subclass stands in for real patterns, so a test can see which slot ran on
 * which frame and fire its own bullets. The last test goes through a real boss instead and checks
 * which barrage class and slot it picks. GameData and the vanishing pictures are shared by the
 * whole process, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../play/BossFixture.h"
#include "../play/FakePlayer.h"
#include "barrage/BarrageEasy.h"
#include "barrage/BarrageHard.h"
#include "barrage/BarrageNormal.h"
#include "play/Launcher.h"

namespace {
// A boss barrage whose every slot records itself and runs an optional test pattern.
#define RECORD_SLOT(n) \
    void Barrage##n() override { run(1##n - 1000); }

class RecordingBossBarrage : public BarrageBoss {
  public:
    using BarrageBoss::BarrageBoss;
    std::function<void(RecordingBossBarrage&)> pattern;
    std::vector<int> slots;
    std::vector<int> framesSeen;
    // The macro puts a 1 in front of the slot's digits and takes 1000 off again, because a number
    // with a leading zero is octal in C++: 015 alone would be 13, while 1015 - 1000 is 15.
    BARRAGE_PATTERN_SLOTS(RECORD_SLOT)

  private:
    void run(int slot) {
        slots.push_back(slot);
        // Recorded before the pattern runs, so the list shows the frame number as the slot itself
        // sees it.
        framesSeen.push_back(frameCount);
        if (pattern) pattern(*this);
    }
};

struct BarrageBossFixture : ::testing::Test {
    FakePlayer player;
    RecordingEffects effects;
    void SetUp() override {
        GameData::getInstance().resetForTest();
        BulletKilledEffectMgr::getInstance().clear();
    }
    void TearDown() override {
        GameData::getInstance().resetForTest();
        BulletKilledEffectMgr::getInstance().clear();
    }
};

TEST_F(BarrageBossFixture, RunsItsSlotEveryFrameFromFrameZero) {
    RecordingBossBarrage b(nullptr, 15, &player, &effects);
    for (int i = 0; i < 3; i++) EXPECT_TRUE(b.update());
    EXPECT_EQ(b.slots, (std::vector<int>{15, 15, 15}));
    EXPECT_EQ(b.framesSeen, (std::vector<int>{0, 1, 2}));
    // The count goes up after the slot has run: the three calls saw 0, 1 and 2, and 3 is left for
    // the next one.
    EXPECT_EQ(b.frameCount, 3);
}

TEST_F(BarrageBossFixture, BulletFiredThisFrameMovesAndHitsThisFrame) {
    RecordingBossBarrage b(nullptr, 0, &player, &effects);
    player.x = 448;
    player.y = 500;
    b.pattern = [](RecordingBossBarrage& self) {
        // Fires on the first frame only. An angle of pi/2 points down the screen, where y grows,
        // so the bullet heads for the player.
        if (self.frameCount != 0) return;
        BulletPrm p;
        p.x = 448;
        p.y = 480;
        p.speed = 10;
        p.angle = 3.1415927f / 2;
        self.bullets.push_back(new Bullet(p));
    };
    b.update();
    EXPECT_EQ(player.hits, 1);  // moved to 490 and swept over the player in the same frame
    EXPECT_TRUE(b.bullets.empty());
}

TEST_F(BarrageBossFixture, LauncherLeavingTheFieldGoesAndTheOthersKeepTheirOrder) {
    RecordingBossBarrage b(nullptr, 0, &player, &effects);
    auto* a = new Launcher(100, 100, 1);
    auto* gone = new Launcher(980, 100, 1);
    gone->speed = 10;
    auto* c = new Launcher(300, 100, 1);
    b.launchers = {a, gone, c};
    b.update();
    // Compares pointers, so it proves that the same two objects remain and in the same order.
    EXPECT_EQ(b.launchers, (std::vector<Launcher*>{a, c}));
}

TEST_F(BarrageBossFixture, EndingThePhaseLeavesOnlyVanishingPictures) {
    auto* b = new RecordingBossBarrage(nullptr, 0, &player, &effects);
    for (int i = 0; i < 50; i++) {
        BulletPrm p;
        p.x = 100 + i;
        p.y = 100;
        p.speed = 1;
        b->bullets.push_back(new Bullet(p));
    }
    b->launchers.push_back(new Launcher(10, 10, 1));
    b->update();
    // Deleting the barrage is what ends the phase. Each of the 50 bullets leaves one picture, and
    // the launcher adds none.
    delete b;
    EXPECT_EQ(BulletKilledEffectMgr::getInstance().getEffects().size(), 50u);
}

TEST_F(BarrageBossFixture, EverySlotOfEveryDifficultyIsBound) {
    for (int level = 0; level < 3; level++) {
        for (int slot = 0; slot < 100; slot++) {
            std::unique_ptr<BarrageBoss> b;
            if (level == 0) b = std::make_unique<BarrageEasy>(nullptr, slot, &player, &effects);
            if (level == 1) b = std::make_unique<BarrageNormal>(nullptr, slot, &player, &effects);
            if (level == 2) b = std::make_unique<BarrageHard>(nullptr, slot, &player, &effects);
            ASSERT_EQ(b->patterns.size(), 100u);
            // The further chapter's slots, and the extra chapter's on the hardest level, fire nothing.
            bool empty = slot >= 81 || (level == 2 && slot >= 56);
            if (!empty) continue;
            // Slots that do have a pattern are only built, not run; the empty ones get five
            // updates to show that nothing appears.
            for (int f = 0; f < 5; f++) b->update();
            EXPECT_TRUE(b->bullets.empty()) << level << " " << slot;
            EXPECT_TRUE(b->launchers.empty());
        }
    }
}

// The boss builds its phase's barrage from the run's level with the global pattern index.
struct BossBarrageChoice : BossFixture {};

TEST_F(BossBarrageChoice, DifficultyClassAndGlobalSlot) {
    struct Case {
        int chapter, level, counterAt, phase, slot;
    } cases[] = {{2, 0, 2200, 0, 15}, {2, 1, 2200, 0, 15}, {2, 2, 2200, 0, 15}, {0, 1, 6120, 2, 2}};
    for (const Case& c : cases) {
        counter.set(c.counterAt);
        makeBoss(c.chapter, c.level);
        // With no factory set, the boss builds the real barrage class for its level instead of a
        // test one.
        boss->barrageFactory = nullptr;
        runUntilBarrage();
        ASSERT_NE(boss->barrage, nullptr);
        EXPECT_EQ(boss->phase, c.phase);
        EXPECT_EQ(boss->barrage->patternIndex, c.slot);
        EXPECT_EQ(boss->barrage->boss, boss.get());
        BarrageBoss* b = boss->barrage;
        bool rightClass = (c.level == 0 && dynamic_cast<BarrageEasy*>(b)) ||
                          (c.level == 1 && dynamic_cast<BarrageNormal*>(b)) ||
                          (c.level == 2 && dynamic_cast<BarrageHard*>(b));
        EXPECT_TRUE(rightClass) << c.level;
        boss.reset();
        counter.reset();
        ChapterData::remove(c.chapter, c.level);  // one checkpoint file per level
    }
    // Phase 24 of the extra chapter is slot 80.
    counter.set(9200);
    GameData::getInstance().stage = 5;
    makeBoss(5, 0);
    boss->phase = 24;
    // The chapter's first slot is 56, so phase 24 lands on 56 + 24 = 80, the last slot before the
    // empty ones from 81 on.
    boss->patternIndex = firstPatternOfChapter(5) + 24;
    boss->barrageFactory = nullptr;
    boss->startPhase();
    EXPECT_EQ(boss->barrage->patternIndex, 80);
}
}  // namespace
