// The chapter 4 boss patterns that close its final encounter (slots 35 to 38) on every level: volley frames
// and counts, the values each level's constants give, the solid arcs of pattern 36, the three cycles of the
// survival card, the order of the draws and the replayed play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/BulletType.h"
#include "barrage/Chapter4Rig.h"
#include "barrage/PatternKit.h"
#include "play/Launcher.h"

namespace chapter4_boss_patterns_c_test {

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

class Chapter4LastPatterns : public ::testing::TestWithParam<Case> {};

TEST_P(Chapter4LastPatterns, FiresAndDrawsAtTheGivenFrame) {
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
INSTANTIATE_TEST_SUITE_P(Slots35To38, Chapter4LastPatterns, ::testing::Values(
    // 35: the left sweep while u < 100 on multiples of P1, the right one while 100 <= u < 200 on P2; one
    // twist draw a volley.
    Case{35, 0, 0, 20, -1}, Case{35, 0, 15, 20, 1}, Case{35, 0, 90, 20, 1}, Case{35, 0, 100, 0, -1},
    Case{35, 0, 105, 20, 1}, Case{35, 0, 195, 20, 1}, Case{35, 0, 210, 0, 0}, Case{35, 1, 0, 40, -1},
    Case{35, 1, 99, 40, 1}, Case{35, 1, 110, 40, 1}, Case{35, 1, 198, 40, 1}, Case{35, 1, 209, 0, 0},
    Case{35, 2, 9, 60, 1}, Case{35, 2, 99, 60, 1}, Case{35, 2, 100, 30, -1}, Case{35, 2, 190, 30, 1},
    Case{35, 2, 198, 0, 0},
    // 36: D discs of fifty every P frames, two draws a disc.
    Case{36, 0, 0, 400, -1}, Case{36, 0, 45, 0, 0}, Case{36, 0, 90, 400, 16}, Case{36, 1, 50, 500, 20},
    Case{36, 2, 50, 600, 24}, Case{36, 2, 75, 0, 0},
    // 37: every eighth frame of the first half of each 240: one twist and one x draw per star.
    Case{37, 0, 0, 20, -1}, Case{37, 0, 8, 20, 21}, Case{37, 1, 8, 40, 41}, Case{37, 2, 8, 44, 45},
    Case{37, 2, 12, 0, 0}, Case{37, 1, 128, 0, 0}, Case{37, 0, 248, 20, 21},
    // 38: two rain drops (four draws) on the rain frames of e < 400; rainbow bullets from e = 460.
    Case{38, 0, 0, 2, 4}, Case{38, 0, 1, 0, 0}, Case{38, 0, 395, 2, 4}, Case{38, 0, 399, 0, 0},
    Case{38, 1, 1, 0, 0}, Case{38, 1, 2, 2, 4}, Case{38, 2, 1, 2, 4}, Case{38, 2, 399, 2, 4},
    Case{38, 2, 400, 0, 0}, Case{38, 1, 459, 0, 0}, Case{38, 1, 460, 7, 0}, Case{38, 2, 500, 7, 0},
    Case{38, 0, 1200, 2, 4}, Case{38, 2, 2400, 2, 4}, Case{38, 2, 3599, 0, 0}), caseName);
// clang-format on

// Pattern 35: sources from 300 pixels left of the boss toward it, then from 300 right of it back; rings of J
// directions at speeds 4, 5, ...; persistent until age 240.
TEST(Chapter4LastPattern, Barrage035Sweeps) {
    struct Expect {
        int firstFrame, secondFrame;
        float firstX, secondX;
        int firstJ, firstN, secondJ, secondN;
    };
    const Expect table[3] = {{15, 105, 148 + 45, 748 - 15, 20, 1, 20, 1},
                             {11, 110, 148 + 33, 748 - 30, 20, 2, 20, 2},
                             {9, 110, 148 + 27, 748 - 30, 15, 4, 10, 3}};
    for (int level = 0; level < 3; level++) {
        const Expect& e = table[level];
        SlotRun run(level, 35);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;
        for (int sweep = 0; sweep < 2; sweep++) {
            run.stepTo(sweep == 0 ? e.firstFrame : e.secondFrame);
            std::vector<BulletPrm*> v = run.lastFired();
            int J = sweep == 0 ? e.firstJ : e.secondJ, n = sweep == 0 ? e.firstN : e.secondN;
            float x = sweep == 0 ? e.firstX : e.secondX;
            ASSERT_EQ((int)v.size(), J * n);
            for (int i = 0; i < n; i++) EXPECT_EQ(v[i]->speed, (float)(4 + i));
            EXPECT_LE(std::fabs(v[0]->angle), 0.10471976f);
            EXPECT_NEAR(v[n]->angle - v[0]->angle, 2 * PI / (float)J, 1e-5);
            EXPECT_EQ(v[n]->color, 1);
            EXPECT_NEAR(v[0]->x - std::cos(v[0]->angle) * 4, x, 1e-3);
            EXPECT_EQ(v[0]->persistent, 1);
        }
    }
    SlotRun run(1, 35);
    run.rig.moveBoss = false;
    run.rig.player.y = 5000;
    run.stepTo(239);
    std::vector<BulletPrm*> old;
    for (Bullet* b : run.rig.barrage->bullets)
        if (b->prm.count == 240) old.push_back(&b->prm);
    ASSERT_FALSE(old.empty());
    for (BulletPrm* p : old) EXPECT_EQ(p->persistent, 1);
    run.step();
    int stillPersistent = 0;
    for (Bullet* b : run.rig.barrage->bullets)
        if (b->prm.count == 241 && b->prm.persistent) stillPersistent++;
    EXPECT_EQ(stillPersistent, 0);
}

// Pattern 36: discs of fifty stars on a circle of 100 around the boss, all with one speed and direction; the
// solid arc reaches star i at age 3 i and leaves it L frames later; braking for 75 frames.
TEST(Chapter4LastPattern, Barrage036DiscsAndSolidArc) {
    struct Expect {
        int frame, discs;
        float speed, speedSpread, angleSpread;
        int L;
    };
    const Expect table[3] = {{90, 8, 8.5f, 0.5f, 0.3926991f, 20},
                             {50, 10, 9.0f, 0.5f, 0.31415927f, 35},
                             {50, 12, 9.0f, 0.4f, 0.20943952f, 40}};
    for (int level = 0; level < 3; level++) {
        const Expect& e = table[level];
        SlotRun run(level, 36);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;
        run.stepTo(e.frame);
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_EQ((int)v.size(), e.discs * 50);
        // Draw order: for each disc its speed, then its direction.
        run.replayLastFrame();
        for (int j = 0; j < e.discs; j++) {
            float speed = e.speed + randPlusMinus(e.speedSpread);
            float angle = (float)j * (2 * PI / (float)e.discs) + randPlusMinus(e.angleSpread);
            for (int i = 0; i < 50; i++) {
                const BulletPrm& p = *v[j * 50 + i];
                ASSERT_EQ(p.state, i);
                EXPECT_EQ(p.speed, speed - 0.1f);  // braked once already
                EXPECT_EQ(p.angle, angle);
                float place = (float)i * PI / 25;
                EXPECT_NEAR(p.x - std::cos(p.angle) * p.speed, 448 + 100 * std::cos(place), 1e-3);
                EXPECT_NEAR(p.y - std::sin(p.angle) * p.speed, 160 + 100 * std::sin(place), 1e-3);
                // Star 0 is reached by the arc at once; every other star starts as a ghost.
                EXPECT_EQ(p.hittable, i == 0 ? 1 : 0);
                EXPECT_EQ(p.alpha, i == 0 ? 255 : 24);
            }
        }
        run.restore();
        // A disc flying down stays on the field for the whole check.
        const int down = e.discs / 4;
        BulletPrm* star0 = v[down * 50];
        BulletPrm* star10 = v[down * 50 + 10];
        int born = e.frame;
        run.stepTo(born + 29);
        EXPECT_EQ(star10->hittable, 0);
        run.stepTo(born + 30);
        EXPECT_EQ(star10->hittable, 1);
        EXPECT_EQ(star10->alpha, 255);
        run.stepTo(born + 30 + e.L - 1);
        EXPECT_EQ(star10->hittable, 1);
        run.stepTo(born + 30 + e.L);
        EXPECT_EQ(star10->hittable, 0);
        EXPECT_EQ(star10->alpha, 24);
        run.stepTo(born + 80);
        EXPECT_EQ(star10->speed, star0->speed);
        EXPECT_NEAR(star10->speed + 7.5f, e.speed, e.speedSpread + 1e-3);
    }
}

// Pattern 37: the twist is drawn first, then one x per star along the boss's height; stars brake from 11
// (and 12) by 0.1 a frame until age 100.
TEST(Chapter4LastPattern, Barrage037RainOfStars) {
    const int directions[3] = {20, 20, 22}, speeds[3] = {1, 2, 2};
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 37);
        run.rig.moveBoss = false;
        run.rig.player.y = 5000;
        run.stepTo(8);
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_EQ((int)v.size(), directions[level] * speeds[level]);
        run.replayLastFrame();
        float twist = randPlusMinus(0.10471976f);
        int k = 0;
        for (int j = 0; j < directions[level]; j++) {
            for (int i = 0; i < speeds[level]; i++, k++) {
                float x = 448 + randPlusMinus(400);
                const BulletPrm& p = *v[k];
                EXPECT_EQ(p.angle, twist + (float)j * (2 * PI / (float)directions[level]));
                EXPECT_NEAR(p.speed, (float)(11 + i) - 0.1f, 1e-5);
                EXPECT_NEAR(p.x - std::cos(p.angle) * p.speed, x, 1e-3);
                EXPECT_NEAR(p.y - std::sin(p.angle) * p.speed, 160, 1e-3);
                EXPECT_EQ(p.color, j % 8);
            }
        }
        run.restore();
        BulletPrm* first = v[directions[level] / 4 * speeds[level]];  // flying down: it stays on the field
        run.stepTo(8 + 99);
        EXPECT_NEAR(first->speed, 1.0f, 1e-4);
        run.stepTo(8 + 120);
        EXPECT_NEAR(first->speed, 1.0f, 1e-4);
    }
}

// Pattern 38 sets its 60-second limit; each rain drop draws its place, then its speed.
TEST(Chapter4LastPattern, Barrage038TimeAndRain) {
    const float V[3] = {8.0f, 9.0f, 9.0f}, sv[3] = {0.5f, 3.0f, 3.0f};
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 38);
        run.stepTo(0);
        EXPECT_EQ(run.rig.boss.time.get(), 3600);
        EXPECT_EQ(run.rig.boss.timeLimit, 3600);
        EXPECT_TRUE(run.rig.requested(SeId::Rain));
        std::vector<BulletPrm*> v = run.lastFired();
        ASSERT_EQ(v.size(), 2u);
        run.replayLastFrame();
        float x = (float)RandomUpTo(896);
        float v1 = V[level] + randPlusMinus(sv[level]);
        float y = (float)RandomUpTo(960);
        float v2 = V[level] + randPlusMinus(sv[level]);
        run.restore();
        const float slant = 1.8849556f;
        EXPECT_EQ(v[0]->speed, v1);
        EXPECT_EQ(v[1]->speed, v2);
        EXPECT_NEAR(v[0]->x - std::cos(slant) * v1, x, 1e-3);
        EXPECT_NEAR(v[0]->y - std::sin(slant) * v1, -20, 1e-3);
        EXPECT_NEAR(v[1]->x - std::cos(slant) * v2, 916, 1e-3);
        EXPECT_NEAR(v[1]->y - std::sin(slant) * v2, y, 1e-3);
        for (BulletPrm* p : v) {
            EXPECT_EQ(p->type, BulletType::Rain);
            EXPECT_EQ(p->color, 7);
            EXPECT_EQ(p->angle, slant);
            EXPECT_EQ(p->persistent, 1);
        }
        run.stepTo(59);
        EXPECT_EQ(v[0]->persistent, 1);
        run.stepTo(60);
        for (Bullet* b : run.rig.barrage->bullets)
            if (b->prm.count == 61) {
                EXPECT_EQ(b->prm.persistent, 0);
            }
    }
}

// Pattern 38's launch circles: seven slide from the boss to the bottom left corner, rise from e = 460 turning
// by pi / 280 a frame and lay a rainbow, and are deleted at e = 610.
TEST(Chapter4LastPattern, Barrage038Launchers) {
    const float speeds[7] = {10, 9.785714f, 9.571428f, 9.357142f, 9.142858f, 8.928572f, 8.714286f};
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 38);
        run.rig.moveBoss = false;
        PatternFrame f = run.stepTo(400);
        ASSERT_EQ(f.launchers, 7);
        run.stepTo(459);
        for (int k = 0; k < 7; k++) {
            Launcher* l = run.rig.barrage->launchers[k];
            EXPECT_NEAR(l->x, 20 + 16 * k, 1e-3);
            EXPECT_NEAR(l->y, 940, 1e-3);
            EXPECT_EQ(l->speed, 0);
        }
        f = run.stepTo(460);
        EXPECT_TRUE(run.rig.requested(SeId::Rainbow));
        ASSERT_EQ(f.fired, 7);
        std::vector<BulletPrm*> v = run.lastFired();
        for (int k = 0; k < 7; k++) {
            Launcher* l = run.rig.barrage->launchers[k];
            EXPECT_NEAR(l->speed, speeds[k], 1e-6);
            EXPECT_EQ(l->tag, k);
            EXPECT_EQ(l->angle, -HALF_PI + 0.011219974f);
            EXPECT_EQ(v[k]->type, BulletType::Rainbow);
            EXPECT_EQ(v[k]->color, k);
            EXPECT_EQ(v[k]->state, k + 1);
            EXPECT_EQ(v[k]->speed, 0);
            EXPECT_EQ(v[k]->angle, l->angle);
            EXPECT_EQ(v[k]->additive, 1);
            EXPECT_EQ(v[k]->persistent, 1);
            EXPECT_NEAR(v[k]->x, 20 + 16 * k, 1e-3);
        }
        f = run.stepTo(609);
        EXPECT_GT(f.launchers, 0);
        f = run.stepTo(610);
        EXPECT_EQ(f.launchers, 0);
    }
}

// A launch circle that is gone before e = 460 leaves the others their indexes in order; nothing reads past
// the list.
TEST(Chapter4LastPattern, Barrage038MissingLauncher) {
    SlotRun run(1, 38);
    run.stepTo(430);
    auto& launchers = run.rig.barrage->launchers;
    ASSERT_EQ(launchers.size(), 7u);
    delete launchers[2];
    launchers.erase(launchers.begin() + 2);
    PatternFrame f = run.stepTo(460);
    EXPECT_EQ(f.fired, 6);
    for (int k = 0; k < 6; k++) EXPECT_EQ(launchers[k]->tag, k);
}

// The star colour of each rainbow state 1 .. 7.
int starColor(int state) {
    const int colors[8] = {-1, 2, 3, 4, 6, 7, 0, 1};
    return colors[state];
}

// Cycle 0: every rainbow bullet breaks on count 640 at once; Easy leaves a star on a coin toss (drawn after
// the bullet went), Normal one, Hard one and a second on a die; each star's angle, then its push, are drawn.
TEST(Chapter4LastPattern, Barrage038FirstBreakUpDrawOrder) {
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 38);
        run.rig.player.y = 5000;
        run.stepTo(639);
        std::vector<BulletPrm> rainbow;
        for (Bullet* b : run.rig.barrage->bullets)
            if (b->prm.state >= 1 && b->prm.state <= 7) rainbow.push_back(b->prm);
        ASSERT_GT(rainbow.size(), 700u);
        PatternFrame f = run.stepTo(640);
        for (Bullet* b : run.rig.barrage->bullets) {
            if (b->prm.state >= 1 && b->prm.state <= 7) {
                EXPECT_EQ(b->prm.alive, 0);
                EXPECT_EQ(b->prm.persistent, 0);
            }
        }
        std::vector<BulletPrm*> stars = run.withState(10);
        ASSERT_EQ((int)stars.size(), f.fired);
        run.replayLastFrame();
        size_t s = 0;
        int draws = 0;
        auto expectStar = [&](const BulletPrm& from) {
            float angle = randPlusMinus(PI);
            float push = 0.03f + randPlusMinus(0.01f);
            draws += 2;
            ASSERT_LT(s, stars.size());
            const BulletPrm& p = *stars[s++];
            EXPECT_EQ(p.angle, angle);
            EXPECT_EQ(p.work[0], push);
            EXPECT_EQ(p.color, starColor(from.state));
            EXPECT_EQ(p.speed, 0);
            EXPECT_NEAR(p.x, from.x, 1e-3);
        };
        for (const BulletPrm& from : rainbow) {
            if (level == 0) {
                draws++;
                if (RandomUpTo(1) == 0) expectStar(from);
            } else {
                expectStar(from);
                if (level == 2) {
                    draws++;
                    if (RandomUpTo(2) == 0) expectStar(from);
                }
            }
        }
        run.restore();
        EXPECT_EQ(s, stars.size());
        EXPECT_EQ(f.draws, draws);
    }
}

// Cycles 1 and 2: a rainbow bullet breaks at its age 90 into stars at fixed angles; Easy's cycle-2 stars only
// on even counts. The stars speed up by their push on ages 60 to 119 and by 0.01 from age 420.
TEST(Chapter4LastPattern, Barrage038LaterBreakUps) {
    const int perBullet1[3] = {1, 3, 4};
    const float step1[3] = {0, 2.0943952f, HALF_PI};
    for (int level = 0; level < 3; level++) {
        SlotRun run(level, 38);
        run.rig.player.y = 5000;
        run.stepTo(1198);
        EXPECT_EQ(run.rig.barrage->cycleCount, 0);
        run.step();
        EXPECT_EQ(run.rig.barrage->cycleCount, 1);
        // Bullets laid at 1660 (e = 460) are 90 frames old; the circles still lay seven a frame.
        PatternFrame f = run.stepTo(1750);
        ASSERT_EQ(f.fired, 7 + 7 * perBullet1[level]);
        std::vector<BulletPrm*> v = run.withState(10);
        std::vector<BulletPrm*> fresh;
        for (BulletPrm* p : v)
            if (p->count == 1) fresh.push_back(p);
        ASSERT_EQ((int)fresh.size(), 7 * perBullet1[level]);
        for (int i = 0; i < perBullet1[level]; i++) {
            EXPECT_EQ(fresh[i]->angle, (float)i * step1[level] + 1750 * 0.12566371f - HALF_PI);
            EXPECT_EQ(fresh[i]->work[0], 0.03f);
        }
        run.stepTo(1750 + 119);
        int grown = 0;
        for (BulletPrm* p : run.withState(10)) {
            if (p->count != 120) continue;
            EXPECT_NEAR(p->speed, 1.8f, 1e-4);
            grown++;
        }
        EXPECT_GT(grown, 0);
        run.stepTo(2398);
        EXPECT_EQ(run.rig.barrage->cycleCount, 1);
        run.step();
        EXPECT_EQ(run.rig.barrage->cycleCount, 2);
        f = run.stepTo(2950);
        ASSERT_EQ(f.fired, 14);
        const float turn2 = level == 0 ? 0.15707964f : 0.12566371f;
        int stars = 0;
        for (BulletPrm* p : run.lastFired()) {
            if (p->state != 10) continue;
            EXPECT_EQ(p->angle, 2950 * turn2 + p->x * 0.20943952f);
            EXPECT_EQ(p->work[0], 0.03f);
            stars++;
        }
        EXPECT_EQ(stars, 7);
        f = run.stepTo(2951);
        EXPECT_EQ(f.fired, level == 0 ? 7 : 14);  // Easy: none on odd counts
        run.stepTo(3598);
        EXPECT_EQ(run.rig.barrage->cycleCount, 2);
        run.step();
        EXPECT_EQ(run.rig.barrage->cycleCount, 3);
        // No fourth cycle: no rain, no circles, nothing fired.
        int fired = 0;
        for (int c = 3600; c < 4300; c++) fired += run.step().fired;
        EXPECT_EQ(fired, 0);
        EXPECT_TRUE(run.rig.barrage->launchers.empty());
    }
}

// Everything a run did: bullets and draws per frame, then where every bullet ended.
std::vector<float> play(int level, int slot, int seed, int frames) {
    SlotRun run(level, slot, seed);
    return playRecord(run, frames);
}

TEST(Chapter4LastPattern, SameSeedSamePlay) {
    for (int slot = 35; slot <= 38; slot++) {
        int frames = slot == 38 ? 1300 : 600;
        for (int level = 0; level < 3; level++)
            EXPECT_EQ(play(level, slot, 777, frames), play(level, slot, 777, frames))
                << "slot " << slot << " level " << level;
    }
}

}  // namespace

}  // namespace chapter4_boss_patterns_c_test
