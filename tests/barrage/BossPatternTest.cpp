// Boss patterns of chapters 1 and 2 on every level, run in the pattern rig: volley frames, bullets per
// volley, speeds, angles, sounds and the draws each frame takes from the seeded generator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "barrage/PatternKit.h"
#include "barrage/PatternRig.h"
#include "play/Bullet.h"

namespace boss_pattern_test {

namespace {
constexpr float PI = PatternKit::PI;

std::vector<PatternFrame> runSlot(int level, int slot, int frames, float hpPercent = 100) {
    PatternRig rig(level, slot);
    rig.setHpPercent(hpPercent);
    return rig.run(frames);
}

// Bullets of the barrage with this state, in list order.
std::vector<BulletPrm*> withState(BarrageBoss& b, int state) {
    std::vector<BulletPrm*> out;
    for (Bullet* bullet : b.bullets)
        if (bullet->prm.state == state) out.push_back(&bullet->prm);
    return out;
}
}  // namespace

struct VolleyCase {
    int slot, level, frame, fired, draws;
};

class BossPatternVolleys : public ::testing::TestWithParam<VolleyCase> {};

std::string volleyName(const ::testing::TestParamInfo<VolleyCase>& info) {
    const auto& v = info.param;
    return slotCaseName(v.slot, v.level, v.frame);
}

TEST_P(BossPatternVolleys, FiresAndDrawsAtTheGivenFrame) {
    const VolleyCase& v = GetParam();
    auto frames = runSlot(v.level, v.slot, v.frame + 1);
    EXPECT_EQ(frames[v.frame].fired, v.fired)
        << "slot " << v.slot << " level " << v.level << " frame " << v.frame;
    if (v.draws >= 0) {
        EXPECT_EQ(frames[v.frame].draws, v.draws)
            << "slot " << v.slot << " level " << v.level << " frame " << v.frame;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Chapter1, BossPatternVolleys, ::testing::Values(
    // Barrage000: side shots and fans from counter 30; Hard bursts and Odama at 120.
    VolleyCase{0, 0, 29, 0, 0}, VolleyCase{0, 0, 30, 5, 0}, VolleyCase{0, 1, 30, 7, 0},
    VolleyCase{0, 1, 40, 5, 0}, VolleyCase{0, 1, 60, 7, 0}, VolleyCase{0, 2, 30, 9, 0},
    VolleyCase{0, 2, 120, 15, 0}, VolleyCase{0, 2, 123, 5, 0},
    // Barrage001: one-bullet first row at 30, rings with two draws.
    VolleyCase{1, 0, 30, 1, 0}, VolleyCase{1, 0, 150, 12, 2}, VolleyCase{1, 1, 30, 1, 0},
    VolleyCase{1, 1, 38, 2, 0}, VolleyCase{1, 1, 120, 40, 2}, VolleyCase{1, 2, 30, 43, 2},
    VolleyCase{1, 2, 35, 6, 0},
    // Barrage002: aimed fans; Normal's Barrier bursts; Hard's spray draws three a frame.
    VolleyCase{2, 0, 0, 3, 0}, VolleyCase{2, 0, 5, 3, 0}, VolleyCase{2, 0, 10, 0, 0},
    VolleyCase{2, 0, 160, 9, 0}, VolleyCase{2, 1, 0, 6, 0}, VolleyCase{2, 1, 8, 3, 0},
    VolleyCase{2, 2, 0, 8, 3}, VolleyCase{2, 2, 59, 3, 3}, VolleyCase{2, 2, 60, 0, 0},
    // Barrage003: streams and side bullets; turns at 120 throw twins; stream bursts at 160.
    VolleyCase{3, 0, 0, 4, 0}, VolleyCase{3, 1, 0, 4, 0}, VolleyCase{3, 2, 0, 7, 0},
    VolleyCase{3, 1, 120, 2, 0}, VolleyCase{3, 1, 160, 10, 0},
    // Barrage004: aimed trio and fans; the first split at 60.
    VolleyCase{4, 0, 0, 18, 0}, VolleyCase{4, 1, 0, 18, 0}, VolleyCase{4, 2, 0, 10, 0},
    VolleyCase{4, 1, 60, 9, 0},
    // Barrage005: wheels at 60, rings at 180, arrowheads at 230, arms at 240.
    VolleyCase{5, 1, 59, 0, 0}, VolleyCase{5, 0, 60, 36, 0}, VolleyCase{5, 1, 60, 54, 0},
    VolleyCase{5, 2, 60, 84, 0}, VolleyCase{5, 1, 180, 6, 0}, VolleyCase{5, 0, 182, 6, 0},
    VolleyCase{5, 1, 230, 42, 0}, VolleyCase{5, 0, 240, 9, 0}, VolleyCase{5, 1, 240, 20, 0},
    VolleyCase{5, 2, 240, 36, 0}), volleyName);

INSTANTIATE_TEST_SUITE_P(Chapter2, BossPatternVolleys, ::testing::Values(
    // Barrage006: one draw per ring.
    VolleyCase{6, 0, 0, 25, 1}, VolleyCase{6, 1, 0, 60, 1}, VolleyCase{6, 2, 0, 50, 1},
    VolleyCase{6, 2, 10, 50, 1}, VolleyCase{6, 1, 120, 60, 1}, VolleyCase{6, 1, 10, 0, 0},
    // Barrage007: one draw per fan.
    VolleyCase{7, 0, 0, 15, 1}, VolleyCase{7, 1, 20, 30, 1}, VolleyCase{7, 2, 63, 30, 1},
    VolleyCase{7, 2, 183, 30, 1},
    // Barrage008: rockets, then a burst of 22 rings with one draw each.
    VolleyCase{8, 1, 0, 0, 0}, VolleyCase{8, 1, 90, 1, 0}, VolleyCase{8, 0, 190, 660, 22},
    VolleyCase{8, 1, 190, 1320, 22}, VolleyCase{8, 2, 190, 2200, 22}, VolleyCase{8, 2, 440, 1, 0},
    // Barrage009: stream 1 on Normal starts at 1; Hard fires two opposite arms.
    VolleyCase{9, 0, 0, 1, 0}, VolleyCase{9, 1, 0, 0, 0}, VolleyCase{9, 1, 1, 1, 0},
    VolleyCase{9, 2, 0, 2, 0}, VolleyCase{9, 1, 300, 2, 0},
    // Barrage010: 16 spray bullets from 30 on, an angle and a colour draw each.
    VolleyCase{10, 1, 29, 0, 0}, VolleyCase{10, 0, 30, 16, 32}, VolleyCase{10, 2, 30, 16, 32},
    // Barrage011: right-hand point two draws, left-hand three.
    VolleyCase{11, 0, 0, 20, 2}, VolleyCase{11, 0, 20, 20, 3}, VolleyCase{11, 1, 0, 35, 2},
    VolleyCase{11, 1, 15, 35, 3}, VolleyCase{11, 1, 415, 35, 3}, VolleyCase{11, 2, 216, 40, 3},
    // Barrage012: two rockets with a draw each; a burst of 2 x B sparks with two draws each.
    VolleyCase{12, 1, 90, 2, 2}, VolleyCase{12, 0, 110, 2, 2}, VolleyCase{12, 2, 80, 2, 2},
    VolleyCase{12, 1, 850, 40, 0},
    // Barrage013: aimed pairs draw nothing, turned pairs one draw.
    VolleyCase{13, 0, 0, 24, 0}, VolleyCase{13, 1, 0, 40, 0}, VolleyCase{13, 2, 0, 80, 0},
    VolleyCase{13, 1, 100, 0, 0}, VolleyCase{13, 1, 150, 32, 1}, VolleyCase{13, 2, 240, 60, 1},
    // Barrage014: no drop at 90, D drops with two draws each from 91 on; Hard's aimed rings (their
    // frame also holds the first choices of older drops, so only the bullets are pinned).
    VolleyCase{14, 1, 90, 0, 0}, VolleyCase{14, 0, 91, 5, 10}, VolleyCase{14, 1, 91, 6, 12},
    VolleyCase{14, 2, 91, 8, 16}, VolleyCase{14, 2, 241, 48, -1}), volleyName);
// clang-format on

TEST(BossPattern, LaunchCirclesAndSetUpPauses) {
    struct Case {
        int slot, launchers, quietUntil;
    };
    for (Case k : {Case{0, 2, 30}, Case{1, 2, 30}, Case{8, 2, 30}, Case{10, 2, 30}, Case{12, 6, 30},
                   Case{14, 87, 0}}) {
        for (int level = 0; level < 3; level++) {
            PatternRig rig(level, k.slot);
            auto frames = rig.run(k.quietUntil + 1);
            EXPECT_EQ(frames[0].launchers, k.launchers) << k.slot;
            for (int c = 0; c < k.quietUntil; c++) EXPECT_EQ(frames[c].fired, 0) << k.slot << " " << c;
            EXPECT_EQ(frames[0].lasers, 0);
        }
    }
    // The launch circles of Barrage000 slide 200 pixels out from the boss in 30 frames.
    PatternRig rig(1, 0);
    rig.run(31);
    EXPECT_NEAR(rig.barrage->launchers[0]->x, 248, 1e-3);
    EXPECT_NEAR(rig.barrage->launchers[1]->x, 648, 1e-3);
}

TEST(BossPattern, Barrage000SpeedsAndSounds) {
    PatternRig rig(1, 0);
    rig.run(30);
    rig.step();  // counter 30: side shots and the first fan
    EXPECT_TRUE(rig.requested(SeId::EnemyShot));
    auto shots = withState(*rig.barrage, 0);
    ASSERT_EQ(shots.size(), 7u);
    for (BulletPrm* p : shots) EXPECT_FLOAT_EQ(p->speed, 14.0f - 0.2f);
    // The side shots fly parallel, at the boss-to-player angle.
    float a = PatternKit::aimFrom(448, 160);
    int tama = 0;
    for (BulletPrm* p : shots)
        if (p->type == BulletType::Tama) {
            EXPECT_EQ(p->angle, a);
            tama++;
        }
    EXPECT_EQ(tama, 2);
    rig.run(60);
    for (BulletPrm* p : shots) EXPECT_NEAR(p->speed, 2.0f, 1e-4);
}

TEST(BossPattern, Barrage000HardBurstsRiseTo10) {
    PatternRig rig(2, 0);
    rig.run(121);
    auto bursts = withState(*rig.barrage, 1);
    ASSERT_EQ(bursts.size(), 5u);
    rig.run(50);  // the bursts of 120 .. 132 have all had their 30 steps
    for (BulletPrm* p : withState(*rig.barrage, 1)) EXPECT_NEAR(p->speed, 10.0f, 1e-4);
}

TEST(BossPattern, Barrage001RowsAimHalfAStepClockwise) {
    PatternRig rig(1, 1);
    rig.run(31);
    auto rows = withState(*rig.barrage, 1);
    ASSERT_EQ(rows.size(), 1u);
    float a = PatternKit::aimFrom(448, 160);
    EXPECT_FLOAT_EQ(rig.barrage->angle, a);
    EXPECT_NEAR(rows[0]->angle, a + PI / 200, 1e-6);
    // Later rows reuse the stored aim even after the player moved.
    rig.player.x = 100;
    rig.run(8);  // counter 38: row 1, two bullets at A and A + s
    auto later = withState(*rig.barrage, 1);
    ASSERT_EQ(later.size(), 3u);
    EXPECT_NEAR(later[1]->angle, a, 1e-6);
    EXPECT_NEAR(later[2]->angle, a + PI / 100, 1e-6);
}

TEST(BossPattern, Barrage002ShotStopsAndBurstsAtThePlayer) {
    PatternRig rig(0, 2);
    rig.step();
    BulletPrm* shot = withState(*rig.barrage, 0)[1];  // the middle one flies at the player
    EXPECT_NEAR(shot->angle, PatternKit::aimFrom(448, 160), 1e-6);
    rig.run(79);
    EXPECT_NEAR(shot->speed, 0, 1e-4);
    rig.run(80);  // counters 80 .. 159
    float x = shot->x, y = shot->y;
    rig.player.x = 300;
    rig.step();  // counter 160: count 160
    // The stopped shot is gone: removed from the list (and freed) in the same frame.
    bool stillThere = false;
    for (Bullet* bullet : rig.barrage->bullets) stillThere = stillThere || &bullet->prm == shot;
    EXPECT_FALSE(stillThere);
    auto children = withState(*rig.barrage, 1);
    ASSERT_EQ(children.size(), 9u);  // three per stopped shot of counter 0, the middle shot's second
    float a2 = PatternKit::aimFrom(x, y);
    EXPECT_NEAR(children[4]->angle, a2, 1e-4);
    EXPECT_NEAR(children[3]->angle, a2 - PI / 3, 1e-4);
    EXPECT_FLOAT_EQ(children[0]->speed, (float)(4.5 - 0.1));
}

TEST(BossPattern, Barrage003NormalSideBulletTurnsAndThrowsATwin) {
    PatternRig rig(1, 3);
    rig.step();
    BulletPrm* side = withState(*rig.barrage, 2)[0];
    rig.run(120);  // counter 120: count 120
    EXPECT_EQ(side->state, 4);
    EXPECT_NEAR(side->speed, -0.01f, 1e-4);
    auto turned = withState(*rig.barrage, 4);
    ASSERT_EQ(turned.size(), 4u);  // the two turned bullets and their twins
    BulletPrm* twin = nullptr;
    for (BulletPrm* p : turned)
        if (p->color == 5 && twin == nullptr) twin = p;
    ASSERT_NE(twin, nullptr);
    EXPECT_NEAR(twin->speed, 0.04f, 1e-6);
    rig.run(119);
    EXPECT_NEAR(side->speed, 4.75f, 1e-3);
    EXPECT_NEAR(twin->speed, 4.8f, 1e-3);
}

TEST(BossPattern, Barrage003HardSideBulletsSoundSmall) {
    PatternRig rig(2, 3);
    rig.step();
    EXPECT_TRUE(rig.requested(SeId::EnemyShotSmall));
    // The Tama trio, the streams and the side bullets, in that order (before the list is sorted).
    auto trio = withState(*rig.barrage, 5);
    EXPECT_EQ(trio.size(), 3u);
}

TEST(BossPattern, Barrage004SplitsTwice) {
    PatternRig rig(0, 4);
    rig.step();
    rig.run(60);  // counter 60: the first aimed shots split into three each
    EXPECT_EQ(withState(*rig.barrage, 1).size(), 9u);
    rig.run(60);
    EXPECT_FALSE(withState(*rig.barrage, 2).empty());
    for (BulletPrm* p : withState(*rig.barrage, 2)) EXPECT_GE(p->speed, 1.0f);
}

TEST(BossPattern, Barrage005WheelsTurnAboutTheirOwnCentres) {
    PatternRig rig(1, 5);
    rig.run(321);  // counter 320: the wheels are 260 frames old
    BarrageBoss& b = *rig.barrage;
    for (int w = 0; w < 6; w++) {
        auto wheel = withState(b, w);
        ASSERT_EQ(wheel.size(), 9u);
        float d0 = std::hypot(wheel[0]->x - b.work2[w], wheel[0]->y - b.work3[w]);
        EXPECT_NEAR(d0, 230, 1);
    }
    auto wheel0 = withState(b, 0);
    float before = std::hypot(wheel0[3]->x - b.work2[0], wheel0[3]->y - b.work3[0]);
    rig.run(50);
    float after = std::hypot(wheel0[3]->x - b.work2[0], wheel0[3]->y - b.work3[0]);
    EXPECT_NEAR(before, after, 0.5);
    EXPECT_EQ(wheel0[3]->persistent, 1);
}

TEST(BossPattern, Barrage005WheelsStandAroundTheMovedBoss) {
    PatternRig rig(0, 5);
    rig.run(60);  // the boss glides toward (448, 364.8) during counters 0 .. 59
    float bx = rig.boss.x, by = rig.boss.y;
    EXPECT_NEAR(by, 364, 1);
    rig.step();  // counter 60: the wheels stand around the boss of this frame
    auto wheel = withState(*rig.barrage, 0);
    ASSERT_EQ(wheel.size(), 6u);
    EXPECT_FLOAT_EQ(wheel[0]->x, bx + 230);
    EXPECT_FLOAT_EQ(wheel[0]->y, by);
    EXPECT_NEAR(wheel[1]->x, bx + 115, 1e-3);  // q = pi/3 on Easy
}

TEST(BossPattern, Barrage005StreamsOnlyBelow60Percent) {
    {
        PatternRig rig(1, 5);
        rig.setHpPercent(60);
        auto frames = rig.run(200);
        EXPECT_EQ(rig.barrage->stepCount, 0);
        EXPECT_TRUE(withState(*rig.barrage, 20).empty());
    }
    PatternRig rig(1, 5);
    rig.setHpPercent(59.9f);
    rig.run(60);
    rig.step();  // counter 60: the first stream pair (and the wheels)
    EXPECT_TRUE(rig.requested(SeId::Laser));
    auto streams = withState(*rig.barrage, 20);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0]->type, BulletType::Laser);
    EXPECT_EQ(streams[0]->color, 0);
    EXPECT_FLOAT_EQ(streams[0]->angle, PatternKit::HALF_PI);
    EXPECT_EQ(rig.barrage->stepCount, 1);
}

TEST(BossPattern, ReflectingWalkBouncesOnce) {
    RecordingEffects effects;
    FakePlayer player;
    TestBarrage b(&player, &effects);
    Bullet* inner = b.fire(80, 300, BulletType::Barrier, 10, 0.3f);  // already past the inner wall
    Bullet* outer = b.fire(80, 300, BulletType::Barrier, 10, 0.3f);
    outer->prm.state = 1;
    PatternKit::reflectingWalk(b, 40);
    EXPECT_EQ(inner->prm.state, 2);
    EXPECT_FLOAT_EQ(inner->prm.angle, PI - 0.3f);
    EXPECT_FLOAT_EQ(inner->prm.speed, 9.9f);
    EXPECT_EQ(outer->prm.state, 1);  // the outer walls are at 20 and 876
    PatternKit::reflectingWalk(b, 40);
    EXPECT_FLOAT_EQ(inner->prm.speed, 9.9f);  // a bounced bullet keeps its speed
}

TEST(BossPattern, Barrage006SlowsToItsLimit) {
    for (auto [level, final] : {std::pair{0, 4.0f}, std::pair{1, 6.0f}}) {
        PatternRig rig(level, 6);
        rig.step();
        BulletPrm* p = nullptr;  // the bullet flying most nearly straight down stays on the field
        for (BulletPrm* q : withState(*rig.barrage, 0))
            if (p == nullptr || std::sin(q->angle) > std::sin(p->angle)) p = q;
        rig.run(70);
        EXPECT_NEAR(p->speed, final, 1e-3);
    }
}

TEST(BossPattern, Barrage008BurstColoursAndSpeeds) {
    PatternRig rig(1, 8);
    rig.run(190);
    EXPECT_TRUE(rig.run(1)[0].fired == 1320);
    EXPECT_TRUE(rig.requested(SeId::HanabiExplosion));
    auto burst = withState(*rig.barrage, 1);
    ASSERT_EQ(burst.size(), 1320u);
    int seen[22] = {};
    for (BulletPrm* p : burst) {
        int j = (int)std::lround((p->speed - 0.4f) / 0.2f);
        ASSERT_GE(j, 0);
        ASSERT_LT(j, 22);
        EXPECT_EQ(p->color, j % 8);
        EXPECT_EQ(p->type, BulletType::Kome);
        EXPECT_EQ(p->additive, 1);
        seen[j]++;
    }
    for (int j = 0; j < 22; j++) EXPECT_EQ(seen[j], 60);
}

TEST(BossPattern, Barrage009NormalStreamTotals) {
    auto frames = runSlot(1, 9, 450, 100);
    int s1 = 0, s2 = 0;
    for (int c = 0; c < 150; c++) s1 += frames[c].fired;
    for (int c = 300; c < 450; c++) s2 += frames[c].fired;
    EXPECT_EQ(s1, 75);
    EXPECT_EQ(s2, 300);
}

TEST(BossPattern, Barrage010FountainsAndSpread) {
    PatternRig rig(1, 10);
    rig.run(30);
    rig.step();
    EXPECT_TRUE(rig.requested(SeId::HanabiFukidashi2));
    auto spray = withState(*rig.barrage, 0);
    ASSERT_EQ(spray.size(), 16u);
    for (int i = 0; i < 16; i++) {  // moved once since they were fired
        EXPECT_NEAR(spray[i]->y - std::sin(spray[i]->angle) * 8, 930, 1e-3);
        EXPECT_NEAR(spray[i]->x - std::cos(spray[i]->angle) * 8, i < 8 ? 78.0f : 818.0f, 1e-3);
        EXPECT_FLOAT_EQ(spray[i]->speed, 8);
        EXPECT_LE(std::fabs(spray[i]->angle + PatternKit::HALF_PI), PI / 30 + 1e-6f);
    }
}

TEST(BossPattern, Barrage012SparksHoverThenAccelerate) {
    PatternRig rig(1, 12);
    rig.run(190);
    PatternFrame burst = rig.step();  // counter 190: both rockets of counter 90 burst
    EXPECT_EQ(burst.fired, 100);
    EXPECT_EQ(burst.draws, 200);
    auto sparks = withState(*rig.barrage, 1);
    ASSERT_EQ(sparks.size(), 100u);
    int big = 0;  // the frame's sort puts the big sparks first
    for (BulletPrm* p : sparks) big += p->type == BulletType::SparkBig;
    EXPECT_EQ(big, 50);
    rig.run(140);  // the sparks are 140 old: one work draw each
    for (BulletPrm* p : withState(*rig.barrage, 1)) {
        if (p->count != 141) continue;  // later rockets' sparks are younger
        EXPECT_GE(p->speed, 0);
        EXPECT_NEAR(p->work[0], 0.05f, 0.0101f);
    }
}

TEST(BossPattern, Barrage013PointsMeetAtQ5) {
    PatternRig rig(1, 13);
    rig.run(50);
    rig.step();  // m = 50: both points at (bx, by - 50)
    auto ring = withState(*rig.barrage, 2);
    ASSERT_GE(ring.size(), 40u);
    size_t n = ring.size();
    for (size_t i = 0; i < 20; i++) {
        EXPECT_EQ(ring[n - 40 + i]->x, ring[n - 20 + i]->x);
        EXPECT_EQ(ring[n - 40 + i]->angle, ring[n - 20 + i]->angle);
    }
}

TEST(BossPattern, Barrage014DropsSparksAndFades) {
    PatternRig rig(1, 14);
    rig.run(92);
    auto drops = withState(*rig.barrage, 0);
    ASSERT_EQ(drops.size(), 6u);
    BulletPrm* first = drops[0];
    rig.run(100);  // the drops of counter 91 reach count 100 at counter 191
    if (first->state == 0) {
        EXPECT_EQ(first->type, BulletType::SparkSmall);
        EXPECT_NEAR(first->speed, 3.5f, 1e-3);
    } else {
        EXPECT_EQ(first->state, 4);
        EXPECT_EQ(first->hittable, 0);
        EXPECT_FLOAT_EQ(first->alpha, 255 - 8);
    }
}

TEST(BossPattern, Barrage014LowLifeFirework) {
    PatternRig rig(0, 14);
    rig.setHpPercent(50);
    rig.run(5);
    EXPECT_EQ(rig.barrage->stepCount, 0);
    EXPECT_EQ(rig.barrage->launchers.size(), 87u);
    rig.setHpPercent(49);
    rig.step();
    EXPECT_EQ(rig.barrage->launchers.size(), 88u);
    rig.run(89);
    EXPECT_TRUE(withState(*rig.barrage, 2).empty());
    rig.step();  // the 91st frame below half life
    EXPECT_EQ(withState(*rig.barrage, 2).size(), 1u);
    EXPECT_TRUE(rig.requested(SeId::HanabiShot));
}

TEST(BossPattern, SameSeedSamePlay) {
    for (int slot : {2, 8, 10, 12, 14}) {
        auto hash = [slot] {
            PatternRig rig(2, slot, 777, false);
            rig.setHpPercent(40);
            rig.run(400);
            double h = 0;
            int i = 0;
            for (Bullet* b : rig.barrage->bullets)
                h += (++i) * (b->prm.x * 3 + b->prm.y + b->prm.angle + b->prm.color);
            return h;
        };
        EXPECT_EQ(hash(), hash()) << slot;
    }
}

TEST(PatternRig, DrawCounterLeavesTheSequenceAlone) {
    SeedRandom(5, 0);
    int expected[4];
    for (int& e : expected) e = RandomUpTo(1000);
    DrawCounter counter(5);
    EXPECT_EQ(counter.taken(), 0);
    EXPECT_EQ(RandomUpTo(1000), expected[0]);
    EXPECT_EQ(RandomUpTo(1000), expected[1]);
    EXPECT_EQ(counter.taken(), 2);
    EXPECT_EQ(RandomUpTo(1000), expected[2]);
    EXPECT_EQ(counter.taken(), 1);
    EXPECT_EQ(RandomUpTo(1000), expected[3]);
}

// The order of the draws within a frame: the values the bullets carry are the draws in the given order.
TEST(BossPattern, DrawOrderWithinAFrame) {
    const int seed = 4242;
    {  // Barrage001: the left ring's rotation is drawn first.
        PatternRig rig(0, 1, seed, false);
        rig.run(151);
        auto rings = withState(*rig.barrage, 0);
        ASSERT_EQ(rings.size(), 12u);
        SeedRandom(seed, 0);
        float left = randPlusMinus(PI), right = randPlusMinus(PI);
        EXPECT_EQ(rings[0]->angle, left);
        EXPECT_EQ(rings[6]->angle, right);
    }
    {  // Barrage010: for each spray bullet its angle, then its colour; left fountain first.
        PatternRig rig(0, 10, seed, false);
        rig.run(31);
        auto spray = withState(*rig.barrage, 0);
        ASSERT_EQ(spray.size(), 16u);
        SeedRandom(seed, 0);
        for (int i = 0; i < 16; i++) {
            float angle = randPlusMinus(PI / 30) - PatternKit::HALF_PI;
            int color = RandomUpTo(7);
            EXPECT_EQ(spray[i]->angle, angle) << i;
            EXPECT_EQ(spray[i]->color, color) << i;
        }
    }
    {  // Barrage011: at a left-hand volley r1 is drawn and discarded, then r2, then dy.
        PatternRig rig(0, 11, seed, false);
        rig.run(21);
        auto ring = withState(*rig.barrage, 0);
        ASSERT_EQ(ring.size(), 40u);
        SeedRandom(seed, 0);
        randPlusMinus(150);  // counter 0, right-hand point
        randPlusMinus(100);
        randPlusMinus(150);  // counter 20: discarded
        float x = 448 - 150 + randPlusMinus(150);
        float dy = randPlusMinus(100);
        EXPECT_EQ(ring[20]->y, 160 + dy);          // angle 0: only x moved
        EXPECT_EQ(ring[20]->x, x + (10 - 0.08f));  // slowed once, then moved once
    }
    {  // Barrage014: for each drop its x, then its colour.
        PatternRig rig(1, 14, seed, false);
        rig.run(92);
        auto drops = withState(*rig.barrage, 0);
        ASSERT_EQ(drops.size(), 6u);
        SeedRandom(seed, 0);
        for (int i = 0; i < 6; i++) {
            float x = 448 + randPlusMinus(420);
            int color = RandomUpTo(7);
            EXPECT_NEAR(drops[i]->x, x, 1e-4) << i;
            EXPECT_EQ(drops[i]->color, color) << i;
        }
    }
}

}  // namespace boss_pattern_test
