// Every vanishing bullet picture, in insertion order; lives until exit.
#pragma once
#include <vector>

#include "app/Singleton.h"
#include "play/BulletKilledEffect.h"

// Holds the effects by value in one shared list, so they do not depend on the barrage that added
// them.
class BulletKilledEffectMgr : public Singleton<BulletKilledEffectMgr> {
  public:
    void add(float x, float y, int color) { effects.emplace_back(x, y, color); }
    bool update();
    void draw();
    void clear() { effects.clear(); }
    // References to elements do not survive add, update or clear, which may move or destroy them.
    const std::vector<BulletKilledEffect>& getEffects() const { return effects; }

  private:
    friend class Singleton<BulletKilledEffectMgr>;
    BulletKilledEffectMgr() = default;
    std::vector<BulletKilledEffect> effects;
};
