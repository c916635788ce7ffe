// Owns a boss's lasers: updates and draws them and tests them against the player (one hit a frame at most).
#pragma once
#include <vector>

#include "app/Task.h"
#include "play/Laser.h"

class IPlayerInfoGettable;

// Circle (px, py, r) against the quad q[0..3] (corners in order around it).
bool isCircleOnQuad(const QuadPoint q[4], float px, float py, float r);

class LaserMgr : public Task {
  public:
    explicit LaserMgr(IPlayerInfoGettable* player);
    ~LaserMgr() override;
    LaserMgr(const LaserMgr&) = delete;
    LaserMgr& operator=(const LaserMgr&) = delete;

    void add(Laser* laser);
    bool update() override;  // always false; the boss ignores it
    void draw() override;
    void clear();
    bool isLaserHittingPlayer();

    std::vector<Laser*>& getList() { return lasers; }

  private:
    IPlayerInfoGettable* player;
    std::vector<Laser*> lasers;
};
