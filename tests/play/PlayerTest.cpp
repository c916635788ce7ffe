/*
 * Drives a whole player frame by frame through the scripted pad and checks movement, firing, dress
 * mode, body animation, hits, grazes, bombs and the options. Most tests call step(), which updates
 * the held counts and then the player, so results depend on how long a button has been down as
 * well as on whether it is down. Effects are read from the player's fields, the listeners, the
 * sound request flags and the singletons. The replay header's counters are not reset by the
 * fixture, so tests compare them with a value taken beforehand.
 */
#include <cmath>

#include "PlayerFixture.h"
#include "app/Replayer.h"
#include "play/Bomb.h"
#include "play/Boss.h"
#include "play/PlayerBody.h"
#include "play/PlayerShot.h"
#include "play/PlayerShotLaser.h"

TEST_F(PlayerFixture, MovesNineAFrameDiagonalsSlowedByRootTwoAndSlowByThree) {
    struct Case {
        std::initializer_list<int> down;
        float dx, dy;
    };
    // About 6.364 on each axis, which keeps the diagonal path 9 long; with Slow it becomes about
    // 2.121.
    const float d = 9 / std::sqrt(2.0f);
    for (Case c :
         {Case{{PadButton::Left}, -9, 0}, Case{{PadButton::Down}, 0, 9},
          Case{{PadButton::Left, PadButton::Right}, 0, 0}, Case{{PadButton::Left, PadButton::Up}, -d, -d},
          Case{{PadButton::Right, PadButton::Down, PadButton::Slow}, d / 3, d / 3},
          Case{{PadButton::Up, PadButton::Slow}, 0, -3}}) {
        player.resetPosition();
        player.step(c.down);
        EXPECT_FLOAT_EQ(player.x, 448 + c.dx);
        EXPECT_FLOAT_EQ(player.y, 768 + c.dy);
        // An empty frame releases the pad, so Left in the fourth case is a new press and not
        // carried over from the third.
        player.step();
    }
}

TEST_F(PlayerFixture, StaysInsideTheField) {
    // The longest way is the 880 from y 40 to 920, about 139 frames at 6.364, so 200 frames reach
    // both limits with some left over to push against them.
    for (int i = 0; i < 200; i++) player.step({PadButton::Left, PadButton::Up});
    EXPECT_EQ(player.x, 63);
    EXPECT_EQ(player.y, 40);
    for (int i = 0; i < 200; i++) player.step({PadButton::Right, PadButton::Down});
    EXPECT_EQ(player.x, 833);
    EXPECT_EQ(player.y, 920);
}

TEST_F(PlayerFixture, HitAndGrazeRadiiFollowTheJackets) {
    EXPECT_FLOAT_EQ(player.getGrazeRadius(), 35);
    EXPECT_FLOAT_EQ(player.getHitRadius(), 4.85f);
    equip(StoreItem::JacketPlus);
    // Each jacket takes a tenth off what is left: 4.85 * 0.9 = 4.365, then 4.365 * 0.9 = 3.9285.
    EXPECT_FLOAT_EQ(player.getHitRadius(), 4.365f);
    equip(StoreItem::Jacket);
    EXPECT_FLOAT_EQ(player.getHitRadius(), 3.9285f);
}

TEST_F(PlayerFixture, ShotHeldFiresOnFrames1_5_9) {
    std::vector<int> fired;
    for (int frame = 1; frame <= 10; frame++) {
        // The flag stays set once raised, so without this clearing the frames after the first shot
        // would count as shots too.
        SE::getInstance().request[SeId::PlayerShot] = false;
        player.step({PadButton::Shot});
        if (SE::getInstance().request[SeId::PlayerShot]) fired.push_back(frame);
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 5, 9}));
}

TEST_F(PlayerFixture, NoShotsInDressModeButTheLaserRuns) {
    equip(StoreItem::LaserDress);
    player.step({PadButton::Dress});
    EXPECT_TRUE(player.dress);
    EXPECT_EQ(player.dressFrame, 1);
    EXPECT_TRUE(SE::getInstance().request[SeId::Dress]);
    player.step({PadButton::Dress});  // held: no second toggle
    EXPECT_TRUE(player.dress);
    // The shot button now drives the laser and adds nothing to shots; letting it go on the next
    // step stops the laser.
    player.step({PadButton::Shot});
    EXPECT_TRUE(player.shots.empty());
    EXPECT_TRUE(player.laserFiring);
    EXPECT_FALSE(player.laser->pieces.empty());
    player.step();
    EXPECT_FALSE(player.laserFiring);
}

TEST_F(PlayerFixture, DressToggleNeedsTheDressAndNoDialogue) {
    player.step({PadButton::Dress});
    EXPECT_FALSE(player.dress);
    equip(StoreItem::LaserDress);
    listeners.talk = true;
    player.setTalkStatus(&listeners);
    // Lets go of Dress first. Otherwise the next step would be a held button, which doesn't toggle
    // anyway, and the test wouldn't show that the dialogue blocks it.
    player.step();
    player.step({PadButton::Dress});
    EXPECT_FALSE(player.dress);
}

TEST_F(PlayerFixture, BodyLeansLeftWhenLeftAndUpAreHeldAndReturns) {
    PlayerBody& body = *player.body;
    EXPECT_EQ(body.getIndex(), 20);
    std::vector<int> seen;
    for (int i = 0; i < 16; i++) {
        player.step({PadButton::Left, PadButton::Up});
        seen.push_back(body.getIndex());
    }
    // Count 0 on the first frame (standing), then 6, 7, 8 every five frames, then the lean loop.
    EXPECT_EQ(seen, (std::vector<int>{20, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 9}));
    player.step();
    EXPECT_EQ(body.leftCount, 0);
    EXPECT_EQ(body.getIndex(), 20);  // count 0 is neither held nor returning
    player.step();
    // The return plays the lean backwards, from 8 to 7, starting one frame after the release.
    EXPECT_EQ(body.getIndex(), 8);
    for (int i = 0; i < 5; i++) player.step();
    EXPECT_EQ(body.getIndex(), 7);
}

TEST_F(PlayerFixture, BodyLeansRightAndShowsTheDressSet) {
    PlayerBody& body = *player.body;
    for (int i = 0; i < 16; i++) player.step({PadButton::Right});
    EXPECT_EQ(body.rightCount, 15);
    // Count 15 gives 9 when leaning left and 3 here. The dress set is read with the same index, so
    // changing dress swaps the picture without disturbing the animation.
    EXPECT_EQ(body.getIndex(), 3);
    player.dress = true;
    EXPECT_EQ(body.getImage(), body.dress[3]);
}

TEST_F(PlayerFixture, HitReportsTheDeathUnlessDebugInvincible) {
    int misses = Replayer::getInstance().header.misses;
    player.hit();
    EXPECT_EQ(listeners.died, 1);
    EXPECT_TRUE(SE::getInstance().request[SeId::PlayerDead]);
    DebugMode::getInstance().invincible = true;
    player.hit();
    EXPECT_EQ(listeners.died, 1);
    // Both hits count as misses, though the second, under debug invincibility, isn't reported to
    // the listener.
    EXPECT_EQ(Replayer::getInstance().header.misses, misses + 2);
}

TEST_F(PlayerFixture, GrazeAddsASparkThatLivesAboutSixtyFrames) {
    player.graze();
    EXPECT_TRUE(SE::getInstance().request[SeId::Graze]);
    ASSERT_EQ(player.grazeSparks.size(), 1u);
    int frames = 0;
    // The limit of 100 makes a spark that never ends fail the checks below instead of hanging the
    // test.
    while (!player.grazeSparks.empty() && frames < 100) {
        player.step();
        frames++;
    }
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
}

TEST_F(PlayerFixture, BombTakesThreeThirdsMakesInvincibleAndShakes) {
    auto& data = GameData::getInstance();
    // Counted in thirds, so 6 is two whole bombs. The one left after the first shows that a second
    // is held back by the button and not by an empty stock.
    data.bombs = 6;
    Boss boss;
    player.boss = &boss;
    const int counted = Replayer::getInstance().header.bombs;
    player.step({PadButton::Bomb});
    EXPECT_EQ(data.bombs, 3);
    EXPECT_EQ(Replayer::getInstance().header.bombs, counted + 1);  // the replay header counts the bomb
    EXPECT_TRUE(player.isBombing());
    EXPECT_TRUE(player.isInvincible());
    EXPECT_FALSE(boss.capturable);
    EXPECT_EQ(listeners.shakes, (std::vector<int>{0}));
    EXPECT_EQ(player.getBombDamage(), 100);
    // Held through the end of the bomb: no second bomb.
    int frames = 1;
    while (player.isBombing()) {
        player.step({PadButton::Bomb});
        frames++;
    }
    EXPECT_EQ(frames, 309);
    player.step({PadButton::Bomb});
    EXPECT_FALSE(player.isBombing());
    EXPECT_EQ(data.bombs, 3);
    EXPECT_EQ(Replayer::getInstance().header.bombs, counted + 1);
    EXPECT_TRUE(player.isInvincible());  // 400 frames from the bomb's start
    // 309 frames, the held one after them and these 90 make 400, the last invincible frame.
    for (int i = 0; i < 90; i++) player.step();
    EXPECT_TRUE(player.isInvincible());
    player.step();  // the 401st frame counting the one the bomb started on
    EXPECT_FALSE(player.isInvincible());
    EXPECT_EQ(player.getBombHalfWidth(), 0);
}

TEST_F(PlayerFixture, EmergencyBombsUseThePlusItemFirst) {
    auto& data = GameData::getInstance();
    auto& saved = SavedData::getInstance();
    // One third short of a bomb, so the items have to supply it.
    data.bombs = 2;
    equip(StoreItem::Blessing);
    equip(StoreItem::BlessingPlus);
    auto bombOnce = [&] {
        player.step({PadButton::Bomb});
        bool started = player.isBombing();
        player.cancelBomb();
        // Besides letting time pass, the empty steps release the button, so the next call is a new
        // press.
        for (int i = 0; i < 70; i++) player.step();
        return started;
    };
    EXPECT_TRUE(bombOnce());
    // A used item is lost altogether, both equipped and owned, while the plain one stays for the
    // next call.
    EXPECT_FALSE(saved.itemEquipped[StoreItem::BlessingPlus] || saved.itemOwned[StoreItem::BlessingPlus]);
    EXPECT_TRUE(saved.itemEquipped[StoreItem::Blessing]);
    EXPECT_TRUE(bombOnce());
    EXPECT_FALSE(saved.itemEquipped[StoreItem::Blessing]);
    EXPECT_FALSE(bombOnce());
    EXPECT_EQ(data.storeBombsUsed, 2);
    // The emergency bombs leave the two thirds alone and are counted in storeBombsUsed instead.
    EXPECT_EQ(data.bombs, 2);
}

TEST_F(PlayerFixture, NoBombWhileTalking) {
    // Enough for one bomb, so the dialogue is what stops it.
    GameData::getInstance().bombs = 3;
    listeners.talk = true;
    player.setTalkStatus(&listeners);
    player.step({PadButton::Bomb});
    EXPECT_FALSE(player.isBombing());
}

TEST_F(PlayerFixture, OptionsBobAndCloseInWhileSlow) {
    player.step();
    EXPECT_FLOAT_EQ(player.optionOffsetX, -40);
    EXPECT_FLOAT_EQ(player.optionOffsetY, 40);
    player.step({PadButton::Slow});
    EXPECT_FLOAT_EQ(player.optionOffsetX, -28);
    // 0.10471976 is a sixtieth of a full turn, so on this second step the bob adds about 0.73 to
    // 28. On the first step it added nothing, hence exactly 40.
    EXPECT_FLOAT_EQ(player.optionOffsetY, 7 * std::sin(0.10471976f) + 28);
    EXPECT_EQ(player.slowFade, 1);
}
