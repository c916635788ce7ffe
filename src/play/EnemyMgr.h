// The ordinary enemies of a chapter (stand-in: no script is read and no enemy appears yet).
#pragma once
#include <list>
#include <memory>

#include "Task.h"

class BarrageRegistable;
class BulletEffectRegistable;
class Enemy;
class ItemRegistable;
class Player;

class EnemyMgr : public Task {
  public:
    EnemyMgr(BarrageRegistable* barrageRegistable, Player* player, ItemRegistable* itemRegistable,
             BulletEffectRegistable* bulletEffectRegistable);
    ~EnemyMgr() override;
    EnemyMgr(const EnemyMgr&) = delete;
    EnemyMgr& operator=(const EnemyMgr&) = delete;
    bool initialize() override { return false; }
    bool update() override { return true; }
    void draw() override {}
    void drawGauges() {}
    void killAll() { enemies.clear(); }

    std::list<std::shared_ptr<Enemy>> enemies;
    BarrageRegistable* barrageRegistable;
    Player* player;
    ItemRegistable* itemRegistable;
    BulletEffectRegistable* bulletEffectRegistable;
};
