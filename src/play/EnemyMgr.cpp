#include "EnemyMgr.h"

#include "Calculator.h"
#include "Enemy.h"

EnemyMgr::EnemyMgr(BarrageRegistable* barrageRegistable, Player* player, ItemRegistable* itemRegistable,
                   BulletEffectRegistable* bulletEffectRegistable)
    : barrageRegistable(barrageRegistable),
      player(player),
      itemRegistable(itemRegistable),
      bulletEffectRegistable(bulletEffectRegistable) {
    Calculator::getInstance().enemies = &enemies;
}

EnemyMgr::~EnemyMgr() {
    Calculator& calc = Calculator::getInstance();
    if (calc.enemies == &enemies) calc.enemies = nullptr;
}
