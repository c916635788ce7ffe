/*
 * Checks when a laser beam hits the player, how a beam turns and orbits, and how a launcher
 * slides, moves and leaves the field. The beam tests put lasers into a manager, move a fake player
 * to chosen points and count its hits after each update. The quad test behind those hits is also
 * called directly with odd shapes. The turning and launcher tests work on single objects and
 * compare their positions with values worked out by hand for given update counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FakePlayer.h"
#include "play/LaserMgr.h"
#include "play/Launcher.h"

namespace laser_test {

namespace {
constexpr float PI = 3.1415927f;

// A laser pointing down from (448, 100), 600 long, half width 40, its quads computed.
Laser* makeLaser(float hitScale, float halfWidth = 40) {
    // Built with new and handed straight to the manager's add; the tests never delete it
    // themselves.
    auto* l = new Laser();
    l->x = 448;
    l->y = 100;
    l->angle = PI / 2;
    l->length = 600;
    l->halfWidth = halfWidth;
    l->hitScale = hitScale;
    return l;
}

// The player is declared before the manager, so it exists when its address is taken and is
// destroyed after the manager.
struct LaserFixture : ::testing::Test {
    FakePlayer player;
    LaserMgr mgr{&player};
    void at(float x, float y) {
        player.x = x;
        player.y = y;
    }
};

TEST_F(LaserFixture, HarmlessWhileHitScaleIsZero) {
    mgr.add(makeLaser(0, 200));
    at(448, 400);
    mgr.update();
    EXPECT_EQ(player.hits, 0);
    // The same beam becomes dangerous by this value alone, which shows that neither its width of
    // 200 nor the player's place kept it harmless.
    mgr.getList()[0]->hitScale = 1;
    mgr.update();
    EXPECT_EQ(player.hits, 1);
}

TEST_F(LaserFixture, PartialHitScaleCoversOnlyTheMiddleOfTheBeam) {
    // With a scale of 0.6 the half width that hits is 40 x 0.6 = 24, and the length that hits runs
    // from 72 to 528 of 600. Each point that must miss lies further outside than the player's
    // radius of 1.
    mgr.add(makeLaser(0.6f));
    player.hitRadius = 1;
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {
        {448, 400, true},         // centre
        {448 + 22, 400, true},    // inside 60 % of the half width (24)
        {448 + 30, 400, false},   // inside the drawn beam, outside the hit area
        {448, 100 + 60, false},   // before 12 % of the length (72)
        {448, 100 + 80, true},    // past it
        {448, 100 + 540, false},  // past 88 % (528)
    };
    for (const Case& c : cases) {
        at(c.x, c.y);
        // Hits add up over the cases, so each one looks only at the difference.
        int before = player.hits;
        mgr.update();
        EXPECT_EQ(player.hits - before, c.hit ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(LaserFixture, ThinBeamHitsByEdgeDistanceAndWideBeamByTheInsideTest) {
    mgr.add(makeLaser(1, 1));
    player.hitRadius = 3;
    // The beam's edge lies 1 from its centre line. A point 3.5 away is 2.5 from the edge, less
    // than the radius of 3, and hits; at 4.5 the distance is 3.5 and it misses.
    at(448 + 3.5f, 300);  // 2.5 from the edge
    mgr.update();
    EXPECT_EQ(player.hits, 1);
    at(448 + 4.5f, 300);
    mgr.update();
    EXPECT_EQ(player.hits, 1);
    // Deep inside a wide quad, far from corners and edges.
    QuadPoint q[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_TRUE(isCircleOnQuad(q, 50, 50, 1));
    EXPECT_FALSE(isCircleOnQuad(q, 150, 50, 1));
    EXPECT_TRUE(isCircleOnQuad(q, 100.5f, 50, 1));  // edge distance 0.5 < 1
    // A quad without width (a beam of half width 0) has no inside: it hits only near its line.
    QuadPoint flat[4] = {{10, 10}, {10, 10}, {10, 200}, {10, 200}};
    EXPECT_FALSE(isCircleOnQuad(flat, 50, 50, 1));
    EXPECT_TRUE(isCircleOnQuad(flat, 10.5f, 50, 1));
    // All four corners coincide, so every edge has length 0. The point is about 57 away and must
    // not count as inside.
    QuadPoint point[4] = {{10, 10}, {10, 10}, {10, 10}, {10, 10}};
    EXPECT_FALSE(isCircleOnQuad(point, 50, 50, 1));
}

TEST_F(LaserFixture, AtMostOneHitPerFrameAndNoneWhileInvincible) {
    for (int i = 0; i < 3; i++) mgr.add(makeLaser(1));
    at(448, 400);
    mgr.update();
    EXPECT_EQ(player.hits, 1);
    player.invincible = true;
    mgr.update();
    EXPECT_EQ(player.hits, 1);
}

TEST_F(LaserFixture, ClearedLaserGoesAtTheNextUpdateAndClearEmptiesTheList) {
    mgr.add(makeLaser(1));
    mgr.add(makeLaser(1));
    // Marking a laser only schedules its removal: the next update drops it from the list. The
    // player stands clear of both beams.
    mgr.getList()[0]->alive = false;
    at(0, 900);
    mgr.update();
    EXPECT_EQ(mgr.getList().size(), 1u);
    mgr.clear();
    EXPECT_TRUE(mgr.getList().empty());
}

TEST(Laser, EasedTurnOf120FramesAndItsOrbit) {
    Laser l;
    l.x = 548;
    l.y = 160;
    l.turnFrames = 120;
    // The checked values fit an ease-out, turnAngle x (1 - (1 - c/120)^2): three quarters of the
    // turn are done at count 60 and all of it at 120. One count further the square is 1/14400, so
    // the angle falls back by that share.
    l.turnAngle = PI / 2;
    l.orbiting = 1;
    l.orbitStartX = 548;
    l.orbitStartY = 160;
    l.orbitCenterX = 448;
    l.orbitCenterY = 160;
    float last = 0, lastStep = 10;
    for (int i = 0; i <= 120; i++) {
        ASSERT_TRUE(l.update());
        float step = l.angle - last;
        // The first update is count 0 and does not turn the beam, so its step is 0. Comparing the
        // next one with it would fail, and the check begins after that.
        if (i > 1) {
            EXPECT_LE(step, lastStep + 1e-6f);  // fastest at first
        }
        lastStep = step;
        last = l.angle;
        // The root stays on the orbit, turned by as much as the beam.
        EXPECT_NEAR(std::hypot(l.x - 448, l.y - 160), 100, 1e-3);
        // The orbit starts directly to the right of its centre, at angle 0 like the beam, so both
        // angles stay equal through the turn.
        EXPECT_NEAR(std::atan2(l.y - 160, l.x - 448), l.angle, 1e-4);
    }
    EXPECT_NEAR(l.angle, PI / 2, 1e-6);  // at count 120
    EXPECT_EQ(l.turnFrames, 120);
    l.update();  // count 121: evaluated once more, then switched off
    EXPECT_NEAR(l.angle, PI / 2 * (1 - 1.0 / 14400), 1e-6);
    EXPECT_EQ(l.turnFrames, 0);
    EXPECT_EQ(l.orbiting, 0);
    float held = l.angle;
    l.update();
    EXPECT_EQ(l.angle, held);
}

TEST(Launcher, SlideOfFormTwoAndFixedFormOne) {
    Launcher slide(500, 300, -200, 0, 7);
    // The slide follows a sine of 3 degrees per count, with count 0 as the first update. At count
    // 10 half of -200 is done, 500 - 100 = 400, and at 30 all of it. Speed and angle take over
    // only afterwards.
    for (int c = 0; c <= 10; c++) slide.update();
    EXPECT_NEAR(slide.x, 400, 1e-3);  // sin 30 degrees
    for (int c = 11; c <= 30; c++) slide.update();
    EXPECT_NEAR(slide.x, 300, 1e-3);
    slide.speed = 2;
    slide.angle = 0;
    slide.update();
    EXPECT_NEAR(slide.x, 302, 1e-3);

    // Without a slide the launcher moves by speed and angle from its first update.
    Launcher fixed(100, 100, 7);
    fixed.speed = 5;
    fixed.angle = PI / 2;
    fixed.update();
    EXPECT_FLOAT_EQ(fixed.x, 100);
    EXPECT_FLOAT_EQ(fixed.y, 105);
}

TEST(Launcher, LeavesOnlyPastTheWidenedField) {
    // The limits lie 89.6 outside a field of 896 by 960: 985.6 and 1049.6 still count as inside,
    // while 985.7 and -89.7 do not.
    Launcher in(985.6f, 100, 7);
    EXPECT_TRUE(in.update());
    Launcher out(985.7f, 100, 7);
    EXPECT_FALSE(out.update());
    EXPECT_EQ(out.count, 31);  // nothing else changed
    Launcher top(100, -89.7f, 7);
    EXPECT_FALSE(top.update());
    Launcher bottom(100, 1049.6f, 7);
    EXPECT_TRUE(bottom.update());
}

TEST(Launcher, FlickerStaysInItsBoundsAndStyleTwoStillMoves) {
    // withStyle returns a new object. The temporary unique_ptr frees it at the end of the
    // statement, after it has been copied into l.
    Launcher l = *std::unique_ptr<Launcher>(Launcher::withStyle(100, 100, 0, 0, 2));
    for (int i = 0; i < 50; i++) {
        l.update();
        for (int k = 0; k < 4; k++) {
            EXPECT_GE(l.layerAlpha[k], 128);
            EXPECT_LE(l.layerAlpha[k], 256);
            // The small allowance covers float rounding at the ends of the range, while the
            // whole-number alpha bounds are exact.
            EXPECT_GE(l.layerScale[k], 0.6f - 1e-4f);
            EXPECT_LE(l.layerScale[k], 1.4f + 1e-4f);
        }
    }
    EXPECT_EQ(l.style, 2);
    l.draw();  // draws nothing
}
}  // namespace

}  // namespace laser_test
