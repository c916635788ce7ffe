// The enemy manager: spawning and warning signs on the game counter, the four collision passes
// against a scripted player and its shots, and clearing the field.
#include "EnemyTestSupport.h"
#include "kit/random.h"
#include "play/Calculator.h"
#include "play/EnemyMgr.h"
#include "play/PlayerShot.h"

namespace {

struct EnemyMgrFixture : EnemyFixture {
    std::unique_ptr<EnemyMgr> mgr;
    void SetUp() override {
        EnemyFixture::SetUp();
        mgr = std::make_unique<EnemyMgr>(&scene, &player, &scene, &scene);
    }
    void TearDown() override {
        mgr.reset();
        EnemyFixture::TearDown();
    }
    // An enemy placed straight into the list, entered or not.
    std::shared_ptr<Enemy> place(float x, float y, int hp, bool entered = true, int drop = 3) {
        EnemyAppearRecord r = record(0, 10, static_cast<int>(x), static_cast<int>(y), hp);
        r.itemDrop = drop;
        auto e = std::make_shared<Enemy>(r, &scene);
        e->x = x;  // exactly, not through the record's integers
        e->y = y;
        e->notYetEntered = !entered;
        mgr->enemies.push_back(e);
        return e;
    }
    // A shot standing at (x, y): tested at its centre only.
    std::shared_ptr<PlayerShot> shoot(float x, float y, float damage) {
        auto s = std::make_shared<PlayerShot>(x, y, damage);
        player.shots.push_back(s);
        return s;
    }
    bool requested(int se) const { return SE::getInstance().request[se]; }
    void clearRequests() {
        for (bool& r : SE::getInstance().request) r = false;
    }
};

}  // namespace

TEST_F(EnemyMgrFixture, SpawnsOnTheCounterWithASign64FramesEarlier) {
    mgr->records = std::make_unique<EnemyScriptTable>();
    EnemyAppearRecord a = record(64, 10, 100, 200, 10);
    a.xSpread = 5;
    a.ySpread = -3;
    mgr->records->push_back(a);
    mgr->records->push_back(record(30, 10, 300, 200, 10));
    auto& counter = GameCounter::getInstance();

    counter.set(0);
    mgr->update();
    ASSERT_EQ(mgr->appearMgr.factors.size(), 1u);  // for the record at 64
    EXPECT_EQ(mgr->appearMgr.factors.front()->x, 105);
    EXPECT_EQ(mgr->appearMgr.factors.front()->y, 197 + 128 - 2);  // already risen once
    EXPECT_TRUE(mgr->enemies.empty());

    for (int t = 1; t <= 62; t++) {
        counter.set(t);
        mgr->update();
        if (t == 30) {
            EXPECT_EQ(mgr->enemies.size(), 1u);  // the record at 30 never had a sign
        }
    }
    ASSERT_EQ(mgr->appearMgr.factors.size(), 1u);
    EXPECT_EQ(mgr->appearMgr.factors.front()->y, 197 + 2);  // risen to 2 pixels below the spawn point
    counter.set(63);
    mgr->update();
    EXPECT_TRUE(mgr->appearMgr.factors.empty());  // a sign lives 64 updates
    counter.set(64);
    mgr->update();
    ASSERT_EQ(mgr->enemies.size(), 2u);
    EXPECT_EQ(mgr->enemies.back()->x, 105);
    EXPECT_EQ(mgr->enemies.back()->y, 197);

    // A counter held on a spawn frame spawns again on every frame it shows it.
    mgr->update();
    EXPECT_EQ(mgr->enemies.size(), 3u);
    EXPECT_EQ(Calculator::getInstance().enemies, &mgr->enemies);
}

TEST_F(EnemyMgrFixture, NoScriptSpawnsNothing) {
    GameData::getInstance().stage = 42;
    EXPECT_FALSE(mgr->initialize());
    for (int t = 0; t < 100; t++) {
        GameCounter::getInstance().set(t);
        mgr->update();
    }
    EXPECT_TRUE(mgr->enemies.empty());
    EXPECT_TRUE(mgr->appearMgr.factors.empty());
}

TEST_F(EnemyMgrFixture, AShotStrikesOnlyTheFirstEnteredEnemyAndDisappears) {
    auto outside = place(400, 300, 100, false);
    auto first = place(400, 300, 100);
    auto second = place(400, 300, 100);
    shoot(400, 300, 30);
    mgr->checkCollisions();
    EXPECT_EQ(outside->hp, 100);
    EXPECT_EQ(first->hp, 70);
    EXPECT_EQ(second->hp, 100);
    EXPECT_TRUE(player.shots.empty());
    ASSERT_EQ(scene.disappearEffects.size(), 1u);
    EXPECT_EQ(scene.disappearEffects[0].x, 400);
    EXPECT_TRUE(requested(SeId::Hit));
    EXPECT_EQ(GameData::getInstance().categoryScore[ScoreCategory::EnemyHit], 10);
    EXPECT_TRUE(scene.drops.empty());
}

TEST_F(EnemyMgrFixture, AKillDropsScoresAndRemoves) {
    auto e = place(400, 300, 20, true, 8);
    shoot(400, 300, 30);
    mgr->checkCollisions();
    EXPECT_FALSE(e->alive);
    EXPECT_TRUE(mgr->enemies.empty());
    ASSERT_EQ(scene.drops.size(), 1u);
    EXPECT_EQ(scene.drops[0].code, 8);
    EXPECT_EQ(scene.drops[0].x, 400);
    EXPECT_TRUE(requested(SeId::Disappear));
    EXPECT_EQ(mgr->disappearEffects.effects.size(), 1u);
    const auto& data = GameData::getInstance();
    EXPECT_EQ(data.categoryScore[ScoreCategory::EnemyKill], 1000);
    EXPECT_EQ(data.categoryScore[ScoreCategory::EnemyHit], 10);
}

TEST_F(EnemyMgrFixture, HitSoundsByRemainingLife) {
    struct Case {
        int maxHp;
        float damage;
        int sound;
    };
    // Shots: the final sound needs less than 15 % left and at least 500 maximum.
    for (Case c : {Case{400, 380, SeId::Hit}, Case{600, 540, SeId::HitFinal}, Case{600, 500, SeId::Hit}}) {
        SCOPED_TRACE(c.maxHp);
        clearRequests();
        mgr->enemies.clear();
        place(400, 300, c.maxHp);
        shoot(400, 300, c.damage);
        mgr->checkCollisions();
        EXPECT_TRUE(requested(c.sound));
        EXPECT_FALSE(requested(c.sound == SeId::Hit ? SeId::HitFinal : SeId::Hit));
    }
    // The dress laser: below 15 % always the final sound.
    clearRequests();
    mgr->enemies.clear();
    auto e = place(400, 300, 400);
    e->hp = 50;
    player.x = 408;  // beams at 446 and 370, both inside the enemy's 60 half width
    player.y = 700;
    player.laserFiring = true;
    mgr->checkCollisions();
    EXPECT_TRUE(requested(SeId::HitFinal));
}

TEST_F(EnemyMgrFixture, StoreItemsWidenTheShotTest) {
    // The shot stands 71 pixels from the enemy's centre: inside only with both items (diameter 144).
    struct Case {
        bool pheromone, plus, struck;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}}) {
        PlayerFixture::resetWorld();
        if (c.pheromone) PlayerFixture::equip(StoreItem::Pheromone);
        if (c.plus) PlayerFixture::equip(StoreItem::PheromonePlus);
        mgr->enemies.clear();
        player.shots.clear();
        auto e = place(400, 300, 100);
        shoot(471, 300, 10);
        mgr->checkCollisions();
        EXPECT_EQ(e->hp < 100, c.struck);
    }
}

TEST_F(EnemyMgrFixture, BombStrikesEnteredEnemiesInTheColumnAbove) {
    player.x = 400;
    player.y = 700;
    player.bombing = true;
    float w = player.getBombHalfWidth();
    auto above = place(400 + w, 100, 250);
    auto outsideColumn = place(400 + w + 1, 100, 250);
    auto below = place(400, 701, 250);
    auto notEntered = place(400, 100, 250, false);
    auto dying = place(400 - w, 699, 50, true, 9);
    mgr->checkCollisions();
    EXPECT_EQ(above->hp, 150);
    EXPECT_EQ(outsideColumn->hp, 250);
    EXPECT_EQ(below->hp, 250);
    EXPECT_EQ(notEntered->hp, 250);
    EXPECT_FALSE(dying->alive);
    EXPECT_EQ(mgr->enemies.size(), 4u);
    ASSERT_EQ(scene.drops.size(), 1u);
    EXPECT_EQ(scene.drops[0].code, 9);
    EXPECT_EQ(GameData::getInstance().categoryScore[ScoreCategory::EnemyHit], 20);
}

TEST_F(EnemyMgrFixture, DressLaserBeamsStrikeEnemiesEnteredOrNot) {
    GameData::getInstance().power = 500;
    float perBeam = getShotDamageFactor();
    player.x = 400;
    player.y = 700;
    player.laserFiring = true;
    auto both = place(400, 100, 1000, false);  // both beams (362 and 438) inside 340..460
    auto rightOnly = place(470, 200, 1000);    // 438 inside 410..530, 362 not
    auto belowPlayer = place(400, 700, 1000);  // not above the player
    mgr->checkCollisions();
    EXPECT_FLOAT_EQ(both->hp, 1000 - 2 * perBeam);
    EXPECT_FLOAT_EQ(rightOnly->hp, 1000 - perBeam);
    EXPECT_EQ(belowPlayer->hp, 1000);
    ASSERT_EQ(scene.disappearEffects.size(), 3u);
    EXPECT_EQ(scene.disappearEffects[0].x, 438);  // right beam first
    EXPECT_EQ(scene.disappearEffects[1].x, 362);
    EXPECT_EQ(GameData::getInstance().categoryScore[ScoreCategory::EnemyHit], 0);

    // Slow held: the beams close in to 20 either side.
    player.held[PadButton::Slow] = 1;
    scene.disappearEffects.clear();
    mgr->checkCollisions();
    EXPECT_EQ(scene.disappearEffects[0].x, 420);
    EXPECT_EQ(scene.disappearEffects[1].x, 380);
}

TEST_F(EnemyMgrFixture, ContactHitsThePlayerUnlessInvincible) {
    player.x = 400;
    player.y = 700;
    float reach = player.getHitRadius() + 10;
    place(400 + reach - 0.5f, 700, 10, false);  // not entered: still touches
    place(400, 700 + reach + 0.5f, 10);
    mgr->checkCollisions();
    EXPECT_EQ(player.hits, 1);
    player.invincible = true;
    mgr->checkCollisions();
    EXPECT_EQ(player.hits, 1);
}

TEST_F(EnemyMgrFixture, KillAllLeavesBurstsOnly) {
    auto a = place(100, 100, 10);
    auto b = place(200, 100, 10);
    mgr->killAll();
    EXPECT_TRUE(mgr->enemies.empty());
    EXPECT_FALSE(a->alive);
    EXPECT_FALSE(b->alive);
    EXPECT_EQ(mgr->disappearEffects.effects.size(), 2u);
    EXPECT_TRUE(scene.drops.empty());
    EXPECT_EQ(GameData::getInstance().score, 0);
    EXPECT_FALSE(requested(SeId::Disappear));
}

TEST(DisappearEffect, ThreePiecesTwoDrawsEachGoneAfter23Updates) {
    SeedRandom(5, 0);
    DisappearEffect effect(10, 20);
    int updates = 0;
    while (effect.update()) {
        updates++;
        ASSERT_LE(effect.pieces.size(), 3u);
    }
    EXPECT_EQ(updates + 1, 23);
    SeedRandom(5, 0);
    for (int i = 0; i < 6; i++) RandomUpTo(4);  // two draws per piece (any range takes one step)
    int expected = RandomUpTo(1000000);
    SeedRandom(5, 0);
    DisappearEffect again(10, 20);
    for (int i = 0; i < 23; i++) again.update();
    EXPECT_EQ(RandomUpTo(1000000), expected);
}
