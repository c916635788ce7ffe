// Chapter 3 boss patterns of the first two encounters (slots 15 to 18) on every level, run in the pattern
// rig: volley frames, bullets per volley, the draws each frame takes from the seeded generator, the beams of
// slot 18 and a replay of the same seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barrage/PatternRig.h"
#include "play/Bullet.h"
#include "play/Laser.h"
#include "play/LaserMgr.h"

namespace chapter3_boss_patterns_a_test {

namespace {
struct Ch3Case {
    int slot, level, frame, fired, draws;  // draws -1: not checked (boss moves draw through the mover)
};

class Chapter3PatternsA : public ::testing::TestWithParam<Ch3Case> {};

std::string ch3Name(const ::testing::TestParamInfo<Ch3Case>& info) {
    const auto& v = info.param;
    return slotCaseName(v.slot, v.level, v.frame);
}
}  // namespace

TEST_P(Chapter3PatternsA, FiresAndDrawsAtTheGivenFrame) {
    const Ch3Case& v = GetParam();
    PatternRig rig(v.level, v.slot);
    auto frames = rig.run(v.frame + 1);
    EXPECT_EQ(frames[v.frame].fired, v.fired)
        << "slot " << v.slot << " level " << v.level << " frame " << v.frame;
    if (v.draws >= 0) {
        EXPECT_EQ(frames[v.frame].draws, v.draws)
            << "slot " << v.slot << " level " << v.level << " frame " << v.frame;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots15To18, Chapter3PatternsA, ::testing::Values(
    // 15: ten stacked rings at frame 0, orb rings from 120 every 15 frames while the cycle is past 120.
    Ch3Case{15, 0, 0, 300, 0}, Ch3Case{15, 1, 0, 600, 0}, Ch3Case{15, 2, 0, 600, 0},
    Ch3Case{15, 1, 119, 0, 0}, Ch3Case{15, 1, 120, 10, 0}, Ch3Case{15, 2, 195, 10, 0},
    Ch3Case{15, 1, 315, 0, 0}, Ch3Case{15, 1, 330, 10, 0},
    // 16: stream talismans, fans on Normal and Hard, rings on the ring frames.
    Ch3Case{16, 0, 0, 1, 0}, Ch3Case{16, 0, 120, 15, 0}, Ch3Case{16, 1, 0, 6, 0},
    Ch3Case{16, 1, 1, 0, 0}, Ch3Case{16, 1, 3, 6, 0}, Ch3Case{16, 1, 119, 20, 0},
    Ch3Case{16, 2, 0, 5, 0}, Ch3Case{16, 2, 1, 1, 0}, Ch3Case{16, 2, 69, 21, 0},
    // 17: paired rings at 60, 120, 180 of the cycle; orb volleys only past 60.
    Ch3Case{17, 0, 0, 0, 0}, Ch3Case{17, 0, 60, 40, 0}, Ch3Case{17, 2, 60, 80, 0},
    Ch3Case{17, 0, 140, 12, 0}, Ch3Case{17, 1, 70, 20, 0}, Ch3Case{17, 2, 40, 0, 0},
    Ch3Case{17, 2, 120, 100, 0},
    // 18: rings and beams at 0 (two draws), first split at 60 (one draw per talisman still in the field),
    // second split at 180 (four draws per resting talisman, three bullets each).
    Ch3Case{18, 0, 0, 20, 2}, Ch3Case{18, 1, 0, 30, 2}, Ch3Case{18, 2, 0, 30, 2},
    Ch3Case{18, 0, 60, 42, 14}, Ch3Case{18, 1, 60, 105, 21}, Ch3Case{18, 1, 50, 20, 0},
    Ch3Case{18, 2, 150, 20, 0}, Ch3Case{18, 0, 180, 87, 116}, Ch3Case{18, 2, 180, 228, 304}),
    ch3Name);
// clang-format on

TEST(Chapter3PatternsABeams, GuideLinesThenHurtingBeamsThenFade) {
    const int perSet[3] = {6, 8, 12};
    for (int level = 0; level < 3; level++) {
        PatternRig rig(level, 18, 20261217, false);
        std::vector<Laser*>& list = rig.boss.getLaserList();
        for (int n = 0; n <= 300; n++) {
            rig.step();
            if (n == 0) {
                EXPECT_EQ((int)list.size(), 2 * perSet[level]);
            }
            if (n == 119) {
                ASSERT_FALSE(list.empty());
                EXPECT_EQ(list[0]->hitScale, 0.0f);
            }
            if (n == 140) {
                ASSERT_EQ((int)list.size(), perSet[level]);  // set 0 left at age 120
                for (Laser* l : list) {
                    EXPECT_EQ(l->batch, 1);
                    EXPECT_EQ(l->halfWidth, 80.0f);
                    EXPECT_EQ(l->hitScale, 0.6f);
                }
            }
            if (n == 260) {
                for (Laser* l : list) {
                    EXPECT_EQ(l->hitScale, 0.0f);
                    EXPECT_NEAR(l->halfWidth, 80.0f - 80.0f / 3.0f, 1e-4f);
                }
            }
            rig.boss.lasers->update();
        }
        // The old beams are gone and the new cycle's two sets stand.
        EXPECT_EQ((int)list.size(), 2 * perSet[level]);
        for (Laser* l : list) EXPECT_EQ(l->count, 1);
    }
}

namespace {
struct Play {
    std::vector<PatternFrame> frames;
    std::vector<BulletPrm> bullets;
    float bossX = 0, bossY = 0;
};

// One rig at a time: the rigs share the seeded generator and the player and boss the patterns read.
Play play(int slot, int seed) {
    PatternRig rig(2, slot, seed);
    Play out;
    out.frames = rig.run(420);
    for (Bullet* x : rig.barrage->bullets) out.bullets.push_back(x->prm);
    out.bossX = rig.boss.x;
    out.bossY = rig.boss.y;
    return out;
}
}  // namespace

TEST(Chapter3PatternsAReplay, SameSeedSamePlay) {
    for (int slot = 15; slot <= 18; slot++) {
        Play a = play(slot, 77), b = play(slot, 77);
        ASSERT_EQ(a.frames.size(), b.frames.size());
        for (size_t n = 0; n < a.frames.size(); n++) {
            ASSERT_EQ(a.frames[n].fired, b.frames[n].fired) << "slot " << slot << " frame " << n;
            ASSERT_EQ(a.frames[n].live, b.frames[n].live) << "slot " << slot << " frame " << n;
            ASSERT_EQ(a.frames[n].draws, b.frames[n].draws) << "slot " << slot << " frame " << n;
        }
        ASSERT_EQ(a.bullets.size(), b.bullets.size());
        for (size_t i = 0; i < a.bullets.size(); i++) {
            EXPECT_EQ(a.bullets[i].x, b.bullets[i].x) << "slot " << slot << " bullet " << i;
            EXPECT_EQ(a.bullets[i].y, b.bullets[i].y) << "slot " << slot << " bullet " << i;
            EXPECT_EQ(a.bullets[i].angle, b.bullets[i].angle) << "slot " << slot << " bullet " << i;
        }
        EXPECT_EQ(a.bossX, b.bossX) << "slot " << slot;
        EXPECT_EQ(a.bossY, b.bossY) << "slot " << slot;
    }
}

TEST(Chapter3PatternsASpeeds, SplitTalismansSpeedUpInTheirOwnPassAndRingsSlowDown) {
    // Slot 18: the second-split talismans get their first step in the pass that fires them.
    const float endSpeed[3] = {2.0f, 1.5f, 0.6f};
    const float firstStep[3] = {0.6f, 0.6f, 0.51f};
    for (int level = 0; level < 3; level++) {
        PatternRig rig(level, 18, 20261217, false);
        rig.run(181);
        int seen = 0;
        for (Bullet* x : rig.barrage->bullets) {
            if (x->prm.state != 2) continue;
            EXPECT_NEAR(x->prm.speed, firstStep[level], 1e-5f) << "level " << level;
            seen++;
        }
        EXPECT_GT(seen, 0);
        rig.run(20);
        for (Bullet* x : rig.barrage->bullets) {
            if (x->prm.state == 2) {
                EXPECT_NEAR(x->prm.speed, endSpeed[level], 1e-4f) << "level " << level;
            }
        }
    }
    // Slot 16: the ring bullets end 6.0 slower than they started.
    const float ringEnd[3] = {2.0f, 3.0f, 5.0f};
    const int ringFrame[3] = {120, 119, 89};  // Hard: the last of its three rings
    for (int level = 0; level < 3; level++) {
        PatternRig rig(level, 16, 20261217, false);
        rig.run(ringFrame[level] + 31);
        int seen = 0;
        for (Bullet* x : rig.barrage->bullets) {
            if (x->prm.state != 1) continue;
            EXPECT_NEAR(x->prm.speed, ringEnd[level], 1e-4f) << "level " << level;
            seen++;
        }
        EXPECT_GT(seen, 0);
    }
}

}  // namespace chapter3_boss_patterns_a_test
