/*
 * Owns the running flashes, creates them by kind and drops each one when its update returns false.
 */
#include "play/BulletEffectMgr.h"

#include "play/BulletAppearEffect.h"
#include "play/BulletDisappearEffect.h"

void BulletEffectMgr::add(float x, float y, int kind) {
    if (kind == 0) {
        effects.push_back(std::make_unique<BulletAppearEffect>(x, y));
    } else if (kind == 1) {
        effects.push_back(std::make_unique<BulletDisappearEffect>(x, y));
    }
}

void BulletEffectMgr::addDisappear(float x, float y) {
    effects.push_back(std::make_unique<BulletDisappearEffect>(x, y));
}

void BulletEffectMgr::update() {
    // w is the next free slot: survivors slide down over finished effects in one pass and keep
    // their order.
    size_t w = 0;
    for (size_t i = 0; i < effects.size(); i++) {
        if (effects[i]->update()) {
            if (w != i) effects[w] = std::move(effects[i]);
            w++;
        }
    }
    // Cuts off the emptied tail.
    effects.resize(w);
}

void BulletEffectMgr::draw() {
    for (auto& e : effects) e->draw();
}
