// One ordinary enemy of the enemy script: moves by its movement rule, registers its barrage at a set
// age, draws itself and its life gauge. Held through shared pointers by the enemy manager and by the
// barrage it registers; other parts read its position, alive flag and hit points directly.
#pragma once
#include <memory>

#include "app/Task.h"
#include "play/EnemyAppearRecord.h"

class BarrageRegistable;

class Enemy : public Task, public std::enable_shared_from_this<Enemy> {
  public:
    // Only the enemy manager makes enemies, always owned by a shared pointer (the barrage registration
    // hands one out). The defaults make a bare enemy for tests of the parts that read enemies.
    explicit Enemy(EnemyAppearRecord record = {}, BarrageRegistable* barrageRegistable = nullptr);

    bool update() override;  // returns alive
    void draw() override;
    void drawGauge();
    int gaugeColumns() const;  // one-pixel columns of the life gauge: of 40 (large) or 15 (small)

    BarrageRegistable* barrageRegistable;
    EnemyAppearRecord record;
    float x, y;       // centre in play-field pixels
    float speed = 0;  // pixels per frame, set by the movement rule
    float angle = 0;  // radians, 0 = +x, pi/2 = down
    float hitSize;    // diameter in the shot test, half width in the dress-laser test
    float hp, maxHp;
    bool alive = true;            // cleared when destroyed or gone off the field
    int frame = 0;                // age in updates
    int width = 54, height = 54;  // size for the leaving test
    bool notYetEntered = true;    // shots and the bomb ignore it until its centre was inside the field
};
