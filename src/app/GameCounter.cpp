#include "app/GameCounter.h"

// A hold skips exactly one advance.
void GameCounter::update() {
    if (!hold) count += 1;
    hold = false;
}
