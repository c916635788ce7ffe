// The ordinary enemies of a chapter: reads the chapter's enemy script, shows a warning sign 64 frames
// before each appearance, spawns the enemies on the game counter, runs and draws them, and resolves
// everything that hurts them (shots, bomb, dress laser) and their contact with the player.
#pragma once
#include <list>
#include <memory>

#include "app/Task.h"
#include "play/DisappearEffectMgr.h"
#include "play/Enemy.h"
#include "play/EnemyAppearMgr.h"
#include "play/EnemyScript.h"

class BarrageRegistable;
class BulletEffectRegistable;
class ItemRegistable;
class Player;

class EnemyMgr : public Task {
  public:
    EnemyMgr(BarrageRegistable* barrageRegistable, Player* player, ItemRegistable* itemRegistable,
             BulletEffectRegistable* bulletEffectRegistable);
    ~EnemyMgr() override;
    EnemyMgr(const EnemyMgr&) = delete;
    EnemyMgr& operator=(const EnemyMgr&) = delete;

    bool initialize() override;  // reads the script of the run's level and chapter; false without one
    void finalize() override;
    bool update() override;
    void draw() override;
    void drawGauges();
    void killAll();  // death bursts only: no score, sound or items
    void checkCollisions();

    std::unique_ptr<EnemyScriptTable> records;
    std::list<std::shared_ptr<Enemy>> enemies;
    BarrageRegistable* barrageRegistable;
    Player* player;
    DisappearEffectMgr disappearEffects;
    ItemRegistable* itemRegistable;
    BulletEffectRegistable* bulletEffectRegistable;
    EnemyAppearMgr appearMgr;

  private:
    // Burst, sound, drop, alive cleared; the caller removes it from the list and scores.
    void destroy(Enemy& enemy);
    void checkShots();
    void checkBomb();
    void checkDressLaser();
    void checkContact();
};
