// The chapter 4 boss patterns of the final encounter's first four phases (slots 31 to 34) on every level:
// volley frames and counts, the values each level's constants give, the kicks of pattern 32, the spoke timers
// and the one-time clear of pattern 34, the order of the draws and the replayed play.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/BulletType.h"
#include "barrage/Chapter4BossPatternsB.h"
#include "barrage/Chapter4Rig.h"
#include "barrage/PatternKit.h"

namespace chapter4_boss_patterns_b_test {

using chapter4::SlotRun;

namespace {
constexpr float PI = PatternKit::PI;
constexpr float HALF_PI = PatternKit::HALF_PI;

struct Case {
    int slot, level, frame, fired, draws;  // draws -1: the boss's move draws as many as it needs
    float hp = 100;
};

// Bullets of this age (frames since fired), in list order.
std::vector<BulletPrm*> ofAge(SlotRun& run, int age) {
    std::vector<BulletPrm*> out;
    for (Bullet* b : run.rig.barrage->bullets)
        if (b->prm.count == age) out.push_back(&b->prm);
    return out;
}

// Each bullet's record as it stood, to compare after a frame; a bullet is matched only if it aged one frame
// (a freed bullet's address may be taken by a new one).
std::map<Bullet*, BulletPrm> snapshot(SlotRun& run) {
    std::map<Bullet*, BulletPrm> out;
    for (Bullet* b : run.rig.barrage->bullets) out[b] = b->prm;
    return out;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& c = info.param;
    return slotCaseName(c.slot, c.level, c.frame) + "Life" + std::to_string((int)c.hp);
}

class Chapter4MiddlePatterns : public ::testing::TestWithParam<Case> {};

TEST_P(Chapter4MiddlePatterns, FiresAndDrawsAtTheGivenFrame) {
    const Case& c = GetParam();
    SlotRun run(c.level, c.slot);
    run.rig.setHpPercent(c.hp);
    PatternFrame f = run.stepTo(c.frame);
    ASSERT_EQ(f.frame, c.frame);
    EXPECT_EQ(f.fired, c.fired);
    if (c.draws >= 0) {
        EXPECT_EQ(f.draws, c.draws);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots31To34, Chapter4MiddlePatterns, ::testing::Values(
    // 31: five opening volleys per window (t 0-20, 50-70, 100-120), the ring set three times at t 0 and
    // 180, five closing volleys per window (180-200, 230-250, 280-300).
    Case{31, 0, 0, 66, -1}, Case{31, 1, 0, 324, -1}, Case{31, 2, 0, 504, -1}, Case{31, 0, 5, 36, 0},
    Case{31, 0, 20, 36, 0}, Case{31, 0, 25, 0, 0}, Case{31, 1, 50, 36, 0}, Case{31, 1, 70, 36, 0},
    Case{31, 2, 100, 72, 0}, Case{31, 2, 120, 72, -1}, Case{31, 2, 125, 0, 0}, Case{31, 0, 180, 66, 0},
    Case{31, 1, 180, 324, 0}, Case{31, 2, 180, 504, 0}, Case{31, 0, 200, 36, 0}, Case{31, 0, 205, 0, 0},
    Case{31, 1, 250, 36, 0}, Case{31, 2, 300, 72, 0}, Case{31, 2, 305, 0, 0}, Case{31, 0, 360, 66, -1},
    // 32: one rotation and one colour per fan; the second volley below 60 percent (Easy, Normal); balls
    // below H percent on multiples of P3.
    Case{32, 0, 0, 88, 12}, Case{32, 1, 0, 135, 16}, Case{32, 2, 0, 180, 21}, Case{32, 0, 25, 0, 0},
    Case{32, 2, 40, 180, 21}, Case{32, 1, 40, 0, 0}, Case{32, 0, 0, 98, 12, 50}, Case{32, 0, 25, 10, 3, 50},
    Case{32, 1, 20, 90, 11, 50}, Case{32, 1, 0, 145, 16, 59}, Case{32, 2, 0, 190, 21, 70},
    Case{32, 2, 0, 180, 21, 75}, Case{32, 2, 20, 0, 0, 50}, Case{32, 1, 20, 0, 0, 60},
    // 33: the sweep fires while u < U on multiples of P.
    Case{33, 0, 0, 40, -1}, Case{33, 0, 15, 40, 0}, Case{33, 0, 75, 40, 0}, Case{33, 0, 90, 0, 0},
    Case{33, 1, 0, 60, -1}, Case{33, 1, 110, 60, 0}, Case{33, 1, 130, 0, 0}, Case{33, 2, 9, 60, 0},
    Case{33, 2, 117, 60, 0}, Case{33, 2, 126, 0, 0}, Case{33, 2, 243, 60, 0},
    // 34 first part: spokes from count 51 (Easy on odd counts); the timers start drawing at -A.
    Case{34, 0, 50, 0, 6}, Case{34, 0, 51, 6, -1}, Case{34, 0, 52, 0, -1}, Case{34, 1, 33, 0, 0},
    Case{34, 1, 34, 0, 6}, Case{34, 1, 51, 8, -1}, Case{34, 1, 52, 8, -1}, Case{34, 2, 38, 0, 0},
    Case{34, 2, 39, 0, 6}, Case{34, 2, 51, 9, -1},
    // 34 second part: spokes on even counts at once, rice below X percent every 30 frames.
    Case{34, 0, 0, 7, 0, 50}, Case{34, 0, 1, 0, 0, 50}, Case{34, 1, 0, 7, 0, 50}, Case{34, 2, 0, 9, 0, 50},
    Case{34, 0, 0, 11, 8, 30}, Case{34, 1, 0, 19, 24, 30}, Case{34, 2, 0, 21, 24, 30},
    Case{34, 2, 15, 0, 0, 30}), caseName);
// clang-format on

std::vector<BulletPrm*> ofType(SlotRun&, const std::vector<BulletPrm*>& v, int type) {
    std::vector<BulletPrm*> out;
    for (BulletPrm* p : v)
        if (p->type == type) out.push_back(p);
    return out;
}

// Pattern 31's first volley on every level: the wedge speeds and steps and the ring set, laid three times.
TEST(Chapter4MiddlePattern, Barrage031Values) {
    struct Expect {
        int directions;
        float s, d, openFirst, openLast, closeFirst, closeLast;
        int rings, ringBullets, ringType;
        float ringFirst, ringLast;
    };
    const Expect table[3] = {
        {4, 0.20943952f, HALF_PI, 3, 6.76f, 8, 5.92f, 1, 10, BulletType::Tama, 4, 4},
        {4, 0.15707964f, HALF_PI, 3, 6.76f, 8, 5.92f, 6, 16, BulletType::Odama, 4, 9},
        {8, 0.12566371f, 0.7853982f, 5, 8.76f, 11, 5.72f, 8, 18, BulletType::Odama, 2, 9},
    };
    for (int level = 0; level < 3; level++) {
        const Expect& e = table[level];
        SlotRun run(level, 31);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;  // nothing reaches the player
        run.stepTo(0);
        std::vector<BulletPrm*> v = run.lastFired();
        std::vector<BulletPrm*> stars = ofType(run, v, BulletType::Star);
        std::vector<BulletPrm*> rings = ofType(run, v, e.ringType);
        ASSERT_EQ((int)stars.size(), e.directions * 9);
        ASSERT_EQ((int)rings.size(), 3 * e.rings * e.ringBullets);
        EXPECT_FLOAT_EQ(stars[0]->speed, e.openFirst);
        EXPECT_FLOAT_EQ(stars[8]->speed, e.openLast);
        EXPECT_NEAR(stars[0]->angle, HALF_PI - 4 * e.s, 1e-5);
        EXPECT_NEAR(stars[1]->angle - stars[0]->angle, e.s, 1e-5);
        EXPECT_NEAR(stars[9]->angle - stars[0]->angle, e.d, 1e-5);
        const int set = e.rings * e.ringBullets;
        EXPECT_EQ(rings[0]->speed, e.ringFirst);
        EXPECT_EQ(rings[set - 1]->speed, e.ringLast);
        EXPECT_EQ(rings[0]->color, 0);
        EXPECT_NEAR(rings[0]->angle, HALF_PI, 1e-6);
        EXPECT_NEAR(rings[0]->angle - rings[1]->angle, 2 * PI / (float)e.ringBullets, 1e-5);
        for (int i = 0; i < set; i++) {
            // Every ring bullet has two exact copies on it.
            EXPECT_EQ(rings[i]->x, rings[i + set]->x);
            EXPECT_EQ(rings[i]->y, rings[i + 2 * set]->y);
            EXPECT_EQ(rings[i]->angle, rings[i + 2 * set]->angle);
            EXPECT_EQ(rings[i]->speed, rings[i + set]->speed);
        }
        run.stepTo(180);
        v = run.lastFired();
        stars = ofType(run, v, BulletType::Star);
        ASSERT_EQ((int)stars.size(), e.directions * 9);
        EXPECT_FLOAT_EQ(stars[0]->speed, e.closeFirst);
        EXPECT_FLOAT_EQ(stars[8]->speed, e.closeLast);
    }
}

// Pattern 32: a dim star is braked on its first 50 frames and turns solid at age 50; balls roll out in ten
// directions; a ball kicks each solid star it passes once (Easy, Normal: speed doubled; Hard: a third,
// then 0.005 more a frame).
TEST(Chapter4MiddlePattern, Barrage032DimStarsBallsAndKicks) {
    struct Expect {
        float dim, afterBraking, ballSpeed;
        int fans, stars;
        float e1;
    };
    const Expect table[3] = {{10.8f, 0.8f, 2.5f, 11, 8, 0.03141593f},
                             {10.8f, 0.8f, 2.5f, 15, 9, 0.02094395f},
                             {21.4f, 1.4f, 3.0f, 20, 9, 0.02094395f}};
    for (int level = 0; level < 3; level++) {
        const Expect& e = table[level];
        SlotRun run(level, 32);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;
        run.rig.setHpPercent(50);
        run.stepTo(0);
        std::vector<BulletPrm*> v = run.lastFired();
        std::vector<BulletPrm*> dim = ofType(run, v, BulletType::Star);
        std::vector<BulletPrm*> balls = ofType(run, v, BulletType::Odama);
        ASSERT_EQ((int)dim.size(), e.fans * e.stars);
        ASSERT_EQ(balls.size(), 10u);
        EXPECT_EQ(dim[0]->alpha, 64);
        EXPECT_NEAR(dim[0]->speed, e.dim - (e.dim - e.afterBraking) / 50, 1e-5);
        EXPECT_NEAR(dim[1]->angle - dim[0]->angle, e.e1, 1e-5);
        EXPECT_NEAR(dim[e.stars]->angle - dim[0]->angle, 2 * PI / (float)e.fans, 1e-5);
        EXPECT_EQ(balls[0]->speed, e.ballSpeed);
        EXPECT_EQ(balls[0]->state, 1);
        EXPECT_NEAR(balls[0]->angle, HALF_PI, 1e-6);
        EXPECT_NEAR(balls[1]->angle - balls[0]->angle, PI / 5, 1e-5);
        BulletPrm* first = dim[0];
        run.stepTo(49);
        EXPECT_EQ(first->alpha, 64);
        run.stepTo(50);
        EXPECT_EQ(first->alpha, 255);
        EXPECT_NEAR(first->speed, e.afterBraking, 1e-4);
        // Run on until stars are kicked; a kicked star keeps its new speed rule and is never kicked again.
        int kicked = 0;
        for (int c = 51; c < 400; c++) {
            std::map<Bullet*, BulletPrm> before = snapshot(run);
            run.step();
            for (Bullet* b : run.rig.barrage->bullets) {
                auto it = before.find(b);
                if (it == before.end() || it->second.count + 1 != b->prm.count) continue;
                const BulletPrm &was = it->second, &p = b->prm;
                if (was.state == 0 && p.state == 2) {
                    kicked++;
                    float expected = level == 2 ? was.speed / 3 : was.speed * 2;
                    // A Hard star kicked by a ball before it in the walk gains 0.005 in the same frame.
                    EXPECT_TRUE(p.speed == expected || p.speed == expected + 0.005f) << level;
                } else if (was.state == 2) {
                    EXPECT_EQ(p.state, 2);
                    EXPECT_EQ(p.speed, level == 2 ? was.speed + 0.005f : was.speed);
                }
            }
        }
        EXPECT_GT(kicked, 0) << level;
    }
}

// Pattern 32's second dim volley below 60 percent (Easy, Normal): its fans and the steps between them.
TEST(Chapter4MiddlePattern, Barrage032SecondVolley) {
    struct Expect {
        int level, frame, fans, stars;
        float fanStep, starStep;
    };
    for (Expect e :
         {Expect{0, 25, 2, 5, 2.0943952f, 0.017453292f}, Expect{1, 20, 10, 9, 0.62831855f, 0.02094395f}}) {
        SlotRun run(e.level, 32);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;
        run.rig.setHpPercent(59);
        run.stepTo(e.frame);
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_EQ((int)v.size(), e.fans * e.stars);
        EXPECT_EQ(v[0]->alpha, 64);
        EXPECT_NEAR(v[0]->speed, 10.8f - 0.2f, 1e-5);
        EXPECT_NEAR(v[1]->angle - v[0]->angle, e.starStep, 1e-5);
        EXPECT_NEAR(v[e.stars]->angle - v[0]->angle, e.fanStep, 1e-5);
    }
}

// Pattern 32's draws: the rotation, then one colour per fan; later one angle per kicked star, ball by ball in
// list order and, for each ball, star by star in list order.
TEST(Chapter4MiddlePattern, Barrage032DrawOrder) {
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 32);
        run.rig.player.y = 5000;
        run.rig.setHpPercent(50);
        run.stepTo(0);
        std::vector<BulletPrm*> dim = ofType(run, run.lastFired(), BulletType::Star);
        run.replayLastFrame();
        const Chapter4BossPatternsB::Row032& k = Chapter4BossPatternsB::rows032[level];
        float base = randPlusMinus(PI);
        for (int j = 0; j < k.first.fans; j++) {
            int color = RandomUpTo(7);
            BulletPrm* p = dim[j * k.first.stars];
            EXPECT_EQ(p->color, color);
            EXPECT_NEAR(p->angle, base + (float)j * (2 * PI / (float)k.first.fans), 1e-5);
        }
        run.restore();
        int checked = 0;
        for (int c = 1; c < 400; c++) {
            // Who will be kicked, as the pattern sees the list before this frame's moves.
            std::vector<Bullet*> list;
            for (Bullet* b : run.rig.barrage->bullets) list.push_back(b);
            bool volley = c % k.first.period == 0 ||
                          (k.second && c % k.secondVolley.period == k.secondVolley.phase) ||
                          c % k.ballPeriod == 0;
            if (volley) {
                run.step();
                continue;
            }
            std::vector<Bullet*> order;
            std::vector<bool> taken(list.size(), false);
            for (Bullet* ball : list) {
                if (ball->prm.state != 1) continue;
                for (size_t q = 0; q < list.size(); q++) {
                    const BulletPrm& s = list[q]->prm;
                    if (taken[q] || s.state != 0 || s.count <= 50) continue;
                    float dx = s.x - ball->prm.x, dy = s.y - ball->prm.y;
                    if (dx * dx + dy * dy >= 2916) continue;
                    taken[q] = true;
                    order.push_back(list[q]);
                }
            }
            std::map<Bullet*, BulletPrm> before = snapshot(run);
            PatternFrame f = run.step();
            ASSERT_EQ(f.draws, (int)order.size()) << "level " << level << " frame " << c;
            if (order.empty()) continue;
            std::map<Bullet*, bool> still;
            for (Bullet* b : run.rig.barrage->bullets) still[b] = b->prm.count == before[b].count + 1;
            run.replayLastFrame();
            for (Bullet* b : order) {
                float angle = randPlusMinus(PI);
                if (!still[b]) continue;  // left the field in this frame's move
                EXPECT_EQ(b->prm.angle, angle);
                EXPECT_EQ(b->prm.state, 2);
                checked++;
            }
            run.restore();
        }
        EXPECT_GT(checked, 0) << level;
    }
}

// Pattern 33: the source steps w pixels a frame of u from 300 pixels left of the boss; rings of J directions
// at the level's speeds, turned toward the player.
TEST(Chapter4MiddlePattern, Barrage033SourceAndRings) {
    struct Expect {
        int frame;
        float sourceX;
        int directions;
        std::vector<float> speeds;
    };
    const Expect table[3] = {
        {15, 148 + 15 * 6.6666665f, 20, {4, 5}}, {10, 198, 30, {4, 5}}, {9, 193, 20, {4, 4.7f, 5.4f}}};
    for (int level = 0; level < 3; level++) {
        const Expect& e = table[level];
        SlotRun run(level, 33);
        run.rig.moveBoss = false;
        run.rig.player.x = 148;  // the aim is from the boss, not from the source
        run.stepTo(e.frame);
        std::vector<BulletPrm*> v = run.lastFired();
        const int n = (int)e.speeds.size();
        ASSERT_EQ((int)v.size(), e.directions * n);
        float aim = std::atan2(768.0f - 160.0f, 148.0f - 448.0f);
        for (int i = 0; i < n; i++) {
            const BulletPrm& p = *v[i];
            EXPECT_FLOAT_EQ(p.speed, e.speeds[i]);
            EXPECT_NEAR(p.angle, aim, 1e-5);
            EXPECT_NEAR(p.x - std::cos(p.angle) * p.speed, e.sourceX, 1e-3);
            EXPECT_NEAR(p.y - std::sin(p.angle) * p.speed, 160, 1e-3);
        }
        EXPECT_NEAR(v[n]->angle - v[0]->angle, 2 * PI / (float)e.directions, 1e-5);
        EXPECT_EQ(v[n]->color, 1);
    }
}

// The spoke timers of pattern 34: a timer at or below -A draws RandomUpTo(ra) and turns on at 0 (or whatever
// the draw at or below -F, where F is set); above B it draws RandomUpTo(rb) and turns off at 0, or whatever
// the draw above C.
struct TimerRule {
    int A, ra, F, B, rb, C;
};
struct TimerModel {
    float t[6] = {};
    void run(const TimerRule& r) {
        for (float& v : t) v += v > 0 ? 1.0f : -1.0f;
        for (float& v : t) {
            if (v <= (float)-r.A) {
                int draw = RandomUpTo(r.ra);
                if (draw == 0 || (r.F != 0 && v <= (float)-r.F)) v = 1;
            } else if (v > (float)r.B) {
                int draw = RandomUpTo(r.rb);
                if (draw == 0 || v > (float)r.C) v = 0;
            }
        }
    }
};

// Pattern 34's draws: the timer machine (timer 0 to 5, only where its rule asks), then two per rice bullet:
// its angle's spread, then its speed. The timers and rice follow the Part's table, level by level.
TEST(Chapter4MiddlePattern, Barrage034TimersAndRiceDrawOrder) {
    struct Level {
        float switchBelow;
        TimerRule first, second;
        float riceBelow;
        int rice;
        float riceStep, riceSpread;
    };
    const Level table[3] = {
        {66, {50, 15, 0, 10, 20, 50}, {30, 15, 0, 15, 15, 50}, 33, 4, HALF_PI, PI / 4},
        {60, {35, 15, 50, 10, 15, 35}, {30, 15, 0, 20, 20, 46}, 35, 12, 0.48332196f, PI / 10},
        {66, {40, 15, 0, 15, 15, 35}, {20, 12, 35, 15, 15, 32}, 33, 12, PI / 6, PI / 10},
    };
    for (int level = 0; level < 3; level++) {
        const Level& k = table[level];
        for (float hp : {100.0f, k.switchBelow, k.switchBelow - 0.5f, 30.0f}) {
            SlotRun run(level, 34);
            run.rig.moveBoss = false;
            run.rig.player.y = 5000;
            run.rig.setHpPercent(hp);
            TimerModel model;
            int longestOff = 0, off[6] = {};
            for (int c = 0; c < 600; c++) {
                run.step();
                run.replayLastFrame();
                model.run(hp >= k.switchBelow ? k.first : k.second);
                for (int j = 0; j < 6; j++) {
                    ASSERT_EQ(run.rig.barrage->work4[j], model.t[j])
                        << level << " " << hp << " " << c << " " << j;
                    off[j] = model.t[j] > 0 ? 0 : off[j] + 1;
                    if (off[j] > longestOff) longestOff = off[j];
                }
                if (hp < k.riceBelow && c % 30 == 0) {
                    std::vector<BulletPrm*> rice = ofType(run, run.lastFired(), BulletType::Kome);
                    ASSERT_EQ((int)rice.size(), k.rice);
                    for (int i = 0; i < k.rice; i++) {
                        float angle = (float)i * k.riceStep + randPlusMinus(k.riceSpread);
                        float speed = 2.5f + randPlusMinus(1.0f);
                        EXPECT_EQ(rice[i]->angle, angle);
                        EXPECT_EQ(rice[i]->speed, speed);
                        EXPECT_EQ(rice[i]->state, 4);
                    }
                } else if (c % 30 == 0) {
                    EXPECT_TRUE(ofType(run, run.lastFired(), BulletType::Kome).empty());
                }
                run.restore();
            }
            // Normal's first part and Hard's second part bound the time off.
            if (level == 1 && hp >= k.switchBelow) {
                EXPECT_LE(longestOff, 51);
            }
            if (level == 2 && hp < k.switchBelow) {
                EXPECT_LE(longestOff, 36);
            }
        }
    }
}

// Pattern 34's spoke stars: 800 pixels out, flying in; solid while their timer is on; first-part stars speed
// up inwards for G frames and stop being persistent at 180, second-part stars fly at VA / VB and stop at 120.
TEST(Chapter4MiddlePattern, Barrage034Spokes) {
    struct Expect {
        int setALast, setBFirst;
        float setBStep;
        float endSpeed;  // -2.5 - 0.2 G
        int secondCount;
        float speedA, speedB;
    };
    const Expect table[3] = {{2, 3, 2.0943952f, -8.5f, 7, -5.0f, -5.0f},
                             {3, 2, HALF_PI, -10.5f, 7, -6.5f, -6.5f},
                             {3, 1, 1.2566371f, -10.9f, 9, -6.0f, -8.0f}};
    for (int level = 0; level < 3; level++) {
        const Expect& e = table[level];
        SlotRun run(level, 34);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;
        PatternFrame f = run.stepTo(51);
        ASSERT_GT(f.fired, 0);
        std::vector<BulletPrm*> v = run.lastFired();
        const float turn = 51 * 0.0069813174f;
        int idx = 0;
        for (int j = 0; j <= e.setALast; j++, idx++) {
            float theta = (float)j * (level == 0 ? 2.0943952f : HALF_PI) + turn;
            EXPECT_NEAR(v[idx]->angle, theta, 1e-5);
            EXPECT_EQ(v[idx]->color, 0);
            EXPECT_NEAR(std::hypot(v[idx]->x - 448, v[idx]->y - 160), 800 - 2.7f, 1e-2);
            EXPECT_EQ(v[idx]->persistent, 1);
            EXPECT_EQ(v[idx]->alpha == 255, run.rig.barrage->work4[j] > 0);
            EXPECT_EQ(v[idx]->hittable == 1, run.rig.barrage->work4[j] > 0);
        }
        EXPECT_NEAR(v[idx]->angle, (float)e.setBFirst * e.setBStep - turn, 1e-5);
        EXPECT_EQ(v[idx]->color, 2);
        const int spokes = (int)v.size();
        run.stepTo(51 + 60);
        v = ofAge(run, 61);
        ASSERT_EQ((int)v.size(), spokes);
        EXPECT_NEAR(v[0]->speed, e.endSpeed, 1e-4);
        // They fly through the boss (and die there) while persistent, and go when that ends at age 180.
        run.stepTo(51 + 179);
        v = ofAge(run, 180);
        ASSERT_EQ((int)v.size(), spokes);
        for (BulletPrm* p : v) {
            EXPECT_EQ(p->persistent, 1);
            EXPECT_EQ(p->alive, 0);
        }
        run.stepTo(51 + 180);
        EXPECT_TRUE(ofAge(run, 181).empty());

        SlotRun second(level, 34);
        second.rig.moveBoss = false;
        second.rig.player.y = 5000;
        second.rig.setHpPercent(50);
        f = second.stepTo(0);
        ASSERT_EQ(f.fired, e.secondCount);
        v = second.lastFired();
        EXPECT_EQ(v[0]->speed, e.speedA);
        EXPECT_EQ(v[0]->state, 1);
        EXPECT_EQ(v[4]->speed, e.speedB);
        second.stepTo(119);
        v = ofAge(second, 120);
        ASSERT_FALSE(v.empty());
        for (BulletPrm* p : v) EXPECT_EQ(p->persistent, 1);
        second.stepTo(120);
        for (BulletPrm* p : ofAge(second, 121)) EXPECT_EQ(p->persistent, 0);
    }
}

// Pattern 34 clears the field exactly once, on the first frame below the threshold, with a vanish effect per
// bullet; a spoke star that reaches the boss dies.
TEST(Chapter4MiddlePattern, Barrage034ClearsOnce) {
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 34);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;
        run.stepTo(400);
        int before = (int)run.rig.barrage->bullets.size();
        ASSERT_GT(before, 0);
        int dead = 0;
        for (Bullet* b : run.rig.barrage->bullets) dead += b->prm.alive == 0 ? 1 : 0;
        EXPECT_GT(dead, 0);  // spokes that reached the boss
        EXPECT_FALSE(run.rig.barrage->flag);
        run.rig.setHpPercent(50);
        PatternFrame f = run.step();
        EXPECT_EQ(run.rig.effects.disappear, before);
        EXPECT_TRUE(run.rig.barrage->flag);
        EXPECT_EQ(f.live, f.fired);  // only the new spokes are left
        for (Bullet* b : run.rig.barrage->bullets) EXPECT_EQ(b->prm.state, 1);
        run.stepTo(450);
        EXPECT_EQ(run.rig.effects.disappear, before);
    }
}

// Everything a run did: bullets and draws per frame, then where every bullet ended.
std::vector<float> play(int level, int slot, int seed, float hp) {
    SlotRun run(level, slot, seed);
    run.rig.setHpPercent(hp);
    return playRecord(run, 600);
}

TEST(Chapter4MiddlePattern, SameSeedSamePlay) {
    for (int slot = 31; slot <= 34; slot++)
        for (int level = 0; level < 3; level++)
            for (float hp : {100.0f, 30.0f})
                EXPECT_EQ(play(level, slot, 777, hp), play(level, slot, 777, hp))
                    << "slot " << slot << " level " << level << " life " << hp;
}

}  // namespace

}  // namespace chapter4_boss_patterns_b_test
