/*
 * Ages and draws the collected effects, packing survivors to the front in order before the tail is
 * erased.
 */
#include "play/BulletKilledEffectMgr.h"

#include <cstddef>

bool BulletKilledEffectMgr::update() {
    std::size_t w = 0;
    for (std::size_t i = 0; i < effects.size(); i++) {
        if (effects[i].update()) {
            if (w != i) effects[w] = effects[i];
            w++;
        }
    }
    effects.erase(effects.begin() + (long)w, effects.end());
    // Returned whether or not effects remain.
    return false;
}

void BulletKilledEffectMgr::draw() {
    for (auto& e : effects) e.draw();
}
