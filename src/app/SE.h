// Sound effects, requested by flag during the frame and started once at its end.
#pragma once
#include <vector>

#include "app/Singleton.h"

// The 32 effect slots.
namespace SeId {
enum Id : int {
    Hit = 0,
    HitFinal = 1,
    Disappear = 2,
    EnemyShot = 3,
    EnemyShotSmall = 4,
    Laser = 5,
    GetItem = 6,
    PlayerShot = 7,
    PlayerDead = 8,
    DieBoss = 9,
    Spell = 10,
    TheLast = 11,
    HanabiShot = 12,
    HanabiExplosion = 13,
    HanabiFukidashi = 14,
    HanabiFukidashi2 = 15,
    Freeze = 16,
    Rain = 17,
    Rainbow = 18,
    Bom = 19,
    SpellCardGet = 20,
    BigBulletHit = 21,
    SelectDetail = 22,
    Select = 23,
    Cancel = 24,
    Error = 25,
    Bought = 26,
    Page = 27,
    UpDown = 28,
    Graze = 29,
    Time = 30,
    Dress = 31,
};
constexpr int Count = 32;
}  // namespace SeId

class SE : public Singleton<SE> {
  public:
    // Loads every effect at the given volume (percent); once, at start-up.
    void load(int volumePercent);
    // Starts every requested effect once, from the start, then clears the requests. Last in each frame.
    void update();

    // The file an effect slot loads (cp932 data path).
    static const char* fileOf(int slot);

    // Tests only: frees every effect and clears all state, as before load.
    void resetForTest();

    std::vector<int> handles;        // every handle loaded, in load order
    int handle[SeId::Count] = {};    // the handle of each slot
    bool request[SeId::Count] = {};  // set by anyone who wants the effect this frame
    int volume = 0;                  // percent

  private:
    friend class Singleton<SE>;
    SE() = default;
    ~SE();
    void freeAll();
};
