// Hold counters of the 256 keyboard keys, indexed by keyboard scan code.
#pragma once
#include "app/Singleton.h"

class Keyboard : public Singleton<Keyboard> {
  public:
    // Once per frame: reads the kit's keyboard state and counts.
    void update();
    // The counting step on a given state (256 entries, nonzero = down).
    void update(const char* keys);
    int getPressingCount(int code) const;   // frames held, 0 while up; -1 outside 0..255
    int getReleasingCount(int code) const;  // frames since release, 0 while down; -1 outside 0..255

    // Tests only: every counter back to 0, as at start.
    void resetForTest();

  private:
    friend class Singleton<Keyboard>;
    Keyboard() = default;
    int pressingCount[256] = {};
    int releasingCount[256] = {};
};
