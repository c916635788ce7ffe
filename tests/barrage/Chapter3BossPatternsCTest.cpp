// The last four chapter 3 boss patterns (slots 23 to 26) on every level, run in the pattern rig: volley
// frames, bullets per volley, draws from the seeded generator, the walls' rhythm and the replayed play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "barrage/PatternKit.h"
#include "barrage/PatternRig.h"
#include "play/Bullet.h"

namespace {
// Counts the bullets slots 23 to 26 append, on top of the rig's own counting.
#define CH3C_SLOT(n)                                        \
    void Barrage##n() override {                            \
        size_t before = this->bullets.size();               \
        Level::Barrage##n();                                \
        this->fired = (int)(this->bullets.size() - before); \
    }

template <class Level>
class Chapter3CCounting : public CountingBarrage<Level> {
  public:
    Chapter3CCounting(Boss* boss, int slot, IPlayerInfoGettable* player, BulletEffectRegistable* effects)
        : CountingBarrage<Level>(boss, slot, player, effects) {}
    CH3C_SLOT(023)
    CH3C_SLOT(024)
    CH3C_SLOT(025)
    CH3C_SLOT(026)
};
#undef CH3C_SLOT

std::unique_ptr<PatternRig> makeRig(int level, int slot) {
    auto rig = std::make_unique<PatternRig>(level, slot);
    rig->wrapBarrage<Chapter3CCounting>();
    return rig;
}
}  // namespace

struct Chapter3CCase {
    int slot, level, frame, fired, draws;
};

class Chapter3CVolleys : public ::testing::TestWithParam<Chapter3CCase> {};

std::string chapter3CName(const ::testing::TestParamInfo<Chapter3CCase>& info) {
    const auto& v = info.param;
    return slotCaseName(v.slot, v.level, v.frame);
}

TEST_P(Chapter3CVolleys, FiresAndDrawsAtTheGivenFrame) {
    const Chapter3CCase& v = GetParam();
    auto rig = makeRig(v.level, v.slot);
    auto frames = rig->run(v.frame + 1);
    EXPECT_EQ(frames[v.frame].fired, v.fired)
        << "slot " << v.slot << " level " << v.level << " frame " << v.frame;
    EXPECT_EQ(frames[v.frame].draws, v.draws)
        << "slot " << v.slot << " level " << v.level << " frame " << v.frame;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Chapter3Final, Chapter3CVolleys, ::testing::Values(
    // 23: six rings per burst, one draw before each ring; collapsing at 0 and 120, curling at 230.
    Chapter3CCase{23, 0, 0, 96, 6}, Chapter3CCase{23, 1, 0, 210, 6}, Chapter3CCase{23, 2, 0, 300, 6},
    Chapter3CCase{23, 1, 1, 0, 0}, Chapter3CCase{23, 0, 120, 96, 6}, Chapter3CCase{23, 2, 230, 300, 6},
    // 24: ellipse layers with one draw each plus the stream; the stream alone in between.
    Chapter3CCase{24, 0, 0, 41, 2}, Chapter3CCase{24, 1, 0, 122, 3}, Chapter3CCase{24, 2, 0, 203, 5},
    Chapter3CCase{24, 0, 15, 1, 0}, Chapter3CCase{24, 1, 6, 2, 0}, Chapter3CCase{24, 2, 130, 200, 5},
    // 25: two rings on one draw.
    Chapter3CCase{25, 0, 0, 32, 1}, Chapter3CCase{25, 1, 0, 48, 1}, Chapter3CCase{25, 2, 25, 64, 1},
    Chapter3CCase{25, 0, 30, 0, 0},
    // 26: the walls (Easy leaves the corners open, frame 69 lays two elsewhere), the aimed rings, the
    // talismans' first shots at age 179 (Easy's at 199 comes with an aimed ring) and Normal's held left wall.
    Chapter3CCase{26, 2, 0, 1, 0}, Chapter3CCase{26, 0, 0, 0, 0}, Chapter3CCase{26, 0, 5, 1, 0},
    Chapter3CCase{26, 1, 69, 2, 0}, Chapter3CCase{26, 0, 69, 0, 0}, Chapter3CCase{26, 2, 79, 31, 0},
    Chapter3CCase{26, 0, 199, 16, 0}, Chapter3CCase{26, 2, 179, 1, 0}, Chapter3CCase{26, 1, 179, 0, 0},
    Chapter3CCase{26, 1, 189, 0, 0}, Chapter3CCase{26, 1, 190, 1, 0}), chapter3CName);
// clang-format on

// Each wall talisman's shot accelerates in double precision from 1 to 2.5 over its first thirty frames.
TEST(Chapter3CPatterns, WallShotsSpeedUpAndTheLimitIsLonger) {
    auto rig = makeRig(2, 26);
    rig->step();
    EXPECT_EQ(rig->boss.timeLimit, 5100);
    EXPECT_EQ(rig->boss.time.get(), 5100);
    rig->run(179 + 40);
    int shots = 0;
    for (Bullet* bullet : rig->barrage->bullets) {
        const BulletPrm& p = bullet->prm;
        if (p.state != 4 || p.count < 30) continue;
        float v = 1;
        for (int i = 0; i < 30; i++) PatternKit::addDouble(v, 0.05);
        EXPECT_EQ(p.speed, v);
        shots++;
    }
    EXPECT_GT(shots, 0);
}

// A collapsing ring ends at minus sixty steps; a curling one stays persistent until age 300.
TEST(Chapter3CPatterns, CollapsingAndCurlingRings) {
    auto rig = makeRig(2, 23);
    rig->moveBoss = false;
    rig->run(121);
    int collapsed = 0;
    for (Bullet* bullet : rig->barrage->bullets) {
        const BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count >= 120) {
            EXPECT_NEAR(p.speed, -6.0f, 1e-3f);
            collapsed++;
        }
    }
    EXPECT_GT(collapsed, 0);
    rig->run(110);
    int curling = 0;
    for (Bullet* bullet : rig->barrage->bullets) {
        if (bullet->prm.state < 3) continue;
        EXPECT_EQ(bullet->prm.persistent, 1);
        curling++;
    }
    EXPECT_EQ(curling, 300);
}

// The same seed replays the same play: bullets, positions and draws frame by frame.
TEST(Chapter3CPatterns, SameSeedSamePlay) {
    for (int slot = 23; slot <= 26; slot++) {
        std::vector<float> trace[2];
        std::vector<int> draws[2];
        for (int run = 0; run < 2; run++) {
            auto rig = makeRig(2, slot);
            for (int f = 0; f < 500; f++) {
                PatternFrame pf = rig->step();
                draws[run].push_back(pf.draws);
                float sum = rig->boss.x + rig->boss.y;
                for (Bullet* bullet : rig->barrage->bullets) sum += bullet->prm.x + 3 * bullet->prm.y;
                trace[run].push_back(sum);
            }
        }
        EXPECT_EQ(trace[0], trace[1]) << "slot " << slot;
        EXPECT_EQ(draws[0], draws[1]) << "slot " << slot;
    }
}
