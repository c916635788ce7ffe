// The frame clock of the current play; the enemy script and the boss timelines run on it.
#pragma once
#include "app/Singleton.h"

class GameCounter : public Singleton<GameCounter> {
  public:
    int get() const { return count; }
    void reset() { count = 0; }
    void set(int value) { count = value; }
    void holdThisFrame() { hold = true; }
    void cancelHold() { hold = false; }
    void update();

  private:
    friend class Singleton<GameCounter>;
    GameCounter() = default;
    int count = 0;
    bool hold = false;
};
