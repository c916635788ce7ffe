// Per-level rules of the later boss volleys, followed frame by frame: pattern 44's twin rings and big balls
// (curl, speed, state), pattern 46's wheel, arcs and big balls, the burst windows of patterns 45 and 47
// within their cycles, the start wait of the extra chapter's first patterns, the ring brake floor of
// patterns 56 and 58 and the stop and relaunch of pattern 74's charms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/BulletType.h"
#include "barrage/Chapter5Rig.h"
#include "barrage/ExtraPatternRig.h"
#include "barrage/VolleyChecks.h"

namespace later_volley_rules_test {

namespace {
constexpr float PI = 3.1415927f;

bool listed(BarrageBoss& b, const Bullet* x) {
    for (Bullet* y : b.bullets)
        if (y == x) return true;
    return false;
}
float aimFrom(float x, float y, float px, float py) { return (float)std::atan2(py - y, px - x); }
}  // namespace

// Pattern 44: both rings of a frame lie on each other; state 0 curls one way, state 1 the other, the big
// balls (state 0 too) curl with the first ring; the curl lasts A frames of a bullet's life; Hard brakes
// steered bullets (big balls too) on ages 111 to 149.
TEST(LaterVolleyRules, Pattern44TwinRingsAndBigBallsFrameByFrame) {
    struct Row {
        int ring;
        float step, offset, speed;
        int balls, curlAge;
        float curl;
    };
    const Row rows[3] = {{25, 2 * PI / 25, 0, 4.0f, 20, 80, 0.03926991f},
                         {30, 2 * PI / 30, 0.10471976f, 5.8f, 30, 80, 0.03926991f},
                         {50, 2 * PI / 50, 0, 8.6f, 30, 60, 0.05235988f}};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Row& k = rows[level];
        Ch5Run run(level, 44, 20261217, false);
        run.rig.moveBoss = false;
        run.rig.player.x = 300;
        run.rig.player.y = 800;
        run.step();
        const std::vector<BulletPrm>& v = run.volley();
        ASSERT_EQ((int)v.size(), 2 * k.ring + k.balls);
        float aim = aimFrom(run.rig.boss.x, run.rig.boss.y, 300, 800);
        for (int i = 0; i < k.ring; i++) {
            for (int m = 0; m < 2; m++) {
                const BulletPrm& p = v[m * k.ring + i];
                EXPECT_EQ(p.type, BulletType::Kome);
                EXPECT_EQ(p.color, m == 0 ? 0 : 2);
                EXPECT_EQ(p.state, m);
                EXPECT_EQ(p.speed, k.speed);
            }
            // As fired the rings coincide: the first frame's curl turned them apart by 2d.
            EXPECT_NEAR(v[i].angle - v[k.ring + i].angle, 2 * k.curl, 1e-5f) << i;
        }
        expectSteps(v, 0, k.ring, k.step, "first ring");
        for (int i = 0; i < k.balls; i++) {
            const BulletPrm& p = v[2 * k.ring + i];
            EXPECT_EQ(p.type, BulletType::Odama);
            EXPECT_EQ(p.color, 2);
            EXPECT_EQ(p.state, 0);
            EXPECT_EQ(p.speed, 2.0f);
            EXPECT_NEAR(p.angle, aim + (float)i * (2 * PI / k.balls) + k.curl, 2e-5f) << "ball " << i;
        }
        // Follow one bullet of each kind as long as it stays in the list.
        struct Follow {
            Bullet* b;
            float angle, speed, turn;
        };
        std::vector<Follow> f = {{run.record->fired[0], v[0].angle, v[0].speed, k.curl},
                                 {run.record->fired[k.ring], v[k.ring].angle, v[k.ring].speed, -k.curl},
                                 {run.record->fired[2 * k.ring], v[2 * k.ring].angle, 2.0f, k.curl}};
        int ballAge = 0;
        for (int age = 1; age < 200; age++) {
            run.step();
            for (Follow& x : f) {
                if (x.b == nullptr) continue;
                if (!listed(run.barrage(), x.b) || x.b->prm.count != age + 1) {
                    x.b = nullptr;
                    continue;
                }
                if (age < k.curlAge) x.angle += x.turn;
                if (level == 2 && age >= 111 && age <= 149) x.speed -= 0.2f;
                ASSERT_NEAR(x.b->prm.angle, x.angle, 1e-4f) << "age " << age;
                ASSERT_NEAR(x.b->prm.speed, x.speed, 1e-4f) << "age " << age;
                if (&x == &f[2]) ballAge = age;
            }
        }
        EXPECT_GE(ballAge, k.curlAge + 5);  // the slow big ball was followed through its whole curl
    }
}

// Pattern 46: the wheel's beams circle the boss one way while their angles turn the other; the arcs start
// at the boss's ring of 50 pixels and turn by a degree per frame of c; the big balls fly at 3.0 from the aim.
TEST(LaterVolleyRules, Pattern46WheelArcsAndBallsPerLevel) {
    struct Row {
        int arc;
        float arcStep, arcSpeed;
        int skip, balls;
        bool rice;
    };
    const Row rows[3] = {{5, 0.15707964f, 5.0f, 10, 1, false},
                         {18, 0.07853982f, 8.0f, 5, 20, false},
                         {30, 0.06981317f, 8.0f, 5, 20, true}};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Row& k = rows[level];
        Ch5Run run(level, 46, 20261217, false);
        run.rig.moveBoss = false;
        run.rig.player.x = 600;
        run.rig.player.y = 800;
        const float bx = run.rig.boss.x, by = run.rig.boss.y;
        run.step();
        ASSERT_EQ(run.volley().size(), 90u);
        std::vector<Bullet*> wheel = run.record->fired;
        for (int frame = 1; frame <= 120; frame++) {
            if (frame == 1 || frame == 10 || frame == 90) {
                // After `frame` calls each beam has turned by frame degrees about the boss, backwards.
                for (int i = 0; i < 90; i += 7) {
                    const BulletPrm& p = wheel[i]->prm;
                    double dir = i * 0.06981317 - frame * 0.017453292;
                    EXPECT_NEAR(p.x, bx + 50 * std::cos(dir), 2e-3) << "beam " << i << " frame " << frame;
                    EXPECT_NEAR(p.y, by + 50 * std::sin(dir), 2e-3) << "beam " << i << " frame " << frame;
                    EXPECT_NEAR(p.angle, i * 0.06981317 + frame * 0.017453292, 1e-4) << "beam " << i;
                    EXPECT_EQ(p.speed, 0.0f);
                    EXPECT_EQ(p.persistent, 1);
                    EXPECT_EQ(p.color, i % 8);
                }
            }
            run.step();
            int c = frame - 60;
            const std::vector<BulletPrm>& v = run.volley();
            if (c < 0) {
                ASSERT_TRUE(v.empty()) << "frame " << frame;
                continue;
            }
            size_t at = 0;
            if (c % 4 == 0) {
                for (int h = 0; h < 2; h++) {
                    for (int i = 0; i < k.arc; i++, at++) {
                        ASSERT_LT(at, v.size());
                        const BulletPrm& p = v[at];
                        float phi = (float)c * 0.017453292f + (float)i * k.arcStep + (float)h * PI;
                        EXPECT_EQ(p.type, BulletType::SparkSmall);
                        EXPECT_EQ(p.color, i % 8);
                        EXPECT_EQ(p.state, 1);
                        EXPECT_EQ(p.speed, k.arcSpeed);
                        EXPECT_NEAR(p.angle, phi, 1e-5f) << "c " << c << " arc " << h << " " << i;
                        EXPECT_NEAR(p.x, bx + 50 * std::cos(phi), 1e-3f);
                        EXPECT_NEAR(p.y, by + 50 * std::sin(phi), 1e-3f);
                    }
                }
            }
            float aim = aimFrom(bx, by, 600, 800);
            if (c % 180 < 40 && c % k.skip != 0) {
                for (int i = 0; i < k.balls; i++, at++) {
                    ASSERT_LT(at, v.size());
                    EXPECT_EQ(v[at].type, BulletType::Odama);
                    EXPECT_EQ(v[at].state, 1);
                    EXPECT_EQ(v[at].speed, 3.0f);
                    EXPECT_NEAR(v[at].angle, aim + (float)i * 0.31415927f, 2e-5f);
                    EXPECT_EQ(v[at].x, bx);
                }
            }
            if (k.rice && c % 60 <= 14) {
                for (int i = 0; i < 45; i++, at++) {
                    ASSERT_LT(at, v.size());
                    EXPECT_EQ(v[at].type, BulletType::Kome);
                    EXPECT_EQ(v[at].state, 2);
                    EXPECT_EQ(v[at].speed, 12.0f);
                    EXPECT_NEAR(v[at].angle, aim + (float)i * 0.13962634f, 2e-5f);
                }
            }
            EXPECT_EQ(at, v.size()) << "c " << c;
        }
    }
}

// Patterns 45 and 47: which frames of a cycle fire, in what colour, and how each burst turns from its base.
TEST(LaterVolleyRules, BurstWindowsOfPatterns45And47) {
    const int ring45[3] = {10, 17, 21};
    const int last47[3] = {10, 16, 16}, ring47[3] = {16, 16, 23};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run r45(level, 45, 20261217, false);
        Ch5Run r47(level, 47, 20261217, false);
        float first45 = 0, first47 = 0;
        for (int c = 0; c < 120; c++) {
            r45.step();
            int t = c % 60;
            int w = t <= 20 ? 0 : (t >= 30 && t <= 50) ? 1 : -1;
            const std::vector<BulletPrm>& v = r45.volley();
            ASSERT_EQ((int)v.size(), w < 0 ? 0 : ring45[level]) << "45 frame " << c;
            if (w >= 0) {
                EXPECT_EQ(v[0].color, w == 0 ? 2 : 0) << "45 frame " << c;
                if (c % 30 == 0) first45 = v[0].angle;
                float turn = (float)(c % 30) * 0.012566371f * (w == 0 ? 1 : -1);
                EXPECT_NEAR(v[0].angle - first45, turn, 2e-5f) << "45 frame " << c;
            }
            r47.step();
            int n = c % 40;
            int h = n <= last47[level] ? 0 : (n >= 20 && n <= 20 + last47[level]) ? 1 : -1;
            const std::vector<BulletPrm>& u = r47.volley();
            ASSERT_EQ((int)u.size(), h < 0 ? 0 : ring47[level]) << "47 frame " << c;
            if (h >= 0) {
                EXPECT_EQ(u[0].color, h == 0 ? 2 : 0) << "47 frame " << c;
                EXPECT_EQ(u[0].speed, 7.5f);
                EXPECT_EQ(u[0].additive, 1);
                if (c % 20 == 0) first47 = u[0].angle;
                float turn = (float)(c % 20) * 0.012566371f * (h == 0 ? 1 : -1);
                EXPECT_NEAR(u[0].angle - first47, turn, 2e-5f) << "47 frame " << c;
            }
        }
    }
}

// The extra chapter's first patterns wait 30 frames: nothing before, the first volley on the first multiple
// of its period from 30 on.
TEST(LaterVolleyRules, ExtraPatternsWaitThirtyFrames) {
    struct Case {
        int slot, level, first;
    };
    const Case cases[] = {{56, 0, 42}, {56, 1, 30}, {57, 0, 30}, {57, 1, 30},
                          {58, 0, 40}, {58, 1, 30}, {71, 0, 44}, {71, 1, 39}};
    for (const Case& k : cases) {
        SCOPED_TRACE("slot " + std::to_string(k.slot) + " " + levelName(k.level));
        ExtraRig run(k.level, k.slot, 20261217, false);
        run.step();  // frame 0 (pattern 71 drops its sparks)
        for (int c = 1; c <= k.first; c++) {
            ExtraFrame f = run.step();
            ASSERT_EQ(f.frame, c);
            if (c < k.first) {
                ASSERT_TRUE(f.shots.empty()) << "frame " << c;
            } else {
                EXPECT_FALSE(f.shots.empty()) << "frame " << c;
            }
        }
    }
}

// Patterns 56 and 58: a ring bullet brakes by 0.05 a frame (the first on its firing frame) while faster
// than 3.0, and keeps the first speed not above 3.0.
TEST(LaterVolleyRules, RingBrakeFloorOfPatterns56And58) {
    struct Case {
        int slot, level, ringFrame;
        float speed;
    };
    const Case cases[] = {{56, 0, 200, 6.0f}, {56, 1, 120, 7.0f}, {58, 0, 120, 4.0f}, {58, 1, 120, 7.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE("slot " + std::to_string(k.slot) + " " + levelName(k.level));
        ExtraRig run(k.level, k.slot, 20261217, false);
        run.stepTo(k.ringFrame);
        Bullet* ring = nullptr;
        for (Bullet* b : run.barrage().bullets)  // the one flying most steeply down stays longest
            if (b->prm.state == 1 && b->prm.count == 1 &&
                (ring == nullptr || std::sin(b->prm.angle) > std::sin(ring->prm.angle)))
                ring = b;
        ASSERT_NE(ring, nullptr);
        float v = (float)((double)k.speed - 0.05);
        for (int age = 1; age < 110; age++) {
            ASSERT_EQ(ring->prm.speed, v) << "age " << age;
            if (!listed(run.barrage(), ring)) break;
            run.step();
            if (!listed(run.barrage(), ring)) break;
            if (v > 3.0f) v = (float)((double)v - 0.05);
        }
        EXPECT_LE(v, 3.0f);
        EXPECT_GT(v, 2.94f);
    }
}

// Pattern 74: a charm brakes by 0.03 a frame to a stop, where its age starts again from 0; once older than
// 60 it relaunches at L, turned by pi/6 (ring A one way, ring B the other), and is no longer steered.
TEST(LaterVolleyRules, Pattern74StopAndRelaunch) {
    struct Row {
        float speedA, speedB, relaunch;
    };
    const Row rows[2] = {{4.0f, 5.0f, 3.5f}, {5.0f, 6.0f, 5.0f}};
    for (int level = 0; level < 2; level++) {
        SCOPED_TRACE(levelName(level));
        ExtraRig run(level, 74, 20261217, false);
        run.rig.moveBoss = false;
        run.step();  // ring A at count 0
        Bullet* a = nullptr;
        for (Bullet* b : run.barrage().bullets)  // a charm from above the boss, flying down through it
            if (b->prm.count == 1 && (a == nullptr || std::sin(b->prm.angle) > std::sin(a->prm.angle))) a = b;
        ASSERT_NE(a, nullptr);
        BulletPrm m = a->prm;
        EXPECT_EQ(m.state, 0);
        EXPECT_EQ(m.type, BulletType::Ofuda);
        float v = (float)((double)rows[level].speedA - 0.03);
        int state = 0, age = 1;
        float angle = m.angle;
        bool relaunched = false;
        for (int f = 1; f < 400 && !relaunched; f++) {
            ASSERT_EQ(a->prm.speed, v) << "frame " << f;
            ASSERT_EQ(a->prm.state, state) << "frame " << f;
            ASSERT_EQ(a->prm.count, age) << "frame " << f;
            ASSERT_NEAR(a->prm.angle, angle, 1e-6f) << "frame " << f;
            run.step();
            if (state == 0) {
                v = (float)((double)v - 0.03);
                if (v <= 0) {
                    v = 0;
                    age = 0;
                    state = 2;
                }
            } else if (state == 2 && age > 60) {
                v = rows[level].relaunch;
                angle += PI / 6;
                state = 4;
                relaunched = true;
            }
            age++;
        }
        ASSERT_TRUE(relaunched);
        EXPECT_EQ(a->prm.speed, v);
        EXPECT_EQ(a->prm.state, 4);
        EXPECT_NEAR(a->prm.angle, angle, 1e-6f);
        // Ring B's first volley: its own speed and state.
        ExtraRig runB(level, 74, 20261217, false);
        ExtraFrame f = runB.stepTo(level == 0 ? 20 : 19);
        ASSERT_FALSE(f.shots.empty());
        EXPECT_EQ(f.shots[0].state, 1);
        EXPECT_EQ(f.shots[0].color, 1);
        EXPECT_NEAR(f.shots[0].speed, rows[level].speedB - 0.03f, 1e-6f);
    }
}

}  // namespace later_volley_rules_test
