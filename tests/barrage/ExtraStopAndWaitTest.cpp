// The extra chapter's bullets that stop, wait and move off, followed one by one from the call that fired
// them: on which call they stop, how long they stand, on which call they set off and how. Pattern 62
// brakes to a stop and breaks away at age 120; 63 stops past its line and waits 61 frames; 71's sparks
// brake to a standstill and blink before each swap; 74 brakes to a stop, waits 61 frames and relaunches; 76
// brakes out, turns and comes back; 79 rises to the top, waits 120 frames and falls. And pattern 68's
// turn-back sound, frame by frame, against the turns its rules give.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/BulletType.h"
#include "barrage/ExtraPatternRig.h"
#include "barrage/Pattern68Model.h"
#include "play/Bullet.h"

namespace extra_stop_and_wait_test {

namespace {
constexpr float PI = 3.1415927f;
constexpr int SEED = 20261217;

// A speed after n steps of `delta` taken in double precision from `start`, each rounded back to float.
float stepped(float start, double delta, int n) {
    float s = start;
    for (int i = 0; i < n; i++) s = (float)((double)s + delta);
    return s;
}

// One bullet followed from the call that fired it: seen[k] is its record after call (fired + k), as long as
// it stays in the barrage.
struct Followed {
    Bullet* bullet;
    std::vector<BulletPrm> seen;
};

std::set<Bullet*> live(ExtraRig& run) {
    std::set<Bullet*> out;
    for (Bullet* b : run.barrage().bullets) out.insert(b);
    return out;
}

// Runs up to and including call `fired`, takes the bullets that call appended and that `pick` accepts, and
// follows them for `calls` more calls.
template <class Pick>
std::vector<Followed> follow(ExtraRig& run, int fired, int calls, Pick pick, ExtraFrame* firing = nullptr) {
    while (run.barrage().frameCount < fired) run.step();
    std::set<Bullet*> before = live(run);
    ExtraFrame f = run.step();
    if (firing != nullptr) *firing = f;
    std::vector<Followed> out;
    for (Bullet* b : run.barrage().bullets)
        if (!before.count(b) && pick(b->prm)) out.push_back({b, {b->prm}});
    for (int k = 1; k <= calls; k++) {
        run.step();
        std::set<Bullet*> now = live(run);
        for (Followed& f : out) {
            if (f.seen.size() != (size_t)k) continue;  // already gone
            if (now.count(f.bullet) && f.bullet->prm.state >= f.seen.back().state)
                f.seen.push_back(f.bullet->prm);
        }
    }
    return out;
}

// Pattern 63: a bullet falls at V from y 0, stops on the call that finds it below the line Y (its age
// restarts), stands for 61 calls and sets off at 0.01, gaining 0.01 a frame; a rice bullet (colour 2) turns
// toward the player as it sets off, a Yosei (colour 0) keeps falling straight down.
TEST(ExtraStopAndWait, Pattern063StopsBelowItsLineWaits61AndSetsOff) {
    struct Level {
        float speed, line;
        int stopCall;  // the first call with y > line: the first k with k * V > Y
        int kinds[3], colours[3];
    };
    const Level levels[2] = {
        {4.0f, 640, 161, {BulletType::Kome, BulletType::Yosei, BulletType::Yosei}, {2, 0, 0}},
        {5.0f, 720, 145, {BulletType::Yosei, BulletType::Kome, BulletType::Kome}, {0, 2, 2}}};
    for (int level = 0; level < 2; level++) {
        SCOPED_TRACE(level);
        const Level& L = levels[level];
        ExtraRig run(level, 63, SEED, false);
        run.rig.player.x = 2000;  // out of the way: no bullet meets it
        const int moveOff = L.stopCall + 61;
        ExtraFrame firing;
        auto followed = follow(
            run, 0, moveOff + 2, [](const BulletPrm&) { return true; }, &firing);
        ASSERT_EQ(firing.shots.size(), 3u);
        for (int b = 0; b < 3; b++) {
            EXPECT_EQ(firing.shots[b].type, L.kinds[b]) << "bullet " << b << " as fired";
            EXPECT_EQ(firing.shots[b].color, L.colours[b]) << "bullet " << b << " as fired";
        }
        ASSERT_EQ(followed.size(), 3u);
        for (int b = 0; b < 3; b++) {
            SCOPED_TRACE(b);
            const auto& seen = followed[b].seen;
            ASSERT_EQ(seen.size(), (size_t)moveOff + 3);
            EXPECT_EQ(seen[0].type == BulletType::Kome, seen[0].color == 2);
            for (int k = 0; k < L.stopCall; k++) {
                ASSERT_EQ(seen[k].state, 0) << k;
                ASSERT_EQ(seen[k].speed, L.speed) << k;
                ASSERT_EQ(seen[k].y, L.speed * (k + 1)) << k;
            }
            const float stopY = L.speed * L.stopCall;
            for (int k = L.stopCall; k < moveOff; k++) {
                ASSERT_EQ(seen[k].state, 1) << k;
                ASSERT_EQ(seen[k].speed, 0.0f) << k;
                ASSERT_EQ(seen[k].y, stopY) << k;
                ASSERT_EQ(seen[k].count, k - L.stopCall + 1) << k;
            }
            const BulletPrm& off = seen[moveOff];
            EXPECT_EQ(off.state, 2);
            EXPECT_EQ(off.speed, 0.01f);
            EXPECT_EQ(seen[moveOff + 1].speed, stepped(0.0f, 0.01, 2));
            EXPECT_EQ(seen[moveOff + 2].speed, stepped(0.0f, 0.01, 3));
            const BulletPrm& waiting = seen[moveOff - 1];
            const float turned = seen[0].color == 2 ? std::atan2(768 - waiting.y, 2000 - waiting.x) : PI / 2;
            EXPECT_NEAR(off.angle, turned, 1e-6f);
        }
    }
}

// Pattern 79: a rising star (from 50 below the boss, at 4.0 braking 0.02 a frame) reaches y -10 after 67
// moves; the call that finds it there holds it at -10 with speed 0 and age 0; it waits 120 calls and on the
// next falls straight down, solid, with five copies each 1 slower.
TEST(ExtraStopAndWait, Pattern079StarsRiseWait120AtTheTopAndFall) {
    const float lo[2] = {3.8f, 4.5f}, hi[2] = {5.1f, 6.5f};
    for (int level = 0; level < 2; level++) {
        SCOPED_TRACE(level);
        ExtraRig run(level, 79, SEED, false);
        constexpr int STOP = 67, FALL = STOP + 120;
        auto followed = follow(run, 0, FALL, [](const BulletPrm&) { return true; });
        ASSERT_EQ(followed.size(), 2u);
        std::vector<BulletPrm> copies;
        for (const Followed& f : followed) {
            const auto& seen = f.seen;
            ASSERT_EQ(seen.size(), (size_t)FALL + 1);
            for (int k = 0; k < STOP; k++) {
                ASSERT_EQ(seen[k].state, 0) << k;
                ASSERT_EQ(seen[k].speed, stepped(4.0f, -0.02, k + 1)) << k;
                ASSERT_EQ(seen[k].hittable, 0);
                ASSERT_EQ(seen[k].alpha, 128.0f);
            }
            EXPECT_GT(seen[STOP - 2].y, -10.0f) << "not yet at the top before its 67th move";
            EXPECT_LE(seen[STOP - 1].y, -10.0f);
            for (int k = STOP; k < FALL; k++) {
                ASSERT_EQ(seen[k].state, 1) << k;
                ASSERT_EQ(seen[k].y, -10.0f) << k;
                ASSERT_EQ(seen[k].speed, 0.0f) << k;
                ASSERT_EQ(seen[k].count, k - STOP + 1) << k;
            }
            const BulletPrm& fall = seen[FALL];
            EXPECT_EQ(fall.state, 2);
            EXPECT_EQ(fall.angle, PI / 2);
            EXPECT_EQ(fall.alpha, 255.0f);
            EXPECT_EQ(fall.hittable, 1);
            EXPECT_GE(fall.speed, lo[level]);
            EXPECT_LE(fall.speed, hi[level]);
        }
        // The first columns: each star and its five copies, appended on the call of its fall.
        int falling = 0;
        for (Bullet* b : run.barrage().bullets) falling += b->prm.state == 2 ? 1 : 0;
        EXPECT_EQ(falling, 2 * 6);
    }
}

// Pattern 74: a ring bullet brakes by 0.03 a frame (in double precision) until its speed is 0 or less: ring
// A at 5.0 (Easy 4.0) on its 167th (134th) call, ring B at 6.0 (Easy 5.0) on its 200th (167th); that call
// holds it with age 0; on the 61st call after it relaunches at 5.0 (Easy 3.5), turned by +pi/6 (ring A) or
// -pi/6 (ring B).
TEST(ExtraStopAndWait, Pattern074RingsBrakeStopWait61AndRelaunch) {
    struct Ring {
        int level, fired, state;
        float speed;
        int stopCall;
        float relaunch, turn;
    };
    const Ring rings[] = {{0, 0, 0, 4.0f, 133, 3.5f, PI / 6},
                          {0, 20, 1, 5.0f, 166, 3.5f, -PI / 6},
                          {1, 0, 0, 5.0f, 166, 5.0f, PI / 6},
                          {1, 19, 1, 6.0f, 199, 5.0f, -PI / 6}};
    for (const Ring& r : rings) {
        SCOPED_TRACE(std::to_string(r.level) + " ring fired at " + std::to_string(r.fired));
        // The stop calls are those the rule gives: 4.0, 5.0 and 6.0 braked by 0.03 in double precision.
        EXPECT_GT(stepped(r.speed, -0.03, r.stopCall), 0.0f);
        EXPECT_LE(stepped(r.speed, -0.03, r.stopCall + 1), 0.0f);
        ExtraRig run(r.level, 74, SEED, false);
        run.rig.player.x = 2000;
        const int relaunch = r.stopCall + 61;
        // Bullets that start above the boss and fly down through it stay on the field throughout.
        auto followed =
            follow(run, r.fired, relaunch + 1, [](const BulletPrm& p) { return std::sin(p.angle) > 0.5f; });
        ASSERT_GE(followed.size(), 4u);
        for (const Followed& f : followed) {
            const auto& seen = f.seen;
            ASSERT_EQ(seen.size(), (size_t)relaunch + 2);
            EXPECT_EQ(seen[0].state, r.state);
            for (int k = 0; k < r.stopCall; k++) {
                ASSERT_EQ(seen[k].state, r.state) << k;
                ASSERT_EQ(seen[k].speed, stepped(r.speed, -0.03, k + 1)) << k;
            }
            for (int k = r.stopCall; k < relaunch; k++) {
                ASSERT_EQ(seen[k].state, r.state + 2) << k;
                ASSERT_EQ(seen[k].speed, 0.0f) << k;
                ASSERT_EQ(seen[k].count, k - r.stopCall + 1) << k;
                ASSERT_EQ(seen[k].angle, seen[0].angle) << k;
            }
            const BulletPrm& off = seen[relaunch];
            EXPECT_EQ(off.state, r.state + 4);
            EXPECT_EQ(off.speed, r.relaunch);
            EXPECT_NEAR(off.angle - seen[0].angle, r.turn, 1e-6f);
            EXPECT_EQ(seen[relaunch + 1].speed, r.relaunch) << "no braking once relaunched";
            EXPECT_EQ(seen[relaunch + 1].angle, off.angle);
        }
    }
}

// Pattern 62: a bullet (6.0) loses 0.05 on each of its calls at ages 0 to 119, coming to a stop on the
// 120th; on the next (age 120) it breaks away at 2, 2, 4, 4, 6, 6 by its place in the spoke, turned by
// +pi/6 (even) or -pi/6 (odd), and from then curls by pi/1080 a frame.
TEST(ExtraStopAndWait, Pattern062BrakesToAStopAndBreaksAwayAtAge120) {
    for (int level = 0; level < 2; level++) {
        SCOPED_TRACE(level);
        ExtraRig run(level, 62, SEED, false);
        run.rig.player.x = 2000;
        auto followed = follow(run, 35, 122, [](const BulletPrm& p) { return std::sin(p.angle) > 0.5f; });
        ASSERT_GE(followed.size(), 6u);
        std::set<int> states;
        for (const Followed& f : followed) {
            const auto& seen = f.seen;
            ASSERT_EQ(seen.size(), 123u);
            const int s = seen[0].state;
            states.insert(s);
            for (int k = 0; k < 120; k++) {
                ASSERT_EQ(seen[k].speed, stepped(6.0f, -0.05, k + 1)) << k;
                ASSERT_EQ(seen[k].angle, seen[0].angle) << k;
            }
            EXPECT_NEAR(seen[119].speed, 0.0f, 1e-5f) << "stopped after its 120th call";
            const BulletPrm& away = seen[120];
            EXPECT_EQ(away.speed, (float)((s / 2 + 1) * 2));
            EXPECT_NEAR(away.angle - seen[119].angle, s % 2 == 0 ? PI / 6 : -PI / 6, 1e-6f);
            EXPECT_NEAR(seen[121].angle - away.angle, s % 2 == 0 ? PI / 1080 : -PI / 1080, 1e-6f);
            EXPECT_NEAR(seen[122].angle - seen[121].angle, s % 2 == 0 ? PI / 1080 : -PI / 1080, 1e-6f);
            EXPECT_EQ(seen[122].speed, away.speed);
        }
        EXPECT_EQ((int)states.size(), level == 0 ? 4 : 6) << "every place in the spoke";
    }
}

// Pattern 76: a star of the first ring (6.0) brakes by 0.02 a frame for as long as its speed is above 0:
// 301 calls (the 300th leaves 5e-6); the next turns it (speed 0, angle + pi, then -pi/72 for the odd colour
// 7) and it comes back gaining 0.05 a frame, curling by -pi/360; once at 4 or more it loses its persistence,
// and a star still beyond the field's edge then goes at once.
TEST(ExtraStopAndWait, Pattern076StarsBrakeTurnAndComeBack) {
    EXPECT_GT(stepped(6.0f, -0.02, 300), 0.0f);
    EXPECT_LE(stepped(6.0f, -0.02, 301), 0.0f);
    ExtraRig run(1, 76, SEED, false);
    run.rig.player.x = 2000;
    constexpr int TURN = 301;
    auto followed = follow(run, 0, TURN + 81, [](const BulletPrm&) { return true; });
    ASSERT_EQ(followed.size(), 36u);
    int gone = 0;
    for (const Followed& f : followed) {
        const auto& seen = f.seen;
        ASSERT_GE(seen.size(), (size_t)TURN + 81);
        EXPECT_EQ(seen[0].color, 7);
        for (int k = 0; k < TURN; k++) {
            ASSERT_EQ(seen[k].state, 0) << k;
            ASSERT_EQ(seen[k].speed, stepped(6.0f, -0.02, k + 1)) << k;
            ASSERT_EQ(seen[k].persistent, 1) << k;
        }
        const BulletPrm& turned = seen[TURN];
        EXPECT_EQ(turned.state, 1);
        EXPECT_EQ(turned.speed, 0.05f);
        EXPECT_NEAR(turned.angle - seen[TURN - 1].angle, PI - PI / 72 - PI / 360, 1e-5f);
        for (int k = TURN; k < TURN + 81; k++) {
            ASSERT_EQ(seen[k].speed, stepped(0.0f, 0.05, k - TURN + 1)) << k;
            ASSERT_EQ(seen[k].persistent, 1) << k;
        }
        EXPECT_GE(seen[TURN + 80].speed, 4.0f);
        // The call after it reached 4: persistence off, so a star outside the field is dropped by its update.
        const BulletPrm& last = seen[TURN + 80];
        const float x = last.x + std::cos(last.angle) * last.speed,
                    y = last.y + std::sin(last.angle) * last.speed;
        const bool outside = x < -20 || x > 916 || y < -20 || y > 980;
        if (seen.size() == (size_t)TURN + 81) {
            EXPECT_TRUE(outside) << x << " " << y;
            gone++;
        } else {
            EXPECT_EQ(seen[TURN + 81].persistent, 0);
            EXPECT_EQ(seen[TURN + 81].speed, last.speed);
        }
    }
    EXPECT_GT(gone, 0);
}

// Pattern 71's three sparks: they fall at 5.0 from y -10 for 30 calls, brake by 0.1 a frame from count 30
// and stand still from count 80 (the 51st brake goes below 0 and is set to 0); the first blinks with the
// freezing sound at counts 240, 540, the second at 270, 570, the third with the beam sound at 300, 600.
TEST(ExtraStopAndWait, Pattern071SparksBrakeToAStandstillAndBlinkOnTime) {
    ExtraRig run(1, 71, SEED, false);
    run.rig.player.x = 2000;
    std::vector<std::vector<BulletPrm>> sparks(3);
    std::vector<int> freeze, laser;
    for (int f = 0; f <= 620; f++) {
        run.step();
        if (run.requested(SeId::Freeze)) freeze.push_back(f);
        if (run.requested(SeId::Laser)) laser.push_back(f);
        for (Bullet* b : run.barrage().bullets)
            if (b->prm.state >= 2 && b->prm.state <= 4) sparks[b->prm.state - 2].push_back(b->prm);
    }
    EXPECT_EQ(freeze, (std::vector<int>{240, 270, 540, 570}));
    EXPECT_EQ(laser, (std::vector<int>{300, 600}));
    for (int s = 0; s < 3; s++) {
        SCOPED_TRACE(s);
        const auto& seen = sparks[s];
        ASSERT_EQ(seen.size(), 621u);
        EXPECT_EQ(seen[0].x, 448.0f - 200 + 200 * s);
        for (int k = 0; k < 30; k++) {
            ASSERT_EQ(seen[k].speed, 5.0f) << k;
            ASSERT_EQ(seen[k].y, -10.0f + 5.0f * (k + 1)) << k;
        }
        for (int k = 30; k < 80; k++) ASSERT_EQ(seen[k].speed, stepped(5.0f, -0.1, k - 29)) << k;
        EXPECT_GT(seen[79].speed, 0.0f);
        EXPECT_LT(seen[79].speed, 1e-5f);
        for (int k = 80; k <= 620; k++) {
            ASSERT_EQ(seen[k].speed, 0.0f) << k;
            ASSERT_EQ(seen[k].y, seen[80].y) << k;
        }
        const int blinks[3][2] = {{240, 540}, {270, 570}, {300, 600}};
        EXPECT_EQ(seen[blinks[s][0] - 1].color, 0);
        EXPECT_EQ(seen[blinks[s][0]].color, 1);
        EXPECT_EQ(seen[blinks[s][1] - 1].color, 1);
        EXPECT_EQ(seen[blinks[s][1]].color, 0);
        EXPECT_EQ(seen[0].hittable, 0);
    }
}

// Pattern 68: EnemyShotSmall is asked for on exactly the calls on which a free stick turns back at the
// edge, EnemyShot on the burst calls (every 5 frames of the first 10 (Easy) or 30 of each 120 from 120).
TEST(ExtraStopAndWait, Pattern068TurnBackSoundFrameByFrame) {
    for (int level = 0; level < 2; level++) {
        SCOPED_TRACE(level);
        ExtraRig run(level, 68, SEED, false);
        run.rig.player.x = 2000;  // no stick meets the player
        Pattern68Model model(level);
        MirrorRandom mirror(SEED);
        const int window = level == 0 ? 10 : 30;
        std::vector<int> turnFrames, soundFrames;
        int turns = 0;
        for (int f = 0; f < 900; f++) {
            const float bossX = run.rig.boss.x, bossY = run.rig.boss.y;
            if (f >= 120) {
                ASSERT_EQ(bossX, 448.0f);
                ASSERT_EQ(bossY, 480.0f);
            }
            const int draw45 = f % 120 == 0 ? mirror.upTo(45) : 0;
            const int turned = model.call(f, bossX, bossY, draw45);
            for (int t = 0; t < turned; t++) {
                mirror.upTo(90);
                mirror.upTo(1000000);
            }
            turns += turned;
            if (turned > 0) turnFrames.push_back(f);
            run.step();
            if (run.requested(SeId::EnemyShotSmall)) soundFrames.push_back(f);
            const bool burst = f >= 120 && f % 5 == 0 && f % 120 < window;
            EXPECT_EQ(run.requested(SeId::EnemyShot), burst) << f;
        }
        EXPECT_GT(model.closest, 1e-3f) << "every turn is found clearly past the edge";
        EXPECT_GT(turns, 20);
        EXPECT_EQ(soundFrames, turnFrames);
        // No stick turns back before the first burst's sticks are free (count 120 + 150).
        ASSERT_FALSE(turnFrames.empty());
        EXPECT_GT(turnFrames.front(), 270);
    }
}

}  // namespace

}  // namespace extra_stop_and_wait_test
