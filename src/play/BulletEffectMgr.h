// The game scene's bullet appear and vanish effects, in insertion order.
#pragma once
#include <memory>
#include <vector>

#include "play/BulletEffect.h"

class BulletEffectMgr {
  public:
    void add(float x, float y, int kind);  // 0 appear, 1 vanish, anything else nothing
    void addDisappear(float x, float y);
    void update();
    void draw();
    void clear() { effects.clear(); }
    size_t size() const { return effects.size(); }
    const BulletEffect& at(size_t i) const { return *effects[i]; }

  private:
    std::vector<std::unique_ptr<BulletEffect>> effects;
};
