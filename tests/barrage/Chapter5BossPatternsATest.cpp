// Chapter 5 boss patterns of slots 39 to 46 on every level, run in the pattern rig: the values each level's
// constants give the bullets (counts, speeds, angle steps, turn rates, positions, colours), the firing
// frames, the launch circles and the draws taken from the seeded generator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "barrage/Chapter5Rig.h"
#include "barrage/VolleyChecks.h"
#include "play/Launcher.h"

namespace chapter5_boss_patterns_a_test {

namespace {
// The sweeps of slots 39, 41 and 43 as the tables give them.
struct SweepCase {
    int slot, level;
    // The two windows are counted inside the cycle and their end frames are included, while
    // `every` is tested against the running frame number. The two disagree when `every` does not
    // divide a window's start: slot 43 on level 0 fires every 6 frames, so its second window opens
    // at 200 but its first ring there comes at 204.
    int cycle, firstEnd, secondStart, secondEnd, every, ringSize;
    // `twist` is in radians per frame of the sweep, added in the first sweep and subtracted in the
    // second.
    float speed, twist;
    // Only false is checked, by asking that the boss still has no mover at the end; true asserts
    // nothing.
    bool moves;
};

class Chapter5Sweeps : public ::testing::TestWithParam<SweepCase> {};

// gtest needs a distinct name for each row, so no two rows may share both slot and level.
std::string sweepName(const ::testing::TestParamInfo<SweepCase>& info) {
    return "Slot" + std::to_string(info.param.slot) + levelName(info.param.level);
}
}  // namespace

// Plays one full cycle and four frames more, so the wrap back to the first sweep is covered too.
// Each frame's position, twist and count are worked out from the frame number alone, and the
// random part of the angle is taken out by subtracting the base the pattern stored.
TEST_P(Chapter5Sweeps, RingsFromTheCornersOnTheGivenFrames) {
    const SweepCase& v = GetParam();
    Ch5Run run(v.level, v.slot);
    run.rig.moveBoss = false;
    const float step = 2.0f * 3.1415927f / (float)v.ringSize;
    const float cosIn = std::cos(0.6283185482025146f), sinIn = std::sin(0.6283185482025146f);
    int flashes = 0;
    for (int c = 0; c < v.cycle + 4; c++) {
        PatternFrame f = run.step();
        int u = c % v.cycle;
        bool fires = c % v.every == 0;
        bool first = fires && u <= v.firstEnd;
        bool second = fires && u >= v.secondStart && u <= v.secondEnd;
        ASSERT_EQ(f.fired, (first || second ? v.ringSize : 0)) << "frame " << c;
        if (first || second) flashes++;
        if (!first && !second) continue;
        const std::vector<BulletPrm>& vol = run.volley();
        // Frames since the window opened, not rings fired, so position and twist stay right when
        // `every` skips frames: the ring at 204 in a window opened at 200 has s = 4 and lies 40
        // units along the line.
        int s = first ? u : u - v.secondStart;
        // Read after the step, so it is the base this volley was fired with.
        float base = run.barrage().work1[0];
        float x = first ? (float)(10 * s) * cosIn : 896.0f - (float)(10 * s) * cosIn;
        EXPECT_NEAR(vol[0].x, x, 1e-3f) << "frame " << c;
        EXPECT_NEAR(vol[0].y, (float)(10 * s) * sinIn, 1e-3f) << "frame " << c;
        EXPECT_EQ(vol[0].speed, v.speed);
        EXPECT_EQ(vol[0].type, BulletType::Kome);
        EXPECT_EQ(vol[0].color, first ? 0 : 2);
        float twist = (first ? 1.0f : -1.0f) * (float)s * v.twist;
        EXPECT_NEAR(vol[0].angle - base, twist, 1e-5f) << "frame " << c;
        expectSteps(vol, 0, vol.size(), step, "frame " + std::to_string(c));
        // The twist base is drawn only where a sweep starts: one draw there (plus the boss's move).
        if (c % 200 != 0) {
            // Rows with a 400 frame cycle start their sweeps on multiples of 200, which are left
            // out here, so the one-draw case is proved by the 300 frame rows, at c = 150 and c =
            // 300.
            EXPECT_EQ(f.draws, s == 0 ? 1 : 0) << "frame " << c;
        }
    }
    // One appear effect for each ring, not for each bullet.
    EXPECT_EQ(run.rig.effects.appear, flashes);
    // Hard's first pattern never moves the boss.
    if (!v.moves) {
        EXPECT_EQ(run.rig.boss.mover, nullptr);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots39To43, Chapter5Sweeps, ::testing::Values(
    SweepCase{39, 0, 400,  74, 200, 274, 2, 16, 5.0f, 3.1415927f / 300, true},
    SweepCase{39, 1, 300,  80, 150, 230, 2, 20, 5.0f, 3.1415927f / 300, true},
    SweepCase{39, 2, 400,  84, 200, 284, 2, 20, 7.0f, 3.1415927f / 300, false},
    SweepCase{41, 0, 400, 120, 200, 320, 4, 14, 4.0f, 3.1415927f / 180, true},
    SweepCase{41, 1, 400, 120, 200, 320, 2, 20, 4.0f, 3.1415927f / 180, true},
    SweepCase{41, 2, 400, 120, 200, 320, 2, 26, 4.0f, 3.1415927f / 180, true},
    SweepCase{43, 0, 400, 100, 200, 300, 6, 12, 2.5f, 3.1415927f / 90, true},
    SweepCase{43, 1, 400, 100, 200, 300, 5, 14, 3.5f, 3.1415927f / 90, true},
    SweepCase{43, 2, 300, 100, 150, 250, 5, 16, 5.0f, 3.1415927f / 90, true}),
    sweepName);
// clang-format on

TEST(Chapter5Patterns, Barrage039HardDrawsOnlyItsTwistBase) {
    // The first frame is enough, since the twist base and the boss's move are both drawn there.
    // Easy serves as the contrast: its move draws in pairs, so with the single base the total must
    // be odd.
    Ch5Run run(2, 39);
    EXPECT_EQ(run.step().draws, 1);
    EXPECT_EQ(run.rig.boss.mover, nullptr);
    Ch5Run easy(0, 39);
    int d = easy.step().draws;
    EXPECT_GE(d, 3);  // the move's pairs, then the base
    EXPECT_EQ(d % 2, 1);
}

// Each level is run twice: at full life to check the sheets by themselves, then at 40 percent
// life, where bursts are added on top of the same sheets.
TEST(Chapter5Patterns, Barrage040SheetsFromTheUpperCirclesAndLowLifeBursts) {
    const int perDirection[3] = {20, 40, 40};
    // Angle between neighbouring bullets of one sheet. A sheet stays narrower than the 36 degrees
    // between directions: on level 2 its 40 bullets span 39 * 0.4 = 15.6 degrees.
    const float turn[3] = {3.1415927f / 600, 3.1415927f / 700, 3.1415927f / 450};
    // Speed falls by this step along launcher 0's sheets and rises along launcher 1's. On level 0
    // the first runs from 6.0 down to 5.05 and the second from 5.0 up to 5.95.
    const float speedStep[3] = {0.05f, 0.025f, 0.025f};
    const int firstBurst[3] = {180, 120, 60};  // the first frame from 60 with count % R < W
    const int burstLength[3] = {5, 10, 10};
    const float burstSpeed[3] = {6.0f, 8.0f, 8.0f};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 40);
        PatternFrame f0 = run.step();
        EXPECT_EQ(f0.launchers, 4);
        EXPECT_EQ(f0.fired, 0);
        run.stepTo(59);
        // The circles slid out to their places around the boss.
        const float dx[4] = {-300, 300, -200, 200}, dy[4] = {-50, -50, 50, 50};
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(run.barrage().launchers[i]->x, 448 + dx[i], 1e-3f);
            EXPECT_NEAR(run.barrage().launchers[i]->y, 160 + dy[i], 1e-3f);
        }
        PatternFrame f = run.step();  // 60
        int n = perDirection[level];
        // Two launchers, ten directions and n bullets in each, so 400 on level 0 and 800 on the
        // others. This has to be an ASSERT, because the indexes below would run past the end of a
        // shorter volley.
        ASSERT_EQ(f.fired, 2 * 10 * n);
        EXPECT_EQ(f.draws, 2);
        const std::vector<BulletPrm>& v = run.volley();
        EXPECT_EQ(v[0].type, BulletType::Ame);
        EXPECT_EQ(v[0].color, 2);
        EXPECT_EQ(v[0].additive, 1);
        EXPECT_EQ(v[0].speed, 6.0f);
        EXPECT_NEAR(v[1].speed, 6.0f - speedStep[level], 1e-6f);
        EXPECT_NEAR(v[n - 1].speed, 6.0f - (float)(n - 1) * speedStep[level], 1e-5f);
        expectSteps(v, 0, n, turn[level], "sheet");
        EXPECT_NEAR(v[n].angle - v[0].angle, 3.1415927f / 5, 1e-5f);  // next direction
        EXPECT_EQ(v[0].x, 148.0f);
        // The volley is ordered by launcher, then direction, then bullet, so launcher 1's part
        // starts at 10 * n.
        EXPECT_EQ(v[10 * n].x, 748.0f);  // launcher 1
        EXPECT_EQ(v[10 * n].color, 0);
        EXPECT_EQ(v[10 * n].speed, 5.0f);
        EXPECT_NEAR(v[10 * n + 1].speed, 5.0f + speedStep[level], 1e-6f);
        EXPECT_EQ(run.step().fired, 0);  // 61
        EXPECT_EQ(run.stepTo(120).fired, 2 * 10 * n + (level >= 1 ? 0 : 0));
    }
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 40);
        run.rig.setHpPercent(40);
        // A fixed player makes the burst's aim a known angle.
        run.rig.player.x = 448;
        run.rig.player.y = 800;
        int bursts = 0, firstSeen = -1;
        for (int c = 0; c < 60 + 360; c++) {
            PatternFrame f = run.step();
            // Sheets still come every 60 frames at low life, so their bullets are taken off and
            // what remains is the burst.
            int extra = f.fired - ((c >= 60 && c % 60 == 0) ? 2 * 10 * perDirection[level] : 0);
            if (extra == 0) continue;
            ASSERT_EQ(extra, 40) << "frame " << c;
            if (firstSeen < 0) firstSeen = c;
            bursts++;
            const std::vector<BulletPrm>& v = run.volley();
            // The burst follows the sheets in the list and is found from the end: two rings of 20,
            // the first of colour 2 and the second of colour 0.
            const BulletPrm& p = v[v.size() - 40];
            EXPECT_EQ(p.type, BulletType::Barrier);
            EXPECT_EQ(p.state, 1);
            EXPECT_EQ(p.color, 2);
            EXPECT_EQ(p.speed, burstSpeed[level]);
            EXPECT_EQ(v[v.size() - 20].color, 0);
            // Aimed from launcher 2 at the player.
            float aim = (float)std::atan2(800.0 - 210.0, 448.0 - 248.0);
            // The ring's first bullet goes straight at the player; the other 19 follow in steps of
            // 18 degrees.
            EXPECT_NEAR(p.angle, aim, 1e-5f);
            expectSteps(v, v.size() - 40, 20, 3.1415927f / 10, "burst");
        }
        // Bursts on the first W frames of every R from 60 on; the first frame below half life aims afresh.
        EXPECT_EQ(firstSeen, level == 2 ? 60 : firstBurst[level]);
        // Over frames 60 to 419, level 0 bursts at 180 and 360, level 1 at 120, 240 and 360, and
        // level 2 on all six multiples of 60. That gives 2 * 5 = 10, 3 * 10 = 30 and 6 * 10 = 60
        // frames with a burst.
        EXPECT_EQ(bursts, burstLength[level] * (level == 0 ? 2 : (level == 1 ? 3 : 6)));
    }
}

// The first pass follows the circles from the right edge at full life. The second drops the life
// just under each level's mark and waits for the first circle from the left.
TEST(Chapter5Patterns, Barrage042CirclesCreepAndFlicker) {
    const int period[3] = {100, 90, 70};
    // On levels 1 and 2 the left circles come half a period after the right ones; on level 0 both
    // are due on the same frame.
    const int leftPhase[3] = {100, 45, 35};
    const float rightSpeed[3] = {5, 6, 6}, leftSpeed[3] = {8, 9, 9};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 42);
        PatternFrame f = run.step();
        EXPECT_EQ(f.launchers, 1);
        EXPECT_EQ(f.fired, 0);  // count 31 is odd: the first spark comes next frame
        EXPECT_TRUE(run.requested(SeId::EnemyShotSmall));
        f = run.step();
        ASSERT_EQ(f.fired, 1);
        const BulletPrm& p = run.volley()[0];
        EXPECT_EQ(p.type, BulletType::SparkBig);
        EXPECT_EQ(p.speed, rightSpeed[level]);
        EXPECT_NEAR(p.angle, -3.1415927f / 2, 1e-6f);
        EXPECT_EQ(p.color, 0);
        EXPECT_EQ(p.alpha, 255.0f);
        EXPECT_NEAR(p.x, 896 - 1.5f, 1e-3f);
        // Stops one frame short, so that the next step is the one that adds the second circle.
        run.stepTo(period[level] - 1);
        EXPECT_EQ(run.step().launchers, 2);
    }
    // Below the life mark, circles from the left.
    const float mark[3] = {60, 50, 50};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 42);
        run.rig.setHpPercent(mark[level] - 1);
        run.stepTo(leftPhase[level] - 1);
        int before = (int)run.barrage().launchers.size();
        run.step();
        // One left circle, plus a right one if the two fall together: on level 0, 100 % 100 is 0
        // and two are added, while on level 1, 45 % 90 is not 0 and only one is.
        ASSERT_EQ((int)run.barrage().launchers.size(), before + 1 + (leftPhase[level] % period[level] == 0));
        // The left circle is created last, so it is at the back even when a right one joins on the
        // same frame.
        Launcher* l = run.barrage().launchers.back();
        EXPECT_EQ(l->tag, 1);
        EXPECT_EQ(l->speed, 1.8f);
        // A new circle is silent on the frame that creates it, so its first spark needs one more
        // step. Right circles may fire on that frame too, hence the search by colour.
        run.step();
        bool seen = false;
        for (const BulletPrm& p : run.volley()) {
            if (p.color == 2) {
                EXPECT_EQ(p.speed, leftSpeed[level]);
                seen = true;
            }
        }
        EXPECT_TRUE(seen);
    }
}

// The draws of slot 42 follow the circles' counters: one RandomUpTo for each spraying circle whose counter
// lies in the soft switching band.
TEST(Chapter5Patterns, Barrage042RandomDrawLog) {
    struct Band {
        // Mind the order: the lower bounds a1 and b1 come first, then the upper bounds a2 and b2.
        // On level 0 a draw is due for values 3 to 6 and for -30 to -15.
        int a1, b1, a2, b2;
    };
    const Band bands[3] = {{2, 14, 6, 30}, {3, 3, 12, 10}, {3, 3, 12, 10}};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 42);
        // Below the life mark of all three levels, so circles from both sides take part.
        run.rig.setHpPercent(30);
        const Band& k = bands[level];
        int total = 0, switches = 0, faint = 0;
        for (int c = 0; c < 700; c++) {
            // Predict from the circles as they stand, plus those the frame will create (count 31: silent).
            int expected = 0;
            // This has to be done before the step, which changes the counts, timers and flags it
            // reads.
            for (Launcher* l : run.barrage().launchers) {
                if ((l->count) % 2 != 0) continue;
                // The band is tested on the timer after this frame's move, up with the flag set
                // and down without it. On level 0 a set flag takes 2 to 3, which draws, and 6 to
                // 7, which does not.
                int n = l->timer + (l->flag ? 1 : -1);
                if ((n > k.a1 && n <= k.a2) || (n >= -k.b2 && n < -k.b1)) expected++;
            }
            int flagsBefore = 0;
            for (Launcher* l : run.barrage().launchers) flagsBefore += l->flag ? 1 : 0;
            PatternFrame f = run.step();
            ASSERT_EQ(f.draws, expected) << "frame " << c;
            total += f.draws;
            for (const BulletPrm& p : run.volley()) {
                if (p.hittable == 0) {
                    EXPECT_EQ(p.alpha, 16.0f);
                    faint++;
                }
            }
            int flagsAfter = 0;
            for (Launcher* l : run.barrage().launchers) flagsAfter += l->flag ? 1 : 0;
            // Counts the frames on which the number of set flags changed, not single flips.
            switches += flagsAfter != flagsBefore;
        }
        // These lower bounds make sure the run really reached the band, the switching and the
        // faint bullets, since the checks above would also hold if nothing happened.
        EXPECT_GT(total, 10);
        EXPECT_GT(switches, 5);
        EXPECT_GT(faint, 10);
    }
}

TEST(Chapter5Patterns, Barrage044TwinRingsCurlApart) {
    struct Row {
        // Rings fire while the frame in the cycle is below `window`, so the window's own number is
        // already outside it.
        int cycle, window, ring;
        float offset, speed;
        int balls, curlAge;
        // Turn per frame. In each row `curl` times `curlAge` is pi, so a bullet that curls for its
        // full age ends up going the opposite way.
        float curl;
    };
    const Row rows[3] = {{120, 40, 25, 0, 4.0f, 20, 80, 3.1415927f / 80},
                         {120, 60, 30, 3.1415927f / 30, 5.8f, 30, 80, 3.1415927f / 80},
                         {90, 45, 50, 0, 8.6f, 30, 60, 3.1415927f / 60}};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        const Row& k = rows[level];
        Ch5Run run(level, 44);
        PatternFrame f = run.step();
        ASSERT_EQ(f.fired, 2 * k.ring + k.balls);
        EXPECT_EQ(f.draws, 1);
        const std::vector<BulletPrm>& v = run.volley();
        // This slot keeps its ring base in work1[1], not in work1[0].
        float base = run.barrage().work1[1];
        // The two rings lie on each other and have already curled once, opposite ways.
        EXPECT_NEAR(v[0].angle, base + k.offset + k.curl, 1e-5f);
        // The rings were fired at equal angles, so after one curl each they are 2 * curl apart.
        // State 0 turns forward and state 1 backward.
        EXPECT_NEAR(v[k.ring].angle, base + k.offset - k.curl, 1e-5f);
        EXPECT_EQ(v[0].state, 0);
        EXPECT_EQ(v[k.ring].state, 1);
        EXPECT_EQ(v[k.ring].color, 2);
        EXPECT_EQ(v[0].speed, k.speed);
        expectSteps(v, 0, k.ring, 2 * 3.1415927f / (float)k.ring, "ring");
        const BulletPrm& ball = v[2 * k.ring];
        EXPECT_EQ(ball.type, BulletType::Odama);
        EXPECT_EQ(ball.speed, 2.0f);
        expectSteps(v, 2 * k.ring, k.balls, 2 * 3.1415927f / (float)k.balls, "balls");
        // Rings on even frames of the window only; balls every 10 frames inside it (Hard: u < 40).
        int firedTotal = f.fired;
        for (int c = 1; c < k.cycle; c++) {
            f = run.step();
            int u = c % k.cycle;
            int expect = 0;
            if (c % 2 == 0 && u < k.window) {
                expect = 2 * k.ring;
                // Hard's window is 45 frames, so its frame 40 has rings but no balls; its balls
                // come on 0, 10, 20 and 30 only.
                if (c % 10 == 0 && (level != 2 || u < 40)) expect += k.balls;
            }
            ASSERT_EQ(f.fired, expect) << "frame " << c;
            firedTotal += f.fired;
        }
        EXPECT_GT(firedTotal, 0);
    }
    // Hard slows its bullets on ages 111..149: 8.6 - 39 * 0.2.
    Ch5Run hard(2, 44);
    // A bullet is one frame old after the step that fires it, so 151 steps bring those of frame 0
    // to age 151, just past the slowing.
    hard.run(151);
    bool seen = false;
    for (Bullet* x : hard.barrage().bullets) {
        if (x->prm.type == BulletType::Kome && x->prm.count == 151) {
            EXPECT_NEAR(x->prm.speed, 8.6f - 39 * 0.2f, 1e-4f);
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
}

// At age 101 a bullet must have turned by 80 curls and no more, which shows that the turning
// stops.
TEST(Chapter5Patterns, Barrage044CurlLastsItsAge) {
    Ch5Run run(1, 44);
    run.step();
    float start = run.volley()[0].angle - 3.1415927f / 80;  // as fired, before its first curl
    run.run(100);
    for (Bullet* x : run.barrage().bullets) {
        if (x->prm.type == BulletType::Kome && x->prm.count == 101 && x->prm.state == 0) {
            EXPECT_NEAR(x->prm.angle, start + 80 * (3.1415927f / 80), 1e-3f);
            // One bullet is proof enough; the failure below is reached only when none matches, so
            // the test cannot pass by finding nothing.
            return;
        }
    }
    ADD_FAILURE() << "no bullet of frame 0 left";
}

TEST(Chapter5Patterns, Barrage045WindowsTurnOppositeWays) {
    const int ring[3] = {10, 17, 21};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 45);
        run.rig.moveBoss = false;
        float base0 = 0;
        for (int c = 0; c < 60; c++) {
            PatternFrame f = run.step();
            int t = c % 60;
            // Both ends are included, so each window holds 21 rings and is followed by 9 silent
            // frames.
            bool open = (t <= 20) || (t >= 30 && t <= 50);
            ASSERT_EQ(f.fired, open ? ring[level] : 0) << "frame " << c;
            // The second window draws a base of its own. Frame 0 is left out of the draw check.
            if (c == 30) {
                EXPECT_EQ(f.draws, 1);
            } else if (c != 0) {
                EXPECT_EQ(f.draws, 0) << "frame " << c;
            }
            if (!open) continue;
            const std::vector<BulletPrm>& v = run.volley();
            if (c == 0) base0 = v[0].angle;
            // The turn starts again from zero in each window: at c = 20 it is +0.251 and at c = 50
            // it is -0.251, each against its own window's base.
            float turn = (float)(c % 30) * (3.1415927f / 250);
            EXPECT_NEAR(v[0].angle - run.barrage().work1[0], t < 30 ? turn : -turn, 1e-5f) << "frame " << c;
            EXPECT_EQ(v[0].color, t < 30 ? 2 : 0);
            EXPECT_EQ(v[0].speed, 4.0f);
            expectSteps(v, 0, v.size(), 2 * 3.1415927f / (float)ring[level], "ring");
        }
        EXPECT_NE(base0, 0.0f);
    }
}

TEST(Chapter5Patterns, Barrage046WheelArcsAndStreams) {
    const int arc[3] = {5, 18, 30};
    const float arcStep[3] = {3.1415927f / 20, 3.1415927f / 40, 3.1415927f / 45};
    const float arcSpeed[3] = {5, 8, 8};
    const int balls[3] = {1, 20, 20};
    const int skip[3] = {10, 5, 5};
    for (int level = 0; level < 3; level++) {
        SCOPED_TRACE(levelName(level));
        Ch5Run run(level, 46, 20261217, false);
        run.rig.moveBoss = false;
        PatternFrame f = run.step();
        ASSERT_EQ(f.fired, 90);
        const std::vector<BulletPrm>& w = run.volley();
        EXPECT_EQ(w[0].type, BulletType::Laser);
        EXPECT_EQ(w[9].color, 1);
        EXPECT_EQ(w[0].persistent, 1);
        // Already turned once about the boss: its place by -pi/180, its angle by +pi/180.
        EXPECT_NEAR(w[0].angle, 3.1415927f / 180, 1e-6f);
        // Beams stand 4 degrees apart, 90 of them for the full circle, so beam 45 is opposite beam
        // 0.
        EXPECT_NEAR(w[45].angle, 45 * 0.06981317f + 3.1415927f / 180, 1e-5f);
        float r = std::hypot(w[30].x - 448, w[30].y - 160);
        EXPECT_NEAR(r, 50, 1e-3f);
        // The wheel stands alone until frame 60, from which the loop below counts its own c.
        for (int c = 1; c < 60; c++) ASSERT_EQ(run.step().fired, 0);
        f = run.step();  // c = 0: arcs, no balls (c % K == 0), Hard's fast rice ring
        ASSERT_EQ(f.fired, 2 * arc[level] + (level == 2 ? 45 : 0));
        const std::vector<BulletPrm>& a = run.volley();
        EXPECT_EQ(a[0].type, BulletType::SparkSmall);
        EXPECT_EQ(a[0].speed, arcSpeed[level]);
        EXPECT_EQ(a[0].state, 1);
        expectSteps(a, 0, arc[level], arcStep[level], "arc");
        EXPECT_NEAR(a[arc[level]].angle - a[0].angle, 3.1415927f, 1e-5f);
        EXPECT_NEAR(a[0].x, 448 + 50, 1e-3f);
        for (int c = 1; c < 180; c++) {
            f = run.step();
            // The three parts add up independently. On Hard at c = 4 the arcs give 60, the stream
            // 20 and the rice ring 45, 125 in all.
            int expect = (c % 4 == 0 ? 2 * arc[level] : 0);
            if (c % 180 < 40 && c % skip[level] != 0) expect += balls[level];
            if (level == 2 && c % 60 <= 14) expect += 45;
            ASSERT_EQ(f.fired, expect) << "c " << c;
        }
        // The wheel still stands, every beam turned by pi/180 a frame.
        int wheel = 0;
        for (Bullet* x : run.barrage().bullets) {
            // State 0 picks out the wheel's beams; the arcs carry state 1.
            if (x->prm.state != 0) continue;
            wheel++;
            // The tolerance is wider than on the first frame because rounding adds up over 240
            // turns.
            EXPECT_NEAR(std::hypot(x->prm.x - 448, x->prm.y - 160), 50, 1e-2f);
        }
        EXPECT_EQ(wheel, 90);
    }
}

}  // namespace chapter5_boss_patterns_a_test
