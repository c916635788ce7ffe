// Enemies hand their barrages to the game scene through this.
#pragma once
#include <memory>

class Enemy;
struct EnemyAppearRecord;

class BarrageRegistable {
  public:
    virtual ~BarrageRegistable() = default;
    virtual void registerBarrage(int level, std::shared_ptr<Enemy> enemy, EnemyAppearRecord record) = 0;
};
