// Chapter 3 final-encounter boss patterns of slots 19 to 22 on every level: bullets fired per frame, the
// draws each frame takes from the seeded generator, beams, sounds and same-seed replays.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "barrage/PatternKit.h"
#include "barrage/PatternRig.h"
#include "play/Bullet.h"
#include "play/Laser.h"

namespace chapter3_boss_patterns_b_test {

namespace {

// Wraps a difficulty class to count the bullets slots 19 to 22 append in one call.
#define COUNTED_SLOT(n)                               \
    void Barrage##n() override {                      \
        size_t before = this->bullets.size();         \
        Level::Barrage##n();                          \
        fired = (int)(this->bullets.size() - before); \
    }
class FiredCount {
  public:
    virtual ~FiredCount() = default;
    int fired = 0;
};
template <class Level>
class Counted : public Level, public FiredCount {
  public:
    using Level::Level;
    COUNTED_SLOT(019)
    COUNTED_SLOT(020)
    COUNTED_SLOT(021)
    COUNTED_SLOT(022)
};
#undef COUNTED_SLOT

// The pattern rig with a counting barrage for these slots; lasers age after the barrage, as in the boss's
// own frame.
class SlotRun {
  public:
    SlotRun(int level, int slot, int seed = 20261217) : rig(level, slot, seed, false), draws(seed) {
        counter = rig.wrapBarrage<Counted, FiredCount>();
    }
    PatternFrame step() {
        PatternFrame f;
        f.frame = rig.advance();
        rig.boss.lasers->update();
        f.fired = counter->fired;
        counter->fired = 0;
        f.live = (int)rig.barrage->bullets.size();
        f.lasers = (int)rig.boss.getLaserList().size();
        f.draws = draws.taken();
        return f;
    }
    PatternFrame stepTo(int frame) {
        PatternFrame f;
        while (rig.barrage->frameCount <= frame) f = step();
        return f;
    }

    PatternRig rig;

  private:
    FiredCount* counter = nullptr;
    DrawCounter draws;
};

struct Case {
    int slot, level, frame, fired, draws;
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& c = info.param;
    return slotCaseName(c.slot, c.level, c.frame);
}

class Chapter3FinalPatterns : public ::testing::TestWithParam<Case> {};

TEST_P(Chapter3FinalPatterns, FiresAndDrawsAtTheGivenFrame) {
    const Case& c = GetParam();
    SlotRun run(c.level, c.slot);
    PatternFrame f = run.stepTo(c.frame);
    ASSERT_EQ(f.frame, c.frame);
    EXPECT_EQ(f.fired, c.fired);
    EXPECT_EQ(f.draws, c.draws);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots19To22, Chapter3FinalPatterns, ::testing::Values(
    // 19: the ring of 30 on frame 0, rosettes of 9 per emitter, jittered volleys (one draw per orb).
    Case{19, 0, 0, 30, 0}, Case{19, 0, 60, 270, 0}, Case{19, 0, 100, 8, 8}, Case{19, 0, 340, 8, 8},
    Case{19, 1, 100, 12, 12}, Case{19, 1, 300, 270, 0}, Case{19, 2, 120, 288, 18},
    Case{19, 2, 340, 18, 18}, Case{19, 2, 360, 0, 0},
    // 20: four emitters on frame 60; sprays once they circle (age over 160).
    Case{20, 1, 59, 0, 0}, Case{20, 0, 60, 4, 0}, Case{20, 2, 220, 0, 0}, Case{20, 2, 230, 12, 0},
    Case{20, 1, 224, 12, 0}, Case{20, 0, 240, 8, 0}, Case{20, 0, 225, 0, 0},
    // 21: five rings (five draws) every 360 frames; triplets after frame 200, only in the first half of each cycle.
    Case{21, 0, 0, 50, 5}, Case{21, 1, 0, 100, 5}, Case{21, 2, 0, 120, 5}, Case{21, 1, 200, 0, 0},
    Case{21, 1, 220, 0, 0}, Case{21, 1, 380, 3, 0}, Case{21, 0, 239, 0, 0}, Case{21, 0, 419, 3, 0}, Case{21, 0, 240, 0, 0}, Case{21, 2, 360, 123, 5},
    Case{21, 1, 540, 0, 0},
    // 22: one draw per beam; talismans laid down a beam from its age 80 to 180.
    Case{22, 0, 0, 0, 1}, Case{22, 1, 80, 1, 0}, Case{22, 2, 80, 2, 0}, Case{22, 0, 80, 0, 0},
    Case{22, 0, 81, 1, 0}, Case{22, 1, 180, 1, 1}, Case{22, 1, 181, 0, 0}, Case{22, 2, 200, 0, 1},
    Case{22, 0, 300, 0, 1}), caseName);
// clang-format on

TEST(Chapter3FinalPattern, Barrage021FreezesOnceAtAge290) {
    SlotRun run(1, 21);
    run.stepTo(289);
    EXPECT_FALSE(run.rig.requested(SeId::Freeze));
    run.step();
    EXPECT_TRUE(run.rig.requested(SeId::Freeze));
    for (Bullet* b : run.rig.barrage->bullets)
        if (b->prm.state == 0) {
            EXPECT_FLOAT_EQ(b->prm.speed, 0.1f);
        }
}

TEST(Chapter3FinalPattern, Barrage022BeamHurtsThenShrinksAway) {
    struct Expect {
        int level, hurtsUntil, goneAt;
    };
    for (Expect e : {Expect{1, 230, 280}, Expect{2, 180, 220}}) {
        SlotRun run(e.level, 22);
        run.stepTo(79);
        ASSERT_EQ(run.rig.boss.getLaserList().size(), 1u);
        Laser* beam = run.rig.boss.getLaserList()[0];
        EXPECT_EQ(beam->hitScale, 0);
        run.step();
        EXPECT_FLOAT_EQ(beam->halfWidth, 80);
        EXPECT_FLOAT_EQ(beam->hitScale, 0.6f);
        run.stepTo(e.hurtsUntil - 1);
        EXPECT_FLOAT_EQ(beam->hitScale, 0.6f);
        run.step();
        EXPECT_EQ(beam->hitScale, 0);
        PatternFrame f = run.stepTo(e.goneAt - 1);
        int before = f.lasers;
        f = run.stepTo(e.goneAt);
        EXPECT_EQ(f.lasers, before - 1) << "level " << e.level;
    }
}

TEST(Chapter3FinalPattern, Barrage020EmittersStopAroundTheCentreAndCircleIt) {
    SlotRun run(1, 20);
    run.stepTo(220);
    EXPECT_FLOAT_EQ(run.rig.boss.x, 448);
    EXPECT_FLOAT_EQ(run.rig.boss.y, 480);
    std::vector<BulletPrm> before;
    for (Bullet* b : run.rig.barrage->bullets) before.push_back(b->prm);
    ASSERT_EQ(before.size(), 4u);
    const float reach[2] = {465, 169};
    for (const BulletPrm& p : before) {
        EXPECT_EQ(p.speed, 0);
        EXPECT_NEAR(std::hypot(p.x - 448, p.y - 480), reach[p.state], 2.0f);
    }
    run.step();  // age 161: every emitter turns counter-clockwise about the boss
    int i = 0;
    for (Bullet* b : run.rig.barrage->bullets) {
        if (b->prm.state > 1) continue;
        const BulletPrm &now = b->prm, &was = before[i++];
        float turned = std::atan2(was.y - 480, was.x - 448) - std::atan2(now.y - 480, now.x - 448);
        turned = std::remainder(turned, 2 * PatternKit::PI);
        EXPECT_NEAR(turned, PatternKit::PI / 400, 1e-4f);
    }
    EXPECT_EQ(i, 4);
}

// Everything a run did: bullets and draws per frame, then where every bullet ended.
std::vector<float> play(int level, int slot, int seed) {
    SlotRun run(level, slot, seed);
    return playRecord(run, 420);
}

TEST(Chapter3FinalPattern, SameSeedSamePlay) {
    for (int slot = 19; slot <= 22; slot++) {
        for (int level = 0; level < 3; level++) {
            std::vector<float> a = play(level, slot, 777);
            EXPECT_EQ(a, play(level, slot, 777)) << "slot " << slot << " level " << level;
        }
    }
}

}  // namespace

}  // namespace chapter3_boss_patterns_b_test
