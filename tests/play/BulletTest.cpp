/*
 * Exercises a single bullet built from a BulletPrm: what the constructor fills in, how update()
 * moves and ages it, and when update() returns false to ask for removal. Removal depends on age,
 * position and the alive, persistent and erase flags together, so the tests set count directly to
 * reach the age they need. The last test covers draw(), which reports a bad type or colour as
 * debug text.
 */
#include <gtest/gtest.h>

#include "app/BulletType.h"
#include "kit/system.h"
#include "play/Bullet.h"

namespace {
BulletPrm at(float x, float y, int type = BulletType::Small) {
    BulletPrm p;
    p.x = x;
    p.y = y;
    p.type = type;
    return p;
}
// Gives the 1-based number of the update that returned false, or -1 if the bullet outlasts the
// limit.
int updatesUntilRemoved(Bullet& b, int limit = 1000) {
    for (int i = 1; i <= limit; i++)
        if (!b.update()) return i;
    return -1;
}
}  // namespace

TEST(Bullet, DefaultsGiveAnOpaqueHittableSmallBullet) {
    BulletPrm p;
    p.hitRadius = 99;  // replaced by the kind's radius
    Bullet b(p);
    EXPECT_EQ(b.prm.type, BulletType::Small);
    EXPECT_EQ(b.prm.color, 0);
    EXPECT_EQ(b.prm.alpha, 255.0f);
    EXPECT_EQ(b.prm.scale, 1.0f);
    EXPECT_EQ(b.prm.hitRadius, 3.0f);
    EXPECT_TRUE(b.prm.hittable && b.prm.grazable && b.prm.alive);
    EXPECT_FALSE(b.prm.erase || b.prm.persistent || b.prm.additive);
    EXPECT_EQ(Bullet(at(0, 0, BulletType::Ring)).prm.hitRadius, 15.0f);
    EXPECT_EQ(Bullet(at(0, 0, BulletType::Laser)).prm.hitRadius, 3.0f);
    EXPECT_EQ(Bullet(at(0, 0, 40)).prm.hitRadius, 0.0f);  // never reads outside the table
}

TEST(Bullet, MovesAlongItsAngleAndAges) {
    BulletPrm p = at(100, 100);
    p.speed = 5;
    p.angle = 3.1415927f / 2;
    Bullet b(p);
    EXPECT_TRUE(b.update());
    // The float angle is not exactly a right angle, so x may drift by a tiny amount.
    EXPECT_NEAR(b.prm.x, 100, 1e-4);
    EXPECT_FLOAT_EQ(b.prm.y, 105);
    EXPECT_EQ(b.prm.count, 1);
}

TEST(Bullet, ClipBoxIsOpenAtTheLowSideAndClosedAtTheHighSide) {
    struct Case {
        float x, y;
        bool inside;
    };
    // The small type's margin is 8 around a field of 896 by 960, so x = 904 is kept but x = -8 is
    // not.
    for (Case c :
         {Case{903.9f, 480, true}, Case{904, 480, true}, Case{904.1f, 480, false}, Case{-8, 480, false},
          Case{-7.9f, 480, true}, Case{448, 968, true}, Case{448, -8, false}}) {
        Bullet b(at(c.x, c.y));
        // Past the age of 60 that shields young bullets, so the position alone decides.
        b.prm.count = 100;
        EXPECT_EQ(b.update(), c.inside) << c.x << "," << c.y;
    }
}

TEST(Bullet, YoungBulletsOutsideOrDeadStayUntilAge60) {
    Bullet outside(at(-100, 100));
    EXPECT_EQ(updatesUntilRemoved(outside), 60);
    Bullet dead(at(448, 480));
    dead.prm.alive = 0;
    // From age 10, the 50th update brings the count to 60.
    dead.prm.count = 10;
    EXPECT_EQ(updatesUntilRemoved(dead), 50);
    BulletPrm p = at(-100, 100);
    p.persistent = 1;
    Bullet persistent(p);
    EXPECT_EQ(updatesUntilRemoved(persistent, 500), -1);
}

TEST(Bullet, EraseRemovesEvenYoungAndPersistentBullets) {
    BulletPrm p = at(448, 480);
    p.persistent = 1;
    p.erase = 1;
    Bullet b(p);
    EXPECT_FALSE(b.update());
}

TEST(Bullet, BadTypeOrColourIsReportedAndNotDrawn) {
    struct Case {
        int type, color;
        const char* message;
    };
    // With type -1 and colour 9 both bad, the type is the one reported.
    for (Case c :
         {Case{17, 0, "弾のtypeが不正です：17\n"}, Case{-1, 9, "弾のtypeが不正です：-1\n"},
          Case{BulletType::Star, 9, "弾のcolorが不正です：9\n"}, Case{0, -2, "弾のcolorが不正です：-2\n"}}) {
        // Emptied for each case so that the last line can only come from this draw.
        ClearDebugText();
        BulletPrm p;
        p.type = c.type;
        p.color = c.color;
        Bullet(p).draw();
        ASSERT_FALSE(kit::DebugTextLines().empty()) << c.type;
        std::string expected(c.message);
        expected.pop_back();  // the line break ends the debug line
        EXPECT_NE(kit::DebugTextLines().back().find(expected), std::string::npos) << c.type << "," << c.color;
    }
    ClearDebugText();
}
