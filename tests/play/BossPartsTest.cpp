/*
 * Checks the boss's constant tables against each other, then runs the small helpers that move the
 * boss, count time and show effects, one update at a time. The helpers need no running fight: the
 * movers get a bare Boss and write its position. Most of these tests count updates until update()
 * returns false, and a counter that starts at 1, or an expectation of updates + 1, includes that
 * last call. Sounds are seen through the request flags of the shared SE object, so a test clears a
 * flag before it looks for a new request. The draw() calls have no expectations and only show that
 * drawing runs through.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/BossTables.h"
#include "app/SE.h"
#include "app/SpellNameTable.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/BossDeathParticleMgr.h"
#include "play/BossMover.h"
#include "play/GetSpellcardEffect.h"
#include "play/RunBoss.h"
#include "play/SpellCutIn.h"
#include "play/Time.h"
#include "play/Waiter.h"

namespace {
TEST(BossTables, AgreeWithEachOtherAndWithTheBarrages) {
    // A running sum of the phase counts: each chapter's first pattern must be the number of phases
    // in the chapters before it, so adding a phase shifts the later chapters.
    int slot = 0;
    for (int c = 0; c < BOSS_CHAPTERS; c++) {
        EXPECT_EQ(bossPhaseCounts[c], barrageNumPerStage[c]);
        // The third entry is the end of the last encounter, one past its last phase, so it must
        // equal the chapter's phase count.
        EXPECT_EQ(bossEncounterPhases[c][2], bossPhaseCounts[c]);
        EXPECT_LT(bossEncounterPhases[c][0], bossEncounterPhases[c][1]);
        EXPECT_LE(bossAppearFrames[c][0], bossAppearFrames[c][1]);
        EXPECT_LE(bossAppearFrames[c][1], bossAppearFrames[c][2]);
        EXPECT_LE(bossPhaseCounts[c], spellNameCounts[c]);  // every phase has a title
        EXPECT_EQ(firstPatternOfChapter(c), slot);
        slot += bossPhaseCounts[c];
        for (int level = 0; level < 3; level++) {
            for (int p = 0; p < BOSS_TABLE_WIDTH; p++) {
                if (p < bossPhaseCounts[c]) {
                    EXPECT_GT(bossHp(level, c, p), 0) << c << " " << p;
                } else {
                    // Entries past a chapter's last phase are padding and must stay 0.
                    EXPECT_EQ(bossHp(level, c, p), 0);
                    EXPECT_EQ(bossSpellFlags[c][p], 0);
                }
            }
        }
    }
    EXPECT_EQ(slot, 86);
    EXPECT_EQ(firstPatternOfChapter(2), 15);
    // Chapter 5 starts at 56, so its phase 24 is pattern 80.
    EXPECT_EQ(firstPatternOfChapter(5) + 24, 80);
}

TEST(BossTables, SpotValues) {
    EXPECT_EQ(bossHp(0, 1, 6), 65000);
    EXPECT_EQ(bossHp(1, 1, 6), 75000);
    EXPECT_EQ(bossHp(2, 1, 6), 90000);
    for (int p = 0; p < 9; p++) {
        // Phase 6 is the one whose life differs by level, as checked just above.
        if (p == 6) continue;
        EXPECT_TRUE(bossHp(0, 1, p) == bossHp(1, 1, p) && bossHp(1, 1, p) == bossHp(2, 1, p)) << p;
    }
    for (int level = 0; level < 3; level++) {
        EXPECT_EQ(bossHp(level, 3, 11), 99999999);
        EXPECT_EQ(bossHp(level, 4, 16), 99999999);
        EXPECT_EQ(bossHp(level, 0, 5), 55000);
    }
    EXPECT_EQ(bossHp(0, 3, 7), 70000);
    EXPECT_EQ(bossHp(2, 3, 7), 85000);
    EXPECT_EQ(bossHp(0, 5, 24), 200000);
    EXPECT_EQ(bossHp(2, 5, 24), 240000);
    EXPECT_EQ(bossHp(1, 6, 1), 40000);
    // Life need not rise with the level: level 0 has more than level 1 here, and sorting the
    // values would break the table.
    EXPECT_EQ(bossHp(0, 2, 6), 45000);
    EXPECT_EQ(bossHp(1, 2, 6), 35000);
    // A float cannot hold 99999999 and rounds it to 100000000, so the table value must be
    // converted before it is compared.
    EXPECT_EQ(static_cast<float>(99999999), SURVIVAL_HP);
    // Chapter 0: phases 3 and 5 are spell cards; encounters 0 | 1 | 2..5.
    for (int p = 0; p < 6; p++) EXPECT_EQ(isSpellPhase(0, p), p == 3 || p == 5);
    // The end is exclusive: encounter 2 covers phases 2 to 5 and ends at 6. An encounter that does
    // not exist gives 0.
    EXPECT_EQ(encounterEndPhase(0, 0), 1);
    EXPECT_EQ(encounterFirstPhase(0, 2), 2);
    EXPECT_EQ(encounterEndPhase(0, 2), 6);
    EXPECT_EQ(encounterEndPhase(0, 3), 0);
    EXPECT_EQ(bossExPictureTable[1], 4);
    EXPECT_EQ(bossExPictureTable[26], 3);
    EXPECT_EQ(bossExCardTable[30], 4);
    EXPECT_EQ(bossTrackUnlocks[5], -1);
    EXPECT_EQ(bossHp(3, 0, 0), 0);  // out of range
    EXPECT_FALSE(isSpellPhase(7, 0));
}

TEST(BossMovement, MoverOf80FramesAndTruncatedDistance) {
    // The distance is cut to whole pixels while the start keeps its fraction: 160 - 448.7 = -288.7
    // becomes -288, so the boss stops at 160.7. Frames 0 to 80 are both run, which makes 81
    // updates.
    Boss boss;
    boss.x = 448.7f;
    boss.y = -100;
    BossMover m(&boss, 160, 160, 80);
    int updates = 0;
    while (m.update()) updates++;
    EXPECT_EQ(updates, 81);
    EXPECT_FLOAT_EQ(boss.x, 160.7f);
    EXPECT_FLOAT_EQ(boss.y, 160);
    // Halfway the movement is past half the distance (eased out).
    boss.x = 0;
    boss.y = 0;
    BossMover half(&boss, 100, 0, 80);
    // The first update is frame 0, so 41 updates are needed to stand at frame 40, where sin(45
    // degrees) puts the boss at about 70.7 of 100.
    for (int i = 0; i <= 40; i++) half.update();
    EXPECT_NEAR(boss.x, 100 * std::sin(3.1415927f / 4), 1e-3);
}

TEST(BossMovement, MoverOfNoFramesArrivesAtOnce) {
    Boss boss;
    boss.x = 10;
    boss.y = 20;
    BossMover m(&boss, 110, 220, 0);
    // Even with no frames to spend, one update reports true and places the boss on the target; the
    // next one reports the end.
    EXPECT_TRUE(m.update());
    EXPECT_FLOAT_EQ(boss.x, 110);
    EXPECT_FLOAT_EQ(boss.y, 220);
    EXPECT_FALSE(m.update());
}

TEST(BossMovement, RunAwayReachesTheCornerOnUpdate180) {
    Boss boss;
    boss.x = 448;
    boss.y = 160;
    RunBoss r(&boss);
    // Starts at 1 to count the final update, which returns false and is the one that completes the
    // way to the corner.
    int updates = 1;
    while (r.update()) updates++;
    EXPECT_EQ(updates, 180);
    EXPECT_NEAR(boss.x, 0, 1e-3);
    EXPECT_NEAR(boss.y, -300, 1e-3);
}

TEST(BossTimers, WaiterEndsOnItsNthUpdate) {
    for (int n : {1, 80, 160}) {
        Waiter w(n);
        int updates = 1;
        while (w.update()) updates++;
        EXPECT_EQ(updates, n);
    }
}

TEST(BossTimers, TimeDisplayAndWarnings) {
    Time t;
    struct Case {
        // Sixty frames make a second, rounded down: 59 shows 0 and 5941 shows 99. The 166 seconds
        // of 9999 frames are capped at 99.
        int frames, shown;
    } cases[] = {{3000, 50}, {5941, 99}, {9999, 99}, {59, 0}, {60, 1}, {0, 0}};
    for (const Case& c : cases) {
        t.set(c.frames);
        EXPECT_EQ(t.shownSeconds(), c.shown) << c.frames;
    }
    auto& se = SE::getInstance();
    // Starting at 481 makes the count pass through 480, which must give no warning.
    t.set(481);
    int warnings = 0;
    for (int i = 0; i < 481; i++) {
        se.request[SeId::Time] = false;
        t.update();
        if (se.request[SeId::Time]) warnings++;
    }
    EXPECT_EQ(warnings, 8);  // 420, 360, ..., 60 and 0
    EXPECT_TRUE(t.isZero());
    se.request[SeId::Time] = false;
    // A timer already at 0 stays there instead of going negative, and still requests the sound.
    t.update();
    EXPECT_EQ(t.get(), 0);
    EXPECT_TRUE(se.request[SeId::Time]);
    se.request[SeId::Time] = false;
    t.draw();
}

TEST(BossPresentation, CutInFadesInDriftsAndFadesOut) {
    SpellCutIn c;
    c.start("x");
    int updates = 0;
    while (c.update()) {
        updates++;
        // The picture holds x 120 through update 32 and then drifts left by half a pixel per
        // update.
        if (updates == 32) {
            EXPECT_FLOAT_EQ(c.x, 120);
        }
        if (updates == 33) {
            EXPECT_FLOAT_EQ(c.x, 119.5f);
        }
    }
    EXPECT_EQ(updates + 1, 213);
    EXPECT_FALSE(c.visible);
    c.draw();
}

TEST(BossPresentation, BonusDisplayLasts112Updates) {
    auto& se = SE::getInstance();
    se.request[SeId::SpellCardGet] = false;
    GetSpellcardEffect e(123456, 5);
    int updates = 1;
    EXPECT_TRUE(e.update());
    EXPECT_TRUE(se.request[SeId::SpellCardGet]);
    // Cleared after the first update, so the check at the end proves that the sound is requested
    // once only.
    se.request[SeId::SpellCardGet] = false;
    while (e.update()) {
        updates++;
        if (updates % 10 == 0) e.draw();
    }
    EXPECT_EQ(updates + 1, 112);
    EXPECT_FALSE(se.request[SeId::SpellCardGet]);
}

TEST(BossPresentation, DeathBurstOf580ParticlesAndASecondStart) {
    BossDeathParticleMgr mgr;
    mgr.update();
    EXPECT_TRUE(mgr.particles.empty());  // idle until started
    mgr.start(448, 160);
    // Twenty particles appear per update for 29 updates, 580 in all; the thirtieth update adds
    // none.
    for (int i = 0; i < 29; i++) mgr.update();
    EXPECT_EQ(mgr.particles.size(), 580u);
    mgr.update();
    EXPECT_EQ(mgr.particles.size(), 580u);
    for (int i = 0; i < 98; i++) mgr.update();  // the first twenty end on their 128th update
    EXPECT_EQ(mgr.particles.size(), 560u);
    mgr.start(0, 0);
    // This update removes the second twenty of the first burst and adds the first twenty of the
    // new one, so the total stays at 560.
    mgr.update();
    EXPECT_EQ(mgr.particles.size(), 560u - 20 + 20);
    // The new burst needs 29 updates to appear and 128 for its last particles to end, so 300 is
    // ample.
    for (int i = 0; i < 300; i++) mgr.update();
    EXPECT_TRUE(mgr.particles.empty());
}
}  // namespace
