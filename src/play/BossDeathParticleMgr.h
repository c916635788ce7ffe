// The burst of particles when the boss is beaten for good: 20 new sparks a frame for 29 frames.
#pragma once
#include <list>

#include "app/Task.h"
#include "play/BossDeathParticle.h"

class BossDeathParticleMgr : public Task {
  public:
    BossDeathParticleMgr() = default;
    ~BossDeathParticleMgr() override;
    BossDeathParticleMgr(const BossDeathParticleMgr&) = delete;
    BossDeathParticleMgr& operator=(const BossDeathParticleMgr&) = delete;

    void start(float cx, float cy);
    bool update() override;  // always true
    void draw() override;

    std::list<BossDeathParticle*> particles;
    int count = 0;  // 0: not started
    float x = 0, y = 0;
};
