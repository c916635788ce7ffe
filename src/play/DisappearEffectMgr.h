// The death bursts of enemies.
#pragma once
#include <list>
#include <memory>

#include "app/Task.h"
#include "play/DisappearEffect.h"

// Owns its bursts outright: add returns no handle, and a burst stays in the list until it ends.
class DisappearEffectMgr : public Task {
  public:
    void add(float x, float y) { effects.push_back(std::make_unique<DisappearEffect>(x, y)); }
    bool update() override;
    void draw() override;

    std::list<std::unique_ptr<DisappearEffect>> effects;
};
