// Chapter 5 boss patterns of slots 47 to 50 on every level, run in the pattern rig: the values each level's
// constants give the bullets, the firing frames, the draw log of the slowing rings and the one-time clear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "barrage/Chapter5Rig.h"
#include "barrage/VolleyChecks.h"

// Runs two full cycles of 40 frames. A cycle holds two bursts, the second starting at 20 and
// turning the other way.
TEST(Chapter5Patterns, Barrage047TwoBurstsEvery40Frames) {
    // Last firing frame of a burst, included, so a burst has 11 rings on level 0 and 17 on the
    // others.
    const int last[3] = {10, 16, 16};
    const int ring[3] = {16, 16, 23};
    const float step[3] = {3.1415927f / 8, 3.1415927f / 8, 2 * 3.1415927f / 23};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 47);
        run.rig.moveBoss = false;
        for (int c = 0; c < 80; c++) {
            PatternFrame f = run.step();
            int n = c % 40;
            bool first = n <= last[level], second = n >= 20 && n <= 20 + last[level];
            ASSERT_EQ(f.fired, first || second ? ring[level] : 0) << "frame " << c;
            // Each burst draws one new base as it starts, here at 20, 40 and 60. Frame 0 is left
            // unchecked.
            if (c % 20 == 0 && c != 0) {
                EXPECT_EQ(f.draws, 1) << "frame " << c;
            } else if (c != 0) {
                EXPECT_EQ(f.draws, 0) << "frame " << c;
            }
            if (!first && !second) continue;
            const std::vector<BulletPrm>& v = run.volley();
            // Counted from the start of the burst, so the last ring on level 1 is 16 * 0.012566371
            // = 0.201 away from its base, added in the first burst and subtracted in the second.
            float offset = (float)(c % 20) * 0.012566371f;
            EXPECT_NEAR(v[0].angle - run.barrage().work1[0], first ? offset : -offset, 1e-5f)
                << "frame " << c;
            EXPECT_EQ(v[0].color, first ? 2 : 0);
            EXPECT_EQ(v[0].speed, 7.5f);
            EXPECT_EQ(v[0].additive, 1);
            expectSteps(v, 0, v.size(), step[level], "ring");
        }
    }
}

TEST(Chapter5Patterns, Barrage048RingsAndHardsAimedRing) {
    const int ring[3] = {19, 28, 30};
    const float step[3] = {2 * 3.1415927f / 19, 3.1415927f / 14, 3.1415927f / 15};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 48, 20261217, false);
        run.rig.player.x = 448;
        run.rig.player.y = 2000;  // out of reach: nothing slows
        for (int c = 0; c < 140; c++) {
            PatternFrame f = run.step();
            // Hard's aimed ring falls on frames 69 and 139, which are odd, so it never shares a
            // frame with the plain ring.
            int expect = (c % 2 == 0 ? ring[level] : 0) + (level == 2 && c % 70 == 69 ? 20 : 0);
            ASSERT_EQ(f.fired, expect) << "frame " << c;
            if (c % 2 == 0) {
                const std::vector<BulletPrm>& v = run.volley();
                // The turn follows the running frame number and no random base is involved, so the
                // angle can be checked directly.
                EXPECT_NEAR(v[0].angle, (float)c * (3.1415927f / 600), 1e-5f);
                EXPECT_EQ(v[0].speed, 8.0f);
                EXPECT_EQ(v[0].color, 2);
                expectSteps(v, 0, ring[level], step[level], "ring");
            }
            if (level == 2 && c % 70 == 69) {
                const std::vector<BulletPrm>& v = run.volley();
                const BulletPrm& t = v[v.size() - 20];
                EXPECT_EQ(t.type, BulletType::Tama);
                EXPECT_EQ(t.state, 3);
                EXPECT_EQ(t.speed, 3.0f);
                EXPECT_EQ(t.color, 1);
                EXPECT_NEAR(t.angle, 3.1415927f / 2, 1e-5f);  // straight down at the player
                expectSteps(v, v.size() - 20, 20, 3.1415927f / 10, "aimed");
            }
        }
    }
}

// Three draws for every bullet that slows near the player, in list order, and nothing else; bullets fired
// within reach slow on the frame they are fired.
TEST(Chapter5Patterns, Barrage048RandomDrawLog) {
    const float radius[3] = {150, 120, 120};
    // One slowed bullet in keep + 1 is expected to live on: 1/7, 1/5 and 1/4 for the three levels.
    const int keep[3] = {6, 4, 3};
    for (int level = 0; level < 3; level++) {
        // The far player is met only by bullets already in flight, the near one by each ring as it
        // is fired.
        for (float playerY : {700.0f, 250.0f}) {
            SCOPED_TRACE(std::string(levelName(level)) + " player y " + std::to_string(playerY));
            Ch5Run run(level, 48);
            run.rig.player.x = 448;
            run.rig.player.y = playerY;
            int slowed = 0, kept = 0;
            for (int c = 0; c < 160; c++) {
                PatternFrame f = run.step();
                int ringFired =
                    c % 2 == 0 ? (int)run.volley().size() - (level == 2 && c % 70 == 69 ? 20 : 0) : 0;
                // Slowing takes a bullet out of state 0, so the number slowed is what is missing
                // afterwards. With 40 before, 19 new and 52 after, 7 have slowed and 21 draws are
                // due.
                int now = run.record->stateZeroBefore + ringFired - run.record->stateZeroAfter;
                ASSERT_EQ(f.draws, 3 * now) << "frame " << c;
                slowed += now;
                if (playerY < 300 && c % 2 == 0) {
                    // The boss is within reach: the whole new ring slows at once.
                    for (const BulletPrm& p : run.volley()) {
                        // Hard's aimed bullets are of another type and do not take part in the
                        // slowing.
                        if (p.type != BulletType::Kome) continue;
                        EXPECT_EQ(p.state, 1);
                        EXPECT_EQ(p.color, 0);
                        EXPECT_EQ(p.additive, 0);
                        EXPECT_GE(p.speed, 0.7f);
                        EXPECT_LE(p.speed, 1.3f);
                        kept += p.alive;
                    }
                }
            }
            EXPECT_GT(slowed, 50);
            if (playerY < 300) {
                // About one slowed bullet in K + 1 stays alive.
                double share = (double)kept / slowed;
                // The share comes from a seeded sequence, so it only has to lie near the expected
                // value.
                EXPECT_NEAR(share, 1.0 / (keep[level] + 1), 0.08);
            }
        }
        // The reach: a ring fired just inside R of the player slows at once, one just outside does not.
        for (float off : {-0.5f, 0.5f}) {
            SCOPED_TRACE(std::string(levelName(level)) + " player at R " + (off < 0 ? "- 0.5" : "+ 0.5"));
            Ch5Run run(level, 48);
            run.rig.moveBoss = false;
            run.rig.player.x = run.rig.boss.x;
            // Straight below the boss, so the distance is exactly this offset: 149.5 and 150.5 on
            // level 0.
            run.rig.player.y = run.rig.boss.y + radius[level] + off;
            PatternFrame f = run.step();
            // Without a bullet the loop below would check nothing and pass.
            ASSERT_GT(f.fired, 0);
            for (const BulletPrm& p : run.volley()) EXPECT_EQ(p.state, off < 0 ? 1 : 0);
        }
    }
}

// Two emitters start together 100 below the boss and circle it in opposite directions, and each
// gives one ring per period.
TEST(Chapter5Patterns, Barrage049EmittersCircleTheBoss) {
    const int period[3] = {12, 9, 8};
    const int ring[3] = {10, 16, 20};
    const float step[3] = {3.1415927f / 5, 3.1415927f / 8, 3.1415927f / 10};
    const float speed[3] = {4, 5, 5};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 49);
        run.rig.moveBoss = false;
        PatternFrame f = run.step();
        ASSERT_EQ(f.fired, 2 * ring[level]);
        const std::vector<BulletPrm>& v = run.volley();
        EXPECT_NEAR(v[0].x, 448, 1e-3f);
        EXPECT_NEAR(v[0].y, 260, 1e-3f);
        EXPECT_EQ(v[0].speed, speed[level]);
        EXPECT_NEAR(v[0].angle, run.barrage().work1[0], 1e-6f);
        expectSteps(v, 0, ring[level], step[level], "ring");
        for (int c = 1; c <= period[level]; c++) {
            f = run.step();
            ASSERT_EQ(f.fired, c == period[level] ? 2 * ring[level] : 0) << "frame " << c;
            // The base angle is therefore the one set on the first frame, and later rings only add
            // to it.
            EXPECT_EQ(f.draws, 0);
        }
        const std::vector<BulletPrm>& w = run.volley();
        int c = period[level];
        // Two degrees a frame either way from straight down. On level 0 at c = 12 the angles are
        // 114 and 66 degrees, which puts the emitters at x of about 407.3 and 488.7, both at y of
        // about 251.4.
        float a0 = (float)c * 0.034906585f + 1.5707964f, a1 = -(float)c * 0.034906585f + 1.5707964f;
        EXPECT_NEAR(w[0].x, 448 + std::cos(a0) * 100, 1e-3f);
        EXPECT_NEAR(w[0].y, 160 + std::sin(a0) * 100, 1e-3f);
        EXPECT_NEAR(w[ring[level]].x, 448 + std::cos(a1) * 100, 1e-3f);
        EXPECT_NEAR(w[0].angle - run.barrage().work1[0], (float)c * 0.010471975f, 1e-5f);
        // The emitters mirror each other in place only; their rings share one angle.
        EXPECT_EQ(w[ring[level]].angle, w[0].angle);
    }
}

TEST(Chapter5Patterns, Barrage050CurlingPairsAndTheOneTimeClear) {
    // Frames between volleys, `first` above half life and `second` below it.
    const int first[3] = {50, 36, 30}, second[3] = {35, 24, 19};
    const int ring[3] = {18, 32, 35};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 50);
        run.rig.moveBoss = false;
        PatternFrame f = run.step();
        int n = ring[level];
        // Two curl directions, each with n beams fired twice, so 72 on level 0. Twins are
        // neighbours in the list, which is why the next direction is at index 2 and the other curl
        // starts at 2 * n.
        ASSERT_EQ(f.fired, 4 * n);
        EXPECT_EQ(f.draws, 1);
        const std::vector<BulletPrm>& v = run.volley();
        EXPECT_EQ(v[0].type, BulletType::Laser);
        EXPECT_EQ(v[0].persistent, 1);
        EXPECT_EQ(v[0].speed, 4.0f);
        EXPECT_EQ(v[0].angle, v[1].angle);  // fired twice
        EXPECT_EQ(v[0].state, 0);
        EXPECT_EQ(v[2 * n].state, 1);
        EXPECT_NEAR(v[0].angle - v[2 * n].angle, 2 * 0.02094395f, 1e-5f);  // both curled once
        EXPECT_NEAR(v[2].angle - v[0].angle, 2 * 3.1415927f / (float)n, 1e-5f);
        for (int c = 1; c <= first[level]; c++) {
            ASSERT_EQ(run.step().fired, c == first[level] ? 4 * n : 0) << "frame " << c;
        }
        // Below half life: one clear of everything on screen, then faster rings of colour 2.
        run.rig.setHpPercent(40);
        // Taken before the step, so it holds exactly the bullets the clear has to remove.
        int live = (int)run.barrage().bullets.size();
        f = run.step();
        EXPECT_EQ(run.rig.effects.disappear, live);
        int c = f.frame;
        // This is frame 51, 37 or 31, no multiple of 35, 24 or 19, so the clearing frame itself
        // fires nothing.
        EXPECT_EQ(f.fired, c % second[level] == 0 ? 4 * n : 0);
        int volleys = 0;
        // Any run of 3 * second frames in a row holds exactly three multiples of `second`,
        // wherever it starts.
        for (int k = 0; k < 3 * second[level]; k++) {
            f = run.step();
            if (f.fired > 0) {
                volleys++;
                EXPECT_EQ(f.frame % second[level], 0);
                EXPECT_EQ(run.volley()[0].color, 2);
            }
        }
        EXPECT_EQ(volleys, 3);
        EXPECT_EQ(run.rig.effects.disappear, live);  // never cleared again
    }
}

TEST(Chapter5Patterns, Barrage050BulletsCurlThenLoseTheirHold) {
    Ch5Run run(1, 50, 20261217, false);
    run.rig.moveBoss = false;
    run.step();
    // The beam has already curled once when the volley is read, so one curl is taken off.
    float a0 = run.volley()[0].angle - 0.02094395f;  // as fired
    // With the first step this makes 300 frames, the last age at which the beams are still held.
    run.run(299);
    int seen = 0;
    for (Bullet* x : run.barrage().bullets) {
        if (x->prm.count != 300 || x->prm.state != 0) continue;
        // Far outside the field but still held; curled for 180 frames only.
        if (seen++ == 0) {
            // 180 curls of 1.2 degrees make 216 degrees; a beam still turning at age 300 would be
            // at 360.
            EXPECT_NEAR(x->prm.angle, a0 + 180 * 0.02094395f, 1e-3f);
        }
        EXPECT_EQ(x->prm.persistent, 1);
    }
    // The state 0 half of the first volley, 32 directions fired twice, with none lost.
    EXPECT_EQ(seen, 64);
    run.run(
        2);  // past 300 frames the hold goes: those off the field (the beam's length around it) leave at once
    int left = 0;
    for (Bullet* x : run.barrage().bullets) {
        // Only the first volley is this old; the next one came 36 frames later.
        if (x->prm.count < 301) continue;
        left++;
        EXPECT_EQ(x->prm.persistent, 0);
    }
    // The first volley had 4 * 32 = 128 beams, so at least one must have gone.
    EXPECT_LT(left, 128);
}
