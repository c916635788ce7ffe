// Base of every barrage: the bullets it fired, a hundred pattern operations chosen by slot, the memory
// patterns keep between frames, and the shared step (graze, hit, bomb clearing, draw-order sort).
#pragma once
#include <vector>
#include "barrage/PatternSlots.h"

#include "barrage/AppendSafeList.h"
#include "play/Bullet.h"

class IPlayerInfoGettable;
class BulletEffectRegistable;

// Draw-order size of each bullet kind: bigger kinds are drawn first.
inline constexpr float bulletDrawOrderSizes[17] = {3, 4, 4, 4, 5, 5, 8, 8, 10, 15, 20, 22, 32, 3, 5, 5, 8};

bool compareBulletSize(const Bullet* a, const Bullet* b);

class Barrage {
  public:
    using Pattern = void (Barrage::*)();

    Barrage(IPlayerInfoGettable* player, BulletEffectRegistable* effects);
    Barrage(const Barrage&) = delete;
    Barrage& operator=(const Barrage&) = delete;

    // The pattern operations; each difficulty class implements all hundred.
    BARRAGE_PATTERN_SLOTS(BARRAGE_SLOT_PURE)

    virtual ~Barrage();
    virtual bool update();  // the shared step; each kind's own frame calls it
    virtual void draw() = 0;

    void registerBarrages();
    void checkGraze();
    void checkHit();
    void checkBomb();
    void sortBullets();
    void clearBullets();
    // Moves every bullet once and deletes those whose update asks for it (the kinds' frames use this).
    void moveBullets();
    void drawBullets();
    void runPattern(int slot) { (this->*patterns[slot])(); }

    AppendSafeList<Bullet*> bullets;
    float angle = 0;
    float work1[100] = {};
    float work2[100] = {};
    float work3[100] = {};
    float work4[100] = {};
    int stepCount = 0;
    int frameCount = 0;
    bool flag = false;
    int cycleCount = 0;
    std::vector<Pattern> patterns;
    IPlayerInfoGettable* player;
    BulletEffectRegistable* effects;

  private:
    std::vector<Bullet*> sortScratch;
};
