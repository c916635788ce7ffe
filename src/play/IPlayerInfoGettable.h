// The only way the rest of the play field reaches the player.
#pragma once
#include <list>
#include <memory>

class PlayerShot;

class IPlayerInfoGettable {
  public:
    virtual void hit() = 0;
    virtual void graze() = 0;
    virtual std::list<std::shared_ptr<PlayerShot>>& getShotList() = 0;
    virtual float getX() = 0;
    virtual float getY() = 0;
    virtual float getHitRadius() = 0;
    virtual float getGrazeRadius() = 0;
    virtual bool isInvincible() = 0;
    virtual bool isBombing() = 0;
    virtual float getBombDamage() = 0;
    virtual float getBombHalfWidth() = 0;

  protected:
    ~IPlayerInfoGettable() = default;
};
