/*
 * Checks what the player's weapons put on the field: the number, order, place and damage of the
 * shots in a volley, how single shots fly, and the shape of the laser. The fixture tests call
 * fire() or the laser's update() directly, so no pad frame runs in between. The plain tests build
 * shots by hand without the fixture's reset, so they set the shared singletons they depend on, and
 * some put them back at the end.
 */
#include <cmath>

#include "PlayerFixture.h"
#include "play/Calculator.h"
#include "play/Enemy.h"
#include "play/PlayerShot.h"
#include "play/PlayerShotLaser.h"

namespace player_shot_test {

namespace {
struct Volley {
    int straight = 0, tail = 0;
    std::vector<std::pair<float, float>> at;
    std::vector<float> damage;
};
// Keeps the order of p.shots, which the tests index: 0 is a straight shot and 2 a tail shot, even
// when four straight ones are fired.
Volley volleyOf(Player& p) {
    Volley v;
    for (auto& s : p.shots) {
        (dynamic_cast<PlayerShotTail*>(s.get()) ? v.tail : v.straight)++;
        v.at.emplace_back(s->x, s->y);
        v.damage.push_back(s->damage);
    }
    return v;
}
}  // namespace

TEST_F(PlayerFixture, VolleyByPowerLevel) {
    struct Case {
        int power, straight, tail;
        float straightDamage, tailDamage;
    };
    // 99 and 100 straddle the step from two straight shots to four, where each one's damage falls
    // from 54 to 28. 500 and 900 give the same figures, so damage has levelled off by then.
    for (Case c : {Case{0, 2, 2, 54, 21}, Case{99, 2, 2, 54, 21}, Case{100, 4, 2, 28, 23},
                   Case{250, 4, 2, 29, 26}, Case{300, 4, 2, 30, 28}, Case{400, 4, 2, 31, 31},
                   Case{500, 4, 2, 32, 32}, Case{900, 4, 2, 32, 32}}) {
        GameData::getInstance().power = c.power;
        player.shots.clear();
        player.fire();
        Volley v = volleyOf(player);
        EXPECT_EQ(v.straight, c.straight) << c.power;
        EXPECT_EQ(v.tail, c.tail) << c.power;
        EXPECT_EQ(v.damage[0], c.straightDamage) << c.power;
        EXPECT_EQ(v.damage[2], c.tailDamage) << c.power;
    }
}

TEST_F(PlayerFixture, VolleyPositionsNormalAndSlow) {
    GameData::getInstance().power = 100;
    player.fire();
    Volley v = volleyOf(player);
    std::vector<std::pair<float, float>> normal = {{423, 743}, {473, 743}, {408, 808},
                                                   {488, 808}, {378, 763}, {518, 763}};
    EXPECT_EQ(v.at, normal);
    player.shots.clear();
    // Set by hand because fire() is called without step(). The inner straight offset shrinks from
    // 25 to 25/3 and the outer from 70 to 70/3, but the tail offset goes from 40 to 28.
    player.held[PadButton::Slow] = 5;
    player.fire();
    v = volleyOf(player);
    EXPECT_FLOAT_EQ(v.at[0].first, 448 - 25 / 3.0f);
    EXPECT_FLOAT_EQ(v.at[2].first, 448 - 28);
    EXPECT_FLOAT_EQ(v.at[2].second, 768 + 28);
    EXPECT_FLOAT_EQ(v.at[5].first, 448 + 70 / 3.0f);
}

TEST_F(PlayerFixture, GutsMultiplyTheDamageInTurn) {
    equip(StoreItem::Guts);
    equip(StoreItem::GutsPlus);
    player.fire();
    Volley v = volleyOf(player);
    // Each item multiplies and rounds to float in turn: 54 becomes 55.62, then 57.2886, where
    // adding the bonuses would give 57.24. The inner casts are needed for exact equality.
    EXPECT_EQ(v.damage[0], (float)((float)(54 * 1.03) * 1.03));
    EXPECT_EQ(v.damage[2], (float)((float)(21 * 1.02) * 1.02));
}

TEST(PlayerShot, DressLaserDamageByPower) {
    auto& data = GameData::getInstance();
    struct Case {
        int power;
        float damage;
    };
    for (Case c : {Case{0, 22.6746f}, Case{100, 23.8750f}, Case{500, 28.6767f}}) {
        data.power = c.power;
        EXPECT_NEAR(getShotDamageFactor(), c.damage, 1e-4) << c.power;
    }
    // Without the fixture nothing else here resets the power for later tests.
    data.power = 0;
}

TEST(PlayerShot, StraightShotLeavesAboveTheField) {
    PlayerShotStraight s(100, 100, 10);
    // Starts at 1 to count the final call, the one that returns false and so never enters the loop
    // body.
    int updates = 1;
    while (s.update()) updates++;
    EXPECT_EQ(updates, 3);  // 30, -40, then -110 < -46
    EXPECT_EQ(s.size, 18);
}

TEST(PlayerShot, TailShotWithoutTargetFliesStraightUp) {
    Calculator::getInstance().enemies = nullptr;
    Calculator::getInstance().boss = nullptr;
    PlayerShotTail s(100, 800, 10);
    int updates = 1;
    while (s.update()) updates++;
    EXPECT_NEAR(s.x, 100, 1e-3);
    EXPECT_LT(s.y, -80);
    // At 50 a frame the 17th update reaches -50 and still flies; the 18th reaches -100 and ends
    // it.
    EXPECT_EQ(updates, 18);
}

TEST(PlayerShot, TailShotTurnsTowardTheNearestEnemy) {
    std::list<std::shared_ptr<Enemy>> enemies;
    auto e = std::make_shared<Enemy>();
    // Level with the shot and to its right, so the aim is angle 0 and one update moves x from 100
    // to 150.
    e->x = 400;
    e->y = 800;
    enemies.push_back(e);
    Calculator::getInstance().enemies = &enemies;
    PlayerShotTail s(100, 800, 10);
    s.update();
    EXPECT_NEAR(s.angle, 0, 1e-6);
    EXPECT_NEAR(s.x, 150, 1e-3);
    // The singleton holds a plain pointer to the local list, so it must be cleared before the list
    // is destroyed.
    Calculator::getInstance().enemies = nullptr;
}

TEST_F(PlayerFixture, LaserColumnsNarrowWithSlowAndReachTheTop) {
    PlayerShotLaser& laser = *player.laser;
    laser.update();
    ASSERT_FALSE(laser.pieces.empty());
    EXPECT_EQ(laser.pieces.front().x, 448 - 38);
    EXPECT_EQ(laser.pieces.back().x, 448 + 38);
    for (auto& f : laser.pieces) {
        EXPECT_GE(f.tile, 0);
        EXPECT_LE(f.tile, 4);
    }
    // The pieces run on past the top edge, y 0, so no gap shows there.
    EXPECT_LE(laser.pieces.back().y, -90);
    player.held[PadButton::Slow] = 50;
    laser.update();
    EXPECT_EQ(laser.pieces.front().x, 448 - 18);
}

}  // namespace player_shot_test
