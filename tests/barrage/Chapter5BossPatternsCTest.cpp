// Chapter 5 boss patterns of slots 51 to 54 on every level, run in the pattern rig: emitter rings, the still
// barriers of slot 52 with their type switch and one-time clear, the aimed pair of slot 53, and slot 54's
// surge waves, laser crosses, star intervals and time spiral.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "barrage/Chapter5BossPatternsC.h"
#include "barrage/Chapter5Rig.h"
#include "barrage/VolleyChecks.h"

namespace {
// One row of the ring test: the slot and level to run, the frames between volleys, the bullets in
// one emitter's ring, the angle between ring neighbours, and the speeds of the first and second
// emitter's rings. The parameterised test plays two periods of each row and predicts every frame's
// bullet count from it.
struct EmitterCase {
    int slot, level, period, ring;
    float step, v0, v1;
};
class Chapter5Emitters : public ::testing::TestWithParam<EmitterCase> {};
// gtest needs a different name for each case. Slot and level together are unique in the list
// below, so a second row for the same slot and level would need something more in its name.
std::string emitterName(const ::testing::TestParamInfo<EmitterCase>& info) {
    return "Slot" + std::to_string(info.param.slot) + levelName(info.param.level);
}
}  // namespace

TEST_P(Chapter5Emitters, RingsFromTwoCirclingEmitters) {
    const EmitterCase& v = GetParam();
    Ch5Run run(v.level, v.slot);
    // The expected emitter positions are measured from a boss standing at (448, 160), so it must
    // not drift.
    run.rig.moveBoss = false;
    // Slot 53 also fires its two aimed balls on even frames, and they come ahead of the rings in
    // the volley.
    const int pair = v.slot == 53 ? 2 : 0;
    for (int c = 0; c <= 2 * v.period; c++) {
        PatternFrame f = run.step();
        // Slot 53 on Easy has period 12 and rings of 10, so frame 0 gives 20 + 2 = 22 bullets,
        // frame 1 none and frame 2 just the pair. Slot 51 on Hard gives 44 on frame 7.
        int expect = (c % v.period == 0 ? 2 * v.ring : 0) + (c % 2 == 0 ? pair : 0);
        ASSERT_EQ(f.fired, expect) << "frame " << c;
        if (c % v.period != 0) continue;
        const std::vector<BulletPrm>& w = run.volley();
        // Skips the aimed pair to reach the first ring bullet. Slot 53's periods are all even, so
        // its ring frames carry the pair too; slot 51 has no pair and starts at 0.
        size_t o = (c % 2 == 0) ? pair : 0;
        const BulletPrm& p0 = w[o];
        const BulletPrm& p1 = w[o + v.ring];
        // The emitters start together at a quarter turn, at (448, 260), and part by two degrees a
        // frame in opposite directions. On frame 12 they stand at 114 and 66 degrees, with x near
        // 407.3 and 488.7. Their y stays equal, which is why it is checked for one of them.
        float s0 = (float)c * 0.034906585f + 1.5707964f, s1 = -(float)c * 0.034906585f + 1.5707964f;
        EXPECT_NEAR(p0.x, 448 + std::cos(s0) * 100, 1e-3f);
        EXPECT_NEAR(p0.y, 160 + std::sin(s0) * 100, 1e-3f);
        EXPECT_NEAR(p1.x, 448 + std::cos(s1) * 100, 1e-3f);
        EXPECT_EQ(p0.color, 2);
        EXPECT_EQ(p1.color, 0);
        EXPECT_EQ(p0.speed, v.v0);
        EXPECT_EQ(p1.speed, v.v1);
        EXPECT_EQ(p0.additive, 0);
        // Both rings turn from the base angle kept in work1[0]. Subtracting it leaves just the
        // turn by frame number, 0.9 degrees a frame, forward for the first ring and backward for
        // the second.
        float base = run.barrage().work1[0];
        EXPECT_NEAR(p0.angle - base, (float)c * 0.015707964f, 1e-5f);
        EXPECT_NEAR(p1.angle - base, -(float)c * 0.015707964f, 1e-5f);
        expectSteps(w, o, v.ring, v.step, "emitter 0");
        expectSteps(w, o + v.ring, v.ring, v.step, "emitter 1");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots51And53, Chapter5Emitters, ::testing::Values(
    EmitterCase{51, 0, 12, 10, 3.1415927f / 5,  5.3f, 4.0f},
    EmitterCase{51, 1,  8, 21, 2 * 3.1415927f / 21, 6.0f, 4.5f},
    EmitterCase{51, 2,  7, 22, 2 * 3.1415927f / 22, 6.2f, 4.5f},
    EmitterCase{53, 0, 12, 10, 3.1415927f / 5,  5.3f, 4.0f},
    EmitterCase{53, 1,  8, 21, 2 * 3.1415927f / 21, 6.0f, 4.5f},
    EmitterCase{53, 2,  8, 21, 2 * 3.1415927f / 21, 6.7f, 5.2f}),
    emitterName);
// clang-format on

TEST(Chapter5Patterns, Barrage053BigBallsRunParallelAtThePlayer) {
    Ch5Run run(1, 53);
    run.rig.moveBoss = false;
    // From a boss at (448, 160) this puts the player 200 to the right and 400 further along y, the
    // two arguments of atan2 below.
    run.rig.player.x = 648;
    run.rig.player.y = 560;
    run.step();
    const std::vector<BulletPrm>& v = run.volley();
    ASSERT_GE(v.size(), 2u);
    float aim = std::atan2(400.0f, 200.0f);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(v[i].type, BulletType::Odama);
        EXPECT_EQ(v[i].speed, 8.0f);
        // Both balls take the angle from the boss to the player, not from their own starting
        // points, so their paths stay parallel instead of meeting at the player.
        EXPECT_NEAR(v[i].angle, aim, 1e-5f);
    }
    // Together with the midpoint check below, this puts one ball 144 to either side of the boss.
    EXPECT_NEAR(std::hypot(v[0].x - v[1].x, v[0].y - v[1].y), 288, 1e-2f);
    // Across the line of aim: the pair's offset is perpendicular to it.
    float dx = v[0].x - v[1].x, dy = v[0].y - v[1].y;
    EXPECT_NEAR(dx * std::cos(aim) + dy * std::sin(aim), 0, 1e-2f);
    EXPECT_NEAR((v[0].x + v[1].x) / 2, 448, 1e-3f);
}

TEST(Chapter5Patterns, Barrage052StillCirclesAroundThePlayer) {
    // For the first stage, p1 is the frames between volleys, a the bullets of the inner circle, g
    // the number of outer circles and b the bullets on each of those. A volley is a + g * b: 12 on
    // Easy, 48 on Normal and 72 on Hard.
    struct Row {
        int p1, a, g, b, p2, a2, g2, b2;
    };
    const Row rows[3] = {
        {320, 3, 3, 3, 280, 4, 4, 4}, {280, 8, 5, 8, 240, 9, 6, 8}, {230, 9, 7, 9, 200, 9, 6, 9}};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Row& k = rows[level];
        Ch5Run run(level, 52);
        run.rig.player.x = 448;
        run.rig.player.y = 700;
        PatternFrame f = run.step();
        ASSERT_EQ(f.fired, k.a + k.g * k.b);
        // One draw for the volley and one more for each outer circle, so Easy takes 4 from the
        // generator. An extra draw would shift all later random values of a run.
        EXPECT_EQ(f.draws, 1 + k.g);
        EXPECT_EQ(run.rig.effects.appear, f.fired);
        const std::vector<BulletPrm>& v = run.volley();
        for (int i = 0; i < k.a; i++) {
            EXPECT_NEAR(std::hypot(v[i].x - 448, v[i].y - 700), 150, 1e-2f);
            // The bullet points at the player. The remainder folds the difference into half a turn
            // either way, so an angle that is off by a whole turn still passes.
            EXPECT_NEAR(std::remainder(v[i].angle - std::atan2(700 - v[i].y, 448 - v[i].x), 6.2831853f), 0,
                        1e-4f);
            EXPECT_EQ(v[i].state, 0);
            EXPECT_EQ(v[i].speed, 0.0f);
            EXPECT_EQ(v[i].persistent, 1);
            EXPECT_EQ(v[i].type, BulletType::Barrier);
        }
        expectSteps(v, 0, k.a, 2 * 3.1415927f / (float)k.a, "inner");
        // Each outer circle: B bullets 30 around a centre 300 from the player.
        for (int g = 0; g < k.g; g++) {
            float cx = 0, cy = 0;
            for (int l = 0; l < k.b; l++) {
                // The inner circle comes first, then the outer circles one after another. On
                // Normal, bullet 3 of circle 2 sits at 8 + 2 * 8 + 3 = 27.
                const BulletPrm& p = v[k.a + g * k.b + l];
                cx += p.x + 30 * std::cos(p.angle);  // the bullet points at its circle's centre
                cy += p.y + 30 * std::sin(p.angle);
            }
            // If each bullet points at its circle's centre from 30 away, every summed point is
            // that centre and so is their mean. A wrong radius or angle moves the points apart.
            cx /= k.b;
            cy /= k.b;
            EXPECT_NEAR(std::hypot(cx - 448, cy - 700), 300, 1e-2f) << "circle " << g;
        }
        // Frame 0 has been played, so the next volley is due exactly p1 frames later and every
        // frame between must stay empty.
        for (int c = 1; c <= k.p1; c++) ASSERT_EQ(run.step().fired, c == k.p1 ? k.a + k.g * k.b : 0);
        // The first volley turned into big balls at age 80 and gathered speed to 2 by age 180.
        run.stepTo(180);
        int big = 0;
        for (Bullet* x : run.barrage().bullets) {
            // A bullet's count is one more than its age, so 181 means age 180. State 0 picks out
            // the first volley.
            if (x->prm.count < 181 || x->prm.state != 0) continue;
            EXPECT_EQ(x->prm.type, BulletType::Odama);
            EXPECT_EQ(x->prm.hitRadius, 24.0f);
            EXPECT_NEAR(x->prm.speed, 2.0f, 1e-4f);
            big++;
        }
        // The whole first volley must be found again. Without this count, the loop would also pass
        // if no bullet matched its filter.
        EXPECT_EQ(big, k.a + k.g * k.b);
        // Later volleys are state 1 and change after 40 frames.
        for (Bullet* x : run.barrage().bullets) {
            if (x->prm.count == 181 - k.p1) {
                EXPECT_EQ(x->prm.state, 1);
                if (x->prm.count > 40) {
                    EXPECT_EQ(x->prm.type, BulletType::Odama);
                }
            }
        }
    }
}

TEST(Chapter5Patterns, Barrage052SecondStageClearsOnceThenFires60FramesLater) {
    // The second-stage figures, one column per level: inner bullets, outer circles, bullets per
    // circle and period. The volleys come to 20, 57 and 63 bullets.
    const int a2[3] = {4, 9, 9}, g2[3] = {4, 6, 6}, b2[3] = {4, 8, 9}, p2[3] = {280, 240, 200};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 52, 20261217, false);
        run.run(100);
        run.rig.setHpPercent(40);
        // Taken before the switch frame, because that step removes the bullets. Afterwards this
        // number is compared with the disappear effects, one for each bullet removed.
        int live = (int)run.barrage().bullets.size();
        ASSERT_GT(live, 0);
        PatternFrame f = run.step();
        EXPECT_EQ(run.rig.effects.disappear, live);
        EXPECT_EQ(f.live, 0);  // still ones included
        int switchFrame = f.frame;
        int volleyFrames[2] = {-1, -1}, n = 0;
        // The window is long enough for the volleys at 60 and 60 + p2 frames after the switch and
        // ends well before a third. On Easy that is 350 frames, with volleys at 60 and 340.
        for (int k = 0; k < p2[level] + 70; k++) {
            f = run.step();
            if (f.fired == 0) continue;
            // Stops the test before a third volley could write past the two-element array.
            ASSERT_LT(n, 2);
            volleyFrames[n++] = f.frame;
            EXPECT_EQ(f.fired, a2[level] + g2[level] * b2[level]);
            EXPECT_EQ(run.volley()[0].color, 2);
            EXPECT_EQ(run.volley()[0].state, 1);
        }
        EXPECT_EQ(volleyFrames[0], switchFrame + 60);
        EXPECT_EQ(volleyFrames[1], switchFrame + 60 + p2[level]);
        // The total has not grown since the switch frame, so the clear ran once and not on each
        // frame of the second stage.
        EXPECT_EQ(run.rig.effects.disappear, live);
        // A state-1 barrier changes at age 40 and speeds up from 60 to 160.
        run.run(200);
        for (Bullet* x : run.barrage().bullets) {
            // The second volley was fired 210 frames before this point, so it stands at count 211,
            // past the end of its speeding up.
            if (x->prm.count >= 160) {
                EXPECT_EQ(x->prm.type, BulletType::Odama);
                EXPECT_NEAR(x->prm.speed, 2.0f, 1e-4f);
            }
        }
    }
}

TEST(Chapter5Patterns, Barrage054SetUpWavesAndLaserCrosses) {
    const int period[3] = {440, 290, 240};
    // The x positions of the three laser crosses on each level. Each cross has four arms, which
    // makes the 12 lasers of one set.
    const float columns[3][3] = {{99, 422, 745}, {149, 447, 745}, {149, 447, 745}};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 54, 20261217, false);
        run.rig.moveBoss = false;
        PatternFrame f = run.step();
        EXPECT_EQ(run.rig.boss.timeLimit, 7740);
        EXPECT_EQ(run.rig.boss.time.get(), 7739);  // set, then one frame counted
        ASSERT_EQ(f.fired, 1);
        const BulletPrm& s = run.volley()[0];
        EXPECT_EQ(s.type, BulletType::Kome);
        EXPECT_EQ(s.persistent, 1);
        EXPECT_NEAR(s.speed, 0.1f, 1e-6f);  // re-aimed and first push on the frame it is fired
        ASSERT_EQ(f.lasers, 12);
        std::vector<Laser*>& lasers = run.rig.boss.getLaserList();
        for (int i = 0; i < 12; i++) {
            // Lasers are listed cross by cross: i / 4 is the column and i % 4 the arm. Laser 6 is
            // arm 2 of the middle cross. The arms are a quarter turn apart and have already turned
            // half a degree on their first frame.
            EXPECT_EQ(lasers[i]->x, columns[level][i / 4]);
            EXPECT_EQ(lasers[i]->y, -150.0f + 3);
            EXPECT_NEAR(lasers[i]->angle, (float)(i % 4) * 1.5707964f + 0.008726646f, 1e-6f);
            EXPECT_EQ(lasers[i]->halfWidth, 15.0f);
            EXPECT_EQ(lasers[i]->length, 150.0f);
            EXPECT_EQ(lasers[i]->hitScale, 0.85f);
        }
        // Three px a frame for the first 100 frames of a laser, then one.
        run.stepTo(150);
        // Frames 0 to 150 are 151 moves: 100 of three pixels and 51 of one, so the laser is at
        // -150 + 300 + 51 = 201.
        EXPECT_NEAR(lasers[0]->y, -150.0f + 100 * 3 + 51 * 1, 1e-3f);
        // While the boss is healthy the crosses pile up: twelve more every period.
        f = run.stepTo(period[level]);
        EXPECT_EQ(f.lasers, 24);
        f = run.stepTo(2 * period[level]);
        EXPECT_EQ(f.lasers, 36);
    }
}

TEST(Chapter5Patterns, Barrage054SurgeWavesStopReaimAndSurge) {
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 54, 20261217, false);
        run.rig.moveBoss = false;
        // Bullets fired so far, counted by state, which here names the wave a bullet belongs to.
        // Bullets with other states are left out.
        int waves[3] = {0, 0, 0};
        for (int c = 0; c < 1530; c++) {
            run.step();
            for (const BulletPrm& p : run.volley()) {
                if (p.state >= 0 && p.state <= 2) {
                    waves[p.state]++;
                    static const int types[3] = {BulletType::Kome, BulletType::Umaibo, BulletType::SparkBig};
                    static const int colours[3] = {0, 2, 4};
                    EXPECT_EQ(p.type, types[p.state]);
                    EXPECT_EQ(p.color, colours[p.state]);
                }
            }
            if (c == 99) {
                // The first bullet: up by 0.1 on ages 0..39, coasting, down on 60..99: back to rest.
                for (Bullet* x : run.barrage().bullets) {
                    if (x->prm.count == 100) {
                        EXPECT_NEAR(x->prm.speed, 0.0f, 1e-4f);
                    }
                }
            }
            // Count 41 on frame 40 can only be the bullet of frame 0. It has had 40 pushes of 0.1,
            // hence speed 4.
            if (c == 40) {
                for (Bullet* x : run.barrage().bullets) {
                    if (x->prm.count == 41) {
                        EXPECT_NEAR(x->prm.speed, 4.0f, 1e-4f);
                    }
                }
            }
        }
        EXPECT_EQ(waves[0], 60);
        EXPECT_EQ(waves[1], 90);
        // Easy has no third wave.
        EXPECT_EQ(waves[2], level == 0 ? 0 : 120);
    }
}

TEST(Chapter5Patterns, Barrage054StarStageIntervalsAndDraws) {
    const float mark[3] = {60, 55, 55};
    const int intervals[3][4] = {{20, 27, 27, 35}, {5, 13, 19, 25}, {3, 11, 16, 23}};
    // A volley is arms times speeds: 4 * 4 = 16 on Easy and 6 * 5 = 30 on the other levels.
    const int volley[3] = {16, 30, 30};
    const float lives[4] = {3, 10, 25, 40};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Chapter5BossPatternsC::Row054& row = Chapter5BossPatternsC::rows054[level];
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(Chapter5BossPatternsC::starInterval(row, lives[i]), intervals[level][i]);
        // 30 percent itself still belongs to the slower band, and the shorter interval begins just
        // below it.
        EXPECT_EQ(Chapter5BossPatternsC::starInterval(row, 30), intervals[level][3]);
        EXPECT_EQ(Chapter5BossPatternsC::starInterval(row, 29.9f), intervals[level][2]);
        Ch5Run run(level, 54);
        run.rig.moveBoss = false;
        // Frame 99 is before the second laser set, which comes at frame 240 at the earliest, so
        // exactly one set is out.
        run.stepTo(99);
        int lasers = (int)run.rig.boss.getLaserList().size();
        ASSERT_EQ(lasers, 12);
        run.rig.setHpPercent(mark[level] - 0.5f);
        PatternFrame f = run.step();  // the first star-stage frame: every laser vanishes
        EXPECT_EQ(f.lasers, 0);
        EXPECT_EQ(run.rig.effects.disappear, lasers);
        for (float life : lives) {
            run.rig.setHpPercent(life);
            int interval = Chapter5BossPatternsC::starInterval(row, life);
            int from = run.barrage().frameCount;
            // 70 frames are twice the longest interval, so every interval fires at least twice for
            // each life value.
            for (int c = from; c < from + 2 * 35; c++) {
                f = run.step();
                // The rhythm comes from the pattern's own frame number, not from the moment the
                // life changed. With interval 20 from frame 100, volleys fall on 100, 120, 140 and
                // 160.
                bool fires = c % interval == 0;
                ASSERT_EQ(f.fired, fires ? volley[level] : 0) << "frame " << c << " life " << life;
                // Easy takes its angle from the frame number and draws nothing. The other levels
                // draw once per volley.
                ASSERT_EQ(f.draws, fires && level > 0 ? 1 : 0) << "frame " << c;
                if (!fires) continue;
                const std::vector<BulletPrm>& v = run.volley();
                int speeds = level == 0 ? 4 : 5;
                EXPECT_EQ(v[0].type, BulletType::Star);
                EXPECT_EQ(v[0].state, 10);
                EXPECT_EQ(v[0].speed, 2.0f);
                // Speeds along one arm run from 2 to 5 on Easy and from 2 to 6 on the others, with
                // the colour following the place in the arm. The next arm therefore starts at
                // index 4 or 5.
                EXPECT_EQ(v[speeds - 1].speed, (float)(speeds + 1));
                EXPECT_EQ(v[speeds - 1].color, speeds - 1);
                EXPECT_NEAR(v[speeds].angle - v[0].angle, level == 0 ? 1.5707964f : 1.0471976f, 1e-5f);
                if (level == 0) {
                    EXPECT_NEAR(v[0].angle, (float)c * 0.015067591f, 1e-5f);
                }
            }
        }
    }
}

TEST(Chapter5Patterns, Barrage054SpiralUnderTimer900) {
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 54, 20261217, false);
        run.rig.moveBoss = false;
        run.stepTo(1600);  // past every surge wave; the healthy boss keeps its lasers
        run.rig.boss.time.set(901);
        for (int k = 0; k < 9; k++) {
            PatternFrame f = run.step();
            int c = f.frame;
            // The step has already counted the timer down, so adding one gives the value the
            // pattern read. Frame 1602 is a multiple of 3 but reads exactly 900 and must stay
            // empty; the first spiral volley comes on frame 1605, the next on 1608.
            bool spiral = run.rig.boss.time.get() + 1 < 900 && c % 3 == 0;
            // The spiral has six arms of five speeds on every level, Easy included, unlike Easy's
            // star volleys.
            ASSERT_EQ(f.fired, spiral ? 30 : 0) << "frame " << c;
            if (!spiral) continue;
            const std::vector<BulletPrm>& v = run.volley();
            EXPECT_NEAR(v[0].angle, (float)c * 0.015067591f, 1e-5f);
            EXPECT_NEAR(v[5].angle - v[0].angle, 1.0471976f, 1e-5f);
            EXPECT_EQ(v[4].speed, 6.0f);
        }
    }
}
