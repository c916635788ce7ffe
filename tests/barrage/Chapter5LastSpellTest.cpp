// The chapter 5 boss's last spell card (slot 55): its sub-phase table on every level and the cut-off by the
// time limit, the debug jumps, the colour selector and its fatal report, the stop and restart rules of the
// sub-phase kinds, and a whole run on Normal to its time limit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DebugMode.h"
#include "app/Helpers.h"
#include "app/Keyboard.h"
#include "barrage/Chapter5LastSpell.h"
#include "barrage/Chapter5Rig.h"

namespace chapter5_last_spell_test {

namespace {
using Spell = Chapter5LastSpell;

// Starts a sub-phase at once: the counter is put on its first frame before the first call (the set-up of
// frame 0 is skipped, which these tests do not need).
// The boss stands at the centre point, where the set-up sends it.
void startAt(Ch5Run& run, int frame) {
    // The counter names the frame the next step will play. After startAt(run, 3970) the first step
    // is t = 0 of the sub-phase that begins there, and the counter then stands at 3971.
    run.barrage().frameCount = frame;
    run.rig.boss.x = 448;
    run.rig.boss.y = 480;
}

// Holds L and K as given for the next frame.
void holdKeys(bool l, bool k) {
    // A fresh zeroed table for each call, so keys other than L (0x26) and K (0x25) are up.
    char keys[256] = {};
    keys[0x26] = l ? 1 : 0;
    keys[0x25] = k ? 1 : 0;
    // One call stands for one keyboard frame. A press counts when the key was up in the call
    // before, so holding a key over two calls gives one press, and a second press needs a call
    // with it released.
    Keyboard::getInstance().update(keys);
}

// Sets debug mode for one scope. The destructor also runs when an ASSERT leaves the test early, so
// neither the shared debug flag nor a held key reaches the next test.
struct DebugOn {
    explicit DebugOn(bool on) { DebugMode::getInstance().enabled = on; }
    ~DebugOn() {
        DebugMode::getInstance().enabled = false;
        Keyboard::getInstance().resetForTest();
    }
};
}  // namespace

TEST(Chapter5LastSpell, SubPhaseTableAndTheTimeLimitCut) {
    // The expected sub-phases in order, the time limit, and where the limit cuts the last
    // sub-phase. On Easy the last frame is 6299 and the last sub-phase starts at 5220, so t is
    // 1079.
    struct Expect {
        int phases;
        Spell::Kind kinds[7];
        int lengths[7];
        int limit;
        int lastFrame;  // t of the last sub-phase on the last frame of the limit; -1: past the table
    };
    using K = Spell::Kind;
    const Expect table[3] = {
        {5, {K::A, K::B, K::E, K::F, K::H}, {1450, 1200, 1320, 1250, 1200}, 6300, 1079},
        {7,
         {K::B, K::C, K::D, K::E, K::F, K::G, K::H},
         {1200, 1220, 1100, 1320, 1200, 1600, 1200},
         8750,
         1109},
        {7, {K::B, K::C, K::D, K::E, K::F, K::G, K::H}, {1200, 1120, 1000, 1320, 1200, 1400, 1200}, 8450, -1},
    };
    // The lengths of each level's sub-phases added up. Easy and Normal last longer than their time
    // limits of 6300 and 8750, while Hard's 8440 falls short of 8450.
    const int sums[3] = {6420, 8840, 8440};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Spell::Row055& row = Spell::rows055[level];
        const Expect& e = table[level];
        // An ASSERT, because the loop below indexes the table by this count.
        ASSERT_EQ(row.phases, e.phases);
        EXPECT_EQ(row.timeLimit, e.limit);
        int start = 0;
        for (int i = 0; i < e.phases; i++) {
            EXPECT_EQ(row.table[i].kind, e.kinds[i]) << "sub-phase " << i;
            EXPECT_EQ(row.table[i].length, e.lengths[i]) << "sub-phase " << i;
            EXPECT_EQ(Spell::phaseStart(row, i), start);
            int t = -1;
            // A sub-phase owns its first frame and ends one before the next start. Checking t = 0
            // and t = length - 1 shows that neighbours neither overlap nor leave a gap.
            EXPECT_EQ(Spell::phaseAt(row, start, &t), i);
            EXPECT_EQ(t, 0);
            EXPECT_EQ(Spell::phaseAt(row, start + e.lengths[i] - 1, &t), i);
            EXPECT_EQ(t, e.lengths[i] - 1);
            start += e.lengths[i];
        }
        EXPECT_EQ(start, sums[level]);
        int t = -1;
        int last = Spell::phaseAt(row, e.limit - 1, &t);
        if (e.lastFrame >= 0) {
            EXPECT_EQ(last, e.phases - 1);
            EXPECT_EQ(t, e.lastFrame);
        } else {
            EXPECT_EQ(last, -1);  // Hard: the table ends 10 frames early
            EXPECT_EQ(Spell::phaseAt(row, sums[level] - 1, &t), e.phases - 1);
        }
        EXPECT_EQ(Spell::phaseAt(row, sums[level], &t), -1);
    }
}

TEST(Chapter5LastSpell, DebugJumpTable) {
    const Spell::Row055& n = Spell::rows055[1];  // starts 0 1200 2420 3520 4840 6040 7640, end 8840
    // One counter value with its two jump targets; -1 means no jump. Forward goes to the next
    // start, or to the table's end from the last sub-phase.
    struct Jump {
        int from, next, back;
    };
    // Back goes to the start of the latest sub-phase that ended strictly before the counter. At
    // 2420 the second one has only just ended and does not count, so the target is 0; at 2421 it
    // does, giving 1200.
    const Jump jumps[] = {
        {0, 1200, -1},      {1199, 1200, -1},   {1200, 2420, -1},   {1201, 2420, 0},
        {2419, 2420, 0},    {2420, 3520, 0},    {2421, 3520, 1200}, {7640, 8840, 4840},
        {7641, 8840, 6040}, {8800, 8840, 6040}, {8840, -1, 6040},   {8841, -1, 7640},
    };
    for (const Jump& j : jumps) {
        EXPECT_EQ(Spell::jumpForward(n, j.from), j.next) << "from " << j.from;
        EXPECT_EQ(Spell::jumpBack(n, j.from), j.back) << "from " << j.from;
    }
    const Spell::Row055& e = Spell::rows055[0];  // 0 1450 2650 3970 5220, end 6420
    EXPECT_EQ(Spell::jumpForward(e, 6000), 6420);
    EXPECT_EQ(Spell::jumpBack(e, 3970), 1450);
    EXPECT_EQ(Spell::jumpBack(e, 3971), 2650);
}

TEST(Chapter5LastSpell, DebugKeysOnlyInDebugModeAndOnThePressFrame) {
    {
        // In a block of its own, so its destructor has run before debug mode is switched on below.
        DebugOn off(false);
        Ch5Run run(1, 55, 20261217, false);
        for (int c = 0; c < 10; c++) run.step();
        holdKeys(true, false);
        run.step();
        EXPECT_EQ(run.barrage().frameCount, 11);  // no jump outside debug mode
    }
    DebugOn on(true);
    Ch5Run run(1, 55, 20261217, false);
    // The keyboard is read once a frame, before the pattern.
    auto frame = [&](bool l, bool k) {
        holdKeys(l, k);
        return run.step();
    };
    while (run.barrage().frameCount <= 130) frame(false, false);
    // Firing has begun by frame 130. Without live bullets here, the check after the jump that none
    // are left would prove nothing.
    ASSERT_GT(run.barrage().bullets.size(), 0u);
    int timeBefore = run.rig.boss.time.get();
    // L at 131: to the start of sub-phase 2 (kind C), bullets and circles gone first.
    PatternFrame f = frame(true, false);
    // The jump sets the counter to 1200, and the same call goes on to play that frame, which
    // leaves 1201.
    EXPECT_EQ(run.barrage().frameCount, 1201);
    EXPECT_EQ(f.live, 0);
    EXPECT_EQ(f.launchers, 4);                           // the new sub-phase's start ran in the same call
    EXPECT_EQ(run.rig.boss.time.get(), timeBefore - 1);  // the timer is not touched
    frame(true, false);                                  // still held: no second jump
    EXPECT_EQ(run.barrage().frameCount, 1202);
    // Releases L and plays frame 1202, so the K that follows counts as a new press.
    frame(false, false);
    frame(false, true);  // K at 1203: back to frame 0, without the set-up
    EXPECT_EQ(run.barrage().frameCount, 1);
    EXPECT_EQ(run.barrage().launchers.size(), 4u);
    // Four frames have been played since the timer was read, and it has lost exactly four. The
    // jumps themselves cost and restore no time.
    EXPECT_EQ(run.rig.boss.time.get(), timeBefore - 4);
    frame(false, false);
    frame(false, true);  // K in the first sub-phase: nothing
    EXPECT_EQ(run.barrage().frameCount, 3);
    frame(false, false);
    // Puts the counter on an exact boundary, where jumpBack returns -1. The frame is simply played
    // and the counter moves on to 1201.
    run.barrage().frameCount = 1200;
    frame(false, true);  // K on the first frame of sub-phase 2: no sub-phase ended before it
    EXPECT_EQ(run.barrage().frameCount, 1201);
    // L on the last sub-phase goes past the table: nothing more is fired.
    frame(false, false);
    // 7700 lies in the last sub-phase, which starts at 7640. L therefore leads to the table's end
    // at 8840, and the call leaves 8841.
    run.barrage().frameCount = 7700;
    frame(false, false);
    f = frame(true, false);
    EXPECT_EQ(run.barrage().frameCount, 8841);
    EXPECT_EQ(f.live, 0);
    EXPECT_EQ(f.launchers, 0);
    for (int k = 0; k < 20; k++) EXPECT_EQ(frame(false, false).fired, 0);
}

TEST(Chapter5LastSpell, ColourSelectorOfEachClass) {
    PatternRig e(0, 55, 1, false), n(1, 55, 1, false), h(2, 55, 1, false);
    // Each cast relies on the level the rig was built with: 0 holds the Easy class, 1 Normal and 2
    // Hard. Changing a rig's level without its cast would be undefined behaviour. The selector has
    // a different name on Easy.
    auto& easy = static_cast<BarrageEasy&>(*e.barrage);
    auto& normal = static_cast<BarrageNormal&>(*n.barrage);
    auto& hard = static_cast<BarrageHard&>(*h.barrage);
    const int cells[4] = {0, 2, 5, 1};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(easy.getBulletColorFor55(i), cells[i]);
        EXPECT_EQ(normal.getBulletColor(i), cells[i]);
        EXPECT_EQ(hard.getBulletColor(i), cells[i]);
    }
}

namespace {
// The report in a death-test child; its own save root goes first, as it never returns to the test entry.
void colourInChild(int level, int number) {
    if (const char* own = std::getenv("TALVESK_SAVE_ROOT")) {
        // The error_code overloads do not throw, so a directory that cannot be removed does not
        // end the child before it reaches the report.
        std::error_code ec;
        std::filesystem::remove_all(own, ec);
        std::filesystem::create_directories(own, ec);
    }
    // The operation name and line number come from the level's row, so the report names that
    // level's own selector.
    const Spell::Row055& k = Spell::rows055[level];
    Spell::selectColor(number, k.colorOperation, k.colorLine);
}
}  // namespace

TEST(Chapter5LastSpellDeathTest, UnknownNumberIsTheFatalReport) {
    // 4 is the first number past the four launchers, and -1 lies just below them. The child must
    // end with code 99 and print the name and number; the parentheses are escaped because the text
    // is matched as a pattern.
    EXPECT_EXIT(colourInChild(1, 4), ::testing::ExitedWithCode(99), "getBulletColor\\(1021\\)");
    EXPECT_EXIT(colourInChild(2, -1), ::testing::ExitedWithCode(99), "getBulletColor\\(1022\\)");
    EXPECT_EXIT(colourInChild(0, 7), ::testing::ExitedWithCode(99), "getBulletColorFor55\\(981\\)");
}

TEST(Chapter5LastSpell, OrbitsEaseOutHoldAndDiveThroughTheBoss) {
    const Spell::Row055& n = Spell::rows055[1];
    float x, y;
    // Kind B, circle 0: the angle grows by omega a frame; 450 from the boss from t = 120 to 499.
    Spell::place(n, Spell::B, 0, 0, 448, 480, &x, &y);
    // The angle is 0 at t = 0, so an x of 448 means that the radius is still 0: the circles ease
    // out from the boss.
    EXPECT_NEAR(x, 448, 1e-3f);
    Spell::place(n, Spell::B, 0, 200, 448, 480, &x, &y);
    EXPECT_NEAR(x, 448 + std::cos(0.023 * 200) * 450, 1e-2f);
    EXPECT_NEAR(y, 480 + std::sin(0.023 * 200) * 450, 1e-2f);
    // Circle 1 turns the other way, a quarter turn back.
    Spell::place(n, Spell::B, 1, 200, 448, 480, &x, &y);
    EXPECT_NEAR(x, 448 + std::cos(-0.023 * 200 - 1.5707964) * 450, 1e-2f);
    // The dive: R0 - D * ease; at its end 1350 on the far side.
    Spell::place(n, Spell::B, 0, 700, 448, 480, &x, &y);
    // The radius ends at 450 - 1800 = -1350. The negative value puts the circle on the opposite
    // side, having passed through the boss.
    EXPECT_NEAR(std::hypot(x - 448, y - 480), 1350, 1e-1f);
    // Kind G: 460, with pi/8 plus pi/4 for even circles.
    Spell::place(n, Spell::G, 2, 300, 448, 480, &x, &y);
    // Eight circles stand pi/4 apart. Number 2 lags by two of these steps and, being even, gets
    // the extra pi/4 on top of the common pi/8.
    double th = -0.02 * 300 - 2 * 0.7853982 + 0.39269909262657166 + 0.7853981852531433;
    EXPECT_NEAR(x, 448 + std::cos(th) * 460, 1e-2f);
    // Kind H from pi/20 back.
    Spell::place(n, Spell::H, 0, 120, 448, 480, &x, &y);
    EXPECT_NEAR(x, 448 + std::cos(-0.05 * 120 - 0.15707963705062866) * 460, 1e-2f);
    // Kind C: on the curve about the centre point, not about the boss.
    Spell::place(n, Spell::C, 0, 300, 100, 100, &x, &y);
    double cx, cy;
    // The curve's parameter counts from t = 120, so t = 300 is 180 steps along it. The boss passed
    // in is at (100, 100), yet the result is offset by (448, 480).
    hypotrochoid(&cx, &cy, 400.0, 181.81818181818184, 109.0909090909091, 180 * 0.02066837329613535);
    EXPECT_NEAR(x, cx + 448, 1e-2f);
    EXPECT_NEAR(y, cy + 480, 1e-2f);
}

TEST(Chapter5LastSpell, OrbitTurnsAndDivesOfEachKind) {
    // The turn is in radians a frame; ts is the frame the dive starts and len how long it lasts.
    // In every row ts + len is 700, the frame on which the circles go.
    struct Orbit {
        int level;
        Spell::Kind kind;
        double turn;
        int ts;
        double len;
    };
    const Orbit orbits[] = {
        {0, Spell::A, 0.022, 500, 200}, {0, Spell::B, 0.019, 500, 200},
        {1, Spell::B, 0.023, 500, 200}, {2, Spell::B, 0.03, 500, 200},
        {1, Spell::D, 0.02, 500, 200},  {1, Spell::E, -0.03989323973655701, 435, 265},
        {0, Spell::F, 0.03, 500, 200},
    };
    for (const Orbit& o : orbits) {
        const Spell::Row055& row = Spell::rows055[o.level];
        for (int n = 0; n < 4; n++) {
            // Of the kinds listed here, kind B alone turns its odd circles the other way; the
            // others turn all four alike.
            double sign = o.kind == Spell::B && n % 2 == 1 ? -1 : 1;
            // One frame in the middle of the hold and the last one before the dive, both still at
            // radius 450.
            for (int t : {150, o.ts - 1}) {
                float x, y;
                Spell::place(row, o.kind, n, t, 448, 480, &x, &y);
                double th = sign * o.turn * t - n * 1.5707963705062866;
                EXPECT_NEAR(x, 448 + std::cos(th) * 450, 1e-2f)
                    << "kind " << o.kind << " circle " << n << " t " << t;
                EXPECT_NEAR(y, 480 + std::sin(th) * 450, 1e-2f)
                    << "kind " << o.kind << " circle " << n << " t " << t;
            }
            // Half-way through the dive: the ease-in's own value of the 1800-pixel carry.
            float x, y;
            // For kind E the length is odd: 435 + 132 = 567. The expected radius uses the same
            // whole frame, so the rounding does not matter.
            int mid = o.ts + (int)(o.len / 2);
            Spell::place(row, o.kind, n, mid, 448, 480, &x, &y);
            double r = 450 - 1800 * GetBeje(1, 2, (mid - o.ts) / o.len);
            double th = sign * o.turn * mid - n * 1.5707963705062866;
            EXPECT_NEAR(x, 448 + std::cos(th) * r, 1e-2f);
        }
    }
}

TEST(Chapter5LastSpell, KindBStopsAndRestarts) {
    const double late[3] = {0.05, 0.08, 0.08};
    const int startB[3] = {1450, 0, 0};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 55, 20261217, false);
        run.rig.moveBoss = false;
        startAt(run, startB[level]);
        Bullet* even = nullptr;
        std::vector<Bullet*> odd;
        int evenFired = -1;
        std::vector<int> oddFired;
        for (int t = 0; t < 500; t++) {
            run.step();
            const std::vector<BulletPrm>& v = run.volley();
            for (size_t i = 0; i < v.size(); i++) {
                // The sign of the state tells the shots apart: positive waits to restart by its
                // own age, negative waits for a common frame, and 0 belongs to the side shots that
                // fly straight on.
                if (v[i].state > 0) {
                    // Later shots stop sooner. At t = 121 the state is 379 / 10 + 1 = 38, so that
                    // bullet stops at age 39.
                    EXPECT_EQ(v[i].state, (500 - t) / 10 + 1) << "t " << t;
                    EXPECT_EQ(v[i].persistent, 1);
                    if (even == nullptr) {
                        // fired[i] is the live bullet behind the recorded copy v[i]. The test
                        // keeps pointers to persistent bullets, which stay in the list after
                        // leaving the field, so their places are not handed to newer ones.
                        even = run.record->fired[i];
                        evenFired = t;
                    }
                } else if (v[i].state < 0) {
                    // The size of this state sets the stop: the bullet halts at age 1 - state. For
                    // -119 that is age 120.
                    EXPECT_EQ(v[i].state, -20 - (500 - t) / 3) << "t " << t;
                    if (odd.size() < 3) {
                        odd.push_back(run.record->fired[i]);
                        oddFired.push_back(t);
                    }
                } else {
                    EXPECT_EQ(v[i].speed, 1.0f);
                    EXPECT_EQ(v[i].persistent, 0);
                }
            }
            if (even != nullptr && t == evenFired + 400) {
                // Stopped at age state + 1, restarted at age 400.
                EXPECT_NEAR(even->prm.speed, 0.11f, 1e-6f);
            }
        }
        ASSERT_NE(even, nullptr);
        EXPECT_EQ(evenFired, 121);  // c is even on odd sub-phase frames
        ASSERT_FALSE(odd.empty());
        for (int t = 500; t < 1000; t++) run.step();
        // The three bullets were fired on different frames and stopped at different times, but
        // they are released by the sub-phase frame and not by age.
        for (Bullet* b : odd) EXPECT_EQ(b->prm.speed, 0.0f);  // all wait until t = 1000
        run.step();
        for (Bullet* b : odd) EXPECT_NEAR(b->prm.speed, late[level], 1e-7);
        for (int t = 1001; t < 1010; t++) run.step();
        // Frames 1000 to 1009 are ten pushes, so the speed is 0.5 on Easy and 0.8 on Normal and
        // Hard.
        for (Bullet* b : odd) EXPECT_NEAR(b->prm.speed, 10 * late[level], 1e-5);
    }
}

TEST(Chapter5LastSpell, KindFCrossesStartTogether) {
    const int startF[3] = {3970, 4840, 4640};
    // Shots come every 4, 3 or 2 frames, within the first 70, 80 or 90 frames of each hundred. The
    // rest of the hundred is a pause.
    const int every[3] = {4, 3, 2}, window[3] = {70, 80, 90};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 55, 20261217, false);
        run.rig.moveBoss = false;
        startAt(run, startF[level]);
        Bullet* first = nullptr;
        int sets = 0;
        for (int t = 0; t < 500; t++) {
            PatternFrame f = run.step();
            int u = t - 120;
            bool fires = t >= 120 && u % every[level] == 0 && u % 100 < window[level];
            // Four circles with four bullets each. An empty frame must give exactly 0, which is
            // why the check comes before the skip.
            ASSERT_EQ(f.fired, fires ? 4 * 4 : 0) << "t " << t;
            if (!fires) continue;
            sets++;
            const std::vector<BulletPrm>& v = run.volley();
            // The state grows with the time of firing and shortens the flight, as the bullet stops
            // at age 210 - state. At u = 40 the state is 20 and the stop comes at age 190.
            EXPECT_EQ(v[0].state, u / 2);
            EXPECT_EQ(v[0].persistent, 1);
            EXPECT_EQ(v[1].persistent, 0);
            EXPECT_EQ(v[1].angle, v[0].angle);
            EXPECT_NEAR(v[2].angle - v[0].angle, 1.5707964f, 1e-5f);
            EXPECT_NEAR(v[3].angle - v[0].angle, 3 * 1.5707964f, 1e-5f);
            float a0 = getAngle(v[0].x, v[0].y, 448, 480);
            // The cross turns evenly from a sixth of pi behind the aim to a sixth of pi past it
            // over the 380 frames of firing. The casts follow the mix of float and double in which
            // the angle is worked out.
            float a =
                (float)((double)a0 + (double)((float)u * 3.1415927f / 3.0f / 380.0f) - (double)0.5235988f);
            EXPECT_NEAR(v[0].angle, a, 1e-6f);
            if (first == nullptr) first = run.record->fired[0];
        }
        ASSERT_NE(first, nullptr);
        // The first bullet has state 0 and was fired at t = 120, so it has stood still since t =
        // 330.
        EXPECT_EQ(first->prm.speed, 0.0f);  // stopped at age 210
        for (int t = 500; t < 700; t++) run.step();
        run.step();  // t = 700
        EXPECT_NEAR(first->prm.speed, level == 0 ? 0.007f : 0.01f, 1e-7f);
        for (int t = 701; t < 1000; t++) run.step();
        // Frames 700 to 999 are 300 pushes: 300 * 0.007 = 2.1 on Easy and 300 * 0.01 = 3 on the
        // others.
        EXPECT_NEAR(first->prm.speed, level == 0 ? 2.1f : 3.0f, 1e-4f);
        run.step();  // t = 1000: Easy goes on at 0.02, the others stop speeding up
        EXPECT_NEAR(first->prm.speed, level == 0 ? 2.12f : 3.0f, 1e-4f);
        EXPECT_GT(sets, 0);
    }
}

TEST(Chapter5LastSpell, KindGRestartsByColourAndKey) {
    // Easy's timeline has no kind G. Its entry just keeps the index equal to the level, and the
    // loop starts at 1.
    const int startG[3] = {0, 6040, 5840};
    const double v[3] = {0, 0.02, 0.07};
    for (int level = 1; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 55, 20261217, false);
        run.rig.moveBoss = false;
        startAt(run, startG[level]);
        PatternFrame f = run.step();
        EXPECT_EQ(f.launchers, 8);
        struct Watch {
            Bullet* b;
            int restart;
            int w;
        };
        std::vector<Watch> watch;
        // Marks which pairs of colour and key already have a watched bullet, so that one of each
        // is kept.
        bool seen[4][2] = {};
        for (int t = 1; t < 520; t++) {
            run.step();
            const std::vector<BulletPrm>& vol = run.volley();
            for (size_t i = 0; i < vol.size(); i++) {
                const BulletPrm& p = vol[i];
                // The state packs two values: below 10000 it is the stop delay w, and an added
                // 10000 is the key that puts the restart 270 frames later. 10040 is w = 40 with
                // the key.
                int w = p.state % 10000;
                bool h = p.state >= 10000;
                int restart = -1, slot = -1;
                switch (p.color) {
                    case 0:
                        restart = h ? 1040 : 770, slot = 0;
                        break;
                    case 2:
                        restart = h ? 1170 : 900, slot = 1;
                        break;
                    case 5:
                        // For this colour and the next, the restart depends on w, so bullets fired
                        // later leave earlier. One fired at t = 180 has w = 30 and restarts at
                        // 810, or at 1080 with the key.
                        restart = 840 - w + (h ? 270 : 0), slot = 2;
                        break;
                    case 1:
                        restart = 970 - w + (h ? 270 : 0), slot = 3;
                        break;
                    default:
                        ADD_FAILURE() << "colour " << p.color;
                }
                EXPECT_EQ(w, (t - 120) / 2);
                EXPECT_EQ(p.speed, p.color == 0 || p.color == 2 ? 3.0f : 2.0f);
                // Taking bullets fired before t = 200 is enough to meet all eight pairs. The test
                // on slot keeps an unexpected colour from indexing with -1.
                if (slot >= 0 && !seen[slot][h] && t < 200) {
                    seen[slot][h] = true;
                    watch.push_back({run.record->fired[i], restart, w});
                }
            }
        }
        ASSERT_EQ(watch.size(), 8u);
        // The latest restart possible here is 970 + 270 = 1240, so running to 1299 covers every
        // watched bullet.
        for (int t = 520; t < 1300; t++) {
            run.step();
            for (const Watch& x : watch) {
                if (t == x.restart - 1) {
                    EXPECT_EQ(x.b->prm.speed, 0.0f) << "restart " << x.restart;
                }
                if (t == x.restart) {
                    // Still at rest one frame earlier and exactly one push now, which pins the
                    // restart to a single frame.
                    EXPECT_NEAR(x.b->prm.speed, v[level], 1e-7) << "restart " << x.restart;
                }
                EXPECT_EQ(x.b->prm.persistent, 1);
            }
        }
    }
}

TEST(Chapter5LastSpell, KindHKickAndSlowing) {
    const int startH[3] = {5220, 7640, 7240};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 55, 20261217, false);
        run.rig.moveBoss = false;
        startAt(run, startH[level]);
        Bullet* waiting = nullptr;
        for (int t = 0; t < 500; t++) {
            PatternFrame f = run.step();
            // Unlike the other kinds, H fires on every frame of its window: four circles with four
            // bullets each.
            ASSERT_EQ(f.fired, t >= 120 ? 16 : 0) << "t " << t;
            if (t == 120) {
                const std::vector<BulletPrm>& v = run.volley();
                EXPECT_EQ(v[0].speed, 3.7f);
                EXPECT_EQ(v[0].state, 0);
                EXPECT_EQ(v[1].speed, 5.0f);
                EXPECT_EQ(v[1].persistent, 0);
                EXPECT_NEAR(v[2].angle - v[1].angle, 0.5235988f, 1e-5f);
                EXPECT_NEAR(v[3].angle - v[2].angle, 1.0471976f, 1e-5f);
            }
            // fired[0] is the first circle's waiting shot. Its state is (200 - 120) / 4 = 20, so
            // it stops at age 21, on t = 221.
            if (t == 200) waiting = run.record->fired[0];
        }
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(waiting->prm.state, 20);
        for (int t = 500; t < 720; t++) run.step();
        EXPECT_EQ(waiting->prm.speed, 0.0f);
        run.step();  // 720: one kick
        EXPECT_NEAR(waiting->prm.speed, 0.85f, 1e-6f);
        // Frames 721 to 730 change nothing: the bullet keeps the speed of the kick until the
        // slowing starts.
        for (int t = 721; t < 731; t++) run.step();
        EXPECT_NEAR(waiting->prm.speed, 0.85f, 1e-6f);
        run.step();  // 731: slowing by 0.99 a frame
        EXPECT_NEAR(waiting->prm.speed, 0.85f * 0.99f, 1e-6f);
        for (int t = 732; t < 741; t++) run.step();
        // Frame 731 and the nine after it multiply by 0.99 ten times, which leaves about 0.77.
        EXPECT_NEAR(waiting->prm.speed, 0.85 * std::pow(0.99, 10), 1e-5);
    }
}

TEST(Chapter5LastSpell, KindEReleasesCircleByCircle) {
    const int startE[3] = {2650, 3520, 3320};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 55, 20261217, false);
        run.rig.moveBoss = false;
        startAt(run, startE[level]);
        // Indexed by colour cell, so eight places hold the cells 0, 1, 2 and 5. Each gets the
        // first persistent bullet of its circle.
        Bullet* byColour[8] = {};
        for (int t = 0; t < 435; t++) {
            run.step();
            const std::vector<BulletPrm>& v = run.volley();
            for (size_t i = 0; i < v.size(); i++) {
                if (v[i].persistent && byColour[v[i].color] == nullptr)
                    byColour[v[i].color] = run.record->fired[i];
            }
        }
        EXPECT_EQ(run.step().fired, 0);  // t = 435: the window ended
        // Release delays by colour, 140 frames apart in the order of the circles: 0, 2, 5, 1. The
        // last group starts at 1120, within the loop.
        const int delay[8] = {0, 420, 140, 0, 0, 280, 0, 0};
        for (int t = 436; t < 1200; t++) {
            run.step();
            for (int c : {0, 2, 5, 1}) {
                ASSERT_NE(byColour[c], nullptr) << "colour " << c;
                if (t == 699 + delay[c]) {
                    EXPECT_EQ(byColour[c]->prm.speed, 0.0f) << "colour " << c;
                }
                if (t == 700 + delay[c]) {
                    // One push of 0.04 on this frame, after speed 0 on the frame before, fixes the
                    // release frame for the group.
                    EXPECT_NEAR(byColour[c]->prm.speed, 0.04f, 1e-7f) << "colour " << c;
                }
            }
        }
    }
}

// The whole spell on Normal: the boss glides to the centre, each sub-phase clears (but C) and sends out
// its circles, circles go at t = 700, nothing is drawn from the seeded generator, and the run reaches the
// time limit without a fault.
TEST(Chapter5LastSpell, FullRunOnNormalToTheTimeLimit) {
    Ch5Run run(1, 55);
    const Spell::Row055& k = Spell::rows055[1];
    int maxLive = 0;
    for (int c = 0; c < 8750; c++) {
        // Kind C must not clear the field, so the count before its first frame is needed to
        // compare with the one after.
        int before = (int)run.barrage().bullets.size();
        PatternFrame f = run.step();
        ASSERT_EQ(f.draws, 0) << "frame " << c;
        int t = -1;
        int i = Spell::phaseAt(k, c, &t);
        ASSERT_GE(i, 0);
        Spell::Kind kind = k.table[i].kind;
        if (t == 0) {
            EXPECT_EQ(f.launchers, kind == Spell::G ? 8 : 4) << "frame " << c;
            if (kind != Spell::C) {
                EXPECT_EQ(f.live, 0) << "frame " << c;
            } else {
                EXPECT_GT(before, 0);
                // Bullets may still leave the field on this frame, so a drop of up to 50 is
                // allowed; a clear would take them all.
                EXPECT_GE(f.live, before - 50);
            }
        }
        if (t >= 700) {
            ASSERT_EQ(f.launchers, 0) << "frame " << c;
        }
        // 520 is the end of kind G's window, the longest. The other kinds stop firing at 500 or
        // 435.
        if (t < 120 || t >= 520) {
            ASSERT_EQ(f.fired, 0) << "frame " << c;
        }
        if (c == 50) {
            EXPECT_EQ(run.rig.boss.x, 448.0f);
            EXPECT_EQ(run.rig.boss.y, 480.0f);
        }
        if (f.live > maxLive) maxLive = f.live;
    }
    // The timer loses one a frame, so 8750 frames use up the limit exactly.
    EXPECT_EQ(run.rig.boss.time.get(), 0);
    EXPECT_EQ(run.rig.boss.timeLimit, 8750);
    EXPECT_GT(maxLive, 500);
}

TEST(Chapter5LastSpell, KindAWaitsSixHundredFrames) {
    Ch5Run run(0, 55, 20261217, false);
    run.rig.moveBoss = false;
    startAt(run, 0);
    // Frames 0 to 121. The window opens at 120, but a circle also needs a count divisible by 3,
    // and that first happens at t = 122.
    for (int t = 0; t < 122; t++) ASSERT_EQ(run.step().fired, 0) << "t " << t;
    PatternFrame f = run.step();  // t = 122: the circle's count 153 is a multiple of 3
    ASSERT_EQ(f.fired, 4 * 5);
    const std::vector<BulletPrm>& v = run.volley();
    float a0 = getAngle(v[0].x, v[0].y, 448, 480);
    double d = 2 / 200.0 * 1.0471975803375244;
    // (500 - 122) / 4 = 94. The two back shots add 10 to this and the first side shot 300, giving
    // 104 and 394; the other side shot has 300 + (122 - 120) / 4 = 300.
    EXPECT_EQ(v[0].state, 94);
    EXPECT_EQ(v[0].speed, 3.0f);
    EXPECT_EQ(v[0].persistent, 1);
    EXPECT_EQ(v[1].state, 104);
    EXPECT_EQ(v[1].speed, 1.5f);
    EXPECT_EQ(v[1].persistent, 0);
    EXPECT_NEAR(v[1].angle, a0 + 3.1415927f + 0.5235988f, 1e-5f);
    EXPECT_NEAR(v[2].angle, a0 + 3.1415927f + 0.5235988f - 1.0471976f, 1e-5f);
    EXPECT_EQ(v[3].state, 394);
    EXPECT_NEAR(v[3].angle, (float)((double)(a0 + 0.3926991f) + d), 1e-6f);
    EXPECT_EQ(v[4].state, 300);
    EXPECT_NEAR(v[4].angle, (float)((double)(a0 - 0.3926991f) - d), 1e-6f);
    Bullet* first = run.record->fired[0];
    // The bullet stops at age state + 1 = 95. After that it rests until age 600, whatever the
    // sub-phase frame is.
    for (int age = 1; age <= 95; age++) run.step();
    EXPECT_EQ(first->prm.speed, 0.0f);  // stopped at age 95
    for (int age = 96; age < 600; age++) run.step();
    EXPECT_EQ(first->prm.speed, 0.0f);
    run.step();  // age 600
    EXPECT_NEAR(first->prm.speed, 0.05f, 1e-7f);
}

TEST(Chapter5LastSpell, KindsCAndDLayAndRelease) {
    for (int level = 1; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Spell::Row055& k = Spell::rows055[level];
        // Kinds C and D are the second and third sub-phases on Normal and Hard. Easy has neither,
        // so the loop starts at 1.
        const int startC = Spell::phaseStart(k, 1), startD = Spell::phaseStart(k, 2);
        // Kind C keeps the bullets of the sub-phase before.
        Ch5Run run(level, 55, 20261217, false);
        run.rig.moveBoss = false;
        // Starts with the sub-phase before C, so that there are bullets on the field for C to
        // keep.
        startAt(run, 0);
        while (run.barrage().frameCount < startC) run.step();
        int left = (int)run.barrage().bullets.size();
        PatternFrame f = run.step();
        EXPECT_EQ(f.live, left);
        Bullet* laid = nullptr;
        int laidAt = -1;
        for (int t = 1; t < 500; t++) {
            f = run.step();
            if (f.fired == 0) continue;
            const std::vector<BulletPrm>& v = run.volley();
            ASSERT_EQ(f.fired % 5, 0);
            EXPECT_EQ(v[0].speed, 0.0f);
            // The state is the distance from the centre point in whole pixels, and the restart
            // comes at t = state + 600. Bullets laid near the centre move off first.
            EXPECT_EQ(v[0].state, (int)getDistance(v[0].x, v[0].y, 448, 480));
            EXPECT_EQ(v[4].state, k.c.fifthState);
            EXPECT_NEAR(v[1].angle - v[0].angle, 1.2566371f, 1e-5f);
            // A state below 500 restarts before t = 1100, ahead of the clear that ends this
            // sub-phase at 1220 or 1120.
            if (laid == nullptr && v[0].state < 500) {
                laid = run.record->fired[0];
                laidAt = v[0].state + 600;
            }
        }
        ASSERT_NE(laid, nullptr);
        while (run.barrage().frameCount < startC + laidAt) run.step();
        EXPECT_EQ(laid->prm.speed, 0.0f);
        run.step();
        // The step plays the restart frame itself, so the speed is a single push from rest.
        EXPECT_NEAR(laid->prm.speed, (float)k.c.restart, 1e-7f);
        // Kind D: three shots, stopping 20 frames after their state, all off again from t = 720 to 869.
        while (run.barrage().frameCount < startD + 120) run.step();
        Bullet* shot = nullptr;
        for (int t = 120; t < 500; t++) {
            f = run.step();
            if (f.fired == 0) continue;
            const std::vector<BulletPrm>& v = run.volley();
            ASSERT_EQ(f.fired % 3, 0);
            EXPECT_EQ(v[0].state, (t - 120) / 2);
            EXPECT_EQ(v[0].speed, 3.0f);
            EXPECT_NEAR(v[1].angle - v[0].angle, 0.5235988f, 1e-5f);
            EXPECT_NEAR(v[2].angle - v[0].angle, -0.5235988f, 1e-5f);
            EXPECT_EQ(v[1].persistent, 0);
            if (shot == nullptr) shot = run.record->fired[0];
        }
        ASSERT_NE(shot, nullptr);
        while (run.barrage().frameCount < startD + 720) run.step();
        EXPECT_EQ(shot->prm.speed, 0.0f);
        while (run.barrage().frameCount <= startD + 869) run.step();
        // Frames 720 to 869 are 150 pushes. The step after this must add nothing, which shows that
        // the release has an end.
        EXPECT_NEAR(shot->prm.speed, 150 * k.d.restart, 1e-4);
        run.step();
        EXPECT_NEAR(shot->prm.speed, 150 * k.d.restart, 1e-4);
    }
}

namespace {
// Each level's constants of the sub-phase kinds, as the tables give them.
struct KindConstants {
    int bW, bK;     // kind B: odd circles fire while c % W < K
    int cM;         // kind C: c % M <= 2
    int dm, dK;     // kind D: c % m == 0 and c % 30 < K
    int eP1[4];     // kind E: single shots every P1
    float eO[4];    // kind E: line turn O
    int fm, fK;     // kind F: u % m == 0 and u % 100 < K
    double gF, gO;  // kind G: spread and offset of the side shots
};
// Easy's zeros stand for the kinds C, D and G, which its timeline does not contain. Using them
// would divide by zero in c % cM and c % dm, so a new kind on Easy needs real values here first.
const KindConstants kindConstants[3] = {
    {50, 15, 0, 0, 0, {15, 15, 21, 35}, {0.34906587f, -0.31415927f, 0.2617994f, -0.15707964f}, 4, 70, 0, 0},
    {40,
     15,
     18,
     4,
     13,
     {15, 21, 15, 21},
     {0.31415927f, -0.28559935f, 0.20943952f, -0.06283186f},
     3,
     80,
     0.942477822303772,
     0.10471975803375244},
    {30,
     20,
     13,
     3,
     16,
     {7, 9, 15, 15},
     {0.31415927f, -0.24166098f, 0.18479957f, -0.044879895f},
     2,
     90,
     1.0053096771240233,
     0.04188790321350098},
};

// Bullets a circle fires at sub-phase frame t with its own count c, by the kind's firing rule.
int expectedShots(const KindConstants& k, Spell::Kind kind, int n, int c, int t) {
    int u = t - 120;
    switch (kind) {
        case Spell::A:
            return t >= 120 && t < 500 && c % 3 == 0 ? 5 : 0;
        case Spell::B: {
            if (t < 120 || t >= 500) return 0;
            // Every circle fires two side shots on an even count, and the waiting shot is added to
            // them. On Normal, circle 1 at count 84 has 84 % 40 = 4 and fires 3; at count 100 the
            // remainder is 20 and it fires 2.
            int shots = c % 2 == 0 ? 2 : 0;
            if (n % 2 == 0 && c % 2 == 0) shots++;
            if (n % 2 == 1 && c % k.bW < k.bK && c % 4 == 0) shots++;
            return shots;
        }
        case Spell::C:
            // Three counts in a row out of every M, with five bullets on each.
            return t >= 120 && t < 500 && c % k.cM <= 2 ? 5 : 0;
        case Spell::D:
            return t >= 120 && t < 500 && c % k.dm == 0 && c % 30 < k.dK ? 3 : 0;
        case Spell::E: {
            if (t < 120 || t >= 435) return 0;
            const int lineEvery[4] = {3, 5, 5, 5};
            // Kind E goes by u, the frames since its window opened, so its circles keep time with
            // each other whatever their own counts are.
            int shots = u % k.eP1[n] == 0 ? 1 : 0;
            // A line is three bullets in front; circles 1 to 3 add three more behind.
            if (u % lineEvery[n] == 0) shots += n == 0 ? 3 : 6;
            return shots;
        }
        case Spell::F:
            return t >= 120 && t < 500 && u % k.fm == 0 && u % 100 < k.fK ? 4 : 0;
        case Spell::G: {
            if (t < 120 || t >= 520 || c % 3 != 0) return 0;
            int shots = 1;
            // The side shots alternate: odd circles fire theirs at counts 0 to 11 of each thirty,
            // even ones at 15 to 26, with short gaps between.
            if (n % 2 == 1 && c % 30 < 12) shots += 2;
            if (n % 2 == 0 && c % 30 >= 15 && c % 30 < 27) shots += 2;
            return shots;
        }
        default:
            return t >= 120 && t < 500 ? 4 : 0;
    }
}
}  // namespace

// Every level's whole timeline: on each frame the bullets fired are those its constants give each circle
// still on the field; kind E's lines and kind G's side shots turn by the level's offsets.
TEST(Chapter5LastSpell, FiringFramesFollowEachLevelsConstants) {
    // The lowest stop state of each circle's line. A line's three bullets take this value, 7 more
    // and 14 more.
    const int stopE[4] = {0, 22, 44, 66};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Spell::Row055& row = Spell::rows055[level];
        const KindConstants& k = kindConstants[level];
        Ch5Run run(level, 55, 20261217, false);
        int lines = 0, seconds = 0;
        for (int c = 0; c < row.timeLimit; c++) {
            int t = -1;
            int i = Spell::phaseAt(row, c, &t);
            // Hard's table ends ten frames before its limit. For those frames the kind is a
            // placeholder, and no bullets are expected.
            Spell::Kind kind = i >= 0 ? row.table[i].kind : Spell::H;
            int expected = 0;
            // The launcher list is read before the step. At t = 0 it does not yet hold the new
            // circles, and at t = 700 it still holds the ones that go on that frame, so both
            // frames expect nothing.
            if (i >= 0 && t != 0 && t != 700) {
                for (Launcher* l : run.barrage().launchers)
                    expected += expectedShots(k, kind, l->tag, l->count, t);
            }
            // Must come after the counting: the step advances each launcher's count, and the
            // firing rule works with the value from before.
            PatternFrame f = run.step();
            ASSERT_EQ(f.fired, expected) << "frame " << c << " t " << t;
            for (const BulletPrm& p : run.volley()) {
                float a0 = getAngle(p.x, p.y, 448, 480);
                if (kind == Spell::E && p.persistent) {
                    for (int n = 0; n < 4; n++) {
                        // The empty name and the 0 would be used just for the fatal report, which
                        // numbers 0 to 3 do not reach.
                        if (p.color != Spell::selectColor(n, "", 0)) continue;
                        // Picks the line bullets by their states. Circle 1's line has 22, 29 and
                        // 36; any other state is skipped.
                        if (p.state >= stopE[n] && p.state <= stopE[n] + 14 &&
                            (p.state - stopE[n]) % 7 == 0) {
                            EXPECT_NEAR(p.angle, a0 + k.eO[n], 1e-5f) << "frame " << c;
                            lines++;
                        }
                    }
                }
                if (kind == Spell::G && (p.color == 5 || p.color == 1)) {
                    // The side shots spread as the window goes on. On Normal at t = 320, e is
                    // about 0.47, so with the offset they leave about 0.58 to either side of the
                    // aim.
                    double e = (t - 120) * k.gF / 400.0;
                    float plus = (float)((double)a0 + k.gO + e), minus = (float)((double)a0 - k.gO - e);
                    EXPECT_TRUE(std::fabs(p.angle - plus) < 1e-5f || std::fabs(p.angle - minus) < 1e-5f)
                        << "frame " << c;
                    seconds++;
                }
            }
        }
        // The angle checks run only for matching bullets, so these counts make sure that enough of
        // them were found. Easy has no kind G and is left out of the second count.
        EXPECT_GT(lines, 100);
        if (level > 0) {
            EXPECT_GT(seconds, 100);
        }
    }
}

}  // namespace chapter5_last_spell_test
