// The boss. Minimal for now: only the fields the player, the shots and the target finder read.
// The boss work fills in the encounters, phases, movement and drawing.
#pragma once
#include "ISpellcardDisablable.h"
#include "Task.h"

class BarrageBoss;

class Boss : public Task, public ISpellcardDisablable {
  public:
    void disableSpellcard() override { capturable = false; }

    float x = 0, y = 0;
    float hp = 0, maxHp = 0;
    bool active = false;
    bool capturable = true;
    BarrageBoss* barrage = nullptr;  // barrage of the current phase; null between phases
};
