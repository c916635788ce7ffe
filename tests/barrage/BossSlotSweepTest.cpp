// Every one of the hundred boss pattern slots on every level, run for 3,000 frames (the last card of the
// extra chapter on Normal for its whole 10,800) against a scripted player while the boss's life runs down:
// the bullets, beams and launch circles stay bounded, and the slots that belong to no pattern (81 to 99, and
// 56 to 99 on Hard) fire nothing, draw nothing, sound nothing and leave the boss where it is.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>

#include "barrage/PatternRig.h"
#include "kit/random.h"
#include "play/BossMover.h"
#include "play/LaserMgr.h"

namespace boss_slot_sweep_test {

namespace {
struct Sweep {
    int level, slot;
};

// The slots the game leaves empty on purpose: the further chapter's phases and the slots of no boss, and on
// Hard also the extra chapter (played on the first two levels only).
bool emptyByDesign(int level, int slot) { return slot >= 81 || (level == 2 && slot >= 56); }

void PrintTo(const Sweep& s, std::ostream* os) { *os << "level " << s.level << " slot " << s.slot; }

std::string sweepName(const ::testing::TestParamInfo<Sweep>& info) {
    static const char* levels[3] = {"Easy", "Normal", "Hard"};
    return std::string(levels[info.param.level]) + "Slot" + std::to_string(info.param.slot);
}

std::vector<Sweep> allSlots() {
    std::vector<Sweep> out;
    for (int level = 0; level < 3; level++)
        for (int slot = 0; slot < 100; slot++) out.push_back({level, slot});
    return out;
}

class BossSlotSweep : public ::testing::TestWithParam<Sweep> {};
}  // namespace

TEST_P(BossSlotSweep, BoundedAndEmptySlotsFireNothing) {
    const Sweep s = GetParam();
    const int seed = 4242 + s.slot;
    PatternRig rig(s.level, s.slot, seed, false);
    const bool empty = emptyByDesign(s.level, s.slot);
    const int frames = (s.level == 1 && s.slot == 80) ? 10800 : 3000;
    int maxBullets = 0;
    for (int f = 0; f < frames; f++) {
        // The player weaves across the lower field; the boss loses life steadily down to 1 %.
        rig.player.x = 448 + 360 * std::sin((float)f * 0.013f);
        rig.player.y = 720 + 200 * std::sin((float)f * 0.021f);
        rig.setHpPercent(100.0f - 99.0f * (float)f / (float)frames);
        for (bool& r : SE::getInstance().request) r = false;
        rig.barrage->update();
        if (rig.boss.mover != nullptr && !rig.boss.mover->update()) {
            delete rig.boss.mover;
            rig.boss.mover = nullptr;
        }
        rig.boss.lasers->update();
        int bullets = (int)rig.barrage->bullets.size();
        if (bullets > maxBullets) maxBullets = bullets;
        ASSERT_LE(bullets, 6000) << "frame " << f;
        ASSERT_LE(rig.boss.getLaserList().size(), 400u) << "frame " << f;
        ASSERT_LE(rig.barrage->launchers.size(), 200u) << "frame " << f;
        if (empty) {
            ASSERT_EQ(bullets, 0) << "frame " << f;
            ASSERT_TRUE(rig.boss.getLaserList().empty()) << "frame " << f;
            ASSERT_TRUE(rig.barrage->launchers.empty()) << "frame " << f;
            for (int id = 0; id < SeId::Count; id++)
                ASSERT_FALSE(SE::getInstance().request[id]) << "sound " << id;
        }
    }
    if (empty) {
        EXPECT_EQ(rig.boss.x, 448);
        EXPECT_EQ(rig.boss.y, 160);
        EXPECT_EQ(rig.boss.mover, nullptr);
        EXPECT_EQ(rig.boss.time.get(), 0);  // a pattern that sets a time limit would have written it
        int next = RandomUpTo(INT_MAX);     // still the generator's first value: no draw was taken
        SeedRandom(seed, 0);
        EXPECT_EQ(next, RandomUpTo(INT_MAX));
    }
    RecordProperty("maxBullets", maxBullets);
}

INSTANTIATE_TEST_SUITE_P(AllSlots, BossSlotSweep, ::testing::ValuesIn(allSlots()), sweepName);

}  // namespace boss_slot_sweep_test
