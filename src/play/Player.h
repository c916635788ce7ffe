// The character the user steers: movement, body, shots or dress laser, graze sparks, invincibility,
// the bomb and the two option orbs. Everything else reaches it through IPlayerInfoGettable.
#pragma once
#include <list>
#include <memory>

#include "app/Task.h"
#include "play/IPlayerInfoGettable.h"

class Boss;
class Bomb;
class GrazeEffect;
class IOnPlayerDiedListener;
class IShakeListener;
class ITalkStatusGettable;
class PlayerBody;
class PlayerShot;
class PlayerShotLaser;

class Player : public Task, public IPlayerInfoGettable {
  public:
    Player(IOnPlayerDiedListener* diedListener, IShakeListener* shakeListener);
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool update() override;
    void draw() override;
    void drawTop();  // hit mark and bomb, above the bullets
    void setTalkStatus(ITalkStatusGettable* status) { talkStatus = status; }
    void resetPosition() {
        x = 448;
        y = 768;
    }
    void cancelBomb();
    void clearGrazeSparks() { grazeSparks.clear(); }
    void fire();  // one volley

    // Frames a logical button has been held; tests replace the pad here.
    virtual int getPressingCount(int button) const;

    void hit() override;
    void graze() override;
    std::list<std::shared_ptr<PlayerShot>>& getShotList() override { return shots; }
    float getX() override { return x; }
    float getY() override { return y; }
    float getHitRadius() override;
    float getGrazeRadius() override { return 35; }
    bool isInvincible() override { return invincible; }
    bool isBombing() override { return bomb != nullptr; }
    float getBombDamage() override { return 100; }
    float getBombHalfWidth() override;

    int hitMarkImage;
    float x = 448, y = 768;
    int frame = 0;
    int dressFrame = 100;
    bool invincible = false;
    int invincibleFrames = 0;
    int invincibleCount = 0;
    int slowFade = 0;
    std::list<std::shared_ptr<PlayerShot>> shots;
    ITalkStatusGettable* talkStatus = nullptr;
    Bomb* bomb = nullptr;
    Boss* boss = nullptr;
    PlayerBody* body;
    float optionOffsetX = 0, optionOffsetY = 0;
    IOnPlayerDiedListener* diedListener;
    std::list<std::shared_ptr<GrazeEffect>> grazeSparks;
    IShakeListener* shakeListener;
    PlayerShotLaser* laser;
    bool dress = false;
    bool laserFiring = false;  // the enemies and the boss apply the laser's damage while set

  private:
    void move();
    bool talking() const;
    void startBombIfAsked();
};
