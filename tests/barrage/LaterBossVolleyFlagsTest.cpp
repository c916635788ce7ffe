// The sound and the additive flag of the later boss patterns' volleys: for each volley, the shot sounds the
// frame requests (exactly those, among the shot sounds) and, per bullet type fired that frame, whether the
// bullets are drawn additively.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/BulletType.h"
#include "app/SE.h"
#include "barrage/PatternRig.h"

namespace later_boss_volley_flags_test {

namespace {
namespace T = BulletType;

// One row of the table becomes one test: it says how to set the rig up, which frame to look at,
// and what that frame must show. Both expectations are complete lists, so a sound or bullet type
// that turns up without being listed fails the row just as a missing one does.
struct Volley {
    int slot, level;
    // Percentage handed to setHpPercent before the first frame is run, so the whole run up to the
    // checked frame starts from it.
    float hp;
    int from;    // the first frame that fires at or after this counter is checked
    // A row that expects no bullets has to set this, like slot 75 level 0 at frame 1: without it
    // the search goes on until something fires, and an empty map could then never match.
    bool exact;  // check the frame `from` itself, whether it fires or not
    // An empty set is itself a check: none of the sounds in shotSounds may be requested on that
    // frame.
    std::set<int> sounds;
    // An empty map means no new bullet may appear. It is independent of the sounds: slot 73 at
    // frame 0 expects EnemyShot with no bullet.
    std::map<int, int> additive;  // bullet type -> additive flag of every bullet of that type
};

// The only sounds the test asks the rig about. Any other sound on the frame goes unnoticed, and a
// row naming a sound missing from this set could never pass, so a new shot sound has to be added
// here first.
const std::set<int> shotSounds = {SeId::EnemyShot, SeId::EnemyShotSmall, SeId::Laser, SeId::Rain,
                                  SeId::Rainbow};

// clang-format off
const Volley volleys[] = {
    // Chapter 4.
    {27, 0, 100, 0, false, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {27, 2, 100, 0, false, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {28, 1, 100, 0, true, {SeId::Laser}, {}},
    {28, 1, 100, 1, false, {SeId::EnemyShot}, {{T::Star, 0}}},
    {29, 1, 100, 0, false, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {30, 1, 100, 0, true, {SeId::Laser}, {}},
    {30, 1, 100, 320, true, {SeId::EnemyShot}, {{T::Star, 1}}},
    {31, 0, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Star, 0}, {T::Tama, 0}}},
    {31, 1, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Star, 0}, {T::Odama, 0}}},
    {32, 1, 50, 0, true, {SeId::EnemyShotSmall}, {{T::Star, 0}, {T::Odama, 0}}},
    {32, 1, 50, 20, true, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {33, 2, 100, 0, false, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {34, 1, 100, 51, true, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {34, 1, 30, 0, true, {SeId::EnemyShotSmall, SeId::EnemyShot}, {{T::Star, 0}, {T::Kome, 0}}},
    {35, 1, 100, 0, false, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {36, 1, 100, 0, false, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {37, 1, 100, 0, false, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {38, 1, 100, 0, true, {SeId::Rain}, {{T::Rain, 0}}},
    {38, 1, 100, 2, true, {}, {{T::Rain, 0}}},
    {38, 1, 100, 460, true, {SeId::Rainbow}, {{T::Rainbow, 1}}},
    {38, 1, 100, 461, true, {}, {{T::Rainbow, 1}}},
    {38, 1, 100, 640, true, {SeId::EnemyShot}, {{T::Star, 0}}},
    // Chapter 5.
    {39, 1, 100, 0, false, {SeId::EnemyShot}, {{T::Kome, 0}}},
    {40, 1, 100, 60, true, {SeId::EnemyShot}, {{T::Ame, 1}}},
    {40, 1, 40, 120, true, {SeId::EnemyShot, SeId::EnemyShotSmall}, {{T::Ame, 1}, {T::Barrier, 1}}},
    {41, 1, 100, 0, false, {SeId::EnemyShot}, {{T::Kome, 0}}},
    {43, 1, 100, 0, false, {SeId::EnemyShot}, {{T::Kome, 0}}},
    {44, 0, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Kome, 1}, {T::Odama, 0}}},
    {44, 1, 100, 2, true, {SeId::EnemyShotSmall}, {{T::Kome, 1}}},
    {44, 2, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Kome, 1}, {T::Odama, 0}}},
    {45, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Kome, 1}}},
    {45, 2, 100, 30, true, {SeId::EnemyShot}, {{T::Kome, 1}}},
    {46, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Laser, 0}}},
    {46, 1, 100, 60, true, {SeId::EnemyShotSmall}, {{T::SparkSmall, 1}}},
    {46, 1, 100, 61, true, {SeId::EnemyShot}, {{T::Odama, 1}}},
    {46, 0, 100, 61, true, {SeId::EnemyShot}, {{T::Odama, 1}}},
    {46, 2, 100, 60, true, {SeId::EnemyShotSmall}, {{T::SparkSmall, 1}, {T::Kome, 1}}},
    {46, 2, 100, 61, true, {SeId::EnemyShot, SeId::EnemyShotSmall}, {{T::Odama, 1}, {T::Kome, 1}}},
    {47, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Kome, 1}}},
    {48, 1, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Kome, 1}}},
    {48, 2, 100, 69, true, {SeId::EnemyShot}, {{T::Tama, 0}}},
    {49, 1, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Kome, 0}}},
    {50, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Laser, 0}}},
    {51, 1, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Kome, 0}}},
    {52, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Barrier, 1}}},
    {53, 1, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Odama, 1}, {T::Kome, 0}}},
    {53, 1, 100, 2, true, {}, {{T::Odama, 1}}},
    {54, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Kome, 1}}},
    {54, 1, 100, 1, true, {}, {{T::Kome, 1}}},
    {54, 1, 100, 700, true, {}, {{T::Umaibo, 1}}},
    {54, 1, 100, 702, true, {SeId::EnemyShot}, {{T::Umaibo, 1}}},
    {54, 1, 40, 25, true, {SeId::EnemyShot}, {{T::Kome, 1}, {T::Star, 1}}},
    // The extra chapter.
    {56, 1, 100, 0, true, {}, {}},
    {56, 1, 100, 30, true, {SeId::EnemyShot}, {{T::Yosei, 0}}},
    {56, 0, 100, 42, true, {SeId::EnemyShot}, {{T::Yosei, 0}}},
    {56, 0, 100, 200, true, {SeId::EnemyShot}, {{T::Yosei, 0}}},
    {57, 1, 100, 30, true, {SeId::EnemyShot}, {{T::Kome, 1}}},
    {57, 1, 100, 120, true, {SeId::EnemyShot}, {{T::Odama, 0}, {T::Kome, 1}}},
    {57, 0, 100, 240, true, {SeId::EnemyShot}, {{T::Odama, 0}, {T::Kome, 1}}},
    {58, 1, 100, 30, true, {SeId::EnemyShot}, {{T::Kome, 0}}},
    {58, 0, 100, 120, true, {SeId::EnemyShot}, {{T::Kome, 0}, {T::Yosei, 0}}},
    {59, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Kome, 0}}},
    {60, 1, 100, 30, true, {SeId::EnemyShot}, {{T::Kome, 0}}},
    {60, 1, 100, 60, true, {SeId::EnemyShot}, {{T::Kome, 0}, {T::Yosei, 0}}},
    {60, 0, 100, 48, true, {SeId::EnemyShot}, {{T::Yosei, 0}}},
    {61, 1, 100, 50, true, {SeId::Laser}, {{T::Laser, 0}}},
    {62, 1, 100, 0, false, {SeId::EnemyShot}, {{T::Yosei, 0}}},
    {63, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Yosei, 0}, {T::Kome, 0}}},
    {63, 0, 100, 15, true, {SeId::EnemyShot}, {{T::Kome, 0}, {T::Yosei, 0}}},
    {64, 1, 100, 10, true, {SeId::EnemyShot}, {{T::Kome, 0}}},
    {64, 0, 100, 0, true, {SeId::EnemyShot, SeId::EnemyShotSmall}, {{T::Yosei, 0}, {T::Kome, 0}}},
    {64, 0, 100, 25, true, {SeId::EnemyShotSmall}, {{T::Kome, 0}}},
    {65, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Barrier, 0}}},
    {65, 0, 100, 60, true, {SeId::EnemyShot}, {{T::Barrier, 0}}},
    {66, 1, 100, 30, true, {SeId::EnemyShot}, {{T::Barrier, 0}}},
    {66, 1, 100, 180, true, {}, {}},
    {66, 0, 100, 39, true, {SeId::EnemyShot}, {{T::Barrier, 0}}},
    {67, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Barrier, 0}}},
    {68, 1, 100, 0, false, {SeId::EnemyShot}, {{T::Umaibo, 1}}},
    {68, 0, 100, 125, true, {SeId::EnemyShot}, {{T::Umaibo, 1}}},
    {69, 1, 100, 0, true, {SeId::EnemyShot}, {{T::SparkBig, 1}}},
    {69, 1, 100, 30, true, {SeId::EnemyShot}, {{T::Kome, 1}}},
    {69, 1, 100, 90, true, {SeId::EnemyShot}, {{T::Kome, 1}, {T::Umaibo, 0}}},
    {69, 0, 100, 90, true, {SeId::EnemyShot}, {{T::Umaibo, 0}}},
    {70, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {70, 1, 100, 270, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {70, 0, 100, 120, true, {}, {{T::Ofuda, 0}}},
    {71, 1, 100, 39, true, {SeId::EnemyShot}, {{T::Ring, 0}}},
    {72, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {72, 1, 100, 270, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {72, 0, 100, 10, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {73, 1, 100, 0, true, {SeId::EnemyShot}, {}},
    {73, 1, 100, 45, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {73, 1, 100, 266, true, {SeId::EnemyShot}, {}},
    {73, 0, 100, 60, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {74, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Ofuda, 0}}},
    {75, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Star, 0}}},
    {75, 1, 100, 30, true, {SeId::EnemyShot}, {{T::Star, 0}}},
    {75, 0, 100, 8, true, {SeId::EnemyShot}, {{T::Star, 0}}},
    {75, 0, 100, 1, true, {}, {}},
    {76, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Star, 0}}},
    {76, 1, 100, 180, true, {SeId::EnemyShot}, {{T::Odama, 0}}},
    {77, 1, 100, 210, true, {SeId::EnemyShot}, {{T::Odama, 0}}},
    {78, 1, 100, 0, true, {SeId::EnemyShot}, {{T::Odama, 0}, {T::Star, 0}}},
    {78, 1, 100, 10, true, {}, {{T::Star, 0}}},
    {78, 1, 100, 250, true, {SeId::EnemyShot}, {{T::Star, 0}}},
    {79, 1, 100, 0, true, {SeId::EnemyShotSmall}, {{T::Star, 0}}},
    {80, 1, 100, 40, true, {SeId::EnemyShot}, {{T::Tama, 1}}},
};
// clang-format on

std::string volleyName(const testing::TestParamInfo<Volley>& info) {
    // gtest needs unique names made of letters, digits and underscores. The cast drops the decimal
    // point that to_string would print for a float. Since `exact` is not part of the name, two
    // rows with the same slot, level, frame and whole percentage would clash even if they differ
    // in that flag.
    return "Slot" + std::to_string(info.param.slot) + levelName(info.param.level) + "Frame" +
           std::to_string(info.param.from) + "Life" + std::to_string((int)info.param.hp);
}

class VolleyFlags : public testing::TestWithParam<Volley> {};
}  // namespace

// Runs the pattern up to the row's frame, collects the bullets fired there, then compares sounds
// and bullet types in both directions.
TEST_P(VolleyFlags, SoundAndAdditiveOfTheVolley) {
    const Volley& v = GetParam();
    // The rig takes the level before the slot, the reverse of the row's order. Both are ints, so
    // swapping them would still compile.
    PatternRig rig(v.level, v.slot, 20261217, false);
    rig.setHpPercent(v.hp);
    std::vector<BulletPrm> fired;
    int frame = -1;
    // The bound ends the search for a pattern that does not fire. It must stay above the largest
    // `from` in the table, now 702, plus whatever wait a row that is not exact needs.
    for (int guard = 0; guard < 2000; guard++) {
        frame = rig.advance();
        // The lasers and the boss's remaining time are moved on by this loop, after each advance.
        // Both steps stand before the `continue` so that skipped frames count too; otherwise the
        // state at `from` would depend on which frames were checked.
        rig.boss.lasers->update();
        if (rig.boss.time.frames > 0) rig.boss.time.frames -= 1;
        if (frame < v.from) continue;
        // Emptied on each checked frame, so after the loop the list holds the last frame's bullets
        // only, the same frame the sounds are read from.
        fired.clear();
        // A bullet's count is 1 on the frame it was fired and grows afterwards, which separates
        // the new volley from older bullets still flying. The parameters are copied as they stand
        // at the end of that frame.
        for (Bullet* b : rig.barrage->bullets)
            if (b->prm.count == 1) fired.push_back(b->prm);
        if (v.exact || !fired.empty()) break;
    }
    // An exact row fails here if the counter never landed on `from`; the others fail if nothing
    // was fired before the bound ran out. The assertion ends the test, so the checks below do not
    // run on the wrong frame.
    ASSERT_TRUE(v.exact ? frame == v.from : !fired.empty());
    std::set<int> sounds;
    // Walks all shot sounds, not just the row's, so an unexpected one lands in the set and breaks
    // the equality. Requests must not carry over between frames: slot 54 expects EnemyShot at
    // frame 0 and no shot sound at frame 1.
    for (int id : shotSounds)
        if (rig.requested(id)) sounds.insert(id);
    EXPECT_EQ(sounds, v.sounds) << "frame " << frame;
    std::map<int, int> seen;
    for (const BulletPrm& p : fired) {
        auto it = v.additive.find(p.type);
        // Has to stop the test, because the next line reads through `it`, which must not be done
        // at end().
        ASSERT_NE(it, v.additive.end()) << "frame " << frame << " unexpected type " << p.type;
        EXPECT_EQ((int)p.additive, it->second) << "frame " << frame << " type " << p.type;
        seen[p.type]++;
    }
    // The reverse direction: a listed type that was not fired reads as 0 and fails. Slot 44 level
    // 0 at frame 0 thus needs both Kome and Odama, while level 1 at frame 2 accepts Kome alone.
    for (const auto& [type, flag] : v.additive)
        EXPECT_GT(seen[type], 0) << "frame " << frame << " type " << type;
}

// Makes a separate test of each table row, so adding a row to `volleys` is enough to have it run.
INSTANTIATE_TEST_SUITE_P(LaterBossPatterns, VolleyFlags, testing::ValuesIn(volleys), volleyName);

}  // namespace later_boss_volley_flags_test
