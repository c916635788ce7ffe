// Geometry questions about the current play: the nearest target of a homing shot, the angle to the player.
#pragma once
#include <list>
#include <memory>
#include <utility>

#include "app/Singleton.h"

class IPlayerInfoGettable;
class Boss;
class Enemy;

class Calculator : public Singleton<Calculator> {
  public:
    std::pair<float, float> getNearestTarget(float x, float y);
    float getAngleToPlayer();

    // Set anew by each game scene and its enemy manager.
    IPlayerInfoGettable* player = nullptr;
    Boss* boss = nullptr;
    std::list<std::shared_ptr<Enemy>>* enemies = nullptr;

  private:
    friend class Singleton<Calculator>;
    Calculator() = default;
};
