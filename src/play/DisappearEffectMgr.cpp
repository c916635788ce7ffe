/*
 * Runs and draws the bursts, dropping each one from the list when its own update returns false.
 */
#include "play/DisappearEffectMgr.h"

bool DisappearEffectMgr::update() {
    for (auto it = effects.begin(); it != effects.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            it = effects.erase(it);
        }
    }
    return true;
}

void DisappearEffectMgr::draw() {
    for (auto& e : effects) e->draw();
}
