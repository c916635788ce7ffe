// The ten fixed movement rules of ordinary enemies, chosen by the script's move type.
#pragma once
#include <memory>
#include <vector>

#include "app/Singleton.h"

class Enemy;

class EnemyMover : public Singleton<EnemyMover> {
  public:
    using Rule = void (*)(Enemy& enemy);

    // Runs the rule (which sets speed and angle from the enemy's age), moves the enemy one step and
    // updates its entered and alive flags. A move type outside 0..9 does nothing at all.
    void move(const std::shared_ptr<Enemy>& enemy, int moveType);

    static constexpr int RULE_COUNT = 10;
    std::vector<Rule> rules;

  private:
    friend class Singleton<EnemyMover>;
    EnemyMover();
};
