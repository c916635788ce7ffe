// The extra chapter's boss patterns (slots 56 to 80) in the pattern rig: the set-up pauses, the shared wall
// bounce and proximity kick, the corridor of 59, the breakaway of 62, the turning back of 68, the swaps of
// 71, the stop and relaunch of 74, the beams of 78, the columns and knocks of 79, the stages and clears of
// 80, the draws the random patterns take frame by frame, and same-seed replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "barrage/ExtraBossPatternsE.h"
#include "barrage/ExtraPatternRig.h"
#include "barrage/PatternKit.h"
#include "barrage/TestBarrage.h"
#include "kit/random.h"
#include "play/Bullet.h"
#include "play/Laser.h"
#include "play/Launcher.h"

namespace extra_boss_patterns_test {

namespace {
constexpr float PI = PatternKit::PI;
constexpr int SEED = 20261217;

int countIf(const std::vector<BulletPrm>& v, bool (*f)(const BulletPrm&)) {
    return (int)std::count_if(v.begin(), v.end(), f);
}

// The bullets of the barrage now, by pointer, for following one bullet from frame to frame.
std::set<Bullet*> livePointers(BarrageBoss& b) {
    std::set<Bullet*> out;
    for (Bullet* x : b.bullets) out.insert(x);
    return out;
}
}  // namespace

TEST(ExtraBossPatterns, NothingButTheSetUpBeforeCount30) {
    struct Case {
        int slot, setUpShots;
    };
    for (int level = 0; level < 2; level++) {
        for (Case c : {Case{56, 0}, Case{57, 0}, Case{58, 0}, Case{60, 0}, Case{61, 0}, Case{62, 0},
                       Case{66, 0}, Case{69, 1}, Case{71, 3}}) {
            ExtraRig run(level, c.slot, SEED, false);
            int fired = 0;
            for (int f = 0; f < 30; f++) fired += (int)run.step().shots.size();
            EXPECT_EQ(fired, c.setUpShots) << "slot " << c.slot << " level " << level;
        }
    }
}

// The wall bounce of 65 to 67: inner layer (state 0) at 83 / 813, outer (state 1) at 20 / 876, braking by 0.1
// while younger than the limit, mirrored once in x, recoloured only where asked.
TEST(ExtraBossPatterns, WallBounceTable) {
    struct Case {
        int state;
        float x;
        int age, limit, bounceColor;
        int wantState;
        float wantAngle, wantSpeed;
        int wantColor;
    };
    const float a = 0.3f;
    const Case cases[] = {
        {0, 82.9f, 0, 40, -1, 2, PI - a, 9.9f, 5},    {0, 813.1f, 39, 40, 2, 2, PI - a, 9.9f, 2},
        {0, 83.0f, 39, 40, 2, 0, a, 9.9f, 5},         {0, 813.0f, 40, 40, -1, 0, a, 10.0f, 5},
        {1, 82.0f, 10, 40, 2, 1, a, 9.9f, 5},         {1, 19.9f, 10, 20, 2, 2, PI - a, 9.9f, 2},
        {1, 876.5f, 20, 20, -1, 2, PI - a, 10.0f, 5}, {2, 0.0f, 0, 40, 2, 2, a, 10.0f, 5},
    };
    for (const Case& c : cases) {
        RecordingEffects effects;
        FakePlayer player;
        TestBarrage b(&player, &effects);
        Bullet* x = b.fire(c.x, 300, BulletType::Barrier, 10, a);
        x->prm.state = c.state;
        x->prm.count = c.age;
        x->prm.color = 5;
        PatternKit::wallBounce(b, c.limit, c.bounceColor);
        EXPECT_EQ(x->prm.state, c.wantState) << c.x;
        EXPECT_FLOAT_EQ(x->prm.angle, c.wantAngle) << c.x;
        EXPECT_FLOAT_EQ(x->prm.speed, c.wantSpeed) << c.x;
        EXPECT_EQ(x->prm.color, c.wantColor) << c.x;
    }
}

TEST(ExtraBossPatterns, Barrage065EasyRecoloursAtTheWallNormalDoesNot) {
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 65, SEED, false);
        run.stepTo(200);
        int bounced = 0, kept = 0;
        for (const BulletPrm& p : run.bullets()) {
            if (p.state != 2) continue;
            bounced++;
            if (level == 0) {
                EXPECT_EQ(p.color, 2);
            } else if (p.color == 0) {
                kept++;  // an inner-layer bullet of Normal keeps its colour 0
            }
        }
        EXPECT_GT(bounced, 0) << "level " << level;
        if (level == 1) {
            EXPECT_GT(kept, 0);
        }
    }
}

// The proximity kick (patterns 32 and 79): state, age and squared distance in single precision, list order.
TEST(ExtraBossPatterns, KickNearTakesTheCloseOnesOfTheStateInListOrder) {
    RecordingEffects effects;
    FakePlayer player;
    TestBarrage b(&player, &effects);
    struct Put {
        float x, y;
        int state, age;
    };
    const Put puts[] = {{100, 100, 2, 0},  {149.9f, 100, 2, 0}, {150, 100, 2, 0}, {130, 130, 2, 0},
                        {100, 100, 1, 99}, {110, 90, 2, 51},    {110, 90, 2, 50}};
    for (const Put& p : puts) {
        Bullet* x = b.fire(p.x, p.y);
        x->prm.state = p.state;
        x->prm.count = p.age;
    }
    std::vector<int> order;
    PatternKit::kickNear(b, 100, 100, 2500, 2, -1, [&](BulletPrm& q) {
        order.push_back((int)q.x * 1000 + (int)q.y);
        q.state = 3;
    });
    EXPECT_EQ(order, (std::vector<int>{100100, 149100, 130130, 110090, 110090}));
    // Only older than 50 frames, as pattern 32 asks.
    for (Bullet* x : b.bullets) x->prm.state = 2;
    order.clear();
    PatternKit::kickNear(b, 100, 100, 2916, 2, 50, [&](BulletPrm& q) { order.push_back(q.count); });
    EXPECT_EQ(order, (std::vector<int>{99, 51}));
}

TEST(ExtraBossPatterns, Barrage057StreamsCurlBelowHalfLifeBigBallsDoNot) {
    const float curl[2] = {PI / 1120, PI / 920};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 57, SEED, false);
        run.rig.setHpPercent(40);
        run.stepTo(299);
        std::map<Bullet*, BulletPrm> before;
        for (Bullet* x : run.barrage().bullets) before[x] = x->prm;
        run.step();
        int curled = 0, straight = 0;
        for (Bullet* x : run.barrage().bullets) {
            auto it = before.find(x);
            if (it == before.end()) continue;
            float turned = x->prm.angle - it->second.angle;
            if (x->prm.state == 2) {
                EXPECT_EQ(turned, 0.0f);
                straight++;
            } else if (it->second.count > 30) {
                EXPECT_NEAR(turned, x->prm.state == 0 ? -curl[level] : curl[level], 1e-6f);
                curled++;
            } else {
                EXPECT_EQ(turned, 0.0f);  // not older than 30 yet
            }
        }
        EXPECT_GT(curled, 0);
        EXPECT_GT(straight, 0);
    }
}

// Pattern 59: the corridor between the guide beams narrows from 600 pixels to 100 (Easy 200) from the
// beams' frame 150 (Easy 30); stream bullets fired up to count 150 never get state 0, and on Normal cannot
// hit before the steering starts; later state-0 bullets are absorbed in the corridor with a vanish effect and
// set off again in colour 2 from 0.1, gaining 0.04 (Easy 0.025) a frame.
TEST(ExtraBossPatterns, Barrage059CorridorAndAbsorption) {
    struct Level {
        int level, beamsAt;
        float narrowest, gain, speedBase;
        int firstNarrowing, lastNarrowing;
    };
    // On Easy the launchers' own slide still places them at count 30, undoing that frame's narrowing.
    for (Level e : {Level{0, 30, 200, 0.025f, 4.0f, 35, 1030}, Level{1, 150, 100, 0.04f, 3.0f, 150, 1395}}) {
        ExtraRig run(e.level, 59, SEED, false);
        std::set<Bullet*> absorbed;
        for (int f = 0; f <= 1400; f++) {
            ExtraFrame fr = run.step();
            for (const BulletPrm& p : fr.shots) {
                EXPECT_GE(p.speed, e.speedBase);
                EXPECT_LE(p.speed, e.speedBase + 3);
                if (f <= 150) {
                    EXPECT_GE(p.state, 1) << f;
                }
                if (f < e.beamsAt) {  // from then on the corridor steering makes those outside it hittable
                    EXPECT_EQ(p.hittable, 0) << f;
                }
            }
            BarrageBoss& b = run.barrage();
            ASSERT_EQ(fr.lasers, f < e.beamsAt ? 0 : 2) << f;
            if (f >= e.beamsAt) {
                ASSERT_EQ(b.launchers.size(), 2u);
                EXPECT_NEAR(b.launchers[0]->y, 0, 1e-3f);
                float width = b.launchers[1]->x - b.launchers[0]->x;
                int steps = f < e.firstNarrowing ? 0 : (f - e.firstNarrowing) / 5 + 1;
                float want = std::max(e.narrowest, 600.0f - 2.0f * (float)steps);
                EXPECT_FLOAT_EQ(width, want) << f;
                for (Laser* l : run.rig.boss.getLaserList()) {
                    EXPECT_EQ(l->hitScale, 0.0f);
                    // The beams follow before the corridor narrows, so they lag a pixel on narrowing frames.
                    bool lags =
                        (f % 5 == 0 && f >= e.firstNarrowing && f <= e.lastNarrowing) || f == e.beamsAt;
                    EXPECT_NEAR(l->x, b.launchers[l->batch]->x, lags ? 1.0f : 0.0f);
                    EXPECT_EQ(l->halfWidth, 3.0f);
                    EXPECT_EQ(l->length, 1300);
                    EXPECT_EQ(l->angle, PatternKit::HALF_PI);
                }
            }
            for (Bullet* x : b.bullets) {
                const BulletPrm& p = x->prm;
                if (p.alpha == 16) {
                    EXPECT_GE(p.state, 1);
                    EXPECT_LE(p.state, 4);  // RandomUpTo(3) is 0 to 3, plus 1 up to count 150
                    EXPECT_EQ(p.hittable, 0);
                }
                if (p.state == 10) {
                    absorbed.insert(x);
                    EXPECT_TRUE(p.color == 2 || p.color == 0);
                    EXPECT_EQ(p.hittable, 1);
                    if (p.count <= 120) {
                        EXPECT_NEAR(p.speed, 0.1f + e.gain * (float)p.count, 1e-3f);
                    }
                }
            }
            if (f == 400) {
                EXPECT_GT(absorbed.size(), 10u);
                EXPECT_EQ(run.rig.effects.vanish, (int)absorbed.size());
            }
        }
    }
}

// Pattern 62: at age 120 a bullet breaks away at 2, 2, 4, 4, 6, 6 by its place in the spoke, turned by
// +pi/6 (even) or -pi/6 (odd), then curls by pi/1080 a frame.
TEST(ExtraBossPatterns, Barrage062RelaunchAngles) {
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 62, SEED, false);
        run.stepTo(154);
        std::map<Bullet*, BulletPrm> before;
        for (Bullet* x : run.barrage().bullets)
            if (x->prm.count == 120) before[x] = x->prm;  // fired at 35: age 120 in the next call
        ASSERT_GT(before.size(), 10u);                    // the rest left the field upwards
        run.step();
        std::map<Bullet*, BulletPrm> at120;
        for (Bullet* x : run.barrage().bullets) {
            auto it = before.find(x);
            if (it == before.end()) continue;
            const BulletPrm &now = x->prm, &was = it->second;
            bool even = now.state % 2 == 0;
            EXPECT_EQ(now.speed, (float)((now.state / 2 + 1) * 2));
            EXPECT_NEAR(now.angle - was.angle, even ? PI / 6 : -PI / 6, 1e-6f);
            at120[x] = now;
        }
        EXPECT_GT(at120.size(), 10u);
        run.step();
        for (Bullet* x : run.barrage().bullets) {
            auto it = at120.find(x);
            if (it == at120.end()) continue;
            EXPECT_NEAR(x->prm.angle - it->second.angle, x->prm.state % 2 == 0 ? PI / 1080 : -PI / 1080,
                        1e-6f);
        }
    }
}

TEST(ExtraBossPatterns, Barrage062NormalComesFasterAtHalfLife) {
    ExtraRig run(1, 62, SEED, false);
    run.rig.setHpPercent(50);
    std::vector<int> volleys;
    for (int f = 0; f <= 100; f++)
        if (!run.step().shots.empty()) volleys.push_back(f);
    EXPECT_EQ(volleys, (std::vector<int>{44, 66, 88}));
    ExtraRig easy(0, 62, SEED, false);
    easy.rig.setHpPercent(10);
    volleys.clear();
    for (int f = 0; f <= 100; f++)
        if (!easy.step().shots.empty()) volleys.push_back(f);
    EXPECT_EQ(volleys, (std::vector<int>{35, 70}));
}

// Pattern 68: one draw per 120 frames for the burst angle, and two for each stick that turns back at the
// edge (its turn, then its new speed), in list order. A stick turns back in the call after the frame that
// left it outside the field while free (or about to be freed at age 150).
TEST(ExtraBossPatterns, Barrage068TurnBackDraws) {
    const float lo[2] = {1.3f, 2.0f}, hi[2] = {2.3f, 4.0f};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 68, SEED, true);
        std::map<Bullet*, BulletPrm> due;  // sticks that turn back in the next call, as they stand
        int turnedTotal = 0;
        for (int f = 0; f < 900; f++) {
            ExtraFrame fr = run.step();
            EXPECT_EQ(fr.draws, (f % 120 == 0 ? 1 : 0) + 2 * (int)due.size())
                << "level " << level << " frame " << f;
            turnedTotal += (int)due.size();
            std::map<Bullet*, BulletPrm> next;
            for (Bullet* x : run.barrage().bullets) {
                const BulletPrm& p = x->prm;
                auto it = due.find(x);
                if (it != due.end() && p.state == 4) {
                    EXPECT_EQ(p.color, 4);
                    EXPECT_GE(p.speed, lo[level] - 1e-4f);
                    EXPECT_LE(p.speed, hi[level] + 1e-4f);
                    float turn = p.angle - it->second.angle;
                    EXPECT_GE(turn, 2.3561945f - 1e-4f);
                    EXPECT_LE(turn, 2.3561945f + PI / 2 + PI / 60 + 1e-4f);
                }
                bool free = p.state == 2 || (p.state == 1 && p.count > 149);
                bool outside = p.x < 0 || p.x > 896 || p.y < 0 || p.y > 960;
                if (free && outside) next[x] = p;
            }
            due.swap(next);
        }
        EXPECT_GT(turnedTotal, 20) << "level " << level;
    }
}

// Pattern 71: falling rings are solid and rising ones ghosts until 300, then the other way until 600.
TEST(ExtraBossPatterns, Barrage071SolidityAt299300And600) {
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 71, SEED, false);
        auto check = [&](int frame, int solidState) {
            int rings = 0;
            for (const BulletPrm& p : run.bullets()) {
                if (p.state > 1) continue;
                rings++;
                bool solid = p.state == solidState;
                EXPECT_EQ(p.hittable, solid ? 1 : 0) << "frame " << frame << " level " << level;
                EXPECT_EQ(p.alpha, solid ? 255.0f : 64.0f) << "frame " << frame << " level " << level;
            }
            EXPECT_GT(rings, 0);
        };
        run.stepTo(299);
        check(299, 0);
        run.step();
        check(300, 1);
        EXPECT_TRUE(run.requested(SeId::Laser));
        run.stepTo(540);
        EXPECT_TRUE(run.requested(SeId::Freeze));
        run.stepTo(570);
        EXPECT_TRUE(run.requested(SeId::Freeze));
        run.stepTo(599);
        check(599, 1);
        run.step();
        check(600, 0);
        EXPECT_TRUE(run.requested(SeId::Laser));
        int sparks = 0;
        for (const BulletPrm& p : run.bullets()) {
            if (p.state < 2) continue;
            sparks++;
            EXPECT_EQ(p.speed, 0.0f);
            EXPECT_EQ(p.hittable, 0);
            EXPECT_EQ(p.color, 0);  // blinked twice
        }
        EXPECT_EQ(sparks, 3);
    }
}

TEST(ExtraBossPatterns, Barrage071NormalSpeedsUpBelow60Percent) {
    ExtraRig run(1, 71, SEED, false);
    run.rig.setHpPercent(59.9f);
    std::vector<int> volleys;
    for (int f = 0; f <= 60; f++)
        if (run.step().shots.size() == 6) volleys.push_back(f);
    EXPECT_EQ(volleys, (std::vector<int>{36, 45, 54}));
}

// Pattern 74: a ring bullet brakes by 0.03 until it stops (its age restarts), waits until its age exceeds 60
// and relaunches at the level's speed, turned by pi/6 one way or the other by layer.
TEST(ExtraBossPatterns, Barrage074StopAndRelaunch) {
    const float relaunch[2] = {3.5f, 5.0f};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 74, SEED, false);
        run.step();
        std::set<Bullet*> ringA = livePointers(run.barrage());
        std::map<Bullet*, int> stoppedAt;
        std::map<Bullet*, float> stoppedAngle;
        int relaunched = 0;
        for (int f = 1; f < 400; f++) {
            run.step();
            std::set<Bullet*> live = livePointers(run.barrage());
            for (auto it = ringA.begin(); it != ringA.end();) {
                if (!live.count(*it)) {
                    it = ringA.erase(it);  // gone: its address may serve a new bullet
                    continue;
                }
                Bullet* x = *it++;
                const BulletPrm& p = x->prm;
                if (p.state == 2 && !stoppedAt.count(x)) {
                    stoppedAt[x] = f;
                    stoppedAngle[x] = p.angle;
                    EXPECT_EQ(p.speed, 0.0f);
                    EXPECT_EQ(p.count, 1);
                }
                if (p.state == 4 && stoppedAt.count(x) && stoppedAt[x] + 61 == f && p.count == 62) {
                    relaunched++;
                    EXPECT_EQ(p.speed, relaunch[level]);
                    EXPECT_NEAR(p.angle - stoppedAngle[x], PI / 6, 1e-5f);
                }
            }
        }
        ASSERT_FALSE(stoppedAt.empty());
        int first = stoppedAt.begin()->second;
        for (auto& [x, f] : stoppedAt) EXPECT_EQ(f, first);
        EXPECT_NEAR(first, level == 0 ? 133 : 166, 1);  // 4.0 / 0.03 and 5.0 / 0.03 frames
        EXPECT_EQ(relaunched, (int)stoppedAt.size());
    }
}

// Pattern 78: a big ball turns into a harmless aimed beam at age 30, which widens, hurts, then shrinks away.
TEST(ExtraBossPatterns, Barrage078BeamsWidenHurtAndShrink) {
    struct Expect {
        int level;
        int hurtsFrom;
        float widest;
        int goneAge;  // the beam's age at which it is taken away
    };
    for (Expect e : {Expect{0, 60, 42.0f, 150}, Expect{1, 20, 3.0f, 154}}) {
        ExtraRig run(e.level, 78, SEED, false);
        run.stepTo(29);
        EXPECT_TRUE(run.rig.boss.getLaserList().empty());
        run.step();
        std::vector<Laser*>& beams = run.rig.boss.getLaserList();
        ASSERT_EQ(beams.size(), 8u);
        EXPECT_TRUE(run.requested(SeId::Laser));
        for (const BulletPrm& p : run.bullets()) {
            if (p.type == BulletType::Odama && p.count == 31) {
                EXPECT_EQ(p.hittable, 0);
                EXPECT_EQ(p.alpha, 0.0f);
            }
        }
        Laser* beam = beams[0];
        EXPECT_EQ(beam->batch, 5);
        EXPECT_EQ(beam->length, 1300);
        EXPECT_EQ(beam->hitScale, 0.0f);
        // Beam age n is seen by the call of frame 30 + n.
        run.stepTo(30 + e.hurtsFrom - 1);
        EXPECT_EQ(beam->hitScale, 0.0f);
        run.step();
        EXPECT_EQ(beam->hitScale, 1.0f);
        run.stepTo(30 + 139);
        EXPECT_NEAR(beam->halfWidth, e.widest, 1e-4f);
        EXPECT_EQ(beam->hitScale, 1.0f);
        run.step();
        EXPECT_EQ(beam->hitScale, 0.0f);
        auto held = [&run](const Laser* l) {
            const std::vector<Laser*>& list = run.rig.boss.getLaserList();
            return std::find(list.begin(), list.end(), l) != list.end();
        };
        run.stepTo(30 + e.goneAge - 1);
        ASSERT_TRUE(held(beam)) << "level " << e.level;
        EXPECT_TRUE(beam->alive) << "level " << e.level;
        run.step();  // shrunk away: cleared and deleted by the boss's beam list in the same frame
        EXPECT_FALSE(held(beam)) << "level " << e.level;
    }
}

// Pattern 79: a star that has waited 120 frames at the top falls with five copies, each 1 slower; big balls
// knock every falling star closer than 50 into a random direction with the heavy sound. Draws per frame: one
// per rising star, one per star that starts falling (each pair 187 calls after it rose), two per falling star
// that stood within 50 of a big ball (those of the call included) when the call began.
TEST(ExtraBossPatterns, Barrage079ColumnCopiesAndKnocks) {
    const int risePeriod[2] = {32, 20};
    const float fallLo[2] = {3.8f, 4.5f}, fallHi[2] = {5.1f, 6.5f};
    const float knockLo[2] = {1.8f, 2.2f}, knockHi[2] = {3.2f, 4.2f};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 79, SEED, true);
        int columns = 0, knocks = 0;
        std::map<Bullet*, int> lastState;
        for (int f = 0; f < 2400; f++) {
            std::vector<std::pair<float, float>> balls;
            std::vector<BulletPrm> falling;
            for (Bullet* x : run.barrage().bullets) {
                if (x->prm.state == 10) balls.push_back({x->prm.x, x->prm.y});
                if (x->prm.state == 2) falling.push_back(x->prm);
            }
            const bool fromL0 = level == 1 ? f > 240 && f % 180 == 0 : f > 240 && f % 340 == 0;
            const bool fromL1 = level == 1 ? fromL0 : f > 240 && f % 340 == 170;
            const auto& launchers = run.barrage().launchers;
            if (fromL0 && !launchers.empty()) balls.push_back({launchers[0]->x, launchers[0]->y});
            if (fromL1 && launchers.size() > 1) balls.push_back({launchers[1]->x, launchers[1]->y});
            int dueKnocks = 0;
            for (const BulletPrm& q : falling) {
                for (const auto& b : balls) {
                    float dx = b.first - q.x, dy = b.second - q.y;
                    if (dx * dx + dy * dy < 2500.0f) {
                        dueKnocks++;
                        break;
                    }
                }
            }
            const int dueFalls = f >= 187 && (f - 187) % risePeriod[level] == 0 ? 2 : 0;
            ExtraFrame fr = run.step();
            std::vector<BulletPrm> copies;
            for (const BulletPrm& p : fr.shots)
                if (p.state == 2) copies.push_back(p);
            ASSERT_EQ(copies.size() % 5, 0u);
            for (size_t i = 0; i < copies.size(); i += 5) {
                columns++;
                float top = copies[i].speed + 1;
                EXPECT_GE(top, fallLo[level] - 1e-4f);
                EXPECT_LE(top, fallHi[level] + 1e-4f);
                for (size_t j = 0; j < 5; j++) {
                    const BulletPrm& c = copies[i + j];
                    EXPECT_EQ(c.x, copies[i].x);
                    EXPECT_EQ(c.y, -10.0f);
                    EXPECT_EQ(c.speed, top - (float)(j + 1));
                    EXPECT_EQ(c.angle, PatternKit::HALF_PI);
                    EXPECT_EQ(c.alpha, 255.0f);
                    EXPECT_EQ(c.hittable, 1);
                    EXPECT_EQ(c.color, 0);
                }
            }
            std::map<Bullet*, int> now;
            int knockedNow = 0;
            for (Bullet* x : run.barrage().bullets) {
                now[x] = x->prm.state;
                auto it = lastState.find(x);
                if (x->prm.state == 3 && it != lastState.end() && it->second == 2) {
                    knockedNow++;
                    EXPECT_EQ(x->prm.color, 2);
                    EXPECT_GE(x->prm.speed, knockLo[level] - 1e-4f);
                    EXPECT_LE(x->prm.speed, knockHi[level] + 1e-4f);
                }
            }
            if (knockedNow > 0) {
                EXPECT_TRUE(run.requested(SeId::BigBulletHit));
            }
            knocks += knockedNow;
            lastState.swap(now);
            EXPECT_EQ((int)copies.size(), 5 * dueFalls) << "level " << level << " frame " << f;
            EXPECT_EQ(knockedNow, dueKnocks) << "level " << level << " frame " << f;
            EXPECT_EQ(fr.draws, (f % risePeriod[level] == 0 ? 2 : 0) + dueFalls + 2 * dueKnocks)
                << "level " << level << " frame " << f;
        }
        EXPECT_GT(columns, 20) << "level " << level;
        EXPECT_GT(knocks, 0) << "level " << level;
    }
}

// The launcher of the lower right corner is lost while sliding out when the boss starts right of 557.6:
// the big balls then come from the other launcher only.
TEST(ExtraBossPatterns, Barrage079FiresOnlyFromTheLaunchersThatRemain) {
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 79, SEED, false);
        run.rig.boss.x = 600;
        run.stepTo(30);
        ASSERT_EQ(run.barrage().launchers.size(), 1u);
        EXPECT_NEAR(run.barrage().launchers[0]->x, 600 - 428, 1e-3f);
        int balls = 0;
        for (int f = 31; f <= 720; f++) {
            for (const BulletPrm& p : run.step().shots) {
                if (p.type != BulletType::Odama) continue;
                balls++;
                EXPECT_NEAR(p.x, 172.0f, 1e-3f);
                EXPECT_NEAR(p.y, 940.0f, 1e-3f);
                EXPECT_TRUE(level == 1 ? f % 180 == 0 : f % 340 == 170) << f;
            }
        }
        EXPECT_EQ(balls, level == 1 ? 3 : 1);  // Normal at 360, 540 and 720; Easy at 510
    }
}

// Pattern 80: its own time limit, the move to (448, 360), the stage by life, a clear on entering each later
// stage in turn, the gaps of each stage's rings.
TEST(ExtraBossPatterns, Barrage080StagesClearsAndGaps) {
    struct Level {
        int level, limit;
        float stage2, stage3;
        int gap1, gap2, gap3;
        float fastSpeed;
    };
    for (Level e : {Level{0, 5940, 70, 40, 35, 20, 9, 7.5f}, Level{1, 10800, 75, 40, 16, 12, 6, 9.0f}}) {
        ExtraRig run(e.level, 80, SEED, false);
        run.step();
        EXPECT_EQ(run.rig.boss.time.get(), e.limit);
        EXPECT_EQ(run.rig.boss.timeLimit, e.limit);
        ExtraFrame f = run.stepTo(40);
        ASSERT_EQ(f.shots.size(), 150u);
        EXPECT_EQ(countIf(f.shots, [](const BulletPrm& p) { return p.alpha == 10; }), e.gap1);
        EXPECT_EQ(countIf(f.shots, [](const BulletPrm& p) { return p.persistent == 1 && p.additive == 1; }),
                  150);
        // Stage 2: the field is cleared once.
        run.rig.setHpPercent(e.stage2);
        int before = (int)run.barrage().bullets.size();
        f = run.step();
        EXPECT_EQ(run.barrage().stepCount, 1);
        EXPECT_EQ(run.rig.effects.disappear, before);
        EXPECT_EQ(f.live, 0);
        EXPECT_FLOAT_EQ(run.rig.boss.x, 448);
        EXPECT_FLOAT_EQ(run.rig.boss.y, 360);
        int stage2At = e.level == 0 ? 380 : 300;
        f = run.stepTo(stage2At);
        ASSERT_EQ(f.shots.size(), 150u);
        EXPECT_EQ(f.shots[0].state, 2);
        EXPECT_EQ(countIf(f.shots, [](const BulletPrm& p) { return p.alpha == 10; }), 2 * e.gap2);
        // Stage 3.
        run.rig.setHpPercent(e.stage3);
        run.step();
        EXPECT_EQ(run.barrage().stepCount, 2);
        int stage3At = e.level == 0 ? 400 : 360;
        f = run.stepTo(stage3At);
        ASSERT_EQ(f.shots.size(), 150u);
        EXPECT_EQ(f.shots[0].state, 4);
        EXPECT_EQ(countIf(f.shots, [](const BulletPrm& p) { return p.alpha == 10; }), 10 * e.gap3);
        // Stage 4: faster rings.
        run.rig.setHpPercent(25);
        run.step();
        EXPECT_EQ(run.barrage().stepCount, 3);
        f = run.stepTo(480);
        ASSERT_EQ(f.shots.size(), 150u);
        EXPECT_EQ(f.shots[0].state, 6);
        EXPECT_NEAR(f.shots[0].speed, e.fastSpeed - 0.053f, 1e-5f);
        f = run.stepTo(520);
        EXPECT_EQ(f.shots[0].state, 7);
        EXPECT_NEAR(f.shots[1].angle - f.shots[0].angle, -0.041887902f, 1e-5f);
    }
}

TEST(ExtraBossPatterns, Barrage080LifeThatSkipsAStageSkipsTheClears) {
    ExtraRig run(1, 80, SEED, false);
    run.stepTo(40);
    run.rig.setHpPercent(20);
    run.stepTo(1000);
    EXPECT_EQ(run.barrage().stepCount, 0);
    EXPECT_EQ(run.rig.effects.disappear, 0);
    EXPECT_GT(run.barrage().bullets.size(), 150u);
}

TEST(ExtraBossPatterns, Barrage080GapRuleTable) {
    const ExtraBossPatternsE::Row080& k = ExtraBossPatternsE::rows080[1];  // G1 16, G2 12, G3 6
    struct Case {
        int state, r;
        bool gap;
    };
    const Case cases[] = {{0, 0, true},    {0, 15, true},   {0, 16, false},  {0, -1, false}, {1, 0, false},
                          {1, -1, true},   {1, -16, true},  {1, -17, false}, {2, 11, true},  {2, 12, false},
                          {2, 60, true},   {2, 71, true},   {2, 72, false},  {3, -72, true}, {3, -60, false},
                          {3, -61, true},  {4, 5, true},    {4, 6, false},   {6, 140, true}, {6, 146, false},
                          {5, 0, false},   {5, -1, true},   {5, -6, true},   {7, -7, false}, {7, -136, true},
                          {7, -141, true}, {7, -142, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ExtraBossPatternsE::inGap080(k, c.state, c.r), c.gap) << c.state << " " << c.r;
    const ExtraBossPatternsE::Row080& e = ExtraBossPatternsE::rows080[0];
    EXPECT_EQ(ExtraBossPatternsE::stageOf080(e, 75.01f), 1);
    EXPECT_EQ(ExtraBossPatternsE::stageOf080(e, 75), 2);
    EXPECT_EQ(ExtraBossPatternsE::stageOf080(e, 50), 3);
    EXPECT_EQ(ExtraBossPatternsE::stageOf080(e, 25.5f), 3);
    EXPECT_EQ(ExtraBossPatternsE::stageOf080(e, 25), 4);
    EXPECT_EQ(ExtraBossPatternsE::stageOf080(k, 80), 2);
    EXPECT_EQ(ExtraBossPatternsE::stageOf080(k, 55), 3);
}

// The draws each random pattern takes, frame by frame over its first frames.
TEST(ExtraBossPatterns, DrawLogs) {
    struct Log {
        int slot, level, frames;
        int (*draws)(int frame);
    };
    const Log logs[] = {
        {59, 0, 120, [](int f) { return f % 5 == 0 ? 15 : 0; }},
        {59, 1, 120, [](int f) { return f % 2 == 0 ? 15 : 0; }},
        {71, 0, 300, [](int f) { return f >= 30 && f % 22 == 0 ? 12 : 0; }},
        {71, 1, 300, [](int f) { return f >= 30 && f % 13 == 0 ? 12 : 0; }},
        {78, 0, 300, [](int f) { return f % 10 == 0 ? 2 : 0; }},
        {78, 1, 300, [](int f) { return f % 10 == 0 ? 6 : 0; }},
        {79, 0, 150, [](int f) { return f % 32 == 0 ? 2 : 0; }},  // before any star has waited at the top
        {79, 1, 150, [](int f) { return f % 20 == 0 ? 2 : 0; }},
        {68, 0, 241, [](int f) { return f % 120 == 0 ? 1 : 0; }},
    };
    for (const Log& l : logs) {
        ExtraRig run(l.level, l.slot, SEED, true);
        for (int f = 0; f < l.frames; f++)
            ASSERT_EQ(run.step().draws, l.draws(f))
                << "slot " << l.slot << " level " << l.level << " frame " << f;
    }
}

// The draw order within a volley: replaying the generator gives each bullet's values.
TEST(ExtraBossPatterns, DrawOrderWithinAVolley) {
    {
        ExtraRig run(1, 59, SEED, false);
        ExtraFrame f = run.step();
        SeedRandom(SEED, 0);
        for (const BulletPrm& p : f.shots) {
            EXPECT_EQ(p.y, (float)RandomUpTo(960));
            EXPECT_EQ(p.state, RandomUpTo(3) + 1);
            EXPECT_EQ(p.speed, (float)((double)randZeroTo(3) + 3.0));
        }
    }
    {
        ExtraRig run(0, 71, SEED, false);
        ExtraFrame f = run.stepTo(44);
        SeedRandom(SEED, 0);
        for (const BulletPrm& p : f.shots) {
            EXPECT_EQ(p.x, (float)RandomUpTo(896));
            EXPECT_EQ(p.speed, (float)((double)randPlusMinus(1.5f) + 2.5));
        }
    }
    {
        ExtraRig run(1, 71, SEED, false);
        ExtraFrame f = run.stepTo(39);
        SeedRandom(SEED, 0);
        ASSERT_EQ(f.shots.size(), 6u);
        for (const BulletPrm& p : f.shots) {
            EXPECT_EQ(p.x, (float)RandomUpTo(896));
            EXPECT_EQ(p.speed, randPlusMinus(2) + 3.0f);
        }
    }
    {
        ExtraRig run(1, 78, SEED, false);
        ExtraFrame f = run.step();
        SeedRandom(SEED, 0);
        for (size_t i = 8; i < f.shots.size(); i++) {
            EXPECT_EQ(f.shots[i].y, (float)RandomUpTo(960));
            EXPECT_EQ(f.shots[i].speed, randZeroTo(3) + 4.0f);
        }
    }
    {
        ExtraRig run(1, 79, SEED, false);
        ExtraFrame f = run.step();
        SeedRandom(SEED, 0);
        ASSERT_EQ(f.shots.size(), 2u);
        for (const BulletPrm& p : f.shots) EXPECT_EQ(p.x, (float)RandomUpTo(896));
    }
}

namespace {
struct Play {
    std::vector<int> fired, draws;
    std::vector<float> end;
};
Play play(int level, int slot, int seed) {
    ExtraRig run(level, slot, seed, true);
    Play out;
    for (int f = 0; f < 420; f++) {
        ExtraFrame fr = run.step();
        out.fired.push_back((int)fr.shots.size());
        out.draws.push_back(fr.draws);
    }
    for (const BulletPrm& p : run.bullets()) {
        out.end.push_back(p.x);
        out.end.push_back(p.y);
        out.end.push_back(p.angle);
        out.end.push_back(p.speed);
    }
    out.end.push_back(run.rig.boss.x);
    out.end.push_back(run.rig.boss.y);
    return out;
}
}  // namespace

TEST(ExtraBossPatterns, SameSeedSamePlay) {
    for (int slot = 56; slot <= 80; slot++) {
        for (int level = 0; level < 2; level++) {
            Play a = play(level, slot, 777), b = play(level, slot, 777);
            EXPECT_EQ(a.fired, b.fired) << "slot " << slot << " level " << level;
            EXPECT_EQ(a.draws, b.draws) << "slot " << slot << " level " << level;
            EXPECT_EQ(a.end, b.end) << "slot " << slot << " level " << level;
        }
    }
}

// Pattern 63: a falling bullet stops once, just past the stop line (640 Easy, 720 Normal), and waits.
TEST(ExtraBossPatterns, Barrage063StopsJustPastTheLine) {
    const float line[2] = {640, 720}, speed[2] = {4.0f, 5.0f};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 63, SEED, false);
        run.stepTo(400);
        int stopped = 0;
        for (const BulletPrm& p : run.bullets()) {
            if (p.state != 1) continue;
            stopped++;
            EXPECT_GT(p.y, line[level]);
            EXPECT_LE(p.y, line[level] + speed[level] + 1e-3f);
            EXPECT_EQ(p.speed, 0.0f);
            EXPECT_LE(p.count, 62);
        }
        EXPECT_GT(stopped, 0) << "level " << level;
    }
}

// Pattern 64: side bullets creep in up to the level's cap (4 Easy, 8 Normal), with the level's sound; from
// count 600 they bounce back off the right edge (and on Normal the bottom edge).
TEST(ExtraBossPatterns, Barrage064SideBulletsCapAndBounce) {
    const float cap[2] = {4, 8};
    const int sound[2] = {SeId::EnemyShotSmall, SeId::EnemyShot};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 64, SEED, false);
        run.stepTo(50);
        EXPECT_TRUE(run.requested(sound[level]));
        EXPECT_EQ(run.requested(SeId::EnemyShot), level == 1);
        bool bouncedRight = false, bouncedBottom = false;
        for (int f = 51; f < 1200; f++) {
            // The player weaves, so that the side bullets aimed at its row and column do not all end on it.
            run.rig.player.x = 448 + 300 * std::sin((float)f * 0.03f);
            run.rig.player.y = 560 + 300 * std::sin((float)f * 0.05f);
            run.step();
            for (const BulletPrm& p : run.bullets()) {
                if (p.state == 0) continue;
                EXPECT_LE(p.speed, cap[level] + 0.02f + 1e-4f);
                if (p.color == 6) {
                    EXPECT_GE(f, 600);
                    if (p.state == 1) bouncedRight = true;
                    if (p.state == 2 && std::fabs(std::sin(p.angle) + 1) < 1e-3f) bouncedBottom = true;
                }
            }
        }
        EXPECT_TRUE(bouncedRight) << "level " << level;
        EXPECT_EQ(bouncedBottom, level == 1) << "level " << level;
    }
}

// Pattern 66: its bullets brake for their first 20 frames on Easy, 40 on Normal.
TEST(ExtraBossPatterns, Barrage066BrakingTime) {
    const float after[2] = {4.5f - 2.0f, 7.0f - 4.0f};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 66, SEED, false);
        run.stepTo(100);
        int seen = 0;
        for (const BulletPrm& p : run.bullets()) {
            if (p.state > 1 || p.count <= 40) continue;
            EXPECT_NEAR(p.speed, after[level], 1e-4f);
            seen++;
        }
        EXPECT_GT(seen, 0) << "level " << level;
    }
}

// Patterns 70 and 72: an aimed charm turns toward the player once at a side wall and loses its persistence
// (on Easy pattern 70 it also slows to 2.5); Easy pattern 72's charms keep their persistence for 120 frames.
TEST(ExtraBossPatterns, Barrage070And072AimedCharmsTurnAtTheWalls) {
    struct Case {
        int level, slot;
        float speed;
    };
    for (Case c : {Case{0, 70, 2.5f}, Case{1, 70, 5.0f}, Case{1, 72, 5.0f}}) {
        ExtraRig run(c.level, c.slot, SEED, false);
        run.rig.player.x = 100;  // down and to the left: the aimed charms reach the left wall
        run.rig.player.y = 500;
        int turned = 0;
        for (int f = 0; f < 900; f++) {
            run.step();
            for (const BulletPrm& p : run.bullets()) {
                if (p.state == 1) {
                    EXPECT_EQ(p.persistent, 1);
                }
                if (p.state != 2) continue;
                turned++;
                EXPECT_EQ(p.persistent, 0);
                EXPECT_EQ(p.speed, c.speed);
            }
        }
        EXPECT_GT(turned, 0) << "slot " << c.slot << " level " << c.level;
    }
    ExtraRig run(0, 72, SEED, false);
    run.stepTo(400);
    int kept = 0, released = 0;
    for (const BulletPrm& p : run.bullets()) {
        EXPECT_EQ(p.persistent, p.count <= 121 ? 1 : 0) << p.count;
        (p.persistent ? kept : released)++;
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(released, 0);
    EXPECT_GT(run.barrage().bullets.size(), 700u);  // charms off the field stay until 120 frames old
}

// Pattern 78: stars speed up after 120 frames on Easy only; their speeds are drawn as randZeroTo(1) + 2.0
// (Easy) and randZeroTo(3) + 4.0 (Normal).
TEST(ExtraBossPatterns, Barrage078StarSpeeds) {
    ExtraRig easy(0, 78, SEED, false);
    ExtraFrame f = easy.step();
    SeedRandom(SEED, 0);
    ASSERT_EQ(f.shots.size(), 9u);
    EXPECT_EQ(f.shots[8].y, (float)RandomUpTo(960));
    EXPECT_EQ(f.shots[8].speed, randZeroTo(1) + 2.0f);
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 78, SEED, false);
        run.stepTo(9);
        std::map<Bullet*, float> speeds;
        run.stepTo(120);
        for (Bullet* x : run.barrage().bullets)
            if (x->prm.state == 1 && x->prm.count == 121) speeds[x] = x->prm.speed;
        ASSERT_FALSE(speeds.empty());
        run.step();
        for (Bullet* x : run.barrage().bullets) {
            auto it = speeds.find(x);
            if (it == speeds.end()) continue;
            EXPECT_NEAR(x->prm.speed - it->second, level == 0 ? 0.1f : 0.0f, 1e-5f);
        }
    }
}

// Pattern 80: the gap counters of the third stage's rings step once every 5 frames on Easy, 10 on Normal.
TEST(ExtraBossPatterns, Barrage080GapStepsOfTheThirdStage) {
    const int step[2] = {5, 10};
    for (int level = 0; level < 2; level++) {
        ExtraRig run(level, 80, SEED, false);
        run.rig.setHpPercent(30);
        int first = 0;  // the first kind-A ring of stage 3 (the life starts below 50 %)
        run.stepTo(first);
        auto paramSum = [&run] {
            long sum = 0;
            for (const BulletPrm& p : run.bullets())
                if (p.state == 4) sum += p.param;
            return sum;
        };
        long before = paramSum();
        for (int f = first + 1; f <= first + step[level]; f++) {
            run.step();
            EXPECT_EQ(paramSum() - before, f % step[level] == 0 ? 150 : 0)
                << "level " << level << " frame " << f;
        }
    }
}

// Kept as the game has it: an aimed charm of patterns 70 and 72 that leaves through the bottom never meets a
// side wall, so it keeps its persistence and stays in the list below the field.
TEST(ExtraBossPatterns, Barrage072AimedCharmsLeavingThroughTheBottomStay) {
    ExtraRig run(1, 72, SEED, false);  // the player straight below the boss
    run.stepTo(600);
    int below = 0;
    for (const BulletPrm& p : run.bullets())
        if (p.state == 1 && p.y > 960) {
            EXPECT_EQ(p.persistent, 1);
            below++;
        }
    EXPECT_GT(below, 0);
}

}  // namespace extra_boss_patterns_test
