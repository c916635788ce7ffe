// Base of every barrage: the bullets it fired, a hundred pattern operations chosen by slot, the memory
// patterns keep between frames, and the shared step (graze, hit, bomb clearing, draw-order sort).
#pragma once
#include <vector>

#include "AppendSafeList.h"
#include "Bullet.h"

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
    virtual void Barrage000() = 0;
    virtual void Barrage001() = 0;
    virtual void Barrage002() = 0;
    virtual void Barrage003() = 0;
    virtual void Barrage004() = 0;
    virtual void Barrage005() = 0;
    virtual void Barrage006() = 0;
    virtual void Barrage007() = 0;
    virtual void Barrage008() = 0;
    virtual void Barrage009() = 0;
    virtual void Barrage010() = 0;
    virtual void Barrage011() = 0;
    virtual void Barrage012() = 0;
    virtual void Barrage013() = 0;
    virtual void Barrage014() = 0;
    virtual void Barrage015() = 0;
    virtual void Barrage016() = 0;
    virtual void Barrage017() = 0;
    virtual void Barrage018() = 0;
    virtual void Barrage019() = 0;
    virtual void Barrage020() = 0;
    virtual void Barrage021() = 0;
    virtual void Barrage022() = 0;
    virtual void Barrage023() = 0;
    virtual void Barrage024() = 0;
    virtual void Barrage025() = 0;
    virtual void Barrage026() = 0;
    virtual void Barrage027() = 0;
    virtual void Barrage028() = 0;
    virtual void Barrage029() = 0;
    virtual void Barrage030() = 0;
    virtual void Barrage031() = 0;
    virtual void Barrage032() = 0;
    virtual void Barrage033() = 0;
    virtual void Barrage034() = 0;
    virtual void Barrage035() = 0;
    virtual void Barrage036() = 0;
    virtual void Barrage037() = 0;
    virtual void Barrage038() = 0;
    virtual void Barrage039() = 0;
    virtual void Barrage040() = 0;
    virtual void Barrage041() = 0;
    virtual void Barrage042() = 0;
    virtual void Barrage043() = 0;
    virtual void Barrage044() = 0;
    virtual void Barrage045() = 0;
    virtual void Barrage046() = 0;
    virtual void Barrage047() = 0;
    virtual void Barrage048() = 0;
    virtual void Barrage049() = 0;
    virtual void Barrage050() = 0;
    virtual void Barrage051() = 0;
    virtual void Barrage052() = 0;
    virtual void Barrage053() = 0;
    virtual void Barrage054() = 0;
    virtual void Barrage055() = 0;
    virtual void Barrage056() = 0;
    virtual void Barrage057() = 0;
    virtual void Barrage058() = 0;
    virtual void Barrage059() = 0;
    virtual void Barrage060() = 0;
    virtual void Barrage061() = 0;
    virtual void Barrage062() = 0;
    virtual void Barrage063() = 0;
    virtual void Barrage064() = 0;
    virtual void Barrage065() = 0;
    virtual void Barrage066() = 0;
    virtual void Barrage067() = 0;
    virtual void Barrage068() = 0;
    virtual void Barrage069() = 0;
    virtual void Barrage070() = 0;
    virtual void Barrage071() = 0;
    virtual void Barrage072() = 0;
    virtual void Barrage073() = 0;
    virtual void Barrage074() = 0;
    virtual void Barrage075() = 0;
    virtual void Barrage076() = 0;
    virtual void Barrage077() = 0;
    virtual void Barrage078() = 0;
    virtual void Barrage079() = 0;
    virtual void Barrage080() = 0;
    virtual void Barrage081() = 0;
    virtual void Barrage082() = 0;
    virtual void Barrage083() = 0;
    virtual void Barrage084() = 0;
    virtual void Barrage085() = 0;
    virtual void Barrage086() = 0;
    virtual void Barrage087() = 0;
    virtual void Barrage088() = 0;
    virtual void Barrage089() = 0;
    virtual void Barrage090() = 0;
    virtual void Barrage091() = 0;
    virtual void Barrage092() = 0;
    virtual void Barrage093() = 0;
    virtual void Barrage094() = 0;
    virtual void Barrage095() = 0;
    virtual void Barrage096() = 0;
    virtual void Barrage097() = 0;
    virtual void Barrage098() = 0;
    virtual void Barrage099() = 0;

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
