/*
 * Steps the short-lived bullet effects with update() until it returns false, pinning the exact
 * update on which each kind ends. The managers are checked through their sizes around that moment,
 * since they drop finished effects while updating.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "play/BulletAppearEffect.h"
#include "play/BulletDisappearEffect.h"
#include "play/BulletEffectMgr.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/NameBullet.h"

TEST(BulletEffect, AppearAndVanishLast20UpdatesAndFadeOverTheLastFive) {
    BulletAppearEffect e(10, 10);
    int updates = 0;
    while (e.update()) updates++;
    EXPECT_EQ(updates, 20);
    struct Case {
        int count, strength;
    };
    // Full strength holds through count 15, then falls by 51 per count: 16 leaves 4 * 51 = 204.
    for (Case c : {Case{1, 255}, Case{15, 255}, Case{16, 204}, Case{19, 51}, Case{20, 0}})
        EXPECT_EQ(BulletEffect::strength(c.count), c.strength);
}

TEST(BulletEffect, VanishStandsNear20PixelsBelowThePoint) {
    BulletDisappearEffect e(100, 100);
    EXPECT_LE(std::fabs(e.x - 100), 20.0f);
    EXPECT_LE(std::fabs(e.y - 120), 20.0f);
}

TEST(BulletEffect, ManagerAddsKinds0And1OnlyAndDropsFinishedOnes) {
    BulletEffectMgr mgr;
    mgr.add(1, 1, 0);
    mgr.add(1, 1, 1);
    mgr.add(1, 1, 2);
    mgr.addDisappear(5, 5);
    EXPECT_EQ(mgr.size(), 3u);
    for (int i = 0; i < 20; i++) mgr.update();
    EXPECT_EQ(mgr.size(), 3u);
    mgr.add(1, 1, 0);  // a late one survives the others
    mgr.update();
    ASSERT_EQ(mgr.size(), 1u);
    EXPECT_EQ(mgr.at(0).count, 1);
}

TEST(BulletEffect, KilledBulletLasts40Updates) {
    auto& mgr = BulletKilledEffectMgr::getInstance();
    // The instance is shared, so effects left over from elsewhere would upset the indices and
    // sizes below.
    mgr.clear();
    mgr.add(10, 10, 3);
    mgr.add(10, 10, 9);  // a bad colour still runs its course, invisibly
    EXPECT_EQ(mgr.getEffects()[1].image, 0);
    for (int i = 0; i < 40; i++) mgr.update();
    EXPECT_EQ(mgr.getEffects().size(), 2u);
    EXPECT_EQ(mgr.getEffects()[0].count, 40);
    mgr.update();
    EXPECT_TRUE(mgr.getEffects().empty());
}

TEST(BulletEffect, NameLineRisesUntilAboveMinus60) {
    NameBullet n(0, 0, 980, "x", 0);
    // Starts at 1 to include the update that returns false: 980 - 1041 = -61, one pixel per
    // update.
    int updates = 1;
    while (n.update()) updates++;
    EXPECT_EQ(updates, 1041);
    EXPECT_EQ(n.y, -61.0f);
}
