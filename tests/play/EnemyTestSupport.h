// A player and recording game-scene interfaces for the enemy and item tests.
#pragma once
#include <memory>
#include <vector>

#include "PlayerFixture.h"
#include "app/GameCounter.h"
#include "app/Replayer.h"
#include "play/BarrageRegistable.h"
#include "play/BulletEffectRegistable.h"
#include "play/Enemy.h"
#include "play/ItemRegistable.h"

// Hits are only counted, so a collision leaves the player's state alone; the bomb answers come
// from fields a test sets directly, and everything else is inherited from ScriptedPlayer.
class CollisionPlayer : public ScriptedPlayer {
  public:
    using ScriptedPlayer::ScriptedPlayer;
    int hits = 0;
    bool bombing = false;
    float bombHalfWidth = 100;
    void hit() override { hits++; }
    bool isBombing() override { return bombing; }
    float getBombHalfWidth() override { return bombHalfWidth; }
};

struct Drop {
    float x, y;
    int code;
};

// Stands in for the game scene: registrations are kept in call order for a test to read back,
// except bullet effects, which are dropped. A stored registration shares ownership of its enemy,
// keeping it alive as long as the entry exists.
struct RecordingScene : BarrageRegistable, ItemRegistable, BulletEffectRegistable {
    struct Registration {
        int level;
        std::shared_ptr<Enemy> enemy;
        EnemyAppearRecord record;
    };
    std::vector<Registration> barrages;
    std::vector<Drop> drops;
    std::vector<Drop> disappearEffects;  // code unused
    void registerBarrage(int level, std::shared_ptr<Enemy> enemy, EnemyAppearRecord record) override {
        barrages.push_back({level, std::move(enemy), record});
    }
    void registerItem(float x, float y, int itemDrop) override { drops.push_back({x, y, itemDrop}); }
    void registerBulletEffect(float, float, int) override {}
    void registerDisappearEffect(float x, float y) override { disappearEffects.push_back({x, y, 0}); }
};

struct EnemyFixture : ::testing::Test {
    // Must stay declared before player, which is constructed with its address.
    RecordingListeners listeners;
    CollisionPlayer player{&listeners, &listeners};
    RecordingScene scene;
    // Resetting on both sides keeps state left in the singletons from entering a test or leaking
    // out of it.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        PlayerFixture::resetWorld();
        GameCounter::getInstance().reset();
        Replayer::getInstance().state = ReplayState::Idle;
    }
    static EnemyAppearRecord record(int spawnFrame, int moveType, int x, int y, int hp) {
        EnemyAppearRecord r;
        r.spawnFrame = spawnFrame;
        r.moveType = moveType;
        r.x = x;
        r.y = y;
        r.hp = hp;
        // Late enough that short runs register no barrage; a test that wants one lowers it, for
        // example to 0 for the first update.
        r.barrageFrame = 1000;
        return r;
    }
};
