// The chapter 4 boss patterns of its first two encounters (slots 27 to 30) on every level: volley frames and
// counts, the values each level's constants give the first volley, beam windows, the order of the draws and
// the replayed play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/BulletType.h"
#include "barrage/Chapter4Rig.h"
#include "barrage/PatternKit.h"

namespace chapter4_boss_patterns_a_test {

using chapter4::SlotRun;

namespace {
constexpr float PI = PatternKit::PI;
constexpr float HALF_PI = PatternKit::HALF_PI;

struct Case {
    int slot, level, frame, fired, draws;  // draws -1: the boss's move draws as many as it needs
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& c = info.param;
    return slotCaseName(c.slot, c.level, c.frame);
}

class Chapter4FirstPatterns : public ::testing::TestWithParam<Case> {};

TEST_P(Chapter4FirstPatterns, FiresAndDrawsAtTheGivenFrame) {
    const Case& c = GetParam();
    SlotRun run(c.level, c.slot);
    PatternFrame f = run.stepTo(c.frame);
    ASSERT_EQ(f.frame, c.frame);
    EXPECT_EQ(f.fired, c.fired);
    if (c.draws >= 0) {
        EXPECT_EQ(f.draws, c.draws);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots27To30, Chapter4FirstPatterns, ::testing::Values(
    // 27: three volleys five frames apart, bursts 50 apart, the closing half cycle from 180.
    Case{27, 0, 0, 27, -1}, Case{27, 0, 5, 27, 0}, Case{27, 0, 10, 27, 0}, Case{27, 0, 15, 0, 0},
    Case{27, 0, 110, 27, 0}, Case{27, 0, 150, 0, 0}, Case{27, 0, 180, 27, 0}, Case{27, 0, 290, 27, 0},
    Case{27, 0, 330, 0, 0}, Case{27, 1, 0, 54, -1}, Case{27, 1, 55, 54, 0}, Case{27, 1, 235, 54, 0},
    Case{27, 2, 0, 108, -1}, Case{27, 2, 105, 108, 0}, Case{27, 2, 285, 108, 0}, Case{27, 2, 295, 0, 0},
    Case{27, 2, 360, 108, -1},
    // 28: beams only at first; stars seeded from a beam's age 80 on its level's frames.
    Case{28, 0, 0, 0, -1}, Case{28, 0, 80, 5, 10}, Case{28, 0, 81, 0, 0}, Case{28, 0, 85, 5, 10},
    Case{28, 1, 80, 0, 0}, Case{28, 1, 81, 5, 10}, Case{28, 1, 179, 5, 10}, Case{28, 1, 181, 0, 0},
    Case{28, 2, 80, 5, 5}, Case{28, 2, 81, 0, 0}, Case{28, 2, 82, 5, 5}, Case{28, 2, 84, 5, 5},
    Case{28, 2, 180, 5, 5}, Case{28, 0, 180, 5, 10}, Case{28, 1, 280, 0, 0}, Case{28, 1, 281, 4, 8},
    // 29: wider wedges all round; Normal's volleys three frames apart.
    Case{29, 0, 0, 45, -1}, Case{29, 0, 5, 45, 0}, Case{29, 0, 3, 0, 0}, Case{29, 1, 0, 153, -1},
    Case{29, 1, 3, 153, 0}, Case{29, 1, 5, 0, 0}, Case{29, 1, 186, 153, 0}, Case{29, 2, 0, 160, -1},
    Case{29, 2, 240, 160, -1}, Case{29, 2, 245, 0, 0}, Case{29, 2, 280, 160, 0},
    // 30: beams only until t = 320, when every beam breaks into its stars (two draws a star).
    Case{30, 0, 0, 0, 0}, Case{30, 0, 319, 0, 0}, Case{30, 0, 320, 300, 600}, Case{30, 1, 320, 850, 1700},
    Case{30, 2, 320, 1470, 2940}, Case{30, 2, 321, 0, 0},
    // 12 does not divide 400: the second cycle of Hard has 20 beams.
    Case{30, 2, 720, 1400, 2800}), caseName);
// clang-format on

// What the Part's table gives the first bullets of a wedge volley.
struct WedgeCase {
    int slot, level, frame;
    int directions, bullets, copies;
    float s, d;
    float firstSpeed, lastSpeed;  // (j 0, i 0, m 1) and (j 0, i last, m last)
};

class Chapter4Wedges : public ::testing::TestWithParam<WedgeCase> {};

std::string wedgeName(const ::testing::TestParamInfo<WedgeCase>& info) {
    static const char* levels[3] = {"Easy", "Normal", "Hard"};
    const WedgeCase& w = info.param;
    return "Slot" + std::to_string(w.slot) + levels[w.level] + (w.frame == 0 ? "Opening" : "Closing");
}

TEST_P(Chapter4Wedges, FirstVolleyValues) {
    const WedgeCase& w = GetParam();
    SlotRun run(w.level, w.slot);
    run.rig.moveBoss = false;  // the aim stays straight down
    run.stepTo(w.frame);
    std::vector<BulletPrm*> v = run.lastFired();
    const int perWedge = w.bullets * w.copies;
    ASSERT_EQ((int)v.size(), w.directions * perWedge);
    EXPECT_FLOAT_EQ(v[0]->speed, w.firstSpeed);
    EXPECT_FLOAT_EQ(v[perWedge - 1]->speed, w.lastSpeed);
    EXPECT_NEAR(v[0]->angle, HALF_PI - 4 * w.s, 1e-5);
    EXPECT_NEAR(v[w.copies]->angle - v[0]->angle, w.s, 1e-5);
    EXPECT_NEAR(v[perWedge]->angle - v[0]->angle, w.d, 1e-5);
    EXPECT_NEAR(v[perWedge - 1]->angle - v[0]->angle, (float)(w.bullets - 1) * w.s, 1e-5);
    for (int i = 0; i < (int)v.size(); i++) {
        EXPECT_EQ(v[i]->type, BulletType::Star);
        EXPECT_EQ(v[i]->color, i / w.copies % w.bullets % 8) << i;
    }
    if (w.copies == 2) {
        EXPECT_NEAR(v[1]->speed - v[0]->speed, 0.79f, 1e-5);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots27And29, Chapter4Wedges, ::testing::Values(
    WedgeCase{27, 0, 0,   3, 9, 1, 0.20943952f, 2.0943952f, 4, 8},
    WedgeCase{27, 0, 180, 3, 9, 1, 0.20943952f, 2.0943952f, 7, 3},
    WedgeCase{27, 1, 0,   6, 9, 1, 0.10471976f, 1.0471976f, 4, 12},
    WedgeCase{27, 1, 180, 6, 9, 1, 0.10471976f, 1.0471976f, 10, 2},
    WedgeCase{27, 2, 0,   6, 9, 2, 0.07853982f, 1.0471976f, 4.79f, 13.58f},
    WedgeCase{27, 2, 180, 6, 9, 2, 0.07853982f, 1.0471976f, 10.79f, 3.58f},
    WedgeCase{29, 0, 0,   5, 9, 1, 0.31415927f, 1.2566371f, 4, 8},
    WedgeCase{29, 0, 180, 5, 9, 1, 0.31415927f, 1.2566371f, 7, 3},
    WedgeCase{29, 1, 0,  17, 9, 1, 0.28559935f, 0.7351327f, 3, 6.76f},
    WedgeCase{29, 1, 180, 17, 9, 1, 0.28559935f, 0.7351327f, 8, 5.92f},
    WedgeCase{29, 2, 0,  20, 8, 1, 0.28559935f, 0.7351327f, 3, 6.29f},
    WedgeCase{29, 2, 180, 20, 8, 1, 0.28559935f, 0.7351327f, 8, 6.18f}), wedgeName);
// clang-format on

// Easy pattern 27 and pattern 29 keep the aim of t = 0 for the half cycle; Normal and Hard 27 re-aim.
TEST(Chapter4FirstPattern, StoredAimOrFreshAim) {
    struct Expect {
        int slot, level;
        bool stored;
    };
    for (Expect e : {Expect{27, 0, true}, Expect{27, 1, false}, Expect{27, 2, false}, Expect{29, 1, true}}) {
        SlotRun run(e.level, e.slot);
        run.rig.moveBoss = false;
        run.stepTo(0);
        run.rig.player.x = 848;  // the player steps aside before the second volley
        run.stepTo(e.slot == 29 && e.level == 1 ? 3 : 5);
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_FALSE(v.empty());
        float aimNow = std::atan2(768.0f - 160.0f, 848.0f - 448.0f);
        float wedgeCentre = v[4 * (e.level == 2 ? 2 : 1)]->angle;  // i = 4 sits on the base
        EXPECT_NEAR(wedgeCentre, e.stored ? HALF_PI : aimNow, 1e-5) << e.slot << " " << e.level;
    }
}

// Pattern 28: every beam warms up from age 60, hurts from age 80 to 179, strews its stars from its origin
// outward and is gone at age 220; the Hard beams are shorter.
TEST(Chapter4FirstPattern, Barrage028BeamsWarmHurtSeedAndFade) {
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 28);
        run.stepTo(0);
        ASSERT_EQ(run.lasers().size(), 5u);
        EXPECT_TRUE(run.rig.requested(SeId::Laser));
        const float xs[5] = {63, 255, 447, 639, 831};
        for (int i = 0; i < 5; i++) {
            Laser* l = run.lasers()[i];
            EXPECT_EQ(l->x, xs[i]);
            EXPECT_EQ(l->y, 0);
            EXPECT_EQ(l->angle, HALF_PI);
            EXPECT_EQ(l->length, level == 2 ? 1000 : 1300);
            EXPECT_EQ(l->hitScale, 0);
        }
        Laser* beam = run.lasers()[0];
        run.stepTo(70);
        EXPECT_EQ(beam->halfWidth, 20);
        EXPECT_EQ(beam->hitScale, 0);
        run.stepTo(80);
        EXPECT_EQ(beam->halfWidth, 40);
        EXPECT_FLOAT_EQ(beam->hitScale, 0.6f);
        PatternFrame f;
        for (int c = 81; c <= 179; c++) {
            f = run.step();
            EXPECT_FLOAT_EQ(beam->hitScale, 0.6f) << c;
        }
        run.stepTo(180);
        EXPECT_EQ(beam->hitScale, 0);
        EXPECT_EQ(beam->halfWidth, 40);
        run.stepTo(200);
        EXPECT_EQ(beam->halfWidth, 20);
        f = run.stepTo(219);
        EXPECT_EQ(f.lasers, 9);
        f = run.stepTo(220);
        EXPECT_EQ(f.lasers, 4);  // the first figure is gone
    }
}

// A star stands at (age - 80) / 100 of its beam's length from the origin: the one of age 130 (Normal 131)
// halfway down the first beam.
TEST(Chapter4FirstPattern, Barrage028StarsAlongTheBeam) {
    const int seeded[3] = {130, 131, 130};
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 28);
        run.stepTo(seeded[level]);
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_EQ(v.size(), 5u);
        float length = level == 2 ? 1000 : 1300;
        EXPECT_NEAR(v[0]->x, 63, 1e-3);
        EXPECT_NEAR(v[0]->y, length * (float)(seeded[level] - 80) / 100, 1e-3);
        EXPECT_EQ(v[0]->speed, 0);
        EXPECT_EQ(v[0]->state, 0);
    }
}

// Stars seeded per beam of the first figure (frames 80 to 180): 21, 50 and 61.
TEST(Chapter4FirstPattern, Barrage028StarsPerBeam) {
    const int perBeam[3] = {21, 50, 61};
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 28);
        int stars = 0;
        for (int c = 0; c < 200; c++) stars += run.step().fired;
        EXPECT_EQ(stars, 5 * perBeam[level]) << level;
        // Hard colours by the beam's age when the star was seeded (the frame, for the first figure).
        if (level == 2) {
            for (Bullet* b : run.rig.barrage->bullets) EXPECT_EQ(b->prm.color, (200 - b->prm.count) % 8);
        }
    }
}

// The stars of patterns 28 and 30 stand still, then speed up by 0.03 on ages 61 to 99: 1.17 at the end.
TEST(Chapter4FirstPattern, StarsDriftOffSlowly) {
    SlotRun run(0, 28);
    run.stepTo(130 + 99);  // the stars seeded halfway down the first figure's beams
    int seen = 0;
    for (Bullet* b : run.rig.barrage->bullets)
        if (b->prm.count == 100) {
            EXPECT_NEAR(b->prm.speed, 1.17f, 1e-5);
            seen++;
        }
    EXPECT_EQ(seen, 5);
    run.step();
    for (Bullet* b : run.rig.barrage->bullets)
        if (b->prm.count == 101) {
            EXPECT_NEAR(b->prm.speed, 1.17f, 1e-5);
        }
}

// Pattern 30: beams swing onto the player's line around the boss, hurt from age 80, and every beam breaks
// into stars at t = 320 and is gone at t = 360.
TEST(Chapter4FirstPattern, Barrage030BeamsSwingThenBreak) {
    const int beams[3] = {10, 17, 21}, stars[3] = {30, 50, 70};
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 30);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;  // far below the beams' ends: no star is lost on the player
        run.stepTo(0);
        ASSERT_EQ(run.lasers().size(), 1u);
        Laser* first = run.lasers()[0];
        EXPECT_NEAR(first->angle, HALF_PI - 2.0943952f, 1e-5);
        EXPECT_NEAR(first->x, 448 + 100 * std::cos(HALF_PI - 2.0943952f), 1e-3);
        EXPECT_EQ(first->length, 950);
        EXPECT_EQ(first->hitScale, 0);
        // The framework's turn is evaluated once more at t = 41: it stops 1 / 1600 of the turn short.
        run.stepTo(45);
        const float shortBy = 2.0943952f / 1600;
        EXPECT_NEAR(first->angle, HALF_PI - shortBy, 1e-5);
        EXPECT_NEAR(first->x, 448 + 100 * std::cos(HALF_PI - shortBy), 1e-3);
        EXPECT_NEAR(first->y, 160 + 100 * std::sin(HALF_PI - shortBy), 1e-3);
        run.stepTo(70);
        EXPECT_EQ(first->halfWidth, 10);
        run.stepTo(80);
        EXPECT_EQ(first->halfWidth, 20);
        EXPECT_FLOAT_EQ(first->hitScale, 0.6f);
        PatternFrame f = run.stepTo(240);
        EXPECT_EQ(f.lasers, beams[level]);
        f = run.stepTo(320);
        EXPECT_EQ(f.fired, beams[level] * stars[level]);
        for (Laser* l : run.lasers()) EXPECT_EQ(l->hitScale, 0);  // the youngest, age 80 now, never hurts
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_EQ((int)v.size(), beams[level] * stars[level]);
        for (BulletPrm* p : v) {
            EXPECT_EQ(p->additive, 1);
            EXPECT_EQ(p->speed, 0);
        }
        // Star i of the first beam stands at i / B of its length from its origin.
        EXPECT_NEAR(v[1]->y - v[0]->y, 950.0f / (float)stars[level], 1e-3);
        run.stepTo(340);
        for (Laser* l : run.lasers()) EXPECT_EQ(l->halfWidth, 10);
        f = run.stepTo(359);
        EXPECT_EQ(f.lasers, beams[level]);
        f = run.stepTo(360);
        EXPECT_EQ(f.lasers, 0);
    }
}

// Pattern 30 at t = 320: beam by beam, star by star, the angle is drawn, then the colour.
TEST(Chapter4FirstPattern, Barrage030DrawOrder) {
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 30);
        run.rig.player.y = 5000;
        run.stepTo(320);
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_FALSE(v.empty());
        run.replayLastFrame();
        for (BulletPrm* p : v) {
            float angle = randPlusMinus(PI);
            int color = RandomUpTo(7);
            ASSERT_EQ(p->angle, angle);
            ASSERT_EQ(p->color, color);
        }
        run.restore();
    }
}

// Pattern 28: star by star, the angle, then (Easy, Normal) the colour; Hard colours by the beam's age.
TEST(Chapter4FirstPattern, Barrage028DrawOrder) {
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 28);
        const int seedFrame[3] = {80, 81, 82};
        PatternFrame f = run.stepTo(seedFrame[level]);
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_EQ((int)v.size(), 5);
        ASSERT_EQ(f.draws, level == 2 ? 5 : 10);
        run.replayLastFrame();
        for (BulletPrm* p : v) {
            EXPECT_EQ(p->angle, randPlusMinus(PI));
            if (level != 2)
                EXPECT_EQ(p->color, RandomUpTo(7));
            else
                EXPECT_EQ(p->color, f.frame % 8);
        }
        run.restore();
    }
}

// Everything a run did: bullets and draws per frame, then where every bullet ended.
std::vector<float> play(int level, int slot, int seed) {
    SlotRun run(level, slot, seed);
    return playRecord(run, 700);
}

TEST(Chapter4FirstPattern, SameSeedSamePlay) {
    for (int slot = 27; slot <= 30; slot++)
        for (int level = 0; level < 3; level++)
            EXPECT_EQ(play(level, slot, 777), play(level, slot, 777))
                << "slot " << slot << " level " << level;
}

}  // namespace

}  // namespace chapter4_boss_patterns_a_test
